#include "models/TimeEvent.h"

#include <cctype>

namespace orbisane {

std::string slugify(std::string_view name) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  std::string slug;
  bool pendingGap = false;
  for (const char c : name) {
    if (blank(c)) {
      pendingGap = !slug.empty();
      continue;
    }
    if (pendingGap) slug += '-';
    pendingGap = false;
    slug += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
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

}  // namespace orbisane
