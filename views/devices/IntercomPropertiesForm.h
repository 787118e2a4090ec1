#pragma once

#include <functional>
#include <vector>

#include "models/SipIntercomDevice.h"
#include "views/forms/ObjectForm.h"

namespace orbisane::views::devices {

// The form of an intercom: whether it goes through the SIP gateway and which of the gateway's door
// stations it answers, whether it shows its buttons, whether a missed call gets a still and from which
// camera of its own page, and the geometry. The device and camera lists are read anew whenever the form
// is shown again. A binding whose device or camera is gone shows as "<id> (not found)" and stays
// stored until the user picks; showing the form writes nothing.
class ORBISANE_APP_EXPORT IntercomPropertiesForm : public forms::ObjectFormFrame {
  Q_OBJECT
 public:
  // The SIP gateway's door stations, and every object of the project in its order, as they are now.
  using Devices = std::function<std::vector<SipIntercomDevice>()>;
  using Objects = std::function<SmartObjectList()>;

  IntercomPropertiesForm(const SmartObject& object, Devices devices, Objects objects, Change onChange,
                         forms::HelpCallback onHelp, QWidget* parent = nullptr);

  // Lists the devices and cameras anew.
  void relist();
};

}  // namespace orbisane::views::devices
