/*
 * Finds a window's access keys and tests them by pressing them as a user would. accessKeysOf walks
 * the window's own buttons, buddied labels, group boxes and menu bar, recursing through menus, and
 * tags each key with a scope (empty, or a menu title) and whether it is usable. sharedAccessKeys
 * groups usable keys by scope and letter. keysReachingUnusable presses Alt and each letter held by
 * an unusable window-scope holder and reports which ones reacted.
 * expectAccessKeysReachOnlyUsableControls runs both checks on one accessKeysOf list.
 */
#include "support/keys.h"

#include "platform/widgets/window_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace testing_support {

namespace {

// Whether the user can see and use a control: shown, enabled, and some pixel of it (every other one
// looked at) not under another control.
bool inSight(const QWidget* control)
{
    // A hidden or disabled control fails at once. Otherwise every second pixel in each direction
    // is mapped to the top window and hit-tested, and a hit on the control or a descendant counts.
    // A button covered everywhere except one sampled pixel is still in sight, while a control of
    // zero width or height never is.
    if (!control->isVisible() || !control->isEnabled()) return false;
    const QWidget* top = control->window();
    for (int y = 0; y < control->height(); y += 2) {
        for (int x = 0; x < control->width(); x += 2) {
            const QWidget* under = top->childAt(control->mapTo(top, QPoint(x, y)));
            if (under == control || control->isAncestorOf(under)) return true;
        }
    }
    return false;
}

// Drops every '&', so "&File" becomes "File"; menu items use this form as their scope.
QString plainTitle(QString title) { return title.remove('&'); }

void addMenu(QList<AccessKey>& keys, QMenu* menu)
{
    // Separators are skipped. An item with a submenu can hold a key itself, and the submenu's
    // items are then listed with the submenu's own title as scope.
    for (QAction* item : menu->actions()) {
        if (item->isSeparator()) continue;
        // Menu items are not hit-tested: for them, usable means only visible and enabled.
        if (const QKeySequence key = QKeySequence::mnemonic(item->text()); !key.isEmpty())
            keys.append({item->text(), plainTitle(menu->title()), key, item->isVisible() && item->isEnabled(), item});
        if (QMenu* sub = item->menu()) addMenu(keys, sub);
    }
}

}  // namespace

bool keyToOpenPopup(Qt::Key key)
{
    // With no pop-up open, nothing is pressed.
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return false;
    // A QPointer, which turns null rather than dangling if the window goes away during the waits.
    const QPointer<QWindow> own = popup->windowHandle();
    // qWaitFor waits up to its default five seconds for the window system to hand the keyboard to
    // the pop-up before any key is sent.
    if (!QTest::qWaitFor([own] { return QGuiApplication::focusWindow() == own; })) return false;
    // The key goes to the widget focused inside the pop-up, or to the pop-up itself when none is.
    QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, key);
    // A pop-up the key closed hands the keyboard back to its window.
    if (QApplication::activePopupWidget() != popup)
        return QTest::qWaitFor([own] { return QGuiApplication::focusWindow() != own; });
    return true;
}

QList<AccessKey> accessKeysOf(QWidget* window)
{
    QList<AccessKey> keys;
    // findChildren also returns controls of child windows, such as a dialog parented to this one;
    // each loop's window() check keeps only this window's own.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() != window) continue;
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        const bool usable = inSight(button);
        // A button the window took its key from on purpose (a menu has the letter) holds none; one
        // whose key is held back while it could not be reached still has it.
        const bool held = button->property(platform::HeldAccessKeyProperty).value<QKeySequence>() == key;
        // Left out are buttons with no underlined letter, and usable buttons whose shortcut is
        // empty and which are not marked held. A hidden, covered or greyed button with a letter is
        // always listed, so the press test can try it.
        if (key.isEmpty() || (usable && button->shortcut().isEmpty() && !held)) continue;
        keys.append({button->text(), QString(), key, usable, button});
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Only a label with a buddy passes its key on, and it is usable only when both the label
        // and its buddy are in sight.
        if (label->window() != window || !label->buddy()) continue;
        if (const QKeySequence key = QKeySequence::mnemonic(label->text()); !key.isEmpty())
            keys.append({label->text(), QString(), key, inSight(label) && inSight(label->buddy()), label});
    }
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (box->window() != window) continue;
        if (const QKeySequence key = QKeySequence::mnemonic(box->title()); !key.isEmpty())
            keys.append({box->title(), QString(), key, inSight(box), box});
    }
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (bar->window() != window) continue;
        // Menu titles go in with an empty scope, like the window's controls, while their items get
        // the menu's title as scope through addMenu.
        for (QAction* menu : bar->actions()) {
            if (const QKeySequence key = QKeySequence::mnemonic(menu->text()); !key.isEmpty())
                keys.append(
                    {menu->text(), QString(), key, bar->isVisible() && menu->isVisible() && menu->isEnabled(), menu});
            if (menu->menu()) addMenu(keys, menu->menu());
        }
    }
    return keys;
}

