#include "todo_fixture.h"

#include "common/settings_store.h"
#include "platform/file_faults.h"
#include "platform/widgets/month_view.h"
#include "support/accessible_names.h"
#include "support/keys.h"
#include "support/todo_window_controls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace testing_support::todo_window;

using platform::Grid;

namespace {

const char* const SaveQuestion = "Save changes made to To Do Grid before exiting?";

TEST_F(ToDoTest, FirstOpenWithNoFiles)
{
    for (const char* family : {"", "Lee"}) {
        SCOPED_TRACE(family);
        shared::FamilyName = family;
        ToDoWindow& w = open();
        const QString caption = QString(family).isEmpty() ? "To Do List" : "Lee To Do List";
        EXPECT_EQ(w.windowTitle(), caption);
        EXPECT_EQ(w.statusText(), caption);
        EXPECT_EQ(toDoGrid(w)->rows(), 501);
        EXPECT_EQ(toDoGrid(w)->textAt(0, 1), "To Do Item");
        EXPECT_EQ(toDoGrid(w)->textAt(0, 2), "To Do Date");
        EXPECT_EQ(toDoGrid(w)->textAt(0, 3), "Actual Date");
        EXPECT_EQ(toDoGrid(w)->colMaxLength(1), 25);
        EXPECT_FALSE(barButtons(w, 5)->isEnabled());
        EXPECT_FALSE(barButtons(w, 6)->isEnabled());
        EXPECT_FALSE(saveAction(w)->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), barButtons(w, 0));
        EXPECT_EQ(dateLabel(w)->text(), "Date: Saturday, December 12, 2026");
        EXPECT_EQ(w.testState().gridChanged, 0);
        // Column widths: 2 % and three times 32 % of the grid's width.
        const int width = toDoGrid(w)->widthTwips();
        EXPECT_NEAR(toDoGrid(w)->colWidthTwips(1), width * 32 / 100, 15);
        w.close();
        settle();
    }
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

TEST_F(ToDoTest, ButtonAndMenuBarsInOrderWithExactCaptions)
{
    ToDoWindow& w = open();
    const char* buttons[] = {
        "E&xit", "&Delete Item fm File", "&Add to To Do Grid", "&Delete Item from Grid", "&Print Options",
        "&Save", "&Clear Grid"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(barButtons(w, i)->text(), buttons[i]);
    QStringList options;
    for (QAction* a : optionsMenu(w)->actions()) options << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(options,
              QStringList({"Grid &Background Selector", "Grid &Text  Color", "Panel &Color", "-",
                           "&Delete Item fm Grid", "&Clear Grid", "&Insert New Row", "-", "Print To Do &Worksheet", "-",
                           "Cop&y", "&Print Options", "&Save", "Spelling Chec&k", "-", "E&xit"}));
    QStringList bar;
    for (QAction* a : w.menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, QStringList({"&Options", "&Edit", "&Utilities", "&Help"}));
}

TEST_F(ToDoTest, AnItemAddedIsRememberedAndSaved)
{
    ToDoWindow& w = open();
    itemBox(w)->setFocus();
    QTest::keyClicks(itemBox(w), "Milk");
    ASSERT_TRUE(barButtons(w, 2)->isEnabled());
    QTest::mouseClick(barButtons(w, 2), Qt::LeftButton);
    EXPECT_EQ(toDoGrid(w)->textAt(1, 1), "Milk");
    EXPECT_EQ(itemBox(w)->text(), "");
    EXPECT_EQ(w.testState().gridChanged, 1);
    EXPECT_EQ(fileBytes("TODONAME.FIL"), QByteArray("\"Milk\"\r\n"));
    EXPECT_EQ(namesList(w)->count(), 1);

    // The next button that gets the focus turns Save on again.
    barButtons(w, 0)->setFocus();
    barButtons(w, 1)->setFocus();
    ASSERT_TRUE(barButtons(w, 5)->isEnabled());
    QTest::mouseClick(barButtons(w, 5), Qt::LeftButton);
    EXPECT_EQ(w.testState().gridChanged, 0);
    const QByteArray file = fileBytes("TODOActv.FIL");
    EXPECT_EQ(file.count("\r\n"), 1500);
    EXPECT_TRUE(file.startsWith("\"Milk\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"));
    EXPECT_EQ(file.size(), 6000 + 4);
}

TEST_F(ToDoTest, ItemsComeBackInTheirRowsAndSaveWithoutChangesWritesNothing)
{
    QList<QStringList> rows(7);
    rows[2] = {"  Bread, brown", "Monday - Dec 14, 26", ""};
    rows[6] = {"Eggs", "", "Friday - Dec 11, 26"};
    writeFile("todoactv.fil", toDoFile(rows));  // found whatever the case of its name
    const QDateTime stamp = QFileInfo(path("todoactv.fil")).lastModified();
    ToDoWindow& w = open();
    EXPECT_EQ(toDoGrid(w)->textAt(3, 1), "  Bread, brown");
    EXPECT_EQ(toDoGrid(w)->textAt(3, 2), "Monday - Dec 14, 26");
    EXPECT_EQ(toDoGrid(w)->textAt(7, 1), "Eggs");
    EXPECT_EQ(toDoGrid(w)->textAt(7, 3), "Friday - Dec 11, 26");
    EXPECT_EQ(toDoGrid(w)->textAt(1, 1), "");
    EXPECT_EQ(w.testState().gridChanged, 0);
    w.onSaveTriggered();
    EXPECT_EQ(QFileInfo(path("todoactv.fil")).lastModified(), stamp);
    EXPECT_EQ(fileBytes("todoactv.fil"), toDoFile(rows));
}

TEST_F(ToDoTest, ExitAndCloseBoxQuestions)
{
    struct Case {
        const char* name;
        bool exitButton;
        int answer;
        bool staysOpen;
        bool saved;
    };
    const Case cases[] = {
        {"Exit Cancel", true, platform::Cancel, true, false}, {"Exit No", true, platform::No, false, false},
        {"Exit Yes", true, platform::Yes, false, true},       {"close No", false, platform::No, false, false},
        {"close Yes", false, platform::Yes, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs().clear();
        QFile::remove(path("TODOActv.FIL"));
        ToDoWindow& w = open();
        toDoGrid(w)->setTextAt(2, 1, "Call Sam");
        w.testState().gridChanged = 1;
        dialogs().expectMessage(c.answer);
        if (c.exitButton)
            QTest::mouseClick(barButtons(w, 0), Qt::LeftButton);
        else
            w.close();
        settle();
        ASSERT_EQ(dialogs().shown().size(), 1);
        const platform::MessageBox& box = dialogs().lastMessage();
        EXPECT_EQ(box.text, SaveQuestion);
        EXPECT_EQ(box.title, "To Do List");
        EXPECT_EQ(box.icon, platform::Icon::Question);
        EXPECT_EQ(box.buttons, c.exitButton ? platform::Buttons::YesNoCancel : platform::Buttons::YesNo);
        EXPECT_EQ(forms.existing() != nullptr && forms.existing()->isVisible(), c.staysOpen);
        EXPECT_EQ(fileExists("TODOActv.FIL"), c.saved);
        if (c.staysOpen) {
            EXPECT_EQ(w.testState().gridChanged, 1);
            w.testState().gridChanged = 0;
            w.close();
            settle();
        }
    }
}

TEST_F(ToDoTest, AFailedSaveIsToldAndKeepsTheEditsAndTheWindow)
{
    writeFile("TODOActv.FIL", toDoFile({{"Old", "", ""}}));
    ToDoWindow& w = open();
    toDoGrid(w)->setTextAt(1, 1, "New");
    w.testState().gridChanged = 1;
    platform::FileFaults::failNext(platform::FileFaults::Commit, 10);

    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(barButtons(w, 5), Qt::LeftButton);
    EXPECT_EQ(dialogs().lastMessage().title, "To Do List");
    EXPECT_EQ(dialogs().lastMessage().text,
              "The to-do list could not be saved.\rYour changes are still in the grid; the file keeps what it held "
              "before.");
    EXPECT_EQ(w.testState().gridChanged, 1);
    EXPECT_EQ(fileBytes("TODOActv.FIL"), toDoFile({{"Old", "", ""}}));

    // Exit, Yes: the save fails again and the window stays with the edits.
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::OK);
    w.exitWindow();
    settle();
    ASSERT_NE(forms.existing(), nullptr);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(toDoGrid(w)->textAt(1, 1), "New");
    // The close box, Yes: the same.
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::OK);
    w.close();
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(dialogs().pendingCount(), 0);
}

TEST_F(ToDoTest, AnUnreadableFileIsToldAndNeverWrittenOver)
{
    writeFile("TODOActv.FIL", toDoFile({{"Keep", "", ""}}));
    platform::FileFaults::failNext(platform::FileFaults::Read);
    dialogs().expectMessage(platform::OK);
    ToDoWindow& w = open();
    platform::FileFaults::disarm();
    EXPECT_EQ(dialogs().lastMessage().text,
              "The to-do list file could not be read.\rIt is left as it is: nothing will "
              "be saved over it while this window is open.");
    toDoGrid(w)->setTextAt(1, 1, "Other");
    w.testState().gridChanged = 1;
    dialogs().expectMessage(platform::OK);
    w.onSaveTriggered();
    EXPECT_EQ(w.testState().gridChanged, 1);
    EXPECT_EQ(fileBytes("TODOActv.FIL"), toDoFile({{"Keep", "", ""}}));
}

TEST_F(ToDoTest, DateCellClicks)
{
    for (const char* style : {"USA", "OTHER"}) {
        SCOPED_TRACE(style);
        shared::DateStyle = style;
        const QString today = QString(style) == "USA" ? "Saturday - Dec 12, 26" : "Saturday - 12 Dec 26";
        writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}, {"Tea", "Friday - Jan 1, 27", ""}}));
        ToDoWindow& w = open();

        // An empty date cell of a row with an item takes today at once.
        clickCell(w, 1, 2);
        EXPECT_EQ(toDoGrid(w)->textAt(1, 2), today);
        EXPECT_EQ(w.testState().gridChanged, 1);
        EXPECT_FALSE(datePicker(w)->isHidden());
        EXPECT_EQ(datePicker(w)->x(), int(mainPanel(w)->width() * 0.66));
        EXPECT_EQ(toDoGrid(w)->highlight(), Grid::Highlight::Always);
        // A date clicked in the picker replaces it.
        emit datePicker(w)->dateClicked(QDate(2026, 12, 24));
        EXPECT_EQ(toDoGrid(w)->textAt(1, 2),
                  QString(style) == "USA" ? "Thursday - Dec 24, 26" : "Thursday - 24 Dec 26");

        // A filled date cell opens the picker at its date and stays as it is.
        w.testState().gridChanged = 0;
        clickCell(w, 2, 2);
        EXPECT_EQ(toDoGrid(w)->textAt(2, 2), "Friday - Jan 1, 27");
        EXPECT_EQ(datePicker(w)->value(), QDate(2027, 1, 1));
        EXPECT_EQ(w.testState().gridChanged, 0);

        // The actual-date column places the picker further left.
        clickCell(w, 2, 3);
        EXPECT_EQ(datePicker(w)->x(), int(mainPanel(w)->width() * 0.31));
        // An item cell click hides it; then the picker's date click writes nowhere.
        clickCell(w, 2, 1);
        EXPECT_TRUE(datePicker(w)->isHidden());
        emit datePicker(w)->dateClicked(QDate(2026, 12, 25));
        EXPECT_EQ(toDoGrid(w)->textAt(2, 1), "Tea");
        w.testState().gridChanged = 0;
        w.close();
        settle();
    }
}

