#pragma once
// The windows of the program and their owner. One ProgramWindows, made before the event loop and
// destroyed after it, owns every window: the main, splash and about windows live as long as it does;
// the working windows are created when opened and deleted after they close, so each opening is a new
// window; whatever is left is deleted with the owner. The rest of the program reaches the windows
// through the window opener, which the owner installs.

#include <memory>

class MainMenuWindow;
class SplashScreen;
class AboutBox;
class PlannerWindow;
class ToDoWindow;
class CalendarMakerWindow;

namespace windows {
class WindowOpener;
}

namespace program_windows {

class ProgramWindows {
public:
    // Installs the opener of these windows; the functions below reach this owner until it goes.
    ProgramWindows();
    // Deletes every window it made, the main window last, and puts back the opener and the owner
    // that were in force before it.
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Each made when first asked for.
    MainMenuWindow& mainMenuWindow();
    SplashScreen& splashScreen();
    AboutBox& aboutBox();
    PlannerWindow& plannerWindow();
    ToDoWindow& toDoWindow();
    CalendarMakerWindow& calendarMakerWindow();

private:
    friend class ProgramWindowsOpener;
    struct Windows;
    std::unique_ptr<Windows> windows_;
    ProgramWindows* previousOwner_ = nullptr;
    std::unique_ptr<windows::WindowOpener> previousOpener_;
};

// The windows of the owner in force.
::MainMenuWindow& mainMenuWindow();
::SplashScreen& splashScreen();
::AboutBox& aboutBox();
::PlannerWindow& plannerWindow();
::ToDoWindow& toDoWindow();
::CalendarMakerWindow& calendarMakerWindow();

}  // namespace program_windows
