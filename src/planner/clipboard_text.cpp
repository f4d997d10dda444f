/*
 * Builds the planner's clipboard texts as plain strings. The day text pads each column by
 * character count. The month text pads by drawn width through a TextWidthTwips function;
 * fontWidthTwips makes one from a QFont, turning pixel advances into twips with the screen's
 * factor.
 */
#include "planner/clipboard_text.h"

#include "platform/services.h"

#include <QFontMetrics>

namespace planner {

namespace {

const QChar CR(13);
const QChar Tab(9);

// Never cuts: a text already longer than `length` comes back unchanged, because qMax keeps the
// blank count at zero or above.
QString padTo(const QString& text, int length) { return text + QString(qMax(0, length - int(text.size())), ' '); }

// Appends blanks until `line` is `twips` wide. A font that gives a blank no width cannot get there:
// the padding stops after as many blanks as the widest line could ever need.
void padToWidth(QString& line, int twips, const TextWidthTwips& width)
{
    constexpr int MostBlanks = 400;
    // A line already as wide as `twips` gets no blanks.
    for (int i = 0; i < MostBlanks && width(line) < twips; ++i) line += ' ';
}

}  // namespace

QString dayClipboardText(const QString& longDate, const std::array<QString, DayRowCount>& times,
                         const std::array<QString, DayRowCount>& entries)
{
    QString text = QStringLiteral("Appointments/Activities For ") + longDate + CR;
    text += CR;
    text += QStringLiteral(" Time") + QString(28, ' ') + QStringLiteral("Appointment/Activity") + CR;
    for (int r = 0; r < DayRowCount; ++r) text += padTo(times[r], 9) + Tab + padTo(entries[r], 46) + CR;
    return text;
}

TextWidthTwips fontWidthTwips(const QFont& font)
{
    // The metrics are captured by value, so the returned function does not depend on the caller's
    // QFont staying alive.
    return [metrics = QFontMetrics(font)](const QString& text) {
        return metrics.horizontalAdvance(text) * platform::screen().twipsPerPixelX();
    };
}

QString monthClipboardText(const QString& title, const QList<MonthListRow>& rows, const TextWidthTwips& width)
{
    QString text = QStringLiteral("Month Calendar For ") + title + QStringLiteral("\r\n\r\n");
    text += QStringLiteral("  Day") + QString(18, ' ') + QStringLiteral("Time") + QString(24, ' ')
            + QStringLiteral("Appointment/Activity") + CR;
    for (const MonthListRow& row : rows) {
        QString line = row.day;
        padToWidth(line, 500, width);
        line += Tab + row.time;
        // This second pad measures the whole line so far, day label, Tab and time together.
        padToWidth(line, 1600, width);
        text += line + Tab + row.entry + CR;
    }
    return text;
}

}  // namespace planner
