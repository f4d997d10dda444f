// The month list's Grid Background Selector and the planner's hidden toolbars.

#include "planner_fixture.h"

#include "appearance/backdrop.h"
#include "appearance/window_colors.h"
#include "common/settings_store.h"
#include "data/day_record.h"
#include "platform/program_folder.h"
#include "platform/widgets/grid.h"
#include "support/planner_window_controls.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

using namespace testing_support::planner_window;

using appearance::ColorTarget;
using settings::StoredVariant;

// The colour number of the window background. The Default button's choice comes back as this
// number at the next visit, and the grid reports it while it shows the default grid colour.
constexpr qint32 WindowBack = appearance::WindowBackgroundColorNumber;

namespace {

// A planner fixture with helpers for the Grid Background Selector. It finds which thumbnail is
// marked, tells whether the selector panel shows, and loads a wallpaper as an image so pictures
// can be compared pixel for pixel.
class GridBackgroundTest : public PlannerTest {
protected:
    // Zeroes colorsChanged before the base teardown closes the planner, so that closing does not
    // act on the colour choices a test left behind.
    void TearDown() override
    {
        // The choices of a test are not the closing's business here.
        if (PlannerWindow* planner = forms.existing()) planner->testState().colorsChanged = 0;
        PlannerTest::TearDown();
    }

    // The planner with December 2026's month list shown.
    PlannerWindow& openWithMonthList()
    {
        // The fixture's plain open, brought back into scope by the using declaration below.
        PlannerWindow& p = open();
        p.toggleMonthList();
        // EXPECT rather than ASSERT, because an ASSERT cannot return a reference from here;
        // callers still get the planner when the list failed to show.
        EXPECT_FALSE(monthListPanel(p)->isHidden());
        return p;
    }

    // Collects the indices of the 16 thumbnails whose "Appearance" property is 0, which marks the
    // chosen one. After a click on thumbnail 6 this gives {6}; with no wallpaper chosen it gives
    // an empty list.
    static QList<int> marked(const PlannerWindow& p)
    {
        QList<int> list;
        for (int i = 0; i < 16; ++i)
            if (thumbnails(p, i)->property("Appearance").toInt() == 0) list << i;
        return list;
    }
    // This overload hides PlannerTest::open, which is why the using declaration below is needed
    // for the no-argument form.
    static bool open(const PlannerWindow& p) { return !gridSelectorPanel(p)->isHidden(); }
    static QImage picture(const QString& name) { return appearance::loadWallpaper(name).toImage(); }
    using PlannerTest::open;
};

// Fills every day of December 2026 with fourteen entries: the fullest month list there is.
void fillDecember()
{
    // One record per day, 1 to 31, each with every slot filled so that the month list reaches its
    // largest row count.
    for (int day = 1; day <= 31; ++day) {
        data::DayRecord record;
        for (int i = 0; i < data::DaySlotCount; ++i) {
            // Slot i gets hour i % 12 + 1, so slots 0 and 12 both read "1:00 AM" and slot 13 reads
            // "2:00 AM".
            record.SlotTime[i] =
                data::DayRecord::fitField(QStringLiteral("%1:00 AM").arg(i % 12 + 1), data::SlotTimeWidth);
            record.SlotText[i] = data::DayRecord::fitField(QStringLiteral("Entry %1 of day %2").arg(i + 1).arg(day),
                                                           data::SlotTextWidth);
        }
        record.DayFlag = data::DayRecord::fitField("Full", data::DayFlagWidth);
        // An ASSERT inside a void helper returns only from fillDecember, so the calling test runs
        // on with whatever days were stored.
        ASSERT_TRUE(data::storeDayRecord(2026, 400 + day, record));
    }
}

}  // namespace

