#pragma once

#include "models/LutronSettings.h"
#include "views/forms/ObjectForm.h"

namespace orbisane::views::devices {

// The form of a roller shutter or curtain: the device frame with a Partial image and the "Roller
// Shutter" section: the visual style, the time schedule, the protocol block (the Move address under
// KNX, the Zigbee pair, the Lutron shade picker, or a device id kept under `groupAddress`) and, under
// every protocol but Lutron, the Stop/Step, position and position feedback addresses. Move Group
// Up/Down and Device ID each keep their own text, taken from the object when first shown.
class ORBISANE_APP_EXPORT RollerShutterPropertiesForm : public forms::ObjectFormFrame {
  Q_OBJECT
 public:
  RollerShutterPropertiesForm(const SmartObject& object, const LutronSettings& lutron, Change onChange,
                              forms::HelpCallback onHelp, QWidget* parent = nullptr);

 private:
  forms::ObjectFormTable table(const LutronSettings& lutron) const;
};

}  // namespace orbisane::views::devices
