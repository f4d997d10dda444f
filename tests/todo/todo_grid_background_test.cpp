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

constexpr qint32 WindowBack = appearance::WindowBackgroundColorNumber;

namespace {

class ToDoGridBackgroundTest : public ToDoTest {
protected:
    void TearDown() override
    {
        // The choices of a test are not the closing's business here.
        if (ToDoWindow* todo = forms.existing()) todo->colorsChanged_ = 0;
        ToDoTest::TearDown();
    }
    static bool shown(const ToDoWindow& w) { return !w.gridSelectorPanel->isHidden(); }
    static QImage picture(const QString& name) { return appearance::loadWallpaper(name).toImage(); }
};

}  // namespace

TEST_F(ToDoGridBackgroundTest, MenuItemAndSideButtonOpenTheSelectorCentredOnTheMainPanel)
{
    ToDoWindow& w = open();
    EXPECT_TRUE(w.gridBackgroundAction->isEnabled());
    EXPECT_TRUE(w.sideButtons[0]->isEnabled());
    w.gridBackground_ = StoredVariant::fromString("WP7");
    w.gridBackgroundAction->trigger();
    ASSERT_TRUE(shown(w));
    EXPECT_EQ(w.gridSelectorPanel->parentWidget(), w.mainPanel);
    EXPECT_EQ(w.gridSelectorPanel->x(), w.mainPanel->width() / 2 - w.gridSelectorPanel->width() / 2);
    EXPECT_EQ(w.statusText(), "Grid Background Selector");
    EXPECT_FALSE(w.thumbnailFrame->isHidden());
    EXPECT_EQ(w.thumbnails[6]->property("Appearance").toInt(), 0);
    EXPECT_EQ(w.selectorButtons[0]->text(), "&Select Color Background");
    EXPECT_EQ(w.selectorButtons[3]->text(), "&Cancel");

    w.sideButtons[0]->trigger();
    EXPECT_FALSE(shown(w));
    for (QLabel* thumbnail : w.thumbnails) EXPECT_TRUE(thumbnail->pixmap().isNull());
}

TEST_F(ToDoGridBackgroundTest, UseAboveOnAFullGridKeepsEveryItemAndLeavesTheGridUnchanged)
{
    QList<QStringList> rows;
    for (int r = 1; r <= 500; ++r)
        rows << QStringList{QStringLiteral("Item %1").arg(r), "Friday - Dec 11, 26",
                            r % 2 ? "Monday - Dec 14, 26" : ""};
    writeFile("TODOActv.FIL", toDoFile(rows));
    for (int changed : {0, 1}) {
        SCOPED_TRACE(changed);
        ToDoWindow& w = open();
        w.gridChanged_ = qint16(changed);
        QStringList before;
        for (int r = 0; r < ToDoWindow::GridRows; ++r)
            for (int c = 0; c < ToDoWindow::GridCols; ++c) before << w.toDoGrid->textAt(r, c);
        w.toDoGrid->setCurrentCell(300, 2);

        w.toggleGridBackgroundSelector();
        clickCell(w, 1, 1);  // the grid stays usable under the panel; nothing of it changes here
        w.onThumbnailClicked(11);
        w.selectorButtons[2]->click();

        QStringList after;
        for (int r = 0; r < ToDoWindow::GridRows; ++r)
            for (int c = 0; c < ToDoWindow::GridCols; ++c) after << w.toDoGrid->textAt(r, c);
        EXPECT_EQ(after, before);
        EXPECT_EQ(w.toDoGrid->rows(), ToDoWindow::GridRows);
        EXPECT_EQ(w.toDoGrid->row(), 1);
        EXPECT_EQ(w.toDoGrid->col(), 1);
        EXPECT_EQ(w.gridChanged_, changed);
        EXPECT_EQ(w.toDoGrid->wallpaper().toImage(), picture("WP12"));
        EXPECT_EQ(w.gridBackground_, StoredVariant::fromString("WP12"));
        EXPECT_EQ(w.backgroundChoice_, 3);
        EXPECT_EQ(w.colorsChanged_, 1);
        EXPECT_EQ(w.statusText(), w.windowTitle());
        w.gridChanged_ = 0;
        w.colorsChanged_ = 0;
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
        ToDoWindow& w = open();
        if (c.button == Colour || c.button == Cancel) {
            w.gridBackgroundAction->trigger();
            QTest::mouseClick(w.selectorButtons[1], Qt::LeftButton);
            ASSERT_EQ(ColorTarget::gridBack(w.toDoGrid).number(), WindowBack);
        }
        if (c.button == Colour) dialogs().expectColor(white);
        w.gridBackgroundAction->trigger();
        ASSERT_TRUE(shown(w));
        if (c.button == Wallpaper || c.button == Cancel) QTest::mouseClick(w.thumbnails[6], Qt::LeftButton);
        const int button = c.button == Colour ? 0 : c.button == Default ? 1 : c.button == Wallpaper ? 2 : 3;
        QTest::mouseClick(w.selectorButtons[button], Qt::LeftButton);
        EXPECT_EQ(w.colorsChanged_, 1);

        shared::CurrentPanelColor = QString::number(ColorTarget::back(w.mainPanel).number());
        dialogs().expectMessage(platform::Yes);
        w.close();
        settle();
        EXPECT_EQ(dialogs().pendingCount(), 0);
        EXPECT_EQ(fileBytes("GColor1.Fil").mid(32 * 20, 2 + c.written.size()),
                  QByteArray(1, char(c.written.size())) + '\0' + c.written);

        ToDoWindow& again = open();
        if (c.button == Colour) {
            EXPECT_EQ(again.gridBackground_, StoredVariant::fromString(whiteText));
            EXPECT_EQ(ColorTarget::gridBack(again.toDoGrid).number(), appearance::numberFromColor(white));
            EXPECT_TRUE(again.toDoGrid->wallpaper().isNull());
        } else if (c.button == Default) {
            EXPECT_EQ(again.gridBackground_, StoredVariant::fromLong(WindowBack));
            EXPECT_EQ(ColorTarget::gridBack(again.toDoGrid).number(), WindowBack);
            EXPECT_TRUE(again.toDoGrid->wallpaper().isNull());
        } else {
            EXPECT_EQ(again.gridBackground_, StoredVariant::fromString("WP7"));
            EXPECT_EQ(again.toDoGrid->wallpaper().toImage(), picture("WP7"));
            again.gridBackgroundAction->trigger();
            EXPECT_EQ(again.thumbnails[6]->property("Appearance").toInt(), 0);
            EXPECT_FALSE(again.thumbnailFrame->isHidden());
            again.gridBackgroundAction->trigger();
        }
        again.close();
        settle();
    }
}

