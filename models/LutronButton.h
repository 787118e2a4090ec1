#pragma once

#include <string>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// A button of a Lutron keypad: its component number on the keypad and its engraving or name.
// The component is a number or a text holding a whole number (else 0); the name is read trimmed.
struct LutronButton : TableRecord<LutronButton, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Loose;

  ReadOnly<int> component;
  ReadOnly<std::string> name;

  template <class R = LutronButton>
  static const auto& fields() {
    static const auto table = std::tuple{field("component", &R::component), field("name", &R::name)};
    return table;
  }
};

// Instantiated once, in LutronButton.cpp.
extern template class TableRecord<LutronButton, UnknownKeys::KeptAfter>;

}  // namespace orbisane
