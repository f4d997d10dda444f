#include "app/forms.h"

#include "app/about1.h"
#include "app/splash1.h"
#include "app/startfrm.h"
#include "calendar/calendar.h"
#include "planner/zcalandar1.h"
#include "todo/todo1.h"

namespace Forms {

// Each window is created on first use and deliberately never deleted: a window may still be on
// the call stack when the program ends.
template <typename T> static T& instance()
{
    static T* window = new T();
    return *window;
}

::Startfrm& Startfrm() { return instance<::Startfrm>(); }
::Splash1& Splash1() { return instance<::Splash1>(); }
::About1& About1() { return instance<::About1>(); }
::Zcalandar1& Zcalandar1() { return instance<::Zcalandar1>(); }
::ToDo1& ToDo1() { return instance<::ToDo1>(); }
::Calendar& Calendar() { return instance<::Calendar>(); }

}  // namespace Forms
