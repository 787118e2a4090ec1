#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbisane {

// A whole number typed into a field: blanks at both ends are ignored, an optional sign, then digits
// only. "12.5", "", "1e3" and numbers outside 64 bits give none.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

// A decimal number typed or received as text: blanks at both ends are ignored, an optional sign,
// digits with an optional fraction (either side of the point may be empty, not both) and exponent, or
// the words NaN and Infinity. "1,5", "0x10" and "" give none; a number too large for a double gives
// an infinity of its sign, one too small a zero of its sign, judged by the whole text ("0.000...1"
// with hundreds of zeros is tiny even without an exponent).
std::optional<double> parseDecimalNumber(std::string_view text);

// A number typed into a field that must hold a finite number: as parseDecimalNumber, but "NaN",
// "Infinity" and numbers too large for a double ("1e999") give none, so no field ever stores a value
// that JSON cannot carry.
std::optional<double> parseFiniteNumber(std::string_view text);

// A real as the shortest text that reads back as the same number, in the style of JavaScript: plain
// digits from 1e-6 up to below 1e21, else a mantissa, "e", a sign and the exponent ("1e+21", "1e-7");
// ".0" is added when the text has neither a point nor an exponent (21 gives "21.0", -0 gives "-0.0").
std::string shortestRealText(double value);

// As shortestRealText, but a whole number is written without ".0" (21 gives "21", 21.5 gives "21.5").
std::string shortestNumberText(double value);

// The value written with exactly `decimals` digits after the point, rounded as printf rounds the
// binary double ("%.*f"), but always with a point: whatever number format the desktop session set
// for the C library (a comma in German) leaves it as it is. decimals is clamped to 0 .. 20.
std::string fixedPointText(double value, int decimals);

// The typed whole number clamped to min .. max, or the fallback (also clamped) when the text is not a
// whole number.
int wholeNumberOr(std::string_view text, int fallback, int min, int max);

}  // namespace orbisane
