/*
 * Keeps one process-wide opener in a function-local static. installOpener swaps it in and returns
 * the old one, and opener() stops the run with qFatal when none is installed.
 */
#include "windows/window_opener.h"

#include <QtGlobal>

namespace windows {

namespace {
std::unique_ptr<WindowOpener>& slot()
{
    static std::unique_ptr<WindowOpener> opener;
    return opener;
}
}  // namespace

WindowOpener& opener()
{
    if (!slot()) qFatal("windows: a window was opened before the window opener was installed");
    return *slot();
}

std::unique_ptr<WindowOpener> installOpener(std::unique_ptr<WindowOpener> opener)
{
    std::unique_ptr<WindowOpener> previous = std::move(slot());
    slot() = std::move(opener);
    return previous;
}

}  // namespace windows
