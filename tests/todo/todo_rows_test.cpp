// Sorting the to-do grid by a header click, and the row commands: delete, insert, clear.

#include "todo_fixture.h"

#include "data/todo_file.h"
#include "platform/runtime.h"
#include "support/todo_window_controls.h"

#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

using namespace testing_support::todo_window;

namespace {

// The exit prompt for unsaved changes; ClearGrid compares the last message after exitWindow
// against it to prove the clear marked the grid as changed.
const char* const SaveQuestion = "Save changes made to To Do Grid before exiting?";

// Helpers address the grid with 1-based rows and columns. Row 0 is the header (textAt(0, 1) gives
// "To Do Item"), so a grid of 500 entry rows reports rows() as 501.
class ToDoRowsTest : public ToDoTest {
protected:
    // Clicks the header of grid column c, 5 pixels inside its left edge. A second click on the
    // same header sorts the other way, as the sort tests below rely on.
    static void clickHeader(ToDoWindow& w, int c)
    {
        platform::Grid& g = *toDoGrid(w);
        // The view's columns are 0-based, hence c - 1. columnViewportPosition gives the left edge
        // in viewport coordinates, which is what a click on the header viewport needs.
        QTest::mouseClick(g.horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(g.columnViewportPosition(c - 1) + 5, 5));
    }
    // Collects the texts of rows 1 to rows of column c, in order, so a whole column can be
    // compared with one expected list.
    static QStringList column(ToDoWindow& w, int c, int rows)
    {
        QStringList texts;
        for (int r = 1; r <= rows; ++r) texts << toDoGrid(w)->textAt(r, c);
        return texts;
    }
    // Counts cells, not rows, equal to text in columns 1 to 3 of rows 1 to rows() - 1. For
    // example, a row with the same text as its item and in column 3 adds 2.
    static int rowsHolding(ToDoWindow& w, const QString& text)
    {
        int n = 0;
        for (int r = 1; r < toDoGrid(w)->rows(); ++r)
            for (int c = 1; c <= 3; ++c) n += toDoGrid(w)->textAt(r, c) == text;
        return n;
    }
};

TEST_F(ToDoRowsTest, SortByToDoDateOrdersByDateAndKeepsEveryText)
{
    // Eight rows mix real dates from different years with an empty row, an undated item, a
    // date-only row, a short typed date and text that is not a date. Only an order by actual date
    // gives the expected column.
    writeFile("TODOActv.FIL", toDoFile({{"Alpha", "Monday - Jan 4, 27", ""},
                                        {"Beta", "Friday - Dec 11, 26", "Friday - Dec 11, 26"},
                                        {"", "", ""},
                                        {"Gamma", "", ""},
                                        {"", "Tuesday - Mar 5, 24", ""},
                                        {"Delta", "3/1/25", ""},
                                        {"Eps", "Someday - not a date", ""},
                                        {"Zeta", "Wednesday - Jun 30, 27", ""}}));
    ToDoWindow& w = open();
    // The first click on the To Do Date header sorts ascending.
    clickHeader(w, 2);
    // Undated rows first (as the sort put them), then by date over four years, not by weekday;
    // the empty row goes to the end, the date-only row keeps its date, the typed date gets its weekday.
    EXPECT_EQ(column(w, 1, 8), QStringList({"Gamma", "Eps", "", "Delta", "Beta", "Alpha", "Zeta", ""}));
    EXPECT_EQ(column(w, 2, 8),
              QStringList({"", "Someday - not a date", "Tuesday - Mar 5, 24", "Saturday - Mar 1, 25",
                           "Friday - Dec 11, 26", "Monday - Jan 4, 27", "Wednesday - Jun 30, 27", ""}));
    // Row 5 is Beta after the sort; its third-column date came along with it.
    EXPECT_EQ(toDoGrid(w)->textAt(5, 3), "Friday - Dec 11, 26");  // the row moved whole
    // The sort neither adds nor drops rows.
    EXPECT_EQ(toDoGrid(w)->rows(), 501);
    // The ascending sort marks the grid as changed, so a later exit asks to save.
    EXPECT_EQ(w.testState().gridChanged, 1);

    // The same in the day-first style.
    shared::DateStyle = "OTHER";
    clickHeader(w, 2);  // descending now
    // In descending order the latest date comes first, now written day-first.
    EXPECT_EQ(toDoGrid(w)->textAt(1, 2), "Wednesday - 30 Jun 27");
    EXPECT_EQ(toDoGrid(w)->rows(), 501);
    // The text that is not a date survives the second sort exactly once.
    EXPECT_EQ(rowsHolding(w, "Someday - not a date"), 1);
}

TEST_F(ToDoRowsTest, SortByItem)
{
    // The items are an empty item with a date, a lowercase item, an item with leading blanks and
    // an item of blanks only.
    writeFile("TODOActv.FIL",
              toDoFile({{"", "Friday - Dec 11, 26", ""}, {"pear", "", ""}, {"  Apple", "", ""}, {"   ", "", ""}}));
    ToDoWindow& w = open();
    clickHeader(w, 1);  // ascending: no blank item before a filled one
    // The leading blanks stay in the cell text after the sort.
    EXPECT_EQ(column(w, 1, 2), QStringList({"  Apple", "pear"}));
    // Every row below the two filled items has a blank item once trimmed, so the blanks-only item
    // sorted with the empty ones.
    for (int r = 3; r <= 500; ++r) ASSERT_TRUE(rt::trim(toDoGrid(w)->textAt(r, 1)).isEmpty()) << r;
    EXPECT_EQ(rowsHolding(w, "Friday - Dec 11, 26"), 1);  // a dated row without an item is kept
    // The blanks-only cell is kept as it was, not emptied.
    EXPECT_EQ(rowsHolding(w, "   "), 1);
    EXPECT_EQ(w.testState().gridChanged, 1);
    EXPECT_EQ(toDoGrid(w)->rows(), 501);

    // Reset so the next check sees only what the descending click sets.
    w.testState().gridChanged = 0;
    clickHeader(w, 1);  // descending: the sort's own order, nothing moved after it
    EXPECT_EQ(column(w, 1, 2), QStringList({"pear", "  Apple"}));
    // The descending sort leaves gridChanged untouched.
    EXPECT_EQ(w.testState().gridChanged, 0);
    EXPECT_EQ(toDoGrid(w)->rows(), 501);
}

TEST_F(ToDoRowsTest, DeleteRowQuestionsAndAnswers)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "Friday - Dec 11, 26", ""}, {"", "", ""}, {"Tea", "", ""}}));
    ToDoWindow& w = open();
    // Taken before any delete, so each refused delete can be shown to restore the row's normal
    // colour.
    const QColor normal = toDoGrid(w)->cellBackColor(1, 1);
    // row is the row clicked, answer is what the scripted question returns, and question is the
    // text it must show.
    struct Case {
        int row;
        int answer;
        const char* question;
    };
    // The question names the item and its To Do Date, or says "no To Do Date" when the date is
    // empty. "\r" breaks the line.
    const Case cases[] = {{1, platform::No, "Delete Activity and Dates for - \rMilk, Friday - Dec 11, 26?"},
                          {3, platform::Cancel, "Delete Activity and Dates for - \rTea, no To Do Date?"}};
    for (const Case& c : cases) {
        clickCell(w, c.row, 1);
        // The answer is queued before the click, because the question comes up inside the click.
        dialogs().expectMessage(c.answer);
        // Bar button 3 raises the Delete Row question.
        barButtons(w, 3)->click();
        const platform::MessageBox& box = dialogs().lastMessage();
        EXPECT_EQ(box.text, c.question);
        EXPECT_EQ(box.title, "Delete Row");
        EXPECT_EQ(box.buttons, platform::Buttons::YesNoCancel);
        EXPECT_EQ(box.icon, platform::Icon::Question);
        EXPECT_EQ(box.defaultButton, 2);
        // After No or Cancel the texts, colour, change flag and status are as before. The delete
        // button and action are disabled.
        EXPECT_EQ(column(w, 1, 3), QStringList({"Milk", "", "Tea"}));
        EXPECT_EQ(toDoGrid(w)->cellBackColor(c.row, 1), normal);
        EXPECT_EQ(w.testState().gridChanged, 0);
        EXPECT_EQ(w.statusText(), "To Do List");
        EXPECT_FALSE(barButtons(w, 3)->isEnabled());
        EXPECT_FALSE(deleteRowAction(w)->isEnabled());
    }

    // A row without an item: the short question; the date-less row goes.
    w.testState().selectedRow = 2;
    // Row 2 has no item, so the short question is expected.
    dialogs().expectMessage(platform::Yes);
    // Called directly, with the selected row set in the state, not by a click.
    w.deleteRow();
    EXPECT_EQ(dialogs().lastMessage().text, "Delete This Row?");
    // The rows below move up one and a blank row fills the end.
    EXPECT_EQ(column(w, 1, 3), QStringList({"Milk", "Tea", ""}));
    // A completed delete clears the selection.
    EXPECT_EQ(w.testState().selectedRow, ToDoWindow::NoRowSelected);
    EXPECT_EQ(w.testState().gridChanged, 1);

    // No row chosen: nothing, no question.
    w.deleteRow();
    // Row 0, the header, also counts as no row chosen.
    w.testState().selectedRow = 0;
    w.deleteRow();
    // Only the three questions above were shown; the two calls without a row raised none.
    EXPECT_EQ(dialogs().shown().size(), 3);
}