// The command and side button 0 follow the month list's visibility. The opened selector is centred
// on the client area and raised by 8 pixels.
TEST_F(GridBackgroundTest, OfferedWhileTheMonthListShowsAndPlacedAboveTheMiddle)
{
    PlannerWindow& p = open();
    EXPECT_FALSE(gridBackgroundAction(p)->isEnabled());
    EXPECT_FALSE(sideButtons(p, 0)->isEnabled());
    p.toggleMonthList();
    EXPECT_TRUE(gridBackgroundAction(p)->isEnabled());
    EXPECT_TRUE(sideButtons(p, 0)->isEnabled());

    gridBackgroundAction(p)->trigger();
    ASSERT_TRUE(open(p));
    EXPECT_EQ(p.statusText(), "Grid Background Selector");
    // The busy pointer is shown while the thumbnails load and is put back once they have loaded.
    EXPECT_TRUE(pointer().history.contains(platform::PointerKind::Busy));
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
    for (QLabel* thumbnail : thumbnails(p)) EXPECT_FALSE(thumbnail->pixmap().isNull());
    // Button 2 applies a previewed wallpaper, so it stays disabled until a thumbnail is clicked.
    EXPECT_FALSE(selectorButtons(p, 2)->isEnabled());
    const QSize area = p.clientArea->size();  // the main window's place, which the planner takes
    // 115 twips at 15 twips a pixel.
    EXPECT_EQ(gridSelectorPanel(p)->pos(), QPoint(area.width() / 2 - gridSelectorPanel(p)->width() / 2,
                                                  area.height() / 2 - gridSelectorPanel(p)->height() / 2 - 8));

    // The second toggle closes the selector and drops every thumbnail pixmap, but it leaves the
    // status text as the opening set it.
    p.toggleGridBackgroundSelector();
    EXPECT_FALSE(open(p));
    for (QLabel* thumbnail : thumbnails(p)) EXPECT_TRUE(thumbnail->pixmap().isNull());  // released
    EXPECT_EQ(p.statusText(), "Grid Background Selector");

    p.closeMonthList();
    EXPECT_FALSE(gridBackgroundAction(p)->isEnabled());
    EXPECT_FALSE(sideButtons(p, 0)->isEnabled());
}

TEST_F(GridBackgroundTest, WithoutTheMonthListTheCommandOpensNothingButStillClosesAnOpenSelector)
{
    PlannerWindow& p = open();
    ASSERT_TRUE(monthListPanel(p)->isHidden());
    const QString status = p.statusText();
    p.toggleGridBackgroundSelector();
    EXPECT_FALSE(open(p));
    EXPECT_EQ(p.statusText(), status);  // the opening's status text was not written
    EXPECT_TRUE(thumbnails(p, 0)->pixmap().isNull());

    // The list closed under an open selector: the same command takes the selector away.
    p.toggleMonthList();
    // Opened while the list shows; closing the list afterwards must not close the selector.
    p.toggleGridBackgroundSelector();
    ASSERT_TRUE(open(p));
    p.closeMonthList();
    ASSERT_TRUE(monthListPanel(p)->isHidden());
    ASSERT_TRUE(open(p));
    p.toggleGridBackgroundSelector();
    EXPECT_FALSE(open(p));
    for (QLabel* thumbnail : thumbnails(p)) EXPECT_TRUE(thumbnail->pixmap().isNull());
}

// A thumbnail is framed only for "WP" followed by 1 to 16. The case, a zero, a 17, a missing
// number, another word or a colour number all leave the frame hidden.
TEST_F(GridBackgroundTest, OpeningFramesOnlyACapitalWallpaperNameOfOneToSixteen)
{
    PlannerWindow& p = openWithMonthList();
    const struct {
        StoredVariant background;
        int framed;
    } cases[] = {
        {StoredVariant::fromString("WP7"), 6},      {StoredVariant::fromString("WP16"), 15},
        {StoredVariant::fromString("wp7"), -1},     {StoredVariant::fromString("WP0"), -1},
        {StoredVariant::fromString("WP17"), -1},    {StoredVariant::fromString("WP"), -1},
        {StoredVariant::fromString("Default"), -1}, {StoredVariant::fromLong(255), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background.toString().toStdString());
        p.testState().gridBackground = c.background;
        p.toggleGridBackgroundSelector();
        ASSERT_TRUE(open(p));
        EXPECT_EQ(marked(p), c.framed < 0 ? QList<int>{} : QList<int>{c.framed});
        EXPECT_EQ(thumbnailFrame(p)->isHidden(), c.framed < 0);
        if (c.framed >= 0) {
            // The frame sits 2 pixels up and left of the marked thumbnail.
            EXPECT_EQ(thumbnailFrame(p)->pos(), thumbnails(p, c.framed)->pos() - QPoint(2, 2));
        }
        // Closed after each case so that the next toggle opens the selector afresh with the new
        // background.
        p.toggleGridBackgroundSelector();
    }
}

