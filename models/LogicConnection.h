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

  std::string id;
  std::string name;
  std::string sourceNodeId;
  std::string sourceConnector = "out";
  std::string targetNodeId;
  std::string targetConnector = "in";  // "in" or "gate"
  int targetPort = 1;
  bool enabled = true;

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
