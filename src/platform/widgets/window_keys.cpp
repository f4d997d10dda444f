#include "platform/widgets/window_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#include <utility>
#include <vector>

namespace platform {

namespace {

// The access key a caption names ("&Save" names Alt+S), empty for none.
QKeySequence accessKeyOf(const QString& caption) { return QKeySequence::mnemonic(caption); }

// Watches the key presses that reach the window itself (every control passes an access key it does
// not take on to its window before the key is looked up), and before each lookup takes the key from
// the controls and menus the user cannot reach, or gives it back to those he can reach again.
class AccessKeys : public QObject {
public:
    explicit AccessKeys(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            if (mods == Qt::AltModifier && key->key() != Qt::Key_Alt)
                settle(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key->key()))));
        }
        return false;
    }

private:
    struct Silenced {
        QPointer<QAbstractButton> button;
        QKeySequence key;
    };

    void settle(const QKeySequence& key)
    {
        settleButtons(key);
        settleMenuBars(key);
    }

    void settleButtons(const QKeySequence& key)
    {
        // A button taken off its key gets it back once the user can reach it again, unless its
        // caption changed meanwhile (a new caption brings its own key).
        for (auto it = silenced_.begin(); it != silenced_.end();) {
            QAbstractButton* button = it->button;
            if (!button || accessKeyOf(button->text()) != it->key || !button->shortcut().isEmpty()) {
                if (button) button->setProperty(HeldAccessKeyProperty, QVariant());
                it = silenced_.erase(it);
            } else if (it->key == key && userCanReach(button)) {
                button->setShortcut(it->key);
                button->setProperty(HeldAccessKeyProperty, QVariant());
                it = silenced_.erase(it);
            } else {
                ++it;
            }
        }
        for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
            if (button->window() != window_ || button->shortcut() != key) continue;
            if (accessKeyOf(button->text()) != key || userCanReach(button)) continue;
            button->setShortcut(QKeySequence());
            button->setProperty(HeldAccessKeyProperty, key);
            silenced_.push_back({button, key});
        }
    }

    void settleMenuBars(const QKeySequence& key)
    {
        // The menu bar holds the key of every menu it shows, greyed or not, and a greyed menu that
        // shares its letter with a button would leave that button only the focus. The bar is out
        // of the lookup for this one key press when only greyed menus of it have the key.
        for (QMenuBar* bar : window_->findChildren<QMenuBar*>()) {
            if (bar->window() != window_ || !bar->isEnabled()) continue;
            bool greyed = false;
            bool usable = false;
            for (QAction* menu : bar->actions()) {
                if (!menu->isVisible() || accessKeyOf(menu->text()) != key) continue;
                (menu->isEnabled() ? usable : greyed) = true;
            }
            if (!greyed || usable) continue;
            // A menu follows its bar's enabled state and takes its menu's item with it: each menu
            // gets back the state it had. The lookup runs right after this; the bar is back before
            // anything is painted.
            std::vector<std::pair<QPointer<QAction>, bool>> menus;
            for (QAction* menu : bar->actions()) menus.emplace_back(menu, menu->isEnabled());
            bar->setEnabled(false);
            QTimer::singleShot(0, bar, [bar, menus] {
                bar->setEnabled(true);
                for (const auto& [menu, enabled] : menus)
                    if (menu) menu->setEnabled(enabled);
            });
        }
    }

    QWidget* window_;
    std::vector<Silenced> silenced_;
};

}  // namespace

bool popupHasKeyboard()
{
    if (QApplication::activePopupWidget()) return true;
    // A drop-down list that Esc closed is gone already, but the keyboard is still its own.
    const QWindow* focus = QGuiApplication::focusWindow();
    return focus && focus->type() == Qt::Popup;
}

QShortcut* addWindowKey(QWidget* window, const QKeySequence& key, std::function<void()> handler)
{
    return new QShortcut(
        key, window,
        [handler = std::move(handler)] {
            if (!popupHasKeyboard()) handler();
        },
        Qt::WindowShortcut);
}

void watchAccessKeys(QWidget* window) { new AccessKeys(window); }

bool userCanReach(const QWidget* control)
{
    if (!control || !control->isVisible() || !control->isEnabled()) return false;
    // Any part of it in sight will do: it can be seen and clicked there. The points lie at most
    // SightStep pixels apart, over the control's whole area.
    constexpr int SightStep = 4;
    const QWidget* top = control->window();
    const QRect area = control->rect();
    for (int y = area.top();; y = qMin(y + SightStep, area.bottom())) {
        for (int x = area.left();; x = qMin(x + SightStep, area.right())) {
            const QWidget* under = top->childAt(control->mapTo(top, QPoint(x, y)));
            if (under && (under == control || control->isAncestorOf(under))) return true;
            if (x == area.right()) break;
        }
        if (y == area.bottom()) break;
    }
    return false;
}

}  // namespace platform
