#include "models/AddObjectCatalogue.h"

#include "utils/Text.h"

namespace orbisane {

const std::vector<MenuGroupSpec>& addObjectMenuCatalogue() {
  // Entries that show the same picture share a ligature (bolt, outlined bulb, sun); every other
  // entry has a glyph of its own.
  static const std::vector<MenuGroupSpec> catalogue = {
      {"Controls",
       {
           {"Switch", "bolt", "switch"},
           {"Dimmer Light", "lightbulb_outline", "dimmer-light"},
           {"RGB Lamp", "lightbulb_outline", "rgb-lamp"},
           {"HVAC", "thermostat", "hvac"},
           {"Ceiling Fan", "air", "ceiling-fan"},
           {"Roller Shutter", "blinds", "roller-shutter"},
           {"Gate", "sensor_door", "gate"},
           {"Action Switches", "toggle_on", "event-actions"},
       }},
      {"Values & Panels",
       {
           {"Analog Value", "speed", "analog-value"},
           {"System Text", "calendar_month", "system-text"},
           {"Graph", "bar_chart", "graph"},
           {"Clock", "schedule", "clock"},
           {"Watering Panel", "water_drop", "irrigation-panel"},
           {"Power Flow Panel", "show_chart", "power-flow-panel"},
           {"AC Panel", "ac_unit", "ac-panel"},
           {"Generator Panel", "bolt", "generator-panel"},
           {"UPS Panel", "battery_charging_full", "ups-generic-panel"},
           {"Solar Panel", "wb_sunny", "solar-panel"},
           {"Solar Panel (Generic)", "wb_sunny", "solar-generic-panel"},
           {"Energy Meter", "bolt", "energy-meter", true},
           {"Grid Meter", "electric_meter", "grid-meter-panel"},
           {"Energy Flow Line", "timeline", "energy-flow-line"},
           {"Weather", "wb_cloudy", "weather"},
           {"Network Status", "wifi", "network-status"},
           {"Network Tree", "lan", "network-tree"},
       }},
      {"Communication & Media",
       {
           {"Intercom", "doorbell", "intercom"},
           {"Camera", "videocam", "camera"},
           {"Web Browser", "language", "web-browser"},
           {"Scene", "auto_awesome", "scene"},
       }},
      {"Actions",
       {
           {"Action Button", "touch_app", "action-button"},
           {"State Action", "change_circle", "state-action"},
       }},
      {"Layout",
       {
           {"Picture", "image", "picture"},
           {"Static Text", "text_fields", "static-text"},
           {"Shape", "category", "shape"},
           {"Line", "horizontal_rule", "line"},
           {"Page", "note_add", "page"},
           {"Popup", "picture_in_picture", std::nullopt},
       }},
  };
  return catalogue;
}

namespace {

// The groups with only the entries the predicate keeps; empty groups stay unless told otherwise.
template <typename Keep>
std::vector<MenuGroupSpec> keepEntries(const std::vector<MenuGroupSpec>& groups, Keep keep,
                                       bool dropEmptyGroups) {
  std::vector<MenuGroupSpec> kept;
  for (const MenuGroupSpec& group : groups) {
    MenuGroupSpec copy{group.label, {}};
    for (const MenuItemSpec& item : group.items) {
      if (keep(item)) copy.items.push_back(item);
    }
    if (!dropEmptyGroups || !copy.items.empty()) kept.push_back(std::move(copy));
  }
  return kept;
}

}  // namespace

std::vector<MenuGroupSpec> visibleAddObjectGroups() {
  return keepEntries(
      addObjectMenuCatalogue(), [](const MenuItemSpec& item) { return !item.hidden; }, false);
}

std::vector<MenuGroupSpec> typedAddObjectGroups() {
  return keepEntries(
      visibleAddObjectGroups(), [](const MenuItemSpec& item) { return item.type.has_value(); }, true);
}

std::vector<MenuGroupSpec> filterAddObjectGroups(const std::vector<MenuGroupSpec>& groups, int tabIndex,
                                                 std::string_view searchText) {
  std::vector<MenuGroupSpec> shown;
  if (tabIndex <= 0) {
    shown = groups;
  } else if (static_cast<std::size_t>(tabIndex) <= groups.size()) {
    shown = {groups[tabIndex - 1]};
  }
  const std::string query = text::toLowerCase(text::trim(searchText));
  return keepEntries(
      shown,
      [&query](const MenuItemSpec& item) {
        return query.empty() || text::toLowerCase(item.label).find(query) != std::string::npos;
      },
      true);
}

}  // namespace orbisane
