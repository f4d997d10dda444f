// A restore from a backup medium: any bytes as a descriptor and a data file of one family (the
// to-do list or a planner year). A restore that reports success leaves a whole file; any other
// outcome leaves the live file byte-identical.

#include "fuzz_support.h"

#include "backup/disk_descriptor.h"
#include "backup/runs.h"
#include "data/day_record.h"
#include "data/todo_file.h"

#include <QDir>
#include <QFile>

namespace {

constexpr int Year = 2026;
constexpr int DescriptorBytes = backup::FormatMark * backup::DescriptorRecordLength;


// The live files as they stand before each restore: something the restore must not half-replace.
QByteArray liveYear()
{
    static const QByteArray bytes = [] {
        QByteArray b;
        for (int n = 1; n <= backup::YearRecordCount; ++n)
            b += QByteArray(backup::YearRecordLength, char('a' + n % 26));
        return b;
    }();
    return bytes;
}
QByteArray liveToDo()
{
    static const QByteArray bytes = [] {
        QByteArray b;
        for (int i = 0; i < data::ToDoFileLineCount; ++i) b += "\"live " + QByteArray::number(i) + "\"\r\n";
        return b;
    }();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const bool planner = data[0] & 1;
    // How many times the user answers OK when asked for the next disk (the same disk stays in).
    fuzz::setDiskAnswers(data[1] % 4);
    const QByteArray rest(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const QByteArray descriptor = rest.left(DescriptorBytes);
    const QByteArray contents = rest.mid(DescriptorBytes);

    QDir(fuzz::medium()).removeRecursively();
    QDir().mkpath(fuzz::medium());
    fuzz::emptyFolder();
    const QString liveName = planner ? data::plannerYearFile(Year) : QStringLiteral("TODOActv.FIL");
    const QByteArray before = planner ? liveYear() : liveToDo();
    fuzz::writeFile(liveName, before);

    fuzz::QuietView view;
    backup::RestoreResult result;
    if (planner) {
        fuzz::writeMediumFile(backup::plannerDescriptorName(Year), descriptor);
        fuzz::writeMediumFile(backup::plannerBackupName(Year), contents);
        result = backup::restorePlannerYear(Year, fuzz::medium() + QLatin1Char('/'), view);
    } else {
        fuzz::writeMediumFile(QString::fromLatin1(backup::ToDoDescriptorName), descriptor);
        fuzz::writeMediumFile(QString::fromLatin1(backup::ToDoBackupName), contents);
        result = backup::restoreToDoFile(fuzz::medium() + QLatin1Char('/'), view);
    }
    fuzz::takeMessageCount();

    const QByteArray after = fuzz::readFile(liveName);
    if (result != backup::RestoreResult::Replaced) {
        fuzz::check(after == before, "a restore that did not replace the file changed it");
    } else if (planner) {
        fuzz::check(after.size() == qsizetype(backup::YearRecordCount) * backup::YearRecordLength,
                    "a restored year file is not whole", QString::number(after.size()));
        // A set of one disk: every record is the data file's, an empty day past its end.
        const std::optional<backup::DescriptorRead> label =
            backup::readDescriptor(fuzz::medium(), backup::plannerDescriptorName(Year));
        if (label && label->nextDiskNumber == label->diskNumberValue
            && (label->boundary < 1 || label->boundary > backup::YearRecordCount)) {
            QByteArray expected = contents.left(after.size());
            expected.append(QByteArray(after.size() - expected.size(), '\0'));
            fuzz::check(after == expected, "a restored year file is not the backup's");
        }
    } else {
        QList<QByteArray> lines;
        fuzz::check(platform::readLines(fuzz::path(liveName), lines) == platform::ReadResult::Ok,
                    "a restored to-do file cannot be read");
        qsizetype total = 0;
        for (const QByteArray& line : lines) total += line.size() + 2;
        fuzz::check(total == after.size(), "a restored to-do file is not whole lines");
        data::ToDoRows rows;
        fuzz::check(data::readToDoFile(rows) == platform::ReadResult::Ok, "a restored to-do list cannot be read");
    }
    return 0;
}
