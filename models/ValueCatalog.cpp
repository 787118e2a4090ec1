/*
 * Holds the fixed tables of categories and definitions and answers questions about them.
 * Definitions refer to their category by id, and the time and date tables refer to definitions by
 * id, so an id changed in one table must change in the others too. The tables hold bare ids; the
 * system prefix is added when options are made and taken off again when a value's kind is looked
 * up.
 */
#include "models/ValueCatalog.h"

#include <algorithm>

#include "models/SystemValueId.h"

namespace orbisane {

namespace {

// The order here is the order of the groups in systemObjectCatalogOptions.
constexpr std::array<SystemObjectCategory, 4> kCategories = {{
    {"solar-values", "Solar Values"},
    {"prayer-times", "Muslim Prayer Times"},
    {"christian-events", "Christian Events"},
    {"display", "This Display"},
}};

// Each categoryId must equal an id in kCategories, or systemObjectCatalogOptions leaves the entry
// out. The array size has to follow the number of rows: too small does not compile, too large adds
// entries with empty texts at the end.
constexpr std::array<SystemObjectDefinition, 22> kDefinitions = {{
    {"solar-dawn", "Solar - Dawn", "solar-values", "Dawn", "Calculated dawn time from the Solar Engine."},
    {"solar-sunrise", "Solar - Sunrise", "solar-values", "Sunrise",
     "Calculated sunrise time from the Solar Engine."},
    {"solar-noon", "Solar - Noon", "solar-values", "Solar Noon",
     "Calculated solar noon time from the Solar Engine."},
    {"solar-sunset", "Solar - Sunset", "solar-values", "Sunset",
     "Calculated sunset time from the Solar Engine."},
    {"solar-dusk", "Solar - Dusk", "solar-values", "Dusk", "Calculated dusk time from the Solar Engine."},
    {"solar-azimuth", "Solar - Azimuth", "solar-values", "Azimuth", "Current calculated sun azimuth."},
    {"solar-elevation", "Solar - Elevation", "solar-values", "Elevation",
     "Current calculated sun elevation."},
    {"prayer-imsak", "Prayer Time - Imsak", "prayer-times", "Imsak",
     "Calculated Imsak time from the Prayer Times engine."},
    {"prayer-fajr", "Prayer Time - Fajr", "prayer-times", "Fajr",
     "Calculated Fajr time from the Prayer Times engine."},
    {"prayer-dhuhr", "Prayer Time - Dhuhr", "prayer-times", "Dhuhr",
     "Calculated Dhuhr time from the Prayer Times engine."},
    {"prayer-asr", "Prayer Time - Asr", "prayer-times", "Asr",
     "Calculated Asr time from the Prayer Times engine."},
    {"prayer-maghrib", "Prayer Time - Maghrib", "prayer-times", "Maghrib",
     "Calculated Maghrib time from the Prayer Times engine."},
    {"prayer-isha", "Prayer Time - Isha", "prayer-times", "Isha",
     "Calculated Isha time from the Prayer Times engine."},
    {"prayer-hijri-date", "Prayer Time - Hijri Date", "prayer-times", "Hijri Date",
     "Current Hijri (Islamic) calendar date, calculated with the configured day offset."},
    {"prayer-next-name", "Prayer Time - Next Prayer Name", "prayer-times", "Next Prayer",
     "Name of the next upcoming prayer (Fajr/Dhuhr/Asr/Maghrib/Isha)."},
    {"prayer-next-time", "Prayer Time - Time to Next Prayer", "prayer-times", "Time to Next Prayer",
     "Time remaining until the next upcoming prayer, as HH MM (e.g. 2H 30M)."},
    {"prayer-next-event-name", "Prayer Time - Next Islamic Event Name", "prayer-times", "Next Islamic Event",
     "Name of the next upcoming Islamic calendar event (Ramadan, Eid, etc)."},
    {"prayer-next-event-date", "Prayer Time - Next Islamic Event Date", "prayer-times",
     "Next Islamic Event Date", "Date of the next upcoming Islamic calendar event."},
    {"christian-next-event-name", "Christian Events - Next Event Name", "christian-events",
     "Next Christian Event", "Name of the next upcoming Christian calendar event (Easter, Christmas, etc)."},
    {"christian-next-event-date", "Christian Events - Next Event Date", "christian-events",
     "Next Christian Event Date", "Date of the next upcoming Christian calendar event."},
    {"display-temperature", "This Display - Temperature", "display", "Temperature",
     "Temperature measured by the display this client runs on, in degrees C. Only shown on displays that "
     "have "
     "the sensor."},
    {"display-humidity", "This Display - Humidity", "display", "Humidity",
     "Humidity measured by the display this client runs on, in percent. Only shown on displays that have the "
     "sensor."},
}};

// The ids whose value is a time of day. "prayer-next-time" is left out because it is a remaining
// time such as "2H 30M", which is shown as text.
constexpr std::array<std::string_view, 11> kTimeIds = {
    "solar-dawn",  "solar-sunrise", "solar-noon", "solar-sunset",   "solar-dusk",  "prayer-imsak",
    "prayer-fajr", "prayer-dhuhr",  "prayer-asr", "prayer-maghrib", "prayer-isha",
};

// The ids whose value is a date; the matching event names, such as "prayer-next-event-name", are
// text. A new date or time definition must be listed in one of these two tables, or it is treated
// as text.
constexpr std::array<std::string_view, 3> kDateIds = {
    "prayer-hijri-date",
    "prayer-next-event-date",
    "christian-next-event-date",
};

// N is deduced, so the same search serves the 11 time ids and the 3 date ids. Views are compared
// by content, not by address.
template <std::size_t N>
bool isOneOf(const std::array<std::string_view, N>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// The span views a table that lives as long as the program, so callers may keep it without
// copying.
std::span<const SystemObjectCategory> ValueCatalog::categories() { return kCategories; }

std::span<const SystemObjectDefinition> ValueCatalog::definitions() { return kDefinitions; }

// The definition with id "solar-noon" gives "system:solar-noon".
std::string ValueCatalog::valueIdOf(const SystemObjectDefinition& definition) {
  return std::string(kSystemValuePrefix) + std::string(definition.id);
}

// The outer loop runs over the categories, so the groups stay together and in kCategories order
// even if the rows of kDefinitions were mixed. Each category scans the whole definition table,
// which is cheap at 4 times 22 rows.
SystemObjectOptions ValueCatalog::systemObjectCatalogOptions() {
  SystemObjectOptions options;
  for (const SystemObjectCategory& category : kCategories) {
    forEachInCategory(category.id, [&](const SystemObjectDefinition& definition) {
      // The views are copied into strings, so the options own their texts.
      options.push_back({valueIdOf(definition), std::string(definition.label), std::string(category.label)});
    });
  }
  return options;
}

SystemObjectValueKind ValueCatalog::getSystemObjectValueKind(std::string_view valueId) {
  // With the prefix off, "system:solar-noon" and "solar-noon" both match the bare id in kTimeIds
  // and give time.
  const std::string id = withoutSystemPrefix(valueId);
  if (isOneOf(kTimeIds, id)) return SystemObjectValueKind::time;
  if (isOneOf(kDateIds, id)) return SystemObjectValueKind::date;
  return SystemObjectValueKind::text;
}

}  // namespace orbisane
