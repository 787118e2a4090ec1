#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/SmartObject.h"
#include "orbisane_app_export.h"
#include "views/forms/PropertyRows.h"

// Rows of an object form that write several properties of the object in one change, from a map their
// control reports.
namespace orbisane::forms {

// A row whose control reports a map of properties by their keys (an action with its command, category
// and parameters): the entries are written in one change and reported as the properties whose values
// changed; a value that is no map writes nothing.
ORBISANE_APP_EXPORT ObjectRow patchRow(std::string key, std::string caption, Control control,
                                       std::function<Json(const SmartObject&)> read);

// A property and the entry of the control's map that holds its value.
struct KeyedEntry {
  std::string property;  // "customImageLabel"
  std::string entry;     // "name"
};

// A row whose control reports a map with an entry for each property of `entries` (a picked image's name
// and path): every property is written from its entry (null for a missing one) in one change and
// reported, all of them, with the values they then hold; a value that is no map writes nothing.
ORBISANE_APP_EXPORT ObjectRow entriesRow(std::string key, std::string caption, Control control,
                                         std::function<Json(const SmartObject&)> read,
                                         std::vector<KeyedEntry> entries);

}  // namespace orbisane::forms
