#pragma once
// A window opener that opens nothing: it records each request, and a test may give it what the
// opened window would do (change files, answer a result code) before it "closes".

#include "windows/window_opener.h"

#include <QList>

#include <functional>
#include <optional>

namespace testing_support {

class RecordingOpener : public windows::WindowOpener {
public:
    struct Request {
        windows::WindowId form;
        bool modal;
        std::optional<windows::BackupRequest> backup = std::nullopt;  // what the backup window was asked to do
    };

    void show(windows::WindowId form) override { requests.append({form, false}); }
    int showModal(windows::WindowId form) override
    {
        requests.append({form, true});
        return whileOpen ? whileOpen(form) : 0;
    }
    int showBackup(const windows::BackupRequest& request) override
    {
        requests.append({windows::WindowId::Backup, true, request});
        return whileOpen ? whileOpen(windows::WindowId::Backup) : 0;
    }
    bool isLoaded(windows::WindowId form) const override { return loaded.contains(form); }

    QList<Request> requests;
    QList<windows::WindowId> loaded;
    // Runs while a modal window is "open"; its result is the window's result code.
    std::function<int(windows::WindowId)> whileOpen;
};

}  // namespace testing_support
