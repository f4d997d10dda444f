#pragma once
// Whether a text shows whole in a label or button at the control's own font: every line within
// the width the control gives its text, and all lines within its height. A word-wrapped label is
// measured wrapped at its width. A button's access-key marker ("&") takes no room.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace testing_support {

// The room a control gives its text, in pixels.
inline QRect textArea(const QWidget& control)
{
    QRect area = control.contentsRect();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        const int margin = label->margin();
        area.adjust(margin, margin, -margin, -margin);
        return area;
    }
    if (qobject_cast<const QAbstractButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(&control);
        const int margin = control.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &control);
        const int frame = control.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &control);
        area.adjust(margin / 2 + frame, frame, -(margin / 2 + frame), -frame);
    }
    return area;
}

inline bool textFits(const QWidget& control, const QString& text)
{
    if (text.isEmpty()) return true;
    const QRect area = textArea(control);
    int flags = Qt::AlignLeft | Qt::AlignTop;
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && label->wordWrap())
        flags |= Qt::TextWordWrap;
    if (qobject_cast<const QAbstractButton*>(&control)) flags |= Qt::TextShowMnemonic;
    const QFontMetrics metrics(control.font());
    // Measured in a box as wide as the control and unboundedly high: what does not fit spills over.
    const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), 100000), flags, text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

// The control's own text.
inline bool textFits(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return textFits(control, label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return textFits(control, button->text());
    return true;
}

}  // namespace testing_support
