#pragma once
// A planner window opened over a plain main window, as the main menu would open it.

#include "planner/zcalandar1.h"
#include "support/window_fixture.h"

#include <QCoreApplication>
#include <QMainWindow>

class PlannerTest : public testing_support::WorkingWindowTest<Zcalandar1> {
protected:
    explicit PlannerTest(QRect mainGeometry = QRect(100, 80, 800, 600),
                         Common1::Integer display = Common1::FullScreenDisplay)
        : WorkingWindowTest(mainGeometry, display)
    {}
    void forgetUnsavedChanges(Zcalandar1& planner) override
    {
        planner.EntriesChanged = 0;
        planner.ColorsChanged = 0;
    }
};
