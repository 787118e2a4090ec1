#pragma once

#include <string>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// A wire of a Logic Function: from the output of one block to a numbered input port (1 to 64) or
// the gate of another. A wire without a text id fails the read; its port is clamped to 1 .. 64 (a
// missing one is numbered by the Logic Function's reader before).
struct LogicConnection : TableRecord<LogicConnection, UnknownKeys::KeptAfter> {
  static constexpr int kMaxPort = 64;

  ReadOnly<std::string> id;
  ReadOnly<std::string> name;
  ReadOnly<std::string> sourceNodeId;
  ReadOnly<std::string> sourceConnector{"out"};
  ReadOnly<std::string> targetNodeId;
  ReadOnly<std::string> targetConnector{"in"};  // "in" or "gate"
  ReadOnly<int> targetPort{1};
  ReadOnly<bool> enabled{true};

  template <class R = LogicConnection>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),
        field("name", &R::name),
        field("sourceNodeId", &R::sourceNodeId),
        field("sourceConnector", &R::sourceConnector),
        field("targetNodeId", &R::targetNodeId),
        field("targetConnector", &R::targetConnector),
        field("targetPort", &R::targetPort).clampedTo(1, kMaxPort),
        field("enabled", &R::enabled),
    };
    return table;
  }
};

// Instantiated once, in LogicConnection.cpp.
extern template class TableRecord<LogicConnection, UnknownKeys::KeptAfter>;

}  // namespace orbisane
