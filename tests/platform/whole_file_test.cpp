// The whole-file writer on real failing files: the fault seam failing after bytes were written, a
// real file-size limit in a child process, and (as root) a real tmpfs filled to its last block. The
// same for the record file's writes past its end, the program folder's write check and the spelling
// word list.

#include "platform/whole_file.h"
#include "platform/file_faults.h"
#include "platform/program_folder.h"
#include "platform/quoted_file.h"
#include "platform/record_file.h"
#include "platform/widgets/hunspell_engine.h"
#include "platform/widgets/spell_control.h"

#include "support/file_size_limit.h"
#include "support/fixture.h"
#include "support/full_tmpfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using platform::FileFaults;
using platform::WholeFileWriter;
using testing_support::FullTmpfs;
using testing_support::saveUnderFileSizeLimit;

namespace {

// The writer's buffer size; file sizes below and above it put a fault or a size limit into the
// first, a middle or the last flush.
constexpr qsizetype Buffer = WholeFileWriter::BufferSize;

// Lines of `count` bytes each with CR LF: a file of lines * (count + 2) bytes.
QList<QByteArray> linesOf(int lines, int count, char fill)
{
    QList<QByteArray> all;
    for (int i = 0; i < lines; ++i) all.append(QByteArray(count, fill));
    return all;
}

qint64 sizeOf(const QList<QByteArray>& lines)
{
    // Two bytes per line for CR LF: linesOf(10, 40, 's') gives 10 * 42 = 420 bytes and
    // linesOf(1000, 98, 'b') gives 100,000.
    qint64 size = 0;
    for (const QByteArray& line : lines) size += line.size() + 2;
    return size;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as a marker, so it never compares equal to expected
    // bytes, not even to empty ones.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Hidden files are listed so the writer's dot-named temporary shows up if one is left.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

}  // namespace

class WholeFileTest : public testing_support::ProgramTest {};

// ---- The seam, failing after bytes were written ------------------------------------------------

TEST_F(WholeFileTest, EveryFaultLeavesTheOldFileByteIdenticalAndNoTemporary)
{
    struct Case {
        FileFaults::Step step;
        int after;
        const char* what;
    };
    // Seven bytes a line times 900: 6300 bytes.
    const QByteArray old = QByteArray("\"old\"\r\n").repeated(900);  // bigger than the new file's first buffer
    for (const QList<QByteArray>& lines : {linesOf(10, 40, 's'), linesOf(1000, 98, 'b')}) {
        // The 420-byte file fits one buffer, so its only flush is both first and last, and the
        // 'last flush' cases use 0 for it; the 100,000-byte file gets 2.
        const bool big = sizeOf(lines) > Buffer;
        for (const Case& c : {Case{FileFaults::OpenForWriting, 0, "open"}, Case{FileFaults::Write, 3, "a line"},
                              Case{FileFaults::ShortFlush, 0, "first flush cut short"},
                              Case{FileFaults::ShortFlush, big ? 2 : 0, "last flush cut short"},
                              Case{FileFaults::SilentShortFlush, 0, "flush cut short and told as a success"},
                              Case{FileFaults::SilentShortFlush, big ? 2 : 0, "last flush cut short, untold"},
                              Case{FileFaults::Commit, 0, "rename after a full write"}}) {
            SCOPED_TRACE(testing::Message() << c.what << ", file of " << sizeOf(lines) << " bytes");
            // Every case starts from the old content, so a failure that damaged it would show.
            writeFile("T.FIL", old);
            FileFaults::failNext(c.step, 1, c.after);
            EXPECT_FALSE(platform::writeLines(path("T.FIL"), lines));
            EXPECT_EQ(fileBytes("T.FIL"), old);
            EXPECT_EQ(filesIn(folder()), QStringList{"T.FIL"}) << "no temporary file left";
            // A fault armed for a step the write never reached would otherwise fire in the next
            // case or in the clean write below.
            FileFaults::disarm();
        }
        // With the seam disarmed the same lines are written in full, so the failures above came
        // from the faults.
        ASSERT_TRUE(platform::writeLines(path("T.FIL"), lines));
        EXPECT_EQ(fileBytes("T.FIL").size(), sizeOf(lines));
    }
}

TEST_F(WholeFileTest, TheTemporaryIsBesideTheTargetInTheProgramsHiddenForm)
{
    writeFile("TODOActv.FIL", "old");
    WholeFileWriter out(path("TODOActv.FIL"));
    ASSERT_TRUE(out.open());
    const QString temporary = out.temporaryPath();
    EXPECT_EQ(QFileInfo(temporary).absolutePath(), QFileInfo(path("TODOActv.FIL")).absolutePath());
    // The name is a leading dot, the target's name, a fixed suffix and six letters or digits.
    EXPECT_TRUE(QRegularExpression("^\\.TODOActv\\.FIL\\.quillory-save-[A-Za-z0-9]{6}$")
                    .match(QFileInfo(temporary).fileName())
                    .hasMatch())
        << temporary.toStdString();
    EXPECT_TRUE(QFileInfo::exists(temporary));
    ASSERT_TRUE(out.write("new"));
    EXPECT_EQ(fileBytes("TODOActv.FIL"), "old") << "nothing replaced before the commit";
    // The target changes only at the commit, and the commit also takes the temporary away.
    ASSERT_TRUE(out.commit());
    EXPECT_EQ(fileBytes("TODOActv.FIL"), "new");
    EXPECT_FALSE(QFileInfo::exists(temporary));

    {
        // Opened and written but left uncommitted: leaving the scope must remove the temporary and
        // leave the target as it was.
        WholeFileWriter dropped(path("TODOActv.FIL"));
        ASSERT_TRUE(dropped.open());
        ASSERT_TRUE(dropped.write("never"));
    }  // not committed: cancelled when it goes
    EXPECT_EQ(fileBytes("TODOActv.FIL"), "new");
    EXPECT_EQ(filesIn(folder()), QStringList{"TODOActv.FIL"});
}

TEST_F(WholeFileTest, TheReplacementKeepsTheOldFilesPermissionsAndWritesThroughALink)
{
    writeFile("P.FIL", "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path("P.FIL")).constData(), 0640), 0);
    ASSERT_TRUE(platform::writeLines(path("P.FIL"), {"new"}));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path("P.FIL")).constData(), &st), 0);
    // Masking with 07777 compares only the permission, setuid, setgid and sticky bits, not the
    // file-type bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    ASSERT_TRUE(QFile::link(path("P.FIL"), path("L.FIL")));
    // Writing through the link must change the file it points to and leave L.FIL a link; each line
    // gains CR LF.
    ASSERT_TRUE(platform::writeLines(path("L.FIL"), {"through"}));
    EXPECT_TRUE(QFileInfo(path("L.FIL")).isSymLink());
    EXPECT_EQ(fileBytes("P.FIL"), "through\r\n");
}

