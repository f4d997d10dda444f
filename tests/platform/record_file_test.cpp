// Random-access record files and quoted-line text files.

#include "platform/file_faults.h"
#include "platform/quoted_file.h"
#include "platform/record_file.h"

#include "support/fixture.h"
#include "support/special_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <utility>
#include <vector>

using platform::FileFaults;
using platform::ReadResult;
using platform::RecordFile;
using testing_support::forEachSpecialFile;
using testing_support::SpecialFile;
using testing_support::SpecialFileMade;

namespace {

QByteArray zeros(int n) { return QByteArray(n, '\0'); }

}  // namespace

// ---- RecordFile -----------------------------------------------------------------------------

class RecordFileTest : public testing_support::ProgramTest {};

TEST_F(RecordFileTest, OpeningCreatesAMissingFileEmptyAndReadsPastItsEndAsZeros)
{
    RecordFile file(path("R.Fil"), 20);
    ASSERT_TRUE(file.open());
    EXPECT_TRUE(file.isWritable());
    EXPECT_TRUE(fileExists("R.Fil"));
    EXPECT_EQ(file.size(), 0);

    QByteArray record("old");
    EXPECT_EQ(file.read(4, record), RecordFile::ReadStatus::PastEnd);
    EXPECT_EQ(record, zeros(20));
    file.close();
    EXPECT_EQ(fileBytes("R.Fil"), QByteArray());
}

TEST_F(RecordFileTest, WriteZeroFillsTheGapAndTheRestOfItsRecordAndTouchesNothingElse)
{
    RecordFile file(path("R.Fil"), 10);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write(3, "abc"));
    EXPECT_EQ(fileBytes("R.Fil"), zeros(20) + "abc" + zeros(7));

    // The records passed over read as never written, but they are inside the file now.
    QByteArray record;
    EXPECT_EQ(file.read(2, record), RecordFile::ReadStatus::Read);
    EXPECT_EQ(record, zeros(10));

    ASSERT_TRUE(file.write(1, "0123456789"));
    ASSERT_TRUE(file.write(1, "xy"));  // a shorter value clears the old one's tail
    EXPECT_EQ(fileBytes("R.Fil"), "xy" + zeros(8) + zeros(10) + "abc" + zeros(7));
    EXPECT_EQ(file.read(3, record), RecordFile::ReadStatus::Read);
    EXPECT_EQ(record, "abc" + zeros(7));
}

TEST_F(RecordFileTest, WriteNeverTruncatesAndKeepsBytesOutsideItsRecord)
{
    QByteArray original;
    for (int i = 0; i < 95; ++i) original.append(char('A' + i % 26));
    writeFile("R.Fil", original);

    RecordFile file(path("R.Fil"), 20);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write(2, "hi"));
    QByteArray expected = original;
    expected.replace(20, 20, "hi" + zeros(18));
    EXPECT_EQ(fileBytes("R.Fil"), expected);
}

TEST_F(RecordFileTest, ARecordCutShortByTheEndReadsItsBytesThenZeros)
{
    writeFile("R.Fil", QByteArray(20, 'a') + "bcdef");
    RecordFile file(path("R.Fil"), 20);
    ASSERT_TRUE(file.open());
    QByteArray record;
    EXPECT_EQ(file.read(2, record), RecordFile::ReadStatus::Read);
    EXPECT_EQ(record, "bcdef" + zeros(15));
    EXPECT_EQ(file.read(3, record), RecordFile::ReadStatus::PastEnd);
}

TEST_F(RecordFileTest, RefusedCallsLeaveTheRecordAndTheFileAsTheyWere)
{
    writeFile("R.Fil", "0123456789");
    RecordFile file(path("R.Fil"), 10);

    QByteArray record("keep");
    EXPECT_EQ(file.read(1, record), RecordFile::ReadStatus::Error) << "not open";
    EXPECT_FALSE(file.write(1, "x")) << "not open";

    ASSERT_TRUE(file.open());
    for (int n : {0, -1}) {
        EXPECT_EQ(file.read(n, record), RecordFile::ReadStatus::Error) << n;
        EXPECT_FALSE(file.write(n, "x")) << n;
    }
    EXPECT_EQ(record, "keep");
    EXPECT_FALSE(file.write(1, "01234567890")) << "longer than the record";
    EXPECT_TRUE(file.write(2, "")) << "empty data clears the record";
    file.close();
    EXPECT_EQ(fileBytes("R.Fil"), "0123456789" + zeros(10));
}

