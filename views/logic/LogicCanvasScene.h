#pragma once

#include "orbisane_app_export.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/LogicLayout.h"
#include "models/LogicSheet.h"
#include "models/LogicSheetEdits.h"

namespace orbisane::views::logic {

// One block as the canvas draws it: the block, its layout in the Logic Function and its colour.
struct LogicSceneNode {
  const LogicNode* node = nullptr;
  LogicNodeLayout layout;
  std::uint32_t colour = 0x999999;  // the category's, or grey for a category outside the catalogue
};

// One wire that has a curve (both its blocks exist).
struct LogicSceneWire {
  const LogicConnection* wire = nullptr;
  LogicBezier curve;
};

// A port of a block: where it sits, in canvas units.
struct LogicScenePort {
  std::string portId;  // "in1" .. "in<n>", "out", "gate"
  double x = 0;
  double y = 0;
};

// The geometry of a Logic Function as the canvas draws it (and as its hit tests find things), worked
// out once per change of its blocks or wires from the geometry functions. It holds its own copy of the
// Logic Function.
class ORBISANE_APP_EXPORT LogicCanvasScene {
 public:
  LogicCanvasScene() = default;
  explicit LogicCanvasScene(LogicSheet sheet);
  LogicCanvasScene(const LogicCanvasScene&) = delete;
  LogicCanvasScene& operator=(const LogicCanvasScene&) = delete;

  const LogicSheet& sheet() const { return sheet_; }
  const std::vector<LogicSceneNode>& nodes() const { return nodes_; }
  const std::vector<LogicSceneWire>& wires() const { return wires_; }
  // How far the blocks reach (right-most right edge, lowest bottom edge); none without blocks.
  const std::optional<LogicSize>& blocksReach() const { return reach_; }
  // The first block with the id, as the selection finds it; none when there is none.
  const LogicSceneNode* node(const std::string& id) const;
  // The last block with the id, as the wires find it; none when there is none.
  const LogicSceneNode* lastNode(const std::string& id) const;

  // The ports of the block in drawing order: the inputs, the output, then the gate when it has one.
  static std::vector<LogicScenePort> ports(const LogicSceneNode& node);
  // The output port of the block.
  static LogicScenePort outputPort(const LogicSceneNode& node);

 private:
  LogicSheet sheet_;
  std::vector<LogicSceneNode> nodes_;
  std::vector<LogicSceneWire> wires_;
  std::optional<LogicSize> reach_;
};

}  // namespace orbisane::views::logic