// Answers Yes and notes what the window showed while the question was up.
class WatchingDialogs : public platform::Dialogs {
public:
    // The watch callback runs each time a message is asked, while the question is still up.
    explicit WatchingDialogs(std::function<void()> watch) : watch_(std::move(watch)) {}
    // Lets the test look at the window mid-question, then answers Yes so the delete goes ahead.
    int message(const platform::MessageBox&) override
    {
        watch_();
        return platform::Yes;
    }
    // The other dialogs give empty answers; this test expects only the delete question.
    QString input(const platform::InputBox&) override { return {}; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return std::nullopt; }
    platform::SpellAnswer correctSpelling(const platform::SpellQuestion&) override { return {}; }

private:
    std::function<void()> watch_;
};

TEST_F(ToDoRowsTest, DeleteShowsTheRowRedAndNamesTheCommandWhileAsking)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}, {"Tea", "", ""}}));
    ToDoWindow& w = open();
    clickCell(w, 2, 1);
    QString status;
    QColor colour;
    QStringList painted;  // what the screen shows in cells 1 to 3 of the row, the clicked cell included
    // install returns the dialogs it replaces; they are put back after the delete.
    auto scripted = platform::install(std::make_unique<WatchingDialogs>([&] {
        status = w.statusText();
        // Column 3 is read, not the clicked cell, to show the whole row turns red.
        colour = toDoGrid(w)->cellBackColor(2, 3);
        platform::Grid& g = *toDoGrid(w);
        // Grabs the viewport so the check covers what is actually painted, not only the stored
        // cell colour.
        const QImage shot = g.viewport()->grab().toImage();
        // Rects are in logical pixels and the image in device pixels, so points are scaled by the
        // ratio.
        const qreal scale = shot.devicePixelRatio();
        for (int c = 1; c <= 3; ++c) {
            // Grid row 2 is model row 1, because the model counts from 0 and has no header row.
            const QRect cell = g.visualRect(g.model()->index(1, c - 1));
            // Right of any text, inside any focus frame.
            // Red, whatever focus mark the style lays over the current cell.
            const QColor seen = shot.pixelColor(QPoint(cell.right() - 6, cell.center().y()) * scale);
            // A pixel counts as red when red is above 180 and green and blue are below 60.
            // Otherwise its hex name is kept so a failure shows what was seen.
            painted << (seen.red() > 180 && seen.green() < 60 && seen.blue() < 60 ? QString("red") : seen.name());
        }
    }));
    w.deleteRow();
    platform::install(std::move(scripted));
    EXPECT_EQ(status, "Delete Activity from Grid");
    EXPECT_EQ(colour, QColor(255, 0, 0));
    EXPECT_EQ(painted.join(" "), "red red red");
    // The Yes answer deleted Tea, and a blank row took its place.
    EXPECT_EQ(column(w, 1, 2), QStringList({"Milk", ""}));
    // The red is removed once the question is answered.
    EXPECT_EQ(toDoGrid(w)->cellBackColor(2, 3), toDoGrid(w)->backColor());
    EXPECT_EQ(w.statusText(), "To Do List");
}

