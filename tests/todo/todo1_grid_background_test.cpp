// The to-do grid's Grid Background Selector and the window's hidden toolbars.

#include "todo_fixture.h"

#include "appearance/backdrop.h"
#include "appearance/window_colors.h"
#include "common/settings_store.h"
#include "platform/program_folder.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

using appearance::ColorTarget;
using settings::StoredVariant;

// The window background colour number: the test below expects it as the default grid colour, both
// when Default is pressed and when the record holds "Default".
constexpr qint32 WindowBack = appearance::WindowBackgroundColorNumber;

namespace {

// Adds two helpers to the shared to-do fixture, and zeroes ColorsChanged before the base teardown
// closes the window, so that closing does not ask to save a test's selector choices.
class ToDoGridBackgroundTest : public ToDoTest {
protected:
    void TearDown() override
    {
        // The choices of a test are not the closing's business here.
        if (ToDo1* todo = forms.existing()) todo->ColorsChanged = 0;
        ToDoTest::TearDown();
    }
    // The selector counts as open while SSPanel4 is not hidden.
    static bool shown(const ToDo1& w) { return !w.SSPanel4->isHidden(); }
    // Pixmaps have no equality, so wallpapers are compared as images loaded the same way the grid
    // loads them.
    static QImage picture(const QString& name) { return appearance::loadWallpaper(name).toImage(); }
};

}  // namespace

// The selector is centred with integer halves: with a 801-wide main panel and a 300-wide selector,
// x = 400 - 150 = 250.
TEST_F(ToDoGridBackgroundTest, MenuItemAndSideButtonOpenTheSelectorCentredOnTheMainPanel)
{
    ToDo1& w = open();
    EXPECT_TRUE(w.mOBC->isEnabled());
    EXPECT_TRUE(w.SideButtons[0]->isEnabled());
    w.GridBackground = StoredVariant::fromString("WP7");
    w.mOBC->trigger();
    ASSERT_TRUE(shown(w));
    EXPECT_EQ(w.SSPanel4->parentWidget(), w.Panel3D1);
    EXPECT_EQ(w.SSPanel4->x(), w.Panel3D1->width() / 2 - w.SSPanel4->width() / 2);
    EXPECT_EQ(w.statusText(), "Grid Background Selector");
    EXPECT_FALSE(w.Shape2->isHidden());
    // Thumbnail index i stands for wallpaper WP(i+1), so index 6 is the WP7 in GridBackground, and
    // it is the one marked with Appearance 0.
    EXPECT_EQ(w.Image3[6]->property("Appearance").toInt(), 0);
    EXPECT_EQ(w.Command16[0]->text(), "&Select Color Background");
    EXPECT_EQ(w.Command16[3]->text(), "&Cancel");

    // The side button toggles the selector, and closing it drops every thumbnail's pixmap.
    w.SideButtons[0]->trigger();
    EXPECT_FALSE(shown(w));
    for (QLabel* thumbnail : w.Image3) EXPECT_TRUE(thumbnail->pixmap().isNull());
}

TEST_F(ToDoGridBackgroundTest, UseAboveOnAFullGridKeepsEveryItemAndLeavesTheGridUnchanged)
{
    // 500 rows fill the grid; only odd rows carry an actual date.
    QList<QStringList> rows;
    for (int r = 1; r <= 500; ++r)
        rows << QStringList{QStringLiteral("Item %1").arg(r), "Friday - Dec 11, 26",
                            r % 2 ? "Monday - Dec 14, 26" : ""};
    writeFile("TODOActv.FIL", toDoFile(rows));
    // The test runs once with GridChanged at 0 and once at 1, to show that the selector leaves
    // that flag as it found it.
    for (int changed : {0, 1}) {
        SCOPED_TRACE(changed);
        ToDo1& w = open();
        w.GridChanged = ToDo1::Integer(changed);
        QStringList before;
        for (int r = 0; r < ToDo1::GridRows; ++r)
            for (int c = 0; c < ToDo1::GridCols; ++c) before << w.VSGd1->textAt(r, c);
        // The selection is moved away, so that the later click on cell (1,1) is what sets row and
        // column 1.
        w.VSGd1->setCurrentCell(300, 2);

        w.mOBC_Click();
        clickCell(w, 1, 1);  // the grid stays usable under the panel; nothing of it changes here
        // Index 11 selects WP12, and Command16[2] keeps it, which gives BackgroundChoice 3.
        w.Image3_Click(11);
        w.Command16[2]->click();

        QStringList after;
        for (int r = 0; r < ToDo1::GridRows; ++r)
            for (int c = 0; c < ToDo1::GridCols; ++c) after << w.VSGd1->textAt(r, c);
        EXPECT_EQ(after, before);
        EXPECT_EQ(w.VSGd1->rows(), ToDo1::GridRows);
        EXPECT_EQ(w.VSGd1->row(), 1);
        EXPECT_EQ(w.VSGd1->col(), 1);
        EXPECT_EQ(w.GridChanged, changed);
        EXPECT_EQ(w.VSGd1->wallpaper().toImage(), picture("WP12"));
        EXPECT_EQ(w.GridBackground, StoredVariant::fromString("WP12"));
        EXPECT_EQ(w.BackgroundChoice, 3);
        EXPECT_EQ(w.ColorsChanged, 1);
        EXPECT_EQ(w.statusText(), w.windowTitle());
        // Both flags are cleared before closing so that nothing is written; the file checks after
        // the loop rely on this.
        w.GridChanged = 0;
        w.ColorsChanged = 0;
        w.close();
        settle();
    }
    EXPECT_EQ(fileBytes("TODOActv.FIL"), toDoFile(rows));
    // Written only by the colour save at closing.
    EXPECT_EQ(QFileInfo(platform::ProgramFolder::path("GColor1.Fil")).size(), 0);
}

