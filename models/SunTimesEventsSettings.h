#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"
#include "models/TimeEvent.h"

namespace orbisane {

// The solar engine with its solar events, prayer times and Christian events (project key
// "sunTimesEvents"). The block holds the four component switches under "componentEnabled" and the
// engine's settings with its time events under "systemFunction"; both are always written. Read
// strictly: a value of another kind fails the block; numbers are cut to whole numbers and nothing is
// clamped. Every change waits for the autosave delay, switching a component too.
struct SunTimesEventsSettings : TableRecord<SunTimesEventsSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "sunTimesEvents";

  ReadOnly<bool> solarEngineEnabled;               // component "solar-engine"
  ReadOnly<bool> solarEventsEnabled;               // component "solar-events"
  ReadOnly<bool> prayerTimesComponentEnabled;      // component "prayer-times"
  ReadOnly<bool> christianEventsComponentEnabled;  // component "christian-events"
  ReadOnly<std::string> label{"Solar Engine"};
  ReadOnly<bool> useProjectLocation{true};  // else the three texts below
  ReadOnly<std::string> latitude;
  ReadOnly<std::string> longitude;
  ReadOnly<std::string> timezone;
  ReadOnly<bool> prayerTimesEnabled{true};  // stored and sent; the component switch decides
  ReadOnly<int> hijriOffsetDays;
  ReadOnly<std::string> calculationMethod{"dubai"};
  ReadOnly<std::string> asrMethod{"Shafi"};
  ReadOnly<std::string> ishaMethod{"MethodDefault"};
  ReadOnly<int> calculationSyncOffset;          // minutes added to the six prayer times
  ReadOnly<bool> christianEventsEnabled{true};  // stored and sent; the component switch decides
  ReadOnly<std::vector<TimeEvent>> timeEvents{defaultTimeEvents()};

  // The ten events of a new project: five sun times and five prayer times.
  static std::vector<TimeEvent> defaultTimeEvents();

  // Whether an action was read without an id and got a fresh one: the project should be saved so
  // that the id stays the same at the next opening.
  bool madeActionIdsOnRead() const;

  // The "sun-times-events" entry of the deploy's system functions: the "systemFunction" object as
  // in the project file. The four switches travel as server components.
  Json toDeployJson() const;

  template <class R = SunTimesEventsSettings>
  static const auto& fields() {
    constexpr std::string_view settings = "systemFunction";
    static const auto table = std::tuple{
        field("solar-engine", &R::solarEngineEnabled).in("componentEnabled"),
        field("solar-events", &R::solarEventsEnabled).in("componentEnabled"),
        field("prayer-times", &R::prayerTimesComponentEnabled).in("componentEnabled"),
        field("christian-events", &R::christianEventsComponentEnabled).in("componentEnabled"),
        field("label", &R::label).in(settings),
        field("useProjectLocation", &R::useProjectLocation).in(settings),
        field("latitude", &R::latitude).in(settings),
        field("longitude", &R::longitude).in(settings),
        field("timezone", &R::timezone).in(settings),
        field("prayerTimesEnabled", &R::prayerTimesEnabled).in(settings),
        field("hijriOffsetDays", &R::hijriOffsetDays).in(settings),
        field("calculationMethod", &R::calculationMethod).in(settings),
        field("asrMethod", &R::asrMethod).in(settings),
        field("ishaMethod", &R::ishaMethod).in(settings),
        field("calculationSyncOffset", &R::calculationSyncOffset).in(settings),
        field("christianEventsEnabled", &R::christianEventsEnabled).in(settings),
        field("timeEvents", &R::timeEvents).in(settings),
    };
    return table;
  }
};

// Instantiated once, in SunTimesEventsSettings.cpp.
extern template class TableRecord<SunTimesEventsSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
