#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "models/EngineSettings.h"

namespace orbisane {

// The UPS manager: the uninterruptible power supply that the gateway reads over Modbus (project key
// "upsManager").
class UpsManagerSettings : public EngineSettings<UpsManagerSettings> {
 public:
  static constexpr std::string_view projectKey = "upsManager";

  struct Changes {
    std::optional<bool> enabled;
    std::optional<std::string> label;
    std::optional<std::string> modbusDeviceId;
  };

  static UpsManagerSettings fromJson(Json map);
  UpsManagerSettings copyWith(const Changes& changes) const;

  const std::string& label() const { return label_; }
  const std::string& modbusDeviceId() const { return modbusDeviceId_; }  // empty: no device

 private:
  std::string label_ = "UPS Manager";
  std::string modbusDeviceId_;
};

}  // namespace orbisane