// A choice made in the selector is what the closing writes to record 33 and what the next visit
// shows. A colour picked in the dialog is kept as the number picked, also when it looks like the
// default grid colour the grid had.
TEST_F(ToDoGridBackgroundTest, ChoiceSavedAtClosingComesBackAtTheNextVisit)
{
    // Record 33 starts as WP3. The cases run in order and each closing rewrites the record, so the
    // Cancel case finds the WP7 left by the Wallpaper case.
    ASSERT_TRUE(settings::WriteSettingString(settings::ToDoGridBackgroundRec, "WP3"));
    enum Button { Colour, Default, Wallpaper, Cancel };
    const QColor white = *appearance::colorFromNumber(WindowBack);  // the default grid colour as shown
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
        ToDo1& w = open();
        // Default is pressed first so that the grid shows the window background. Colour then picks
        // that same white and must still store its number, and Cancel must discard this Default.
        if (c.button == Colour || c.button == Cancel) {
            w.mOBC->trigger();
            QTest::mouseClick(w.Command16[1], Qt::LeftButton);
            ASSERT_EQ(ColorTarget::gridBack(w.VSGd1).number(), WindowBack);
        }
        if (c.button == Colour) dialogs().expectColor(white);
        w.mOBC->trigger();
        ASSERT_TRUE(shown(w));
        if (c.button == Wallpaper || c.button == Cancel) QTest::mouseClick(w.Image3[6], Qt::LeftButton);
        // Command16 indices follow the Button enum order: 0 colour, 1 default, 2 wallpaper, 3
        // cancel.
        const int button = c.button == Colour ? 0 : c.button == Default ? 1 : c.button == Wallpaper ? 2 : 3;
        QTest::mouseClick(w.Command16[button], Qt::LeftButton);
        EXPECT_EQ(w.ColorsChanged, 1);

        // The panel colour in force is set to this panel's own colour, so closing asks only the
        // save question; pendingCount 0 confirms that no further dialog followed.
        Common1::CurrentPanelColor = QString::number(ColorTarget::back(w.Panel3D1).number());
        dialogs().expectMessage(platform::Yes);
        w.close();
        settle();
        EXPECT_EQ(dialogs().pendingCount(), 0);
        // Records are 20 bytes, so record 33 starts at 32 * 20 = 640. It holds a length byte, a
        // zero byte and the text; for "WP7" that is 3, 0, 'W', 'P', '7'.
        EXPECT_EQ(fileBytes("GColor1.Fil").mid(32 * 20, 2 + c.written.size()),
                  QByteArray(1, char(c.written.size())) + '\0' + c.written);

        ToDo1& again = open();
        if (c.button == Colour) {
            EXPECT_EQ(again.GridBackground, StoredVariant::fromString(whiteText));
            EXPECT_EQ(ColorTarget::gridBack(again.VSGd1).number(), appearance::numberFromColor(white));
            EXPECT_TRUE(again.VSGd1->wallpaper().isNull());
        } else if (c.button == Default) {
            // A stored "Default" comes back as the window background number, not as the text.
            EXPECT_EQ(again.GridBackground, StoredVariant::fromLong(WindowBack));
            EXPECT_EQ(ColorTarget::gridBack(again.VSGd1).number(), WindowBack);
            EXPECT_TRUE(again.VSGd1->wallpaper().isNull());
        } else {
            EXPECT_EQ(again.GridBackground, StoredVariant::fromString("WP7"));
            EXPECT_EQ(again.VSGd1->wallpaper().toImage(), picture("WP7"));
            // The menu item is triggered twice, to open the selector for the check and then close
            // it again.
            again.mOBC->trigger();
            EXPECT_EQ(again.Image3[6]->property("Appearance").toInt(), 0);
            EXPECT_FALSE(again.Shape2->isHidden());
            again.mOBC->trigger();
        }
        again.close();
        settle();
    }
}

