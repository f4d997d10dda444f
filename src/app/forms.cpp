/*
 * Gives the rest of the program its windows through accessor functions and a window opener. The
 * main, splash and about windows are single heap objects made on first access. Each working window
 * type goes through its own FormInstance holder. A Backup1 window is built on the stack for each
 * modal request. FormsOpener dispatches show, showModal and isLoaded by FormId, and installOpener
 * hands one instance to windows::installOpener.
 */
#include "app/forms.h"

#include "app/about1.h"
#include "app/splash1.h"
#include "app/startfrm.h"
#include "backup/backup1.h"
#include "common/scoped_value.h"
#include "calendar/calendar.h"
#include "planner/zcalandar1.h"
#include "todo/todo1.h"
#include "windows/form_instance.h"
#include "windows/window_opener.h"

#include <QApplication>

namespace Forms {

namespace {

// Deliberately never deleted: a window may still be on the call stack when the program ends.
template <typename T> T& single()
{
    // The static local is initialised once, on the first call, and the language makes that
    // initialisation thread-safe. It is not destroyed at exit.
    static T* window = new T();
    return *window;
}
template <typename T> windows::FormInstance<T>& working()
{
    static auto* instance = new windows::FormInstance<T>();
    return *instance;
}

template <typename T> bool loaded()
{
    // Asks existing() rather than get(), and treats a null result as not loaded.
    const T* w = working<T>().existing();
    return w && w->isLoaded();
}

class FormsOpener : public windows::WindowOpener {
public:
    void show(windows::FormId form) override
    {
        switch (form) {
        case windows::FormId::Startfrm: Startfrm().Show(); break;
        case windows::FormId::Zcalandar1: Zcalandar1().Show(); break;
        case windows::FormId::ToDo1: ToDo1().Show(); break;
        case windows::FormId::Calendar: Calendar().Show(); break;
        // This window is only ever shown modally, so show blocks here until it closes.
        case windows::FormId::About1: About1().showModal(); break;
        case windows::FormId::Backup1: std::ignore = showModal(form); break;  // it is modal only
        }
    }
    int showModal(windows::FormId form) override
    {
        switch (form) {
        case windows::FormId::About1: return About1().showModal();
        case windows::FormId::Backup1: {
            // A new window for every request, over the window that asked, gone when it closes.
            ::Backup1 window(QApplication::activeWindow());
            // backupOpen_ is set through a ScopedValue for the span of the modal run; isLoaded
            // reports it for Backup1.
            const ScopedValue<bool> open(backupOpen_, true);
            return window.showModal();
        }
        // Non-modal windows are shown and 0 is returned at once.
        default: show(form); return 0;
        }
    }
    bool isLoaded(windows::FormId form) const override
    {
        switch (form) {
        case windows::FormId::Startfrm: return Startfrm().isLoaded();
        case windows::FormId::Zcalandar1: return loaded<::Zcalandar1>();
        case windows::FormId::ToDo1: return loaded<::ToDo1>();
        case windows::FormId::Calendar: return loaded<::Calendar>();
        // Visibility is used, since this window object exists for the whole run.
        case windows::FormId::About1: return About1().isVisible();
        case windows::FormId::Backup1: return backupOpen_;
        }
        // Reached only for a FormId value outside the listed cases.
        return false;
    }

private:
    bool backupOpen_ = false;
};

}  // namespace

::Startfrm& Startfrm() { return single<::Startfrm>(); }
::Splash1& Splash1() { return single<::Splash1>(); }
::About1& About1() { return single<::About1>(); }
::Zcalandar1& Zcalandar1() { return working<::Zcalandar1>().get(); }
::ToDo1& ToDo1() { return working<::ToDo1>().get(); }
::Calendar& Calendar() { return working<::Calendar>().get(); }

// The opener's ownership passes to windows::installOpener through the unique_ptr.
void installOpener() { windows::installOpener(std::make_unique<FormsOpener>()); }

}  // namespace Forms
