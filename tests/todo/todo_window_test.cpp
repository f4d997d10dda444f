#include "todo_fixture.h"

#include "common/settings_store.h"
#include "platform/file_faults.h"
#include "platform/widgets/month_view.h"
#include "support/accessible_names.h"
#include "support/keys.h"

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
        EXPECT_EQ(w.toDoGrid->rows(), 501);
        EXPECT_EQ(w.toDoGrid->textAt(0, 1), "To Do Item");
        EXPECT_EQ(w.toDoGrid->textAt(0, 2), "To Do Date");
        EXPECT_EQ(w.toDoGrid->textAt(0, 3), "Actual Date");
        EXPECT_EQ(w.toDoGrid->colMaxLength(1), 25);
        EXPECT_FALSE(w.barButtons[5]->isEnabled());
        EXPECT_FALSE(w.barButtons[6]->isEnabled());
        EXPECT_FALSE(w.saveAction->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), w.barButtons[0]);
        EXPECT_EQ(w.dateLabel->text(), "Date: Saturday, December 12, 2026");
        EXPECT_EQ(w.gridChanged_, 0);
        // Column widths: 2 % and three times 32 % of the grid's width.
        const int width = w.toDoGrid->widthTwips();
        EXPECT_NEAR(w.toDoGrid->colWidthTwips(1), width * 32 / 100, 15);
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
    for (int i = 0; i < 7; ++i) EXPECT_EQ(w.barButtons[i]->text(), buttons[i]);
    QStringList options;
    for (QAction* a : w.optionsMenu->actions()) options << (a->isSeparator() ? "-" : a->text());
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
    w.itemBox->setFocus();
    QTest::keyClicks(w.itemBox, "Milk");
    ASSERT_TRUE(w.barButtons[2]->isEnabled());
    QTest::mouseClick(w.barButtons[2], Qt::LeftButton);
    EXPECT_EQ(w.toDoGrid->textAt(1, 1), "Milk");
    EXPECT_EQ(w.itemBox->text(), "");
    EXPECT_EQ(w.gridChanged_, 1);
    EXPECT_EQ(fileBytes("TODONAME.FIL"), QByteArray("\"Milk\"\r\n"));
    EXPECT_EQ(w.namesList->count(), 1);

    // The next button that gets the focus turns Save on again.
    w.barButtons[0]->setFocus();
    w.barButtons[1]->setFocus();
    ASSERT_TRUE(w.barButtons[5]->isEnabled());
    QTest::mouseClick(w.barButtons[5], Qt::LeftButton);
    EXPECT_EQ(w.gridChanged_, 0);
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
    EXPECT_EQ(w.toDoGrid->textAt(3, 1), "  Bread, brown");
    EXPECT_EQ(w.toDoGrid->textAt(3, 2), "Monday - Dec 14, 26");
    EXPECT_EQ(w.toDoGrid->textAt(7, 1), "Eggs");
    EXPECT_EQ(w.toDoGrid->textAt(7, 3), "Friday - Dec 11, 26");
    EXPECT_EQ(w.toDoGrid->textAt(1, 1), "");
    EXPECT_EQ(w.gridChanged_, 0);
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
        w.toDoGrid->setTextAt(2, 1, "Call Sam");
        w.gridChanged_ = 1;
        dialogs().expectMessage(c.answer);
        if (c.exitButton)
            QTest::mouseClick(w.barButtons[0], Qt::LeftButton);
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
            EXPECT_EQ(w.gridChanged_, 1);
            w.gridChanged_ = 0;
            w.close();
            settle();
        }
    }
}

