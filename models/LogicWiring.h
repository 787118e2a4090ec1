#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/LogicSheet.h"
#include "models/LogicSheetEdits.h"

namespace orbisane {

// The blocks and wire the Logic Studio editor has selected after an operation.
struct LogicSelection {
  std::optional<std::string> nodeId;
  std::optional<std::string> connectionId;
  bool operator==(const LogicSelection&) const = default;
};

// What a wiring or block operation did: the changed Logic Function (none when it stays as it was) and
// the selection it leaves.
struct LogicEdit {
  std::optional<LogicSheet> sheet;
  LogicSelection selection;
};

// The number of an input port id: the whole number after its first two characters ("in12" gives 12);
// 1 when that is no number.
int logicPortNumber(std::string_view portId);

// The input port ids the block shows: "in1" to "in<n>", n from logicInputPortCount.
std::vector<std::string> logicInputPortIds(const LogicSheet& sheet, const LogicNode& node);

// Where a port of the block sits: "gate" at the gate's offset, "out" on the right edge half way down,
// any other id at the input port of its number.
LogicPoint logicPortPosition(const LogicSheet& sheet, const LogicNode& node, std::string_view portId);

// The first block with the id; nullptr when there is none.
const LogicNode* findLogicNode(const LogicSheet& sheet, const std::string& id);
// The first wire with the id; nullptr when there is none.
const LogicConnection* findLogicConnection(const LogicSheet& sheet, const std::string& id);

// Wiring by a drag from the source's output to a port of the target ("in<k>" or "gate"). None when the
// rules refuse it: the same block, a missing block, a gate the target does not show. A wire with the
// same source, target, connector and (for an input) port selects that wire and changes nothing.
// Otherwise a new wire "<source label> to <target label>" is appended, in place of every other input
// wire on that port; a gate takes any number of wires. The new wire is selected, no block.
std::optional<LogicEdit> connectLogicNodes(const LogicSheet& sheet, const std::string& sourceId,
                                           const std::string& targetId, std::string_view portId);

// The smallest input port 1 .. 64 of the target that no input wire uses (whatever its source or state);
// 64 when all are taken.
int firstFreeLogicPort(const LogicSheet& sheet, const std::string& targetId);

// "Connect to": a new wire from the selected block to the first free input port of the target,
// appended without any further check. None without a selected block or when the target is the
// selected block. The block stays selected and the new wire is selected.
std::optional<LogicEdit> connectSelectedLogicNode(const LogicSheet& sheet,
                                                  const std::optional<std::string>& selectedId,
                                                  const std::string& targetId);

// The Logic Function with the first wire of the changed wire's id (the one the wire inspector shows)
// replaced by it; another wire of that id, read so from a file, stays as it was.
LogicSheet replaceLogicConnection(const LogicSheet& sheet, const LogicConnection& changed);
// The wire moved to another input port; for an input wire, every other input wire into the same target
// on that port is removed. None when no wire has the id.
std::optional<LogicSheet> setLogicConnectionPort(const LogicSheet& sheet, const std::string& wireId,
                                                 int port);
// The Logic Function without the wires of that id.
LogicSheet removeLogicConnection(const LogicSheet& sheet, const std::string& wireId);

// The Logic Function with the first block of the changed block's id (the one the block inspector shows)
// replaced by it; another block of that id, read so from a file, stays as it was.
LogicSheet replaceLogicNode(const LogicSheet& sheet, const LogicNode& changed);
// The block of another category: its type kept when the category has it, else the category's first
// (of "trigger" for a category outside the catalogue); the name follows only when it equals the type;
// gate, input count and settings always take the new pair's defaults.
LogicNode logicNodeOfCategory(const LogicNode& node, const std::string& category);
// The block of another type of its own category, by the same rules.
LogicNode logicNodeOfType(const LogicNode& node, const std::string& type);
// A copy of the block 40 right and 40 down, snapped and clamped, with a fresh id and its label followed
// by " Copy", appended without wires and selected. None when no block has the id.
std::optional<LogicEdit> cloneLogicNode(const LogicSheet& sheet, const std::string& nodeId);
// The Logic Function without the block and every wire from or to it; the first block left is selected.
LogicEdit removeLogicNode(const LogicSheet& sheet, const std::string& nodeId);
// The block moved so that its top-left corner is the pointer less the grab offset, snapped to the grid
// and clamped.
LogicSheet moveLogicNode(const LogicSheet& sheet, const std::string& nodeId, LogicPoint pointer,
                         LogicPoint grab);

// A typed number of the block inspector: the text read as a finite number, else 0 (a text that reads
// as infinity or not-a-number too).
double logicTypedNumber(std::string_view text);
// A typed X or Y: clamped to 0 .. 20000, not snapped.
double logicPositionFromText(std::string_view text);
// A typed input count: rounded (halves away from zero) and clamped to 1 .. 64.
int logicInputCountFromText(std::string_view text);

}  // namespace orbisane
