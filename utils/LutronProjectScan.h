#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "models/LutronImportItem.h"

namespace orbisane {

// Scans the project XML of the Lutron software (a file, or what the processor serves) for its areas,
// outputs, shades, shade groups and keypads with their buttons, in document order. It is a tolerant
// scan of element tags, not an XML parser: it needs no well-formed document, resolves no entity
// beyond the five named ones and decimal character references, reads only the elements and
// attributes it knows, and skips everything else. A tag whose attribute values are not all quoted is
// no tag. It never throws on any text and runs in time and memory linear in the text's size.
//
// Areas nest: an output, shade group or keypad inside an area is named "<area> / <name>" (unless the
// two names are equal). A keypad is a Device element with an Integration ID and at least one button
// component, read when its element closes; an output whose type names a shade, motor, blind, drape or
// curtain is a shade. Of items with one Integration ID in one family (outputs and shades are one
// family, keypads, shade groups and areas each their own) the first wins. A nameless item is named by
// its kind's label and its Integration ID ("Shade 12"). A negative Integration ID counts as none.
std::vector<LutronImportItem> parseLutronProjectXml(std::string_view text);

// An attribute value as the scan reads it: "&lt;", "&gt;", "&quot;" and "&apos;" replaced, then every
// decimal reference ("&#65;") to a character, then "&amp;" last; a hexadecimal reference, and a
// decimal one to no character (zero, a surrogate, past U+10FFFF), stay as written.
std::string decodeLutronXmlText(std::string_view text);

}  // namespace orbisane
