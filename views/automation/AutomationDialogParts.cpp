/*
 * Supplies two lists of datapoint types for choice fields, each entry pairing a stored value with
 * the text shown. One list is taken from the shared KNX table, the other is written out here. Each
 * is built on the first call and then kept, so callers may hold on to the returned reference.
 */
#include "views/automation/AutomationDialogParts.h"

#include "data/RuleGatewayTexts.h"
#include "views/forms/Controls.h"

namespace orbisane::views::automation {

namespace {

// The stored value stays a JSON string, never a number: as a number, "5.010" would lose its final
// zero and no longer match.
std::vector<forms::Option> options(std::initializer_list<std::pair<const char*, const char*>> entries) {
  std::vector<forms::Option> made;
  for (const auto& [stored, shown] : entries) made.push_back({Json(stored), shown});
  return made;
}

}  // namespace

// Follows knxValueDatapointTypes() in content and order, so a type added there appears here too.
const std::vector<forms::Option>& automationDatapointTypes() {
  static const std::vector<forms::Option> types = [] {
    std::vector<forms::Option> entries;
    for (const auto& [stored, shown] : knxValueDatapointTypes()) entries.push_back({stored, shown});
    return entries;
  }();
  return types;
}

// Independent of the shared table: a type added there must also be entered here to be offered for
// formulas.
const std::vector<forms::Option>& formulaDatapointTypes() {
  static const std::vector<forms::Option> types = options({
      {"1.001", "DPT 1.001 - Switch / boolean"},
      {"1.002", "DPT 1.002 - Boolean"},
      {"1.003", "DPT 1.003 - Enable"},
      {"5.001", "DPT 5.001 - Percent / scaling"},
      {"5.010", "DPT 5.010 - Counter pulses"},
      {"6.010", "DPT 6.010 - Signed count"},
      {"7.001", "DPT 7.001 - Unsigned 2 byte"},
      {"8.001", "DPT 8.001 - Signed 2 byte"},
      {"9.001", "DPT 9.001 - Temperature / 2 byte float"},
      {"9.004", "DPT 9.004 - Lux / 2 byte float"},
      {"9.020", "DPT 9.020 - Voltage"},
      {"9.021", "DPT 9.021 - Current"},
      {"9.024", "DPT 9.024 - Power"},
      {"10.001", "DPT 10.001 - Time of day"},
      {"11.001", "DPT 11.001 - Date"},
      {"12.001", "DPT 12.001 - Unsigned 4 byte"},
      {"13.001", "DPT 13.001 - Signed 4 byte"},
      {"13.010", "DPT 13.010 - Active energy Wh"},
      {"14.001", "DPT 14.001 - 4 byte float"},
      {"14.019", "DPT 14.019 - Electric current"},
      {"14.056", "DPT 14.056 - Power"},
      {"16.001", "DPT 16.001 - Text"},
  });
  return types;
}

}  // namespace orbisane::views::automation
