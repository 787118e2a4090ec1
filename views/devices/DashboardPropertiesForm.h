#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "data/InspectorHelpTexts.h"
#include "models/ObjectProperty.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::devices {

// What tells one dashboard form from the next.
struct DashboardFormSpec {
  // The key prefix ("energy-flow-line", "watering-panel"): every control is named it, "-properties-"
  // and the control's own suffix, and the form's list it and "-properties-list".
  std::string prefix;
  std::string title;                   // the bold heading ("Energy Flow Line Properties")
  const FieldHelpMap* help = nullptr;  // by field key ("label", "objectWidth", "energyFlowBendPercent")
  std::string_view generalText;        // the help of a field without an entry
};

// The spec of the object form of a dashboard form (the energy-flow line and the dashboard panels): the
// heading over one list of rows, from Label down to the Geometry section, following the object as the
// inspector hands it anew at each showing. Each field group reports its help under its help title (its
// caption unless the row names another): the form's entry for the field (under its control's name, else
// its key), else its general text.
ORBISANE_APP_EXPORT forms::ObjectFormSpec objectFormSpecOf(const DashboardFormSpec& spec);

// The frame of a dashboard form made without the pane (objectForm makes those of the pane).
class ORBISANE_APP_EXPORT DashboardPropertiesForm : public forms::ObjectFormFrame {
  Q_OBJECT
 public:
  DashboardPropertiesForm(const DashboardFormSpec& spec, const SmartObject& object, Change onChange,
                          forms::HelpCallback onHelp, QWidget* parent = nullptr);
};

// ---- The common rows ------------------------------------------------------------------------------

// "Label", then the "Access Control" section with "Require PIN" and "User access", which every
// dashboard form but the energy-flow line's and the watering panel's has.
ORBISANE_APP_EXPORT forms::ObjectFormTable dashboardHeadRows(std::string_view prefix);
// The form's table: the head rows, the form's own rows and sections, and the "Geometry" section last.
ORBISANE_APP_EXPORT forms::ObjectFormTable dashboardTable(std::string_view prefix,
                                                          forms::ObjectFormTable own);

// A decimal property (named as given): shows the stored number as written (a stored text as it is),
// or the fallback while there is none; every edit sends the typed number kept within min ... max, or the
// fallback for a text that is no finite number ("abc", "inf").
ORBISANE_APP_EXPORT forms::ObjectRow clampedDecimalRow(const NumberProperty& property, std::string caption,
                                                       std::string name, double fallback,
                                                       double min = -std::numeric_limits<double>::infinity(),
                                                       double max = std::numeric_limits<double>::infinity());
// One of the object's own sizes ("objectWidth", "objectHeight") shown rounded: every edit sends the typed
// decimal kept within min ... max, or the fallback for a text that is no finite number.
ORBISANE_APP_EXPORT forms::ObjectRow clampedSizeRow(std::string key, std::string caption, std::string name,
                                                    double fallback, double min, double max);

}  // namespace orbisane::views::devices
