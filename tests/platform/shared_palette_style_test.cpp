#include "platform/widgets/shared_palette_style.h"

#include <QImage>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The style under the shared one: notes the palette of every option it is asked to draw with, as
// the platform's style keys its cached pictures by that palette.
class NotingStyle : public QProxyStyle {
public:
    NotingStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        palettes.push_back(option->palette);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable std::vector<QPalette> palettes;
};

struct Drawn {
    qint64 buttonKey;    // the button's own palette, as Qt gave it
    QPalette drawnWith;  // what the platform's style was handed
    QPalette leftInOption;
};

// A window of the program's kind: a panel coloured by the program, a button on it, drawn once.
Drawn drawButtonInNewWindow(platform::SharedPaletteStyle& style, NotingStyle& noting, const QColor& panel,
                            QPalette::ColorGroup group = QPalette::Active)
{
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, panel);
    window.setPalette(palette);
    QPushButton button("OK", &window);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(0, 0, 80, 24);
    option.text = "OK";
    option.palette.setCurrentColorGroup(group);
    const QPalette before = option.palette;
    QImage image(80, 24, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    style.drawControl(QStyle::CE_PushButton, &option, &painter, &button);
    EXPECT_FALSE(noting.palettes.empty());
    Drawn drawn{button.palette().cacheKey(), noting.palettes.back(), option.palette};
    EXPECT_TRUE(drawn.leftInOption.isCopyOf(before)) << "the caller's option keeps its own palette";
    return drawn;
}

}  // namespace

// Each new window's controls get palettes with new cache keys, so the platform's style would cache
// their pictures under new keys at every opening; the shared style hands it one palette per colours.
TEST(SharedPaletteStyle, aWindowMadeAgainInTheSameColoursIsDrawnWithTheSamePalette)
{
    auto* noting = new NotingStyle;
    platform::SharedPaletteStyle style(noting);
    const Drawn first = drawButtonInNewWindow(style, *noting, QColor(0xC0, 0xC0, 0xC0));
    const Drawn second = drawButtonInNewWindow(style, *noting, QColor(0xC0, 0xC0, 0xC0));
    const Drawn other = drawButtonInNewWindow(style, *noting, QColor(0x80, 0xFF, 0xFF));
    const Drawn third = drawButtonInNewWindow(style, *noting, QColor(0xC0, 0xC0, 0xC0));

    ASSERT_NE(first.buttonKey, second.buttonKey) << "Qt gives each new window's button a palette of its own";
    EXPECT_EQ(first.drawnWith.cacheKey(), second.drawnWith.cacheKey());
    EXPECT_EQ(first.drawnWith.cacheKey(), third.drawnWith.cacheKey());
    EXPECT_NE(first.drawnWith.cacheKey(), other.drawnWith.cacheKey());
    EXPECT_EQ(other.drawnWith.color(QPalette::Window), QColor(0x80, 0xFF, 0xFF));
    EXPECT_EQ(third.drawnWith.color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
}

TEST(SharedPaletteStyle, theColourGroupOfTheOptionIsKept)
{
    auto* noting = new NotingStyle;
    platform::SharedPaletteStyle style(noting);
    const Drawn active = drawButtonInNewWindow(style, *noting, Qt::yellow, QPalette::Active);
    const Drawn disabled = drawButtonInNewWindow(style, *noting, Qt::yellow, QPalette::Disabled);
    EXPECT_EQ(active.drawnWith.cacheKey(), disabled.drawnWith.cacheKey());
    EXPECT_EQ(active.drawnWith.currentColorGroup(), QPalette::Active);
    EXPECT_EQ(disabled.drawnWith.currentColorGroup(), QPalette::Disabled);
}

// The menu bar's arrow for menus that do not fit is read only when drawn: it must then be the
// platform style's own arrow, at every size it is asked for, on a menu bar too narrow for its menus.
TEST(SharedPaletteStyle, theMenuBarArrowIsThePlatformStylesOwn)
{
    QStyle* fusion = QStyleFactory::create("Fusion");
    const QIcon own = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    platform::SharedPaletteStyle style(fusion);
    const QIcon arrow = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_FALSE(arrow.isNull());
    for (const int side : {12, 16, 24}) {
        EXPECT_EQ(arrow.actualSize(QSize(side, side)), own.actualSize(QSize(side, side))) << side;
        EXPECT_EQ(arrow.pixmap(side, side).toImage(), own.pixmap(side, side).toImage()) << side;
    }

    QMenuBar bar;
    bar.setStyle(&style);
    for (const char* title : {"&File", "&Edit", "&Options", "&Window", "&Help"}) bar.addMenu(title);
    bar.resize(60, 30);
    bar.show();
    QCoreApplication::processEvents();
    QToolButton* shown = nullptr;
    for (auto* button : bar.findChildren<QToolButton*>())
        if (button->isVisible()) shown = button;
    ASSERT_NE(shown, nullptr) << "the menu bar shows its arrow";
    const QImage drawn = shown->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) colours.insert(drawn.pixel(x, y));
    EXPECT_GT(colours.size(), 2) << "an arrow on the button, not a plain face";
}
