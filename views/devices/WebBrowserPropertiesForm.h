#pragma once

#include "views/devices/DevicePropertiesForm.h"

namespace orbisane::views::devices {

// The form of a live web page: the label, the address it loads (stored as typed, on every keystroke) and the
// geometry. On the frame of every object form; showing it writes nothing.
class ORBISANE_APP_EXPORT WebBrowserPropertiesForm : public DevicePropertiesForm {
  Q_OBJECT
 public:
  WebBrowserPropertiesForm(const SmartObject& object, Change onChange, forms::HelpCallback onHelp,
                           QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
