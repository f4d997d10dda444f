#pragma once
// A window opener that opens nothing: it records each request, and a test may give it what the
// opened window would do (hand codes back, change files) before it "closes".

#include "windows/window_opener.h"

#include <QList>

#include <functional>

namespace testing_support {

class RecordingOpener : public windows::WindowOpener {
public:
    struct Request {
        windows::WindowId form;
        bool modal;
    };

    void show(windows::WindowId form) override { requests.append({form, false}); }
    int showModal(windows::WindowId form) override
    {
        requests.append({form, true});
        return whileOpen ? whileOpen(form) : 0;
    }
    bool isLoaded(windows::WindowId form) const override { return loaded.contains(form); }

    QList<Request> requests;
    QList<windows::WindowId> loaded;
    // Runs while a modal window is "open"; its result is the window's result code.
    std::function<int(windows::WindowId)> whileOpen;
};

}  // namespace testing_support
