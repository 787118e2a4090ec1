#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "utils/JsonRead.h"

namespace orbisane {

// The whole numbers of the list under the key, each number cut toward zero: none when the key is
// missing or null. A value that is not a list, or an entry that is not a number, throws JsonTypeError
// whatever the read mode.
std::optional<std::vector<std::int64_t>> wholeNumberList(const JsonFields& map, std::string_view key);

}  // namespace orbisane