// A click shows the wallpaper at once, but the stored background and choice change only through a
// button. Cancel brings back the earlier picture, or no picture when a colour was in force.
TEST_F(GridBackgroundTest, AThumbnailIsAPreviewThatCancelTakesBack)
{
    PlannerWindow& p = openWithMonthList();
    const QColor colour(0, 128, 0);
    const struct {
        StoredVariant background;
        QImage shownAfterCancel;
    } cases[] = {
        {StoredVariant::fromLong(appearance::numberFromColor(colour)), QImage()},
        {StoredVariant::fromString("WP3"), picture("WP3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background.toString().toStdString());
        // The colour is set first and the wallpaper over it. For the colour case the expected
        // picture after Cancel is a null image, so the plain colour shows again.
        monthList(p)->setBackColor(colour);
        monthList(p)->setWallpaper(appearance::loadWallpaper(c.background.toString()));
        p.testState().gridBackground = c.background;
        p.testState().backgroundChoice = 2;  // an earlier choice: Cancel wipes it out
        p.testState().colorsChanged = 0;
        p.toggleGridBackgroundSelector();
        // Thumbnail 6 previews "WP7"; its name is kept as pending while gridBackground and
        // backgroundChoice keep their old values.
        QTest::mouseClick(thumbnails(p, 6), Qt::LeftButton);
        EXPECT_EQ(marked(p), QList<int>{6});
        EXPECT_TRUE(selectorButtons(p, 2)->isEnabled());
        EXPECT_EQ(p.testState().pendingGridBackground, "WP7");
        EXPECT_EQ(monthList(p)->wallpaper().toImage(), picture("WP7"));
        EXPECT_EQ(p.testState().gridBackground, c.background);
        EXPECT_EQ(p.testState().backgroundChoice, 2);

        // Button 3 is Cancel. It closes the selector, restores the picture and sets
        // backgroundChoice to 0, while colorsChanged stays 0 and the status text goes back to the
        // window title.
        selectorButtons(p, 3)->click();
        EXPECT_FALSE(open(p));
        EXPECT_EQ(monthList(p)->wallpaper().toImage(), c.shownAfterCancel);
        EXPECT_EQ(monthList(p)->backColor(), colour);
        EXPECT_EQ(p.testState().gridBackground, c.background);
        EXPECT_EQ(p.testState().backgroundChoice, 0);
        EXPECT_EQ(p.testState().colorsChanged, 0);
        EXPECT_EQ(p.statusText(), p.windowTitle());
    }
}

TEST_F(GridBackgroundTest, UseAboveOnAFullMonthKeepsEveryText)
{
    fillDecember();
    PlannerWindow& p = openWithMonthList();
    // One heading row plus 31 days of 14 slots: 1 + 434 = 435 rows.
    ASSERT_EQ(monthList(p)->rows(), 1 + 31 * 14);
    QStringList before;
    for (int r = 0; r < monthList(p)->rows(); ++r)
        for (int c = 0; c < 3; ++c) before << monthList(p)->textAt(r, c);
    // A cell far from (1,1), so that applying a wallpaper visibly moves the current cell back to
    // row 1, column 1.
    monthList(p)->setCurrentCell(200, 2);

    p.toggleGridBackgroundSelector();
    // Direct calls in place of clicks: thumbnail 4 is "WP5", and button 2 applies it as
    // backgroundChoice 3.
    p.onThumbnailClicked(4);
    p.onSelectorButtonClicked(2);

    QStringList after;
    for (int r = 0; r < monthList(p)->rows(); ++r)
        for (int c = 0; c < 3; ++c) after << monthList(p)->textAt(r, c);
    EXPECT_EQ(after, before);
    EXPECT_EQ(monthList(p)->row(), 1);
    EXPECT_EQ(monthList(p)->col(), 1);
    EXPECT_EQ(monthList(p)->wallpaper().toImage(), picture("WP5"));
    EXPECT_EQ(p.testState().gridBackground, StoredVariant::fromString("WP5"));
    EXPECT_EQ(p.testState().backgroundChoice, 3);
    EXPECT_EQ(p.testState().colorsChanged, 1);
    EXPECT_FALSE(open(p));
    // Written only by the colour save at closing.
    EXPECT_EQ(QFileInfo(platform::ProgramFolder::path("GColor2.Fil")).size(), 0);
}

// Buttons 0 (colour dialog) and 1 (Default) record their choice in gridBackground and
// backgroundChoice. They set colorsChanged only when something was chosen, and leave the file
// write to the colour save at closing.
TEST_F(GridBackgroundTest, EachButtonLeavesTheChoiceForTheColourSave)
{
    PlannerWindow& p = openWithMonthList();
    const QColor start(0, 0, 128);
    const QColor chosen(200, 100, 0);
    // The default grid colour as a reference box paints it, which the Default button must put on
    // the grid.
    const QColor defaultGrid = boxColorReference(p)->palette().color(QPalette::Base);
    enum Button { Colour, ColourCancelled, Default };
    const struct {
        Button button;
        StoredVariant background;  // in force before
        StoredVariant after;
        // The choice codes seen here are 1 for a dialog colour, 2 for Default and 0 when the
        // dialog was cancelled. Button 2's wallpaper gives 3.
        int choice;
        int changed;
        QColor colour;
        QImage picture;
    } cases[] = {
        {Colour, StoredVariant::fromString("WP2"), StoredVariant::fromLong(appearance::numberFromColor(chosen)), 1, 1,
         chosen, QImage()},
        {ColourCancelled, StoredVariant::fromString("WP2"), StoredVariant::fromString("WP2"), 0, 0, start,
         picture("WP2")},
        {ColourCancelled, StoredVariant::fromLong(appearance::numberFromColor(start)),
         StoredVariant::fromLong(appearance::numberFromColor(start)), 0, 0, start, QImage()},
        {Default, StoredVariant::fromString("WP2"), StoredVariant::fromString("Default"), 2, 1, defaultGrid, QImage()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.button));
        monthList(p)->setBackColor(start);
        monthList(p)->setWallpaper(appearance::loadWallpaper(c.background.toString()));
        p.testState().gridBackground = c.background;
        // A prior wallpaper choice of 3, so each case must overwrite it: a cancelled dialog drops
        // it to 0 just as Cancel does.
        p.testState().backgroundChoice = 3;
        p.testState().colorsChanged = 0;
        dialogs().clear();
        p.toggleGridBackgroundSelector();
        // A nullopt answer makes the colour dialog report cancel.
        if (c.button != Default)
            dialogs().expectColor(c.button == Colour ? std::optional<QColor>(chosen) : std::nullopt);
        p.onSelectorButtonClicked(c.button == Default ? 1 : 0);
        if (c.button != Default) {
            ASSERT_EQ(dialogs().shown().size(), 1);
            EXPECT_EQ(dialogs().shown()[0].colorStart, start);  // the grid's colour, also under a wallpaper
        }
        EXPECT_FALSE(open(p));
        EXPECT_EQ(p.testState().gridBackground, c.after);
        EXPECT_EQ(p.testState().backgroundChoice, c.choice);
        EXPECT_EQ(p.testState().colorsChanged, c.changed);
        EXPECT_EQ(monthList(p)->backColor(), c.colour);
        EXPECT_EQ(monthList(p)->wallpaper().toImage(), c.picture);
        EXPECT_EQ(p.statusText(), p.windowTitle());
    }
    // Written only by the colour save at closing.
    EXPECT_EQ(QFileInfo(platform::ProgramFolder::path("GColor2.Fil")).size(), 0);
}

// A choice made in the selector is what the closing writes to record 33 and what the next visit
// shows. A colour picked in the dialog is kept as the number picked, also when it looks like the
// default grid colour the list had.
TEST_F(GridBackgroundTest, ChoiceSavedAtClosingComesBackAtTheNextVisit)
{
    // Starts the stored record at "WP3", which no case writes, so each expected record proves a
    // write happened.
    ASSERT_TRUE(settings::writeSettingString(settings::PlannerGridBackgroundRec, "WP3"));
    enum Button { Colour, Default, Wallpaper, Cancel };
    // The colour the window-background number resolves to; the test assumes the lookup succeeds.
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
        PlannerWindow& p = openWithMonthList();
        // The default grid colour first, kept as the system reference it stands for.
        if (c.button == Colour) {
            gridBackgroundAction(p)->trigger();
            // Default comes first, so the grid shows white as the reference number WindowBack.
            // Picking the same white in the dialog must then store white's own number, not
            // WindowBack.
            QTest::mouseClick(selectorButtons(p, 1), Qt::LeftButton);
            ASSERT_EQ(monthList(p)->backColor(), white);
            ASSERT_EQ(ColorTarget::gridBack(monthList(p)).number(), WindowBack);
            dialogs().expectColor(white);
        }
        if (c.button == Cancel) {
            gridBackgroundAction(p)->trigger();
            QTest::mouseClick(selectorButtons(p, 1), Qt::LeftButton);
        }
        gridBackgroundAction(p)->trigger();
        if (c.button == Wallpaper || c.button == Cancel) QTest::mouseClick(thumbnails(p, 6), Qt::LeftButton);
        // Maps the case to the selector's button index: Colour 0, Default 1, Wallpaper 2, Cancel
        // 3.
        const int button = c.button == Colour ? 0 : c.button == Default ? 1 : c.button == Wallpaper ? 2 : 3;
        QTest::mouseClick(selectorButtons(p, button), Qt::LeftButton);
        // Also 1 in the Cancel case, where the earlier Default set the change and the later Cancel
        // kept it.
        EXPECT_EQ(p.testState().colorsChanged, 1);

        shared::CurrentPanelColor = QString::number(ColorTarget::back(mainPanel(p)).number());
        // The closing asks a yes/no question, answered Yes; the check below shows it was consumed.
        dialogs().expectMessage(platform::Yes);
        p.close();
        settle();
        EXPECT_EQ(dialogs().pendingCount(), 0);
        const QByteArray file = fileBytes("GColor2.Fil");
        // Record 33 of 20-byte records starts at byte 32 * 20 = 640. It holds a length byte, a
        // zero byte and the text, so "WP7" is stored as \x03, \0, "WP7".
        EXPECT_EQ(file.mid(32 * 20, 2 + c.written.size()), QByteArray(1, char(c.written.size())) + '\0' + c.written);

        PlannerWindow& again = openWithMonthList();
        if (c.button == Colour) {
            // A dialog colour comes back as its number in text form, and the grid reports that
            // number rather than WindowBack.
            EXPECT_EQ(again.testState().gridBackground, StoredVariant::fromString(whiteText));
            EXPECT_EQ(ColorTarget::gridBack(monthList(again)).number(), appearance::numberFromColor(white));
            EXPECT_TRUE(monthList(again)->wallpaper().isNull());
        } else if (c.button == Default) {
            EXPECT_EQ(again.testState().gridBackground, StoredVariant::fromLong(WindowBack));
            EXPECT_EQ(ColorTarget::gridBack(monthList(again)).number(), WindowBack);
            EXPECT_TRUE(monthList(again)->wallpaper().isNull());
        } else {
            // The Cancel case also expects "WP7" because the Wallpaper case just before it wrote
            // that record, so the order of the cases matters.
            EXPECT_EQ(again.testState().gridBackground, StoredVariant::fromString("WP7"));
            EXPECT_EQ(monthList(again)->wallpaper().toImage(), picture("WP7"));
            // Opening and closing the selector again shows thumbnail 6 marked for the stored
            // "WP7".
            gridBackgroundAction(again)->trigger();
            EXPECT_EQ(marked(again), QList<int>{6});
            gridBackgroundAction(again)->trigger();
        }
        again.close();
        settle();
    }
}

