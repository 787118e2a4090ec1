/*
 * Turns the Zigbee settings into their deploy entry, and the PAN ID into the engine form's
 * hexadecimal text and back. The two conversions mirror each other over the whole signed 64-bit
 * range, so a text made here reads back as the same number. The shared record code is instantiated
 * at the end, to match the extern declaration in the header.
 */
#include "models/ZigbeeSettings.h"

#include <charconv>

#include "models/TableRecordDefinitions.h"
#include "utils/Text.h"

namespace orbisane {

Json ZigbeeSettings::toDeployJson() const {
  const Json all = toJson();
  return Json{{"label", all["label"]},
              {"panId", all["panId"]},
              {"channel", all["channel"]},
              {"devices", all["devices"]}};
}

std::string zigbeePanIdText(std::int64_t panId) {
  const bool negative = panId < 0;
  // The magnitude as unsigned, so that the smallest 64-bit value has one too.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(panId) : static_cast<std::uint64_t>(panId);
  // 64 bits need at most 16 hexadecimal digits. std::to_chars writes no terminator, so the text is
  // cut at the returned end.
  char digits[17];
  const auto end = std::to_chars(digits, digits + sizeof digits, magnitude, 16).ptr;
  return std::string("0x") + (negative ? "-" : "") + std::string(digits, end);
}

std::optional<std::int64_t> zigbeePanIdFromText(std::string_view typed) {
  std::string text = text::toLowerAscii(text::trim(typed));
  if (const std::size_t prefix = text.find("0x"); prefix != std::string::npos) text.erase(prefix, 2);
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty() || digits.front() == '-' || digits.front() == '+') return std::nullopt;
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, 16);
  // The parse stops at the first foreign character without an error, so "1a6g" is caught only by
  // the end check.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  constexpr std::uint64_t kLargest = static_cast<std::uint64_t>(INT64_MAX);
  // The negative side reaches one further: magnitude 0x8000000000000000 passes with a minus only,
  // and it is returned as INT64_MIN because no positive std::int64_t could be negated into it.
  if (magnitude > kLargest + (negative ? 1 : 0)) return std::nullopt;
  if (negative) return magnitude == kLargest + 1 ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
  return static_cast<std::int64_t>(magnitude);
}

template class TableRecord<ZigbeeSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