// An opening held across many reads and writes (a recurrence keeps a year's file open) reads what
// the file holds now, whatever another writer did since this opening last looked at its length.
TEST_F(RecordFileTest, AHeldOpeningReadsWhatAnotherWriterLeft)
{
    RecordFile file(path("R.Fil"), 4);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write(1, "aaaa"));
    QByteArray record;
    ASSERT_EQ(file.read(1, record), RecordFile::ReadStatus::Read);

    QFile other(path("R.Fil"));
    ASSERT_TRUE(other.open(QIODevice::ReadWrite));
    ASSERT_TRUE(other.seek(0));
    ASSERT_EQ(other.write("bbbbcccc"), 8);  // record 1 changed, record 2 added
    ASSERT_TRUE(other.flush());
    EXPECT_EQ(file.read(1, record), RecordFile::ReadStatus::Read);
    EXPECT_EQ(record, "bbbb");
    EXPECT_EQ(file.read(2, record), RecordFile::ReadStatus::Read);
    EXPECT_EQ(record, "cccc");

    ASSERT_TRUE(other.resize(2));  // cut back inside record 1
    EXPECT_EQ(file.read(1, record), RecordFile::ReadStatus::Read);
    EXPECT_EQ(record, "bb" + zeros(2));
    EXPECT_EQ(file.read(2, record), RecordFile::ReadStatus::PastEnd);
    EXPECT_EQ(record, zeros(4));

    // A write after it neither brings back what was cut nor leaves a gap of old bytes.
    ASSERT_TRUE(file.write(3, "dd"));
    EXPECT_EQ(fileBytes("R.Fil"), "bb" + zeros(6) + "dd" + zeros(2));
}

TEST_F(RecordFileTest, AFileThatCanBeNeitherReadNorCreatedDoesNotOpen)
{
    RecordFile missingFolder(path("no-such-folder/R.Fil"), 20);
    EXPECT_FALSE(missingFolder.open());
    EXPECT_FALSE(missingFolder.isOpen());
    QByteArray record("keep");
    EXPECT_EQ(missingFolder.read(1, record), RecordFile::ReadStatus::Error);
    EXPECT_EQ(record, "keep");

    ASSERT_TRUE(QDir(folder()).mkdir("Sub"));
    RecordFile directory(path("Sub"), 20);
    EXPECT_FALSE(directory.open());
}

TEST_F(RecordFileTest, AFileThatCannotBeWrittenOpensForReadingAndRefusesWrites)
{
    writeFile("R.Fil", "abcdefghij");
    FileFaults::failNext(FileFaults::OpenForWriting);
    RecordFile file(path("R.Fil"), 5);
    ASSERT_TRUE(file.open());
    EXPECT_FALSE(file.isWritable());
    QByteArray record;
    EXPECT_EQ(file.read(2, record), RecordFile::ReadStatus::Read);
    EXPECT_EQ(record, "fghij");
    EXPECT_FALSE(file.write(1, "x"));
    EXPECT_FALSE(file.write(5, "x"));
    file.close();
    EXPECT_EQ(fileBytes("R.Fil"), "abcdefghij");

    // A missing file that cannot be created does not open, and nothing appears.
    FileFaults::failNext(FileFaults::OpenForWriting);
    RecordFile missing(path("New.Fil"), 5);
    EXPECT_FALSE(missing.open());
    EXPECT_FALSE(fileExists("New.Fil"));
}

