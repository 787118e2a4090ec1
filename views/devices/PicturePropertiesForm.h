#pragma once

#include "views/devices/DevicePropertiesForm.h"

namespace orbisane::views::devices {

// The form of a picture from the clipart library: its caption with Show Label and the caption's offset,
// the caption's text style, the Picture button (label and path written together), access control, and
// the geometry with rotation, mirror and the picture's own five fitting options. On the frame of every
// object form; showing it writes nothing.
class ORBISANE_APP_EXPORT PicturePropertiesForm : public DevicePropertiesForm {
  Q_OBJECT
 public:
  PicturePropertiesForm(const SmartObject& object, Change onChange, forms::HelpCallback onHelp,
                        QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
