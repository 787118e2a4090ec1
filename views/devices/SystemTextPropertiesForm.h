#pragma once

#include <memory>

#include "models/ValuePickerOptions.h"
#include "views/devices/DevicePropertiesForm.h"

namespace orbisane::views::devices {

// The form of a line of text built around one gateway value: the value (from one list of every
// bindable value), its time or date format when it is a time or a date, the text around it, its
// alignment, text style and geometry. On the frame of every object form; showing it writes nothing.
class ORBISANE_APP_EXPORT SystemTextPropertiesForm : public DevicePropertiesForm {
  Q_OBJECT
 public:
  SystemTextPropertiesForm(const SmartObject& object, std::shared_ptr<const ValuePickerOptions> options,
                           Change onChange, forms::HelpCallback onHelp, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
