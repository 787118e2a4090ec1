#pragma once

#include <optional>

#include <QColor>
#include <QString>

#include "models/ClipartCatalogue.h"

namespace orbisane::clipart {

// A level drawn around or under a gauge's glyph: `value` of `steps` lit.
struct Meter {
  enum class Kind { arc, bar, stages };
  Kind kind = Kind::arc;
  int value = 0;
  int steps = 12;
};

// How one built-in image is drawn: a glyph of the icon font (by its ligature name) in a colour,
// optionally in front of a second, smaller glyph (a sun behind a cloud) or with a level.
struct ClipartArt {
  QString glyph;
  QColor color;
  QString glyphBehind;
  std::optional<Meter> meter;
};

// The art of a catalogue entry: the glyph that pictures it and the colour its name gives ("Grey",
// "Yellow", "White", "Amber", "Red", "Green", "Blue", "On", "Off", "Dim"), or the entry's own colour
// when its name gives none. None for an entry this table does not know.
std::optional<ClipartArt> artFor(const ClipartEntry& entry);

}  // namespace orbisane::clipart