// ---- A real file-size limit ---------------------------------------------------------------------

TEST_F(WholeFileTest, UnderARealSizeLimitTheQuotedLineWriterFailsAndKeepsTheOldBytes)
{
    struct Case {
        const char* what;
        QList<QByteArray> lines;
        qint64 limit;
    };
    const QList<QByteArray> small = linesOf(60, 98, 's');  // 6000 bytes: below one buffer
    const QList<QByteArray> big = linesOf(400, 98, 'b');   // 40,000 bytes: two buffers and a part
    ASSERT_LT(sizeOf(small), Buffer);
    // Checked first so the cases below fall where their names say: 6000 bytes under one buffer,
    // 40,000 over two.
    ASSERT_GT(sizeOf(big), 2 * Buffer);
    const QByteArray old = QByteArray("\"kept\"\r\n").repeated(700);  // 5600 bytes, above every limit below
    // The limits move the failure through the file: 0 stops the first byte, 4000 lies inside the
    // first buffer for either file, 5999 is one byte short of the small file, Buffer + 100 lands
    // in the second buffer, and 39,900 and 39,999 land in the last.
    for (const Case& c : {Case{"nothing may be written", small, 0}, Case{"below the buffer size", small, 4000},
                          Case{"one byte short, below the buffer size", small, sizeOf(small) - 1},
                          Case{"above the buffer size, in the first buffer", big, 4000},
                          Case{"above the buffer size, in the second buffer", big, Buffer + 100},
                          Case{"in the last buffer", big, sizeOf(big) - 100},
                          Case{"one byte short of the last buffer", big, sizeOf(big) - 1}}) {
        SCOPED_TRACE(c.what);
        writeFile("T.FIL", old);
        const std::optional<bool> saved =
            saveUnderFileSizeLimit(c.limit, [&] { return platform::writeLines(path("T.FIL"), c.lines); });
        // The child must end normally: a write over the limit has to come back as a failed save,
        // not stop the process.
        ASSERT_TRUE(saved.has_value()) << "the child ended normally";
        EXPECT_FALSE(*saved);
        EXPECT_EQ(fileBytes("T.FIL"), old);
        EXPECT_EQ(filesIn(folder()), QStringList{"T.FIL"}) << "no temporary file left";
    }
    // The limit is what stops it: a limit of exactly the file's size lets it through.
    const std::optional<bool> saved =
        saveUnderFileSizeLimit(sizeOf(big), [&] { return platform::writeLines(path("T.FIL"), big); });
    EXPECT_EQ(saved, std::optional<bool>(true));
    EXPECT_EQ(fileBytes("T.FIL").size(), sizeOf(big));
}

