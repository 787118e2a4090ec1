#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/BlockRecord.h"

namespace orbisane {

// The solar engine with its solar events, prayer times and Christian events (project key
// "sunTimesEvents"). The block holds the four component switches under "componentEnabled" and the
// engine's settings with its time events under "systemFunction"; both are always written, with
// their defaults when the project has none. Everything inside them is kept as read. Every change
// waits for the autosave delay, switching a component too.
struct SunTimesEventsSettings : BlockRecord<SunTimesEventsSettings> {
  static constexpr std::string_view projectKey = "sunTimesEvents";

  ReadOnly<bool> solarEngineEnabled;               // component "solar-engine"
  ReadOnly<bool> solarEventsEnabled;               // component "solar-events"
  ReadOnly<bool> prayerTimesComponentEnabled;      // component "prayer-times"
  ReadOnly<bool> christianEventsComponentEnabled;  // component "christian-events"
  ReadOnly<std::string> label{"Solar Engine"};

  // The default record: every component off, label "Solar Engine", the ten built-in time events.
  SunTimesEventsSettings();

  // The map with the two objects that are always written: a missing or null one gets its default.
  static Json completeBlock(Json map);

  // The time events of all three sections in one list: the stored ones, or the ten built-in events
  // when the settings hold no list.
  const Json& timeEvents() const;

  static const auto& fields() {
    using R = SunTimesEventsSettings;
    static const auto table = std::tuple{
        field("solar-engine", &R::solarEngineEnabled).in("componentEnabled"),
        field("solar-events", &R::solarEventsEnabled).in("componentEnabled"),
        field("prayer-times", &R::prayerTimesComponentEnabled).in("componentEnabled"),
        field("christian-events", &R::christianEventsComponentEnabled).in("componentEnabled"),
        field("label", &R::label).in("systemFunction"),
    };
    return table;
  }
};

}  // namespace orbisane
