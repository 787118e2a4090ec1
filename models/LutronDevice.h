#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "models/LutronButton.h"
#include "models/TableRecord.h"

namespace orbisane {

// The kinds of Lutron devices and their labels.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kLutronDeviceKinds = {{
    {"output", "Light or switched output"},
    {"shade", "Shade"},
    {"shadegroup", "Shade group"},
    {"keypad", "Keypad"},
    {"area", "Area"},
}};

// One Lutron device that the project uses. Texts are read trimmed (another kind counts as empty); an
// empty name reads as "Lutron device", an empty key as the slug of the name as written, a kind outside
// the table as "output". The Integration ID is none when missing, null, negative or not a whole
// number (0 is kept). Disabled only by the JSON false.
struct LutronDevice : TableRecord<LutronDevice, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Loose;
  static constexpr std::string_view kDefaultName = "Lutron device";

  ReadOnly<std::string> id;  // "lutron-" and a number; never changes
  ReadOnly<std::string> name{std::string(kDefaultName)};
  ReadOnly<std::string> key;  // unique among the devices; the device part of its value ids; never changes
  ReadOnly<std::string> kind{"output"};
  ReadOnly<std::optional<std::int64_t>> integrationId;  // none until one is given
  ReadOnly<bool> enabled{true};
  ReadOnly<std::vector<LutronButton>> buttons;  // of a keypad
  ReadOnly<bool> keyMadeOnRead;                 // not stored: read without name and key (giveKeyOnRead)

  bool isShade() const { return kind() == "shade" || kind() == "shadegroup"; }
  bool isDimmable() const { return kind() == "output" || isShade(); }
  // The label of the device's kind.
  std::string_view kindLabel() const;

  static LutronDevice fromJson(const Json& map);

  template <class R = LutronDevice>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id),
        field("name", &R::name),
        field("key", &R::key),
        field("kind", &R::kind),
        field("integrationId", &R::integrationId),
        field("enabled", &R::enabled),
        field("buttons", &R::buttons),
    };
    return table;
  }
};

// True when the two kinds name one family of devices: equal kinds, or two of "output" and "shade"
// (keypads, shade groups and areas each stand alone).
bool lutronSameFamily(std::string_view a, std::string_view b);

// Instantiated once, in LutronDevice.cpp.
extern template class TableRecord<LutronDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
