/*
 * Keeps three fixed event lists and answers lookups over them by section name, by event id and
 * from id back to section. An event id carries no section of its own: eventKindOf finds it by
 * searching the lists, so an id has to stay unique across all three. Unknown input never fails but
 * falls back to the solar section.
 */
#include "data/SunEventCatalogue.h"

#include <algorithm>

namespace orbisane {

const SunEventCatalogue& solarEventCatalogue() {
  static const SunEventCatalogue events = {
      {"dawn", "Dawn"},     {"sunrise", "Sunrise"}, {"solar-noon", "Solar Noon"},
      {"sunset", "Sunset"}, {"dusk", "Dusk"},
  };
  return events;
}

// The order is significant: imsak stands first and is therefore the starting event of a new prayer
// action.
const SunEventCatalogue& prayerEventCatalogue() {
  static const SunEventCatalogue events = {
      {"imsak", "Imsak"},
      {"fajr", "Fajr"},
      {"dhuhr", "Dhuhr"},
      {"asr", "Asr"},
      {"maghrib", "Maghrib"},
      {"isha", "Isha"},
      {"first-day-ramadan", "First Day of Ramadan"},
      {"eid-al-fitr", "Eid al-Fitr"},
      {"day-of-arafah", "Day of Arafah"},
      {"eid-al-adha", "Eid al-Adha"},
      {"ashura", "Ashura"},
      {"islamic-new-year", "Islamic New Year"},
  };
  return events;
}

const SunEventCatalogue& christianEventCatalogue() {
  static const SunEventCatalogue events = {
      {"holy-mother-of-god", "Holy Mother of God"},
      {"epiphany", "Epiphany"},
      {"ash-wednesday", "Ash Wednesday"},
      {"palm-sunday", "Palm Sunday"},
      {"good-friday", "Good Friday"},
      {"easter", "Easter"},
      {"pentecost", "Pentecost"},
      {"corpus-christi", "Corpus Christi"},
      {"assumption", "Assumption"},
      {"all-saints", "All Saints"},
      {"immaculate-conception", "Immaculate Conception"},
      {"christmas", "Christmas"},
  };
  return events;
}

// The comparison is exact, so "Prayer" with a capital gives the solar list, just as a misspelt
// kind does.
const SunEventCatalogue& sunEventCatalogueOf(std::string_view kind) {
  if (kind == "christian") return christianEventCatalogue();
  if (kind == "prayer") return prayerEventCatalogue();
  return solarEventCatalogue();
}

// The result points into the given catalogue and is valid only as long as that catalogue is; the
// static lists above last until the program ends.
const std::string_view* sunEventLabel(const SunEventCatalogue& catalogue, std::string_view eventId) {
  const auto it = std::find_if(catalogue.begin(), catalogue.end(),
                               [&](const auto& entry) { return entry.first == eventId; });
  return it == catalogue.end() ? nullptr : &it->second;
}

// The first hit decides: "easter" gives "christian", "fajr" gives "prayer", and "dawn" reaches the
// last line without a search of the solar list.
std::string_view eventKindOf(std::string_view eventId) {
  if (sunEventLabel(christianEventCatalogue(), eventId)) return "christian";
  if (sunEventLabel(prayerEventCatalogue(), eventId)) return "prayer";
  return "solar";
}

}  // namespace orbisane
