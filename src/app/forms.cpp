#include "app/forms.h"

#include "app/startfrm.h"

namespace Forms {

::Startfrm& Startfrm()
{
    // Deliberately never deleted: a window may still be on the call stack when the program ends.
    static ::Startfrm* window = new ::Startfrm();
    return *window;
}

}  // namespace Forms
