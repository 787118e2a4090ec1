#pragma once

#include <functional>
#include <memory>
#include <string>

#include "views/forms/ObjectForm.h"

namespace orbisane::views::devices {

// The form of an HVAC unit: the device frame with the ON/OFF command by protocol (a KNX address, the
// Zigbee pair or a device id, the last kept under `groupAddress`), the KNX addresses of status,
// temperature, setpoint, mode and fan speed with their encodings, the enable toggle, the hysteresis,
// the project's system type and the setpoint action of a site without heating. The system type is the
// project's, not the object's: the form shows the type it is given and sets it through setSystemType.
class ORBISANE_APP_EXPORT HvacPropertiesForm : public forms::ObjectFormFrame {
  Q_OBJECT
 public:
  HvacPropertiesForm(const SmartObject& object, const std::string& systemType,
                     std::function<void(const std::string&)> setSystemType, Change onChange,
                     forms::HelpCallback onHelp, QWidget* parent = nullptr);

 private:
  forms::ObjectFormTable table(std::function<void(const std::string&)> setSystemType);

  std::shared_ptr<std::string> systemType_;
};

}  // namespace orbisane::views::devices
