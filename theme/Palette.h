#pragma once

#include <QColor>

namespace orbisane::theme {

// The accent violet: the seed of the colour scheme, filled buttons, active rail entries, tabs and
// tiles, the canvas selection border, the chosen clipart card and highlighted menu rows.
inline constexpr QRgb kAccent = 0xFF5A3FF0;
inline QColor accentColor() { return QColor::fromRgba(kAccent); }

}  // namespace orbisane::theme