TEST_F(ToDoTest, ADateBeforeAnItemIsRefused)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}}));
    ToDoWindow& w = open();
    toDoGrid(w)->setTopRow(100);
    dialogs().expectMessage(platform::OK);
    clickCell(w, 120, 2);
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "Please, enter an Item before any dates.");
    EXPECT_EQ(box.title, "Item Grid");
    EXPECT_EQ(box.icon, platform::Icon::Information);
    EXPECT_EQ(toDoGrid(w)->textAt(120, 2), "");
    EXPECT_EQ(toDoGrid(w)->topRow(), 2);
    EXPECT_EQ(toDoGrid(w)->row(), 2);
    EXPECT_EQ(toDoGrid(w)->col(), 1);
    EXPECT_EQ(w.testState().editRow, 2);
    EXPECT_TRUE(datePicker(w)->isHidden());
    EXPECT_EQ(w.testState().gridChanged, 0);

    // With text in the entry box the date is filled: the reminder is for an empty box only.
    itemBox(w)->setText("Butter");
    clickCell(w, 5, 3);
    EXPECT_EQ(toDoGrid(w)->textAt(5, 3), "Saturday - Dec 12, 26");
    EXPECT_EQ(itemBox(w)->text(), "");
}

TEST_F(ToDoTest, EntryBoxWritesIntoThePickedItemCellOnly)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}, {"Tea", "", ""}}));
    ToDoWindow& w = open();
    clickCell(w, 2, 3);  // a picked date cell: Enter writes the item of that row, never the date
    itemBox(w)->setFocus();
    QTest::keyClicks(itemBox(w), "Sugar");
    QTest::keyClick(itemBox(w), Qt::Key_Return);
    EXPECT_EQ(toDoGrid(w)->textAt(2, 1), "  Sugar");
    EXPECT_EQ(toDoGrid(w)->textAt(2, 3), "Saturday - Dec 12, 26");
    EXPECT_EQ(fileBytes("TODONAME.FIL"), QByteArray("\"Sugar\"\r\n"));

    // A click into the box ends the pick: Enter then does nothing to the grid.
    QTest::mouseClick(itemBox(w), Qt::LeftButton);
    QTest::keyClicks(itemBox(w), "Salt");
    QTest::keyClick(itemBox(w), Qt::Key_Return);
    EXPECT_EQ(itemBox(w)->text(), "Salt");
    EXPECT_EQ(toDoGrid(w)->textAt(2, 1), "  Sugar");
}