TEST_F(WholeFileTest, UnderARealSizeLimitARecordWritePastTheEndFailsAndTakesItsBytesOffAgain)
{
    // Records of 1000 bytes; the old file holds ten, each filled with its own letter from 'a' to
    // 'j', 10,000 bytes in all.
    constexpr int L = 1000;
    QByteArray old;
    for (int r = 0; r < 10; ++r) old.append(QByteArray(L, char('a' + r)));
    struct Case {
        const char* what;
        int record;
        qint64 limit;
    };
    // Records count from 1, so record 11 starts at the old end (10,000) and record 200 at 199,000,
    // with a gap before it. The limits stop the write at the end, halfway through record 11, at
    // 81,680 within the gap, and 10 bytes into record 200.
    for (const Case& c :
         {Case{"the limit at the old end", 11, 10 * L}, Case{"the limit inside the new record", 11, 10 * L + L / 2},
          Case{"the limit inside a zero-filled gap", 200, 10 * L + 70 * 1024},
          Case{"the limit inside the record after a gap", 200, 199 * L + 10}}) {
        SCOPED_TRACE(c.what);
        writeFile("R.Fil", old);
        const std::optional<bool> saved = saveUnderFileSizeLimit(c.limit, [&] {
            platform::RecordFile file(path("R.Fil"), L);
            // The record file is opened and written inside the child, where the limit holds.
            return file.open() && file.write(c.record, QByteArray(L, 'N'));
        });
        ASSERT_TRUE(saved.has_value());
        EXPECT_FALSE(*saved);
        EXPECT_EQ(fileBytes("R.Fil"), old) << "the old bytes, and no more";
    }
    // A record written over one already there takes no new room: the limit does not stop it.
    writeFile("R.Fil", old);
    EXPECT_EQ(saveUnderFileSizeLimit(10 * L,
                                     [&] {
                                         platform::RecordFile file(path("R.Fil"), L);
                                         return file.open() && file.write(5, QByteArray(L, 'N'));
                                     }),
              std::optional<bool>(true));
    QByteArray expected = old;
    // Record 5 is the fifth, at offset 4000, so only those 1000 bytes change.
    expected.replace(4 * L, L, QByteArray(L, 'N'));
    EXPECT_EQ(fileBytes("R.Fil"), expected);
}

TEST_F(WholeFileTest, UnderARealSizeLimitTheProgramFolderIsNotWritable)
{
    // With a zero limit the check's file takes no byte, so the check fails.
    EXPECT_EQ(saveUnderFileSizeLimit(0, [] { return platform::ProgramFolder::canWrite(); }),
              std::optional<bool>(false));
    EXPECT_EQ(saveUnderFileSizeLimit(7, [] { return platform::ProgramFolder::canWrite(); }), std::optional<bool>(true))
        << "\"check\" and CR LF fit in seven bytes";
    // The check leaves no file behind, whether it passed or failed.
    EXPECT_EQ(filesIn(folder()), QStringList{});
}

