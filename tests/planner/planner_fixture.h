#pragma once
// A planner window opened over a plain main window, as the main menu would open it.

#include "planner/planner_window.h"
#include "support/window_fixture.h"

#include <QCoreApplication>
#include <QMainWindow>

class PlannerTest : public testing_support::WorkingWindowTest<PlannerWindow> {
protected:
    explicit PlannerTest(QRect mainGeometry = QRect(100, 80, 800, 600), qint16 display = shared::FullScreenDisplay)
        : WorkingWindowTest(mainGeometry, display)
    {}
    void forgetUnsavedChanges(PlannerWindow& planner) override
    {
        planner.entriesChanged_ = 0;
        planner.colorsChanged_ = 0;
    }
};
