/*
 * Owns the program's windows and installs the WindowOpener through which the rest of the program
 * opens them. Each ProgramWindows records itself as the owner in force in a file-level pointer,
 * and the free functions at the end reach windows through that pointer, stopping the program if no
 * owner exists. The main, splash and about windows are made on their first request and kept in
 * unique_ptrs. The planner, to-do and calendar windows sit in WindowInstance holders. The opener
 * turns each WindowId into a call on the owner, and the destructor restores the previous owner and
 * opener, so owners can nest.
 */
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
#include <QtGlobal>

namespace program_windows {

namespace {

// The newest ProgramWindows still alive. Each constructor saves the old value and its destructor
// puts it back.
ProgramWindows* inForce = nullptr;

ProgramWindows& ownerInForce()
{
    if (!inForce) qFatal("The program's windows were asked for before their owner was made");
    return *inForce;
}

// Creates the window with no parent on its first request and returns that same window afterwards.
// The unique_ptr in Windows keeps it until the owner goes.
template <typename T> T& made(std::unique_ptr<T>& window)
{
    if (!window) window = std::make_unique<T>();
    return *window;
}

}  // namespace

// Defined here rather than in the header, so the header needs only the window classes' names.
struct ProgramWindows::Windows {
    std::unique_ptr<::MainMenuWindow> mainMenu;
    std::unique_ptr<::SplashScreen> splash;
    std::unique_ptr<::AboutBox> about;
    windows::WindowInstance<::PlannerWindow> planner;
    windows::WindowInstance<::ToDoWindow> toDo;
    windows::WindowInstance<::CalendarMakerWindow> calendarMaker;
};

class ProgramWindowsOpener : public windows::WindowOpener {
public:
    explicit ProgramWindowsOpener(ProgramWindows& owner) : owner_(owner) {}

    void show(windows::WindowId form) override
    {
        switch (form) {
        case windows::WindowId::MainMenu: owner_.mainMenuWindow().loadAndShow(); break;
        case windows::WindowId::Planner: owner_.plannerWindow().loadAndShow(); break;
        case windows::WindowId::ToDo: owner_.toDoWindow().loadAndShow(); break;
        case windows::WindowId::CalendarMaker: owner_.calendarMakerWindow().loadAndShow(); break;
        case windows::WindowId::About: owner_.aboutBox().showModal(); break;
        // A Backup window needs a request that this call cannot carry, so asking for it here stops
        // the program. showBackup is the only way to open it.
        case windows::WindowId::Backup: needsRequest(); break;
        }
    }
    int showModal(windows::WindowId form) override
    {
        switch (form) {
        case windows::WindowId::About: return owner_.aboutBox().showModal();
        case windows::WindowId::Backup: needsRequest(); return 0;
        // Windows other than About and Backup are shown modelessly, and the result is always 0.
        default: show(form); return 0;
        }
    }
    int showBackup(const windows::BackupRequest& request) override
    {
        // A new window for every request, over the window that asked, gone when it closes.
        ::BackupWindow window(request, QApplication::activeWindow());
        // Holds backupOpen_ at true for the scope of this call, which is what isLoaded reports for
        // Backup.
        const ScopedValue<bool> open(backupOpen_, true);
        return window.showModal();
    }
    bool isLoaded(windows::WindowId form) const override
    {
        const ProgramWindows::Windows& all = *owner_.windows_;
        switch (form) {
        // The main menu and About cases make their window if it does not exist yet. The working
        // windows go through loaded(), which answers false when existing() gives no window.
        case windows::WindowId::MainMenu: return owner_.mainMenuWindow().isLoaded();
        case windows::WindowId::Planner: return loaded(all.planner);
        case windows::WindowId::ToDo: return loaded(all.toDo);
        case windows::WindowId::CalendarMaker: return loaded(all.calendarMaker);
        case windows::WindowId::About: return owner_.aboutBox().isVisible();
        case windows::WindowId::Backup: return backupOpen_;
        }
        // Reached only with a WindowId value outside the listed cases.
        return false;
    }

private:
    [[noreturn]] static void needsRequest() { qFatal("The backup window was asked for without its request"); }
    template <typename T> static bool loaded(const windows::WindowInstance<T>& instance)
    {
        const T* w = instance.existing();
        return w && w->isLoaded();
    }

    ProgramWindows& owner_;
    bool backupOpen_ = false;
};

// previousOwner_ reads inForce in the initializer, before the body replaces it. installOpener
// hands back the opener it displaced, which is kept for the destructor.
ProgramWindows::ProgramWindows() : windows_(std::make_unique<Windows>()), previousOwner_(inForce)
{
    inForce = this;
    previousOpener_ = windows::installOpener(std::make_unique<ProgramWindowsOpener>(*this));
}

ProgramWindows::~ProgramWindows()
{
    // A working window closed on the way out (Exit closes them all) was handed to deleteLater, and
    // the event loop that would have deleted it has returned: it goes now, before anything it was
    // placed against.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Members of Windows are destroyed in reverse order of declaration: the calendar, to-do and
    // planner holders first, the main menu window last. This happens while inForce still names
    // this owner.
    windows_.reset();
    // installOpener returns the opener it replaces, normally this owner's ProgramWindowsOpener.
    // Discarding that pointer destroys it.
    std::ignore = windows::installOpener(std::move(previousOpener_));
    inForce = previousOwner_;
}

::MainMenuWindow& ProgramWindows::mainMenuWindow() { return made(windows_->mainMenu); }
::SplashScreen& ProgramWindows::splashScreen() { return made(windows_->splash); }
::AboutBox& ProgramWindows::aboutBox() { return made(windows_->about); }
::PlannerWindow& ProgramWindows::plannerWindow() { return windows_->planner.get(); }
::ToDoWindow& ProgramWindows::toDoWindow() { return windows_->toDo.get(); }
::CalendarMakerWindow& ProgramWindows::calendarMakerWindow() { return windows_->calendarMaker.get(); }

::MainMenuWindow& mainMenuWindow() { return ownerInForce().mainMenuWindow(); }
::SplashScreen& splashScreen() { return ownerInForce().splashScreen(); }
::AboutBox& aboutBox() { return ownerInForce().aboutBox(); }
::PlannerWindow& plannerWindow() { return ownerInForce().plannerWindow(); }
::ToDoWindow& toDoWindow() { return ownerInForce().toDoWindow(); }
::CalendarMakerWindow& calendarMakerWindow() { return ownerInForce().calendarMakerWindow(); }

}  // namespace program_windows
