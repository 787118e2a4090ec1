#pragma once

#include <string>
#include <utility>

#include "models/TextMap.h"
#include "views/forms/FormTable.h"
#include "views/forms/RowRules.h"

// A row of one entry of a text map the record holds (the group address of one of a meter's values, a
// parameter of a command):
//
//   entryOfMap(&GridMeterSettings::addresses, "activePower",
//              part("address-active-power", "Active power", knxAddressField(), kAddressHelp),
//              EmptyEntry::Removed),
namespace orbisane::forms {

// What an empty text stores: an entry with the empty text, or no entry at all.
enum class EmptyEntry { Kept, Removed };

// The row shows the text under `entry` (the empty text where there is none) and writes the text its
// control reports there (anything else than a text as the empty text). The row's caption, control, help
// and other rules are the ones it is given.
template <class Record>
FormRow<Record> entryOfMap(ReadOnly<TextMap> Record::*map, std::string entry, FormRow<Record> row,
                           EmptyEntry empty = EmptyEntry::Kept) {
  row.read = [map, entry](const Record& record) { return Json((record.*map)().at(entry)); };
  row.write = [map, entry, empty](const Record& record, const Json& value) {
    const TextMap& entries = (record.*map)();
    std::string text = textOf(value);
    if (text.empty() && empty == EmptyEntry::Removed) return record.with(map, entries.without(entry));
    return record.with(map, entries.with(entry, std::move(text)));
  };
  return row;
}

}  // namespace orbisane::forms
