#include "models/TimeEvent.h"

#include "models/TableRecordDefinitions.h"
#include "utils/Text.h"

namespace orbisane {

std::string slugify(std::string_view name) {
  std::string slug;
  bool pendingGap = false;
  for (const char32_t c : text::decodeUtf8(text::toLowerCase(name))) {
    if (text::isWhiteSpace(c)) {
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
  TimeEvent event = TableRecord::fromJson(map);
  if (JsonFields(map).value("eventId") == nullptr) event.eventId = slugify(event.name);
  return event;
}

TimeEvent TimeEvent::named(std::string name, std::string eventId) {
  TimeEvent event;
  event.name = std::move(name);
  event.eventId = std::move(eventId);
  return event;
}

template class TableRecord<TimeEvent, UnknownKeys::KeptAfter>;

}  // namespace orbisane
