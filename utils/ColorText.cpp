/*
 * Turns stored colour texts into colours and a colour back into text. The readers differ in how
 * they strip blanks, "#" or commas, then accept nothing but plain digits in the count their form
 * allows. Digits are checked before std::stoul sees them, so malformed text gives no colour
 * instead of an exception.
 */
#include "utils/ColorText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "utils/Text.h"

namespace orbisane {

namespace {

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Exactly six hexadecimal digits (no sign, no prefix) as an opaque colour.
std::optional<Color> colorOfSixHexDigits(std::string_view digits) {
  if (digits.size() != 6) return std::nullopt;
  for (const char c : digits) {
    if (!isHexDigit(c)) return std::nullopt;
  }
  const auto n = static_cast<std::uint32_t>(std::stoul(std::string(digits), nullptr, 16));
  return Color::fromArgb(0xFF000000u | n);
}

std::optional<int> byteOfDecimal(std::string_view part) {
  const std::string digits = text::trim(part);
  // Three digits at most keep the sum below 1000, so it cannot overflow; "007" passes as 7, while
  // "0255" is refused for its length.
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > 255) return std::nullopt;
  return value;
}

// Halves away from zero, as std::round does.
int roundedChannel(double value) { return static_cast<int>(std::round(std::clamp(value, 0.0, 1.0) * 255.0)); }

}  // namespace

std::optional<Color> parseHexColor(std::optional<std::string_view> input) {
  std::string trimmed = text::trim(input.value_or(std::string_view{}));
  // Removal comes after trimming, so "12#3456" reads as 123456, but "# 123456" keeps its inner
  // blank and fails the six-digit check.
  if (const auto hash = trimmed.find('#'); hash != std::string::npos) trimmed.erase(hash, 1);
  return colorOfSixHexDigits(trimmed);
}

std::string hexOfColor(const Color& color) {
  // Room for "#", six digits and the closing NUL; clamping keeps each channel to two digits, so
  // 0.5 becomes 127.5, rounds to 128 and prints as 80.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", roundedChannel(color.red),
                roundedChannel(color.green), roundedChannel(color.blue));
  return buffer;
}

namespace object_colors {

std::optional<Color> parseHexColor(std::optional<std::string_view> input) {
  if (!input) return std::nullopt;
  const std::string trimmed = text::trim(*input);
  std::string_view rest = trimmed;
  if (!rest.empty() && rest.front() == '#') rest.remove_prefix(1);
  return colorOfSixHexDigits(rest);
}

std::optional<Color> parseRgb(std::optional<std::string_view> input) {
  if (!input) return std::nullopt;
  int channels[3];
  std::size_t count = 0;
  std::string_view rest = *input;
  while (true) {
    const auto comma = rest.find(',');
    const std::string_view part = rest.substr(0, comma);
    // Checked before the store below, so a fourth part, even the empty one after "1,2,3,", never
    // writes past the array.
    if (count == 3) return std::nullopt;
    const auto value = byteOfDecimal(part);
    if (!value) return std::nullopt;
    channels[count++] = *value;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (count != 3) return std::nullopt;
  return Color::fromRgb(channels[0], channels[1], channels[2]);
}

std::optional<Color> parseClockHexColor(std::optional<std::string_view> input) {
  constexpr std::size_t kMaxDigits = 8;  // RRGGBBAA
  if (!input || input->empty()) return std::nullopt;
  std::string digits(*input);
  if (const auto hash = digits.find('#'); hash != std::string::npos) digits.erase(hash, 1);
  // Digits only: no sign, no blanks, no prefix.
  if (digits.empty() || digits.size() > kMaxDigits ||
      !std::all_of(digits.begin(), digits.end(), isHexDigit)) {
    return std::nullopt;
  }
  const auto v = static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
  // Seven digits also land here, padded with a zero on the left: "1234567" is 0x01234567, giving
  // red 0x01, green 0x23, blue 0x45 and opacity 0x67.
  if (digits.size() > 6) {
    return Color::fromRgb(static_cast<int>((v >> 24) & 0xFF), static_cast<int>((v >> 16) & 0xFF),
                          static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
  }
  return Color::fromArgb(0xFF000000u | v);
}

}  // namespace object_colors

}  // namespace orbisane
