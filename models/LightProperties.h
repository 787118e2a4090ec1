#pragma once

#include "models/ObjectProperty.h"

// The declared properties of the dimmer light and the RGB lamp beyond those that the device controls
// share (ObjectTypeProperties.h).

namespace orbisane {

struct DimmerLightProperties {
  static constexpr FlagProperty usePopup{"usePopup", true};
  static constexpr TextProperty dimmingControlAddress{"dimmingControlAddress", ""};  // 4-bit relative dimming
  static constexpr NumberProperty displayValue{"displayValue", 100};                 // no field shows it
};

struct RgbLampProperties {
  static constexpr TextProperty knxDataType{"knxDataType", "1 byte (unsigned) - DPT 5"};  // never shown
  static constexpr TextProperty graphicType{"graphicType", "Color wheel (HSV)"};
  // "RGBW" for a data type that begins with "RGBW", else "RGB"; written with the data type only.
  static constexpr TextProperty rgbType{"rgbType", "RGBW"};
  static constexpr TextProperty rgbDataType{"rgbDataType", "RGBW 1 byte per color"};
  static constexpr TextProperty redAddress{"redAddress", ""};
  static constexpr TextProperty redFeedbackAddress{"redFeedbackAddress", ""};
  static constexpr TextProperty greenAddress{"greenAddress", ""};
  static constexpr TextProperty greenFeedbackAddress{"greenFeedbackAddress", ""};
  static constexpr TextProperty blueAddress{"blueAddress", ""};
  static constexpr TextProperty blueFeedbackAddress{"blueFeedbackAddress", ""};
  static constexpr TextProperty whiteAddress{"whiteAddress", ""};
  static constexpr TextProperty whiteFeedbackAddress{"whiteFeedbackAddress", ""};
  static constexpr FlagProperty externalSwitch{"externalSwitch", false};
};
}  // namespace orbisane
