/*
 * Prepares a trial read of one datapoint and puts its result into words. The stored address text
 * is parsed and checked first, then the host for TCP, and only then is a request filled from the
 * device and the datapoint. The caller gets either that request, ready for toJson, or a message to
 * show to the user.
 */
#include "models/ModbusTestRead.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "utils/Text.h"

namespace orbisane {

namespace {

constexpr std::int64_t kLastRegisterAddress = 65535;

// Digits of the base with an optional sign in front, nothing else.
std::optional<std::int64_t> signedNumber(std::string_view text, int base) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  // A sign alone and a doubled sign such as "+-5" are unreadable.
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // The magnitude is read unsigned and held to the signed maximum, so the cast and the negation
  // below cannot overflow.
  if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
  const auto value = static_cast<std::int64_t>(magnitude);
  return negative ? -value : value;
}

std::string parseMessage(const std::string& stored) {
  return "Could not parse \"" + stored + "\" as a register address.";
}

}  // namespace

Json ModbusTestReadRequest::toJson() const {
  Json body = Json::object();
  body["interfaceKey"] = interfaceKey;
  // Host and port are left out when unset, which modbusTestReadOf does for every interface but
  // TCP.
  if (host) body["host"] = *host;
  if (port) body["port"] = *port;
  body["slaveId"] = slaveId;
  body["functionCode"] = functionCode;
  body["address"] = address;
  body["count"] = count;
  body["timeoutMs"] = timeoutMs;
  return body;
}

std::optional<std::int64_t> parseModbusAddress(std::string_view text) {
  const std::string trimmed = text::trim(text);
  // A view into the local string, which must live until the number is parsed.
  const std::string_view typed = trimmed;
  // The prefix decides the base: "0x10" is 16 and "10" is 10. A sign in front of the prefix, as in
  // "-0x10", leads to the decimal branch and fails at the "x".
  if (typed.size() >= 2 && typed[0] == '0' && (typed[1] == 'x' || typed[1] == 'X'))
    return signedNumber(typed.substr(2), 16);
  return signedNumber(typed, 10);
}

std::variant<ModbusTestReadRequest, std::string> modbusTestReadOf(std::string_view interfaceKey,
                                                                  const ModbusDevice& device,
                                                                  const ModbusDatapoint& point) {
  const std::optional<std::int64_t> address = parseModbusAddress(point.address());
  // The parser accepts negative and large numbers, so the range is checked here: "0xFFFF" passes,
  // while "0x10000" (65536) gets the same message as unreadable text.
  if (!address || *address < 0 || *address > kLastRegisterAddress) return parseMessage(point.address());
  const bool tcp = interfaceKey == kModbusTcpInterface;
  if (tcp && device.host().empty()) return std::string("Enter the device host (IP address) first.");
  ModbusTestReadRequest request;
  request.interfaceKey = interfaceKey;
  if (tcp) {
    request.host = device.host();
    request.port = device.port();
  }
  request.slaveId = device.slaveId();
  // The function code is stored as free text; anything that is not a whole decimal number reads
  // with function 3.
  request.functionCode = signedNumber(point.readFunction(), 10).value_or(3);
  request.address = *address;
  request.count = point.registerCount();
  // Only the request's time limit is held within the bounds; the device keeps its own.
  request.timeoutMs = std::clamp(device.timeoutMs(), ModbusTestReadRequest::kMinTimeoutMs,
                                 ModbusTestReadRequest::kMaxTimeoutMs);
  return request;
}

std::string modbusTestReadText(const ModbusTestReadResult& result) {
  // Without registers only the raw text is shown; registers 16 and 2 give "Registers: 16, 2"
  // followed by the raw text in brackets.
  if (result.registers.empty()) return "Raw: " + result.raw;
  std::string values;
  for (const std::int64_t value : result.registers) {
    if (!values.empty()) values += ", ";
    values += std::to_string(value);
  }
  return "Registers: " + values + " (raw " + result.raw + ")";
}

}  // namespace orbisane
