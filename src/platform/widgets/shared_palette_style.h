#pragma once
// The program's style: the platform's own, drawing every control with one palette for each set of
// colours. Qt's style keeps the pictures it draws (header sections, scroll bars, buttons) in the
// pixmap cache under a key made with the palette's cache key, and a window that colours its panels
// gives each of its controls a palette of its own, with a new cache key every time the window is
// made. Qt keeps every key string it was ever given for the rest of the run, even after the picture
// and the cache are gone, so each opening of such a window added its keys for good. With one
// palette for each set of colours, a window opened again draws under the keys it used before.
//
// It also reads the arrow a menu bar shows when its menus do not fit only when the arrow is first
// drawn. Every menu bar asks for it as it is made, and reading the style's picture files starts
// Qt's image plugins: a cost the main window paid before its first paint, for an arrow seldom shown.

#include <QPalette>
#include <QProxyStyle>

#include <vector>

namespace platform {

class SharedPaletteStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // The palette drawn with for these colours: the first palette drawn with them.
    const QPalette& sharedPalette(const QPalette& palette) const;

private:
    class SharedInOption;

    // Each set of colours drawn so far, up to a bound past which a palette is drawn as it comes.
    mutable std::vector<QPalette> palettes_;
    // The last palette asked for, by its cache key, and the one it was given.
    mutable qint64 lastKey_ = 0;
    mutable size_t lastIndex_ = 0;
};

// Makes the program's style the application's (before any window is made).
void installSharedPaletteStyle();

}  // namespace platform
