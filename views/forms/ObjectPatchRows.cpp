/*
 * Makes rows whose control reports a map that is written to several properties at once. Both kinds
 * share rowOf for the control and the reading, then add a write, which turns the map into one set
 * of edits, and an edits function, which says what to report from the objects before and after.
 */
#include "views/forms/ObjectPatchRows.h"

#include <utility>

#include "models/ObjectEdits.h"

namespace orbisane::forms {

namespace {

ObjectRow rowOf(std::string key, std::string caption, Control control,
                std::function<Json(const SmartObject&)> read) {
  ObjectRow row(part(std::move(key), std::move(caption), std::move(control)));
  row.read = std::move(read);
  return row;
}

}  // namespace

ObjectRow patchRow(std::string key, std::string caption, Control control,
                   std::function<Json(const SmartObject&)> read) {
  ObjectRow row = rowOf(std::move(key), std::move(caption), std::move(control), std::move(read));
  row.write = [](const SmartObject& object, const Json& patch) {
    if (!patch.is_object()) return object;
    FieldEdits edits;
    for (const auto& [key, value] : patch.items()) edits.push_back({key, value});
    return withEdits(object, edits);
  };
  // Compares the two objects instead of trusting the patch: going from {a: 1, b: 2} to {a: 1, b:
  // 3} reports b alone. A property that only the earlier object has is not reported, as the loop
  // runs over the later one.
  row.edits = [](const SmartObject& before, const SmartObject& next) {
    FieldEdits edits;
    for (const auto& [key, value] : next.properties->items()) {
      const Json* was = before.property(key);
      if (was == nullptr || *was != value) edits.push_back({key, value});
    }
    return edits;
  };
  return row;
}

ObjectRow entriesRow(std::string key, std::string caption, Control control,
                     std::function<Json(const SmartObject&)> read, std::vector<KeyedEntry> entries) {
  ObjectRow row = rowOf(std::move(key), std::move(caption), std::move(control), std::move(read));
  row.write = [entries](const SmartObject& object, const Json& value) {
    if (!value.is_object()) return object;
    FieldEdits edits;
    for (const KeyedEntry& entry : entries)
      edits.push_back({entry.property, value.value(entry.entry, Json())});
    return withEdits(object, edits);
  };
  // The earlier object is ignored, so unchanged properties are reported too, and one the object
  // lacks is reported as null.
  row.edits = [entries](const SmartObject&, const SmartObject& next) {
    FieldEdits edits;
    for (const KeyedEntry& entry : entries) {
      const Json* stored = next.property(entry.property);
      edits.push_back({entry.property, stored ? *stored : Json()});
    }
    return edits;
  };
  return row;
}

}  // namespace orbisane::forms
