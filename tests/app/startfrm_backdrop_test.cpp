/*
 * Tests how Startfrm reads, previews and stores its main-window backdrop. LoadMainBackground turns
 * the stored backdrop record into Common1::BackdropSetting, the window colour or the wallpaper
 * label Image1, and reads the panel colour into Common1::CurrentPanelColor. mOBC_Click toggles the
 * selector panel. Image3_Click previews a thumbnail, and Command1_Click with 0 to 3 picks a
 * colour, the default, the previewed wallpaper, or cancels. Each test gets a fresh window made
 * after Common1::ResetAll and calls LoadMainBackground before opening the selector; results are
 * read from Common1, the widgets and the raw bytes of GKOLV1.Fil.
 */
#include "app/startfrm.h"

#include "appearance/backdrop.h"
#include "common/common1.h"
#include "common/settings_store.h"
#include "platform/file_faults.h"
#include "support/fixture.h"

#include <QFrame>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

#include <memory>

using settings::StoredVariant;
using testing_support::ProgramTest;

namespace {

// The colour that the fallback number 16711680 yields: the number reads as 0x00BBGGRR, so 0xFF0000
// puts 255 in blue; likewise 255 gives red.
const QColor Blue(0, 0, 255);

class BackgroundSelectorTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Common1::ResetAll();
        // Made after ResetAll so the window starts from the cleared shared settings rather than
        // those a previous test left.
        w = std::make_unique<Startfrm>();
    }
    void TearDown() override
    {
        // The window goes before the base TearDown, so it is destroyed while the fixture it was
        // built under still stands.
        w.reset();
        ProgramTest::TearDown();
    }

    void storeBackdrop(const StoredVariant& value)
    {
        ASSERT_TRUE(settings::WriteSettingVariant(settings::BackdropRec, value));
    }
    // Record 3 of the backdrop file, or nothing when the file holds no such record.
    QByteArray backdropRecord() const
    {
        // Records are ten bytes and counted from one, so record 3 starts at offset (3 - 1) * 10 =
        // 20; an absent file or a short one yields an empty or short array.
        return fileExists("GKOLV1.Fil") ? fileBytes("GKOLV1.Fil").mid(20, 10) : QByteArray();
    }
    // Builds raw record bytes from small integers, each cut to one char, so expected records can
    // be written byte by byte.
    static QByteArray bytes(std::initializer_list<int> values)
    {
        QByteArray out;
        for (int v : values) out.append(char(v));
        return out;
    }
    QList<int> thumbnailsMarked() const
    {
        QList<int> marked;
        // A thumbnail counts as marked when its Appearance property reads 0; every other value
        // leaves it unmarked.
        for (int i = 0; i < 16; ++i)
            if (w->Image3[i]->property("Appearance").toInt() == 0) marked.append(i);
        return marked;
    }
    // Both the visible panel and the SelectorOpen state are required, so a hidden panel with the
    // flag still set counts as closed.
    bool selectorOpen() const { return !w->SSPanel4->isHidden() && w->BackdropSelectorOpen == Startfrm::SelectorOpen; }
    // The colour "Def" must produce: the application palette's button face, not a fixed value.
    static QColor buttonFace() { return QGuiApplication::palette().color(QPalette::Button); }

    std::unique_ptr<Startfrm> w;
};

// With no stored record the load falls back to blue, hides the wallpaper and names the panel
// colour Default, yet leaves record 3 absent from the file.
TEST_F(BackgroundSelectorTest, FirstStartShowsBrightBlueAndWritesNothing)
{
    w->LoadMainBackground();
    EXPECT_EQ(Common1::BackdropSetting, StoredVariant::fromLong(16711680));
    EXPECT_EQ(w->backColor(), Blue);
    EXPECT_TRUE(w->Image1->isHidden());
    EXPECT_EQ(Common1::CurrentPanelColor, "Default");
    EXPECT_TRUE(backdropRecord().isEmpty());
}

