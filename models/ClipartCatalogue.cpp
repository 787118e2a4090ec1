/*
 * Resolves clipart ids, names and stored pictures against a constant built-in table and a list of
 * custom images. Both are scanned from front to back and the first match answers; where a lookup
 * uses both, the table goes first. Lookups that need custom images come in pairs: the short form
 * fetches the list from CustomClipartLibrary and hands it to the long form, which takes that list
 * as an argument. A lookup without a match returns null or an empty optional. The rest orders
 * category names and derives a media type from a file name.
 */
#include "models/ClipartCatalogue.h"

#include <algorithm>
#include <array>

#include "models/CustomClipartLibrary.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

// The catalogue, in its order: Security, Climate, Awnings, Scenes, Lights, the "Gauge Type" entries,
// Other, and last the "Gauge 12 Stage" entries. File names are the shipped assets' own, odd spellings
// included ("bellring-ylow.png", "garage-gre.png", "motiondect-grey.png", ...); stored labels and
// project files refer to them.
constexpr std::array<ClipartEntry, 193> kEntries = {{
    // Security
    {"default:alert-grey", "Default - Alert - Grey", "Security", "alert-grey.png"},
    {"default:alert-yellow", "Default - Alert - Yellow", "Security", "alert-ylw.png"},
    {"default:bellring-grey", "Default - Bell Ring - Grey", "Security", "bellring-grey.png"},
    {"default:bellring-yellow", "Default - Bell Ring - Yellow", "Security", "bellring-ylow.png"},
    {"default:bellsiren-grey", "Default - Bell Siren - Grey", "Security", "bellsiren-gry.png"},
    {"default:bellsiren-yellow", "Default - Bell Siren - Yellow", "Security", "bellsiren-ylow.png"},
    {"default:cm1-grey", "Default - CM1 - Grey", "Security", "cm1.png"},
    {"default:cm1-yellow", "Default - CM1 - Yellow", "Security", "cm1-ylw.png"},
    {"default:cm2-grey", "Default - CM2 - Grey", "Security", "cm2-greay.png"},
    {"default:cm2-yellow", "Default - CM2 - Yellow", "Security", "cm2-yellow.png"},
    {"default:dooralarm-grey", "Default - Door Alarm - Grey", "Security", "dooralarm-greay.png"},
    {"default:dooralarm-yellow", "Default - Door Alarm - Yellow", "Security", "dooralarm-ylw.png"},
    {"default:garage-grey", "Default - Garage - Grey", "Security", "garage-gre.png"},
    {"default:garage-yellow", "Default - Garage - Yellow", "Security", "garage-yellow.png"},
    {"default:gate-grey", "Default - Gate - Grey", "Security", "gate-grey.png"},
    {"default:gate-yellow", "Default - Gate - Yellow", "Security", "gate-yellow.png"},
    {"default:homealarm-yellow", "Default - Home Alarm - Yellow", "Security", "homealarm-ylw.png"},
    {"default:lockclosed-grey", "Default - Lock Closed - Grey", "Security", "lockclosed-grey.png"},
    {"default:lockclosed-yellow", "Default - Lock Closed - Yellow", "Security", "lockclosed-ylw.png"},
    {"default:motiondetect-grey", "Default - Motion Detect - Grey", "Security", "motiondect-grey.png"},
    {"default:motiondetect-yellow", "Default - Motion Detect - Yellow", "Security", "motiondect-yellow.png"},
    // Climate
    {"default:cloud-rain-white", "Default - Weather Rain - White", "Climate", "cloud0.png"},
    {"default:cloud-rain-amber", "Default - Weather Rain - Amber", "Climate", "cloud1.png"},
    {"default:cloud-rain-red", "Default - Weather Rain - Red", "Climate", "cloud2.png"},
    {"default:cloud-rain-green", "Default - Weather Rain - Green", "Climate", "cloud3.png"},
    {"default:cloud-partly-sun-white", "Default - Weather Partly Cloudy - White", "Climate", "cloud4.png"},
    {"default:cloud-partly-sun-amber", "Default - Weather Partly Cloudy - Amber", "Climate", "cloud5.png"},
    {"default:cloud-partly-sun-red", "Default - Weather Partly Cloudy - Red", "Climate", "cloud6.png"},
    {"default:cloud-partly-sun-green", "Default - Weather Partly Cloudy - Green", "Climate", "cloud7.png"},
    {"default:cloud-cloudy-white", "Default - Weather Cloudy - White", "Climate", "cloud8.png"},
    {"default:cloud-cloudy-amber", "Default - Weather Cloudy - Amber", "Climate", "cloud9.png"},
    {"default:cloud-cloudy-red", "Default - Weather Cloudy - Red", "Climate", "cloud10.png"},
    {"default:cloud-cloudy-green", "Default - Weather Cloudy - Green", "Climate", "cloud11.png"},
    {"default:ac-cooling-white", "Default - AC Cooling - White", "Climate", "comfort0.png"},
    {"default:ac-cooling-amber", "Default - AC Cooling - Amber", "Climate", "comfort1.png"},
    {"default:ac-cooling-red", "Default - AC Cooling - Red", "Climate", "comfort3.png"},
    {"default:ac-cooling-green", "Default - AC Cooling - Green", "Climate", "comfort4.png"},
    {"default:ac-cooling-alt-white", "Default - AC Cooling Alt - White", "Climate", "comfort10.png"},
    {"default:ac-cooling-alt-amber", "Default - AC Cooling Alt - Amber", "Climate", "comfort11.png"},
    {"default:ac-cooling-alt-red", "Default - AC Cooling Alt - Red", "Climate", "comfort13.png"},
    {"default:ac-cooling-alt-green", "Default - AC Cooling Alt - Green", "Climate", "comfort14.png"},
    {"default:ac-airflow-white", "Default - AC Airflow - White", "Climate", "comfort33.png"},
    {"default:ac-airflow-green", "Default - AC Airflow - Green", "Climate", "comfort34.png"},
    {"default:ac-vent-white", "Default - AC Vent Grille - White", "Climate", "comfort40.png"},
    {"default:ac-vent-amber", "Default - AC Vent Grille - Amber", "Climate", "comfort41.png"},
    {"default:ac-vent-red", "Default - AC Vent Grille - Red", "Climate", "comfort43.png"},
    {"default:ac-vent-green", "Default - AC Vent Grille - Green", "Climate", "comfort44.png"},
    {"default:ac-fabric-vent-white", "Default - AC Fabric Vent - White", "Climate", "comfort50.png"},
    {"default:ac-fabric-vent-amber", "Default - AC Fabric Vent - Amber", "Climate", "comfort51.png"},
    {"default:thermostat-red", "Default - Thermostat - Red", "Climate", "comfort70.png"},
    {"default:thermostat-green", "Default - Thermostat - Green", "Climate", "comfort71.png"},
    {"default:fan-off", "Default - Fan - Off", "Climate", "fan-off.png"},
    {"default:fan-on", "Default - Fan - On", "Climate", "fan-on.png"},
    {"default:fan-dim", "Default - Fan - Dim", "Climate", "fan-dim.png"},
    {"default:weather-rain", "Default - Weather Rain", "Climate", "weather-rain.png"},
    {"default:weather-partly-cloudy", "Default - Weather Partly Cloudy", "Climate",
     "weather-partly-cloudy.png"},
    {"default:weather-humidity", "Default - Weather Humidity", "Climate", "weather-humidity.png"},
    {"default:weather-thermometer", "Default - Weather Thermometer", "Climate", "weather-thermometer.png"},
    {"default:weather-wind", "Default - Weather Wind", "Climate", "weather-wind.png"},
    {"default:snowflake-red", "Default - Snowflake - Red", "Climate", "snowflake-red.png"},
    {"default:snowflake-blue", "Default - Snowflake - Blue", "Climate", "snowflake-blue.png"},
    // Awnings
    {"default:awning-closed-on", "Default - Awning Closed - On", "Awnings", "awning-cassette-9a.png"},
    {"default:awning-closed-off", "Default - Awning Closed - Off", "Awnings", "awning-cassette-9b.png"},
    {"default:awning-middle-on", "Default - Awning Middle - On", "Awnings", "awning-cassette-11a.png"},
    {"default:awning-middle-off", "Default - Awning Middle - Off", "Awnings", "awning-cassette-11b.png"},
    {"default:awning-full-on", "Default - Awning Full - On", "Awnings", "awning-cassette-10a.png"},
    {"default:awning-full-off", "Default - Awning Full - Off", "Awnings", "awning-cassette-10b.png"},
    {"default:awning-style-a-white", "Default - Awning Style A - White", "Awnings", "a1.png"},
    {"default:awning-style-a-red", "Default - Awning Style A - Red", "Awnings", "a2.png"},
    {"default:awning-style-a-green", "Default - Awning Style A - Green", "Awnings", "a3.png"},
    {"default:awning-style-b-white", "Default - Awning Style B - White", "Awnings", "b1.png"},
    {"default:awning-style-b-red", "Default - Awning Style B - Red", "Awnings", "b2.png"},
    {"default:awning-style-b-green", "Default - Awning Style B - Green", "Awnings", "b3.png"},
    {"default:awning-style-c-white", "Default - Awning Style C - White", "Awnings", "c1.png"},
    {"default:awning-style-c-red", "Default - Awning Style C - Red", "Awnings", "c2.png"},
    {"default:awning-style-c-green", "Default - Awning Style C - Green", "Awnings", "c3.png"},
    {"default:awning-style-d-white", "Default - Awning Style D - White", "Awnings", "d1.png"},
    {"default:awning-style-d-red", "Default - Awning Style D - Red", "Awnings", "d2.png"},
    {"default:awning-style-d-green", "Default - Awning Style D - Green", "Awnings", "d3.png"},
    // Scenes
    {"default:scene-clapper-white", "Default - Scene Clapper - White", "Scenes", "scene-00.png"},
    {"default:scene-clapper-amber", "Default - Scene Clapper - Amber", "Scenes", "scene-01.png"},
    {"default:scene-clapper-red", "Default - Scene Clapper - Red", "Scenes", "scene-03.png"},
    {"default:scene-clapper-green", "Default - Scene Clapper - Green", "Scenes", "scene-04.png"},
    {"default:scene-clapper-outline-white", "Default - Scene Clapper Outline - White", "Scenes",
     "scene-10.png"},
    {"default:scene-clapper-outline-amber", "Default - Scene Clapper Outline - Amber", "Scenes",
     "scene-11.png"},
    {"default:scene-clapper-outline-green", "Default - Scene Clapper Outline - Green", "Scenes",
     "scene-14.png"},
    {"default:scene-play-white", "Default - Scene Play - White", "Scenes", "scene-20.png"},
    {"default:scene-play-amber", "Default - Scene Play - Amber", "Scenes", "scene-21.png"},
    {"default:scene-play-red", "Default - Scene Play - Red", "Scenes", "scene-23.png"},
    {"default:scene-play-green", "Default - Scene Play - Green", "Scenes", "scene-24.png"},
    {"default:scene-play-filmstrip-white", "Default - Scene Play Filmstrip - White", "Scenes",
     "scene-30.png"},
    {"default:scene-play-filmstrip-amber", "Default - Scene Play Filmstrip - Amber", "Scenes",
     "scene-31.png"},
    // Lights
    {"default:bulb-on", "Bulb - On", "Lights", "inline-bulb-on.png"},
    {"default:bulb-off", "Bulb - Off", "Lights", "inline-bulb-off.png"},
    {"default:hanging-lamp-on", "Hanging Lamp - On", "Lights", "inline-hanging-lamp-on.png"},
    {"default:hanging-lamp-off", "Hanging Lamp - Off", "Lights", "inline-hanging-lamp-off.png"},
    {"default:hanging-round-lamp-on", "Hanging Round Lamp - On", "Lights",
     "inline-hanging-round-lamp-on.png"},
    {"default:hanging-round-lamp-off", "Hanging Round Lamp - Off", "Lights",
     "inline-hanging-round-lamp-off.png"},
    {"default:hanging-light-3-on", "Hanging Light 3 - On", "Lights", "inline-hanging-light-3-on.png"},
    {"default:hanging-light-3-off", "Hanging Light 3 - Off", "Lights", "inline-hanging-light-3-off.png"},
    {"default:hanging-light-oval-on", "Hanging Light Oval - On", "Lights",
     "inline-hanging-light-oval-on.png"},
    {"default:hanging-light-oval-off", "Hanging Light Oval - Off", "Lights",
     "inline-hanging-light-oval-off.png"},
    {"default:round-light-on", "Round Light - On", "Lights", "inline-round-light-on.png"},
    {"default:round-light-off", "Round Light - Off", "Lights", "inline-round-light-off.png"},
    {"default:round-hanging-light-on", "Round Hanging Light - On", "Lights",
     "inline-round-hanging-light-on.png"},
    {"default:round-hanging-light-off", "Round Hanging Light - Off", "Lights",
     "inline-round-hanging-light-off.png"},
    {"default:spotlight-on", "Spotlight - On", "Lights", "inline-spotlight-on.png"},
    {"default:spotlight-off", "Spotlight - Off", "Lights", "inline-spotlight-off.png"},
    {"default:square-light-on", "Square Light - On", "Lights", "inline-square-light-on.png"},
    {"default:square-light-off", "Square Light - Off", "Lights", "inline-square-light-off.png"},
    {"default:wall-stand-light-on", "Wall Stand Light - On", "Lights", "inline-wall-stand-light-on.png"},
    {"default:wall-stand-light-off", "Wall Stand Light - Off", "Lights", "inline-wall-stand-light-off.png"},
    {"default:table-lamp-on", "Table Lamp - On", "Lights", "inline-table-lamp-on.png"},
    {"default:table-lamp-off", "Table Lamp - Off", "Lights", "inline-table-lamp-off.png"},
    {"default:table-stand-light-on", "Table Stand Light - On", "Lights", "inline-table-stand-light-on.png"},
    {"default:table-stand-light-off", "Table Stand Light - Off", "Lights",
     "inline-table-stand-light-off.png"},
    {"default:wall-tube-light-on", "Wall Tube Light - On", "Lights", "inline-wall-tube-light-on.png"},
    {"default:wall-tube-light-off", "Wall Tube Light - Off", "Lights", "inline-wall-tube-light-off.png"},
    {"default:rgbw-on", "RGBW - On", "Lights", "rgbw-on.png"},
    {"default:rgbw-off", "RGBW - Off", "Lights", "rgbw-off.png"},
    {"default:dimmer-1", "Dimmer 1", "Lights", "dimmer-1.png"},
    {"default:dimmer-2", "Dimmer 2", "Lights", "dimmer-2.png"},
    {"default:dimmer-3", "Dimmer 3", "Lights", "dimmer-3.png"},
    // Gauges: the "Gauge Type" entries
    {"default:gauge-type1-0", "Gauge Type 1 - 01", "Gauges", "inline-gauge-type1-0.png"},
    {"default:gauge-type1-1", "Gauge Type 1 - 02", "Gauges", "inline-gauge-type1-1.png"},
    {"default:gauge-type1-2", "Gauge Type 1 - 03", "Gauges", "inline-gauge-type1-2.png"},
    {"default:gauge-type1-3", "Gauge Type 1 - 04", "Gauges", "inline-gauge-type1-3.png"},
    {"default:gauge-type1-4", "Gauge Type 1 - 05", "Gauges", "inline-gauge-type1-4.png"},
    {"default:gauge-type1-5", "Gauge Type 1 - 06", "Gauges", "inline-gauge-type1-5.png"},
    {"default:gauge-type1-6", "Gauge Type 1 - 07", "Gauges", "inline-gauge-type1-6.png"},
    {"default:gauge-type1-7", "Gauge Type 1 - 08", "Gauges", "inline-gauge-type1-7.png"},
    {"default:gauge-type1-8", "Gauge Type 1 - 09", "Gauges", "inline-gauge-type1-8.png"},
    {"default:gauge-type1-9", "Gauge Type 1 - 10", "Gauges", "inline-gauge-type1-9.png"},
    {"default:gauge-type1-10", "Gauge Type 1 - 11", "Gauges", "inline-gauge-type1-10.png"},
    {"default:gauge-type1-11", "Gauge Type 1 - 12", "Gauges", "inline-gauge-type1-11.png"},
    {"default:gauge-type1-12", "Gauge Type 1 - 13", "Gauges", "inline-gauge-type1-12.png"},
    {"default:gauge-type2-0", "Gauge Type 2 - 01", "Gauges", "inline-gauge-type2-0.png"},
    {"default:gauge-type2-1", "Gauge Type 2 - 02", "Gauges", "inline-gauge-type2-1.png"},
    {"default:gauge-type2-2", "Gauge Type 2 - 03", "Gauges", "inline-gauge-type2-2.png"},
    {"default:gauge-type2-3", "Gauge Type 2 - 04", "Gauges", "inline-gauge-type2-3.png"},
    {"default:gauge-type2-4", "Gauge Type 2 - 05", "Gauges", "inline-gauge-type2-4.png"},
    {"default:gauge-type2-5", "Gauge Type 2 - 06", "Gauges", "inline-gauge-type2-5.png"},
    {"default:gauge-type2-6", "Gauge Type 2 - 07", "Gauges", "inline-gauge-type2-6.png"},
    {"default:gauge-type2-7", "Gauge Type 2 - 08", "Gauges", "inline-gauge-type2-7.png"},
    {"default:gauge-type2-8", "Gauge Type 2 - 09", "Gauges", "inline-gauge-type2-8.png"},
    {"default:gauge-type2-9", "Gauge Type 2 - 10", "Gauges", "inline-gauge-type2-9.png"},
    {"default:gauge-type2-10", "Gauge Type 2 - 11", "Gauges", "inline-gauge-type2-10.png"},
    {"default:gauge-type2-11", "Gauge Type 2 - 12", "Gauges", "inline-gauge-type2-11.png"},
    {"default:gauge-type2-12", "Gauge Type 2 - 13", "Gauges", "inline-gauge-type2-12.png"},
    // Other
    {"default:dashboard-gauge-empty", "Dashboard - Gauge Empty", "Other", "inline-dashboard-gauge-empty.svg"},
    {"default:dashboard-power-gauge", "Dashboard - Power Gauge", "Other", "inline-dashboard-power-gauge.svg"},
    {"default:dashboard-gas-gauge", "Dashboard - Gas Gauge", "Other", "inline-dashboard-gas-gauge.svg"},
    {"default:dashboard-cold-water-gauge", "Dashboard - Cold Water Gauge", "Other",
     "inline-dashboard-cold-water-gauge.svg"},
    {"default:dashboard-hot-water-gauge", "Dashboard - Hot Water Gauge", "Other",
     "inline-dashboard-hot-water-gauge.svg"},
    {"default:dashboard-sunny-cloud", "Dashboard - Sunny Cloud", "Other", "inline-dashboard-sunny-cloud.svg"},
    {"default:dashboard-light", "Dashboard - Light", "Other", "inline-dashboard-light.svg"},
    {"default:dashboard-shutter", "Dashboard - Shutter", "Other", "inline-dashboard-shutter.svg"},
    {"default:dashboard-alarm-locked", "Dashboard - Alarm Locked", "Other",
     "inline-dashboard-alarm-locked.svg"},
    {"default:dashboard-alarm-unlocked", "Dashboard - Alarm Unlocked", "Other",
     "inline-dashboard-alarm-unlocked.svg"},
    {"default:dashboard-plug", "Dashboard - Plug", "Other", "inline-dashboard-plug.svg"},
    {"default:dashboard-camera", "Dashboard - Camera", "Other", "inline-dashboard-camera.svg"},
    {"default:energy-grid", "Energy - Grid", "Other", "inline-energy-grid.svg"},
    {"default:energy-solar", "Energy - Solar", "Other", "inline-energy-solar.svg"},
    {"default:energy-battery", "Energy - Battery", "Other", "inline-energy-battery.svg"},
    {"default:energy-ups", "Energy - UPS", "Other", "inline-energy-ups.svg"},
    {"default:energy-generator", "Energy - Generator", "Other", "inline-energy-generator.svg"},
    {"default:energy-load", "Energy - Load", "Other", "inline-energy-load.svg"},
    {"default:pump-on", "Default - Pump - On", "Other", "pump-on.png"},
    {"default:pump-off", "Default - Pump - Off", "Other", "pump-off.png"},
    {"default:grid-tower", "Default - Grid Tower", "Other", "grid-tower.png"},
    {"default:solar-panel", "Default - Solar Panel", "Other", "solar-panel.png"},
    {"default:ups-cabinet", "Default - UPS", "Other", "ups-cabinet.png"},
    {"default:pump2-on", "Default - Pump 2 - On", "Other", "pump2-on.png"},
    {"default:pump2-off", "Default - Pump 2 - Off", "Other", "pump2-off.png"},
    {"default:generator-gold", "Default - Generator", "Other", "generator-gold.png"},
    {"default:ups-gold", "Default - UPS 2", "Other", "ups-gold.png"},
    {"default:grid-tower-maroon", "Default - Grid Tower 2", "Other", "grid-tower-maroon.png"},
    {"default:slide-switch-on", "Default - Slide Switch - On", "Other", "slide-switch-on.png"},
    {"default:slide-switch-off", "Default - Slide Switch - Off", "Other", "slide-switch-off.png"},
    {"default:power-button-on", "Default - Power Button - On", "Other", "power-button-on.png"},
    {"default:power-button-off", "Default - Power Button - Off", "Other", "power-button-off.png"},
    // Gauges: the 12-stage gauges, last of the catalogue
    {"default:gauge-12-stage-01", "Gauge 12 Stage 1", "Gauges", "inline-gauge-12-stage-01.svg"},
    {"default:gauge-12-stage-02", "Gauge 12 Stage 2", "Gauges", "inline-gauge-12-stage-02.svg"},
    {"default:gauge-12-stage-03", "Gauge 12 Stage 3", "Gauges", "inline-gauge-12-stage-03.svg"},
    {"default:gauge-12-stage-04", "Gauge 12 Stage 4", "Gauges", "inline-gauge-12-stage-04.svg"},
    {"default:gauge-12-stage-05", "Gauge 12 Stage 5", "Gauges", "inline-gauge-12-stage-05.svg"},
    {"default:gauge-12-stage-06", "Gauge 12 Stage 6", "Gauges", "inline-gauge-12-stage-06.svg"},
    {"default:gauge-12-stage-07", "Gauge 12 Stage 7", "Gauges", "inline-gauge-12-stage-07.svg"},
    {"default:gauge-12-stage-08", "Gauge 12 Stage 8", "Gauges", "inline-gauge-12-stage-08.svg"},
    {"default:gauge-12-stage-09", "Gauge 12 Stage 9", "Gauges", "inline-gauge-12-stage-09.svg"},
    {"default:gauge-12-stage-10", "Gauge 12 Stage 10", "Gauges", "inline-gauge-12-stage-10.svg"},
    {"default:gauge-12-stage-11", "Gauge 12 Stage 11", "Gauges", "inline-gauge-12-stage-11.svg"},
    {"default:gauge-12-stage-12", "Gauge 12 Stage 12", "Gauges", "inline-gauge-12-stage-12.svg"},
}};

}  // namespace

