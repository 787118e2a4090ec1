#pragma once

#include <string>
#include <string_view>

namespace orbisane {

// Value ids name one gateway value each and are compared as exact text. Every value offered to a
// picker lives under "system:": an integration's own id ("modbus:...", "rule:...") gets the prefix put
// in front, and an id that already has it keeps it as it is, so the prefix never stands twice.
inline constexpr std::string_view kSystemValuePrefix = "system:";

std::string withSystemPrefix(std::string_view valueId);

// The id without one leading "system:".
std::string withoutSystemPrefix(std::string_view valueId);

}  // namespace orbisane
