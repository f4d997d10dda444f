#include "todo/todo_clipboard_text.h"

#include "platform/runtime.h"

#include <cmath>

namespace todo {

namespace {

const QChar CR(13);
const QChar Tab(9);

// The widest of `minimum` and the cells of column `c`, untrimmed; of equal widths the earlier stays.
double widest(const std::vector<GridRowTexts>& rows, int c, const QString& minimum, const TextWidthTwips& width)
{
    double most = width(minimum);
    for (const GridRowTexts& row : rows) most = std::max(most, width(row[c]));
    return most;
}

// Appends blanks to both texts until the measured one reaches `stop`. A blank that no longer widens
// the text ends the filling, and so does the most blanks any line could need.
void fillTo(QString& line, QString& measured, double stop, const TextWidthTwips& width)
{
    constexpr int MostBlanks = 400;
    const double target = std::nearbyint(stop);  // whole twips, halves to the even number
    double now = width(measured);
    for (int i = 0; i < MostBlanks && now < target; ++i) {
        line += u' ';
        measured += u' ';
        const double wider = width(measured);
        if (wider <= now) break;
        now = wider;
    }
}

}  // namespace

QString toDoClipboardText(const std::vector<GridRowTexts>& rows, const QString& dateCaption,
                          const TextWidthTwips& width)
{
    QString text = QStringLiteral("To Do List\r\n") + dateCaption + QStringLiteral("\r\n\r\n");
    text += QString(11, u' ') + QStringLiteral("To Do Item") + QString(27, u' ') + QStringLiteral("To Do Date")
            + QString(28, u' ') + QStringLiteral("Actual Date") + CR;

    const double stop1 = widest(rows, 0, QStringLiteral("nnnnnnnnnnnnnnnnnnnnn"), width) + 10;
    const double stop2 = stop1 + widest(rows, 1, QStringLiteral("Projected Date"), width) + 40;

    for (const GridRowTexts& row : rows) {
        const QString item = rt::trim(row[0]);
        if (item.isEmpty()) continue;
        QString line = item, measured = item;
        fillTo(line, measured, stop1, width);
        line += Tab;
        const QString date = rt::trim(row[1]);
        line += date;
        measured += date;
        fillTo(line, measured, stop2, width);
        line += Tab + rt::trim(row[2]) + Tab + CR;
        text += line;
    }
    return text;
}

}  // namespace todo
