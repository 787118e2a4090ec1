#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/IrButton.h"
#include "models/TableRecord.h"

namespace orbisane {

// A device controlled by infrared (a TV, a set-top box) with its buttons. Texts are read trimmed; an
// empty name reads as "IR device", an empty key as the slug of the name as written, the channel (the
// blaster's output that reaches the device) as a whole number clamped to 1 to 3. Disabled only by the
// JSON false. A button read without an id gets a fresh one, so that each keeps its own key on a
// remote page.
struct IrDevice : TableRecord<IrDevice, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Loose;
  static constexpr std::string_view kDefaultName = "IR device";

  ReadOnly<std::string> id;  // "irdev-" and a number
  ReadOnly<std::string> name{std::string(kDefaultName)};
  ReadOnly<std::string> key;
  ReadOnly<std::string> blasterId;  // empty: no blaster chosen
  ReadOnly<int> channel{1};
  ReadOnly<bool> enabled{true};
  ReadOnly<std::vector<IrButton>> buttons;
  ReadOnly<bool> keyMadeOnRead;        // not stored: read without name and key (giveKeyOnRead)
  ReadOnly<bool> buttonIdsMadeOnRead;  // not stored: a button was read without an id

  // The id of a button to be added: the device's id, "-b" and n, n counting up from the number of
  // buttons + 1 while a button has that id.
  std::string newButtonId() const;

  static IrDevice fromJson(const Json& map);

  template <class R = IrDevice>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id),
        field("name", &R::name),
        field("key", &R::key),
        field("blasterId", &R::blasterId),
        field("channel", &R::channel).clampedTo(1, 3),
        field("enabled", &R::enabled),
        field("buttons", &R::buttons),
    };
    return table;
  }
};

// Instantiated once, in IrDevice.cpp.
extern template class TableRecord<IrDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
