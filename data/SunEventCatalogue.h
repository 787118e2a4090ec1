#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace orbisane {

// The events the solar engine knows, by section: (event id, label) in the order of the "Add Event"
// menus. The first entry of each is the event of a new action while none is selected.
using SunEventCatalogue = std::vector<std::pair<std::string_view, std::string_view>>;

const SunEventCatalogue& solarEventCatalogue();      // 5 sun times
const SunEventCatalogue& prayerEventCatalogue();     // 6 prayer times, then 6 days of the Islamic year
const SunEventCatalogue& christianEventCatalogue();  // 12 days of the Christian year

// The catalogue of a section: "solar", "prayer" or "christian" (any other text gives the solar one).
const SunEventCatalogue& sunEventCatalogueOf(std::string_view kind);

// The label of the id in the catalogue, or nullptr.
const std::string_view* sunEventLabel(const SunEventCatalogue& catalogue, std::string_view eventId);

// The section of an event id: "christian" when the Christian catalogue has it, else "prayer" when the
// prayer catalogue has it, else "solar" (also for ids of no catalogue).
std::string_view eventKindOf(std::string_view eventId);

}  // namespace orbisane