TEST_F(ToDoRowsTest, DeleteFirstRowOfAFullGrid)
{
    QList<QStringList> rows;
    // 500 items fill every entry row.
    for (int r = 1; r <= 500; ++r) rows.append({QString("Item %1").arg(r), "", ""});
    writeFile("TODOActv.FIL", toDoFile(rows));
    ToDoWindow& w = open();
    clickCell(w, 1, 1);
    dialogs().expectMessage(platform::Yes);
    // The menu action takes the same path as the button.
    deleteRowAction(w)->trigger();
    // Every item moves up one, and row 500 is left blank.
    EXPECT_EQ(toDoGrid(w)->rows(), 501);
    EXPECT_EQ(toDoGrid(w)->textAt(1, 1), "Item 2");
    EXPECT_EQ(toDoGrid(w)->textAt(499, 1), "Item 500");
    EXPECT_EQ(toDoGrid(w)->textAt(500, 1), "");

    // And an insert into a full grid is refused: row 500 would leave the grid.
    dialogs().expectMessage(platform::OK);
    barButtons(w, 0)->setFocus();
    clickCell(w, 1, 1);
    // Row 500 gets only a date in column 3; a date alone counts as an entry.
    toDoGrid(w)->setTextAt(500, 3, "Friday - Dec 11, 26");
    // The insert is refused with an OK message, and the grid is left as it was.
    w.insertRow();
    EXPECT_EQ(dialogs().lastMessage().title, "Insert New Row");
    EXPECT_EQ(
        dialogs().lastMessage().text,
        "No row was inserted: row 500, the last row, holds an entry.\rDelete or clear a row below this one first.");
    EXPECT_EQ(toDoGrid(w)->textAt(1, 1), "Item 2");
    EXPECT_EQ(toDoGrid(w)->textAt(500, 3), "Friday - Dec 11, 26");
}

