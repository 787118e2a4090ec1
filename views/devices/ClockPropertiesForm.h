#pragma once

#include "views/devices/DevicePropertiesForm.h"

namespace orbisane::views::devices {

// The form of an analogue clock: its label with Show Label and the label's offset, the label's text
// style, access control, the face's three colours (read by the clock face's own rule, the picker
// keeping an opacity the text holds), the seconds needle, and the geometry with rotation, mirror, image
// fitting and image display. On the frame of every object form; showing it writes nothing.
class ORBISANE_APP_EXPORT ClockPropertiesForm : public DevicePropertiesForm {
  Q_OBJECT
 public:
  ClockPropertiesForm(const SmartObject& object, Change onChange, forms::HelpCallback onHelp,
                      QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
