#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "models/EngineSettings.h"

namespace orbisane {

// One serial port of the gateway with the Modbus RTU devices on it: the same record serves the
// project keys "rs485" and "rs232". The devices stay JSON maps until the Modbus editor owns them.
class SerialInterfaceSettings : public EngineSettings<SerialInterfaceSettings> {
 public:
  static constexpr std::string_view rs485ProjectKey = "rs485";
  static constexpr std::string_view rs232ProjectKey = "rs232";

  struct Changes {
    std::optional<bool> enabled;
    std::optional<std::string> label;
    std::optional<std::string> devicePath;
    std::optional<int> baudRate;
    std::optional<int> dataBits;
    std::optional<std::string> parity;
    std::optional<int> stopBits;
    std::optional<Json> modbusDevices;  // a list of device maps
  };

  static SerialInterfaceSettings fromJson(Json map);
  SerialInterfaceSettings copyWith(const Changes& changes) const;

  const std::string& label() const { return label_; }
  const std::string& devicePath() const { return devicePath_; }
  int baudRate() const { return baudRate_; }
  int dataBits() const { return dataBits_; }
  const std::string& parity() const { return parity_; }
  int stopBits() const { return stopBits_; }
  const Json& modbusDevices() const { return block_.list("modbusDevices"); }

 private:
  std::string label_;
  std::string devicePath_;
  int baudRate_ = 9600;
  int dataBits_ = 8;
  std::string parity_ = "none";
  int stopBits_ = 1;
};

}  // namespace orbisane