TEST_F(ToDoRowsTest, DeleteOverAWallpaperRebuildsTheGrid)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}, {"Tea", "Friday - Dec 11, 26", ""}}));
    for (const char* setting : {"WP3", "wp/../WP3"}) {
        SCOPED_TRACE(setting);
        ToDoWindow& w = open();
        // Set after the window opens, so it is the rebuild during the delete that reads it.
        w.testState().gridBackground = settings::StoredVariant::fromString(setting);
        clickCell(w, 2, 1);
        // Answering No still goes through the rebuild; the texts and dates must come back whole.
        dialogs().expectMessage(platform::No);
        w.deleteRow();
        EXPECT_EQ(column(w, 1, 2), QStringList({"Milk", "Tea"}));
        EXPECT_EQ(toDoGrid(w)->textAt(2, 2), "Friday - Dec 11, 26");
        // The selected row's highlight is cleared by the rebuild.
        EXPECT_EQ(toDoGrid(w)->cellBackColor(2, 1), toDoGrid(w)->backColor());
        // A name that could lead out of the program folder loads no picture.
        EXPECT_EQ(toDoGrid(w)->wallpaper().isNull(), QString(setting).contains('/'));
        EXPECT_EQ(toDoGrid(w)->rows(), 501);
        // Each setting gets a fresh window; settle lets the close finish before the next open.
        w.close();
        settle();
    }
}