TEST_F(ToDoTest, EntryBoxKeepsQuotesOutAndCompletesFromTheNames)
{
    writeFile("TODONAME.FIL", "\"Banana\"\r\n\"apricot\"\r\n\"Apple pie\"\r\n");
    ToDoWindow& w = open();
    EXPECT_EQ(namesList(w)->itemText(0), "Apple pie");  // the list in order without regard to case
    EXPECT_EQ(namesList(w)->itemText(1), "apricot");
    itemBox(w)->setFocus();
    EXPECT_EQ(itemBox(w)->palette().color(QPalette::Base), QColor(255, 255, 0));
    QTest::keyClicks(itemBox(w), "ap");
    EXPECT_EQ(namesList(w)->currentText(), "Apple pie");
    QTest::keyClicks(itemBox(w), "r");
    EXPECT_EQ(namesList(w)->currentText(), "apricot");
    QTest::keyClicks(itemBox(w), "icots");
    EXPECT_EQ(namesList(w)->currentText(), "apricot");  // one key behind: the text before the last key
    QTest::keyClicks(itemBox(w), "\"");
    EXPECT_EQ(itemBox(w)->text(), "apricots");
    EXPECT_EQ(itemBox(w)->cursorPosition(), 8);
    itemBox(w)->clear();
    QTest::keyClicks(itemBox(w), "\"");
    EXPECT_EQ(itemBox(w)->text(), "");
    // At most 25 characters typed; a TAB pasted becomes a blank.
    QTest::keyClicks(itemBox(w), QString(30, u'x'));
    EXPECT_EQ(itemBox(w)->text().size(), 25);
    itemBox(w)->setText("a\tb");
    EXPECT_EQ(itemBox(w)->text(), "a b");
}

