/*
 * Builds the settings rows of a block, each made of a caption, a control, a read function that
 * takes a value out of a LogicNode and a write function that returns a changed node. Rows for a
 * single key start from keyRow, and a builder then replaces only what differs, such as the write
 * of a number row or the read of a switch. parametersBox and commentRow are filled by hand, as
 * they show the whole settings or the notes. The row functions capture by value, so a row does not
 * depend on the arguments it was built from.
 */
#include "views/logic/LogicConfigRows.h"

#include <algorithm>
#include <cmath>

#include "data/LogicKnxDataTypes.h"
#include "utils/Numbers.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"
#include "views/logic/LogicConfigControls.h"
#include "views/logic/LogicSwitchControl.h"

namespace orbisane::views::logic {

namespace {

using N = LogicNode;

// A row over the key: its caption and control, reading the stored value or the missing one.
ConfigRow keyRow(std::string caption, const std::string& key, forms::Control control, Json missing) {
  ConfigRow row;
  row.info.key = key;
  row.info.caption = std::move(caption);
  row.info.control = std::move(control);
  // Copied here and not moved, because the read function below takes the same value over.
  row.info.defaultValue = missing;
  row.read = [key, missing = std::move(missing)](const N& node) {
    Json value = configValueOf(node, key);
    return value.is_null() ? missing : value;
  };
  // The double braces make an object with one member, {key: value}, as the patch to merge.
  row.write = [key](const N& node, const Json& value) { return withConfigPatch(node, Json{{key, value}}); };
  return row;
}

// A value in the text of the "Parameters" box: a text as it is, a number or true/false as written.
std::string parameterText(const Json& value) {
  // Taken directly, because dump would put the text in quotes.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return shortestRealText(value.get<double>());
  return value.dump();
}

// Settings of {"delay": 5, "unit": "seconds"} give "{delay: 5, unit: seconds}". Keys and texts
// lose their quotes, so the result is for reading and cannot be parsed back as JSON.
std::string configText(const N& node) {
  const Json& values = node.config().values;
  if (!values.is_object() || values.empty()) return {};
  std::string text = "{";
  bool first = true;
  for (const auto& [key, value] : values.items()) {
    if (!first) text += ", ";
    first = false;
    text += key + ": " + parameterText(value);
  }
  return text + "}";
}

}  // namespace

// Returns a copy, and null also for settings that are no object, so a caller needs a single test.
Json configValueOf(const LogicNode& node, std::string_view key) {
  const Json& values = node.config().values;
  if (!values.is_object()) return Json();
  const auto found = values.find(std::string(key));
  return found == values.end() ? Json() : *found;
}

// Works on a copy, so the given block stays as it was. Settings that are no object are dropped and
// replaced by an empty one. A null in the patch is stored as null and does not remove the key.
LogicNode withConfigPatch(const LogicNode& node, const Json& patch) {
  Json values = node.config().values.is_object() ? node.config().values : Json::object();
  for (const auto& [key, value] : patch.items()) values[key] = value;
  return node.with(&N::config, LogicConfig{std::move(values)});
}

Json typedNumberOr(const Json& reported, const Json& fallback) {
  return reported.is_number() ? reported : fallback;
}

// With min 1 and max 10, 2.5 gives 3, -4 gives 1 and 12.7 gives 10. The fallback is rounded and
// clamped as well. min must not be above max, as std::clamp requires.
std::int64_t roundedWithin(const Json& reported, double fallback, std::int64_t min, std::int64_t max) {
  const double number = reported.is_number() ? reported.get<double>() : fallback;
  const double rounded = std::round(number);  // halves away from zero
  // Clamped before the cast: converting a double such as 1e300 straight to an integer is
  // undefined.
  return static_cast<std::int64_t>(std::clamp(rounded, static_cast<double>(min), static_cast<double>(max)));
}

std::vector<forms::Option> optionsOf(const OptionList& options) {
  std::vector<forms::Option> list;
  list.reserve(options.size());
  for (const auto& [key, text] : options) list.push_back({Json(key), text});
  return list;
}

// Built on the first call and kept until the program ends, so rows may use the reference at any
// time.
const OptionList& timeUnitOptions() {
  static const OptionList units = {
      {"milliseconds", "Milliseconds"}, {"seconds", "Seconds"}, {"minutes", "Minutes"}, {"hours", "Hours"}};
  return units;
}

const OptionList& knxDataTypeOptions() { return logicKnxDataTypes(); }

const OptionList& triggerOptions() {
  static const OptionList triggers = {{"on-trigger", "On trigger"},
                                      {"on-parameter-change", "On parameter value change"}};
  return triggers;
}

// A field the user clears is stored as an empty text, so the missing text does not come back.
ConfigRow configTextRow(std::string caption, std::string key, std::string missing, std::string hint,
                        int lines) {
  ConfigRow row = keyRow(std::move(caption), key, logicTextField(lines), Json(std::move(missing)));
  row.info.hint = std::move(hint);
  return row;
}

// With missing 5 and fallback 0, a block without the key shows 5, and clearing the field stores 0.
ConfigRow configNumberRow(std::string caption, std::string key, Json missing, Json fallback) {
  ConfigRow row = keyRow(std::move(caption), key, logicNumberField(), std::move(missing));
  // Replaces the write of keyRow, which would store the null reported for text that is no number.
  row.write = [key, fallback = std::move(fallback)](const N& node, const Json& value) {
    return withConfigPatch(node, Json{{key, typedNumberOr(value, fallback)}});
  };
  return row;
}

ConfigRow configRoundedRow(std::string caption, std::string key, Json missing, std::int64_t min,
                           std::int64_t max) {
  ConfigRow row = keyRow(std::move(caption), key, logicNumberField(), std::move(missing));
  row.info.min = static_cast<double>(min);
  row.info.max = static_cast<double>(max);
  // The clamp happens on writing, so the stored number keeps the range whatever the control
  // reports. With min 1, a cleared field counts as 0 and stores 1.
  row.write = [key, min, max](const N& node, const Json& value) {
    return withConfigPatch(node, Json{{key, roundedWithin(value, 0, min, max)}});
  };
  return row;
}

ConfigRow configDropdownRow(std::string caption, std::string key, std::string missing,
                            const OptionList& options) {
  return keyRow(std::move(caption), key,
                forms::dropdown(optionsOf(options), {}, forms::EmptyStored::UnlistedShownAsFirst),
                Json(std::move(missing)));
}

ConfigRow configSwitchRow(std::string caption, std::string key, bool missing) {
  ConfigRow row = keyRow(std::move(caption), key, logicSwitch("Enabled", "Disabled", true), Json(missing));
  // Tests for a boolean and not just for null, so a stored text such as "true" does not reach the
  // switch.
  row.read = [key, missing](const N& node) {
    const Json value = configValueOf(node, key);
    return value.is_boolean() ? value : Json(missing);
  };
  return row;
}

ConfigRow configKnxRow(std::string caption, std::shared_ptr<const std::vector<KnxGroupAddress>> addresses) {
  return keyRow(std::move(caption), "groupAddress", logicKnxAddressField(std::move(addresses)), Json(""));
}

ConfigTable factorRow(const std::string& factorKey, const std::string& baseKey, std::string factorCaption,
                      std::string baseCaption, std::int64_t fallback) {
  ConfigRow base = configDropdownRow(std::move(baseCaption), baseKey, "seconds", timeUnitOptions())
                       .named(forms::kebabCase(factorKey) + "-time-base")
                       .follows([](const N&) {
                         return forms::RowLook{{}, {}, optionsOf(timeUnitOptions())};
                       });
  // The fallback is passed twice: shown while the factor is missing, and stored when the typed
  // text is no number.
  return sideBySide(
      {configNumberRow(std::move(factorCaption), factorKey, Json(fallback), Json(fallback)), base});
}

ConfigRow parametersBox() {
  ConfigRow row;
  // Only names the row; the read function shows the whole settings, not a value under this key.
  row.info.key = "rawConfig";
  row.info.caption = "Parameters";
  row.info.hint = "Optional JSON parameters";
  row.info.control = logicReadOnlyBox(4);
  row.read = [](const N& node) { return Json(configText(node)); };
  // The block comes back unchanged and edits lists no field, so the shown text does not get into
  // the settings.
  row.write = [](const N& node, const Json&) { return node; };
  row.edits = [](const N&, const N&) { return FieldEdits{}; };
  return row;
}

ConfigRow commentRow() {
  ConfigRow row;
  // The notes belong to the block itself and not to its settings, so the "Parameters" box does not
  // list them.
  row.info.key = "notes";
  row.info.caption = "Comment";
  row.info.control = logicTextField(4);
  row.read = [](const N& node) { return Json(node.notes()); };
  row.write = [](const N& node, const Json& value) {
    return node.with(&N::notes, value.is_string() ? value.get<std::string>() : std::string());
  };
  return row;
}

ConfigTable sideBySide(ConfigTable rows) {
  // Starts at the second row, as the first has none before it; an empty table comes back empty.
  for (std::size_t i = 1; i < rows.size(); ++i) rows[i] = rows[i].besidePrevious();
  return rows;
}

}  // namespace orbisane::views::logic
