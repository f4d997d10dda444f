// The temporaries a killed save leaves in the program folder, and their removal.

#include "platform/save_temporaries.h"

#include "platform/services.h"
#include "platform/whole_file.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>

#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SaveTemporariesTest : public testing_support::ProgramTest {
protected:
    // Gives the entry (a link itself, not what it points to) a last-write time `seconds` before now.
    void age(const QString& name, int seconds)
    {
        const qint64 at = platform::clock().now().addSecs(-seconds).toSecsSinceEpoch();
        const timeval times[2] = {{time_t(at), 0}, {time_t(at), 0}};
        ASSERT_EQ(::lutimes(QFile::encodeName(path(name)).constData(), times), 0) << name.toStdString();
    }
    QStringList entries() const
    {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name);
    }
};

// A save killed between its first bytes and its rename, as a crash or a kill leaves it: a child
// process starts a real save of the to-do file, hands two buffers' worth of bytes to the disk, tells
// the test so and waits; the test kills it there. The temporary it leaves has the program's form.
TEST_F(SaveTemporariesTest, TheTemporaryOfAKilledSaveGoesOnceItIsAMinuteOld)
{
    writeFile("TODOActv.FIL", "\"kept\"\r\n");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::close(ready[0]);
        platform::WholeFileWriter save(path("TODOActv.FIL"));
        const QByteArray line("\"new\"\r\n");
        bool written = save.open();
        for (qsizetype n = 0; written && n < 2 * platform::WholeFileWriter::BufferSize; n += line.size())
            written = save.write(line);
        if (!written || ::write(ready[1], "w", 1) != 1) ::_exit(1);
        for (;;) ::pause();  // inside the save, until killed
    }
    ::close(ready[1]);
    char byte = 0;
    const bool inside = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(inside) << "the child could not start its save";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const QStringList left = entries();
    ASSERT_EQ(left.size(), 2) << left.join(", ").toStdString();
    const QString temporary = left.at(0);  // the hidden name sorts first
    EXPECT_TRUE(temporary.startsWith(".TODOActv.FIL.quillory-save-")) << temporary.toStdString();
    EXPECT_GE(QFileInfo(path(temporary)).size(), platform::WholeFileWriter::BufferSize) << "bytes reached the disk";

    age(temporary, 30);  // a save of another copy of the program may still be under way
    EXPECT_EQ(platform::removeStaleSaveTemporaries(), 0);
    EXPECT_EQ(entries(), left);
    age(temporary, 61);
    EXPECT_EQ(platform::removeStaleSaveTemporaries(), 1);
    EXPECT_EQ(entries(), QStringList{"TODOActv.FIL"});
    EXPECT_EQ(fileBytes("TODOActv.FIL"), "\"kept\"\r\n");
}

// Only regular files of the folder itself: a link (to a file, dangling, or made a second ago), a
// FIFO, a folder or a file in a subfolder with a temporary's name stays; so does what a link points to.
TEST_F(SaveTemporariesTest, OnlyRegularFilesOfTheFormGoNeverALinkFifoOrFolder)
{
    writeFile("target.txt", "mine");
    ASSERT_TRUE(QFile::link(path("target.txt"), path(".TODOActv.FIL.quillory-save-linkXy")));
    ASSERT_TRUE(QFile::link(path("gone.txt"), path(".TODOActv.FIL.quillory-save-dangle")));
    ASSERT_TRUE(QFile::link(path("gone.txt"), path(".TODOActv.FIL.quillory-save-young1")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(".TODOActv.FIL.quillory-save-fifo12")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder()).mkpath(".TODOActv.FIL.quillory-save-folder"));
    ASSERT_TRUE(QDir(folder()).mkpath("sub"));
    writeFile("sub/.TODOActv.FIL.quillory-save-abcdef", "x");
    writeFile(".TODOActv.FIL.quillory-save-gone12", "x");
    for (const char* name : {"target.txt", ".TODOActv.FIL.quillory-save-linkXy", ".TODOActv.FIL.quillory-save-dangle",
                             ".TODOActv.FIL.quillory-save-fifo12", ".TODOActv.FIL.quillory-save-folder", "sub",
                             "sub/.TODOActv.FIL.quillory-save-abcdef", ".TODOActv.FIL.quillory-save-gone12"})
        age(name, 3600);
    age(".TODOActv.FIL.quillory-save-young1", 1);
    EXPECT_EQ(platform::removeStaleSaveTemporaries(), 1);
    EXPECT_EQ(entries(), (QStringList{".TODOActv.FIL.quillory-save-dangle", ".TODOActv.FIL.quillory-save-fifo12",
                                      ".TODOActv.FIL.quillory-save-folder", ".TODOActv.FIL.quillory-save-linkXy",
                                      ".TODOActv.FIL.quillory-save-young1", "sub", "target.txt"}));
    EXPECT_EQ(fileBytes("target.txt"), "mine");
    EXPECT_TRUE(fileExists("sub/.TODOActv.FIL.quillory-save-abcdef"));
    EXPECT_EQ(platform::removeStaleSaveTemporaries(), 0);
}

// The name a save makes for its temporary is one the removal knows, for every kind of file name the
// program saves, a name of the longest length a folder takes included (cut to fit, never refused).
TEST_F(SaveTemporariesTest, EveryNameMadeIsOfTheFormAndFitsInAFolder)
{
    const QString longest = QString(251, u'n') + ".xls";
    for (const QString& saved : {QString("TODOActv.FIL"), QString(" 2026.Cal"), QString("202612.Fil"),
                                 QString("ToDoList.xls"), QString("Übersicht.xls"), longest}) {
        SCOPED_TRACE(saved.toStdString());
        const QString made = platform::newSaveTemporaryName(saved);
        EXPECT_TRUE(platform::isSaveTemporaryName(made)) << made.toStdString();
        EXPECT_LE(QFile::encodeName(made).size(), 255);
        EXPECT_NE(made, platform::newSaveTemporaryName(saved)) << "each name is fresh";
        writeFile(saved, "old");
        EXPECT_TRUE(platform::writeWholeFile(path(saved), {"new"}));
        EXPECT_EQ(fileBytes(saved), "new");
    }
}

}  // namespace
