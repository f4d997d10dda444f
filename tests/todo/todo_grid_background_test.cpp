// The to-do grid's Grid Background Selector and the window's hidden toolbars.

#include "todo_fixture.h"

#include "appearance/backdrop.h"
#include "appearance/window_colors.h"
#include "common/settings_store.h"
#include "platform/program_folder.h"
#include "support/todo_window_controls.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

using namespace testing_support::todo_window;

using appearance::ColorTarget;
using settings::StoredVariant;

// The number of the window background colour, which the grid uses as its default background.
constexpr qint32 WindowBack = appearance::WindowBackgroundColorNumber;

namespace {

class ToDoGridBackgroundTest : public ToDoTest {
protected:
    void TearDown() override
    {
        // The choices of a test are not the closing's business here.
        if (ToDoWindow* todo = forms.existing()) todo->testState().colorsChanged = 0;
        ToDoTest::TearDown();
    }
    // Tests the panel's own hidden flag rather than whether it is on screen.
    static bool shown(const ToDoWindow& w) { return !gridSelectorPanel(w)->isHidden(); }
    // Images are compared, not pixmaps, so two loads of the same wallpaper compare equal.
    static QImage picture(const QString& name) { return appearance::loadWallpaper(name).toImage(); }
};

}  // namespace

TEST_F(ToDoGridBackgroundTest, MenuItemAndSideButtonOpenTheSelectorCentredOnTheMainPanel)
{
    ToDoWindow& w = open();
    EXPECT_TRUE(gridBackgroundAction(w)->isEnabled());
    EXPECT_TRUE(sideButtons(w, 0)->isEnabled());
    // Wallpaper names count from 1 and thumbnails from 0: "WP7" is thumbnail 6, which the selector
    // marks with Appearance 0.
    w.testState().gridBackground = StoredVariant::fromString("WP7");
    gridBackgroundAction(w)->trigger();
    ASSERT_TRUE(shown(w));
    EXPECT_EQ(gridSelectorPanel(w)->parentWidget(), mainPanel(w));
    // Centred across the main panel: for a 1000-wide panel and a 400-wide selector, x is 500 - 200
    // = 300.
    EXPECT_EQ(gridSelectorPanel(w)->x(), mainPanel(w)->width() / 2 - gridSelectorPanel(w)->width() / 2);
    EXPECT_EQ(w.statusText(), "Grid Background Selector");
    EXPECT_FALSE(thumbnailFrame(w)->isHidden());
    EXPECT_EQ(thumbnails(w, 6)->property("Appearance").toInt(), 0);
    EXPECT_EQ(selectorButtons(w, 0)->text(), "&Select Color Background");
    EXPECT_EQ(selectorButtons(w, 3)->text(), "&Cancel");

    // The side button toggles the selector closed, and closing drops all 16 thumbnail pictures.
    sideButtons(w, 0)->trigger();
    EXPECT_FALSE(shown(w));
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(thumbnails(w, i)->pixmap().isNull());
}

