#pragma once
// The font dialog: scalable fonts, sizes 4 to 30, bold, italic, underline, strikethrough and the
// text colour, with a sample. Cancel hands back nothing.

#include "platform/services.h"

class QWidget;

namespace platform {

std::optional<FontChoice> runFontDialog(const FontChoice& start, QWidget* parent);

}  // namespace platform
