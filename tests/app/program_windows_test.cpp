// The owner of the program's windows: every window it made goes with it, open or closed, and the
// opener in force before it comes back.

#include "app/about_box.h"
#include "app/main_menu_window.h"
#include "app/program_windows.h"
#include "calendar/calendar_maker_window.h"
#include "common/shared.h"
#include "planner/planner_window.h"
#include "support/fixture.h"
#include "todo/todo_window.h"
#include "windows/window_opener.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// An opener that stands for whatever was in force before the owner; it opens nothing.
class EarlierOpener : public windows::WindowOpener {
public:
    void show(windows::WindowId) override {}
    int showModal(windows::WindowId) override { return 0; }
    int showBackup(const windows::BackupRequest&) override { return 0; }
    bool isLoaded(windows::WindowId) const override { return false; }
};

class ProgramWindowsTest : public testing_support::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        shared::resetAll();
        shared::SplashShown = true;  // the splash has its own tests
    }
};

TEST_F(ProgramWindowsTest, EveryWindowGoesWithItsOwnerAndTheEarlierOpenerComesBack)
{
    auto earlier = std::make_unique<EarlierOpener>();
    windows::WindowOpener* const earlierOpener = earlier.get();
    std::ignore = windows::installOpener(std::move(earlier));

    QPointer<QWidget> mainMenu, about, planner, toDo, calendarMaker, closedToDo;
    {
        program_windows::ProgramWindows owner;
        EXPECT_NE(&windows::opener(), earlierOpener);
        mainMenu = &owner.mainMenuWindow();
        owner.mainMenuWindow().loadAndShow();
        settle();
        about = &program_windows::aboutBox();  // the free functions reach the owner in force
        EXPECT_EQ(&owner.aboutBox(), about.data());

        // A to-do window closed through its own closing, its deletion still pending as Exit leaves it.
        windows::opener().show(windows::WindowId::ToDo);
        settle();
        closedToDo = &owner.toDoWindow();
        ASSERT_TRUE(windows::opener().isLoaded(windows::WindowId::ToDo));
        closedToDo->close();
        EXPECT_FALSE(windows::opener().isLoaded(windows::WindowId::ToDo));

        // Three working windows left open.
        windows::opener().show(windows::WindowId::Planner);
        windows::opener().show(windows::WindowId::ToDo);
        windows::opener().show(windows::WindowId::CalendarMaker);
        planner = &owner.plannerWindow();
        toDo = &owner.toDoWindow();
        calendarMaker = &owner.calendarMakerWindow();
        EXPECT_NE(toDo.data(), closedToDo.data());  // each opening is a new window
        for (const QPointer<QWidget>& w : {mainMenu, about, planner, toDo, calendarMaker})
            ASSERT_FALSE(w.isNull());
    }
    for (const QPointer<QWidget>& w : {mainMenu, about, planner, toDo, calendarMaker, closedToDo})
        EXPECT_TRUE(w.isNull());
    EXPECT_EQ(&windows::opener(), earlierOpener);
    std::ignore = windows::installOpener(nullptr);
}

}  // namespace