TEST_F(ToDoGridBackgroundTest, UseAboveOnAFullGridKeepsEveryItemAndLeavesTheGridUnchanged)
{
    QList<QStringList> rows;
    // A full grid: every row has an item and a to-do date, and odd rows an actual date.
    for (int r = 1; r <= 500; ++r)
        rows << QStringList{QStringLiteral("Item %1").arg(r), "Friday - Dec 11, 26",
                            r % 2 ? "Monday - Dec 14, 26" : ""};
    writeFile("TODOActv.FIL", toDoFile(rows));
    // Runs once with the grid clean and once with unsaved changes, to show the background choice
    // leaves that flag as it was.
    for (int changed : {0, 1}) {
        SCOPED_TRACE(changed);
        ToDoWindow& w = open();
        w.testState().gridChanged = qint16(changed);
        QStringList before;
        for (int r = 0; r < ToDoWindow::GridRows; ++r)
            for (int c = 0; c < ToDoWindow::GridCols; ++c) before << toDoGrid(w)->textAt(r, c);
        // A current cell far down; the click below moves it to (1, 1).
        toDoGrid(w)->setCurrentCell(300, 2);

        w.toggleGridBackgroundSelector();
        clickCell(w, 1, 1);  // the grid stays usable under the panel; nothing of it changes here
        // Thumbnail 11 is "WP12", and button 2 then applies it.
        w.onThumbnailClicked(11);
        selectorButtons(w, 2)->click();

        QStringList after;
        for (int r = 0; r < ToDoWindow::GridRows; ++r)
            for (int c = 0; c < ToDoWindow::GridCols; ++c) after << toDoGrid(w)->textAt(r, c);
        EXPECT_EQ(after, before);
        EXPECT_EQ(toDoGrid(w)->rows(), ToDoWindow::GridRows);
        EXPECT_EQ(toDoGrid(w)->row(), 1);
        EXPECT_EQ(toDoGrid(w)->col(), 1);
        // A background choice counts only as a colour change; the grid's own change flag is
        // untouched.
        EXPECT_EQ(w.testState().gridChanged, changed);
        EXPECT_EQ(toDoGrid(w)->wallpaper().toImage(), picture("WP12"));
        EXPECT_EQ(w.testState().gridBackground, StoredVariant::fromString("WP12"));
        EXPECT_EQ(w.testState().backgroundChoice, 3);
        EXPECT_EQ(w.testState().colorsChanged, 1);
        EXPECT_EQ(w.statusText(), w.windowTitle());
        // Both flags are cleared so the close neither asks nor saves.
        w.testState().gridChanged = 0;
        w.testState().colorsChanged = 0;
        w.close();
        settle();
    }
    // The to-do file is unchanged, so none of the grid was saved.
    EXPECT_EQ(fileBytes("TODOActv.FIL"), toDoFile(rows));
    // Written only by the colour save at closing.
    EXPECT_EQ(QFileInfo(platform::ProgramFolder::path("GColor1.Fil")).size(), 0);
}