// Folder and file are joined with nothing between them, so kClipartAssetFolder has to bring its
// own separator. clipartIdForPicture compares this whole text with a stored path: after a change
// of the folder or of a file name, older stored paths no longer match and such pictures are found
// only by their label.
std::string ClipartEntry::assetPath() const { return std::string(kClipartAssetFolder) + std::string(file); }

// The span views the table itself and copies nothing. The table has static storage, so the span
// and pointers to its entries stay valid for the whole run. The entries come in table order, where
// the gauges form two separate runs; code that starts a new group at each change of category would
// show "Gauges" twice.
std::span<const ClipartEntry> builtInClipart() { return kEntries; }

// These texts must equal the category texts in kEntries letter for letter, because
// orderedClipartCategories compares them exactly. A category spelled differently here would count
// as unknown and move behind "Other". The order is independent of the table, which begins with
// Security and ends with gauges.
const std::vector<std::string>& clipartCategoryOrder() {
  // Built on the first call and shared by later ones, so the returned reference does not dangle
  // when the function ends. The language makes this first initialisation thread-safe.
  static const std::vector<std::string> order = {"Gauges",  "Lights", "Security", "Climate",
                                                 "Awnings", "Scenes", "Other"};
  return order;
}

// Puts the known categories first, in the order of clipartCategoryOrder, then the unknown ones by
// their text, and keeps each once. For example Scenes, Zoo, Lights, Attic, Lights have the ranks
// 5, 7, 1, 7, 1; they sort to Lights, Lights, Scenes, Attic, Zoo and come back as Lights, Scenes,
// Attic, Zoo. The list is taken by value, so a vector that the caller passes as a copy keeps its
// order. An empty list comes back empty.
std::vector<std::string> orderedClipartCategories(std::vector<std::string> categories) {
  const auto& known = clipartCategoryOrder();
  const auto rank = [&](const std::string& category) {
    // The rank is the position in the known order. For a text that is not there std::find gives
    // end(), so the rank becomes the size of the list, 7, just behind the 6 of "Other"; unknown
    // categories need no branch of their own.
    return std::find(known.begin(), known.end(), category) - known.begin();
  };
  std::sort(categories.begin(), categories.end(), [&](const std::string& a, const std::string& b) {
    const auto rankA = rank(a);
    const auto rankB = rank(b);
    // Equal ranks mean either the same known category or two unknown ones, so the text decides
    // only among the unknown. It is compared by character code: "Zoo" comes before "attic".
    // Without this second criterion all unknown categories would be equivalent to the sort, and
    // two equal texts could end up with another one between them.
    return rankA != rankB ? rankA < rankB : a < b;
  });
  // std::unique drops only equal neighbours, so it has to run after the sort. It moves the kept
  // texts to the front and returns their new end; erase then cuts off the leftover tail.
  categories.erase(std::unique(categories.begin(), categories.end()), categories.end());
  return categories;
}

