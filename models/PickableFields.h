#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "models/NetworkInput.h"

namespace orbisane {

// A value that a device of an integration publishes: its key in the value id and its label in the
// pickers.
struct PickableField {
  std::string_view key;
  std::string_view label;
};

// Appends one pickable input per field: id idPrefix + key, name namePrefix + label + ")" and value id
// valuePrefix + key ("appletv-tv-1-" , "Apple TV - Den (", "appletv:den.").
inline void appendPickableFields(std::vector<NetworkInput>& inputs, const std::string& idPrefix,
                                 const std::string& namePrefix, const std::string& valuePrefix,
                                 std::span<const PickableField> fields) {
  for (const PickableField& field : fields) {
    const std::string key(field.key);
    inputs.push_back(NetworkInput::pickable(idPrefix + key, namePrefix + std::string(field.label) + ")",
                                            valuePrefix + key));
  }
}

}  // namespace orbisane
