#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/Json.h"
#include "views/forms/FormTable.h"

// The row of a value the record gives and takes by a rule of the form's own rather than as one of its
// fields (the number of indoor units, read as the count of the list and written by adding or dropping
// units; the devices of a button that edits them in place):
//
//   valueRow<A>("unitCount", "Number of Indoor Units", unitCountControl(), kCountHelp,
//               [](const A& ac) { return Json(ac.units().size()); },
//               [](const A& ac, const Json& value) { return ac.withUnitCount(…); })
namespace orbisane::forms {

// Keyed, captioned and helped as a part of the form; `read` gives the control its value and `write`
// makes the record of each value the control reports.
template <class Record>
FormRow<Record> valueRow(std::string key, std::string caption, Control control, std::string help,
                         std::function<Json(const Record&)> read,
                         std::function<Record(const Record&, const Json&)> write) {
  FormRow<Record> row = part(std::move(key), std::move(caption), std::move(control), std::move(help));
  row.read = std::move(read);
  row.write = std::move(write);
  return row;
}

}  // namespace orbisane::forms
