// Random-access record files and quoted-line text files.

#include "platform/quoted_file.h"
#include "platform/record_file.h"

#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>
#include <vector>

using platform::ReadResult;
using platform::RecordFile;

namespace {

// Permissions mean nothing to root; a test that relies on them asks the file system first.
bool permissionsEnforced(const QString& readOnlyPath)
{
    QFile probe(readOnlyPath);
    return !probe.open(QIODevice::WriteOnly | QIODevice::Append);
}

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

TEST_F(RecordFileTest, AReadOnlyFileOpensForReadingAndRefusesWrites)
{
    writeFile("R.Fil", "abcdefghij");
    ASSERT_TRUE(QFile::setPermissions(path("R.Fil"), QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                         QFileDevice::ReadOther));
    if (!permissionsEnforced(path("R.Fil"))) GTEST_SKIP() << "file permissions are not enforced for this user";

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

TEST_F(QuotedFileTest, TheFieldIsTheTextBetweenTheFirstAndTheLastQuote)
{
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {"\"Buy milk\"", "Buy milk"},
        {"  \" padded \"  ", " padded "},
        {"\"\"", ""},
        {"\"say \"hi\" now\"", "say \"hi\" now"},
        {"\"unclosed", "unclosed"},
        {"tail\"", ""},
        {"\"", ""},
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

TEST_F(QuotedFileTest, AFailedWriteLeavesTheOldFileWhole)
{
    ASSERT_TRUE(QDir(folder()).mkdir("Locked"));
    const QString target = path("Locked/T.FIL");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"old\"\r\n");
    }
    ASSERT_TRUE(QFile::setPermissions(path("Locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool enforced = permissionsEnforced(path("Locked/probe"));
    if (enforced) {
        EXPECT_FALSE(platform::writeQuotedLines(target, {"new", "lines"}));
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "\"old\"\r\n");
        EXPECT_EQ(QDir(path("Locked")).entryList(QDir::Files | QDir::Hidden), QStringList{"T.FIL"});
    }
    QFile::setPermissions(path("Locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!enforced) GTEST_SKIP() << "folder permissions are not enforced for this user";
}
