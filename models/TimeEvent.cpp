/*
 * Reads time events from JSON, filling a missing event id from the name, and holds the one
 * instantiation of their record template.
 */
#include "models/TimeEvent.h"

#include "models/TableRecordDefinitions.h"
#include "utils/Text.h"

namespace orbisane {

std::string slugify(std::string_view name) {
  std::string slug;
  bool pendingGap = false;
  for (const char32_t c : text::decodeUtf8(text::toLowerCase(name))) {
    if (text::isWhiteSpace(c)) {
      // A gap counts only once the slug has text, and its "-" waits for the next character, so "
      // Solar   Noon " gives "solar-noon" without outer dashes.
      pendingGap = !slug.empty();
      continue;
    }
    if (pendingGap) slug += '-';
    pendingGap = false;
    slug += text::encodeUtf8(c);
  }
  return slug;
}

TimeEvent TimeEvent::fromJson(const Json& map) {
  const TimeEvent event = TableRecord::fromJson(map);
  if (JsonFields(map).value("eventId") != nullptr) return event;
  return event.with(&TimeEvent::eventId, slugify(event.name()));
}

TimeEvent TimeEvent::named(std::string name, std::string eventId) {
  return TimeEvent{}.with(&TimeEvent::name, std::move(name)).with(&TimeEvent::eventId, std::move(eventId));
}

template class TableRecord<TimeEvent, UnknownKeys::KeptAfter>;

}  // namespace orbisane
