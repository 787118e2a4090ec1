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

// The frame of the dashboard forms (the energy-flow line and the dashboard panels), on the frame of
// every object form: the heading over one list of rows, from Label down to the Geometry section. A form
// holds what its rows read once (the texts typed, the drop-downs it names as held) and follows the
// object as the inspector hands it anew in what it reads at each showing (showObject): drop-downs
// without held state, the bound value ids, counts from the engine records. Each field group reports its
// help under its help title (its caption unless the row names another): the form's entry for the field
// (under its control's name, else its key), else its general text. Showing the form never changes the object,
// but for the shared drop-down's one rule: an empty stored text reports the first option once the row is
// drawn.
class ORBISANE_APP_EXPORT DashboardPropertiesForm : public forms::ObjectFormFrame {
  Q_OBJECT
 public:
  DashboardPropertiesForm(DashboardFormSpec spec, const SmartObject& object, Change onChange,
                          forms::HelpCallback onHelp, QWidget* parent = nullptr);

  const DashboardFormSpec& spec() const { return dashboardSpec_; }
  // The pane's refresh while the form stays: the selected object again (forms that read engine records
  // at each showing read them here too).
  virtual void refresh(const forms::PropertyFormSite& site);

 private:
  DashboardFormSpec dashboardSpec_;
};

// The spec of the object form of a dashboard form: its frame, which follows the object as the pane hands
// it anew at each showing.
ORBISANE_APP_EXPORT forms::ObjectFormSpec objectFormSpecOf(const DashboardFormSpec& spec);

// The dashboard form of the properties pane: make builds it at the pane's site, and every refresh of
// the pane while the same object stays selected hands it the site again (DashboardPropertiesForm::refresh).
ORBISANE_APP_EXPORT forms::PropertyFormFactory dashboardFormFactory(
    std::function<DashboardPropertiesForm*(const forms::PropertyFormSite& site)> make);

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