TEST_F(ToDoTest, NamesPickedDeletedAndTypedIntoTheGrid)
{
    writeFile("TODONAME.FIL", "\"Apples\"\r\n");
    ToDoWindow& w = open();
    // A pick with no cell picked goes into the entry box.
    namesList(w)->setCurrentIndex(0);
    emit namesList(w)->activated(0);
    EXPECT_EQ(itemBox(w)->text(), "Apples");
    EXPECT_TRUE(barButtons(w, 1)->isEnabled());
    // Deleting the only name leaves the blank marker.
    QTest::mouseClick(barButtons(w, 1), Qt::LeftButton);
    EXPECT_EQ(fileBytes("TODONAME.FIL"), QByteArray("\"\"\r\n"));
    EXPECT_EQ(namesList(w)->count(), 1);
    EXPECT_FALSE(barButtons(w, 1)->isEnabled());

    // A name typed into an item cell is remembered in place of the marker; case and trailing
    // blanks make no new name.
    for (const char* typed : {"Pears", "PEARS  "}) {
        toDoGrid(w)->setCurrentCell(1, 1);
        toDoGrid(w)->setFocus();
        toDoGrid(w)->edit(toDoGrid(w)->currentIndex());
        ASSERT_TRUE(toDoGrid(w)->isEditing());
        toDoGrid(w)->editor()->setText(typed);
        toDoGrid(w)->commitEdit();
    }
    EXPECT_EQ(fileBytes("TODONAME.FIL"), QByteArray("\"Pears\"\r\n"));
    EXPECT_EQ(w.testState().gridChanged, 1);

    // A pick while a cell is picked goes into the item cell of that row.
    clickCell(w, 4, 1);
    itemBox(w)->clear();
    namesList(w)->setCurrentIndex(0);
    emit namesList(w)->activated(0);
    EXPECT_EQ(toDoGrid(w)->textAt(4, 1), "Pears");
    EXPECT_EQ(toDoGrid(w)->highlight(), Grid::Highlight::Never);
}

