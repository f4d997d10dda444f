#pragma once
// A planner window opened over a plain main window, as the main menu would open it.

#include "common/common1.h"
#include "planner/zcalandar1.h"
#include "support/fixture.h"
#include "support/recording_opener.h"
#include "windows/form_instance.h"
#include "windows/working_window.h"

#include <QCoreApplication>
#include <QMainWindow>

class PlannerTest : public testing_support::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Common1::ResetAll();
        Common1::DateStyle = "USA";
        auto opener = std::make_unique<testing_support::RecordingOpener>();
        opener_ = opener.get();
        windows::installOpener(std::move(opener));
        main = std::make_unique<QMainWindow>();
        main->setGeometry(100, 80, 800, 600);
        placement::setMainWindow(main.get());
        main->show();
    }
    void TearDown() override
    {
        if (Zcalandar1* planner = forms.existing()) {
            planner->EntriesChanged = 0;  // closing must not ask about rows a test left unsaved
            planner->ColorsChanged = 0;   // nor about colours
            planner->close();
        }
        settle();
        main.reset();
        ProgramTest::TearDown();
    }
    // Opens the planner as the main menu does: a window closed before opens as a new one.
    Zcalandar1& open()
    {
        Zcalandar1& planner = forms.get();
        planner.Show();
        settle();
        return planner;
    }

    // The other windows the planner asks for are recorded, not opened.
    testing_support::RecordingOpener& opener() { return *opener_; }

    std::unique_ptr<QMainWindow> main;
    windows::FormInstance<Zcalandar1> forms;
    testing_support::RecordingOpener* opener_ = nullptr;
};
