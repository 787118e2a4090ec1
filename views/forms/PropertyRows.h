#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/Json.h"
#include "core/SmartObject.h"
#include "models/ObjectProperty.h"
#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

// The rows of an object form, whose record is the object itself: a property row reads and writes one
// declared property of the object's type (ObjectTypeProperties.h), so its default, range and key are
// those of the declaration and nothing else keeps a copy of them; an own-field row edits the label or
// one of the geometry numbers. Each edit reports the key it wrote:
//
//   const FormTable<SmartObject> rows = {
//       labelRow("Label", textField(), "Shown under the switch."),
//       propertyRow(SwitchProperties::usePopup, "Use Popup", enabledDropdown(), "…"),
//       wholeNumberRow(CaptionProperties::fontSize, "Font Size", numberField(), "…").clampedTo(8, 72),
//   };
namespace orbisane::forms {

using ObjectRow = FormRow<SmartObject>;
using ObjectFormTable = FormTable<SmartObject>;

// A flag or text property: shows the stored value (the declared default when there is none) and
// writes the value the control reports; a value of the wrong kind writes the default.
ORBISANE_APP_EXPORT ObjectRow propertyRow(const FlagProperty& property, std::string caption, Control control,
                                          std::string help);
ORBISANE_APP_EXPORT ObjectRow propertyRow(const TextProperty& property, std::string caption, Control control,
                                          std::string help);
// A list or map property, shown and written as JSON of its kind (empty when missing).
ORBISANE_APP_EXPORT ObjectRow propertyRow(const JsonProperty& property, std::string caption, Control control,
                                          std::string help);
// How a whole-number row shows a stored number with a fraction.
enum class WholeShown {
  WholePart,  // cut toward zero: 14.9 shows 14
  Rounded,    // to the nearest, halves away from zero: 14.5 shows 15
};

// A number property kept whole (a font size, degrees): shown without its fraction, written as a whole
// number within the declared range; a value that is no whole number writes the default.
ORBISANE_APP_EXPORT ObjectRow wholeNumberRow(const NumberProperty& property, std::string caption,
                                             Control control, std::string help,
                                             WholeShown shown = WholeShown::WholePart);

// The object's label.
ORBISANE_APP_EXPORT ObjectRow labelRow(std::string caption, Control control, std::string help);
// One of the object's own decimal numbers ("x", "y", "objectWidth", "objectHeight"), shown rounded to
// whole design pixels; a text that is no number writes nothing.
ORBISANE_APP_EXPORT ObjectRow geometryRow(std::string key, std::string caption, Control control,
                                          std::string help);
// The object's scale as a whole percentage ("Size %"): a value that is no whole number writes 100 %,
// and a percentage of 0 or below writes nothing.
ORBISANE_APP_EXPORT ObjectRow scalePercentRow(std::string caption, Control control, std::string help);

// A row that writes two properties in one change from the value its control reports (an image's
// label and path, a device and its value bindings): split turns the control's value into the first
// property's value and the second's. Reported as one change of both; a change that leaves the first
// property as it was reports nothing when unchangedWritesNothing is set.
ORBISANE_APP_EXPORT ObjectRow pairRow(const TextProperty& first, const TextProperty& second,
                                      std::string caption, Control control, std::string help,
                                      std::function<std::pair<Json, Json>(const Json& value)> split,
                                      bool unchangedWritesNothing = false);
ORBISANE_APP_EXPORT ObjectRow pairRow(const TextProperty& first, const JsonProperty& second,
                                      std::string caption, Control control, std::string help,
                                      std::function<std::pair<Json, Json>(const Json& value)> split,
                                      bool unchangedWritesNothing = false);

}  // namespace orbisane::forms
