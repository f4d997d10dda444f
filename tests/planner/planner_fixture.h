#pragma once
// A planner window opened over a plain main window, as the main menu would open it.

#include "planner/planner_window.h"
#include "support/planner_window_controls.h"
#include "support/window_fixture.h"

#include <QCoreApplication>
#include <QMainWindow>

using namespace testing_support::planner_window;

class PlannerTest : public testing_support::WorkingWindowTest<PlannerWindow> {
protected:
    explicit PlannerTest(QRect mainGeometry = QRect(100, 80, 800, 600),
                         shared::DisplayMode display = shared::DisplayMode::FullScreen)
        : WorkingWindowTest(mainGeometry, display)
    {}
    void forgetUnsavedChanges(PlannerWindow& planner) override
    {
        planner.testState().entriesChanged = 0;
        planner.testState().colorsChanged = 0;
    }
};
