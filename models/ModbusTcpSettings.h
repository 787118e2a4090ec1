#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "models/EngineSettings.h"

namespace orbisane {

// The Modbus TCP devices that the gateway polls over the network (project key "modbusTcp").
class ModbusTcpSettings : public EngineSettings<ModbusTcpSettings> {
 public:
  static constexpr std::string_view projectKey = "modbusTcp";

  struct Changes {
    std::optional<bool> enabled;
    std::optional<std::string> label;
    std::optional<Json> modbusDevices;  // a list of device maps
  };

  static ModbusTcpSettings fromJson(Json map);
  ModbusTcpSettings copyWith(const Changes& changes) const;

  const std::string& label() const { return label_; }
  const Json& modbusDevices() const { return block_.list("modbusDevices"); }

 private:
  std::string label_;
};

}  // namespace orbisane
