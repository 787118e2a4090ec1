#pragma once

#include <string>
#include <string_view>

namespace orbisane {

// The shared slug rule: lower-case the text, turn every run of characters outside a to z and 0 to 9
// into one "_", and remove underscores at both ends. "Motor RPM (x10)" gives "motor_rpm_x10".
// When the result is empty, the fallback is returned unchanged.
std::string slug(std::string_view text, std::string_view fallback = {});

}  // namespace orbisane