TEST_F(RecordFileTest, AFailedWriteOrReadLeavesTheFileAndTheRecordAsTheyWere)
{
    writeFile("R.Fil", "abcdefghij");
    RecordFile file(path("R.Fil"), 5);
    ASSERT_TRUE(file.open());

    // Two writes go through, the next two fail, then writing works again.
    FileFaults::failNext(FileFaults::Write, 2, 2);
    EXPECT_TRUE(file.write(1, "AB"));
    EXPECT_TRUE(file.write(2, "CD"));
    EXPECT_FALSE(file.write(1, "xx"));
    EXPECT_FALSE(file.write(9, "far")) << "no gap is filled either";
    EXPECT_EQ(fileBytes("R.Fil"), "AB" + zeros(3) + "CD" + zeros(3));
    EXPECT_TRUE(file.write(3, "EF"));

    FileFaults::failNext(FileFaults::Read);
    QByteArray record("keep");
    EXPECT_EQ(file.read(1, record), RecordFile::ReadStatus::Error);
    EXPECT_EQ(record, "keep");
    EXPECT_EQ(file.read(1, record), RecordFile::ReadStatus::Read);
    EXPECT_EQ(record, "AB" + zeros(3));
}

// A FIFO or a device link in place of a record file is no record file: it does not open, at once
// (a read-only open of a FIFO would wait for a writer; either would read as a file of no records).
// A 2 GiB sparse file is a regular file read record by record, never whole.
TEST_F(RecordFileTest, AFifoOrADeviceDoesNotOpenAndASparseFileIsReadByRecord)
{
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "opened for writing" : "opened for reading only");
        forEachSpecialFile(path("Y.Cal"), [&](const SpecialFileMade& special) {
            RecordFile file(path("Y.Cal"), 900);
            const qint64 took = timedOver(special, "RecordFile::open", [&] {
                if (!writable) FileFaults::failNext(FileFaults::OpenForWriting);
                const bool opened = file.open();
                EXPECT_EQ(opened, special.kind() == SpecialFile::SparseFile);
                if (opened) {
                    EXPECT_EQ(file.isWritable(), writable);
                    EXPECT_EQ(file.size(), qint64(2) << 30);
                    QByteArray record;
                    EXPECT_EQ(file.read(431, record), RecordFile::ReadStatus::Read);
                    EXPECT_EQ(record, zeros(900));
                    EXPECT_EQ(file.read(3'000'000, record), RecordFile::ReadStatus::PastEnd);
                } else {
                    EXPECT_FALSE(file.isOpen());
                    EXPECT_FALSE(file.write(1, "Dentist"));
                }
                file.close();
            });
            EXPECT_LT(took, 1000);
            EXPECT_TRUE(special.untouched());
            FileFaults::disarm();
        });
        if (HasFatalFailure()) return;
    }
}

// ---- Quoted-line files ----------------------------------------------------------------------

class QuotedFileTest : public testing_support::ProgramTest {};

TEST_F(QuotedFileTest, EveryKindOfLineEndEndsALine)
{
    const std::vector<std::pair<QByteArray, QList<QByteArray>>> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"\"x\"\r\n\"y\"", {"\"x\"", "\"y\""}},
    };
    for (const auto& [bytes, expected] : cases) {
        writeFile("T.FIL", bytes);
        QList<QByteArray> lines{"stale"};
        EXPECT_EQ(platform::readLines(path("T.FIL"), lines), ReadResult::Ok) << bytes.toStdString();
        EXPECT_EQ(lines, expected) << bytes.toStdString();
    }
}

TEST_F(QuotedFileTest, AMissingFileAndAnUnreadableOneAreToldApart)
{
    QList<QByteArray> lines{"stale"};
    EXPECT_EQ(platform::readLines(path("None.FIL"), lines), ReadResult::Missing);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_FALSE(fileExists("None.FIL")) << "reading creates nothing";

    ASSERT_TRUE(QDir(folder()).mkdir("Sub"));
    EXPECT_EQ(platform::readLines(path("Sub"), lines), ReadResult::Error);
}

