#include "models/WateringManagerSettings.h"

namespace orbisane {

WateringManagerSettings WateringManagerSettings::fromJson(Json map) {
  WateringManagerSettings s = readBlock(std::move(map));
  const JsonFields f = s.block_.fields();
  s.label_ = f.text("label", s.label_);
  s.safetyDelaySeconds_ = f.integer("safetyDelaySeconds", s.safetyDelaySeconds_);
  s.usePumpControl_ = f.flag("usePumpControl", s.usePumpControl_);
  s.pumpGroupAddress_ = f.text("pumpGroupAddress");
  s.pumpFeedbackGroupAddress_ = f.text("pumpFeedbackGroupAddress");
  s.activeZoneStatusGroupAddress_ = f.text("activeZoneStatusGroupAddress");
  s.useRainDetection_ = f.flag("useRainDetection", s.useRainDetection_);
  s.rainDetectionGroupAddress_ = f.text("rainDetectionGroupAddress");
  s.rainDetectedValue_ = f.text("rainDetectedValue", s.rainDetectedValue_);
  s.zones_ = readItems<WateringZone>(s.block_.list("zones"));
  return s;
}

WateringManagerSettings WateringManagerSettings::copyWith(const Changes& changes) const {
  WateringManagerSettings copy = *this;
  JsonBlockEdit edit(copy.block_);
  edit.set("enabled", copy.enabled_, changes.enabled);
  edit.set("label", copy.label_, changes.label);
  edit.set("safetyDelaySeconds", copy.safetyDelaySeconds_, changes.safetyDelaySeconds);
  edit.set("usePumpControl", copy.usePumpControl_, changes.usePumpControl);
  edit.set("pumpGroupAddress", copy.pumpGroupAddress_, changes.pumpGroupAddress);
  edit.set("pumpFeedbackGroupAddress", copy.pumpFeedbackGroupAddress_, changes.pumpFeedbackGroupAddress);
  edit.set("activeZoneStatusGroupAddress", copy.activeZoneStatusGroupAddress_,
           changes.activeZoneStatusGroupAddress);
  edit.set("useRainDetection", copy.useRainDetection_, changes.useRainDetection);
  edit.set("rainDetectionGroupAddress", copy.rainDetectionGroupAddress_, changes.rainDetectionGroupAddress);
  edit.set("rainDetectedValue", copy.rainDetectedValue_, changes.rainDetectedValue);
  edit.set("zones", copy.zones_, changes.zones);
  copy.block_ = std::move(edit).result();
  return copy;
}

}  // namespace orbisane
