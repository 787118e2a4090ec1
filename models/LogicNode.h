#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/LogicConfig.h"
#include "models/TableRecord.h"

namespace orbisane {

// A fresh id of a Logic Function, a block or a wire: "logic-<microseconds>-<n>", one sequence for all.
std::string createLogicId();

// A block of a Logic Function: a (category, type) pair of the block catalogue at a canvas position
// (its top-left corner), with its gate, ports, sending rules and settings. The reader repairs the
// pair (an unknown category reads as "trigger", a type outside the category as its first type),
// gives a missing or empty name the type, and gives the settings every default key of the pair.
// Missing values take the defaults of the pair; a missing id a fresh one. Block ids are not made
// unique.
struct LogicNode : TableRecord<LogicNode, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name{"Sheet Input"};
  ReadOnly<std::string> type{"Sheet Input"};
  ReadOnly<std::string> category{"trigger"};
  ReadOnly<double> x{120};  // the grid slot of the first block
  ReadOnly<double> y{100};
  ReadOnly<bool> gateEnabled;
  ReadOnly<bool> gateInverted;
  ReadOnly<bool> forceOutputOnGateOpen;
  ReadOnly<bool> awaitAllInputs;
  ReadOnly<int> inputCount{1};
  ReadOnly<std::string> outputSending{"on-change"};  // "on-change" or "on-update"
  ReadOnly<bool> triggerOnInput;
  ReadOnly<LogicConfig> config;
  ReadOnly<std::string> notes;

  static LogicNode fromJson(const Json& map);

  template <class R = LogicNode>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).freshWhenMissing(createLogicId),
        field("name", &R::name),
        field("type", &R::type),
        field("category", &R::category),
        field("x", &R::x),
        field("y", &R::y),
        field("gateEnabled", &R::gateEnabled),
        field("gateInverted", &R::gateInverted),
        field("forceOutputOnGateOpen", &R::forceOutputOnGateOpen),
        field("awaitAllInputs", &R::awaitAllInputs),
        field("inputCount", &R::inputCount),
        field("outputSending", &R::outputSending),
        field("triggerOnInput", &R::triggerOnInput),
        field("config", &R::config),
        field("notes", &R::notes),
    };
    return table;
  }
};

// A new block of a catalogue category at the grid slot of the index (four slots a row, 220 apart,
// rows 130 apart, from (120, 100)): the category's first type with its defaults.
LogicNode createLogicNode(std::string_view category, int index);

// The caption of a block: its name, or its type when the name is empty.
std::string getLogicNodeDisplayLabel(const LogicNode& node);
// The second caption: the group address of a KNX block ("GA 1/2/3"), else the type.
std::string getLogicNodeTechnicalLabel(const LogicNode& node);
// The captions of the block's input ports 1 .. count.
std::vector<std::string> logicInputPortLabels(const LogicNode& node, int count);

// Instantiated once, in LogicNode.cpp.
extern template class TableRecord<LogicNode, UnknownKeys::KeptAfter>;

}  // namespace orbisane