// ---- The program folder's write check -----------------------------------------------------------

// What stands under the name earlier versions gave the check (a link to a file outside the folder, a
// dangling link, a file, a folder) is neither followed, written, removed nor taken for a failure.
TEST_F(WholeFileTest, TheWriteCheckNeitherFollowsNorTouchesAnEntryUnderTheOldCheckName)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // Files outside the program folder, one holding bytes and one never made, show whether a link
    // under the old name gets followed.
    const QString outside = elsewhere.filePath("notes.txt");
    const QString absent = elsewhere.filePath("absent.txt");
    const QString old = path(".Quillory-write-check");
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    for (const Case& c : {Case{"a link to a file outside the folder", [&] { ASSERT_TRUE(QFile::link(outside, old)); }},
                          Case{"a dangling link", [&] { ASSERT_TRUE(QFile::link(absent, old)); }},
                          Case{"a file", [&] { writeFile(".Quillory-write-check", "the user's"); }},
                          Case{"a folder", [&] { ASSERT_TRUE(QDir(folder()).mkdir(".Quillory-write-check")); }}}) {
        SCOPED_TRACE(c.what);
        {
            // Reset to "mine" before each case, so the check below judges this case alone.
            QFile file(outside);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write("mine"), 4);
        }
        c.make();
        struct stat before {};
        // lstat reads the entry itself, not what a link points to, so a link's own inode and times
        // are compared.
        ASSERT_EQ(::lstat(QFile::encodeName(old).constData(), &before), 0);
        const QStringList entries = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

        EXPECT_TRUE(platform::ProgramFolder::canWrite());
        EXPECT_EQ(bytesOf(outside), "mine");
        EXPECT_FALSE(QFileInfo::exists(absent)) << "nothing made where the link points";
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(old).constData(), &after), 0);
        // Same inode, mode, size and modification time: the entry was neither replaced nor
        // written.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        if (S_ISREG(before.st_mode)) {
            EXPECT_EQ(fileBytes(".Quillory-write-check"), "the user's");
        }
        // The full listing, hidden and system entries included, must match the one taken before
        // the check ran.
        EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entries)
            << "nothing left behind";

        // Removed so the next case can make its own entry; QFile::remove on a link removes the
        // link, not its target.
        ASSERT_TRUE(QFileInfo(old).isDir() ? QDir(old).removeRecursively() : QFile::remove(old));
    }
}

// A folder that refuses the check's file, or takes its name but not its bytes: the check says so
// and leaves nothing; once the folder takes them again, the check passes. The refusals come through
// the file layer's fault seam, as root writes any folder whatever its permissions.
TEST_F(WholeFileTest, TheWriteCheckFailsWhenTheFolderRefusesItAndLeavesNothing)
{
    // First opening is refused, then opening is allowed but the write is refused; each must fail
    // the check and leave the folder empty.
    for (const FileFaults::Step step : {FileFaults::OpenForWriting, FileFaults::Write}) {
        SCOPED_TRACE(int(step));
        FileFaults::failNext(step);
        EXPECT_FALSE(platform::ProgramFolder::canWrite());
        FileFaults::disarm();
        EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{});
    }
    EXPECT_TRUE(platform::ProgramFolder::canWrite());
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{});
}

TEST_F(WholeFileTest, UnderARealSizeLimitTheSpellingWordListKeepsItsBytes)
{
    platform::install(platform::makeHunspellEngine());
    ASSERT_TRUE(platform::spellEngine().available()) << "the en_US dictionary of hunspell-en-us is installed";
    // Adding a first word writes the word list, CustomDict1.dct, in the program folder, which
    // gives the old bytes to keep.
    ASSERT_TRUE(platform::spellEngine().addWord("Quillory"));
    const QByteArray old = fileBytes("CustomDict1.dct");
    // Five bytes cannot hold even the present list, so rewriting it with the new word must fail
    // and addWord must report false.
    EXPECT_EQ(saveUnderFileSizeLimit(5, [] { return platform::spellEngine().addWord("Zorblat"); }),
              std::optional<bool>(false));
    EXPECT_EQ(fileBytes("CustomDict1.dct"), old);
}

// ---- A real tmpfs filled to its last block (root only) -----------------------------------------

