#include "platform/widgets/shared_palette_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>

#include <optional>

namespace platform {

namespace {

// Colour sets a run draws with: the backdrop's and the panels' in each window, a few chosen by the
// user. Past this many the style keeps no more, and draws as Qt does.
constexpr size_t MaxPalettes = 64;

// A style's icon read from the style when it is first drawn or measured.
class IconReadWhenDrawn final : public QIconEngine {
public:
    IconReadWhenDrawn(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new IconReadWhenDrawn(*this); }

private:
    const QIcon& icon()
    {
        if (!read_) read_ = style_ ? style_->standardIcon(which_) : QIcon();
        return *read_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> read_;
};

}  // namespace

// Puts the shared palette into the caller's option for one drawing, keeping the option's colour
// group, and gives the option its own palette back afterwards.
class SharedPaletteStyle::SharedInOption {
public:
    SharedInOption(const SharedPaletteStyle& style, const QStyleOption* option)
    {
        if (!option) return;
        const QPalette& shared = style.sharedPalette(option->palette);
        if (shared.isCopyOf(option->palette)) return;
        // The options are the drawing widget's own, made for this one call.
        option_ = const_cast<QStyleOption*>(option);
        own_ = option_->palette;
        const QPalette::ColorGroup group = own_.currentColorGroup();
        option_->palette = shared;
        option_->palette.setCurrentColorGroup(group);
    }
    ~SharedInOption()
    {
        if (option_) option_->palette = own_;
    }
    SharedInOption(const SharedInOption&) = delete;
    SharedInOption& operator=(const SharedInOption&) = delete;

private:
    QStyleOption* option_ = nullptr;
    QPalette own_;
};

const QPalette& SharedPaletteStyle::sharedPalette(const QPalette& palette) const
{
    // A palette's cache key changes with every change of its colours.
    const qint64 key = palette.cacheKey();
    if (key == lastKey_ && lastIndex_ < palettes_.size()) return palettes_[lastIndex_];
    for (size_t k = 0; k < palettes_.size(); ++k) {
        if (palettes_[k].isCopyOf(palette) || palettes_[k] == palette) {
            lastKey_ = key;
            lastIndex_ = k;
            return palettes_[k];
        }
    }
    if (palettes_.size() >= MaxPalettes) return palette;
    palettes_.push_back(palette);
    lastKey_ = key;
    lastIndex_ = palettes_.size() - 1;
    return palettes_.back();
}

void SharedPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
    const SharedInOption shared(*this, option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SharedPaletteStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const SharedInOption shared(*this, option);
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SharedPaletteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const
{
    const SharedInOption shared(*this, option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QIcon SharedPaletteStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                       const QWidget* widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new IconReadWhenDrawn(baseStyle(), standardIcon));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void installSharedPaletteStyle() { QApplication::setStyle(new SharedPaletteStyle); }

}  // namespace platform
