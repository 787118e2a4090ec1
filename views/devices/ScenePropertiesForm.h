#pragma once

#include "views/devices/DevicePropertiesForm.h"

namespace orbisane::views::devices {

// The form of a scene: the device frame with five protocols and one address block (the KNX Group
// Address, the Zigbee device and value, or a Device ID). Group Address and Device ID are two fields
// over the scene's one "groupAddress": each shows the stored text when it first appears and keeps its
// own text after, and the stored text is the one typed last in either.
class ORBISANE_APP_EXPORT ScenePropertiesForm : public DevicePropertiesForm {
  Q_OBJECT
 public:
  ScenePropertiesForm(const SmartObject& object, Change onChange, forms::HelpCallback onHelp,
                      QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
