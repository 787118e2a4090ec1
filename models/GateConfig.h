#pragma once

#include <string>

#include "models/JsonBlockRecord.h"

namespace orbisane {

// One gate of the gate controller, kept whole as read; the gate preview reads its name, its control
// mode and whether it closes by itself.
class GateConfig : public JsonBlockRecord<GateConfig> {
 public:
  static GateConfig fromJson(Json map);

  const std::string& id() const { return id_; }
  const std::string& name() const { return name_; }
  // "toggle", "toggle-open-close", "open-close" or "open-stop-close".
  const std::string& pulseMode() const { return pulseMode_; }
  // The "enabled" flag of the gate's "autoClose" block.
  bool autoCloseEnabled() const { return autoCloseEnabled_; }

  // The name trimmed, or "Gate" when that is empty.
  std::string displayName() const;

 private:
  std::string id_ = "gate-1";
  std::string name_ = "Gate";
  std::string pulseMode_ = "toggle";
  bool autoCloseEnabled_ = false;
};

}  // namespace orbisane
