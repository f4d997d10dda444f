#pragma once
// The keys a window answers itself, whichever of its controls has the focus.
//
// Window keys (Esc, F1, Delete) are window shortcuts. A drop-down list that Esc closes hands the
// same key press on to the window's shortcuts, so a window key made here leaves every key to a
// drop-down list or menu that is open: Esc, the arrows and Enter act in the list, and the window's
// own key runs only when none is open.
//
// Access keys (Alt and the underlined letter of a caption) reach only what the user can see and
// use: a control that is hidden, greyed or covered by a panel in front, and a greyed menu of the
// menu bar, take no key. A key that names exactly one usable control presses it at the first press;
// where two usable captions share a letter, the key moves the focus between them.

#include <QKeySequence>

#include <functional>

class QShortcut;
class QWidget;

namespace platform {

// A window shortcut of `window` that runs `handler`, except while the key belongs to a pop-up.
QShortcut* addWindowKey(QWidget* window, const QKeySequence& key, std::function<void()> handler);

// Whether the key being handled belongs to a pop-up: one is open, or the one that had the keyboard
// closed on this very key press.
bool popupHasKeyboard();

// Makes the access keys of `window` (its controls and its menu bar) follow the rule above. Called
// once when the window is built; controls added later are covered too. A button whose key is held
// back while the user cannot reach it carries the key in the property named HeldAccessKeyProperty
// until it gets it back, so the window's key listing still sees it.
void watchAccessKeys(QWidget* window);
inline constexpr char HeldAccessKeyProperty[] = "heldAccessKey";

// Whether the user can see and use `control`: shown, enabled, and not covered by another control of
// its window at its centre and its corners.
bool userCanReach(const QWidget* control);

}  // namespace platform
