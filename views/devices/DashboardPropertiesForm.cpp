/*
 * Builds what the dashboard object forms share: the heading spec, the table around a form's own
 * rows, and two kinds of number row. dashboardTable sets a form's own rows between the label and
 * access rows and the geometry rows. A number row is a set of callbacks over the object: read
 * gives what the field shows, write applies the typed value through withEdits. The callbacks hold
 * copies of the key and limits, so they outlast the call that made them.
 */
#include "views/devices/DashboardPropertiesForm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "models/ObjectEdits.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"

namespace orbisane::views::devices {

namespace {

// Of the dashboard forms only the energy-flow line and the watering panel have no access control.
ObjectFrame accessFrameOf(std::string_view prefix) {
  // The prefix is compared whole, so a prefix not named here gets the access control rows.
  return plainObjectFrame(prefix, prefix != "energy-flow-line" && prefix != "watering-panel");
}

}  // namespace

forms::ObjectFormSpec objectFormSpecOf(const DashboardFormSpec& spec) {
  return {spec.prefix + "-properties", spec.title, spec.help, spec.generalText, true};
}

DashboardPropertiesForm::DashboardPropertiesForm(const DashboardFormSpec& spec, const SmartObject& object,
                                                 Change onChange, forms::HelpCallback onHelp, QWidget* parent)
    : forms::ObjectFormFrame(objectFormSpecOf(spec), object, std::move(onChange), std::move(onHelp), parent) {
}

forms::ObjectFormTable dashboardHeadRows(std::string_view prefix) {
  return join({{objectLabelRow()}, accessControlRows(accessFrameOf(prefix))});
}

forms::ObjectFormTable dashboardTable(std::string_view prefix, forms::ObjectFormTable own) {
  return join({dashboardHeadRows(prefix), std::move(own), objectGeometryRows()});
}

namespace {

double within(double value, double min, double max) { return std::clamp(value, min, max); }

}  // namespace

forms::ObjectRow clampedDecimalRow(const NumberProperty& property, std::string caption, std::string name,
                                   double fallback, double min, double max) {
  forms::ObjectRow row;
  const std::string key(property.key());
  row.info.key = key;
  row.info.name = std::move(name);
  row.info.caption = std::move(caption);
  row.info.control = forms::numberField();
  row.info.defaultValue = fallback;
  // A stored null, boolean, list or object counts as no value and shows the fallback.
  row.read = [key, fallback](const SmartObject& object) {
    const Json* stored = object.property(key);
    if (stored != nullptr && (stored->is_number() || stored->is_string())) return *stored;
    return Json(fallback);
  };
  // Only a typed number is clamped; the fallback is stored as given, so callers should choose one
  // inside the range.
  row.write = [key, fallback, min, max](const SmartObject& object, const Json& value) {
    const double number = value.is_number() ? within(value.get<double>(), min, max) : fallback;
    return withEdits(object, {{key, Json(number)}});
  };
  return row;
}

forms::ObjectRow clampedSizeRow(std::string key, std::string caption, std::string name, double fallback,
                                double min, double max) {
  forms::ObjectRow row;
  row.info.key = key;
  row.info.name = std::move(name);
  row.info.caption = std::move(caption);
  row.info.control = forms::numberField();
  row.read = [key](const SmartObject& object) {
    // A number no 64-bit whole number holds shows as the number it is.
    constexpr double kBound = 9223372036854775808.0;  // 2^63
    // Casting a double outside the 64-bit range is undefined, hence the check first. The upper
    // bound is exclusive because 2^63 itself does not fit, while -2^63 does.
    const double number = std::round(ownNumberOf(object, key));
    const bool whole = std::isfinite(number) && number < kBound && number >= -kBound;
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
  };
  // With min 10 and max 200, a typed 250 is stored as 200, and 96.4 stays 96.4 although read then
  // shows 96.
  row.write = [key, fallback, min, max](const SmartObject& object, const Json& value) {
    const double number = value.is_number() ? within(value.get<double>(), min, max) : fallback;
    return withEdits(object, {{key, Json(number)}});
  };
  // Takes the unrounded size from the edited object, so the rounding done for display never
  // reaches the edit.
  row.edits = [key](const SmartObject&, const SmartObject& next) {
    return FieldEdits{{key, Json(ownNumberOf(next, key))}};
  };
  return row;
}

}  // namespace orbisane::views::devices