// A choice made in the selector is what the closing writes to record 33 and what the next visit
// shows. A colour picked in the dialog is kept as the number picked, also when it looks like the
// default grid colour the grid had.
TEST_F(ToDoGridBackgroundTest, ChoiceSavedAtClosingComesBackAtTheNextVisit)
{
    // The record starts as a different wallpaper, so each case's record shows its own write.
    ASSERT_TRUE(settings::writeSettingString(settings::ToDoGridBackgroundRec, "WP3"));
    enum Button { Colour, Default, Wallpaper, Cancel };
    // The colour the grid shows by default, which the Colour case then picks back in the dialog.
    const QColor white = *appearance::colorFromNumber(WindowBack);  // the default grid colour as shown
    // The colour's number as decimal text, the form the record holds.
    const QByteArray whiteText = QByteArray::number(appearance::numberFromColor(white));
    const struct {
        Button button;
        QByteArray written;
    } cases[] = {
        {Colour, whiteText},
        {Default, "Default"},
        {Wallpaper, "WP7"},
        {Cancel, "WP7"},  // a later Cancel wipes out the visit's Default: the record stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.button));
        ToDoWindow& w = open();
        // For Colour and Cancel the grid is first switched to Default, so the colour picked next
        // is the one the grid already shows.
        if (c.button == Colour || c.button == Cancel) {
            gridBackgroundAction(w)->trigger();
            QTest::mouseClick(selectorButtons(w, 1), Qt::LeftButton);
            ASSERT_EQ(ColorTarget::gridBack(toDoGrid(w)).number(), WindowBack);
        }
        // Queued before the selector opens; the Colour button's dialog answers white.
        if (c.button == Colour) dialogs().expectColor(white);
        gridBackgroundAction(w)->trigger();
        ASSERT_TRUE(shown(w));
        if (c.button == Wallpaper || c.button == Cancel) QTest::mouseClick(thumbnails(w, 6), Qt::LeftButton);
        // The enum's order matches the buttons', so this is the button index 0 to 3.
        const int button = c.button == Colour ? 0 : c.button == Default ? 1 : c.button == Wallpaper ? 2 : 3;
        QTest::mouseClick(selectorButtons(w, button), Qt::LeftButton);
        EXPECT_EQ(w.testState().colorsChanged, 1);

        shared::CurrentPanelColor = QString::number(ColorTarget::back(mainPanel(w)).number());
        // The close asks whether to save the colours, and Yes writes them; no queued answer may be
        // left over.
        dialogs().expectMessage(platform::Yes);
        w.close();
        settle();
        EXPECT_EQ(dialogs().pendingCount(), 0);
        // Record 33 of 20-byte records begins at 32 * 20 = 640: a length byte, a zero byte, then
        // the text, so "WP7" reads as 3, 0, W, P, 7.
        EXPECT_EQ(fileBytes("GColor1.Fil").mid(32 * 20, 2 + c.written.size()),
                  QByteArray(1, char(c.written.size())) + '\0' + c.written);

        ToDoWindow& again = open();
        if (c.button == Colour) {
            EXPECT_EQ(again.testState().gridBackground, StoredVariant::fromString(whiteText));
            EXPECT_EQ(ColorTarget::gridBack(toDoGrid(again)).number(), appearance::numberFromColor(white));
            EXPECT_TRUE(toDoGrid(again)->wallpaper().isNull());
        } else if (c.button == Default) {
            // Default comes back as the window background number, not as the word.
            EXPECT_EQ(again.testState().gridBackground, StoredVariant::fromLong(WindowBack));
            EXPECT_EQ(ColorTarget::gridBack(toDoGrid(again)).number(), WindowBack);
            EXPECT_TRUE(toDoGrid(again)->wallpaper().isNull());
        } else {
            EXPECT_EQ(again.testState().gridBackground, StoredVariant::fromString("WP7"));
            EXPECT_EQ(toDoGrid(again)->wallpaper().toImage(), picture("WP7"));
            // Toggled open to check the mark on thumbnail 6, then closed again.
            gridBackgroundAction(again)->trigger();
            EXPECT_EQ(thumbnails(again, 6)->property("Appearance").toInt(), 0);
            EXPECT_FALSE(thumbnailFrame(again)->isHidden());
            gridBackgroundAction(again)->trigger();
        }
        again.close();
        settle();
    }
}

// Esc first hides the export panel, and only the next Esc cancels the selector.
TEST_F(ToDoGridBackgroundTest, EscCancelsTheSelectorAfterTheExportAndPrintPanels)
{
    ToDoWindow& w = open();
    w.testState().gridBackground = StoredVariant::fromString("WP4");
    toDoGrid(w)->setWallpaper(appearance::loadWallpaper("WP4"));
    w.testState().backgroundChoice = 1;
    w.toggleGridBackgroundSelector();
    // Clicking thumbnail 0 puts "WP1" on the grid before any button is pressed.
    w.onThumbnailClicked(0);
    EXPECT_EQ(toDoGrid(w)->wallpaper().toImage(), picture("WP1"));
    exportPanel(w)->show();
    QTest::keyClick(barButtons(w, 0), Qt::Key_Escape);
    EXPECT_TRUE(exportPanel(w)->isHidden());
    EXPECT_TRUE(shown(w));
    QTest::keyClick(barButtons(w, 0), Qt::Key_Escape);
    EXPECT_FALSE(shown(w));
    // Cancel puts back the wallpaper the grid had when the selector opened and clears the choice
    // and the colour flag.
    EXPECT_EQ(toDoGrid(w)->wallpaper().toImage(), picture("WP4"));
    EXPECT_EQ(w.testState().backgroundChoice, 0);
    EXPECT_EQ(w.testState().colorsChanged, 0);
    EXPECT_EQ(w.statusText(), w.windowTitle());
    EXPECT_NE(forms.existing(), nullptr);
}

