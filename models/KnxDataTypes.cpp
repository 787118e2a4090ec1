/*
 * Extracts datapoint main numbers from three kinds of text: imported types, an object's stated
 * type and command ids. All of them cut out a run of digits and convert it with the same helper,
 * so a number that does not fit counts as no type rather than an error.
 */
#include "models/KnxDataTypes.h"

#include <charconv>

#include "utils/Text.h"

namespace orbisane {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The regular-expression class \s: the ASCII blanks.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The number of a run of ASCII digits; none when it does not fit.
std::optional<long long> numberOf(std::string_view digits) {
  long long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// The run of digits that starts at `from`.
std::string_view digitRunAt(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && isDigit(text[end])) ++end;
  return text.substr(from, end - from);
}

// The braces build a list that holds the number itself, not a list of that many zeros.
KnxMainTypes typesOf(std::optional<long long> number) {
  return number ? KnxMainTypes{*number} : KnxMainTypes{};
}

}  // namespace

std::optional<long long> knxMainType(std::string_view dataType) {
  for (std::size_t i = 0; i < dataType.size(); ++i) {
    // The first run decides even when it does not fit; later digits are not tried.
    if (isDigit(dataType[i])) return numberOf(digitRunAt(dataType, i));
  }
  return std::nullopt;
}

KnxMainTypes dataTypeOf(const Json& properties) {
  if (!properties.is_object()) return {};
  const auto found = properties.find("knxDataType");
  if (found == properties.end() || !found->is_string()) return {};
  const std::string lower = text::toLowerAscii(found->get<std::string>());
  // A "dpt" without a number after it does not end the search: in "DPT - DPT 5" the first is
  // followed by a dash, so the loop goes on and finds 5.
  for (std::size_t at = lower.find("dpt"); at != std::string::npos; at = lower.find("dpt", at + 1)) {
    std::size_t digits = at + 3;
    while (digits < lower.size() && isBlank(lower[digits])) ++digits;
    const std::string_view run = digitRunAt(lower, digits);
    if (!run.empty()) return typesOf(numberOf(run));
  }
  return {};
}

KnxMainTypes storedDataTypeOf(const Json& properties) {
  // A number after "DPT" takes precedence; the bit-size text is only looked at when there is none.
  KnxMainTypes stated = dataTypeOf(properties);
  if (!stated.empty()) return stated;
  const auto found = properties.is_object() ? properties.find("knxDataType") : properties.end();
  if (found == properties.end() || !found->is_string()) return {};
  return text::toLowerAscii(text::trim(found->get<std::string>())) == "1 bit" ? KnxMainTypes{1}
                                                                              : KnxMainTypes{};
}

KnxMainTypes commandDataType(std::string_view commandId) {
  std::size_t start = commandId.size();
  while (start > 0 && isDigit(commandId[start - 1])) --start;
  // For "knx-send-bit-dpt-1" the scan stops before the "1", and the rest ends in "dpt-", so the
  // result is 1. An id without digits at its end leaves start at the full length.
  if (start == commandId.size() || !commandId.substr(0, start).ends_with("dpt-")) return {};
  return typesOf(numberOf(commandId.substr(start)));
}

}  // namespace orbisane