TEST_F(ToDoTest, AFailedSaveIsToldAndKeepsTheEditsAndTheWindow)
{
    writeFile("TODOActv.FIL", toDoFile({{"Old", "", ""}}));
    ToDoWindow& w = open();
    w.toDoGrid->setTextAt(1, 1, "New");
    w.gridChanged_ = 1;
    platform::FileFaults::failNext(platform::FileFaults::Commit, 10);

    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(w.barButtons[5], Qt::LeftButton);
    EXPECT_EQ(dialogs().lastMessage().title, "To Do List");
    EXPECT_EQ(dialogs().lastMessage().text,
              "The to-do list could not be saved.\rYour changes are still in the grid; the file keeps what it held "
              "before.");
    EXPECT_EQ(w.gridChanged_, 1);
    EXPECT_EQ(fileBytes("TODOActv.FIL"), toDoFile({{"Old", "", ""}}));

    // Exit, Yes: the save fails again and the window stays with the edits.
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::OK);
    w.exitWindow();
    settle();
    ASSERT_NE(forms.existing(), nullptr);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.toDoGrid->textAt(1, 1), "New");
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
    w.toDoGrid->setTextAt(1, 1, "Other");
    w.gridChanged_ = 1;
    dialogs().expectMessage(platform::OK);
    w.onSaveTriggered();
    EXPECT_EQ(w.gridChanged_, 1);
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
        EXPECT_EQ(w.toDoGrid->textAt(1, 2), today);
        EXPECT_EQ(w.gridChanged_, 1);
        EXPECT_FALSE(w.datePicker->isHidden());
        EXPECT_EQ(w.datePicker->x(), int(w.mainPanel->width() * 0.66));
        EXPECT_EQ(w.toDoGrid->highlight(), Grid::Highlight::Always);
        // A date clicked in the picker replaces it.
        emit w.datePicker->dateClicked(QDate(2026, 12, 24));
        EXPECT_EQ(w.toDoGrid->textAt(1, 2), QString(style) == "USA" ? "Thursday - Dec 24, 26" : "Thursday - 24 Dec 26");

        // A filled date cell opens the picker at its date and stays as it is.
        w.gridChanged_ = 0;
        clickCell(w, 2, 2);
        EXPECT_EQ(w.toDoGrid->textAt(2, 2), "Friday - Jan 1, 27");
        EXPECT_EQ(w.datePicker->value(), QDate(2027, 1, 1));
        EXPECT_EQ(w.gridChanged_, 0);

        // The actual-date column places the picker further left.
        clickCell(w, 2, 3);
        EXPECT_EQ(w.datePicker->x(), int(w.mainPanel->width() * 0.31));
        // An item cell click hides it; then the picker's date click writes nowhere.
        clickCell(w, 2, 1);
        EXPECT_TRUE(w.datePicker->isHidden());
        emit w.datePicker->dateClicked(QDate(2026, 12, 25));
        EXPECT_EQ(w.toDoGrid->textAt(2, 1), "Tea");
        w.gridChanged_ = 0;
        w.close();
        settle();
    }
}

TEST_F(ToDoTest, ADateBeforeAnItemIsRefused)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}}));
    ToDoWindow& w = open();
    w.toDoGrid->setTopRow(100);
    dialogs().expectMessage(platform::OK);
    clickCell(w, 120, 2);
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "Please, enter an Item before any dates.");
    EXPECT_EQ(box.title, "Item Grid");
    EXPECT_EQ(box.icon, platform::Icon::Information);
    EXPECT_EQ(w.toDoGrid->textAt(120, 2), "");
    EXPECT_EQ(w.toDoGrid->topRow(), 2);
    EXPECT_EQ(w.toDoGrid->row(), 2);
    EXPECT_EQ(w.toDoGrid->col(), 1);
    EXPECT_EQ(w.editRow_, 2);
    EXPECT_TRUE(w.datePicker->isHidden());
    EXPECT_EQ(w.gridChanged_, 0);

    // With text in the entry box the date is filled: the reminder is for an empty box only.
    w.itemBox->setText("Butter");
    clickCell(w, 5, 3);
    EXPECT_EQ(w.toDoGrid->textAt(5, 3), "Saturday - Dec 12, 26");
    EXPECT_EQ(w.itemBox->text(), "");
}

