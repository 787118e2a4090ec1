#pragma once

#include <string>
#include <vector>

#include "core/Json.h"
#include "models/OptionList.h"
#include "views/forms/FormTable.h"

// The options of a drop-down made from what the models list: pairs of a stored text and its shown
// text, or the entries of a catalogue table.
namespace orbisane::forms {

// Each pair's stored text and shown text, in order.
inline std::vector<Option> optionsOf(const OptionList& entries) {
  std::vector<Option> options;
  options.reserve(entries.size());
  for (const auto& [stored, shown] : entries) options.push_back({Json(stored), shown});
  return options;
}

// Each entry of the table with its member `stored` as the stored text and `shown` as the shown one, in
// the table's order: optionsOf(kGatePulseModes, &GatePulseMode::value, &GatePulseMode::label).
template <class Table, class Entry, class Stored, class Shown>
std::vector<Option> optionsOf(const Table& table, Stored Entry::*stored, Shown Entry::*shown) {
  std::vector<Option> options;
  for (const Entry& entry : table)
    options.push_back({Json(std::string(entry.*stored)), std::string(entry.*shown)});
  return options;
}

}  // namespace orbisane::forms
