#pragma once

#include "views/devices/DevicePropertiesForm.h"

namespace orbisane::views::devices {

// The form of a straight bar: the label, its colour (stored as typed; the picker writes "#rrggbb"), its
// opacity and the geometry, whose width is its length and height its thickness. On the frame of every object
// form; showing it writes nothing.
class ORBISANE_APP_EXPORT LinePropertiesForm : public DevicePropertiesForm {
  Q_OBJECT
 public:
  LinePropertiesForm(const SmartObject& object, Change onChange, forms::HelpCallback onHelp,
                     QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