TEST_F(ToDoTest, EntryBoxWritesIntoThePickedItemCellOnly)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}, {"Tea", "", ""}}));
    ToDoWindow& w = open();
    clickCell(w, 2, 3);  // a picked date cell: Enter writes the item of that row, never the date
    w.itemBox->setFocus();
    QTest::keyClicks(w.itemBox, "Sugar");
    QTest::keyClick(w.itemBox, Qt::Key_Return);
    EXPECT_EQ(w.toDoGrid->textAt(2, 1), "  Sugar");
    EXPECT_EQ(w.toDoGrid->textAt(2, 3), "Saturday - Dec 12, 26");
    EXPECT_EQ(fileBytes("TODONAME.FIL"), QByteArray("\"Sugar\"\r\n"));

    // A click into the box ends the pick: Enter then does nothing to the grid.
    QTest::mouseClick(w.itemBox, Qt::LeftButton);
    QTest::keyClicks(w.itemBox, "Salt");
    QTest::keyClick(w.itemBox, Qt::Key_Return);
    EXPECT_EQ(w.itemBox->text(), "Salt");
    EXPECT_EQ(w.toDoGrid->textAt(2, 1), "  Sugar");
}

TEST_F(ToDoTest, EntryBoxKeepsQuotesOutAndCompletesFromTheNames)
{
    writeFile("TODONAME.FIL", "\"Banana\"\r\n\"apricot\"\r\n\"Apple pie\"\r\n");
    ToDoWindow& w = open();
    EXPECT_EQ(w.namesList->itemText(0), "Apple pie");  // the list in order without regard to case
    EXPECT_EQ(w.namesList->itemText(1), "apricot");
    w.itemBox->setFocus();
    EXPECT_EQ(w.itemBox->palette().color(QPalette::Base), QColor(255, 255, 0));
    QTest::keyClicks(w.itemBox, "ap");
    EXPECT_EQ(w.namesList->currentText(), "Apple pie");
    QTest::keyClicks(w.itemBox, "r");
    EXPECT_EQ(w.namesList->currentText(), "apricot");
    QTest::keyClicks(w.itemBox, "icots");
    EXPECT_EQ(w.namesList->currentText(), "apricot");  // one key behind: the text before the last key
    QTest::keyClicks(w.itemBox, "\"");
    EXPECT_EQ(w.itemBox->text(), "apricots");
    EXPECT_EQ(w.itemBox->cursorPosition(), 8);
    w.itemBox->clear();
    QTest::keyClicks(w.itemBox, "\"");
    EXPECT_EQ(w.itemBox->text(), "");
    // At most 25 characters typed; a TAB pasted becomes a blank.
    QTest::keyClicks(w.itemBox, QString(30, u'x'));
    EXPECT_EQ(w.itemBox->text().size(), 25);
    w.itemBox->setText("a\tb");
    EXPECT_EQ(w.itemBox->text(), "a b");
}

TEST_F(ToDoTest, NamesPickedDeletedAndTypedIntoTheGrid)
{
    writeFile("TODONAME.FIL", "\"Apples\"\r\n");
    ToDoWindow& w = open();
    // A pick with no cell picked goes into the entry box.
    w.namesList->setCurrentIndex(0);
    emit w.namesList->activated(0);
    EXPECT_EQ(w.itemBox->text(), "Apples");
    EXPECT_TRUE(w.barButtons[1]->isEnabled());
    // Deleting the only name leaves the blank marker.
    QTest::mouseClick(w.barButtons[1], Qt::LeftButton);
    EXPECT_EQ(fileBytes("TODONAME.FIL"), QByteArray("\"\"\r\n"));
    EXPECT_EQ(w.namesList->count(), 1);
    EXPECT_FALSE(w.barButtons[1]->isEnabled());

    // A name typed into an item cell is remembered in place of the marker; case and trailing
    // blanks make no new name.
    for (const char* typed : {"Pears", "PEARS  "}) {
        w.toDoGrid->setCurrentCell(1, 1);
        w.toDoGrid->setFocus();
        w.toDoGrid->edit(w.toDoGrid->currentIndex());
        ASSERT_TRUE(w.toDoGrid->isEditing());
        w.toDoGrid->editor()->setText(typed);
        w.toDoGrid->commitEdit();
    }
    EXPECT_EQ(fileBytes("TODONAME.FIL"), QByteArray("\"Pears\"\r\n"));
    EXPECT_EQ(w.gridChanged_, 1);

    // A pick while a cell is picked goes into the item cell of that row.
    clickCell(w, 4, 1);
    w.itemBox->clear();
    w.namesList->setCurrentIndex(0);
    emit w.namesList->activated(0);
    EXPECT_EQ(w.toDoGrid->textAt(4, 1), "Pears");
    EXPECT_EQ(w.toDoGrid->highlight(), Grid::Highlight::Never);
}

