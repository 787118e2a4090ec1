/*
 * Turns one KNXnet/IP routing datagram into a telegram with readable addresses, service name and
 * value. The frame is checked in stages, each making the next reads meaningful: fixed header,
 * group-address flag, payload length, then service code. Anything that does not fit gives an empty
 * result rather than an error. The destination text is then looked up in a type map built
 * beforehand from the imported group addresses; the type found there steers the decoding, and
 * without a usable type the payload's length decides. The functions keep no state between calls.
 */
#include "utils/KnxTelegramDecoder.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "utils/Numbers.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t kHeaderLength = 6;
constexpr std::uint8_t kProtocolVersion = 0x10;
constexpr std::uint16_t kRoutingIndication = 0x0530;
constexpr std::uint8_t kDataIndication = 0x29;  // cEMI L_Data.ind
// A datagram must be longer than this, so 12 bytes at least. The real minimum depends on the
// additional information and is checked in parse.
constexpr std::size_t kFirstSizeCheck = 11;

// The byte at index, or 0 past the end; every read of the datagram goes through here or wordAt.
std::uint8_t byteAt(Bytes bytes, std::size_t index) { return index < bytes.size() ? bytes[index] : 0; }

// Big-endian: the byte at index is the high one. A word cut off by the end reads its missing bytes
// as 0, so callers check lengths first where that matters.
std::uint16_t wordAt(Bytes bytes, std::size_t index) {
  return static_cast<std::uint16_t>(byteAt(bytes, index) << 8 | byteAt(bytes, index + 1));
}

std::uint32_t doubleWordAt(Bytes bytes) {
  return static_cast<std::uint32_t>(wordAt(bytes, 0)) << 16 | wordAt(bytes, 2);
}

// The null result for other codes is what makes parse drop the telegram.
const char* serviceName(unsigned apci) {
  switch (apci) {
    case 0: return "GroupValue_Read";
    case 1: return "GroupValue_Response";
    case 2: return "GroupValue_Write";
    default: return nullptr;
  }
}

bool isRoutingIndicationHeader(Bytes datagram) {
  return datagram.size() > kFirstSizeCheck && byteAt(datagram, 0) == kHeaderLength &&
         byteAt(datagram, 1) == kProtocolVersion && wordAt(datagram, 2) == kRoutingIndication &&
         datagram.size() >= wordAt(datagram, 4) && byteAt(datagram, 6) == kDataIndication;
}

// The number rounded to two decimals (halves away from zero): whole values without decimals, others
// in the shortest form that reads back; not finite ones as "NaN", "Infinity" or "-Infinity".
std::string numberText(double value) {
  if (!std::isfinite(value)) return shortestRealText(value);
  const double hundredfold = std::round(value * 100);
  // Multiplying by 100 can overflow a huge finite value to infinity; such a value is kept
  // unrounded.
  double rounded = std::isfinite(hundredfold) ? hundredfold / 100 : value;
  if (rounded == 0) rounded = 0;  // never "-0"
  return shortestNumberText(rounded);
}

std::string hexText(Bytes bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

// KNX datapoint type 9: 0.01 × mantissa × 2^exponent.
double float16(Bytes bytes) {
  const std::uint8_t hi = byteAt(bytes, 0);
  int mantissa = (hi & 0x07) * 256 + byteAt(bytes, 1);
  if (hi & 0x80) mantissa -= 2048;
  const int exponent = (hi >> 3) & 0x0F;
  return 0.01 * mantissa * std::ldexp(1.0, exponent);
}

double float32(Bytes bytes) { return static_cast<double>(std::bit_cast<float>(doubleWordAt(bytes))); }

// Latin-1 characters of the non-zero bytes; control characters become U+FFFD, so nothing a sender
// puts there can break the line it is shown in.
std::string latin1Text(Bytes bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) {
    // Zero bytes are dropped wherever they stand, so padding does not show.
    if (byte == 0) continue;
    const bool control = byte < 0x20 || (byte >= 0x7F && byte < 0xA0);
    // Latin-1 codes equal the Unicode code points, so the byte can be cast directly.
    text += text::encodeUtf8(control ? U'\uFFFD' : static_cast<char32_t>(byte));
  }
  return text;
}