// A quoted line gives the text between its outer quotes; any other line reads whole, trimmed, its
// quotes kept, so no line with text in it reads as empty (and is given away as a free row).
TEST_F(QuotedFileTest, AQuotedLineGivesTheTextBetweenItsQuotesAndAnyOtherLineItsWholeText)
{
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {"\"Buy milk\"", "Buy milk"},
        {"  \" padded \"  ", " padded "},
        {"\"\"", ""},
        {"\"say \"hi\" now\"", "say \"hi\" now"},
        {"\"unclosed", "\"unclosed"},
        {"unbalanced end\"", "unbalanced end\""},
        {"tail\"", "tail\""},
        {"\"", "\""},
        {"  \"  ", "\""},
        {"\"a\" and more", "\"a\" and more"},
        {"  bare words  ", "bare words"},
        {"\tbare\t ", "\tbare\t"},
        {"", ""},
        {"\"caf\xE9 \x80 5\"", QString::fromUtf8("café € 5")},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(platform::quotedField(line), expected) << line.toStdString();
}

TEST_F(QuotedFileTest, AFieldIsQuotedInWindows1252AndCannotSpillOntoTheNextLine)
{
    EXPECT_EQ(platform::quoteField(QString::fromUtf8("é€日")), QByteArray("\"\xE9\x80?\""));
    EXPECT_EQ(platform::quoteField("two\r\nlines\rand\nmore"), QByteArray("\"twolinesandmore\""));
    EXPECT_EQ(platform::quoteField(""), QByteArray("\"\""));
}

TEST_F(QuotedFileTest, WrittenValuesReadBackThroughTheirLines)
{
    const QStringList values = {"plain", "", "with \"quotes\" inside", "\"", "line\r\nbreak",
                                QString::fromUtf8("Café €5 日本"), QString(10000, QLatin1Char('x'))};
    ASSERT_TRUE(platform::writeQuotedLines(path("T.FIL"), values));

    const QByteArray bytes = fileBytes("T.FIL");
    EXPECT_TRUE(bytes.startsWith("\"plain\"\r\n\"\"\r\n\"with \"quotes\" inside\"\r\n\"\"\"\r\n\"linebreak\"\r\n"));
    EXPECT_TRUE(bytes.endsWith("\"" + QByteArray(10000, 'x') + "\"\r\n"));

    QList<QByteArray> lines;
    ASSERT_EQ(platform::readLines(path("T.FIL"), lines), ReadResult::Ok);
    ASSERT_EQ(lines.size(), values.size());
    const QStringList expected = {"plain", "", "with \"quotes\" inside", "\"", "linebreak",
                                  QString::fromUtf8("Café €5 ??"), QString(10000, QLatin1Char('x'))};
    for (int i = 0; i < lines.size(); ++i) EXPECT_EQ(platform::quotedField(lines[i]), expected[i]) << i;
}

TEST_F(QuotedFileTest, WritingReplacesTheWholeFile)
{
    writeFile("T.FIL", QByteArray(500, 'z'));
    ASSERT_TRUE(platform::writeLines(path("T.FIL"), {"a", "", "b"}));
    EXPECT_EQ(fileBytes("T.FIL"), "a\r\n\r\nb\r\n");
    ASSERT_TRUE(platform::writeLines(path("T.FIL"), {}));
    EXPECT_EQ(fileBytes("T.FIL"), QByteArray());
}

TEST_F(QuotedFileTest, AFailedWriteReturnsFalseAndLeavesNothingHalfWritten)
{
    EXPECT_FALSE(platform::writeQuotedLines(path("Gone/T.FIL"), {"a"}));
    EXPECT_FALSE(QFileInfo::exists(path("Gone")));

    ASSERT_TRUE(QDir(folder()).mkdir("Sub"));
    EXPECT_FALSE(platform::writeQuotedLines(path("Sub"), {"a"})) << "a folder is in the way";
    EXPECT_TRUE(QFileInfo(path("Sub")).isDir());
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{}) << "no temporary file left";
}