TEST_F(ToDoGridBackgroundTest, DefaultTakesTheEntryBoxColourAndAColourComesFromTheDialog)
{
    ToDoWindow& w = open();
    w.testState().gridBackground = StoredVariant::fromString("WP9");
    toDoGrid(w)->setWallpaper(appearance::loadWallpaper("WP9"));
    w.toggleGridBackgroundSelector();
    w.onSelectorButtonClicked(1);
    // Default removes the wallpaper and takes the entry box's base colour.
    EXPECT_TRUE(toDoGrid(w)->wallpaper().isNull());
    EXPECT_EQ(toDoGrid(w)->backColor(), boxColorReference(w)->palette().color(QPalette::Base));
    EXPECT_EQ(w.testState().gridBackground, StoredVariant::fromString("Default"));
    EXPECT_EQ(w.testState().backgroundChoice, 2);

    w.toggleGridBackgroundSelector();
    dialogs().expectColor(QColor(255, 255, 0));
    w.onSelectorButtonClicked(0);
    // The colour dialog opens on that same base colour.
    EXPECT_EQ(dialogs().shown().at(0).colorStart, boxColorReference(w)->palette().color(QPalette::Base));
    EXPECT_EQ(toDoGrid(w)->backColor(), QColor(255, 255, 0));
    // ... and the cells lie on it: the viewport behind them shows it too.
    EXPECT_EQ(toDoGrid(w)->viewport()->palette().color(QPalette::Base), QColor(255, 255, 0));
    // The stored number holds red in its low byte: yellow (255, 255, 0) becomes 0x00FFFF.
    EXPECT_EQ(w.testState().gridBackground, StoredVariant::fromLong(0x00FFFF));
    EXPECT_EQ(w.testState().backgroundChoice, 1);
    EXPECT_EQ(w.testState().colorsChanged, 1);
}

TEST_F(ToDoGridBackgroundTest, ToolbarsAreHiddenState)
{
    ToDoWindow& w = open();
    // The launcher has 43 buttons, and only number 12, the To Do List's own, is disabled.
    ASSERT_EQ(w.testState().launcher.count(), 43);
    for (int i = 1; i <= 43; ++i) EXPECT_EQ(w.testState().launcher.buttonEnabled(i), i != 12) << i;
    EXPECT_EQ(w.testState().launcher.description(12), "To Do List");
    EXPECT_EQ(w.testState().launcher.description(42), "Help");
    // No toolbar layout is restored under the to-do key.
    EXPECT_FALSE(appearance::restoreToolbarLayout(w.testState().launcher, appearance::ToDoToolbarLayoutKey));

    EXPECT_TRUE(leftToolbar(w)->isHidden());
    EXPECT_TRUE(rightToolbar(w)->isHidden());
    EXPECT_EQ(rightToolbar(w)->actions().size(), 1);
    const char* tips[] = {"Grid Background Selector",
                          "Grid Text Color",
                          "Panel Color",
                          "Insert New Row",
                          "Copy",
                          "Print To Do Worksheet",
                          "Print Options",
                          "Help",
                          "Exit"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(sideButtons(w, i)->toolTip(), tips[i]);

    EXPECT_TRUE(w.statusBar()->isHidden());
    EXPECT_EQ(w.statusText(), w.windowTitle());
    QStringList restore;
    // Only status panels whose tip starts with "Click to Restore" are collected, in child order.
    for (QLabel* panel : w.statusBar()->findChildren<QLabel*>())
        if (panel->toolTip().startsWith("Click to Restore")) restore << panel->text();
    EXPECT_EQ(restore, QStringList({"Click to Restore Top Toolbar", "Click to Restore Side Toolbars"}));
}
