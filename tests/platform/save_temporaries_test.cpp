// The temporaries a killed save leaves in the program folder, and their removal.

#include "platform/save_temporaries.h"

#include "platform/services.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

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

// A save killed before its rename, as a crash leaves it. Qt's save file writes into a file without
// a name where the folder allows it and names it "<file>.XXXXXX" only to rename it over the old
// file; where the folder has no nameless files the whole write goes to that name. The child makes
// its temporary the way the save file does, from the saved file's name, and is gone before the rename.
TEST_F(SaveTemporariesTest, TheTemporaryOfAKilledSaveGoesOnceItIsAMinuteOld)
{
    writeFile("TODOActv.FIL", "\"kept\"\r\n");
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        QTemporaryFile save(path("TODOActv.FIL"));
        // Asking for the name gives the file its name, as the save file's rename does.
        const bool written = save.open() && save.write("\"new\"\r\n") > 0 && save.flush() && !save.fileName().isEmpty();
        ::_exit(written ? 0 : 1);  // no rename, no clean-up: the process is simply gone
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const QStringList left = entries();
    ASSERT_EQ(left.size(), 2) << left.join(", ").toStdString();
    const QString temporary = left.at(1);
    ASSERT_TRUE(temporary.startsWith("TODOActv.FIL.")) << temporary.toStdString();
    EXPECT_EQ(temporary.size(), QString("TODOActv.FIL.").size() + 6);

    const QStringList saves = {"TODOActv\\.FIL"};
    age(temporary, 30);  // a save of another copy of the program may still be under way
    EXPECT_EQ(platform::removeStaleSaveTemporaries(saves), 0);
    EXPECT_EQ(entries(), left);
    age(temporary, 61);
    EXPECT_EQ(platform::removeStaleSaveTemporaries(saves), 1);
    EXPECT_EQ(entries(), QStringList{"TODOActv.FIL"});
    EXPECT_EQ(fileBytes("TODOActv.FIL"), "\"kept\"\r\n");
}

// Only plain files of the folder itself: a link, a folder or a file in a subfolder with a
// temporary's name stays, old as it is; so does what a link points to.
TEST_F(SaveTemporariesTest, LinksFoldersAndSubfoldersAreLeftAlone)
{
    writeFile("target.txt", "mine");
    ASSERT_TRUE(QFile::link(path("target.txt"), path("TODOActv.FIL.linkXy")));
    ASSERT_TRUE(QDir(folder()).mkpath("TODOActv.FIL.folder"));
    ASSERT_TRUE(QDir(folder()).mkpath("sub"));
    writeFile("sub/TODOActv.FIL.abcdef", "x");
    writeFile("TODOActv.FIL.gone12", "x");
    for (const char* name : {"target.txt", "TODOActv.FIL.linkXy", "TODOActv.FIL.folder", "sub",
                             "sub/TODOActv.FIL.abcdef", "TODOActv.FIL.gone12"})
        age(name, 3600);
    EXPECT_EQ(platform::removeStaleSaveTemporaries({"TODOActv\\.FIL"}), 1);
    EXPECT_EQ(entries(), (QStringList{"TODOActv.FIL.folder", "TODOActv.FIL.linkXy", "sub", "target.txt"}));
    EXPECT_EQ(fileBytes("target.txt"), "mine");
    EXPECT_TRUE(fileExists("sub/TODOActv.FIL.abcdef"));
    EXPECT_EQ(platform::removeStaleSaveTemporaries({}), 0);
}

}  // namespace
