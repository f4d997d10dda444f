/*
 * Warns the user, once, that a file holds more than the window keeps, as an OK-only exclamation
 * message that ends by telling them to copy it.
 */
#include "windows/file_notices.h"

#include "platform/services.h"

namespace windows {

void tellFileHoldsMore(const QString& file, const QString& kept, const QString& title)
{
    platform::dialogs().message({file + " holds more than this window can keep.\r" + kept
                                     + " Until then the file stays as it is: copy it now to keep the rest.",
                                 title, platform::Buttons::OKOnly, platform::Icon::Exclamation});
}

}  // namespace windows
