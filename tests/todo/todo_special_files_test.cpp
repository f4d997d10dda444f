// The to-do window over files it cannot take whole: the list or the names file as a FIFO, a link to
// /dev/zero or a 2 GiB sparse file (told at once, never saved over), and files that hold more than
// the window keeps (told once when the window opens).

#include "todo_fixture.h"

#include "support/special_files.h"
#include "support/todo_window_controls.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support::todo_window;
using testing_support::forEachSpecialFile;
using testing_support::SpecialFileMade;

namespace {

const QString ListUnreadable =
    "The to-do list file could not be read.\rIt is left as it is: nothing will be "
    "saved over it while this window is open.";
const QString NamesUnreadable =
    "The remembered item names could not be read.\rThe names file is left as it is; "
    "names typed now are not remembered.";

class ToDoSpecialFilesTest : public ToDoTest {
protected:
    // Opens the window and gives the time from the start of its load to its first message box.
    qint64 openUntilFirstMessage()
    {
        QElapsedTimer timer;
        qint64 toMessage = -1;
        dialogs().afterMessage = [&](const platform::MessageBox&, int) {
            if (toMessage < 0) toMessage = timer.elapsed();
        };
        timer.start();
        open();
        dialogs().afterMessage = nullptr;
        return toMessage;
    }
    void closeWindow()
    {
        if (ToDoWindow* w = forms.existing()) {
            forgetUnsavedChanges(*w);
            w->close();
        }
        settle();
        dialogs().clear();
    }
};

TEST_F(ToDoSpecialFilesTest, ASpecialListOrNamesFileIsToldAtOnceAndNeverSavedOver)
{
    for (const bool namesFile : {false, true}) {
        const QString file = namesFile ? "TODONAME.FIL" : "TODOActv.FIL";
        SCOPED_TRACE(file.toStdString());
        forEachSpecialFile(path(file), [&](const SpecialFileMade& special) {
            dialogs().expectMessage(platform::OK);
            qint64 toMessage = 0;
            timedOver(special, "opening the to-do window with " + file, [&] { toMessage = openUntilFirstMessage(); });
            ASSERT_EQ(dialogs().shown().size(), 1);
            EXPECT_EQ(dialogs().lastMessage().text, namesFile ? NamesUnreadable : ListUnreadable);
            EXPECT_GE(toMessage, 0);
            EXPECT_LT(toMessage, 1000) << "the message shows within a second";

            ToDoWindow& w = *forms.existing();
            if (namesFile) {
                // A new name typed and entered: remembered for this window only.
                QTest::keyClicks(itemBox(w), "Pears");
                QTest::mouseClick(barButtons(w, 2), Qt::LeftButton);
                EXPECT_EQ(toDoGrid(w)->textAt(1, 1), "Pears");
                EXPECT_EQ(dialogs().shown().size(), 1) << "the failure was told already";
            } else {
                toDoGrid(w)->setTextAt(1, 1, "Other");
                w.testState().gridChanged = 1;
                dialogs().expectMessage(platform::OK);
                w.onSaveTriggered();
                EXPECT_TRUE(dialogs().lastMessage().text.startsWith("The to-do list was not saved"));
                EXPECT_EQ(w.testState().gridChanged, 1);
            }
            EXPECT_TRUE(special.untouched());
            EXPECT_EQ(dialogs().pendingCount(), 0);
            closeWindow();
        });
        if (HasFatalFailure()) return;
        QFile::remove(path(file));
    }
}

const QString ListHoldsMore =
    "The to-do list file holds more than this window can keep.\rA Save keeps only the 500 "
    "rows the grid shows. Until then the file stays as it is: copy it now to keep the rest.";
const QString NamesHoldMore =
    "The remembered item names file holds more than this window can keep.\rAll its names are listed, but only the "
    "first 5,000 are kept when the names change. Until then the file stays as it is: copy it now to keep the rest.";

// A list of 10,000 lines: said once when the window opens; the grid shows the first 500 rows and a
// Save keeps those 1,500 lines. A list of exactly 1,500 lines is not worth a word.
TEST_F(ToDoSpecialFilesTest, AListLongerThanTheGridIsToldOnceAndASaveKeepsTheRowsShown)
{
    QByteArray file;
    for (int i = 1; i <= 10000; ++i) file += "\"L" + QByteArray::number(i) + "\"\r\n";
    writeFile("TODOActv.FIL", file);
    dialogs().expectMessage(platform::OK);
    ToDoWindow& w = open();
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastMessage().text, ListHoldsMore);
    EXPECT_EQ(dialogs().lastMessage().icon, platform::Icon::Exclamation);
    EXPECT_EQ(toDoGrid(w)->textAt(500, 1), "L1498");
    EXPECT_EQ(fileBytes("TODOActv.FIL"), file) << "nothing is cut before a Save";

    toDoGrid(w)->setTextAt(1, 1, "First");
    w.testState().gridChanged = 1;
    w.onSaveTriggered();
    EXPECT_EQ(dialogs().shown().size(), 1) << "said once";
    const QByteArray saved = fileBytes("TODOActv.FIL");
    EXPECT_EQ(saved.count("\r\n"), 1500);
    EXPECT_TRUE(saved.startsWith("\"First\"\r\n\"L2\"\r\n"));
    EXPECT_TRUE(saved.endsWith("\"L1500\"\r\n"));
    closeWindow();

    // Reopened over the saved list: nothing more to say.
    open();
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

// 5,200 names: said once when the window opens; the drop-down lists all of them until the names
// change, when the first 5,000 are kept.
TEST_F(ToDoSpecialFilesTest, MoreNamesThanTheSlotsAreListedAndToldOnce)
{
    QByteArray file;
    for (int i = 1; i <= 5200; ++i) file += "\"N" + QByteArray::number(i) + "\"\r\n";
    writeFile("TODONAME.FIL", file);
    dialogs().expectMessage(platform::OK);
    ToDoWindow& w = open();
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastMessage().text, NamesHoldMore);
    EXPECT_EQ(namesList(w)->count(), 5200);
    EXPECT_EQ(fileBytes("TODONAME.FIL"), file);

    QTest::keyClicks(itemBox(w), "Pears");
    QTest::mouseClick(barButtons(w, 2), Qt::LeftButton);
    EXPECT_EQ(dialogs().shown().size(), 1) << "said once";
    EXPECT_EQ(namesList(w)->count(), 5000);
    EXPECT_EQ(fileBytes("TODONAME.FIL"), file.left(file.indexOf("\"N5001\"")));
}

}  // namespace
