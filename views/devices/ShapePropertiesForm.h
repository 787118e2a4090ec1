#pragma once

#include "views/devices/DevicePropertiesForm.h"

namespace orbisane::views::devices {

// The form of a plain rectangle: the label, the fill and border colours (stored as typed; the picker writes
// "#rrggbb"), the fill opacity, the border width and the geometry. On the frame of every object form; showing
// it writes nothing.
class ORBISANE_APP_EXPORT ShapePropertiesForm : public DevicePropertiesForm {
  Q_OBJECT
 public:
  ShapePropertiesForm(const SmartObject& object, Change onChange, forms::HelpCallback onHelp,
                      QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