TEST_F(ToDoTest, AddWithEveryItemCellFilledKeepsTheEntry)
{
    QList<QStringList> rows;
    for (int r = 0; r < 500; ++r) rows << QStringList{QString("item %1").arg(r + 1), "", ""};
    writeFile("TODOActv.FIL", toDoFile(rows));
    ToDoWindow& w = open();
    itemBox(w)->setText("One more");
    dialogs().expectMessage(platform::OK);
    w.onBarButtonClicked(2);
    EXPECT_EQ(dialogs().lastMessage().text,
              "Every row of the To Do Grid holds an item.\rThe item stays in the box; delete an item from the grid to "
              "make room.");
    EXPECT_EQ(itemBox(w)->text(), "One more");
    EXPECT_EQ(w.testState().gridChanged, 0);
}

TEST_F(ToDoTest, KeysAndHelp)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "Friday - Dec 11, 26", ""}}));
    ToDoWindow& w = open();
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(help().topics, QList<int>({2009}));
    printOptions(w)->show();
    helpAction(w)->trigger();
    EXPECT_EQ(help().topics.last(), 1014);
    printOptions(w)->hide();

    // Delete empties the picked date cell, only while no text box has the focus; in the entry
    // box it asks to delete the picked row instead.
    clickCell(w, 1, 2);
    w.testState().gridChanged = 0;
    itemBox(w)->setFocus();
    dialogs().expectMessage(platform::No);
    QTest::keyClick(itemBox(w), Qt::Key_Delete);
    EXPECT_EQ(dialogs().lastMessage().title, "Delete Row");
    EXPECT_EQ(toDoGrid(w)->textAt(1, 2), "Friday - Dec 11, 26");
    clickCell(w, 1, 2);
    barButtons(w, 0)->setFocus();
    QTest::keyClick(barButtons(w, 0), Qt::Key_Delete);
    EXPECT_EQ(toDoGrid(w)->textAt(1, 2), "");
    EXPECT_EQ(w.testState().gridChanged, 1);
    EXPECT_EQ(w.testState().editColumn, 0);

    // Esc closes the panels in front one at a time, then runs Exit.
    w.testState().gridChanged = 0;
    exportPanel(w)->show();
    printOptions(w)->show();
    QTest::keyClick(barButtons(w, 0), Qt::Key_Escape);
    EXPECT_TRUE(exportPanel(w)->isHidden());
    EXPECT_FALSE(printOptions(w)->isHidden());
    QTest::keyClick(barButtons(w, 0), Qt::Key_Escape);
    EXPECT_TRUE(printOptions(w)->isHidden());
    QTest::keyClick(barButtons(w, 0), Qt::Key_Escape);
    settle();
    EXPECT_EQ(forms.existing(), nullptr);
}

TEST_F(ToDoTest, PopupOffersCopyOnlyForAFirstItem)
{
    writeFile("TODOActv.FIL", toDoFile({{"", "", ""}, {"Tea", "", ""}}));
    ToDoWindow& w = open();
    bool copyShown = true;
    QTimer::singleShot(0, &w, [&] {
        copyShown = optionsCopyAction(w)->isVisible();
        optionsMenu(w)->close();
    });
    w.showOptionsPopup(QPoint(10, 10));
    EXPECT_FALSE(copyShown);
    EXPECT_FALSE(optionsCopyAction(w)->isVisible());

    printOptions(w)->show();
    bool opened = false;
    QTimer::singleShot(0, &w, [&] { opened = optionsMenu(w)->isVisible(); });
    w.showOptionsPopup(QPoint(10, 10));
    settle();
    EXPECT_FALSE(opened);
}

