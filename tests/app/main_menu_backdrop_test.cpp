/*
 * Checks the main window's background selector: how the stored backdrop setting is read at
 * start-up, how the selector opens and closes, how a thumbnail click previews a wallpaper, and how
 * the colour, default, use-above and cancel buttons show and store the choice. Each test starts
 * from shared::resetAll and a new MainMenuWindow, then calls loadBackdrop before using the
 * selector, since the selector marks and restores whatever that load left in
 * shared::BackdropSetting. What got stored is checked on the backdrop file's bytes, and a refused
 * write is simulated through platform::FileFaults.
 */
#include "app/main_menu_window.h"

#include "appearance/backdrop.h"
#include "common/settings_store.h"
#include "common/shared.h"
#include "platform/file_faults.h"
#include "support/fixture.h"
#include "support/main_menu_window_controls.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

#include <memory>

using settings::StoredVariant;
using testing_support::ProgramTest;

using namespace testing_support::main_menu_window;

namespace {

// The colour the window shows when no backdrop has ever been stored.
const QColor Blue(0, 0, 255);

class BackgroundSelectorTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Shared values such as BackdropSetting and CurrentPanelColor outlive a window, so they
        // are reset before each test.
        shared::resetAll();
        w = std::make_unique<MainMenuWindow>();
    }
    void TearDown() override
    {
        w.reset();
        ProgramTest::TearDown();
    }

    void storeBackdrop(const StoredVariant& value)
    {
        // Writes the record straight into the settings file, as an earlier run would have left it.
        ASSERT_TRUE(settings::writeSettingVariant(settings::BackdropRec, value));
    }
    // Record 3 of the backdrop file, or nothing when the file holds no such record.
    QByteArray backdropRecord() const
    {
        // Ten bytes from offset 20, i.e. the third ten-byte record; empty when the file was never
        // written.
        return fileExists("GKOLV1.Fil") ? fileBytes("GKOLV1.Fil").mid(20, 10) : QByteArray();
    }
    static QByteArray bytes(std::initializer_list<int> values)
    {
        QByteArray out;
        // Each value is one byte, so 'W' and 0x08 can be mixed in one list.
        for (int v : values) out.append(char(v));
        return out;
    }
    QList<int> thumbnailsMarked() const
    {
        QList<int> marked;
        for (int i = 0; i < 16; ++i)
            if (thumbnails(*w, i)->property("Appearance").toInt() == 0) marked.append(i);
        return marked;
    }
    bool selectorOpen() const
    {
        // Open takes both the visible panel and the window's own open flag, so a panel hidden
        // without closing counts as closed.
        return !backgroundSelectorPanel(*w)->isHidden() && w->testState().backdropSelectorOpen;
    }
    // The colour the "Def" setting shows: the application palette's button face.
    static QColor buttonFace() { return QGuiApplication::palette().color(QPalette::Button); }

    std::unique_ptr<MainMenuWindow> w;
};

TEST_F(BackgroundSelectorTest, FirstStartShowsBrightBlueAndWritesNothing)
{
    w->loadBackdrop();
    // Nothing stored gives the starting colour number, whose colour is Blue.
    EXPECT_EQ(shared::BackdropSetting, StoredVariant::fromLong(16711680));
    EXPECT_EQ(w->backColor(), Blue);
    EXPECT_TRUE(backdropImage(*w)->isHidden());
    EXPECT_EQ(shared::CurrentPanelColor, "Default");
    // The first start writes no backdrop record.
    EXPECT_TRUE(backdropRecord().isEmpty());
}

