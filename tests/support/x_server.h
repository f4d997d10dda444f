#pragma once
// An X server of its own (Xvfb) on a display nobody uses, with openbox managing its windows when
// openbox is installed: for the tests and benchmarks that need real windows placed by a window
// manager. Both are stopped by their process ids when the object goes.
// Where this process has no XDG_RUNTIME_DIR, the programs on the display get a private one
// (support/runtime_folder.h), made at the start and removed at the stop.

#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include <sys/types.h>

namespace testing_support {

class XServer {
public:
    XServer() = default;
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer() { stop(); }

    // Starts the server with one screen of `size` on the first free display from `first` to `last`.
    bool start(QSize size, int first, int last);
    void stop();
    // ":n", empty before a start.
    const QString& display() const { return display_; }
    // What a program on the display runs with: this process's environment with DISPLAY and, where
    // this process has none, XDG_RUNTIME_DIR set to the server's private folder.
    QProcessEnvironment environment() const;

private:
    pid_t server_ = 0;
    pid_t windowManager_ = 0;
    QString display_;
    std::unique_ptr<QTemporaryDir> runtime_;
};

}  // namespace testing_support
