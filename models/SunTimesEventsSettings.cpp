/*
 * Supplies the ten starting events, tells whether reading had to make up action ids, and cuts the
 * deploy object out of the full record JSON.
 */
#include "models/SunTimesEventsSettings.h"

#include "models/TableRecordDefinitions.h"

#include <algorithm>

namespace orbisane {

std::vector<TimeEvent> SunTimesEventsSettings::defaultTimeEvents() {
  // Built once, on the first call; each caller gets its own copy of the list.
  static const std::vector<TimeEvent> events = [] {
    const std::pair<const char*, const char*> builtIn[] = {
        {"Sunrise", "sunrise"}, {"Sunset", "sunset"}, {"Solar Noon", "solar-noon"}, {"Dawn", "dawn"},
        {"Dusk", "dusk"},       {"Fajr", "fajr"},     {"Dhuhr", "dhuhr"},           {"Asr", "asr"},
        {"Maghrib", "maghrib"}, {"Isha", "isha"},
    };
    std::vector<TimeEvent> list;
    for (const auto& [name, id] : builtIn) list.push_back(TimeEvent::named(name, id));
    return list;
  }();
  return events;
}

bool SunTimesEventsSettings::madeActionIdsOnRead() const {
  return std::any_of(timeEvents().begin(), timeEvents().end(), [](const TimeEvent& event) {
    return std::any_of(event.actions().begin(), event.actions().end(),
                       [](const KnxAction& action) { return action.idMadeOnRead(); });
  });
}

// toJson, unlike fieldsJson, also writes the kept unknown keys, so entries of the nested object
// that no row reads are deployed too.
Json SunTimesEventsSettings::toDeployJson() const { return toJson().at("systemFunction"); }

template class TableRecord<SunTimesEventsSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