// The label owns its text, so the result outlives the string it was read from.
struct DatapointNumber {
  unsigned main = 0;
  std::string label;
};

std::string_view digitsAt(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  return text.substr(from, end - from);
}

// The first "main[.sub]" number of a datapoint-type text: 9.001 gives 9 and "9.001", "DPT 5" gives 5
// and "5.x". A main number too large to be a type counts as no number.
std::optional<DatapointNumber> dptNumber(std::string_view text) {
  const std::size_t start = text.find_first_of("0123456789");
  if (start == std::string_view::npos) return std::nullopt;
  const std::string_view main = digitsAt(text, start);
  DatapointNumber number;
  const auto [end, error] = std::from_chars(main.data(), main.data() + main.size(), number.main);
  if (error != std::errc()) return std::nullopt;
  const std::size_t after = start + main.size();
  const std::string_view sub =
      after < text.size() && text[after] == '.' ? digitsAt(text, after + 1) : std::string_view();
  // The main number is printed from its value and so loses leading zeros, while the sub number
  // keeps its digits, as in "9.001". Only a dot introduces a sub number: "9-1" gives "9.x".
  number.label = std::to_string(number.main) + "." + (sub.empty() ? std::string("x") : std::string(sub));
  return number;
}

// The low three bits are the step and bit 3 the direction: 0x0B gives "increase (step 3)". Step 0
// is a stop in either direction.
std::string stepText(std::uint8_t byte) {
  const int step = byte & 0x07;
  if (step == 0) return "stop";
  return std::string(byte & 0x08 ? "increase" : "decrease") + " (step " + std::to_string(step) + ")";
}

// Scaling needs the exact label, so "5.x" prints the raw byte. For "5.001", 128 gives 12800 / 255,
// shown as "50.2 %".
std::string scaledByteText(std::uint8_t byte, const std::string& label) {
  if (label == "5.001") return numberText(byte * 100.0 / 255) + " %";
  if (label == "5.003") return numberText(byte * 360.0 / 255) + " deg";
  return std::to_string(byte);
}

// The value by main type; none for another main type or a payload of the wrong length.
std::optional<std::string> decodeAs(const DatapointNumber& number, Bytes payload) {
  const std::size_t n = payload.size();
  const std::uint8_t first = byteAt(payload, 0);
  switch (number.main) {
    case 1: return n >= 1 ? std::optional<std::string>(first & 0x01 ? "ON" : "OFF") : std::nullopt;
    case 3: return n >= 1 ? std::optional(stepText(first)) : std::nullopt;
    case 5: return n == 1 ? std::optional(scaledByteText(first, number.label)) : std::nullopt;
    case 6: return n == 1 ? std::optional(std::to_string(static_cast<std::int8_t>(first))) : std::nullopt;
    case 7: return n == 2 ? std::optional(std::to_string(wordAt(payload, 0))) : std::nullopt;
    case 8:
      return n == 2 ? std::optional(std::to_string(static_cast<std::int16_t>(wordAt(payload, 0))))
                    : std::nullopt;
    case 9: return n == 2 ? std::optional(numberText(float16(payload))) : std::nullopt;
    case 12: return n == 4 ? std::optional(std::to_string(doubleWordAt(payload))) : std::nullopt;
    case 13:
      return n == 4 ? std::optional(std::to_string(static_cast<std::int32_t>(doubleWordAt(payload))))
                    : std::nullopt;
    case 14: return n == 4 ? std::optional(numberText(float32(payload))) : std::nullopt;
    case 16: return latin1Text(payload);
    // The top two bits are masked off, so 0x85 gives "scene 5".
    case 17: return n >= 1 ? std::optional("scene " + std::to_string(first & 0x3F)) : std::nullopt;
    default: return std::nullopt;
  }
}

std::pair<std::optional<std::string>, std::string> guess(Bytes payload) {
  const std::uint8_t first = byteAt(payload, 0);
  switch (payload.size()) {
    case 1:
      // A single byte of 0 or 1 is taken for a switch, so a small 5.x value without a known type
      // also reads as "OFF" or "ON".
      if (first <= 1) return {"1.x", first ? "ON" : "OFF"};
      return {"5.x", std::to_string(first)};
    case 2: return {"9.x", numberText(float16(payload))};
    case 4: return {"14.x", numberText(float32(payload))};
    default: return {std::nullopt, hexText(payload)};
  }
}

}  // namespace