TEST_F(GridBackgroundTest, EscIsCancelWhileTheSelectorShows)
{
    PlannerWindow& p = openWithMonthList();
    // A colour number is in force, so a cancelled preview must leave no wallpaper at all.
    p.testState().gridBackground = StoredVariant::fromLong(255);
    p.testState().backgroundChoice = 1;
    p.toggleGridBackgroundSelector();
    p.onThumbnailClicked(9);
    // Esc on button 0 acts as Cancel: it ends the preview of thumbnail 9 and sets backgroundChoice
    // to 0.
    QTest::keyClick(selectorButtons(p, 0), Qt::Key_Escape);
    EXPECT_FALSE(open(p));
    EXPECT_TRUE(monthList(p)->wallpaper().isNull());
    EXPECT_EQ(p.testState().backgroundChoice, 0);
    EXPECT_FALSE(monthListPanel(p)->isHidden());  // one panel at a time: the month list stays
    EXPECT_TRUE(p.isVisible());
}

TEST_F(GridBackgroundTest, ToolbarsAreHiddenState)
{
    PlannerWindow& p = open();
    // Twenty launcher buttons, every one enabled except button 2.
    ASSERT_EQ(p.testState().launcher.count(), 20);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(p.testState().launcher.buttonEnabled(i), i != 2) << i;
    EXPECT_EQ(p.testState().launcher.description(1), "Main Menu");
    EXPECT_EQ(p.testState().launcher.description(20), "Exit");
    EXPECT_FALSE(p.testState().launcher.Visible);
    // No saved layout exists under the planner's key, so restoring reports false.
    EXPECT_FALSE(appearance::restoreToolbarLayout(p.testState().launcher, appearance::PlannerToolbarLayoutKey));

    EXPECT_TRUE(leftToolbar(p)->isHidden());
    const char* tips[] = {"Grid Background Selector",
                          "Panel Color",
                          "Text Color",
                          "View Entire Month",
                          "Clear Entries",
                          "Copy",
                          "Print Options",
                          "Calendar Display Options",
                          "Help",
                          "Exit"};
    // The ten side buttons carry these tips in order; button 0 stays disabled until the month list
    // shows.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(sideButtons(p, i)->toolTip(), tips[i]);
    EXPECT_FALSE(sideButtons(p, 0)->isEnabled());

    EXPECT_TRUE(p.statusBar()->isHidden());
    // The status bar is hidden, yet its first panel still holds the window title.
    EXPECT_EQ(p.statusText(), p.windowTitle());  // panel 1
    QStringList restore;
    // Only the panels whose tip begins "Click to Restore" are collected, in their order in the
    // bar.
    for (QLabel* panel : p.statusBar()->findChildren<QLabel*>())
        if (panel->toolTip().startsWith("Click to Restore")) restore << panel->text();
    EXPECT_EQ(restore, QStringList({"Click to Restore Top Toolbar", "Click to Restore Side Toolbars"}));
    // Nothing in this test writes the toolbar layout file.
    EXPECT_FALSE(fileExists("GKOLV1.Fil"));
}
