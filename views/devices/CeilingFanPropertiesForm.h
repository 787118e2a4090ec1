#pragma once

#include "views/forms/ObjectForm.h"

namespace orbisane::views::devices {

// The form of a ceiling fan: the device frame with a Low Speed image, the protocol block (the Zigbee
// pair, or a device id kept under `groupAddress`; nothing for KNX) and the "Ceiling Fan" section: the
// fan controller and the KNX addresses that its kind uses, then the voice command phrase. Device ID and
// ON/OFF Group Address show one text, and so do Speed Group (Percentage) and Converted Speed Address.
class ORBISANE_APP_EXPORT CeilingFanPropertiesForm : public forms::ObjectFormFrame {
  Q_OBJECT
 public:
  CeilingFanPropertiesForm(const SmartObject& object, Change onChange, forms::HelpCallback onHelp,
                           QWidget* parent = nullptr);

 private:
  forms::ObjectFormTable table() const;
};

}  // namespace orbisane::views::devices
