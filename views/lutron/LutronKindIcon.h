#pragma once

#include <string_view>

#include <QColor>
#include <QIcon>
#include <QString>

#include "orbisane_app_export.h"

namespace orbisane::views::lutron {

// The glyph of a kind of Lutron device: a light bulb for an output, closed blinds for a shade, open
// blinds for a shade group, a dial pad for a keypad, a door for an area, and a generic devices glyph
// for any other kind.
ORBISANE_APP_EXPORT QString lutronKindGlyph(std::string_view kind);

// That glyph as an icon in the colour.
ORBISANE_APP_EXPORT QIcon lutronKindIcon(std::string_view kind, const QColor& color, int size = 22);

// The accent colour of an enabled device, the grey of a disabled one.
inline const QColor kLutronAccent(0x1A, 0x73, 0xE8);
inline const QColor kLutronGrey(0x9A, 0xA0, 0xAC);

}  // namespace orbisane::views::lutron
