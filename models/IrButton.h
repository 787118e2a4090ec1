#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "data/IrCatalogue.h"
#include "models/TableRecord.h"

namespace orbisane {

// One button of an IR device: its function, the memory slot of its code on the device's blaster and
// the learned code. Texts are read trimmed; an empty name reads as "Button", a function outside the
// catalogue as "custom", the slot as a whole number (or a text holding one; else 1) clamped to 1 to 999.
struct IrButton : TableRecord<IrButton, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Loose;
  static constexpr std::string_view kDefaultName = "Button";

  ReadOnly<std::string> id;  // the device's id, "-b" and a number
  ReadOnly<std::string> name{std::string(kDefaultName)};
  ReadOnly<std::string> function{"custom"};
  ReadOnly<int> slot{1};
  ReadOnly<std::string> irData;  // the learned code, or "stored in the blaster"; empty: not learned

  bool isLearned() const { return !irData().empty(); }

  static IrButton fromJson(const Json& map) {
    IrButton button = TableRecord::fromJson(map);
    if (button.name().empty()) button = button.with(&IrButton::name, std::string(kDefaultName));
    if (irFunction(button.function()) == nullptr) button = button.with(&IrButton::function, "custom");
    return button;
  }

  template <class R = IrButton>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id),
        field("name", &R::name),
        field("function", &R::function),
        field("slot", &R::slot).clampedTo(1, 999),
        field("irData", &R::irData),
    };
    return table;
  }
};

// Instantiated once, in IrButton.cpp.
extern template class TableRecord<IrButton, UnknownKeys::KeptAfter>;

}  // namespace orbisane
