/*
 * Turns the gateway's diagnostics reply into one status per serial bus or TCP device.
 * listFromDiagnostics picks the entries out of the reply and passes them to fromJson, which reads
 * fields tolerantly and lets the prefix of the interface key decide between TCP and serial naming.
 * Entries that are not objects are skipped, so one malformed entry does not cost the others.
 */
#include "services/ModbusBusStatus.h"

#include "services/GatewayTime.h"
#include "utils/JsonRead.h"

namespace orbisane {

namespace {

constexpr const char* kTcpPrefix = "tcp:";

QString textOf(const JsonFields& fields, std::string_view key, std::string_view fallback = {}) {
  return QString::fromStdString(fields.text(key, fallback));
}

// A value as the gateway wrote it ("502", "10.0.0.9"), or the fallback when it is missing.
QString valueText(const JsonFields& fields, std::string_view key, const char* fallback) {
  const Json* value = fields.value(key);
  return value ? QString::fromStdString(textOfValue(*value)) : QString(fallback);
}

QString tcpDeviceName(const JsonFields& fields) {
  const QString name = textOf(fields, "deviceName");
  return name.isEmpty() ? QStringLiteral("Modbus TCP device") : name;
}

QString tcpDevicePath(const JsonFields& fields) {
  return QStringLiteral("%1:%2 (unit %3)")
      .arg(valueText(fields, "host", ""), valueText(fields, "port", "502"), valueText(fields, "unitId", "1"));
}

}  // namespace

ModbusBusStatus ModbusBusStatus::fromJson(const Json& json) {
  const JsonFields fields(json, ReadMode::Tolerant);
  ModbusBusStatus status;
  status.interfaceKey = textOf(fields, "interfaceKey");
  // The naming below rests on this key: without the prefix, anything but exactly "rs232" is
  // labelled RS485.
  status.isTcp = status.interfaceKey.startsWith(kTcpPrefix);
  if (status.isTcp) {
    status.deviceName = tcpDeviceName(fields);
    status.devicePath = tcpDevicePath(fields);
  } else {
    status.deviceName = status.interfaceKey == "rs232" ? QStringLiteral("RS232") : QStringLiteral("RS485");
    status.devicePath = textOf(fields, "devicePath");
  }
  status.enabled = fields.flag("enabled", false);
  status.connected = fields.flag("connected", false);
  status.taskCount = fields.integer<std::int64_t>("taskCount", 0);
  status.successCount = fields.integer<std::int64_t>("successCount", 0);
  status.errorCount = fields.integer<std::int64_t>("errorCount", 0);
  status.lastError = textOf(fields, "lastError");
  status.lastSuccessAt = gatewayTimeOf(fields.value("lastSuccessAt"));
  status.lastErrorAt = gatewayTimeOf(fields.value("lastErrorAt"));
  return status;
}

std::vector<ModbusBusStatus> ModbusBusStatus::listFromDiagnostics(const Json& reply) {
  std::vector<ModbusBusStatus> list;
  if (!reply.is_object()) return list;
  for (const char* key : {"rs485", "rs232"}) {
    const auto bus = reply.find(key);
    if (bus == reply.end() || !bus->is_object()) continue;
    // The default key goes in before the merge because update overwrites existing keys; without
    // it, an rs232 entry that names no key would be labelled RS485.
    Json keyed = Json{{"interfaceKey", key}};
    keyed.update(*bus);  // the bus's own "interfaceKey" wins
    list.push_back(fromJson(keyed));
  }
  const auto devices = reply.find("modbusTcp");
  if (devices == reply.end() || !devices->is_array()) return list;
  for (const Json& device : *devices)
    if (device.is_object()) list.push_back(fromJson(device));
  return list;
}

}  // namespace orbisane
