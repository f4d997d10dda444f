#pragma once
// A backup or restore run's window that shows nothing: for runs driven without a window, where only
// the files and the answers matter.

#include "backup/runs.h"

namespace testing_support {

class QuietRunView : public backup::RunView {
public:
    void setStatus(const QString&) override {}
    void clearStatus() override {}
    void setProgressMaximum(int) override {}
    void setProgress(int) override {}
    void setProgressVisible(bool) override {}
    void letEventsRun(bool) override {}
};

}  // namespace testing_support
