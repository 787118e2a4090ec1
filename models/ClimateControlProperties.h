#pragma once

#include "models/ObjectProperty.h"

// The declared properties of the HVAC unit, the ceiling fan and the roller shutter that their forms
// edit beyond those of every device control (ObjectTypeProperties.h).

namespace orbisane {

struct HvacProperties {
  static constexpr TextProperty actualTempFeedbackAddress{"actualTempFeedbackAddress", ""};
  static constexpr TextProperty setpointAddress{"setpointAddress", ""};
  static constexpr TextProperty setpointFeedbackAddress{"setpointFeedbackAddress", ""};
  static constexpr NumberProperty setpointOffset{"hvacSetpointOffset", 0};
  static constexpr TextProperty modeAddress{"modeAddress", ""};
  static constexpr TextProperty modeFeedbackAddress{"modeFeedbackAddress", ""};
  static constexpr NumberProperty modeValueAuto{"modeValueAuto", 0};
  static constexpr NumberProperty modeValueCool{"modeValueCool", 1};
  static constexpr NumberProperty modeValueHeat{"modeValueHeat", 2};
  static constexpr NumberProperty modeValueDry{"modeValueDry", 3};
  static constexpr NumberProperty modeValueFan{"modeValueFan", 4};
  static constexpr TextProperty fanSpeedAddress{"fanSpeedAddress", ""};
  static constexpr TextProperty fanSpeedFeedbackAddress{"fanSpeedFeedbackAddress", ""};
  static constexpr NumberProperty fanValueAuto{"fanValueAuto", 0};
  static constexpr NumberProperty fanValueMin{"fanValueMin", 1};
  static constexpr NumberProperty fanValueMiddle{"fanValueMiddle", 2};
  static constexpr NumberProperty fanValueMax{"fanValueMax", 3};
  static constexpr FlagProperty enabled{"hvacEnabled", true};
  static constexpr NumberProperty hysteresis{"hvacHysteresis", 0.5};
  static constexpr TextProperty onSetpointReachedAction{"onSetpointReachedAction", "switch-off"};
};

struct CeilingFanProperties {
  // A new fan has a 4-speed regulator; a fan stored without the key is shown as a custom one.
  static constexpr TextProperty controllerType =
      TextProperty{"fanControllerType", "four-speed"}.readAbsentAs("custom");
  static constexpr TextProperty statusIndicationAddress{"statusIndicationAddress", ""};
  static constexpr TextProperty valueReceivedAddress{"valueReceivedAddress", ""};
  static constexpr TextProperty convertedSpeedAddress{"convertedSpeedAddress", ""};
};

struct RollerShutterProperties {
  static constexpr TextProperty visualType{"shutterVisualType", "roller"};
  static constexpr TextProperty stopAddress{"shutterStopAddress", ""};
};

}  // namespace orbisane
