#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "core/Json.h"

namespace orbisane {

// What the deployed gateway reports for one serial Modbus bus (RS485, RS232) or one Modbus TCP device
// it polls.
struct ModbusBusStatus {
  QString interfaceKey;  // "rs485", "rs232", or "tcp:" and the device's key
  QString deviceName;
  QString devicePath;  // the serial port, or "host:port (unit N)"
  bool isTcp = false;
  bool enabled = false;
  bool connected = false;
  std::int64_t taskCount = 0;
  std::int64_t successCount = 0;
  std::int64_t errorCount = 0;
  QString lastError;
  std::optional<QDateTime> lastSuccessAt;
  std::optional<QDateTime> lastErrorAt;

  // Never throws: a value of the wrong kind reads as the field's default.
  static ModbusBusStatus fromJson(const Json& json);

  // The buses and devices of the gateway's diagnostics reply: "rs485", then "rs232" (each keyed by
  // its name unless it names its own "interfaceKey"), then the objects of the "modbusTcp" list.
  static std::vector<ModbusBusStatus> listFromDiagnostics(const Json& reply);

  bool operator==(const ModbusBusStatus&) const = default;
};

}  // namespace orbisane
