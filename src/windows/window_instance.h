#pragma once
// How a working window is owned: created when first asked for, deleted once its closing has
// unwound, and created again at the next opening. So a window closed in any state (a panel left
// open, a failed load, a disabled command) opens next time exactly as a first opening would:
// every control, every panel and every window variable as new.

#include "windows/working_window.h"

#include <QPointer>

namespace windows {

template <typename T>
class WindowInstance {
public:
    WindowInstance() = default;
    WindowInstance(const WindowInstance&) = delete;
    WindowInstance& operator=(const WindowInstance&) = delete;
    ~WindowInstance() { delete window_.data(); }

    // The live window, created when there is none.
    T& get()
    {
        if (!window_) {
            T* window = new T();
            window_ = window;
            QObject::connect(window, &WorkingWindow::unloaded, window, [this, window] {
                // From now on a request gets a new window. The closed one is deleted later, not at
                // once: its closing may still be on the call stack.
                if (window_ == window) window_ = nullptr;
                window->deleteLater();
            });
        }
        return *window_;
    }
    // The live window, or null when there is none (never opened, or closed).
    T* existing() const { return window_.data(); }

private:
    QPointer<T> window_;
};

}  // namespace windows