QStringList sharedAccessKeys(const QList<AccessKey>& keys, const QList<QStringList>& allowed)
{
    // Keyed by scope and the key's text, so the same letter in a menu and on the window are
    // separate; QMap ordering keeps the result stable between runs.
    QMap<QPair<QString, QString>, QStringList> holders;
    for (const AccessKey& k : keys)
        if (k.usable) holders[{k.scope, k.key.toString()}] << k.caption;
    QStringList shared;
    for (QStringList captions : holders) {
        // A letter with a single holder is not shared.
        if (captions.size() < 2) continue;
        captions.sort();
        bool given = false;
        // Both lists are sorted before comparing, so an allowed group matches only the exact set
        // of captions. If a third caption takes the same letter, the whole set is reported.
        for (QStringList group : allowed) {
            group.sort();
            given |= group == captions;
        }
        // Captions keep their '&', as in "&Save / &Sort".
        if (!given) shared << captions.join(" / ");
    }
    return shared;
}

QStringList keysReachingUnusable(QWidget* window, const QList<AccessKey>& keys)
{
    QList<QKeySequence> pressed;
    QStringList reached;
    for (const AccessKey& k : keys) {
        // Only unusable window-scope keys are pressed, and each letter only once, because one
        // press tests every holder of it.
        if (k.usable || !k.scope.isEmpty() || pressed.contains(k.key)) continue;
        pressed << k.key;
        // The press must reach this window, so the window is activated first; if it does not
        // become active, the letter is reported instead of pressed.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) {
            reached << "(window not active for " + k.key.toString() + ")";
            continue;
        }
        struct Watched {
            const AccessKey* key;
            std::unique_ptr<QSignalSpy> presses;
            bool hadFocus;
        };
        std::vector<Watched> watched;
        std::vector<std::unique_ptr<QSignalBlocker>> kept;
        std::vector<QPointer<QAbstractButton>> keptButtons;
        // Usable holders of the letter are not watched, but usable buttons among them get a
        // QSignalBlocker so the press does not act on the window. Unusable holders are watched
        // through a pressed spy (for buttons) and through whether they had focus before the press.
        for (const AccessKey& other : keys) {
            if (other.key != k.key || !other.scope.isEmpty()) continue;
            auto* button = qobject_cast<QAbstractButton*>(other.holder);
            if (other.usable) {
                if (button) {
                    kept.push_back(std::make_unique<QSignalBlocker>(button));
                    keptButtons.push_back(button);
                }
                continue;
            }
            auto* widget = qobject_cast<QWidget*>(other.holder);
            // &other points into keys, which is const here, so the pointer stays valid for the
            // whole loop.
            watched.push_back({&other,
                               button ? std::make_unique<QSignalSpy>(button, &QAbstractButton::pressed) : nullptr,
                               widget && widget->hasFocus()});
        }
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
        // Alt plus the first key of the sequence, sent to the focused widget where a user's press
        // would arrive.
        QTest::keyClick(focus, k.key[0].key(), Qt::AltModifier);
        QTest::qWait(150);  // a button's key clicks it once it has shown itself pressed
        // On a busy machine that click may come later; it must still find the button's signals held.
        const bool released = QTest::qWaitFor([&keptButtons] {
            for (const QPointer<QAbstractButton>& button : keptButtons)
                if (button && button->isDown()) return false;
            return true;
        });
        if (!released) reached << "(a button still pressed after " + k.key.toString() + ")";
        QWidget* popup = QApplication::activePopupWidget();
        for (const Watched& w : watched) {
            auto* widget = qobject_cast<QWidget*>(w.key->holder);
            auto* menu = qobject_cast<QAction*>(w.key->holder);
            // A holder counts as reached if its button emitted pressed, if it took focus it did
            // not have before, or if the open pop-up is its menu.
            if ((w.presses && !w.presses->isEmpty()) || (widget && widget->hasFocus() && !w.hadFocus)
                || (menu && popup && popup == menu->menu()))
                reached << w.key->caption;
        }
        // The pop-up is closed so that the next letter starts from the window.
        if (popup) popup->close();
    }
    return reached;
}

void expectAccessKeysReachOnlyUsableControls(QWidget* window, const QList<QStringList>& given)
{
    // One list serves both checks. An empty joined string means there is nothing to report, and a
    // failure prints the joined captions.
    const QList<AccessKey> keys = accessKeysOf(window);
    EXPECT_EQ(sharedAccessKeys(keys, given).join(" | ").toStdString(), "");
    EXPECT_EQ(keysReachingUnusable(window, keys).join(" | ").toStdString(), "");
}

}  // namespace testing_support
