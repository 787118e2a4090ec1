#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "models/KnxGroupAddress.h"
#include "models/LogicNode.h"
#include "models/OptionList.h"
#include "views/forms/FormTable.h"

// The rows of a block's settings in the Logic Studio inspector. Each row reads one key of the block's
// settings and shows its own value while the key is missing or null, without writing it; a change
// writes that one key through withConfigPatch.
namespace orbisane::views::logic {

using ConfigRow = forms::FormRow<LogicNode>;
using ConfigTable = forms::FormTable<LogicNode>;

// The value under the key of the block's settings; null when the key is missing.
Json configValueOf(const LogicNode& node, std::string_view key);

// The block with the patch merged into its settings: a key the settings hold keeps its place and takes
// the new value, a new key goes last.
LogicNode withConfigPatch(const LogicNode& node, const Json& patch);

// What a number field writes for a reported number: the number as reported (an integer or a real),
// or the fallback when the text was no number.
Json typedNumberOr(const Json& reported, const Json& fallback);

// A number rounded to the nearest whole number (halves away from zero) and clamped to min .. max; the
// fallback when it is no number.
std::int64_t roundedWithin(const Json& reported, double fallback, std::int64_t min, std::int64_t max);

// The options in their order, for a drop-down.
std::vector<forms::Option> optionsOf(const OptionList& options);

// The time units of factor rows, "Delay base time" and "Time UoM": milliseconds to hours.
const OptionList& timeUnitOptions();
// The 44 KNX data types.
const OptionList& knxDataTypeOptions();
// "on-trigger" and "on-parameter-change".
const OptionList& triggerOptions();

// The rows by control kind.
ConfigRow configTextRow(std::string caption, std::string key, std::string missing = {}, std::string hint = {},
                        int lines = 1);
ConfigRow configNumberRow(std::string caption, std::string key, Json missing, Json fallback = Json(0));
// A number rounded and clamped to min .. max; text that is no number counts as 0, then clamped.
ConfigRow configRoundedRow(std::string caption, std::string key, Json missing, std::int64_t min,
                           std::int64_t max);
// A drop-down that shows its first option for a value it has no option for and writes only a pick.
ConfigRow configDropdownRow(std::string caption, std::string key, std::string missing,
                            const OptionList& options);
// A switch with "Enabled" or "Disabled" beside it; a value that is no true or false shows the missing one.
ConfigRow configSwitchRow(std::string caption, std::string key, bool missing);
// The KNX group-address field of "groupAddress".
ConfigRow configKnxRow(std::string caption, std::shared_ptr<const std::vector<KnxGroupAddress>> addresses);
// The factor (a number, left) and its time base (a drop-down, right) side by side; the factor falls
// back to the given factor, the time base shows "seconds" while missing. The time base's row is named
// after the factor's key, so two factor rows may share a time base.
ConfigTable factorRow(const std::string& factorKey, const std::string& baseKey, std::string factorCaption,
                      std::string baseCaption, std::int64_t fallback = 1);
// "Parameters": the settings shown as "{key: value, ...}" (empty for empty settings); nothing typed.
ConfigRow parametersBox();
// "Comment": the block's notes, four lines.
ConfigRow commentRow();

// The same rows placed side by side.
ConfigTable sideBySide(ConfigTable rows);

}  // namespace orbisane::views::logic