KnxTypeMap KnxTelegramDecoder::typeMapOf(const std::vector<KnxGroupAddress>& groupAddresses) {
  KnxTypeMap types;
  for (const KnxGroupAddress& address : groupAddresses) {
    // Untyped addresses stay out of the map, so parse treats them like unlisted ones. For a
    // repeated address the last typed entry wins.
    if (!address.dpt().empty() && address.dpt() != "Unknown") types[address.address()] = address.dpt();
  }
  return types;
}

std::optional<KnxTelegram> KnxTelegramDecoder::parse(std::span<const std::uint8_t> datagram,
                                                     const KnxTypeMap& types,
                                                     std::chrono::system_clock::time_point now) {
  if (!isRoutingIndicationHeader(datagram)) return std::nullopt;
  const std::size_t k = byteAt(datagram, 7);  // length of the additional information
  const std::size_t p = k + 16;               // position of the APCI byte
  const std::size_t n = datagram.size();
  if (n < p || !(byteAt(datagram, k + 9) & 0x80)) return std::nullopt;  // not to a group address
  const std::size_t npduLength = byteAt(datagram, k + 14);
  // At least one byte must follow the header part, which makes the read at p valid and keeps
  // npduLength - 1 below from wrapping around.
  if (npduLength == 0 || n < p + npduLength) return std::nullopt;
  // The four-bit service code straddles two bytes: 0x00 0x81 gives 2, a write, with 1 left in the
  // low six bits.
  const unsigned apci = (byteAt(datagram, k + 15) & 0x03) << 2 | byteAt(datagram, p) >> 6;
  const char* service = serviceName(apci);
  if (!service) return std::nullopt;

  KnxTelegram telegram;
  telegram.time = now;
  telegram.service = service;
  telegram.source = physicalAddress(wordAt(datagram, k + 10));
  telegram.destination = groupAddress(wordAt(datagram, k + 12));
  // A read request carries no value, so type and value stay unset.
  if (apci == 0) return telegram;
  const std::uint8_t smallValue = byteAt(datagram, p) & 0x3F;
  // With length 1 the value sits in the low six bits of the APCI byte; otherwise it starts in the
  // byte after it. The span may point at the local smallValue, which must live until decodeValue
  // has returned.
  const Bytes payload = npduLength == 1 ? Bytes(&smallValue, 1) : datagram.subspan(p + 1, npduLength - 1);
  const auto type = types.find(telegram.destination);
  std::tie(telegram.dpt, telegram.value) =
      decodeValue(payload, type == types.end() ? std::nullopt : std::optional(type->second));
  return telegram;
}

std::pair<std::optional<std::string>, std::string> KnxTelegramDecoder::decodeValue(
    std::span<const std::uint8_t> payload, const std::optional<std::string>& datapointType) {
  if (const auto number = dptNumber(datapointType.value_or(""))) {
    // A payload that does not suit its listed type falls through to the guess: one byte of 1 under
    // 9.001 gives "1.x" and "ON".
    if (auto value = decodeAs(*number, payload)) return {number->label, std::move(*value)};
  }
  return guess(payload);
}

// Split into 4, 4 and 8 bits: 0x1105 gives "1.1.5".
std::string KnxTelegramDecoder::physicalAddress(std::uint16_t address) {
  return std::to_string(address >> 12) + "." + std::to_string((address >> 8) & 0x0F) + "." +
         std::to_string(address & 0xFF);
}

// Split into 5, 3 and 8 bits: 0x0A03 gives "1/2/3". The text is also the key parse looks up, so
// its form must match the addresses in the type map.
std::string KnxTelegramDecoder::groupAddress(std::uint16_t address) {
  return std::to_string(address >> 11) + "/" + std::to_string((address >> 8) & 0x07) + "/" +
         std::to_string(address & 0xFF);
}

}  // namespace orbisane
