/*
 * Converts between packed 0xAARRGGBB integers and channels held as doubles.
 */
#include "core/Color.h"

#include <algorithm>
#include <cmath>

namespace orbisane {

namespace {
std::uint32_t channelByte(double value) {
  // Clamping first keeps each result within 8 bits, so the shifts in argb() cannot overlap; 0.5
  // gives 127.5, rounded to 128.
  return static_cast<std::uint32_t>(std::round(std::clamp(value, 0.0, 1.0) * 255.0));
}
}  // namespace

Color Color::fromRgb(int red, int green, int blue, int alpha) {
  return {red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0};
}

Color Color::fromArgb(std::uint32_t argb) {
  return fromRgb((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, (argb >> 24) & 0xFF);
}

std::uint32_t Color::argb() const {
  return channelByte(alpha) << 24 | channelByte(red) << 16 | channelByte(green) << 8 | channelByte(blue);
}

}  // namespace orbisane
