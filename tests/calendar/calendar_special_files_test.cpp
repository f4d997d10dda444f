// The calendar maker over files it cannot take whole: the month file or the to-do list (for the
// import) as a FIFO, a link to /dev/zero or a 2 GiB sparse file (told at once, never saved over),
// and a month file that holds more than the window keeps (told once when the month shows).

#include "calendar_fixture.h"

#include "calendar/month_import.h"
#include "support/calendar_maker_window_controls.h"
#include "support/special_files.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support::calendar_maker_window;
using testing_support::forEachSpecialFile;
using testing_support::SpecialFileMade;

namespace {

constexpr int ToDoIndex = 4;

// Adds the two steps each special-file round needs: timing the first message box, and closing the
// window so the next round starts from nothing.
class CalendarSpecialFilesTest : public CalendarTest {
protected:
    // Runs `step` and gives the time from its start to its first message box.
    qint64 untilFirstMessage(const std::function<void()>& step)
    {
        QElapsedTimer timer;
        qint64 toMessage = -1;
        // Only the first message's time is kept, so the result stays -1 if step shows no message.
        // The hook holds the locals by reference, so it is cleared before they go out of scope.
        dialogs().afterMessage = [&](const platform::MessageBox&, int) {
            if (toMessage < 0) toMessage = timer.elapsed();
        };
        timer.start();
        step();
        dialogs().afterMessage = nullptr;
        return toMessage;
    }
    void closeWindow()
    {
        // Forgetting the unsaved changes first keeps close() from asking about them. Clearing the
        // dialogs afterwards lets the next special file start with no messages on record.
        if (CalendarMakerWindow* c = forms.existing()) {
            forgetUnsavedChanges(*c);
            c->close();
        }
        settle();
        dialogs().clear();
    }
};

TEST_F(CalendarSpecialFilesTest, ASpecialMonthFileIsToldAtOnceAndNeverSavedOver)
{
    // The body runs once for each kind of special file made at that path, and closeWindow ends
    // each round.
    forEachSpecialFile(path("202612.Fil"), [this](const SpecialFileMade& special) {
        dialogs().expectMessage(platform::OK);
        qint64 toMessage = 0;
        timedOver(special, "opening the calendar", [&] { toMessage = untilFirstMessage([this] { open(); }); });
        // Exactly one message, the read failure, is shown on the way to the open window.
        ASSERT_EQ(dialogs().shown().size(), 1);
        EXPECT_EQ(dialogs().lastMessage().text,
                  "The calendar file 202612.Fil could not be read.\rThe month shows "
                  "empty, and nothing will be saved over that file.");
        // A negative time would mean the hook never fired, so no message was seen at all.
        EXPECT_GE(toMessage, 0);
        EXPECT_LT(toMessage, 1000) << "the message shows within a second";

        CalendarMakerWindow& c = *forms.existing();
        // A typed line gives the save something to write over the special file.
        lineBoxes(c, 0)->setText("typed");
        dialogs().expectMessage(platform::OK);
        QTest::mouseClick(saveButton(c), Qt::LeftButton);
        EXPECT_TRUE(
            dialogs().lastMessage().text.endsWith("was not saved: its file 202612.Fil could not be read.\r"
                                                  "The file is left as it is and your lines stay on the page."));
        // The typed change is still counted, because the save did not take it.
        EXPECT_EQ(c.testState().entriesChanged, 1);
        EXPECT_TRUE(special.untouched());
        EXPECT_EQ(dialogs().pendingCount(), 0);
        closeWindow();
    });
}

TEST_F(CalendarSpecialFilesTest, ASpecialToDoListIsToldAtTheImportAndLeftAlone)
{
    CalendarMakerWindow& c = open();
    forEachSpecialFile(path("TODOActv.FIL"), [&](const SpecialFileMade& special) {
        // The window stays open across rounds, so the previous special file's dialog record is
        // cleared first and shown().size() counts only this round.
        dialogs().clear();
        dialogs().expectMessage(platform::OK);
        qint64 toMessage = 0;
        timedOver(special, "the calendar's to-do import", [&] {
            toMessage = untilFirstMessage([&c] {
                // The popup is shown and hidden as a user would. Then the item is set and
                // activated is emitted by hand, because setCurrentIndex alone does not emit
                // activated.
                importChooser(c)->showPopup();
                importChooser(c)->hidePopup();
                importChooser(c)->setCurrentIndex(ToDoIndex);
                emit importChooser(c)->activated(ToDoIndex);
            });
        });
        ASSERT_EQ(dialogs().shown().size(), 1);
        EXPECT_EQ(dialogs().lastMessage().text, QString::fromLatin1(calendar::ToDoReadFailedMessage));
        EXPECT_LT(toMessage, 1000);
        EXPECT_FALSE(fileExists("202612.Fil")) << "nothing imported, nothing saved";
        EXPECT_TRUE(special.untouched());
    });
}

// A month file of 1,000 lines: said once when the month shows; a save keeps its 317 lines.
TEST_F(CalendarSpecialFilesTest, AMonthFileLongerThanTheMonthIsToldOnceAndASaveKeepsTheMonth)
{
    QByteArray file = monthFile({{12, 1, "kept"}}, defaultFontLines());
    for (int i = 318; i <= 1000; ++i) file += "\"line " + QByteArray::number(i) + "\"\r\n";
    writeFile("202612.Fil", file);
    dialogs().expectMessage(platform::OK);
    CalendarMakerWindow& c = open();
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastMessage().text,
              "The calendar file 202612.Fil holds more than this window can keep.\rA save of this month keeps only "
              "the lines it shows. Until then the file stays as it is: copy it now to keep the rest.");
    EXPECT_EQ(dialogs().lastMessage().title, "Calendar File");
    EXPECT_EQ(c.monthLine(12, 1), "kept");
    // Opening told the user but left the file byte for byte as it was.
    EXPECT_EQ(fileBytes("202612.Fil"), file);

    lineBoxes(c, 1)->setText("added");
    QTest::mouseClick(saveButton(c), Qt::LeftButton);
    // The save does not repeat the message shown on opening.
    EXPECT_EQ(dialogs().shown().size(), 1) << "said once";
    const QByteArray saved = fileBytes("202612.Fil");
    // After the save the file holds only the 317 lines the window keeps. It ends with its font
    // lines instead of the appended lines.
    EXPECT_EQ(saved.count("\r\n"), 317);
    EXPECT_TRUE(
        saved.endsWith("\"Times New Roman\"\r\n8\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n-2147483640\r\n"));
    EXPECT_EQ(c.monthLine(12, 2), "added");
}

}  // namespace