// The result points into the static table: the caller does not own it and must not delete it, and
// it stays valid for the whole run. The id has to match exactly, prefix and case included:
// "default:fan-on" finds its entry, "fan-on" does not. An unknown or empty id gives null, which
// callers have to test for before they use the entry.
const ClipartEntry* builtInClipartForId(std::string_view id) {
  const auto found = std::find_if(kEntries.begin(), kEntries.end(),
                                  [&](const ClipartEntry& entry) { return entry.id == id; });
  // end() may not be dereferenced, so it is ruled out first. The &* then makes a plain pointer of
  // the iterator, because the iterator of a std::array need not be a pointer.
  return found == kEntries.end() ? nullptr : &*found;
}

// Consults the built-in table only; for custom images customClipartInfoForId does the
// corresponding work. For example "default:alert-yellow" gives the asset folder followed by
// "alert-ylw.png", the category "Security" and the name "Default - Alert - Yellow". The file name
// cannot be worked out from the id, so the path has to come from the entry.
std::optional<ClipartAssetInfo> clipartAssetInfoForId(std::string_view id) {
  const ClipartEntry* entry = builtInClipartForId(id);
  if (entry == nullptr) return std::nullopt;
  // The values are given by position: path, category, name. All three are texts, so reordering
  // them here or in ClipartAssetInfo could still compile and swap their meaning.
  return ClipartAssetInfo{entry->assetPath(), std::string(entry->category), std::string(entry->name)};
}

