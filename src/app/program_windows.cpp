#include "app/program_windows.h"

#include "app/about_box.h"
#include "app/main_menu_window.h"
#include "app/splash_screen.h"
#include "backup/backup_window.h"
#include "calendar/calendar_maker_window.h"
#include "common/scoped_value.h"
#include "planner/planner_window.h"
#include "todo/todo_window.h"
#include "windows/window_instance.h"
#include "windows/window_opener.h"

#include <QApplication>

namespace program_windows {

namespace {

// Deliberately never deleted: a window may still be on the call stack when the program ends.
template <typename T>
T& single()
{
    static T* window = new T();
    return *window;
}
template <typename T>
windows::WindowInstance<T>& working()
{
    static auto* instance = new windows::WindowInstance<T>();
    return *instance;
}

template <typename T>
bool loaded()
{
    const T* w = working<T>().existing();
    return w && w->isLoaded();
}

class ProgramWindowsOpener : public windows::WindowOpener {
public:
    void show(windows::WindowId form) override
    {
        switch (form) {
        case windows::WindowId::MainMenu: mainMenuWindow().loadAndShow(); break;
        case windows::WindowId::Planner: plannerWindow().loadAndShow(); break;
        case windows::WindowId::ToDo: toDoWindow().loadAndShow(); break;
        case windows::WindowId::CalendarMaker: calendarMakerWindow().loadAndShow(); break;
        case windows::WindowId::About: aboutBox().showModal(); break;
        case windows::WindowId::Backup: std::ignore = showModal(form); break;  // it is modal only
        }
    }
    int showModal(windows::WindowId form) override
    {
        switch (form) {
        case windows::WindowId::About: return aboutBox().showModal();
        case windows::WindowId::Backup: {
            // A new window for every request, over the window that asked, gone when it closes.
            ::BackupWindow window(QApplication::activeWindow());
            const ScopedValue<bool> open(backupOpen_, true);
            return window.showModal();
        }
        default: show(form); return 0;
        }
    }
    bool isLoaded(windows::WindowId form) const override
    {
        switch (form) {
        case windows::WindowId::MainMenu: return mainMenuWindow().isLoaded();
        case windows::WindowId::Planner: return loaded<::PlannerWindow>();
        case windows::WindowId::ToDo: return loaded<::ToDoWindow>();
        case windows::WindowId::CalendarMaker: return loaded<::CalendarMakerWindow>();
        case windows::WindowId::About: return aboutBox().isVisible();
        case windows::WindowId::Backup: return backupOpen_;
        }
        return false;
    }

private:
    bool backupOpen_ = false;
};

}  // namespace

::MainMenuWindow& mainMenuWindow() { return single<::MainMenuWindow>(); }
::SplashScreen& splashScreen() { return single<::SplashScreen>(); }
::AboutBox& aboutBox() { return single<::AboutBox>(); }
::PlannerWindow& plannerWindow() { return working<::PlannerWindow>().get(); }
::ToDoWindow& toDoWindow() { return working<::ToDoWindow>().get(); }
::CalendarMakerWindow& calendarMakerWindow() { return working<::CalendarMakerWindow>().get(); }

void installOpener() { windows::installOpener(std::make_unique<ProgramWindowsOpener>()); }

}  // namespace program_windows
