#pragma once
// A planner window opened over a plain main window, as the main menu would open it.

#include "common/common1.h"
#include "common/working_window.h"
#include "planner/zcalandar1.h"
#include "support/fixture.h"

#include <QCoreApplication>
#include <QMainWindow>

class PlannerTest : public testing_support::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Common1::ResetAll();
        Common1::DateStyle = "USA";
        main = std::make_unique<QMainWindow>();
        main->setGeometry(100, 80, 800, 600);
        placement::setMainWindow(main.get());
        main->show();
    }
    void TearDown() override
    {
        if (planner) {
            planner->EntriesChanged = 0;  // closing must not ask about rows a test left unsaved
            planner->close();
        }
        planner.reset();
        main.reset();
        ProgramTest::TearDown();
    }
    Zcalandar1& open()
    {
        if (!planner) planner = std::make_unique<Zcalandar1>();
        planner->Show();
        settle();
        return *planner;
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    std::unique_ptr<QMainWindow> main;
    std::unique_ptr<Zcalandar1> planner;
};
