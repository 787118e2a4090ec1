#pragma once

#include <cstdint>

namespace orbisane {

// A colour with red, green, blue and alpha channels from 0 to 1.
struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;

  static Color fromRgb(int red, int green, int blue, int alpha = 255);
  static Color fromArgb(std::uint32_t argb);
  // 0xAARRGGBB with each channel rounded to 0..255.
  std::uint32_t argb() const;

  bool operator==(const Color& other) const { return argb() == other.argb(); }
};

}  // namespace orbisane