// Searches the library's images as they are at this call. A caller that does several lookups which
// must agree with each other should fetch the list once and use the form with two arguments.
std::optional<std::string> clipartIdForName(std::string_view name) {
  // A temporary returned by images() lives until the end of this whole expression, so it outlasts
  // the call that reads the list. Binding the dereferenced list to a reference in a separate
  // statement would give up that guarantee if the temporary is what keeps the list alive.
  return clipartIdForName(name, *CustomClipartLibrary::images());
}

// The name has to match exactly, case and spaces included: "Default - UPS 2" gives
// "default:ups-gold", while "default - ups 2" matches no built-in entry. A custom image that bears
// a built-in name cannot be reached by its name, because the table answers first. Of several
// custom images with the same name the first in the list wins. The id is returned as a string of
// its own, so it stays usable when the custom list changes.
std::optional<std::string> clipartIdForName(std::string_view name,
                                            const std::vector<CustomClipartImage>& custom) {
  for (const ClipartEntry& entry : kEntries) {
    if (entry.name == name) return std::string(entry.id);
  }
  // No built-in entry has an empty name, but a custom image might, and an empty name would then
  // find it. clipartIdForPicture rules out the empty label before it calls this function.
  for (const CustomClipartImage& image : custom) {
    if (image.name == name) return image.id;
  }
  return std::nullopt;
}

