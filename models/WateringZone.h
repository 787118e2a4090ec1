#pragma once

#include <string>

#include "models/JsonBlockRecord.h"

namespace orbisane {

// One irrigation zone of the watering manager, kept whole as read; the watering panel preview reads
// its name and default runtime.
class WateringZone : public JsonBlockRecord<WateringZone> {
 public:
  static WateringZone fromJson(Json map);

  const std::string& name() const { return name_; }
  int defaultTime() const { return defaultTime_; }  // whole minutes

 private:
  std::string name_;
  int defaultTime_ = 10;
};

}  // namespace orbisane