TEST_F(ToDoTest, AddWithEveryItemCellFilledKeepsTheEntry)
{
    QList<QStringList> rows;
    for (int r = 0; r < 500; ++r) rows << QStringList{QString("item %1").arg(r + 1), "", ""};
    writeFile("TODOActv.FIL", toDoFile(rows));
    ToDoWindow& w = open();
    w.itemBox->setText("One more");
    dialogs().expectMessage(platform::OK);
    w.onBarButtonClicked(2);
    EXPECT_EQ(dialogs().lastMessage().text,
              "Every row of the To Do Grid holds an item.\rThe item stays in the box; delete an item from the grid to "
              "make room.");
    EXPECT_EQ(w.itemBox->text(), "One more");
    EXPECT_EQ(w.gridChanged_, 0);
}

TEST_F(ToDoTest, KeysAndHelp)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "Friday - Dec 11, 26", ""}}));
    ToDoWindow& w = open();
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(help().topics, QList<int>({2009}));
    w.printOptions->show();
    w.helpAction->trigger();
    EXPECT_EQ(help().topics.last(), 1014);
    w.printOptions->hide();

    // Delete empties the picked date cell, only while no text box has the focus; in the entry
    // box it asks to delete the picked row instead.
    clickCell(w, 1, 2);
    w.gridChanged_ = 0;
    w.itemBox->setFocus();
    dialogs().expectMessage(platform::No);
    QTest::keyClick(w.itemBox, Qt::Key_Delete);
    EXPECT_EQ(dialogs().lastMessage().title, "Delete Row");
    EXPECT_EQ(w.toDoGrid->textAt(1, 2), "Friday - Dec 11, 26");
    clickCell(w, 1, 2);
    w.barButtons[0]->setFocus();
    QTest::keyClick(w.barButtons[0], Qt::Key_Delete);
    EXPECT_EQ(w.toDoGrid->textAt(1, 2), "");
    EXPECT_EQ(w.gridChanged_, 1);
    EXPECT_EQ(w.editColumn_, 0);

    // Esc closes the panels in front one at a time, then runs Exit.
    w.gridChanged_ = 0;
    w.exportPanel->show();
    w.printOptions->show();
    QTest::keyClick(w.barButtons[0], Qt::Key_Escape);
    EXPECT_TRUE(w.exportPanel->isHidden());
    EXPECT_FALSE(w.printOptions->isHidden());
    QTest::keyClick(w.barButtons[0], Qt::Key_Escape);
    EXPECT_TRUE(w.printOptions->isHidden());
    QTest::keyClick(w.barButtons[0], Qt::Key_Escape);
    settle();
    EXPECT_EQ(forms.existing(), nullptr);
}

