#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Json.h"
#include "models/RetentionPolicy.h"

namespace orbisane {

// One age band of recorded history with the rule a new channel gets for it.
struct RetentionBandDefault {
  std::string_view key;
  std::string_view label;
  std::string_view action;
  int intervalMinutes;
};

// The five age bands in their order; the band applies to history older than its age.
inline constexpr std::array<RetentionBandDefault, 5> kRetentionBandDefaults = {{
    {"after1Day", "After 1 day", "keep", 60},
    {"after1Week", "After 1 week", "simple-mean", 360},
    {"after1Month", "After 1 month", "simple-mean", 1440},
    {"after6Months", "After 6 months", "weighted-mean", 10080},
    {"after1Year", "After 1 year", "weighted-mean", 43200},
}};

// The retention rules of one channel: an ordered map from band key to its rule. It starts with the
// five default bands; a stored map replaces a band of the same key whole (a field missing inside it
// takes the rule's own default, not the band's) and adds any other key after the five.
class RetentionBands {
 public:
  RetentionBands();

  // Throws JsonTypeError for a map that is not an object or an entry that is not one.
  static RetentionBands fromJson(const Json& map);
  Json toJson() const;

  const std::vector<std::pair<std::string, RetentionPolicy>>& entries() const { return entries_; }
  // The rule of a band, or nullptr when the map has no such key.
  const RetentionPolicy* find(std::string_view key) const;
  // A copy with the band's rule replaced, or added at the end for a new key.
  RetentionBands with(std::string_view key, RetentionPolicy policy) const;

  bool operator==(const RetentionBands&) const = default;

 private:
  std::vector<std::pair<std::string, RetentionPolicy>> entries_;
};

}  // namespace orbisane
