#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "models/EngineSettings.h"

namespace orbisane {

// The genset manager: the generator controller that the gateway reads over Modbus (project key
// "gensetManager").
class GensetManagerSettings : public EngineSettings<GensetManagerSettings> {
 public:
  static constexpr std::string_view projectKey = "gensetManager";

  struct Changes {
    std::optional<bool> enabled;
    std::optional<std::string> label;
    std::optional<std::string> modbusDeviceId;
    std::optional<double> capacityKw;
    std::optional<std::string> driver;
    std::optional<std::string> writePassword;
  };

  static GensetManagerSettings fromJson(Json map);
  GensetManagerSettings copyWith(const Changes& changes) const;

  const std::string& label() const { return label_; }
  const std::string& modbusDeviceId() const { return modbusDeviceId_; }  // empty: no device
  double capacityKw() const { return capacityKw_; }
  const std::string& driver() const { return driver_; }
  const std::string& writePassword() const { return writePassword_; }

 private:
  std::string label_ = "Genset Manager";
  std::string modbusDeviceId_;
  double capacityKw_ = 100;
  std::string driver_ = "mebay";
  std::string writePassword_;
};

}  // namespace orbisane
