/*
 * Tests the backdrop helpers that turn stored colour numbers into colours, choose between a colour
 * and a wallpaper, and apply either to a window and its image label. A colour number keeps red in
 * its low byte and blue in its high byte, and numbers with the top bit set follow the application
 * palette. Wallpapers come built in, but a picture of the same name in the program folder takes
 * their place, even when it cannot be read. On load a window gets either its fill colour or a
 * sized, hidden wallpaper label, and activation then decides whether that label is shown.
 */
#include "appearance/backdrop.h"

#include "common/shared.h"
#include "support/fixture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QWidget>

using settings::StoredVariant;
using testing_support::ProgramTest;

namespace {

class BackdropTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The shared state is reset so that a BackdropSetting left by an earlier test cannot
        // change the window tests.
        shared::resetAll();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
    }

    // A picture of a size no built-in wallpaper has, so the test can tell which file was read.
    void writePicture(const QString& name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // An ASSERT inside a void helper returns only from the helper, so the test goes on but is
        // still marked failed.
        ASSERT_TRUE(image.save(&buffer, "JPG"));
        writeFile(name, bytes);
    }
};

TEST_F(BackdropTest, ColourNumbersAreRedLowBlueHigh)
{
    // Worked numbers: 0x123456 gives red 0x56 from the low byte, green 0x34 and blue 0x12, and
    // 12632256 is 0xC0C0C0, which gives 192 in each channel.
    const struct { double number; QColor color; } cases[] = {
        {0, QColor(0, 0, 0)},
        {255, QColor(255, 0, 0)},
        {65280, QColor(0, 255, 0)},
        {16711680, QColor(0, 0, 255)},
        {12632256, QColor(192, 192, 192)},
        {16777215, QColor(255, 255, 255)},
        {0x123456, QColor(0x56, 0x34, 0x12)},
    };
    for (const auto& c : cases) {
        const std::optional<QColor> color = appearance::colorFromNumber(c.number);
        ASSERT_TRUE(color.has_value()) << c.number;
        EXPECT_EQ(*color, c.color) << c.number;
        // The reverse conversion must give the same number back as a qint32, so each case is
        // checked both ways.
        EXPECT_EQ(appearance::numberFromColor(c.color), qint32(c.number));
    }
}

TEST_F(BackdropTest, SystemColourNumbersFollowThePalette)
{
    const QPalette palette = QGuiApplication::palette();
    const struct { qint64 number; QPalette::ColorRole role; } cases[] = {
        {0x8000000F, QPalette::Button},
        {0x80000005, QPalette::Base},
        {0x80000008, QPalette::Text},
        {0x80000012, QPalette::ButtonText},
    };
    for (const auto& c : cases) {
        // The unsigned value is reinterpreted as a signed 32-bit number before it becomes a
        // double. For example, 0x8000000F becomes -2147483633, the same value as
        // ButtonFaceColorNumber below.
        const std::optional<QColor> color = appearance::colorFromNumber(double(qint32(quint32(c.number))));
        ASSERT_TRUE(color.has_value()) << std::hex << c.number;
        EXPECT_EQ(*color, palette.color(c.role)) << std::hex << c.number;
    }
    EXPECT_EQ(appearance::ButtonFaceColorNumber, -2147483633);
    EXPECT_EQ(appearance::colorFromNumber(appearance::ButtonFaceColorNumber), palette.color(QPalette::Button));
}

TEST_F(BackdropTest, NumbersThatNameNoColourGiveNothing)
{
    // These cases are 16777216, one past white; a negative number; a system index, 0x63, that maps
    // to no palette role; and values just below the qint32 range and just above the 32-bit range.
    for (const double n : {16777216.0, -1.0, double(qint32(0x80000063)), -2147483649.0, 4294967296.0})
        EXPECT_FALSE(appearance::colorFromNumber(n).has_value()) << n;
}

TEST_F(BackdropTest, BackdropSettingAsColour)
{
    EXPECT_EQ(appearance::backdropColor(StoredVariant::fromLong(16711680)), QColor(0, 0, 255));
    EXPECT_EQ(appearance::backdropColor(StoredVariant::fromLong(appearance::ButtonFaceColorNumber)),
              QGuiApplication::palette().color(QPalette::Button));
    // A stored string that holds a whole number is read as a colour number, so "255" gives red.
    EXPECT_EQ(appearance::backdropColor(StoredVariant::fromString("255")), QColor(255, 0, 0));
    // A wallpaper name, "def" in either case, an empty string, a partly numeric string and an
    // empty variant all give no colour.
    for (const char* text : {"WP5", "def", "Def", "", "12abc"})
        EXPECT_FALSE(appearance::backdropColor(StoredVariant::fromString(text)).has_value()) << text;
    EXPECT_FALSE(appearance::backdropColor(StoredVariant()).has_value());
}

TEST_F(BackdropTest, WallpaperNameIsTheFirstTwoLettersUpperCased)
{
    // Only the first two letters are compared, whatever their case, so "WPx" and a bare "WP"
    // count; a leading space or reversed letters do not.
    for (const char* text : {"WP1", "wp3", "Wp16", "WPx", "WP"})
        EXPECT_TRUE(appearance::isWallpaperName(text)) << text;
    for (const char* text : {"", "W", " WP1", "16711680", "Def", "PW1"})
        EXPECT_FALSE(appearance::isWallpaperName(text)) << text;
}

