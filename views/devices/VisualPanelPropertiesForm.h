#pragma once

#include <memory>

#include "data/VisualPanelVariants.h"
#include "models/FieldBindings.h"
#include "views/devices/DashboardPropertiesForm.h"

namespace orbisane::views::devices {

// The one form of the four dashboard panels that show a fixed gateway service (genset, UPS, grid meter,
// solar), told apart by their variant: heading, help and whether the panel has custom fields. The UPS,
// grid meter and solar panels also edit their "customFields", extra readouts each bound to a gateway
// value; the genset panel never shows or touches them. Showing it writes nothing.
class ORBISANE_APP_EXPORT VisualPanelPropertiesForm : public DashboardPropertiesForm {
  Q_OBJECT
 public:
  // customFieldOptions: the custom fields' choices (customFieldBindingOptions led by the panel's engine
  // values); unused by a variant without custom fields.
  VisualPanelPropertiesForm(const SmartObject& object, const VisualPanelVariant& variant,
                            std::shared_ptr<const BindingOptionMap> customFieldOptions, Change onChange,
                            forms::HelpCallback onHelp, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
