#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/EngineSettings.h"
#include "models/WateringZone.h"

namespace orbisane {

// The watering manager: its irrigation zones, the booster pump interlock and the rain sensor
// (project key "wateringManager").
class WateringManagerSettings : public EngineSettings<WateringManagerSettings> {
 public:
  static constexpr std::string_view projectKey = "wateringManager";

  struct Changes {
    std::optional<bool> enabled;
    std::optional<std::string> label;
    std::optional<int> safetyDelaySeconds;
    std::optional<bool> usePumpControl;
    std::optional<std::string> pumpGroupAddress;
    std::optional<std::string> pumpFeedbackGroupAddress;
    std::optional<std::string> activeZoneStatusGroupAddress;
    std::optional<bool> useRainDetection;
    std::optional<std::string> rainDetectionGroupAddress;
    std::optional<std::string> rainDetectedValue;
    std::optional<std::vector<WateringZone>> zones;
  };

  static WateringManagerSettings fromJson(Json map);
  WateringManagerSettings copyWith(const Changes& changes) const;

  const std::string& label() const { return label_; }
  int safetyDelaySeconds() const { return safetyDelaySeconds_; }
  bool usePumpControl() const { return usePumpControl_; }
  const std::string& pumpGroupAddress() const { return pumpGroupAddress_; }
  const std::string& pumpFeedbackGroupAddress() const { return pumpFeedbackGroupAddress_; }
  const std::string& activeZoneStatusGroupAddress() const { return activeZoneStatusGroupAddress_; }
  bool useRainDetection() const { return useRainDetection_; }
  const std::string& rainDetectionGroupAddress() const { return rainDetectionGroupAddress_; }
  const std::string& rainDetectedValue() const { return rainDetectedValue_; }
  const std::vector<WateringZone>& zones() const { return zones_; }

 private:
  std::string label_ = "Watering Manager";
  int safetyDelaySeconds_ = 2;
  bool usePumpControl_ = false;
  std::string pumpGroupAddress_;
  std::string pumpFeedbackGroupAddress_;
  std::string activeZoneStatusGroupAddress_;
  bool useRainDetection_ = false;
  std::string rainDetectionGroupAddress_;
  std::string rainDetectedValue_ = "1";
  std::vector<WateringZone> zones_;
};

}  // namespace orbisane
