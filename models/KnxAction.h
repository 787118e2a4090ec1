#pragma once

#include <string>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// A fresh id of a sun-times action: "action-<microseconds>-<n>".
std::string generateId();

// A KNX write fired at a time event, delayed by its own offset in minutes on top of the event's. Its
// id never changes once made (the app's event-actions objects and the gateway refer to it), so only
// creating or cloning an action makes one; an action read without an id gets a fresh one and says
// so (idMadeOnRead), so that the project can be saved with it. "name" is written only when not
// empty and "offset" only when not 0.
struct KnxAction : TableRecord<KnxAction, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> systemCommandId{"knx-send-bit-dpt-1"};
  ReadOnly<std::string> groupAddress;
  ReadOnly<std::string> value{"1"};
  ReadOnly<std::string> name;
  ReadOnly<int> offset;
  ReadOnly<bool> idMadeOnRead;  // not stored

  static KnxAction fromJson(const Json& map);
  Json toJson() const;

  template <class R = KnxAction>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).freshWhenMissing(generateId),
        field("systemCommandId", &R::systemCommandId),
        field("groupAddress", &R::groupAddress).in("parameters"),
        field("value", &R::value).in("parameters"),
        field("name", &R::name),
        field("offset", &R::offset),
    };
    return table;
  }
};

// Instantiated once, in KnxAction.cpp.
extern template class TableRecord<KnxAction, UnknownKeys::KeptAfter>;

}  // namespace orbisane
