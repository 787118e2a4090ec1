#pragma once

#include <QColor>

#include "core/Color.h"

namespace orbisane::theme {

// The colour as Qt paints it.
inline QColor qColorOf(const Color& color) { return QColor::fromRgba(color.argb()); }

}  // namespace orbisane::theme
