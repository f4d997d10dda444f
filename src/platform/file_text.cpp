#include "platform/file_text.h"

#include "platform/runtime.h"

namespace platform {

QString fileText(const QString& text)
{
    QString flat = text;
    // NUL ends a line for many readers of the files, as CR and LF do.
    for (QChar& c : flat)
        if (c == u'\r' || c == u'\n' || c == u'\t' || c == u'\0') c = u' ';
    return rt::fromAnsi(rt::toAnsi(flat));
}

}  // namespace platform
