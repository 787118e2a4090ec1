/*
 * Turns the time events of one kind into flat rows of event id and action, and folds edited rows
 * back into a copy of the event list. Both directions walk the events in list order and let only
 * the first event with a given id take part. Rows taken from a list and put back unchanged
 * therefore leave its actions as they were.
 */
#include "models/SunActionRows.h"

#include <algorithm>
#include <set>

namespace orbisane {

namespace {

std::vector<KnxAction> actionsOf(const std::vector<SunActionRow>& rows, const std::string& eventId) {
  std::vector<KnxAction> actions;
  for (const SunActionRow& row : rows) {
    if (row.eventId == eventId) actions.push_back(row.action);
  }
  return actions;
}

bool hasEvent(const std::vector<TimeEvent>& events, const std::string& eventId) {
  return std::any_of(events.begin(), events.end(),
                     [&](const TimeEvent& event) { return event.eventId() == eventId; });
}

}  // namespace

std::vector<SunActionRow> sunActionRows(const std::vector<TimeEvent>& events, std::string_view kind) {
  std::vector<SunActionRow> rows;
  std::set<std::string> seen;
  for (const TimeEvent& event : events) {
    // The kind is tested first, so only ids of this section enter the set; insert reports false
    // for a repeated id.
    if (eventKindOf(event.eventId()) != kind || !seen.insert(event.eventId()).second) continue;
    for (const KnxAction& action : event.actions()) rows.push_back({event.eventId(), action});
  }
  return rows;
}

std::vector<TimeEvent> withSunActionRows(const std::vector<TimeEvent>& events, std::string_view kind,
                                         const std::vector<SunActionRow>& rows,
                                         const SunEventCatalogue& catalogue) {
  std::vector<TimeEvent> result = events;
  std::set<std::string> seen;
  for (TimeEvent& event : result) {
    if (eventKindOf(event.eventId()) != kind || !seen.insert(event.eventId()).second) continue;
    event = event.with(&TimeEvent::actions, actionsOf(rows, event.eventId()));
  }
  for (const SunActionRow& row : rows) {
    // The check runs against the growing result: for rows (a, x) and (a, y) with no event a, the
    // first row appends one event with x and y and the second is skipped.
    if (hasEvent(result, row.eventId)) continue;
    const std::string_view* label = sunEventLabel(catalogue, row.eventId);
    result.push_back(TimeEvent::named(label ? std::string(*label) : row.eventId, row.eventId)
                         .with(&TimeEvent::actions, actionsOf(rows, row.eventId)));
  }
  return result;
}

}  // namespace orbisane
