#pragma once

#include <string_view>
#include <vector>

#include "models/KnxDataTypes.h"

namespace orbisane {

// One property of an object type that holds a KNX group address, as the KNX project check reads it.
struct KnxAddressField {
  std::string_view key;    // the property key
  std::string_view label;  // the field label the findings name
  KnxMainTypes mainTypes;  // the expected datapoint main types; empty: no type test
  // The object states the expected type itself, in its "knxDataType" (see dataTypeOf).
  bool typeFromObject = false;
  // The object's own stated type is accepted besides mainTypes (scenes: a new scene stores "1 Bit").
  bool alsoStoredType = false;
};

// The KNX address fields of an object type, in the order they are examined. A type without a row of
// its own is examined as a switch.
const std::vector<KnxAddressField>& knxAddressFieldsOf(std::string_view objectType);

}  // namespace orbisane
