/*
 * Reads numbers from text and writes them back with std::from_chars and std::to_chars, so the
 * locale plays no part. The parsers trim first, must consume all that is left, and answer nullopt
 * for text that does not fit. The other functions build on these: one parser narrows another's
 * result to finite values, one supplies a default and a range, and the shorter number text is cut
 * from the real one. Nothing is shared between calls, so their order is free.
 */
#include "utils/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "utils/Text.h"

namespace orbisane {

namespace {

// The power of ten of the first digit that is not 0 (2 for "123.4", -3 for "0.0012"); 0 when every
// digit is 0.
std::int64_t decimalPlaceOfFirstDigit(std::string_view whole, std::string_view fraction) {
  // "0123" has its first nonzero digit at index 1 of 4, which gives place 2; the fraction "0012"
  // has it at index 2, which gives -3.
  const std::size_t inWhole = whole.find_first_not_of('0');
  if (inWhole != std::string_view::npos) return static_cast<std::int64_t>(whole.size() - inWhole) - 1;
  const std::size_t inFraction = fraction.find_first_not_of('0');
  return inFraction == std::string_view::npos ? 0 : -static_cast<std::int64_t>(inFraction) - 1;
}

}  // namespace

std::optional<std::int64_t> parseWholeNumber(std::string_view input) {
  const std::string trimmed = text::trim(input);
  std::string_view digits = trimmed;
  // from_chars takes a leading minus but no plus, so the plus is removed here; without the check
  // that follows, "+-5" would then be read as -5.
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') return std::nullopt;
  }
  if (digits.empty() || digits.front() == '+') return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Trailing characters ("12a") and values beyond 64 bits both end as nullopt, not as a partial or
  // clamped number.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<double> parseDecimalNumber(std::string_view input) {
  const std::string trimmed = text::trim(input);
  std::string_view number = trimmed;
  // The sign is set aside and put back at the end, so "-0" keeps its negative zero.
  const bool negative = !number.empty() && number.front() == '-';
  if (!number.empty() && (number.front() == '-' || number.front() == '+')) number.remove_prefix(1);
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (number == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (number == "Infinity") return negative ? -kInfinity : kInfinity;
  // Only digits, one point and one exponent: from_chars would take "inf", "nan" and hex digits too.
  const std::size_t exponent = number.find_first_of("eE");
  const std::string_view mantissa = number.substr(0, exponent);
  const std::size_t point = mantissa.find('.');
  const auto allDigits = [](std::string_view digits) {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::string_view whole = mantissa.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
  // "5." and ".5" pass, while "." and "e5" have no mantissa digit; a second point lands in the
  // fraction and fails there.
  if (!allDigits(whole) || !allDigits(fraction) || whole.size() + fraction.size() == 0) return std::nullopt;
  std::int64_t power = 0;  // the exponent, saturated: only its sign and size matter beyond the range
  if (exponent != std::string_view::npos) {
    std::string_view digits = number.substr(exponent + 1);
    const bool down = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    if (digits.empty() || !allDigits(digits)) return std::nullopt;
    // Capping after each digit keeps the next multiplication far inside 64 bits, however long the
    // exponent is.
    for (const char c : digits) power = std::min<std::int64_t>(power * 10 + (c - '0'), 1'000'000'000);
    if (down) power = -power;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (end != number.data() + number.size()) return std::nullopt;
  // from_chars reports overflow and underflow alike and leaves the value untouched, so the
  // magnitude decides: "1e400" gives place 0 + 400, infinity; "0.001e-400" gives -3 - 400, zero.
  if (error == std::errc::result_out_of_range)
    value = decimalPlaceOfFirstDigit(whole, fraction) + power < 0 ? 0.0 : kInfinity;
  else if (error != std::errc())
    return std::nullopt;
  return negative ? -value : value;
}

std::optional<double> parseFiniteNumber(std::string_view text) {
  const std::optional<double> value = parseDecimalNumber(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string shortestRealText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // The shortest digits that read back as the value, as d.ddde±x.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const bool negative = scientific.front() == '-';
  const std::size_t e = scientific.find('e');
  std::string digits;
  for (const char c : scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
    if (c != '.') digits += c;
  }
  // 123.4 is written "1.234e+02", so the digits are "1234", n is 3 and k is 4.
  const int n = std::stoi(std::string(scientific.substr(e + 1))) + 1;  // value = 0.digits × 10^n
  const int k = static_cast<int>(digits.size());
  std::string text = negative ? "-" : "";
  // The layout follows n: 1500 (k 2, n 4) is padded to "1500", 123.4 is split after 3 digits, and
  // 0.0012 (n -2) gets two zeros after "0.". 1e21 and 1e-7 fall outside these ranges and take an
  // exponent.
  if (k <= n && n <= 21) {
    text += digits + std::string(static_cast<std::size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    text += digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
  } else if (-6 < n && n <= 0) {
    text += "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
  } else {
    const int power = n - 1;
    text += digits.substr(0, 1) + (k > 1 ? "." + digits.substr(1) : "") + "e" + (power < 0 ? "-" : "+") +
            std::to_string(std::abs(power));
  }
  // Marks whole values as reals: "1500" becomes "1500.0", while "1e+21" stays as it is.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

std::string shortestNumberText(double value) {
  std::string text = shortestRealText(value);
  // Only the suffix added for whole values can match, so 5 gives "5", 2.5 is unchanged and
  // negative zero gives "-0".
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

std::string fixedPointText(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
  // The largest double has 309 digits before the point; 20 decimals, a sign and the point fit too.
  char buffer[340];
  // The clamp on decimals is what keeps the text within the buffer. A small negative value keeps
  // its sign when rounded: -0.001 with 2 decimals gives "-0.00".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                    std::clamp(decimals, 0, 20));
  return std::string(buffer, result.ptr);
}

int wholeNumberOr(std::string_view text, int fallback, int min, int max) {
  // Text too large for 64 bits takes the fallback, not max. The fallback is clamped as well: 500
  // with a range of 0 to 100 gives 100. min must not exceed max.
  const std::int64_t value = parseWholeNumber(text).value_or(fallback);
  return static_cast<int>(std::clamp<std::int64_t>(value, min, max));
}

}  // namespace orbisane