TEST_F(ToDoTest, PopupOffersCopyOnlyForAFirstItem)
{
    writeFile("TODOActv.FIL", toDoFile({{"", "", ""}, {"Tea", "", ""}}));
    ToDoWindow& w = open();
    bool copyShown = true;
    QTimer::singleShot(0, &w, [&] {
        copyShown = w.optionsCopyAction->isVisible();
        w.optionsMenu->close();
    });
    w.showOptionsPopup(QPoint(10, 10));
    EXPECT_FALSE(copyShown);
    EXPECT_FALSE(w.optionsCopyAction->isVisible());

    w.printOptions->show();
    bool opened = false;
    QTimer::singleShot(0, &w, [&] { opened = w.optionsMenu->isVisible(); });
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
        ToDoWindow& w = open();
        EXPECT_EQ(w.toDoGrid->rows(), 501);
        EXPECT_EQ(w.gridChanged_, 0);
        w.close();
        settle();
    }
    ToDoWindow& w = open();
    EXPECT_EQ(w.toDoGrid->textAt(2, 1), "B");
    EXPECT_EQ(w.toDoGrid->textAt(2, 2), "");

    QByteArray names;
    for (int i = 0; i < 6000; ++i) names += "\"name " + QByteArray::number(i) + "\"\r\n";
    writeFile("TODONAME.FIL", names);
    w.close();
    settle();
    ToDoWindow& again = open();
    EXPECT_EQ(again.namesList->count(), 5000);

    // A megabyte pasted into an item cell stops at the cell's limit.
    again.toDoGrid->setCurrentCell(3, 1);
    again.toDoGrid->setFocus();
    again.toDoGrid->edit(again.toDoGrid->currentIndex());
    ASSERT_TRUE(again.toDoGrid->isEditing());
    again.toDoGrid->editor()->insert(QString(1'000'000, u'z'));
    again.toDoGrid->commitEdit();
    EXPECT_EQ(again.toDoGrid->textAt(3, 1).size(), 25);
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
            ASSERT_TRUE(w.datePicker->isVisible());
        }
        const QStringList forward = tabWalk(w.itemBox);
        EXPECT_TRUE(inLayoutOrder(forward)) << forward.join(", ").toStdString();
        for (const char* stop : {"namesList", "toDoGrid", "barButtons_4", "spellingButton", "barButtons_0"})
            EXPECT_TRUE(forward.contains(stop)) << stop;
        const QStringList back = tabWalk(w.itemBox, true);
        EXPECT_EQ(back, QStringList(forward.rbegin(), forward.rend())) << back.join(", ").toStdString();
    }
}

TEST_F(ToDoTest, BoxesAndButtonsCarryTheirNamesForScreenReaders)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}}));
    ToDoWindow& w = open();
    using testing_support::accessibleNameOf;
    EXPECT_EQ(accessibleNameOf(w.itemBox), "To Do Item");
    EXPECT_EQ(accessibleNameOf(w.namesList), "Remembered Items");
    EXPECT_EQ(accessibleNameOf(w.namesList->lineEdit()), "Remembered Items");  // the part that takes the keys
    EXPECT_EQ(accessibleNameOf(w.toDoGrid), "To Do Grid");
    EXPECT_EQ(accessibleNameOf(w.barButtons[4]), "Print Options");
    clickCell(w, 1, 2);  // the date picker shows
    ASSERT_TRUE(w.datePicker->isVisible());
    EXPECT_EQ(testing_support::unnamedControls(&w).toStdString(), "");
}

TEST_F(ToDoTest, ScrollTipNamesTheRowAndItsItem)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}}));
    ToDoWindow& w = open();
    w.showScrollTip(1);
    EXPECT_EQ(w.toDoGrid->scrollTipText(), " Row 1: Milk ");
    w.showScrollTip(12);
    EXPECT_EQ(w.toDoGrid->scrollTipText(), " Row 12:  ");
}

}  // namespace

// ---- Keys in the names list and the access keys --------------------------------------------------

TEST_F(ToDoTest, EscOnTheOpenNamesListClosesOnlyTheList)
{
    writeFile("TODONAME.FIL", "\"Milk\"\r\n\"Bread\"\r\n");
    ToDoWindow& w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.gridChanged_ = 1;  // leaving would ask now
    w.namesList->setFocus();
    w.namesList->showPopup();
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Escape));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(dialogs().shown().isEmpty());
    w.gridChanged_ = 0;
    QTest::keyClick(w.barButtons[0], Qt::Key_Escape);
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
        {"print options", [&] { w.barButtons[4]->click(); }},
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
