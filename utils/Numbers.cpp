#include "utils/Numbers.h"

#include <algorithm>
#include <charconv>

#include "utils/Text.h"

namespace orbisane {

std::optional<std::int64_t> parseWholeNumber(std::string_view input) {
  const std::string trimmed = text::trim(input);
  std::string_view digits = trimmed;
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') return std::nullopt;
  }
  if (digits.empty() || digits.front() == '+') return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

int wholeNumberOr(std::string_view text, int fallback, int min, int max) {
  const std::int64_t value = parseWholeNumber(text).value_or(fallback);
  return static_cast<int>(std::clamp<std::int64_t>(value, min, max));
}

}  // namespace orbisane
