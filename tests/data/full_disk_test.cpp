// The data files written whole (the to-do file, the remembered names, a calendar month file) on
// real failing files: a real file-size limit in a child process, and (as root) a real tmpfs filled
// to its last block. Each save must say it failed and leave the old file byte-identical.

#include "data/item_names.h"
#include "data/month_file.h"
#include "data/todo_file.h"
#include "platform/program_folder.h"

#include "support/file_size_limit.h"
#include "support/fixture.h"
#include "support/full_tmpfs.h"

#include <QDir>
#include <QFile>

#include <functional>

using testing_support::FullTmpfs;
using testing_support::saveUnderFileSizeLimit;

namespace {

// Fills 300 to-do rows, each with its own index in the text, so the file a save writes never
// equals the old contents below.
data::ToDoRows someRows()
{
    data::ToDoRows rows{};
    for (int i = 0; i < 300; ++i) rows[i] = {QStringLiteral("Item %1 to do").arg(i), "Monday - Dec 14, 26", ""};
    return rows;
}

// Puts the same line into every line of every day, so the month file written differs from the old
// contents.
data::MonthData someMonth()
{
    data::MonthData month;
    for (auto& day : month.text)
        for (QString& line : day) line = QStringLiteral("9:30 AM Dentist");
    return month;
}

// A load error returns false before any add, because the names test shows a list that could not be
// read is never written. Otherwise the result is whether the add reached the file.
bool saveNames()
{
    data::ItemNames names;
    if (names.load() == platform::ReadResult::Error) return false;
    return names.add("Water the plants on the balcony").saved;
}

// One data file under test: a label for traces, its file name in the program folder, the bytes
// placed there beforehand, and the save to run, which reports success.
struct Path {
    const char* name;
    const char* file;
    QByteArray old;
    std::function<bool()> save;
};

QList<Path> paths()
{
    // The old contents are 6,000 bytes for the to-do file (300 × (12 + 4 + 4)), 25 for the names
    // and 1,320 for the month (110 × 12).
    return {
        {"to-do file", "TODOActv.FIL", QByteArray("\"old item\"\r\n\"\"\r\n\"\"\r\n").repeated(300),
         [] { return data::writeToDoFile(someRows()); }},
        {"remembered names", "TODONAME.FIL", "\"Pay rent\"\r\n\"Call Anna\"\r\n", saveNames},
        {"calendar month file", "202612.Fil", QByteArray("\"old line\"\r\n").repeated(110),
         [] { return data::writeMonthFile("202612", someMonth()); }},
    };
}

// An unopenable file gives a marker text, so the comparison with the old bytes fails instead of
// passing on empty data.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class DataSaveLimitTest : public testing_support::ProgramTest {};

TEST_F(DataSaveLimitTest, UnderARealSizeLimitEachSaveFailsAndKeepsTheOldBytes)
{
    for (const Path& p : paths()) {
        // Three limits per file: none at all, ten bytes, and one byte short of the old size
        // (5,999, 24 and 1,319), so even the old contents could not be written whole.
        for (qint64 limit : {qint64(0), qint64(10), qint64(p.old.size() - 1)}) {
            SCOPED_TRACE(testing::Message() << p.name << ", limit " << limit);
            // The old bytes are rewritten before each limit so every run starts from a known file.
            writeFile(p.file, p.old);
            // Only an optional holding false passes; an empty result fails the check just as a
            // reported success does.
            EXPECT_EQ(saveUnderFileSizeLimit(limit, p.save), std::optional<bool>(false));
            EXPECT_EQ(fileBytes(p.file), p.old);
            // The pattern catches any file named like the data file plus a suffix, hidden ones
            // included, so a temporary copy left behind would show here.
            EXPECT_EQ(QDir(folder()).entryList({QString::fromLatin1(p.file) + ".*"}, QDir::Files | QDir::Hidden),
                      QStringList{})
                << "no temporary file left";
        }
        // Without a limit the same save goes through.
        EXPECT_TRUE(p.save()) << p.name;
        // The new bytes must differ, so the failures above came from the limit and not from a save
        // that changes nothing.
        EXPECT_NE(fileBytes(p.file), p.old) << p.name;
    }
}

class DataFullDiskTest : public testing_support::ProgramTest {
protected:
    void TearDown() override
    {
        // The program folder is pointed back at the fixture folder before the base teardown,
        // because each test points it at a tmpfs whose object has gone out of scope.
        platform::ProgramFolder::setRoot(folder());
        ProgramTest::TearDown();
    }
};

TEST_F(DataFullDiskTest, OnAFullTmpfsEachSaveFailsAndKeepsTheOldBytes)
{
    for (const Path& p : paths()) {
        SCOPED_TRACE(p.name);
        // Each data file gets its own tmpfs, filled after its old file is in place.
        FullTmpfs fs;
        QUILLORY_REQUIRE_TMPFS(fs);
        platform::ProgramFolder::setRoot(fs.path());
        {
            // The inner braces close the file before the fill, so its bytes already occupy blocks
            // when the last one is taken.
            QFile file(fs.filePath(p.file));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(p.old), p.old.size());
        }
        ASSERT_TRUE(fs.fill());
        EXPECT_FALSE(p.save());
        EXPECT_EQ(bytesOf(fs.filePath(p.file)), p.old);
        // Sorted by name, this is exactly the data file and the filler; a temporary file left by
        // the save would be a third entry.
        EXPECT_EQ(QDir(fs.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{p.file, "filler"}));
    }
}
