#pragma once

#include <string_view>

namespace orbisane {

// Width and height in design pixels.
struct DesignSize {
  int width = 0;
  int height = 0;
  bool operator==(const DesignSize&) const = default;
};

// The stage's horizontal and vertical scale factors.
struct CanvasScaler {
  double scaleX = 1;
  double scaleY = 1;

  // "standard-4-3" 1024 x 768, "wide-16-9" 1280 x 720, "balanced" 1280 x 800, anything else 1920 x 1080.
  static DesignSize legacyDesignSize(std::string_view profile);

  // The profile's size, with width and height swapped when the orientation is exactly "portrait".
  static DesignSize designSizeFor(std::string_view profile, std::string_view orientation);
};

}  // namespace orbisane
