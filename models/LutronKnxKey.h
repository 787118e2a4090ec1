#pragma once

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "models/LutronGroupSlots.h"
#include "models/TableRecord.h"

namespace orbisane {

// What a virtual KNX key sends, and its label; the first is the default.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kLutronKeyFunctions = {{
    {"switch-toggle", "Switch toggle"},
    {"switch-on", "Switch on"},
    {"switch-off", "Switch off"},
    {"scene-recall", "Scene recall"},
    {"scene-save", "Scene save"},
}};

// How the key's LED behaves, and its label; the first is the default.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kLutronKeyLeds = {{
    {"follow", "Follow feedback"},
    {"on", "Always on"},
    {"off", "Always off"},
}};

// A virtual KNX key: a press of a keypad button sends a KNX telegram, and the button's LED may follow
// a KNX feedback address. Slots: "switch" (switch functions), "scene" (scene functions), "feedback".
// Texts are read trimmed; the component is a whole number (0 when missing), the scene 1 to 64
// (default 1), a function or LED mode outside its table reads as the table's first.
struct LutronKnxKey : TableRecord<LutronKnxKey, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Loose;

  ReadOnly<std::string> id;  // unique among the outputs and keys: "knx-key-" and a number
  ReadOnly<std::string> name;
  ReadOnly<std::string> deviceId;  // the id of a keypad device
  ReadOnly<int> component;         // the component number of the chosen button
  ReadOnly<std::string> function{std::string(kLutronKeyFunctions.front().first)};
  ReadOnly<std::string> led{std::string(kLutronKeyLeds.front().first)};
  ReadOnly<int> scene{1};
  ReadOnly<LutronGroupSlots> groups;

  bool isScene() const { return function() == "scene-recall" || function() == "scene-save"; }

  // A copy with the slot's address set (trimmed; an empty one is kept as an empty entry).
  LutronKnxKey withGroup(std::string_view slot, std::string_view address) const {
    return with(&LutronKnxKey::groups, groups().with(slot, address));
  }

  static LutronKnxKey fromJson(const Json& map);

  template <class R = LutronKnxKey>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id),
        field("name", &R::name),
        field("deviceId", &R::deviceId),
        field("component", &R::component),
        field("function", &R::function),
        field("led", &R::led),
        field("scene", &R::scene).clampedTo(1, 64),
        field("groups", &R::groups),
    };
    return table;
  }
};

// Instantiated once, in LutronKnxKey.cpp.
extern template class TableRecord<LutronKnxKey, UnknownKeys::KeptAfter>;

}  // namespace orbisane
