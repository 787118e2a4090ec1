#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "models/JsonBlockRecord.h"

namespace orbisane {

// The solar engine with its solar events, prayer times and Christian events (project key
// "sunTimesEvents"). The block holds the four component switches under "componentEnabled" and the
// engine's settings with its time events under "systemFunction"; both are always written, with
// their defaults when the project has none. Everything inside them is kept as read.
class SunTimesEventsSettings : public JsonBlockRecord<SunTimesEventsSettings> {
 public:
  static constexpr std::string_view projectKey = "sunTimesEvents";

  struct Changes {
    std::optional<bool> solarEngineEnabled;
    std::optional<bool> solarEventsEnabled;
    std::optional<bool> prayerTimesComponentEnabled;
    std::optional<bool> christianEventsComponentEnabled;
    std::optional<std::string> label;
  };

  // The default record: every component off, label "Solar Engine", the ten built-in time events.
  SunTimesEventsSettings();

  static SunTimesEventsSettings fromJson(Json map);
  SunTimesEventsSettings copyWith(const Changes& changes) const;

  bool solarEngineEnabled() const { return solarEngineEnabled_; }  // component "solar-engine"
  bool solarEventsEnabled() const { return solarEventsEnabled_; }  // component "solar-events"
  bool prayerTimesComponentEnabled() const { return prayerTimesComponentEnabled_; }  // "prayer-times"
  bool christianEventsComponentEnabled() const { return christianEventsComponentEnabled_; }
  const std::string& label() const { return label_; }
  // The time events of all three sections in one list: the stored ones, or the ten built-in events
  // when the settings hold no list.
  const Json& timeEvents() const;

 private:
  void readFields();
  JsonFields fieldsOf(const char* objectKey) const;

  bool solarEngineEnabled_ = false;
  bool solarEventsEnabled_ = false;
  bool prayerTimesComponentEnabled_ = false;
  bool christianEventsComponentEnabled_ = false;
  std::string label_ = "Solar Engine";
};

}  // namespace orbisane
