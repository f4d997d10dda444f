#pragma once
// What a screen reader is told about a window's controls.

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace testing_support {

// The name a screen reader reads for `control`. A list box's name on this desktop is its text, so
// for a list box the name it was given is read.
inline QString accessibleNameOf(QWidget* control)
{
    if (qobject_cast<QComboBox*>(control)) return control->accessibleName();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

// The shown boxes, lists and buttons under `root` that carry no name, by class and object name, in
// one text ("" when every one has a name); a list box's own edit box counts with its list.
inline QString unnamedControls(QWidget* root)
{
    QStringList unnamed;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractButton*>(w))
            continue;
        if (qobject_cast<QComboBox*>(w->parentWidget()) && qobject_cast<QLineEdit*>(w)) continue;
        // A grid's corner carries no caption and does nothing here.
        if (w->inherits("QTableCornerButton")) continue;
        if (accessibleNameOf(w).trimmed().isEmpty())
            unnamed << QString(w->metaObject()->className()) + " " + w->objectName();
    }
    return unnamed.join(", ");
}

}  // namespace testing_support
