#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbisane::text {

// A count with its noun in the number it takes: "1 point", "0 points", "3 points".
std::string counted(std::size_t count, std::string_view singular, std::string_view plural);

}  // namespace orbisane::text