TEST_F(BackgroundSelectorTest, StartUpReadsEachStoredForm)
{
    const QColor untouched(0, 128, 0);
    struct Case {
        StoredVariant stored;
        StoredVariant setting;  // what the load leaves in BackdropSetting
        bool wallpaper;
        QColor color;           // the window's colour when no wallpaper shows
    };
    // "Def" matches after trailing spaces are trimmed but not in lower case, while the WP prefix
    // loads a wallpaper in either case; an empty string falls back to blue.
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
        // Taken after the store, so any write made by the load shows up as a change.
        const QByteArray before = fileBytes("GKOLV1.Fil");
        // Reset before every load so a case that leaves the colour alone is seen to keep this
        // green.
        w->setBackColor(untouched);
        w->Image1->clear();
        w->LoadMainBackground();
        EXPECT_EQ(Common1::BackdropSetting, c.setting);
        EXPECT_EQ(w->Image1->isHidden(), !c.wallpaper);
        EXPECT_EQ(w->Image1->pixmap().isNull(), !c.wallpaper);
        EXPECT_EQ(w->backColor(), c.color);
        EXPECT_EQ(fileBytes("GKOLV1.Fil"), before);  // fallbacks are never written back
    }
}

TEST_F(BackgroundSelectorTest, PanelColourIsReadUntrimmedOrDefault)
{
    // Empty or all-blank text becomes Default; anything else, spaces included, is kept exactly as
    // stored.
    const struct { const char* stored; const char* loaded; } cases[] = {
        {"", "Default"}, {"   ", "Default"}, {"12632256", "12632256"}, {" 255 ", " 255 "}};
    for (const auto& c : cases) {
        ASSERT_TRUE(settings::WriteSettingString(settings::MainPanelColorRec, c.stored));
        w->LoadMainBackground();
        EXPECT_EQ(Common1::CurrentPanelColor, c.loaded) << '"' << c.stored << '"';
    }
}

TEST_F(BackgroundSelectorTest, MenuItemOpensAndClosesTheSelector)
{
    w->LoadMainBackground();
    w->mOBC_Click();
    ASSERT_TRUE(selectorOpen());
    // The busy pointer must have gone up while the thumbnails loaded and be back to the default
    // once the selector is open.
    EXPECT_TRUE(pointer().history.contains(platform::PointerKind::Busy));
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
    EXPECT_EQ(w->statusText(), "Background Selector");
    for (QLabel* thumbnail : w->Image3) {
        EXPECT_FALSE(thumbnail->pixmap().isNull());
        EXPECT_LE(thumbnail->pixmap().width(), thumbnail->width());  // thumbnails, not full pictures
    }
    EXPECT_TRUE(thumbnailsMarked().isEmpty());
    EXPECT_TRUE(w->Shape2->isHidden());
    // Use Above stays disabled until a thumbnail has been clicked, since with the blue setting
    // there is nothing to use yet.
    EXPECT_FALSE(w->Command1[2]->isEnabled());

    pointer().history.clear();
    w->mOBC_Click();
    EXPECT_TRUE(w->SSPanel4->isHidden());
    EXPECT_EQ(w->BackdropSelectorOpen, 0);
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
    // Closing empties every thumbnail, so their pictures are held only while the selector is open.
    for (QLabel* thumbnail : w->Image3) EXPECT_TRUE(thumbnail->pixmap().isNull());
    EXPECT_TRUE(backdropRecord().isEmpty());
}

TEST_F(BackgroundSelectorTest, UseAboveStoresTheClickedWallpaperAndTheNextOpeningFramesIt)
{
    w->LoadMainBackground();
    w->mOBC_Click();
    // Thumbnail index i names wallpaper WP(i + 1): index 4 becomes WP5, and index 5 in the mouse
    // test becomes WP6.
    w->Image3_Click(4);
    EXPECT_TRUE(w->Command1[2]->isEnabled());
    EXPECT_EQ(thumbnailsMarked(), QList<int>{4});
    EXPECT_FALSE(w->Shape2->isHidden());
    EXPECT_EQ(w->Shape2->pos(), w->Image3[4]->pos() - QPoint(2, 2));  // 30 twips at 15 twips a pixel
    EXPECT_FALSE(w->Image1->isHidden());
    EXPECT_FALSE(w->Image1->pixmap().isNull());
    // Only a preview so far.
    EXPECT_EQ(Common1::BackdropSetting, StoredVariant::fromLong(16711680));
    EXPECT_TRUE(backdropRecord().isEmpty());

    w->Command1_Click(2);
    // A string record is a two-byte tag 8, a two-byte length (3 here), then the characters.
    EXPECT_TRUE(backdropRecord().startsWith(bytes({0x08, 0x00, 0x03, 0x00, 'W', 'P', '5'})));
    EXPECT_EQ(Common1::BackdropSetting, StoredVariant::fromString("WP5"));
    EXPECT_FALSE(selectorOpen());
    // Applying a choice resets the pending choice to 0.
    EXPECT_EQ(w->BackdropChoice, 0);
    EXPECT_EQ(w->statusText(), "Main Menu");
    EXPECT_FALSE(w->Image1->isHidden());

    w->mOBC_Click();
    EXPECT_EQ(thumbnailsMarked(), QList<int>{4});
    EXPECT_FALSE(w->Shape2->isHidden());
    EXPECT_EQ(w->Shape2->pos(), w->Image3[4]->pos() - QPoint(2, 2));
    EXPECT_TRUE(w->Command1[2]->isEnabled());  // stays enabled for the run
}