TEST_F(BackdropTest, BuiltInWallpapersLoadAndAFolderCopyOverridesThem)
{
    for (int n = 1; n <= 16; ++n)
        EXPECT_FALSE(appearance::loadWallpaper(QString("WP%1").arg(n)).isNull()) << n;
    const QSize builtIn = appearance::loadWallpaper("WP5").size();
    EXPECT_EQ(appearance::loadWallpaper("wp5").size(), builtIn);  // names are matched whatever their case

    // A lower-case name with an upper-case extension still replaces WP5, and WP6 keeps its
    // built-in picture.
    writePicture("wp5.JPG", QSize(37, 23));
    EXPECT_EQ(appearance::loadWallpaper("WP5").size(), QSize(37, 23));
    EXPECT_NE(appearance::loadWallpaper("WP6").size(), QSize(37, 23));
}

TEST_F(BackdropTest, MissingOrUnreadablePictureGivesNull)
{
    // Out-of-range numbers, a trailing space, path parts and a resource path all give no picture.
    for (const char* name : {"WP17", "WP0", "WPx", "WP", "", "WP5 ", "../WP5", ":/wallpapers/WP5"})
        EXPECT_TRUE(appearance::loadWallpaper(name).isNull()) << name;
    // A damaged copy in the program folder is not replaced by the built-in picture.
    writeFile("WP3.jpg", QByteArray("not a picture"));
    EXPECT_TRUE(appearance::loadWallpaper("WP3").isNull());
    EXPECT_TRUE(appearance::loadWallpaperThumbnail("WP3", QSize(80, 60)).isNull());
}

TEST_F(BackdropTest, ThumbnailsAreDecodedSmall)
{
    const QPixmap full = appearance::loadWallpaper("WP1");
    ASSERT_GT(full.width(), 80);
    // The thumbnail comes out at exactly the requested size whatever the source's shape; the
    // 400x100 picture also gives 80x60, and an empty size gives a null pixmap.
    EXPECT_EQ(appearance::loadWallpaperThumbnail("WP1", QSize(80, 60)).size(), QSize(80, 60));
    writePicture("WP2.jpg", QSize(400, 100));
    EXPECT_EQ(appearance::loadWallpaperThumbnail("WP2", QSize(80, 60)).size(), QSize(80, 60));
    EXPECT_TRUE(appearance::loadWallpaperThumbnail("WP1", QSize()).isNull());
}

TEST_F(BackdropTest, WorkingWindowShowsAWallpaperOnActivationAndALoadAgainKeepsItInSight)
{
    QWidget window;
    window.resize(100, 100);
    QLabel image1(&window);
    image1.hide();  // as a window is built
    const QColor before = window.palette().color(QPalette::Window);

    shared::BackdropSetting = StoredVariant::fromString("WP4");
    // The label takes the given size even though the window is only 100x100. It gets its picture
    // but stays hidden, and the window's own colour is left alone until activation shows the
    // label.
    appearance::applyBackdropOnLoad(window, image1, QSize(300, 200));
    EXPECT_EQ(image1.geometry(), QRect(0, 0, 300, 200));
    EXPECT_FALSE(image1.pixmap().isNull());
    EXPECT_TRUE(image1.isHidden());
    EXPECT_EQ(window.palette().color(QPalette::Window), before);
    appearance::applyBackdropOnActivate(image1);
    EXPECT_FALSE(image1.isHidden());

    // The load run again on the shown window (after a restore): the wallpaper stays in sight.
    appearance::applyBackdropOnLoad(window, image1, QSize(300, 200));
    EXPECT_FALSE(image1.isHidden());
    // A colour chosen since: the load hides it.
    shared::BackdropSetting = StoredVariant::fromLong(255);
    // A colour setting makes the load hide a wallpaper label that is already showing.
    appearance::applyBackdropOnLoad(window, image1, QSize(300, 200));
    EXPECT_TRUE(image1.isHidden());
}

TEST_F(BackdropTest, WorkingWindowTakesAColourSetting)
{
    QWidget window;
    window.resize(120, 90);
    QLabel image1(&window);
    shared::BackdropSetting = StoredVariant::fromLong(255);
    // The label is sized to the window, the window's palette takes the colour with auto-fill on,
    // and activation keeps the image hidden.
    appearance::applyBackdropOnLoad(window, image1, window.size());
    EXPECT_EQ(image1.geometry(), QRect(0, 0, 120, 90));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(window.autoFillBackground());
    appearance::applyBackdropOnActivate(image1);
    EXPECT_TRUE(image1.isHidden());

    // A setting that is no colour leaves the window's colour as it was.
    shared::BackdropSetting = StoredVariant::fromString("def");
    // The fill colour from the earlier load is kept, so the window stays red.
    appearance::applyBackdropOnLoad(window, image1, window.size());
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(255, 0, 0));
}

}  // namespace
