#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "models/EngineSettings.h"

namespace orbisane {

// The solar manager: the inverter that the gateway reads over Modbus (project key "solarManager").
class SolarManagerSettings : public EngineSettings<SolarManagerSettings> {
 public:
  static constexpr std::string_view projectKey = "solarManager";

  struct Changes {
    std::optional<bool> enabled;
    std::optional<std::string> label;
    std::optional<std::string> modbusDeviceId;
    std::optional<double> capacityKw;
  };

  static SolarManagerSettings fromJson(Json map);
  SolarManagerSettings copyWith(const Changes& changes) const;

  const std::string& label() const { return label_; }
  const std::string& modbusDeviceId() const { return modbusDeviceId_; }  // empty: no device
  double capacityKw() const { return capacityKw_; }

 private:
  std::string label_ = "Solar Manager";
  std::string modbusDeviceId_;
  double capacityKw_ = 50;
};

}  // namespace orbisane
