#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orbisane {

// A whole number typed into a field: blanks at both ends are ignored, an optional sign, then digits
// only. "12.5", "", "1e3" and numbers outside 64 bits give none.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

// The typed whole number clamped to min .. max, or the fallback (also clamped) when the text is not a
// whole number.
int wholeNumberOr(std::string_view text, int fallback, int min, int max);

}  // namespace orbisane
