#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Json.h"
#include "models/ModbusDevice.h"

namespace orbisane {

// One read of a datapoint's registers that the gateway makes at once, to check wiring, slave id and
// addressing before a deploy: the body of the request, in its key order.
struct ModbusTestReadRequest {
  static constexpr std::int64_t kMinTimeoutMs = 500;
  static constexpr std::int64_t kMaxTimeoutMs = 5000;

  std::string interfaceKey;          // "rs485", "rs232" or "modbus-tcp"
  std::optional<std::string> host;   // Modbus TCP only
  std::optional<std::int64_t> port;  // Modbus TCP only
  std::int64_t slaveId = 1;
  std::int64_t functionCode = 3;
  std::int64_t address = 0;
  std::int64_t count = 1;
  std::int64_t timeoutMs = 1000;  // already within kMinTimeoutMs .. kMaxTimeoutMs

  // "interfaceKey", "host" and "port" (only when set), "slaveId", "functionCode", "address",
  // "count", "timeoutMs".
  Json toJson() const;
};

// What the gateway read: the raw text of its reply and the register values.
struct ModbusTestReadResult {
  std::string raw;
  std::vector<std::int64_t> registers;
};

inline constexpr std::string_view kModbusTcpInterface = "modbus-tcp";

// A register address as typed: blanks at both ends ignored, "0x" (in any letter case) and hexadecimal
// digits, or decimal digits; a sign is accepted after the "0x" or in front of the decimal digits.
// Anything else ("0x", "12a", "") is none; there is no range check.
std::optional<std::int64_t> parseModbusAddress(std::string_view text);

// The request of a test read of the datapoint of the device on the interface, or the message that
// stops it before anything is sent: an address that is no register address (0 to 65535) repeats the
// stored text; a Modbus TCP device needs its host. A read function that is no number reads with 3.
std::variant<ModbusTestReadRequest, std::string> modbusTestReadOf(std::string_view interfaceKey,
                                                                  const ModbusDevice& device,
                                                                  const ModbusDatapoint& point);

// The line that shows a read: "Registers: 42, 7 (raw 00 2A 00 07)", or "Raw: …" without registers.
std::string modbusTestReadText(const ModbusTestReadResult& result);

}  // namespace orbisane
