#pragma once

#include <string_view>

#include "core/SmartObject.h"
#include "models/FieldEdit.h"

namespace orbisane {

// The object's own fields that an edit may change, by their keys: "label" and the five numbers "x",
// "y", "objectWidth", "objectHeight" and "scale". Every other key is a key of its property map.
bool isObjectOwnField(std::string_view key);

// The value of one of the five own numbers by its key; not-a-number for any other key.
double ownNumberOf(const SmartObject& object, std::string_view key);

// The object with each edit written in order: an own field takes a value of its kind (a text for the
// label, a number for the others; another kind changes nothing), any other key is set in a fresh copy
// of the property map (added or overwritten; nothing is ever removed). No edit: the same object.
SmartObject withEdits(const SmartObject& object, const FieldEdits& edits);

}  // namespace orbisane
