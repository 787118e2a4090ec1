#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/AcUnit.h"
#include "models/EngineSettings.h"

namespace orbisane {

// The AC manager: the air-conditioning units that the gateway drives over Modbus (project key
// "acManager").
class AcManagerSettings : public EngineSettings<AcManagerSettings> {
 public:
  static constexpr std::string_view projectKey = "acManager";

  struct Changes {
    std::optional<bool> enabled;
    std::optional<std::string> label;
    std::optional<std::vector<AcUnit>> units;
  };

  static AcManagerSettings fromJson(Json map);
  AcManagerSettings copyWith(const Changes& changes) const;

  const std::string& label() const { return label_; }
  const std::vector<AcUnit>& units() const { return units_; }

 private:
  std::string label_ = "AC Manager";
  std::vector<AcUnit> units_;
};

}  // namespace orbisane