TEST_F(ToDoRowsTest, InsertRowAtThree)
{
    QList<QStringList> rows;
    // 499 items leave row 500 empty, so an insert has room.
    for (int r = 1; r <= 499; ++r) rows.append({QString("Item %1").arg(r), "", ""});
    writeFile("TODOActv.FIL", toDoFile(rows));
    ToDoWindow& w = open();
    clickCell(w, 3, 1);
    // Choosing a row enables the delete button.
    EXPECT_TRUE(barButtons(w, 3)->isEnabled());
    itemBox(w)->setFocus();
    QTest::keyClick(itemBox(w), Qt::Key_Insert);  // the entry box's Ins inserts at the chosen row
    // The new blank row is at row 3, and Item 499 is pushed into row 500.
    EXPECT_EQ(toDoGrid(w)->textAt(3, 1), "");
    EXPECT_EQ(toDoGrid(w)->textAt(4, 1), "Item 3");
    EXPECT_EQ(toDoGrid(w)->textAt(500, 1), "Item 499");
    EXPECT_EQ(toDoGrid(w)->rows(), 501);
    // Highlighting is off after the insert.
    EXPECT_EQ(toDoGrid(w)->highlight(), platform::Grid::Highlight::Never);
    EXPECT_FALSE(sideButtons(w, 3)->isEnabled());
    EXPECT_FALSE(barButtons(w, 3)->isEnabled());
    EXPECT_EQ(w.testState().gridChanged, 0);  // the first edit of the new row marks the change
    // The insert asks nothing.
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

TEST_F(ToDoRowsTest, ClearGrid)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "Friday - Dec 11, 26", ""}, {"Tea", "", ""}}));
    ToDoWindow& w = open();
    // Both No and Cancel leave the grid and the change flag as they were.
    for (int answer : {platform::No, platform::Cancel}) {
        dialogs().expectMessage(answer);
        // Bar button 6 raises the Clear Grid question.
        barButtons(w, 6)->click();
        EXPECT_EQ(column(w, 1, 2), QStringList({"Milk", "Tea"}));
        EXPECT_EQ(w.testState().gridChanged, 0);
    }
    // The message from the last run of the loop, the Cancel one.
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "Do you really want To Clear the Grid?");
    EXPECT_EQ(box.title, "Clear Grid");
    EXPECT_EQ(box.buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(box.icon, platform::Icon::Question);
    EXPECT_EQ(box.defaultButton, 2);

    dialogs().expectMessage(platform::Yes);
    clearGridAction(w)->trigger();
    // No cell holds any old text; the header row is not cleared.
    EXPECT_EQ(rowsHolding(w, "Milk") + rowsHolding(w, "Tea") + rowsHolding(w, "Friday - Dec 11, 26"), 0);
    EXPECT_EQ(toDoGrid(w)->rows(), 501);
    EXPECT_EQ(toDoGrid(w)->textAt(0, 1), "To Do Item");
    EXPECT_EQ(w.testState().gridChanged, 1);
    EXPECT_EQ(w.statusText(), "To Do List");

    // Cancel on the save question keeps the window open, so the form still exists.
    dialogs().expectMessage(platform::Cancel);
    w.exitWindow();
    EXPECT_EQ(dialogs().lastMessage().text, SaveQuestion);
    EXPECT_NE(forms.existing(), nullptr);
}

}  // namespace

namespace {

TEST_F(ToDoRowsTest, HandEditedHugeCellsSortCopyAndExport)
{
    const QString huge(10000, 'w');
    // "Friday - " is 9 characters, plus 9991 nines, for 10,000 in all like huge.
    const QString hugeDate = "Friday - " + QString(9991, '9');
    writeFile("TODOActv.FIL",
              toDoFile({{huge, hugeDate, huge}, {"Tea", "Friday - Dec 11, 26", ""}, {"", huge, ""}, {huge, "", ""}}));
    ToDoWindow& w = open();
    clickHeader(w, 2);
    clickHeader(w, 1);
    EXPECT_EQ(toDoGrid(w)->rows(), 501);
    // Four cells: the first row holds huge twice, and the third and fourth rows once each.
    EXPECT_EQ(rowsHolding(w, huge), 4);
    EXPECT_EQ(rowsHolding(w, hugeDate), 1);

    // The copy ends with an OK message.
    dialogs().expectMessage(platform::OK);
    w.copyToClipboard();
    // The Tea row follows a "\r" in the copied text.
    EXPECT_TRUE(clipboard().text().contains("\rTea "));
    EXPECT_EQ(clipboard().text().count(huge), 3);  // the items and the actual date of rows with an item

    w.openExportPanel();
    dialogs().expectMessage(platform::OK);
    exportButton(w)->click();
    // The export keeps every huge cell, all four.
    EXPECT_EQ(fileBytes("ToDoList.xls").count(huge.toLatin1()), 4);
}

}  // namespace
