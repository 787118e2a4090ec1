#pragma once

#include "views/devices/DevicePropertiesForm.h"

namespace orbisane::views::devices {

// The form of a fixed text on a page: its label is the text shown, with its text style, alignment, access
// control and geometry. On the frame of every object form; showing it writes nothing.
class ORBISANE_APP_EXPORT StaticTextPropertiesForm : public DevicePropertiesForm {
  Q_OBJECT
 public:
  StaticTextPropertiesForm(const SmartObject& object, Change onChange, forms::HelpCallback onHelp,
                           QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
