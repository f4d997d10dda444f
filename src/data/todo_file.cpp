#include "data/todo_file.h"

#include "data/file_names.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "platform/services.h"

#include <QLocale>

namespace data {

QString toDoFilePath() { return platform::ProgramFolder::path(QString::fromLatin1(ToDoListFile)); }

platform::ReadResult readToDoFile(ToDoRows& rows, const QString& path)
{
    QList<QByteArray> lines;
    const platform::ReadResult result = platform::readLines(path, lines);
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

QString toDoDateText(const QDate& date, const QString& dateStyle)
{
    const bool dayFirst = dateStyle == QLatin1String("OTHER");
    return rt::formatDate(date, dayFirst ? QStringLiteral("dddd - d mmm yy") : QStringLiteral("dddd - mmm d, yy"));
}

std::optional<QDate> readToDoDate(const QString& text)
{
    const qsizetype dash = text.indexOf(u'-');
    const QString datePart = dash < 0 ? text : text.mid(dash + 1);
    return rt::parseDate(datePart, platform::clock().today().year());
}

}  // namespace data