class FullDiskTest : public testing_support::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // When the tmpfs is mounted, the program folder moves onto it, so files the code under
        // test makes land on the filled file system; otherwise it stays in the test folder.
        if (fs.mounted()) platform::ProgramFolder::setRoot(fs.path());
    }
    void TearDown() override
    {
        // Put back to the test folder whether or not the tmpfs was used.
        platform::ProgramFolder::setRoot(folder());
        ProgramTest::TearDown();
    }
    void put(const QString& name, const QByteArray& bytes) const
    {
        // Written straight to the tmpfs, before it is filled, as the old content.
        QFile file(fs.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    FullTmpfs fs;
};

TEST_F(FullDiskTest, TheQuotedLineWriterFailsAndKeepsTheOldFile)
{
    QUILLORY_REQUIRE_TMPFS(fs);
    const QByteArray old = QByteArray("\"kept\"\r\n").repeated(755);  // 6040 bytes
    put("T.FIL", old);
    // Full to the last block, and with room for part of the new file only.
    for (qint64 room : {qint64(0), qint64(8192)}) {
        SCOPED_TRACE(testing::Message() << "room " << room);
        ASSERT_TRUE(fs.fill(room));
        EXPECT_FALSE(platform::writeLines(fs.filePath("T.FIL"), linesOf(400, 98, 'n')));
        EXPECT_EQ(bytesOf(fs.filePath("T.FIL")), old);
        // Only the old file and the filler remain, so the writer's temporary was removed and gave
        // its room back.
        EXPECT_EQ(filesIn(fs.path()), (QStringList{"T.FIL", "filler"}));
    }
}

TEST_F(FullDiskTest, ARecordWritePastTheEndFailsAndKeepsTheOldBytes)
{
    QUILLORY_REQUIRE_TMPFS(fs);
    const QByteArray old(6000, 'r');
    put("R.Fil", old);
    ASSERT_TRUE(fs.fill());
    platform::RecordFile file(fs.filePath("R.Fil"), 1000);
    ASSERT_TRUE(file.open());
    // Record 300 lies at 299,000, far past the 6000-byte end, so the write needs room the full
    // tmpfs lacks.
    EXPECT_FALSE(file.write(300, QByteArray(1000, 'N')));
    EXPECT_EQ(bytesOf(fs.filePath("R.Fil")), old);
}

TEST_F(FullDiskTest, TheProgramFolderIsNotWritable)
{
    QUILLORY_REQUIRE_TMPFS(fs);
    // The check passes first on the empty tmpfs, so the failure after filling comes from the full
    // disk.
    EXPECT_TRUE(platform::ProgramFolder::canWrite());
    ASSERT_TRUE(fs.fill());
    EXPECT_FALSE(platform::ProgramFolder::canWrite());
    EXPECT_EQ(filesIn(fs.path()), QStringList{"filler"});
}

TEST_F(FullDiskTest, TheSpellingWordListKeepsItsBytesAndTheUserIsTold)
{
    QUILLORY_REQUIRE_TMPFS(fs);
    platform::install(platform::makeHunspellEngine());
    ASSERT_TRUE(platform::spellEngine().available()) << "the en_US dictionary of hunspell-en-us is installed";
    ASSERT_TRUE(platform::spellEngine().addWord("Quillory"));
    const QByteArray old = bytesOf(fs.filePath("CustomDict1.dct"));
    ASSERT_EQ(old, "Quillory\r\n");
    ASSERT_TRUE(fs.fill());

    platform::SpellControl control;
    // One word the dictionary lacks; the scripted dialogs answer its query with AddToDictionary,
    // then OK the message that follows.
    control.setText("Lunch with Zorblat");
    dialogs().expectSpelling(platform::SpellAction::AddToDictionary);
    dialogs().expectMessage(platform::OK);
    // The check's own result is not under test here; what matters is the message and the untouched
    // word list.
    std::ignore = control.check();
    EXPECT_TRUE(dialogs().lastMessage().text.startsWith("The word \"Zorblat\" could not be saved in your word list"))
        << dialogs().lastMessage().text.toStdString();
    EXPECT_EQ(bytesOf(fs.filePath("CustomDict1.dct")), old);
}