TEST_F(QuotedFileTest, AWriteThatFailsAtAnyStepLeavesTheOldFileWhole)
{
    struct Case {
        FileFaults::Step step;
        int after;
    };
    // Failing at the start, part-way through the lines, or at the rename over the old file.
    for (const Case& c : {Case{FileFaults::OpenForWriting, 0}, Case{FileFaults::Write, 0},
                          Case{FileFaults::Write, 2}, Case{FileFaults::Commit, 0}}) {
        SCOPED_TRACE(testing::Message() << c.step << " after " << c.after);
        writeFile("T.FIL", "\"old\"\r\n");
        FileFaults::failNext(c.step, 1, c.after);
        EXPECT_FALSE(platform::writeQuotedLines(path("T.FIL"), {"new", "lines", "more", "still"}));
        EXPECT_EQ(fileBytes("T.FIL"), "\"old\"\r\n");
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"T.FIL"}) << "no temporary file";
        // The fault was used up: the next write goes through.
        EXPECT_TRUE(platform::writeQuotedLines(path("T.FIL"), {"new"}));
        EXPECT_EQ(fileBytes("T.FIL"), "\"new\"\r\n");
    }
}

// What a user may leave in place of a text file: the read ends at once with Error, reads nothing
// from it and leaves it as it is. Each read runs under a watchdog, so a reader that waits on the
// FIFO fails the test program rather than hanging it.
TEST_F(QuotedFileTest, SpecialAndEndlessFilesAreRefusedAtOnceAndLeftAsTheyAre)
{
    forEachSpecialFile(path("T.FIL"), [this](const SpecialFileMade& special) {
        QList<QByteArray> lines{"stale"};
        const qint64 took = timedOver(special, "readLines",
                                      [&] { EXPECT_EQ(platform::readLines(path("T.FIL"), lines), ReadResult::Error); });
        EXPECT_LT(took, 1000) << "refused without reading it";
        EXPECT_TRUE(lines.isEmpty());
        EXPECT_TRUE(special.untouched());
    });
    if (HasFatalFailure()) return;
    // A link to another device and one to nothing.
    ASSERT_EQ(::symlink("/dev/urandom", QFile::encodeName(path("R.FIL")).constData()), 0);
    QList<QByteArray> lines;
    {
        const testing_support::Watchdog watchdog(QStringLiteral("readLines on a link to /dev/urandom"));
        EXPECT_EQ(platform::readLines(path("R.FIL"), lines), ReadResult::Error);
    }
    ASSERT_EQ(::symlink("nowhere", QFile::encodeName(path("D.FIL")).constData()), 0);
    EXPECT_EQ(platform::readLines(path("D.FIL"), lines), ReadResult::Missing) << "as no file";
}

// The largest text file the program can write, a month of 310 lines of 32,767 characters (an entry
// line's limit), reads whole; a file of 100 MiB, far beyond, is refused before it is read.
TEST_F(QuotedFileTest, TheLargestFileTheProgramWritesReadsAndAFarLargerOneIsRefused)
{
    const QStringList month(310, QString(32767, QLatin1Char('m')));
    ASSERT_TRUE(platform::writeQuotedLines(path("Big.FIL"), month));
    QList<QByteArray> lines;
    ASSERT_EQ(platform::readLines(path("Big.FIL"), lines), ReadResult::Ok);
    EXPECT_EQ(lines.size(), 310);
    EXPECT_EQ(platform::quotedField(lines.last()), month.last());

    {
        QFile huge(path("Huge.FIL"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(qint64(100) << 20));
    }
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(platform::readLines(path("Huge.FIL"), lines), ReadResult::Error);
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(QuotedFileTest, AFailedReadIsAnErrorAndGivesNoLines)
{
    writeFile("T.FIL", "\"a\"\r\n");
    FileFaults::failNext(FileFaults::Read);
    QList<QByteArray> lines{"stale"};
    EXPECT_EQ(platform::readLines(path("T.FIL"), lines), ReadResult::Error);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(platform::readLines(path("T.FIL"), lines), ReadResult::Ok);
}
