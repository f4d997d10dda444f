#pragma once
// Keys as the user gives them: to the drop-down list or menu that is open, and the access keys of a
// window as its user meets them (every caption with an underlined letter on its controls, its menu
// bar and its menus, whether the user can see and use it now, and what a press of Alt and that
// letter reaches).

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class QObject;
class QWidget;

namespace testing_support {

// Presses `key` in the pop-up that is open (a drop-down list, a menu), once the window system has
// given it the keyboard. False when none is open.
[[nodiscard]] bool keyToOpenPopup(Qt::Key key);

struct AccessKey {
    QString caption;  // as given, with its "&"
    QString scope;    // empty for the window's controls and its menu bar, else the title of the menu
    QKeySequence key;
    bool usable = false;  // shown, enabled and not covered by another control (a menu item: shown, enabled)
    QObject* holder = nullptr;
};

// Every access key of the window's buttons, labels (for their buddy), menu bar and menu items,
// hidden, covered and greyed ones included. A button that was given no key keeps none.
QList<AccessKey> accessKeysOf(QWidget* window);

// The keys held by two or more usable captions of one scope, as "caption / caption" (sorted), less
// the groups in `allowed` (each a list of the captions that may share their letter).
QStringList sharedAccessKeys(const QList<AccessKey>& keys, const QList<QStringList>& allowed);

// Checks the window in the state it is in: no two usable captions of one scope share a letter beyond
// the groups in `given`, and no press reaches a hidden, covered or greyed holder (a test failure for
// each, naming the captions).
void expectAccessKeysReachOnlyUsableControls(QWidget* window, const QList<QStringList>& given = {});

// Presses Alt and each letter that a hidden, covered or greyed control or menu of the window holds,
// and names those of them the press reached: pressed, given the focus, or a greyed menu opened. The
// usable controls sharing the letter are kept from acting on the press.
QStringList keysReachingUnusable(QWidget* window, const QList<AccessKey>& keys);

}  // namespace testing_support
