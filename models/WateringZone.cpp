#include "models/WateringZone.h"

namespace orbisane {

WateringZone WateringZone::fromJson(Json map) {
  WateringZone zone;
  zone.block_ = JsonBlock(std::move(map));
  const JsonFields f = zone.block_.fields();
  zone.name_ = f.text("name");
  zone.defaultTime_ = f.integer("defaultTime", zone.defaultTime_);
  return zone;
}

}  // namespace orbisane