// Fetches the custom images once, for the search by path and the search by label together.
std::optional<std::string> clipartIdForPicture(const CurrentPicture& picture) {
  return clipartIdForPicture(picture, *CustomClipartLibrary::images());
}

// Finds the clipart that a picture shows, by its path first and by its label only when the path
// leads nowhere. With the asset path of "fan-on.png" and the label "Default - Fan - Off" the
// answer is "default:fan-on"; with an unknown path and the same label it is "default:fan-off".
// There is no value when neither is known or both are empty.
std::optional<std::string> clipartIdForPicture(const CurrentPicture& picture,
                                               const std::vector<CustomClipartImage>& custom) {
  // An empty path must not reach the loops: it would equal the dataUrl of a custom image that has
  // an empty one, and that image would be returned before the label is looked at.
  if (!picture.path.empty()) {
    for (const ClipartEntry& entry : kEntries) {
      // The stored path has to equal folder and file together, as assetPath joins them. Each
      // comparison builds that text anew, so a path that belongs to no built-in entry costs 193 of
      // them.
      if (entry.assetPath() == picture.path) return std::string(entry.id);
    }
    for (const CustomClipartImage& image : custom) {
      // A custom image is recognised by its complete dataUrl, not by a file name. When the stored
      // text differs from it in a single character the image is not found here, and the label has
      // to identify it.
      if (image.dataUrl == picture.path) return image.id;
    }
  }
  // Reached with an empty path and also with one that matched nothing, so an unknown path is not
  // yet a failure.
  if (picture.label.empty()) return std::nullopt;
  // Passing custom on, rather than calling the form with one argument, keeps both steps on the
  // same list. The built-in names are tried first here as well, so a picture with a foreign path
  // but the label "Dimmer 1" is taken for "default:dimmer-1".
  return clipartIdForName(picture.label, custom);
}

