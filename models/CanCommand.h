#pragma once

#include <string>
#include <tuple>

#include "core/Identifiers.h"
#include "models/TableRecord.h"

namespace orbisane {

// One CAN frame that the gateway can send. Other editors store its id ("canCommandId"). A value of
// the wrong JSON kind fails the read; a missing id gets a new one.
struct CanCommand : TableRecord<CanCommand, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name{"CAN command"};
  ReadOnly<std::string> canId;  // hexadecimal text
  // Up to 8 data bytes as hexadecimal pairs ("01 0A FF"), with placeholders such as "{u16}" where
  // a value is filled in; stored as typed.
  ReadOnly<std::string> data;
  ReadOnly<std::string> triggerGroupAddress;  // a KNX write on it sends the command

  template <class R = CanCommand>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).freshWhenMissing(newCanCommandId),
        field("name", &R::name),
        field("canId", &R::canId),
        field("data", &R::data),
        field("triggerGroupAddress", &R::triggerGroupAddress),
    };
    return table;
  }
};

// Instantiated once, in CanCommand.cpp.
extern template class TableRecord<CanCommand, UnknownKeys::KeptAfter>;

}  // namespace orbisane