TEST_F(BackgroundSelectorTest, ThumbnailsAndButtonsAnswerTheMouse)
{
    w->LoadMainBackground();
    w->mOBC_Click();
    QLabel* thumbnail = w->Image3[5];
    const QPointF inside(thumbnail->width() / 2, thumbnail->height() / 2);
    QMouseEvent rightPress(QEvent::MouseButtonPress, inside, thumbnail->mapToGlobal(inside), Qt::RightButton,
                           Qt::RightButton, Qt::NoModifier);
    QMouseEvent rightRelease(QEvent::MouseButtonRelease, inside, thumbnail->mapToGlobal(inside), Qt::RightButton,
                             Qt::NoButton, Qt::NoModifier);
    // Sent straight to the thumbnail, so the press and release arrive without an event loop.
    QCoreApplication::sendEvent(thumbnail, &rightPress);
    QCoreApplication::sendEvent(thumbnail, &rightRelease);
    EXPECT_TRUE(w->PendingBackdrop.isEmpty());  // only the left button clicks

    QMouseEvent press(QEvent::MouseButtonPress, inside, thumbnail->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, thumbnail->mapToGlobal(inside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(thumbnail, &press);
    QCoreApplication::sendEvent(thumbnail, &release);
    EXPECT_EQ(w->PendingBackdrop, "WP6");
    EXPECT_EQ(thumbnailsMarked(), QList<int>{5});

    // Clicking the real button must reach the same handler as Command1_Click(2).
    w->Command1[2]->click();
    EXPECT_FALSE(selectorOpen());
    EXPECT_TRUE(backdropRecord().startsWith(bytes({0x08, 0x00, 0x03, 0x00, 'W', 'P', '6'})));
}

TEST_F(BackgroundSelectorTest, WallpaperNamedWithoutCapitalsIsShownButNotMarked)
{
    // Lower-case wp loads the wallpaper, but opening the selector hides it and marks no thumbnail,
    // since the marking matches only capital WP.
    storeBackdrop(StoredVariant::fromString("wp3"));
    w->LoadMainBackground();
    EXPECT_FALSE(w->Image1->isHidden());
    w->mOBC_Click();
    EXPECT_TRUE(w->Image1->isHidden());
    EXPECT_TRUE(thumbnailsMarked().isEmpty());
    EXPECT_TRUE(w->Shape2->isHidden());
}

TEST_F(BackgroundSelectorTest, StoredWallpaperOutsideTheSixteenMarksNothing)
{
    // WP17 lies past the sixteen thumbnails: the selector still opens, with nothing marked and no
    // frame.
    storeBackdrop(StoredVariant::fromString("WP17"));
    w->LoadMainBackground();
    w->mOBC_Click();
    EXPECT_TRUE(selectorOpen());
    EXPECT_TRUE(thumbnailsMarked().isEmpty());
    EXPECT_TRUE(w->Shape2->isHidden());
}

TEST_F(BackgroundSelectorTest, CancelledColourDialogBringsTheWallpaperBackAndWritesNothing)
{
    storeBackdrop(StoredVariant::fromString("WP12"));
    const QByteArray stored = backdropRecord();
    w->LoadMainBackground();
    w->mOBC_Click();
    // Command1 0 opens the colour dialog; answering with no colour stands for Cancel.
    dialogs().expectColor(std::nullopt);
    w->Command1_Click(0);
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_TRUE(dialogs().shown()[0].isColor);
    // The dialog starts at blue rather than anything taken from the stored wallpaper.
    EXPECT_EQ(dialogs().shown()[0].colorStart, Blue);
    EXPECT_FALSE(w->Image1->isHidden());
    EXPECT_EQ(Common1::BackdropSetting, StoredVariant::fromString("WP12"));
    EXPECT_EQ(backdropRecord(), stored);
    EXPECT_FALSE(selectorOpen());
    EXPECT_EQ(w->statusText(), "Main Menu");
}

TEST_F(BackgroundSelectorTest, ChosenColourIsShownAndStoredAtOnce)
{
    storeBackdrop(StoredVariant::fromLong(255));
    w->LoadMainBackground();
    w->mOBC_Click();
    dialogs().expectColor(QColor(0, 0x80, 0x40));
    w->Command1_Click(0);
    // The dialog starts at the colour in force, here red from the stored 255.
    EXPECT_EQ(dialogs().shown().at(0).colorStart, QColor(255, 0, 0));
    // A number record is tag 3 and then four little-endian bytes: 0x408000 is stored as 00 80 40
    // 00, which is the chosen green-blue in 0x00BBGGRR form.
    EXPECT_EQ(backdropRecord().left(6), bytes({0x03, 0x00, 0x00, 0x80, 0x40, 0x00}));
    EXPECT_EQ(Common1::BackdropSetting, StoredVariant::fromLong(0x408000));
    EXPECT_EQ(w->backColor(), QColor(0, 0x80, 0x40));
    EXPECT_TRUE(w->Image1->isHidden());
    EXPECT_EQ(w->statusText(), "Main Menu");
}

TEST_F(BackgroundSelectorTest, UseDefaultStoresDefAndShowsTheDefaultColour)
{
    storeBackdrop(StoredVariant::fromString("WP2"));
    w->LoadMainBackground();
    w->mOBC_Click();
    w->Command1_Click(1);
    // Def is stored as text, while Common1 holds the button-face number for other windows.
    EXPECT_TRUE(backdropRecord().startsWith(bytes({0x08, 0x00, 0x03, 0x00, 'D', 'e', 'f'})));
    // Other windows receive the colour's number, never "Def".
    EXPECT_EQ(Common1::BackdropSetting, StoredVariant::fromLong(appearance::ButtonFaceColorNumber));
    EXPECT_EQ(w->backColor(), buttonFace());
    EXPECT_TRUE(w->Image1->isHidden());
    EXPECT_EQ(w->BackdropChoice, 0);
    EXPECT_FALSE(selectorOpen());
}

TEST_F(BackgroundSelectorTest, AChoiceThatCannotBeSavedIsToldAndShownUntilTheProgramCloses)
{
    enum Choice { Colour, Default, Wallpaper };
    for (Choice choice : {Colour, Default, Wallpaper}) {
        SCOPED_TRACE(choice);
        storeBackdrop(StoredVariant::fromString("WP2"));
        const QByteArray stored = backdropRecord();
        // Each pass builds a new window after storing WP2, so every choice starts from the same
        // stored wallpaper.
        w = std::make_unique<Startfrm>();
        w->LoadMainBackground();
        dialogs().clear();
        w->mOBC_Click();
        if (choice == Wallpaper) w->Image3_Click(4);
        if (choice == Colour) dialogs().expectColor(QColor(0, 0x80, 0x40));
        dialogs().expectMessage(platform::OK);
        // Makes the next file write fail, so the chosen save fails while the earlier storeBackdrop
        // has already succeeded.
        platform::FileFaults::failNext(platform::FileFaults::Write);
        w->Command1_Click(choice == Colour ? 0 : choice == Default ? 1 : 2);

        const platform::MessageBox& box = dialogs().lastMessage();
        EXPECT_EQ(box.text, "The background could not be saved.\rIt is shown until Quillory is closed.");
        EXPECT_EQ(box.title, "Background Selector");
        EXPECT_EQ(box.buttons, platform::Buttons::OKOnly);
        EXPECT_EQ(box.icon, platform::Icon::Exclamation);
        // The colour choice also shows the colour dialog, hence two dialogs rather than one.
        EXPECT_EQ(dialogs().shown().size(), choice == Colour ? 2 : 1);
        EXPECT_EQ(backdropRecord(), stored);
        EXPECT_FALSE(selectorOpen());
        EXPECT_EQ(w->BackdropChoice, 0);

        // Reloading the window (a change of display mode does) keeps the choice on screen.
        for (int load = 0; load < 2; ++load) {
            switch (choice) {
            case Colour:
                EXPECT_EQ(Common1::BackdropSetting, StoredVariant::fromLong(0x408000));
                EXPECT_EQ(w->backColor(), QColor(0, 0x80, 0x40));
                EXPECT_TRUE(w->Image1->isHidden());
                break;
            case Default:
                EXPECT_EQ(Common1::BackdropSetting, StoredVariant::fromLong(appearance::ButtonFaceColorNumber));
                EXPECT_EQ(w->backColor(), buttonFace());
                EXPECT_TRUE(w->Image1->isHidden());
                break;
            case Wallpaper:
                EXPECT_EQ(Common1::BackdropSetting, StoredVariant::fromString("WP5"));
                EXPECT_FALSE(w->Image1->isHidden());
                break;
            }
            w->LoadMainBackground();
        }
        // Reloads must not repeat the message: the count is the same as before them.
        EXPECT_EQ(dialogs().shown().size(), choice == Colour ? 2 : 1);
    }
}

TEST_F(BackgroundSelectorTest, PreviewStaysWhenTheMenuClosesTheSelector)
{
    w->LoadMainBackground();
    w->mOBC_Click();
    w->Image3_Click(2);
    // The cache key shows that the very same pixmap stays, not a reloaded copy.
    const qint64 preview = w->Image1->pixmap().cacheKey();
    w->mOBC_Click();
    EXPECT_FALSE(selectorOpen());
    EXPECT_FALSE(w->Image1->isHidden());
    EXPECT_EQ(w->Image1->pixmap().cacheKey(), preview);
    // Closing by the menu keeps the preview on screen but stores nothing and leaves the setting at
    // blue.
    EXPECT_EQ(Common1::BackdropSetting, StoredVariant::fromLong(16711680));
    EXPECT_TRUE(backdropRecord().isEmpty());
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
}

TEST_F(BackgroundSelectorTest, CancelShowsTheSettingAgain)
{
    storeBackdrop(StoredVariant::fromLong(255));
    w->LoadMainBackground();
    w->mOBC_Click();
    // The preview of thumbnail 7 is thrown away by Cancel, which shows the stored red colour
    // again.
    w->Image3_Click(7);
    w->Command1_Click(3);
    EXPECT_TRUE(w->Image1->isHidden());
    EXPECT_EQ(w->backColor(), QColor(255, 0, 0));
    EXPECT_EQ(w->statusText(), "Main Menu");
    EXPECT_FALSE(selectorOpen());
    // The record still holds the 255 written at the start, as tag 3 and FF 00 00 00.
    EXPECT_TRUE(backdropRecord().startsWith(bytes({0x03, 0x00, 0xFF, 0x00, 0x00, 0x00})));
}

// The last thumbnail clicked is remembered across a cancel; choosing it later must show it even
// though the reopened selector hid the picture under the colour setting.
TEST_F(BackgroundSelectorTest, UseAboveAfterReopeningShowsTheStoredWallpaper)
{
    storeBackdrop(StoredVariant::fromLong(255));
    w->LoadMainBackground();
    w->mOBC_Click();
    w->Image3_Click(4);
    w->Command1_Click(3);
    w->mOBC_Click();
    // Reopening hid the remembered preview because the setting is a colour; Use Above must show it
    // again.
    ASSERT_TRUE(w->Image1->isHidden());
    w->Command1_Click(2);
    EXPECT_TRUE(backdropRecord().startsWith(bytes({0x08, 0x00, 0x03, 0x00, 'W', 'P', '5'})));
    EXPECT_FALSE(w->Image1->isHidden());
    EXPECT_FALSE(w->Image1->pixmap().isNull());
}

}  // namespace