TEST_F(ToDoGridBackgroundTest, EscCancelsTheSelectorAfterTheExportAndPrintPanels)
{
    ToDoWindow& w = open();
    w.gridBackground_ = StoredVariant::fromString("WP4");
    w.toDoGrid->setWallpaper(appearance::loadWallpaper("WP4"));
    w.backgroundChoice_ = 1;
    w.toggleGridBackgroundSelector();
    w.onThumbnailClicked(0);
    EXPECT_EQ(w.toDoGrid->wallpaper().toImage(), picture("WP1"));
    w.exportPanel->show();
    QTest::keyClick(w.barButtons[0], Qt::Key_Escape);
    EXPECT_TRUE(w.exportPanel->isHidden());
    EXPECT_TRUE(shown(w));
    QTest::keyClick(w.barButtons[0], Qt::Key_Escape);
    EXPECT_FALSE(shown(w));
    EXPECT_EQ(w.toDoGrid->wallpaper().toImage(), picture("WP4"));
    EXPECT_EQ(w.backgroundChoice_, 0);
    EXPECT_EQ(w.colorsChanged_, 0);
    EXPECT_EQ(w.statusText(), w.windowTitle());
    EXPECT_NE(forms.existing(), nullptr);
}

TEST_F(ToDoGridBackgroundTest, DefaultTakesTheEntryBoxColourAndAColourComesFromTheDialog)
{
    ToDoWindow& w = open();
    w.gridBackground_ = StoredVariant::fromString("WP9");
    w.toDoGrid->setWallpaper(appearance::loadWallpaper("WP9"));
    w.toggleGridBackgroundSelector();
    w.onSelectorButtonClicked(1);
    EXPECT_TRUE(w.toDoGrid->wallpaper().isNull());
    EXPECT_EQ(w.toDoGrid->backColor(), w.boxColorReference->palette().color(QPalette::Base));
    EXPECT_EQ(w.gridBackground_, StoredVariant::fromString("Default"));
    EXPECT_EQ(w.backgroundChoice_, 2);

    w.toggleGridBackgroundSelector();
    dialogs().expectColor(QColor(255, 255, 0));
    w.onSelectorButtonClicked(0);
    EXPECT_EQ(dialogs().shown().at(0).colorStart, w.boxColorReference->palette().color(QPalette::Base));
    EXPECT_EQ(w.toDoGrid->backColor(), QColor(255, 255, 0));
    // ... and the cells lie on it: the viewport behind them shows it too.
    EXPECT_EQ(w.toDoGrid->viewport()->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(w.gridBackground_, StoredVariant::fromLong(0x00FFFF));
    EXPECT_EQ(w.backgroundChoice_, 1);
    EXPECT_EQ(w.colorsChanged_, 1);
}

TEST_F(ToDoGridBackgroundTest, ToolbarsAreHiddenState)
{
    ToDoWindow& w = open();
    ASSERT_EQ(w.launcher_.count(), 43);
    for (int i = 1; i <= 43; ++i) EXPECT_EQ(w.launcher_.buttonEnabled(i), i != 12) << i;
    EXPECT_EQ(w.launcher_.description(12), "To Do List");
    EXPECT_EQ(w.launcher_.description(42), "Help");
    EXPECT_FALSE(appearance::RestoreToolbarLayout(w.launcher_, appearance::ToDoToolbarLayoutKey));

    EXPECT_TRUE(w.leftToolbar->isHidden());
    EXPECT_TRUE(w.rightToolbar->isHidden());
    EXPECT_EQ(w.rightToolbar->actions().size(), 1);
    const char* tips[] = {"Grid Background Selector",
                          "Grid Text Color",
                          "Panel Color",
                          "Insert New Row",
                          "Copy",
                          "Print To Do Worksheet",
                          "Print Options",
                          "Help",
                          "Exit"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w.sideButtons[i]->toolTip(), tips[i]);

    EXPECT_TRUE(w.statusBar()->isHidden());
    EXPECT_EQ(w.statusText(), w.windowTitle());
    QStringList restore;
    for (QLabel* panel : w.statusBar()->findChildren<QLabel*>())
        if (panel->toolTip().startsWith("Click to Restore")) restore << panel->text();
    EXPECT_EQ(restore, QStringList({"Click to Restore Top Toolbar", "Click to Restore Side Toolbars"}));
}
