#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/Json.h"

namespace orbisane {

// The datapoint main types that a KNX address field expects: none (empty) means no type test. Kept
// in the order in which a mismatch message lists them.
using KnxMainTypes = std::vector<long long>;

// The main number of a datapoint-type text: the first run of decimal digits ("9.001" gives 9, "1"
// gives 1, "Unknown" gives none). A run too long for a number gives none.
std::optional<long long> knxMainType(std::string_view dataType);

// The type an object states in its "knxDataType" property: the number after "DPT" (any case, blanks
// between allowed), as in "1 byte (unsigned) - DPT 5". Empty when the key is missing, not a text or
// holds no such number.
KnxMainTypes dataTypeOf(const Json& properties);

// The same, but also reading the bit-size text that a new scene stores: "1 Bit" (any case) is DPT 1.
KnxMainTypes storedDataTypeOf(const Json& properties);

// The type that a KNX command sends, from the number that ends its id ("knx-send-bit-dpt-1" gives
// 1). Empty when the id does not end in "dpt-" and digits.
KnxMainTypes commandDataType(std::string_view commandId);

}  // namespace orbisane