// Esc closes panels from the top: first the export panel SSPanel2, then the selector. Cancelling
// restores the kept WP4 and resets BackgroundChoice and ColorsChanged to 0, and the window stays
// open.
TEST_F(ToDoGridBackgroundTest, EscCancelsTheSelectorAfterTheExportAndPrintPanels)
{
    ToDo1& w = open();
    w.GridBackground = StoredVariant::fromString("WP4");
    w.VSGd1->setWallpaper(appearance::loadWallpaper("WP4"));
    w.BackgroundChoice = 1;
    w.mOBC_Click();
    // A thumbnail click previews its wallpaper on the grid at once, before any button is pressed.
    w.Image3_Click(0);
    EXPECT_EQ(w.VSGd1->wallpaper().toImage(), picture("WP1"));
    w.SSPanel2->show();
    QTest::keyClick(w.Command1[0], Qt::Key_Escape);
    EXPECT_TRUE(w.SSPanel2->isHidden());
    EXPECT_TRUE(shown(w));
    QTest::keyClick(w.Command1[0], Qt::Key_Escape);
    EXPECT_FALSE(shown(w));
    EXPECT_EQ(w.VSGd1->wallpaper().toImage(), picture("WP4"));
    EXPECT_EQ(w.BackgroundChoice, 0);
    EXPECT_EQ(w.ColorsChanged, 0);
    EXPECT_EQ(w.statusText(), w.windowTitle());
    EXPECT_NE(forms.existing(), nullptr);
}

TEST_F(ToDoGridBackgroundTest, DefaultTakesTheEntryBoxColourAndAColourComesFromTheDialog)
{
    ToDo1& w = open();
    w.GridBackground = StoredVariant::fromString("WP9");
    w.VSGd1->setWallpaper(appearance::loadWallpaper("WP9"));
    w.mOBC_Click();
    // Default drops the wallpaper and takes the entry box's base colour, and BackgroundChoice
    // becomes 2.
    w.Command16_Click(1);
    EXPECT_TRUE(w.VSGd1->wallpaper().isNull());
    EXPECT_EQ(w.VSGd1->backColor(), w.Text2->palette().color(QPalette::Base));
    EXPECT_EQ(w.GridBackground, StoredVariant::fromString("Default"));
    EXPECT_EQ(w.BackgroundChoice, 2);

    w.mOBC_Click();
    dialogs().expectColor(QColor(255, 255, 0));
    w.Command16_Click(0);
    // The colour dialog starts from the grid's current colour, the one Default just set.
    EXPECT_EQ(dialogs().shown().at(0).colorStart, w.Text2->palette().color(QPalette::Base));
    EXPECT_EQ(w.VSGd1->backColor(), QColor(255, 255, 0));
    // ... and the cells lie on it: the viewport behind them shows it too.
    EXPECT_EQ(w.VSGd1->viewport()->palette().color(QPalette::Base), QColor(255, 255, 0));
    // Yellow is stored with red in the low byte: red 255 gives 0xFF, green 255 gives 0xFF00, and
    // blue 0 adds nothing, so the stored value is 0x00FFFF.
    EXPECT_EQ(w.GridBackground, StoredVariant::fromLong(0x00FFFF));
    EXPECT_EQ(w.BackgroundChoice, 1);
    EXPECT_EQ(w.ColorsChanged, 1);
}

// Toolbar 1's buttons are numbered 1 to 43. Every one is enabled except 12, this window's own
// entry, and no saved layout is restored for it.
TEST_F(ToDoGridBackgroundTest, ToolbarsAreHiddenState)
{
    ToDo1& w = open();
    ASSERT_EQ(w.Toolbar1.count(), 43);
    for (int i = 1; i <= 43; ++i) EXPECT_EQ(w.Toolbar1.buttonEnabled(i), i != 12) << i;
    EXPECT_EQ(w.Toolbar1.description(12), "To Do List");
    EXPECT_EQ(w.Toolbar1.description(42), "Help");
    EXPECT_FALSE(appearance::RestoreToolbarLayout(w.Toolbar1, appearance::ToDoToolbarLayoutKey));

    // The two side toolbars are hidden; the nine tooltips of SideButtons are checked in order.
    EXPECT_TRUE(w.Toolbar2->isHidden());
    EXPECT_TRUE(w.Toolbar3->isHidden());
    EXPECT_EQ(w.Toolbar3->actions().size(), 1);
    const char* tips[] = {"Grid Background Selector",
                          "Grid Text Color",
                          "Panel Color",
                          "Insert New Row",
                          "Copy",
                          "Print To Do Worksheet",
                          "Print Options",
                          "Help",
                          "Exit"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w.SideButtons[i]->toolTip(), tips[i]);

    // The status bar is hidden but still shows the caption, and it holds exactly two restore
    // panels, in this order.
    EXPECT_TRUE(w.statusBar()->isHidden());
    EXPECT_EQ(w.statusText(), w.windowTitle());
    QStringList restore;
    for (QLabel* panel : w.statusBar()->findChildren<QLabel*>())
        if (panel->toolTip().startsWith("Click to Restore")) restore << panel->text();
    EXPECT_EQ(restore, QStringList({"Click to Restore Top Toolbar", "Click to Restore Side Toolbars"}));
}
