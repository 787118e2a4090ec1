#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/SunEventCatalogue.h"
#include "models/KnxAction.h"
#include "models/TimeEvent.h"

namespace orbisane {

// One row of the sun-times actions editor: an action and the id of the event it fires at.
struct SunActionRow {
  std::string eventId;
  KnxAction action;

  bool operator==(const SunActionRow&) const = default;
};

// The actions of the events of one section ("solar", "prayer" or "christian"), events in list order
// and actions in their order. Of several events with one id only the first gives rows.
std::vector<SunActionRow> sunActionRows(const std::vector<TimeEvent>& events, std::string_view kind);

// The events with the section's actions replaced by the rows: each event of the section gets the
// actions of the rows naming its id, in row order (none when no row names it); of several events
// with one id only the first does, and the others keep theirs. Events of other sections stay. An id
// of the rows that no event has is appended as a new event, named by the catalogue's label (or the
// id). No event is removed or moved.
std::vector<TimeEvent> withSunActionRows(const std::vector<TimeEvent>& events, std::string_view kind,
                                         const std::vector<SunActionRow>& rows,
                                         const SunEventCatalogue& catalogue);

}  // namespace orbisane