TEST_F(BackgroundSelectorTest, StartUpReadsEachStoredForm)
{
    // A colour the load has no reason to set, so a case that leaves the colour alone shows up as
    // this green.
    const QColor untouched(0, 128, 0);
    struct Case {
        StoredVariant stored;
        StoredVariant setting;  // what the load leaves in BackdropSetting
        bool wallpaper;
        QColor color;  // the window's colour when no wallpaper shows
    };
    // Number forms become colours; "Def", with or without trailing spaces, becomes the button face
    // number; any other text is kept as it is and shows a wallpaper only when it starts with "WP"
    // in either case.
    const Case cases[] = {
        {StoredVariant::fromLong(255), StoredVariant::fromLong(255), false, QColor(255, 0, 0)},
        {StoredVariant::fromString(""), StoredVariant::fromLong(16711680), false, Blue},
        {StoredVariant::fromString("Def"), StoredVariant::fromLong(appearance::ButtonFaceColorNumber), false,
         buttonFace()},
        {StoredVariant::fromString("Def   "), StoredVariant::fromLong(appearance::ButtonFaceColorNumber), false,
         buttonFace()},
        // Not the default and no colour: the window keeps the colour it had.
        {StoredVariant::fromString("def"), StoredVariant::fromString("def"), false, untouched},
        {StoredVariant::fromString("WP12"), StoredVariant::fromString("WP12"), true, untouched},
        {StoredVariant::fromString("wp3"), StoredVariant::fromString("wp3"), true, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        storeBackdrop(c.stored);
        const QByteArray before = fileBytes("GKOLV1.Fil");
        // Put the window back in a known state before each load, so that one case's colour or
        // picture cannot leak into the next.
        w->setBackColor(untouched);
        backdropImage(*w)->clear();
        w->loadBackdrop();
        EXPECT_EQ(shared::BackdropSetting, c.setting);
        EXPECT_EQ(backdropImage(*w)->isHidden(), !c.wallpaper);
        EXPECT_EQ(backdropImage(*w)->pixmap().isNull(), !c.wallpaper);
        EXPECT_EQ(w->backColor(), c.color);
        // Fallbacks such as the empty string turning into the starting colour change the shared
        // value only.
        EXPECT_EQ(fileBytes("GKOLV1.Fil"), before);  // fallbacks are never written back
    }
}

TEST_F(BackgroundSelectorTest, PanelColourIsReadUntrimmedOrDefault)
{
    const struct {
        const char* stored;
        const char* loaded;
    } cases[] = {{"", "Default"}, {"   ", "Default"}, {"12632256", "12632256"}, {" 255 ", " 255 "}};
    for (const auto& c : cases) {
        ASSERT_TRUE(settings::writeSettingString(settings::MainPanelColorRec, c.stored));
        w->loadBackdrop();
        EXPECT_EQ(shared::CurrentPanelColor, c.loaded) << '"' << c.stored << '"';
    }
}

TEST_F(BackgroundSelectorTest, MenuItemOpensAndClosesTheSelector)
{
    w->loadBackdrop();
    w->toggleBackgroundSelector();
    ASSERT_TRUE(selectorOpen());
    // The pointer is Busy while the thumbnails load and Default again once the selector is open.
    EXPECT_TRUE(pointer().history.contains(platform::PointerKind::Busy));
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
    EXPECT_EQ(w->statusText(), "Background Selector");
    for (int i = 0; i < 16; ++i) {
        const QLabel* thumbnail = thumbnails(*w, i);
        EXPECT_FALSE(thumbnail->pixmap().isNull());
        // Each thumbnail's picture fits inside its label, so scaled copies are loaded and not
        // full-size pictures.
        EXPECT_LE(thumbnail->pixmap().width(), thumbnail->width());  // thumbnails, not full pictures
    }
    EXPECT_TRUE(thumbnailsMarked().isEmpty());
    EXPECT_TRUE(thumbnailFrame(*w)->isHidden());
    // Use above (button 2) stays disabled until a thumbnail has been clicked.
    EXPECT_FALSE(selectorButtons(*w, 2)->isEnabled());

    pointer().history.clear();
    w->toggleBackgroundSelector();
    EXPECT_TRUE(backgroundSelectorPanel(*w)->isHidden());
    EXPECT_FALSE(w->testState().backdropSelectorOpen);
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
    // Closing drops the thumbnail pictures, so they are loaded again at the next opening.
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(thumbnails(*w, i)->pixmap().isNull());
    EXPECT_TRUE(backdropRecord().isEmpty());
}

TEST_F(BackgroundSelectorTest, UseAboveStoresTheClickedWallpaperAndTheNextOpeningFramesIt)
{
    w->loadBackdrop();
    w->toggleBackgroundSelector();
    // Thumbnail index 4 stands for "WP5": the stored name is WP followed by the index plus one.
    w->onThumbnailClicked(4);
    EXPECT_TRUE(selectorButtons(*w, 2)->isEnabled());
    EXPECT_EQ(thumbnailsMarked(), QList<int>{4});
    EXPECT_FALSE(thumbnailFrame(*w)->isHidden());
    // The frame sits 2 pixels up and left of the thumbnail it marks.
    EXPECT_EQ(thumbnailFrame(*w)->pos(), thumbnails(*w, 4)->pos() - QPoint(2, 2));  // 30 twips at 15 twips a pixel
    EXPECT_FALSE(backdropImage(*w)->isHidden());
    EXPECT_FALSE(backdropImage(*w)->pixmap().isNull());
    // Only a preview so far.
    EXPECT_EQ(shared::BackdropSetting, StoredVariant::fromLong(16711680));
    EXPECT_TRUE(backdropRecord().isEmpty());

    // Only Use above stores the choice, closes the selector and sets the status text back.
    w->onSelectorButtonClicked(2);
    EXPECT_TRUE(backdropRecord().startsWith(bytes({0x08, 0x00, 0x03, 0x00, 'W', 'P', '5'})));
    EXPECT_EQ(shared::BackdropSetting, StoredVariant::fromString("WP5"));
    EXPECT_FALSE(selectorOpen());
    EXPECT_EQ(w->testState().backdropChoice, 0);
    EXPECT_EQ(w->statusText(), "Main Menu");
    EXPECT_FALSE(backdropImage(*w)->isHidden());

    w->toggleBackgroundSelector();
    // The reopened selector marks the thumbnail matching the stored "WP5" and frames it again.
    EXPECT_EQ(thumbnailsMarked(), QList<int>{4});
    EXPECT_FALSE(thumbnailFrame(*w)->isHidden());
    EXPECT_EQ(thumbnailFrame(*w)->pos(), thumbnails(*w, 4)->pos() - QPoint(2, 2));
    EXPECT_TRUE(selectorButtons(*w, 2)->isEnabled());  // stays enabled for the run
}

TEST_F(BackgroundSelectorTest, ThumbnailsAndButtonsAnswerTheMouse)
{
    w->loadBackdrop();
    w->toggleBackgroundSelector();
    QLabel* thumbnail = thumbnails(*w, 5);
    const QPointF inside(thumbnail->width() / 2, thumbnail->height() / 2);
    // A full right press and release inside the thumbnail, to prove a right click picks nothing.
    QMouseEvent rightPress(QEvent::MouseButtonPress, inside, thumbnail->mapToGlobal(inside), Qt::RightButton,
                           Qt::RightButton, Qt::NoModifier);
    QMouseEvent rightRelease(QEvent::MouseButtonRelease, inside, thumbnail->mapToGlobal(inside), Qt::RightButton,
                             Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(thumbnail, &rightPress);
    QCoreApplication::sendEvent(thumbnail, &rightRelease);
    EXPECT_TRUE(w->testState().pendingBackdrop.isEmpty());  // only the left button clicks

    QMouseEvent press(QEvent::MouseButtonPress, inside, thumbnail->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, thumbnail->mapToGlobal(inside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // The same press and release with the left button picks index 5, which is "WP6".
    QCoreApplication::sendEvent(thumbnail, &press);
    QCoreApplication::sendEvent(thumbnail, &release);
    EXPECT_EQ(w->testState().pendingBackdrop, "WP6");
    EXPECT_EQ(thumbnailsMarked(), QList<int>{5});

    // Clicking the real button takes the same path as onSelectorButtonClicked(2).
    selectorButtons(*w, 2)->click();
    EXPECT_FALSE(selectorOpen());
    EXPECT_TRUE(backdropRecord().startsWith(bytes({0x08, 0x00, 0x03, 0x00, 'W', 'P', '6'})));
}

TEST_F(BackgroundSelectorTest, WallpaperNamedWithoutCapitalsIsShownButNotMarked)
{
    storeBackdrop(StoredVariant::fromString("wp3"));
    w->loadBackdrop();
    EXPECT_FALSE(backdropImage(*w)->isHidden());
    w->toggleBackgroundSelector();
    // Opening the selector hides the wallpaper, and the lower-case name matches no thumbnail, so
    // nothing is marked.
    EXPECT_TRUE(backdropImage(*w)->isHidden());
    EXPECT_TRUE(thumbnailsMarked().isEmpty());
    EXPECT_TRUE(thumbnailFrame(*w)->isHidden());
}

TEST_F(BackgroundSelectorTest, StoredWallpaperOutsideTheSixteenMarksNothing)
{
    // "WP17" would be thumbnail index 16, beyond the sixteen shown: the selector still opens, with
    // no mark and no frame.
    storeBackdrop(StoredVariant::fromString("WP17"));
    w->loadBackdrop();
    w->toggleBackgroundSelector();
    EXPECT_TRUE(selectorOpen());
    EXPECT_TRUE(thumbnailsMarked().isEmpty());
    EXPECT_TRUE(thumbnailFrame(*w)->isHidden());
}

TEST_F(BackgroundSelectorTest, CancelledColourDialogBringsTheWallpaperBackAndWritesNothing)
{
    storeBackdrop(StoredVariant::fromString("WP12"));
    const QByteArray stored = backdropRecord();
    w->loadBackdrop();
    w->toggleBackgroundSelector();
    // An empty answer stands for a cancelled colour dialog.
    dialogs().expectColor(std::nullopt);
    w->onSelectorButtonClicked(0);
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_TRUE(dialogs().shown()[0].isColor);
    // The dialog starts at Blue, the colour the window kept under the wallpaper.
    EXPECT_EQ(dialogs().shown()[0].colorStart, Blue);
    // Cancelling brings the stored wallpaper back on screen, leaves the setting and file as they
    // were, and still closes the selector.
    EXPECT_FALSE(backdropImage(*w)->isHidden());
    EXPECT_EQ(shared::BackdropSetting, StoredVariant::fromString("WP12"));
    EXPECT_EQ(backdropRecord(), stored);
    EXPECT_FALSE(selectorOpen());
    EXPECT_EQ(w->statusText(), "Main Menu");
}

TEST_F(BackgroundSelectorTest, ChosenColourIsShownAndStoredAtOnce)
{
    storeBackdrop(StoredVariant::fromLong(255));
    w->loadBackdrop();
    w->toggleBackgroundSelector();
    dialogs().expectColor(QColor(0, 0x80, 0x40));
    w->onSelectorButtonClicked(0);
    // The dialog starts from the window's current colour, here the red of the stored 255.
    EXPECT_EQ(dialogs().shown().at(0).colorStart, QColor(255, 0, 0));
    EXPECT_EQ(backdropRecord().left(6), bytes({0x03, 0x00, 0x00, 0x80, 0x40, 0x00}));
    // The chosen colour is stored at once and its number is 0x408000 for QColor(0, 0x80, 0x40):
    // red in the lowest byte and blue in the highest.
    EXPECT_EQ(shared::BackdropSetting, StoredVariant::fromLong(0x408000));
    EXPECT_EQ(w->backColor(), QColor(0, 0x80, 0x40));
    EXPECT_TRUE(backdropImage(*w)->isHidden());
    EXPECT_EQ(w->statusText(), "Main Menu");
}

TEST_F(BackgroundSelectorTest, UseDefaultStoresDefAndShowsTheDefaultColour)
{
    storeBackdrop(StoredVariant::fromString("WP2"));
    w->loadBackdrop();
    w->toggleBackgroundSelector();
    w->onSelectorButtonClicked(1);
    EXPECT_TRUE(backdropRecord().startsWith(bytes({0x08, 0x00, 0x03, 0x00, 'D', 'e', 'f'})));
    // Other windows receive the colour's number, never "Def".
    EXPECT_EQ(shared::BackdropSetting, StoredVariant::fromLong(appearance::ButtonFaceColorNumber));
    EXPECT_EQ(w->backColor(), buttonFace());
    EXPECT_TRUE(backdropImage(*w)->isHidden());
    EXPECT_EQ(w->testState().backdropChoice, 0);
    EXPECT_FALSE(selectorOpen());
}

TEST_F(BackgroundSelectorTest, AChoiceThatCannotBeSavedIsToldAndShownUntilTheProgramCloses)
{
    enum Choice { Colour, Default, Wallpaper };
    // A new window is made for each choice; the file is set back to "WP2" each time, so its record
    // can be compared before and after.
    for (Choice choice : {Colour, Default, Wallpaper}) {
        SCOPED_TRACE(choice);
        storeBackdrop(StoredVariant::fromString("WP2"));
        const QByteArray stored = backdropRecord();
        w = std::make_unique<MainMenuWindow>();
        w->loadBackdrop();
        dialogs().clear();
        w->toggleBackgroundSelector();
        if (choice == Wallpaper) w->onThumbnailClicked(4);
        if (choice == Colour) dialogs().expectColor(QColor(0, 0x80, 0x40));
        dialogs().expectMessage(platform::OK);
        // The next write fails, so the choice can be shown but not stored.
        platform::FileFaults::failNext(platform::FileFaults::Write);
        w->onSelectorButtonClicked(choice == Colour ? 0 : choice == Default ? 1 : 2);

        const platform::MessageBox& box = dialogs().lastMessage();
        EXPECT_EQ(box.text, "The background could not be saved.\rIt is shown until Quillory is closed.");
        EXPECT_EQ(box.title, "Background Selector");
        EXPECT_EQ(box.buttons, platform::Buttons::OKOnly);
        EXPECT_EQ(box.icon, platform::Icon::Exclamation);
        // The colour choice also shows its colour dialog, so it counts two boxes against one for
        // the others.
        EXPECT_EQ(dialogs().shown().size(), choice == Colour ? 2 : 1);
        // The file still holds the "WP2" record from before the choice.
        EXPECT_EQ(backdropRecord(), stored);
        EXPECT_FALSE(selectorOpen());
        EXPECT_EQ(w->testState().backdropChoice, 0);

        // Reloading the window (a change of display mode does) keeps the choice on screen.
        for (int load = 0; load < 2; ++load) {
            switch (choice) {
            case Colour:
                EXPECT_EQ(shared::BackdropSetting, StoredVariant::fromLong(0x408000));
                EXPECT_EQ(w->backColor(), QColor(0, 0x80, 0x40));
                EXPECT_TRUE(backdropImage(*w)->isHidden());
                break;
            case Default:
                EXPECT_EQ(shared::BackdropSetting, StoredVariant::fromLong(appearance::ButtonFaceColorNumber));
                EXPECT_EQ(w->backColor(), buttonFace());
                EXPECT_TRUE(backdropImage(*w)->isHidden());
                break;
            case Wallpaper:
                EXPECT_EQ(shared::BackdropSetting, StoredVariant::fromString("WP5"));
                EXPECT_FALSE(backdropImage(*w)->isHidden());
                break;
            }
            w->loadBackdrop();
        }
        // Reloading raises no further message box.
        EXPECT_EQ(dialogs().shown().size(), choice == Colour ? 2 : 1);
    }
}

TEST_F(BackgroundSelectorTest, PreviewStaysWhenTheMenuClosesTheSelector)
{
    w->loadBackdrop();
    w->toggleBackgroundSelector();
    w->onThumbnailClicked(2);
    // The pixmap's cache key identifies the preview, so the check below proves the very same
    // picture is still shown.
    const qint64 preview = backdropImage(*w)->pixmap().cacheKey();
    w->toggleBackgroundSelector();
    EXPECT_FALSE(selectorOpen());
    EXPECT_FALSE(backdropImage(*w)->isHidden());
    EXPECT_EQ(backdropImage(*w)->pixmap().cacheKey(), preview);
    // Closing from the menu leaves the preview on screen but stores nothing and keeps the setting.
    EXPECT_EQ(shared::BackdropSetting, StoredVariant::fromLong(16711680));
    EXPECT_TRUE(backdropRecord().isEmpty());
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
}

TEST_F(BackgroundSelectorTest, CancelShowsTheSettingAgain)
{
    storeBackdrop(StoredVariant::fromLong(255));
    w->loadBackdrop();
    w->toggleBackgroundSelector();
    // Cancel (button 3) drops the previewed thumbnail and shows the stored setting again: the red
    // colour with the picture hidden.
    w->onThumbnailClicked(7);
    w->onSelectorButtonClicked(3);
    EXPECT_TRUE(backdropImage(*w)->isHidden());
    EXPECT_EQ(w->backColor(), QColor(255, 0, 0));
    EXPECT_EQ(w->statusText(), "Main Menu");
    EXPECT_FALSE(selectorOpen());
    // The stored record still holds the colour 255 written before the test.
    EXPECT_TRUE(backdropRecord().startsWith(bytes({0x03, 0x00, 0xFF, 0x00, 0x00, 0x00})));
}

// The last thumbnail clicked is remembered across a cancel; choosing it later must show it even
// though the reopened selector hid the picture under the colour setting.
TEST_F(BackgroundSelectorTest, UseAboveAfterReopeningShowsTheStoredWallpaper)
{
    storeBackdrop(StoredVariant::fromLong(255));
    w->loadBackdrop();
    w->toggleBackgroundSelector();
    w->onThumbnailClicked(4);
    w->onSelectorButtonClicked(3);
    w->toggleBackgroundSelector();
    // Precondition: reopening showed the colour setting, so any wallpaper seen after Use above
    // must come from that choice.
    ASSERT_TRUE(backdropImage(*w)->isHidden());
    w->onSelectorButtonClicked(2);
    // The remembered index 4 is stored as "WP5" and the picture shown again.
    EXPECT_TRUE(backdropRecord().startsWith(bytes({0x08, 0x00, 0x03, 0x00, 'W', 'P', '5'})));
    EXPECT_FALSE(backdropImage(*w)->isHidden());
    EXPECT_FALSE(backdropImage(*w)->pixmap().isNull());
}

}  // namespace
