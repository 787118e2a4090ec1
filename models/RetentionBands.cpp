/*
 * Keeps the retention rules as a vector of key and rule pairs, searched from the front, so that
 * the bands hold their order. Reading starts from the default bands and passes each stored entry
 * through with(), which replaces or appends.
 */
#include "models/RetentionBands.h"

#include "utils/JsonRead.h"

namespace orbisane {

RetentionBands::RetentionBands() {
  for (const RetentionBandDefault& band : kRetentionBandDefaults) {
    entries_.emplace_back(std::string(band.key),
                          RetentionPolicy::of(std::string(band.action), band.intervalMinutes));
  }
}

RetentionBands RetentionBands::fromJson(const Json& map) {
  RetentionBands bands;
  const JsonFields fields(map);
  for (const auto& [key, value] : fields.map().items()) {
    const Json* entry = fields.object(key);
    if (entry == nullptr) continue;  // null: the band keeps its default
    // A stored "after1Year" holding only the action "discard" gets the interval 60 from
    // RetentionPolicy, not the band's 43200.
    bands = bands.with(key, RetentionPolicy::fromJson(*entry));
  }
  return bands;
}

Json RetentionBands::toJson() const {
  Json map = Json::object();
  for (const auto& [key, policy] : entries_) map[key] = policy.toJson();
  return map;
}

const RetentionPolicy* RetentionBands::find(std::string_view key) const {
  for (const auto& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

RetentionBands RetentionBands::with(std::string_view key, RetentionPolicy policy) const {
  RetentionBands copy = *this;
  for (auto& entry : copy.entries_) {
    if (entry.first == key) {
      // Replacing in place keeps the band's position and leaves one entry per key.
      entry.second = std::move(policy);
      return copy;
    }
  }
  copy.entries_.emplace_back(std::string(key), std::move(policy));
  return copy;
}

}  // namespace orbisane
