#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "models/LogicSheet.h"
#include "models/LogicSheetEdits.h"

namespace orbisane::views::logic {

// A port of a block on the canvas: the block's id and "in<k>", "out" or "gate".
struct LogicPortRef {
  std::string nodeId;
  std::string portId;
  bool operator==(const LogicPortRef&) const = default;
};

// What the Logic Studio dialog edits and shows: its working list of Logic Functions, the selection,
// the view, the zoom, the palette's choice and search, and the pointer's traces on the canvas. The list
// and its records are replaced on every change, never changed in place.
struct LogicStudioDialogState {
  std::vector<LogicSheet> sheets;
  std::optional<std::string> selectedSheetId;
  std::optional<std::string> selectedNodeId;
  std::optional<std::string> selectedConnectionId;
  bool editorView = false;
  std::set<std::string> expandedPaletteCategories;
  double zoom = 1.0;
  std::string selectedPaletteCategory = "input";
  std::string selectedPaletteType = "Constant Value";
  std::string paletteQuery;
  // The wire being dragged: its source block, the pointer and the port under it.
  std::optional<std::string> wireSourceNodeId;
  std::optional<LogicPoint> wirePointer;
  std::optional<LogicPortRef> wireDropTarget;
  // The block being moved, and the pointer less its top-left corner when the move began.
  std::optional<std::string> draggingNodeId;
  LogicPoint dragGrabOffset;
  // Where a press on an input or gate port was, while the button is held; dragged away from there, the
  // note that wires start at outputs is shown until the next press.
  std::optional<LogicPoint> inputPortPress;
  bool wireStartsAtOutputShown = false;
  // The last pointer position over the canvas; never cleared.
  std::optional<LogicPoint> hoverPosition;

  // The selected Logic Function: the first with the selected id; none when none matches.
  const LogicSheet* selectedSheet() const {
    if (!selectedSheetId) return nullptr;
    for (const LogicSheet& sheet : sheets) {
      if (sheet.id() == *selectedSheetId) return &sheet;
    }
    return nullptr;
  }

  // The first block of the selected Logic Function with the selected block id; none when none matches.
  const LogicNode* selectedNode() const {
    const LogicSheet* sheet = selectedSheet();
    if (sheet == nullptr || !selectedNodeId) return nullptr;
    for (const LogicNode& node : sheet->nodes()) {
      if (node.id() == *selectedNodeId) return &node;
    }
    return nullptr;
  }

  // The first wire of the selected Logic Function with the selected wire id; none when none matches.
  const LogicConnection* selectedConnection() const {
    const LogicSheet* sheet = selectedSheet();
    if (sheet == nullptr || !selectedConnectionId) return nullptr;
    for (const LogicConnection& wire : sheet->connections()) {
      if (wire.id() == *selectedConnectionId) return &wire;
    }
    return nullptr;
  }

  // Where Add Block and a double click in the palette put a block: centred on the last hover position.
  std::optional<LogicPoint> hoverDropPosition() const {
    if (!hoverPosition) return std::nullopt;
    return LogicPoint{hoverPosition->x - 88, hoverPosition->y - 39};
  }
};

}  // namespace orbisane::views::logic