TEST_F(ToDoTest, BadFilesNeverCrashAndLimitsHold)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray random;
    quint32 seed = 7;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1103515245 + 12345;
        random += char(seed >> 16);
    }
    QByteArray longLines, manyLines, partial;
    for (int i = 0; i < 3; ++i) longLines += '"' + QByteArray(10000, 'x') + "\"\r\n";
    for (int i = 0; i < 3000; ++i) manyLines += "\"line " + QByteArray::number(i) + "\"\r\n";
    partial = "\"A\"\r\n\"\"\r\n\"\"\r\n\"B\"\r\n";
    const Case cases[] = {
        {"random bytes", random}, {"long lines", longLines}, {"3000 lines", manyLines}, {"partial row", partial}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("TODOActv.FIL", c.bytes);
        // More lines than the grid's 500 rows hold: told once, as a Save would drop them.
        const bool tooLong = c.bytes == manyLines;
        if (tooLong) dialogs().expectMessage(platform::OK);
        ToDoWindow& w = open();
        if (tooLong) {
            EXPECT_TRUE(dialogs().lastMessage().text.startsWith("The to-do list file holds more than this window"));
        }
        EXPECT_EQ(dialogs().pendingCount(), 0);
        EXPECT_EQ(toDoGrid(w)->rows(), 501);
        EXPECT_EQ(w.testState().gridChanged, 0);
        w.close();
        settle();
    }
    ToDoWindow& w = open();
    EXPECT_EQ(toDoGrid(w)->textAt(2, 1), "B");
    EXPECT_EQ(toDoGrid(w)->textAt(2, 2), "");

    QByteArray names;
    for (int i = 0; i < 6000; ++i) names += "\"name " + QByteArray::number(i) + "\"\r\n";
    writeFile("TODONAME.FIL", names);
    w.close();
    settle();
    // The drop-down lists every name; the slots, and so the next rewrite, keep the first 5,000.
    dialogs().expectMessage(platform::OK);
    ToDoWindow& again = open();
    EXPECT_TRUE(dialogs().lastMessage().text.startsWith("The remembered item names file holds more than"));
    EXPECT_EQ(namesList(again)->count(), 6000);

    // A megabyte pasted into an item cell stops at the cell's limit.
    toDoGrid(again)->setCurrentCell(3, 1);
    toDoGrid(again)->setFocus();
    toDoGrid(again)->edit(toDoGrid(again)->currentIndex());
    ASSERT_TRUE(toDoGrid(again)->isEditing());
    toDoGrid(again)->editor()->insert(QString(1'000'000, u'z'));
    toDoGrid(again)->commitEdit();
    EXPECT_EQ(toDoGrid(again)->textAt(3, 1).size(), 25);
}

// The stops Tab (forward) or Shift+Tab (back) walks from `start` until it comes round again.
QStringList tabWalk(QWidget* start, bool back = false)
{
    start->setFocus();
    QStringList stops;
    for (int k = 0; k < 40; ++k) {
        QWidget* at = QApplication::focusWidget();
        if (!at) break;
        QTest::keyClick(at, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* next = QApplication::focusWidget();
        if (!next || next == start) break;
        // A control built of parts (the date picker's month) is named by the control.
        const QWidget* control = next;
        while (control->parentWidget() && (control->objectName().isEmpty() || control->objectName().startsWith("qt_")))
            control = control->parentWidget();
        // Every stop is a control the user sees: shown, with room on the screen, inside the window.
        const QRect place(next->mapTo(next->window(), QPoint(0, 0)), next->size());
        if (!next->isVisible() || next->width() < 4 || next->height() < 4 || !next->window()->rect().contains(place))
            stops << "(unseen) " + control->objectName() + " " + next->metaObject()->className();
        else
            stops << control->objectName();
    }
    return stops;
}

TEST_F(ToDoTest, TabWalksTheControlsAsTheyAreLaidOut)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}}));
    ToDoWindow& w = open();
    // The entry row left to right, the grid, the button bar's upper row, then its lower row; a button
    // that is off is passed over.
    const QStringList layout = {"itemBox",      "namesList",      "toDoGrid",     "barButtons_2",
                                "barButtons_1", "barButtons_3",   "barButtons_6", "barButtons_5",
                                "barButtons_4", "spellingButton", "barButtons_0"};
    const auto inLayoutOrder = [&](const QStringList& stops) {
        qsizetype last = 0;  // the walk starts on the item box
        for (const QString& stop : stops) {
            const qsizetype at = layout.indexOf(stop);
            if (at <= last) return false;
            last = at;
        }
        return true;
    };
    for (bool pickerShown : {false, true}) {
        SCOPED_TRACE(pickerShown);
        if (pickerShown) {
            clickCell(w, 1, 2);
            ASSERT_TRUE(datePicker(w)->isVisible());
        }
        const QStringList forward = tabWalk(itemBox(w));
        EXPECT_TRUE(inLayoutOrder(forward)) << forward.join(", ").toStdString();
        for (const char* stop : {"namesList", "toDoGrid", "barButtons_4", "spellingButton", "barButtons_0"})
            EXPECT_TRUE(forward.contains(stop)) << stop;
        const QStringList back = tabWalk(itemBox(w), true);
        EXPECT_EQ(back, QStringList(forward.rbegin(), forward.rend())) << back.join(", ").toStdString();
    }
}

