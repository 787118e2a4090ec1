#pragma once

#include <string>
#include <string_view>

#include "core/Json.h"

// How the replies of the gateway's IR calls are read: a field that is missing or null takes its
// default, one of the wrong kind throws JsonTypeError naming it.
namespace orbisane::ir_reply {

// The value under the key, or nullptr when it is missing or null.
const Json* present(const Json& map, std::string_view key);
// A text field; empty when missing.
std::string text(const Json& map, std::string_view key);
// A number field cut toward zero; 0 when missing.
int whole(const Json& map, std::string_view key);
[[noreturn]] void wrongKind(std::string_view key, const Json& value, const char* expected);

}  // namespace orbisane::ir_reply
