#pragma once
// The windows of the program: the main, splash and about windows live for the whole run; the
// working windows are created when opened and deleted after they close, so each opening is a new
// window. The rest of the program reaches them through the window opener, which installOpener
// fills in with these.

class MainMenuWindow;
class SplashScreen;
class AboutBox;
class PlannerWindow;
class ToDoWindow;
class CalendarMakerWindow;

namespace program_windows {

::MainMenuWindow& mainMenuWindow();
::SplashScreen& splashScreen();
::AboutBox& aboutBox();
::PlannerWindow& plannerWindow();
::ToDoWindow& toDoWindow();
::CalendarMakerWindow& calendarMakerWindow();

// Installs the window opener that opens these windows.
void installOpener();

}  // namespace program_windows
