/*
 * Applies keyed edits to a copy of an object, sending each one either to a field of the object or
 * to its property map. One table of member pointers defines the numeric fields, so the key test,
 * the read and the write agree on them.
 */
#include "models/ObjectEdits.h"

#include <array>
#include <limits>
#include <memory>
#include <string>

namespace orbisane {

namespace {

struct OwnNumber {
  std::string_view key;
  double SmartObject::*member;
};

constexpr std::array<OwnNumber, 5> kOwnNumbers = {{
    {"x", &SmartObject::x},
    {"y", &SmartObject::y},
    {"objectWidth", &SmartObject::objectWidth},
    {"objectHeight", &SmartObject::objectHeight},
    {"scale", &SmartObject::scale},
}};

constexpr std::string_view kLabel = "label";

const OwnNumber* ownNumber(std::string_view key) {
  for (const OwnNumber& number : kOwnNumbers) {
    if (number.key == key) return &number;
  }
  return nullptr;
}

// Writes one edit of an own field; false when the key is a property's.
bool writeOwnField(SmartObject& object, const FieldEdit& edit) {
  if (edit.key == kLabel) {
    // A value of another kind is dropped, yet the edit counts as handled; otherwise withEdits
    // would store a "label" key in the property map.
    if (edit.value.is_string()) object.label = edit.value.get<std::string>();
    return true;
  }
  const OwnNumber* number = ownNumber(edit.key);
  if (number == nullptr) return false;
  if (edit.value.is_number()) object.*(number->member) = edit.value.get<double>();
  return true;
}

}  // namespace

bool isObjectOwnField(std::string_view key) { return key == kLabel || ownNumber(key) != nullptr; }

double ownNumberOf(const SmartObject& object, std::string_view key) {
  const OwnNumber* number = ownNumber(key);
  // Not-a-number compares unequal even to itself, so test the result with std::isnan.
  return number ? object.*(number->member) : std::numeric_limits<double>::quiet_NaN();
}

SmartObject withEdits(const SmartObject& object, const FieldEdits& edits) {
  SmartObject next = object;
  std::shared_ptr<Json> properties;
  for (const FieldEdit& edit : edits) {
    if (writeOwnField(next, edit)) continue;
    // The map is copied once, at the first property edit, because other objects may share it.
    // Edits of own fields alone leave the object on the shared map.
    if (!properties) properties = std::make_shared<Json>(*object.properties);
    (*properties)[edit.key] = edit.value;
  }
  if (properties) next.properties = std::move(properties);
  return next;
}

}  // namespace orbisane
