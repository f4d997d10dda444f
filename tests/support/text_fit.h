#pragma once
// Whether a text shows whole in a label or button at the control's own font: every line within
// the width the control gives its text, and all lines within its height. A word-wrapped label is
// measured wrapped at its width. A button's access-key marker ("&") takes no room.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace testing_support {

// Whether `control` shows `text` whole in its own font: a label inside its frame, margin and
// indent (word-wrapped labels measured wrapped at their width), a push button inside its bevel with
// room for its margin, an option or check button beside its mark. The access-key marker ("&") of a
// button takes no room.
inline bool textFits(const QWidget& control, const QString& text)
{
    if (text.isEmpty()) return true;
    QRect room = control.contentsRect();
    int spare = 0;
    int flags = Qt::AlignLeft | Qt::AlignTop;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        const int indent = label->indent() >= 0      ? label->indent()
                           : label->frameWidth() > 0 ? QFontMetrics(label->font()).horizontalAdvance(u'x') / 2
                                                     : 0;
        room = room.marginsRemoved(QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        spare = indent;
        if (label->wordWrap()) flags |= Qt::TextWordWrap;
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        flags |= Qt::TextShowMnemonic;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        if (const auto* push = qobject_cast<const QPushButton*>(button)) {
            if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
            room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            spare = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        } else {
            room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        }
    }
    // Measured in a box as wide as the room and unboundedly high: what does not fit spills over.
    const QFontMetrics metrics(control.font());
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width() - spare, 100000), flags, text);
    return needed.width() + spare <= room.width() && needed.height() <= room.height();
}

// The control's own text.
inline bool textFits(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return textFits(control, label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return textFits(control, button->text());
    return true;
}

// The buttons, labels and frames of `panel` (itself included) that do not show whole on the form that holds the
// panel: cut by the form's edge or by their own parent's edge, or squeezed below the height they need.
// "" when every control shows whole.
inline QString controlsCutOff(const QWidget& panel)
{
    QStringList cut;
    const QWidget* form = panel.parentWidget();
    if (!form) return "no form";
    const auto name = [](const QWidget* w) {
        const QString text = w->property("text").toString();
        return QString(w->metaObject()->className()) + " " + (text.isEmpty() ? w->objectName() : text);
    };
    QList<const QWidget*> controls{&panel};
    for (const QWidget* w : panel.findChildren<QWidget*>()) controls << w;
    for (const QWidget* w : controls) {
        if (w != &panel
            && (!w->isVisibleTo(&panel)
                || !(qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w)
                     || qobject_cast<const QGroupBox*>(w))))
            continue;
        const QRect onForm(w->mapTo(form, QPoint(0, 0)), w->size());
        const QRect inParent = w->geometry();
        if (!form->rect().contains(onForm) || (w != &panel && !w->parentWidget()->rect().contains(inParent))
            || (qobject_cast<const QAbstractButton*>(w) && w->height() < w->minimumSizeHint().height()))
            cut << name(w);
    }
    return cut.join(", ");
}

}  // namespace testing_support
