/*
 * Maps a device kind to a glyph name and draws that glyph as an icon.
 */
#include "views/lutron/LutronKindIcon.h"

#include "theme/Icons.h"

namespace orbisane::views::lutron {

// The match is exact and case-sensitive, so an empty or differently spelled kind gets the generic
// glyph.
QString lutronKindGlyph(std::string_view kind) {
  if (kind == "output") return QStringLiteral("lightbulb_outline");
  if (kind == "shade") return QStringLiteral("blinds_closed");
  if (kind == "shadegroup") return QStringLiteral("blinds");
  if (kind == "keypad") return QStringLiteral("dialpad");
  if (kind == "area") return QStringLiteral("sensor_door");
  return QStringLiteral("devices");
}

QIcon lutronKindIcon(std::string_view kind, const QColor& color, int size) {
  return theme::icon(lutronKindGlyph(kind), color, size);
}

}  // namespace orbisane::views::lutron
