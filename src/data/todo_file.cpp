#include "data/todo_file.h"

#include "data/file_names.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "platform/services.h"

#include <QLocale>

namespace data {

QString toDoFilePath() { return platform::ProgramFolder::path(QString::fromLatin1(ToDoListFile)); }

platform::ReadResult readToDoFile(ToDoRows& rows, const QString& path, bool* holdsMore)
{
    QList<QByteArray> lines;
    const platform::ReadResult result = platform::readLines(path, lines);
    if (holdsMore) *holdsMore = platform::holdsTextPast(lines, ToDoFileLineCount);
    if (result != platform::ReadResult::Ok) return result;

    // One field a line: a stray quote or an over-long line stays within its own field.
    const auto field = [&lines](qsizetype index) {
        return index < lines.size() ? platform::quotedField(lines.at(index)) : QString();
    };
    for (int r = 0; r < ToDoRowCount; ++r) {
        ToDoRow& row = rows[r];
        row.item = field(3 * r);
        row.toDoDate = field(3 * r + 1);
        row.actualDate = field(3 * r + 2);
    }
    return result;
}

bool writeToDoFile(const ToDoRows& rows, const QString& path)
{
    QStringList values;
    values.reserve(ToDoFileLineCount);
    for (const ToDoRow& row : rows) {
        values.append(row.item);
        values.append(row.toDoDate);
        values.append(row.actualDate);
    }
    return platform::writeQuotedLines(path, values);
}

namespace {

// The names a to-do date falls back on where the user's language has names the file cannot hold.
QLocale englishNames() { return QLocale(QLocale::English, QLocale::UnitedStates); }

std::optional<QDate> readToDoDate(const QString& text, int thisYear, const QLocale& locale)
{
    const qsizetype dash = text.indexOf(u'-');
    if (dash >= 0) {
        if (const std::optional<QDate> date = rt::parseDate(text.mid(dash + 1), thisYear, locale)) return date;
    }
    return rt::parseDate(text, thisYear, locale);
}

}  // namespace

QString toDoDateText(const QDate& date, const QString& dateStyle)
{
    const bool dayFirst = dateStyle == QLatin1String("OTHER");
    const QString pattern = dayFirst ? QStringLiteral("dddd - d mmm yy") : QStringLiteral("dddd - mmm d, yy");
    const QString text = rt::formatDate(date, pattern);
    // The to-do file holds Windows-1252 only: a date whose names it cannot hold (Japanese, Greek)
    // would be stored as question marks that read as no date, so it is written with English names.
    if (rt::fromAnsi(rt::toAnsi(text)) == text) return text;
    return rt::formatDate(date, pattern, englishNames());
}

std::optional<QDate> readToDoDate(const QString& text)
{
    const int thisYear = platform::clock().today().year();
    // A text this program wrote with English names is read as English first: in some languages an
    // English month name is the name of another month.
    const std::optional<QDate> english = readToDoDate(text, thisYear, englishNames());
    if (english && (text == toDoDateText(*english, QStringLiteral("USA"))
                    || text == toDoDateText(*english, QStringLiteral("OTHER"))))
        return english;
    if (const std::optional<QDate> date = readToDoDate(text, thisYear, QLocale())) return date;
    return english;
}

}  // namespace data
