/*
 * Looks up a design size by profile name and turns it for portrait, without reading the scale
 * factors.
 */
#include "core/CanvasScaler.h"

namespace orbisane {

DesignSize CanvasScaler::legacyDesignSize(std::string_view profile) {
  if (profile == "standard-4-3") return {1024, 768};
  if (profile == "wide-16-9") return {1280, 720};
  if (profile == "balanced") return {1280, 800};
  return {1920, 1080};
}

DesignSize CanvasScaler::designSizeFor(std::string_view profile, std::string_view orientation) {
  const DesignSize size = legacyDesignSize(profile);
  // For example, "balanced" in portrait gives 800 x 1280.
  return orientation == "portrait" ? DesignSize{size.height, size.width} : size;
}

}  // namespace orbisane
