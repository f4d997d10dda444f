// The to-do file: any bytes as "TODOActv.FIL", read as the window, the imports and the backup read
// it; a list read and saved reads the same, and its date texts read as dates or as none.

#include "fuzz_support.h"

#include "data/todo_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzz::emptyFolder();
    fuzz::writeFile(QStringLiteral("TODOActv.FIL"), bytes);

    data::ToDoRows rows;
    const platform::ReadResult read = data::readToDoFile(rows);
    fuzz::check(read == platform::ReadResult::Ok, "a to-do file that exists was not read");

    // The imports read the dates back; three rows cover every form a line can take.
    int dates = 0;
    for (const data::ToDoRow& row : rows) {
        if (row.toDoDate.isEmpty() && row.actualDate.isEmpty()) continue;
        if (++dates > 3) break;
        if (const std::optional<QDate> d = data::readToDoDate(row.toDoDate)) {
            fuzz::check(d->isValid(), "a to-do date read as an invalid date", row.toDoDate);
            // The text keeps two digits of the year: only a year inside the window they stand for comes back.
            if (d->year() >= 1980 && d->year() <= 2070)
                fuzz::check(data::readToDoDate(data::toDoDateText(*d)) == d, "a to-do date does not survive its text",
                            row.toDoDate);
        }
        std::ignore = data::readToDoDate(row.actualDate);
    }

    fuzz::check(data::writeToDoFile(rows), "a to-do list read could not be saved");
    data::ToDoRows again;
    fuzz::check(data::readToDoFile(again) == platform::ReadResult::Ok, "a saved to-do list could not be read");
    for (int i = 0; i < data::ToDoRowCount; ++i)
        fuzz::check(again[size_t(i)] == rows[size_t(i)], "a to-do row changed through a save", QString::number(i + 1));
    return 0;
}
