#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Color.h"

namespace orbisane {

// Colours are stored as texts in two forms that are not interchangeable; each property is read by
// one rule only. These readers are written by hand: a general colour-string parser follows other
// rules (eight digits as alpha first, "#FFF" expanded) and must not be used for them.

// Display-theme colours ("canvasColor", "headerColor", "fontColor"): trimmed, the first "#" removed
// wherever it stands, then exactly six hexadecimal digits. The colour is opaque.
std::optional<Color> parseHexColor(std::optional<std::string_view> text);

// "#RRGGBB" in upper case; alpha is dropped.
std::string hexOfColor(const Color& color);

namespace object_colors {

// Object property colours ("shapeFillColor", "shapeBorderColor", "lineColor", graph and energy-flow
// colours): trimmed, one leading "#" dropped, then exactly six hexadecimal digits.
std::optional<Color> parseHexColor(std::optional<std::string_view> text);

// Comma form ("255,255,255"): exactly three parts, each trimmed a decimal integer from 0 to 255.
std::optional<Color> parseRgb(std::optional<std::string_view> text);

// The clock's colours ("clockDialColor", "clockCircleColor", "clockSecondHandColor"), read alike by the
// canvas's clock face and the clock's form: the first "#" is removed wherever it stands, and the rest,
// one to eight hexadecimal digits and nothing else, is one number. Up to six digits are an opaque
// RRGGBB; more are RRGGBBAA with the opacity last. Short forms are not expanded ("#FFF" is 0x000FFF).
std::optional<Color> parseClockHexColor(std::optional<std::string_view> text);

}  // namespace object_colors

}  // namespace orbisane
