// The to-do list's clipboard text, measured with a fixed-width double, and the copy command.

#include "todo_fixture.h"

#include "support/todo_window_controls.h"
#include "todo/todo_clipboard_text.h"

#include <QAction>
#include <QLabel>

using namespace testing_support::todo_window;

namespace {

using todo::GridRowTexts;

// Every character 100 twips wide.
double fixedWidth(const QString& text) { return 100.0 * double(text.size()); }

const QString Heads = "To Do List\r\nDate: Saturday, December 12, 2026\r\n\r\n" + QString(11, ' ') + "To Do Item"
                      + QString(27, ' ') + "To Do Date" + QString(28, ' ') + "Actual Date\r";

std::vector<GridRowTexts> grid(const std::vector<GridRowTexts>& first)
{
    std::vector<GridRowTexts> rows = first;
    rows.resize(500);
    return rows;
}

QString blanks(int n) { return QString(n, ' '); }

TEST(ToDoClipboardText, RowsLinedUpToTheWidestCells)
{
    const QString longItem = "abcdefghijklmnopqrstuvwxy";  // 25 characters
    const auto rows = grid({{"  Apple", "Friday - Dec 11, 26", "Saturday - Dec 12, 26"},
                            {"Milk", "", ""},
                            {"", "Wednesday - Dec 30, 26", "Thursday - Dec 31, 26"},  // left out, still measured
                            {longItem, "", ""}});
    // Stop 1: the 25-character item + 10 twips, so items fill to 26 characters; stop 2: stop 1 + the
    // 22-character date of the row without item + 40, so the line fills to 48 characters.
    const QString expected = Heads + "Apple" + blanks(21) + "\tFriday - Dec 11, 26" + blanks(3)
                             + "\tSaturday - Dec 12, 26\t\r" + "Milk" + blanks(22) + "\t" + blanks(22) + "\t\t\r"
                             + longItem + blanks(1) + "\t" + blanks(22) + "\t\t\r";
    EXPECT_EQ(todo::toDoClipboardText(rows, "Date: Saturday, December 12, 2026", fixedWidth), expected);
}

TEST(ToDoClipboardText, MinimumStopsEmptyGridAndAMeasureThatNeverWidens)
{
    // Narrow cells: stop 1 is 21 letters n + 10, stop 2 adds "Projected Date" + 40.
    const auto narrow = grid({{"Tea", "", "x"}});
    EXPECT_EQ(todo::toDoClipboardText(narrow, "Date: Saturday, December 12, 2026", fixedWidth),
              Heads + "Tea" + blanks(19) + "\t" + blanks(14) + "\tx\t\r");

    EXPECT_EQ(todo::toDoClipboardText(grid({}), "Date: Saturday, December 12, 2026", fixedWidth), Heads);

    // A blank that measures nothing ends each filling at once.
    const auto noBlankWidth = [](const QString& t) { return 100.0 * double(QString(t).remove(' ').size()); };
    const QString text = todo::toDoClipboardText(narrow, "Date: Saturday, December 12, 2026", noBlankWidth);
    EXPECT_EQ(text, Heads + "Tea \t \tx\t\r");
}

TEST_F(ToDoTest, CopyPutsTheListOnTheClipboardAndConfirms)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "Friday - Dec 11, 26", ""}}));
    ToDoWindow& w = open();
    clipboard().setText("old");
    dialogs().expectMessage(platform::OK);
    copyAction(w)->trigger();
    const QString text = clipboard().text();
    EXPECT_TRUE(text.startsWith("To Do List\r\n" + dateLabel(w)->text() + "\r\n\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\rMilk ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\t\t\r"));
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "Data has been copied to the Windows Clipboard.");
    EXPECT_EQ(box.title, "Copy Option");
    EXPECT_EQ(box.icon, platform::Icon::Information);
    EXPECT_EQ(w.testState().gridChanged, 0);

    // The side button copies an empty grid too: the heads alone.
    dialogs().expectMessage(platform::OK);
    toDoGrid(w)->setTextAt(1, 1, "");
    sideButtons(w, 4)->trigger();
    EXPECT_TRUE(clipboard().text().endsWith("Actual Date\r"));
}

}  // namespace
