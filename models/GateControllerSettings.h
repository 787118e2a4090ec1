#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/EngineSettings.h"
#include "models/GateConfig.h"

namespace orbisane {

// The gate controller: the motorised gates that the gateway watches and drives (project key
// "gateController").
class GateControllerSettings : public EngineSettings<GateControllerSettings> {
 public:
  static constexpr std::string_view projectKey = "gateController";

  struct Changes {
    std::optional<bool> enabled;
    std::optional<std::string> label;
    std::optional<std::vector<GateConfig>> gates;
  };

  static GateControllerSettings fromJson(Json map);
  GateControllerSettings copyWith(const Changes& changes) const;

  const std::string& label() const { return label_; }
  const std::vector<GateConfig>& gates() const { return gates_; }

  // The first gate whose id equals the text, or nullptr. Valid as long as this record lives.
  const GateConfig* gateById(std::string_view id) const;

 private:
  std::string label_ = "Gate Controller";
  std::vector<GateConfig> gates_;
};

}  // namespace orbisane