// Reads the library at each call, so the answer for the same id can change when the custom images
// do.
std::optional<CustomClipartInfo> customClipartInfoForId(std::string_view id) {
  return customClipartInfoForId(id, *CustomClipartLibrary::images());
}

// The built-in table is not consulted: "default:fan-on" has no value here unless a custom image
// carries that very id. When an id occurs twice in the list, the first image answers. An empty
// list gives no value.
std::optional<CustomClipartInfo> customClipartInfoForId(std::string_view id,
                                                        const std::vector<CustomClipartImage>& custom) {
  for (const CustomClipartImage& image : custom) {
    // The data URL comes first and the name second; both are texts, so exchanging them could go
    // unnoticed by the compiler.
    if (image.id == id) return CustomClipartInfo{image.dataUrl, image.name};
  }
  return std::nullopt;
}

// Judges by the extension alone and does not look at the content. "Photo.JPG" has its dot at
// position 5, the extension becomes ".jpg" and the result is "image/jpeg"; "plan.old.gif" counts
// as ".gif", because the last dot decides. The result is never empty, so callers need no case for
// an unknown type.
std::string imageMediaTypeForFileName(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  // The test for npos has to come before substr, which throws when its start lies beyond the end
  // of the text. A dot at position 0 begins a name without an extension, so ".gif" is treated like
  // "gif" and gets the default.
  if (dot == std::string_view::npos || dot == 0) return "image/png";
  // The extension keeps its dot, which is why the texts compared below begin with one. Lower case
  // makes ".WebP" and ".webp" the same.
  const std::string extension = text::toLowerAscii(fileName.substr(dot));
  if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
  if (extension == ".gif") return "image/gif";
  if (extension == ".webp") return "image/webp";
  if (extension == ".bmp") return "image/bmp";
  // The default for other extensions, ".png" itself among them, and for a name that ends in its
  // dot, whose extension is just ".".
  return "image/png";
}

}  // namespace orbisane