TEST_F(ToDoTest, BoxesAndButtonsCarryTheirNamesForScreenReaders)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}}));
    ToDoWindow& w = open();
    using testing_support::accessibleNameOf;
    EXPECT_EQ(accessibleNameOf(itemBox(w)), "To Do Item");
    EXPECT_EQ(accessibleNameOf(namesList(w)), "Remembered Items");
    EXPECT_EQ(accessibleNameOf(namesList(w)->lineEdit()), "Remembered Items");  // the part that takes the keys
    EXPECT_EQ(accessibleNameOf(toDoGrid(w)), "To Do Grid");
    EXPECT_EQ(accessibleNameOf(barButtons(w, 4)), "Print Options");
    clickCell(w, 1, 2);  // the date picker shows
    ASSERT_TRUE(datePicker(w)->isVisible());
    EXPECT_EQ(testing_support::unnamedControls(&w).toStdString(), "");
}

TEST_F(ToDoTest, ScrollTipNamesTheRowAndItsItem)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}}));
    ToDoWindow& w = open();
    w.showScrollTip(1);
    EXPECT_EQ(toDoGrid(w)->scrollTipText(), " Row 1: Milk ");
    w.showScrollTip(12);
    EXPECT_EQ(toDoGrid(w)->scrollTipText(), " Row 12:  ");
}

}  // namespace

// ---- Keys in the names list and the access keys --------------------------------------------------

TEST_F(ToDoTest, EscOnTheOpenNamesListClosesOnlyTheList)
{
    writeFile("TODONAME.FIL", "\"Milk\"\r\n\"Bread\"\r\n");
    ToDoWindow& w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.testState().gridChanged = 1;  // leaving would ask now
    namesList(w)->setFocus();
    namesList(w)->showPopup();
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Escape));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(dialogs().shown().isEmpty());
    w.testState().gridChanged = 0;
    QTest::keyClick(barButtons(w, 0), Qt::Key_Escape);
    settle();
    EXPECT_EQ(forms.existing(), nullptr);
}

// In every state a user meets, an access key reaches only what he can see and use, and two usable
// captions share a letter only where the window was given them so.
TEST_F(ToDoTest, AccessKeysReachOnlyWhatTheUserCanSeeAndUse)
{
    QList<QStringList> rows(500);
    rows[0] = {"Pay the rent", "Friday - Dec 11, 26", ""};
    writeFile("TODOActv.FIL", toDoFile(rows));
    ToDoWindow& w = open();
    // The captions the window was given that share a letter where both show: the key moves the
    // focus between them.
    const QList<QStringList> given = {{"&Page Setup", "&Print"},
                                      {"&Delete Item fm File", "&Delete Item from Grid"},
                                      {"Panel &Color", "&Clear Grid"},
                                      {"&Cancel", "&Clear Grid"},
                                      {"&Save", "&Select Color Background"}};
    const struct {
        const char* state;
        std::function<void()> open;
    } states[] = {
        {"the grid", [] {}},
        {"print options", [&] { barButtons(w, 4)->click(); }},
        {"export panel", [&] { w.openExportPanel(); }},
        {"grid background selector", [&] { w.toggleGridBackgroundSelector(); }},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        s.open();
        settle();
        testing_support::expectAccessKeysReachOnlyUsableControls(&w, given);
        if (&s == &states[0]) continue;  // nothing in front to close
        w.handleEscapeKey();             // closes the panel
        settle();
        ASSERT_TRUE(w.isVisible());
    }
}
