#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/LogicConnection.h"
#include "models/LogicNode.h"
#include "models/TableRecord.h"

namespace orbisane {

// One Logic Function: a graph of blocks joined by wires, with its canvas grid and value-label
// settings. "simulationMode" is always written as "live" and never read. The reader gives a missing
// id a fresh one, reads each block with the grid slot of its place in the list as its missing
// position, and numbers the input wires that have no port (see fromJson).
struct LogicSheet : TableRecord<LogicSheet, UnknownKeys::KeptAfter> {
  static constexpr std::string_view kDefaultName = "Logic Function";

  ReadOnly<std::string> id;
  ReadOnly<std::string> name{std::string(kDefaultName)};
  ReadOnly<bool> enabled{true};
  ReadOnly<std::string> description;
  ReadOnly<std::string> simulationMode{"live"};
  ReadOnly<bool> gridEnabled{true};
  ReadOnly<double> gridSize{20};
  ReadOnly<bool> forceConnectorValueLabels{true};
  ReadOnly<int> valueLabelFadeMs{1200};
  ReadOnly<std::vector<LogicNode>> nodes;
  ReadOnly<std::vector<LogicConnection>> connections;

  // Reads one Logic Function. Before the wires are read, every input wire with a port that is
  // missing or not a number gets the lowest port of its target block that no other input wire
  // names, in stored order; wires to the gate are left out.
  static LogicSheet fromJson(const Json& map);

  template <class R = LogicSheet>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).freshWhenMissing(createLogicId),
        field("name", &R::name),
        field("enabled", &R::enabled),
        field("description", &R::description),
        field("simulationMode", &R::simulationMode),
        field("gridEnabled", &R::gridEnabled),
        field("gridSize", &R::gridSize),
        field("forceConnectorValueLabels", &R::forceConnectorValueLabels),
        field("valueLabelFadeMs", &R::valueLabelFadeMs),
        field("nodes", &R::nodes),
        field("connections", &R::connections),
    };
    return table;
  }
};

// The name of the reader that the other parts of the editor know: the same as LogicSheet::fromJson.
inline LogicSheet normalizeLogicSheet(const Json& map) { return LogicSheet::fromJson(map); }

// The default new Logic Function: a fresh id, "Logic Function", enabled, grid on at 20, value labels
// forced on with a fade of 1200 ms, no blocks and no wires.
LogicSheet createLogicSheet();
// The new Logic Function added to a list of count: named "Logic Function <count + 1>".
LogicSheet createAddedLogicSheet(int count);

// Instantiated once, in LogicSheet.cpp.
extern template class TableRecord<LogicSheet, UnknownKeys::KeptAfter>;

}  // namespace orbisane
