#include "models/NetworkMonitorSettings.h"

namespace orbisane {

NetworkMonitorSettings NetworkMonitorSettings::fromJson(Json map) {
  NetworkMonitorSettings s = readBlock(std::move(map));
  s.internetEnabled_ = s.block_.fields().flag("internetEnabled", s.internetEnabled_);
  return s;
}

NetworkMonitorSettings NetworkMonitorSettings::copyWith(const Changes& changes) const {
  NetworkMonitorSettings copy = *this;
  JsonBlockEdit edit(copy.block_);
  edit.set("enabled", copy.enabled_, changes.enabled);
  edit.set("internetEnabled", copy.internetEnabled_, changes.internetEnabled);
  edit.setList("nodes", changes.nodes);
  copy.block_ = std::move(edit).result();
  return copy;
}

}  // namespace orbisane
