#pragma once
// An X server of its own (Xvfb) on a display nobody uses, with openbox managing its windows when
// openbox is installed: for the tests and benchmarks that need real windows placed by a window
// manager. Both are stopped by their process ids when the object goes.

#include <QSize>
#include <QString>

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

private:
    pid_t server_ = 0;
    pid_t windowManager_ = 0;
    QString display_;
};

}  // namespace testing_support
