#pragma once
// The two colours round a preview's sheet as targets of a window's panel colour.

#include "appearance/window_colors.h"
#include "print/print_preview.h"

#include <array>

namespace print {

inline std::array<appearance::ColorTarget, 2> surroundColorTargets(PrintPreview* preview)
{
    return {appearance::ColorTarget(
                preview, "surround1",
                [preview](const QColor& c) { preview->setDisplayColors(c, preview->displayShadowColor()); },
                [preview] { return preview->displayBackColor(); }),
            appearance::ColorTarget(
                preview, "surround2",
                [preview](const QColor& c) { preview->setDisplayColors(preview->displayBackColor(), c); },
                [preview] { return preview->displayShadowColor(); })};
}

}  // namespace print
