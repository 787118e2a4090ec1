// The Logic Studio dialog's canvas interaction (the pointer's three states) and its wiring and block
// operations, each saved through the dialog's edit pipeline.
#include <cmath>

#include <QPointer>

#include "models/LogicWiring.h"
#include "views/controls/RetiredWidget.h"
#include "views/logic/LogicCanvas.h"
#include "views/logic/LogicCanvasArea.h"
#include "views/logic/LogicCanvasScene.h"
#include "views/logic/LogicConnectionInspector.h"
#include "views/logic/LogicHitTests.h"
#include "views/logic/LogicNodeInspector.h"
#include "views/logic/LogicStudioDialog.h"

namespace orbisane::views::logic {

// ---- The pointer -----------------------------------------------------------------------------------

void LogicStudioDialog::pointerDown(LogicPoint point) {
  // With no selected sheet the press changes nothing in the state, not even the traces of an
  // earlier press.
  const LogicSheet* sheet = state_.selectedSheet();
  if (sheet == nullptr) return;
  const LogicCanvasScene& scene = canvas()->scene();
  // The note about where wires start is cleared here and not on release, so it outlasts pointerUp
  // and goes with the next press.
  state_.wireStartsAtOutputShown = false;
  state_.inputPortPress.reset();
  // The tests run from the smallest target to the widest, and the first hit decides: a port wins
  // over the block body beneath it, and a wire is looked for only where there is no block.
  if (const std::optional<LogicPortRef> port = LogicHitTests::port(scene, point)) {
    state_.selectedNodeId = port->nodeId;
    state_.selectedConnectionId.reset();
    if (port->portId == "out") {
      // pointerMove looks at a block drag before a wire, so a leftover drag id would move the
      // block instead of drawing the wire.
      state_.draggingNodeId.reset();
      state_.wireSourceNodeId = port->nodeId;
      state_.wirePointer = point;
    } else {
      // An input or gate port starts nothing; only the place of the press is kept, for
      // noteWireFromInput to measure from.
      state_.inputPortPress = point;
    }
  } else if (const std::optional<std::string> body = LogicHitTests::nodeBody(scene, point)) {
    state_.selectedNodeId = body;
    state_.selectedConnectionId.reset();
    state_.draggingNodeId = body;
    const LogicNode* node = findLogicNode(*sheet, *body);
    // A block at (100, 50) pressed at (130, 70) gives the offset (30, 20), which moveDraggedNode
    // passes along with every new pointer position.
    if (node != nullptr) state_.dragGrabOffset = {point.x - node->x(), point.y - node->y()};
  } else {
    // The result is stored even when no wire is hit; it is then empty, so a press on bare canvas
    // clears both selections.
    state_.selectedConnectionId = LogicHitTests::connection(scene, point);
    state_.selectedNodeId.reset();
  }
  refresh();
}

void LogicStudioDialog::pointerMove(LogicPoint point) {
  if (state_.selectedSheet() == nullptr) return;
  // One move serves one state: a block drag first, then a press on an input port, then a wire
  // being drawn.
  if (state_.draggingNodeId) {
    moveDraggedNode(point);
    return;
  }
  if (state_.inputPortPress) {
    noteWireFromInput(point);
    return;
  }
  if (!state_.wireSourceNodeId) return;
  state_.wirePointer = point;
  // The target is worked out afresh on each move and kept in the state, because pointerUp does no
  // hit test of its own: a release joins the port that the last move found.
  state_.wireDropTarget = LogicHitTests::dropPort(canvas()->scene(), point, *state_.wireSourceNodeId);
  canvasArea_->showState(state_);  // only the canvas shows the wire
}

// A drag away from an input or gate port draws no wire: the note says where wires start.
void LogicStudioDialog::noteWireFromInput(LogicPoint point) {
  const double dx = point.x - state_.inputPortPress->x;
  const double dy = point.y - state_.inputPortPress->y;
  // The distance is the straight line from the press, so a move of 3 across and 4 down counts as
  // 5. A distance equal to the port radius is still a click, and once the note is shown further
  // moves return here without showing the canvas again.
  if (state_.wireStartsAtOutputShown || std::hypot(dx, dy) <= LogicHitTests::kPortRadius) return;
  state_.wireStartsAtOutputShown = true;
  canvasArea_->showState(state_);
}

void LogicStudioDialog::removeSelection() {
  // The selected ids are looked up in the sheet, so an id that matches no block falls through to
  // the wire, and with neither found nothing is removed.
  if (state_.selectedNode() != nullptr) {
    removeNode(*state_.selectedNodeId);
  } else if (state_.selectedConnection() != nullptr) {
    removeConnection(*state_.selectedConnectionId);
  }
}

void LogicStudioDialog::pointerUp() {
  state_.inputPortPress.reset();
  if (state_.draggingNodeId) {
    // The positions were already saved move by move, so the release only ends the drag and shows
    // the dialog once more.
    state_.draggingNodeId.reset();
    refresh();
    return;
  }
  if (!state_.wireSourceNodeId) return;
  // Source and target are copied out first, since the wire's traces must be gone from the state
  // before connectNodes applies its edit and the dialog is shown from that state.
  const std::optional<LogicPortRef> target = state_.wireDropTarget;
  const std::string source = *state_.wireSourceNodeId;
  state_.wireSourceNodeId.reset();
  state_.wirePointer.reset();
  state_.wireDropTarget.reset();
  // The dialog is shown again once: with the new wire when the release joins a port, else without
  // the wire that was being drawn.
  if (!target || !connectNodes(source, target->nodeId, target->portId)) refresh();
}

// Saved on every move; the block inspector's X and Y follow.
void LogicStudioDialog::moveDraggedNode(LogicPoint point) {
  const std::string id = *state_.draggingNodeId;
  const LogicPoint grab = state_.dragGrabOffset;
  editSelectedSheet([&id, point, grab](const LogicSheet& s) { return moveLogicNode(s, id, point, grab); });
  // The sheet and the block are looked up again after the edit: the list is replaced on a change,
  // so pointers taken earlier would be stale. The inspector gets the position as stored, which
  // need not be the pointer's.
  const LogicSheet* sheet = state_.selectedSheet();
  const LogicNode* node = sheet ? findLogicNode(*sheet, id) : nullptr;
  if (node != nullptr && nodeInspector_ != nullptr && nodeInspector_->nodeId() == id)
    nodeInspector_->followPosition(node->x(), node->y());
}

// ---- Wires and blocks ------------------------------------------------------------------------------

void LogicStudioDialog::editSelectedSheet(const Change& change) {
  // The edits of blocks and wires here all pass through this line, as a function from the present
  // sheet to its replacement; without a selected sheet they do nothing.
  if (const LogicSheet* sheet = state_.selectedSheet()) updateSheet(sheet->id(), change);
}

// Takes over the outcome of a model edit. The selection is set before the sheet is saved, so that
// what is shown after the save already has it; an edit without a sheet changes the selection alone
// and needs its own refresh.
void LogicStudioDialog::applyEdit(const LogicEdit& edit) {
  state_.selectedNodeId = edit.selection.nodeId;
  state_.selectedConnectionId = edit.selection.connectionId;
  if (edit.sheet) {
    editSelectedSheet([&edit](const LogicSheet&) { return *edit.sheet; });
  } else {
    refresh();
  }
}

// Returns true only when the model made an edit, which applyEdit has then applied and shown; on
// false nothing has changed and pointerUp refreshes by itself.
bool LogicStudioDialog::connectNodes(const std::string& sourceId, const std::string& targetId,
                                     const std::string& portId) {
  const LogicSheet* sheet = state_.selectedSheet();
  if (sheet == nullptr) return false;
  const std::optional<LogicEdit> edit = connectLogicNodes(*sheet, sourceId, targetId, portId);
  if (edit) applyEdit(*edit);
  return edit.has_value();
}

// The wire's source is whatever block is selected at the time of the call, and the model decides
// about a missing one; without an edit neither the state nor the view changes.
void LogicStudioDialog::connectSelectedTo(const std::string& targetId) {
  const LogicSheet* sheet = state_.selectedSheet();
  if (sheet == nullptr) return;
  const std::optional<LogicEdit> edit = connectSelectedLogicNode(*sheet, state_.selectedNodeId, targetId);
  if (edit) applyEdit(*edit);
}

void LogicStudioDialog::updateConnection(const LogicConnection& wire) {
  editSelectedSheet([&wire](const LogicSheet& s) { return replaceLogicConnection(s, wire); });
}

void LogicStudioDialog::setConnectionPort(const std::string& wireId, int port) {
  const LogicSheet* sheet = state_.selectedSheet();
  if (sheet == nullptr) return;
  // An empty result means there is no sheet to store, so the edit pipeline is not run at all.
  if (std::optional<LogicSheet> next = setLogicConnectionPort(*sheet, wireId, port))
    editSelectedSheet([&next](const LogicSheet&) { return *next; });
}

void LogicStudioDialog::removeConnection(const std::string& wireId) {
  if (state_.selectedSheet() == nullptr) return;
  state_.selectedConnectionId.reset();
  editSelectedSheet([&wireId](const LogicSheet& s) { return removeLogicConnection(s, wireId); });
}

void LogicStudioDialog::patchNode(const LogicNode& node) {
  editSelectedSheet([&node](const LogicSheet& s) { return replaceLogicNode(s, node); });
}

void LogicStudioDialog::setNodeCategory(const std::string& nodeId, const std::string& category) {
  const LogicSheet* sheet = state_.selectedSheet();
  const LogicNode* node = sheet ? findLogicNode(*sheet, nodeId) : nullptr;
  // The new block is derived from the stored one and then replaces it through patchNode; an id
  // that matches no block is ignored. setNodeType works the same way.
  if (node != nullptr) patchNode(logicNodeOfCategory(*node, category));
}

void LogicStudioDialog::setNodeType(const std::string& nodeId, const std::string& type) {
  const LogicSheet* sheet = state_.selectedSheet();
  const LogicNode* node = sheet ? findLogicNode(*sheet, nodeId) : nullptr;
  if (node != nullptr) patchNode(logicNodeOfType(*node, type));
}

void LogicStudioDialog::cloneNode(const std::string& nodeId) {
  const LogicSheet* sheet = state_.selectedSheet();
  if (sheet == nullptr) return;
  // The edit carries the selection to show after cloning, so applyEdit sets it together with the
  // new sheet.
  if (const std::optional<LogicEdit> edit = cloneLogicNode(*sheet, nodeId)) applyEdit(*edit);
}

void LogicStudioDialog::removeNode(const std::string& nodeId) {
  const LogicSheet* sheet = state_.selectedSheet();
  // The removal yields an edit in every case, so the selection is replaced and the dialog shown
  // even if the sheet stays as it was.
  if (sheet != nullptr) applyEdit(removeLogicNode(*sheet, nodeId));
}

// ---- The inspectors of the selection ---------------------------------------------------------------

bool LogicStudioDialog::showSelectionInspector(const LogicSheet& sheet) {
  // A selected block comes before a selected wire. The block's inspector is discarded when no
  // block is selected, while the wire's is only hidden and used again. The result tells whether an
  // inspector is shown.
  if (const LogicNode* node = state_.selectedNode()) {
    setConnectionInspectorAside();
    showNodeInspector(sheet, *node);
    return true;
  }
  dropNodeInspector();
  if (const LogicConnection* wire = state_.selectedConnection()) {
    showConnectionInspector(sheet, *wire);
    return true;
  }
  setConnectionInspectorAside();
  return false;
}

void LogicStudioDialog::showNodeInspector(const LogicSheet& sheet, const LogicNode& node) {
  // An inspector belongs to one block: for the same id it is updated in place, for another id it
  // is replaced by a new one.
  if (nodeInspector_ != nullptr && nodeInspector_->nodeId() != node.id()) dropNodeInspector();
  if (nodeInspector_ != nullptr) {
    nodeInspector_->showNode(sheet, node);
    return;
  }
  nodeInspector_ = new LogicNodeInspector(
      sheet, node, texts_,
      {[this](const LogicNode& changed) { patchNode(changed); },
       [this](const std::string& id, const std::string& category) { setNodeCategory(id, category); },
       [this](const std::string& id, const std::string& type) { setNodeType(id, type); },
       [this](const std::string& wireId) {
         // Besides selecting the wire, the block must be deselected, or showSelectionInspector
         // would find the block first and never reach the wire.
         state_.selectedConnectionId = wireId;
         state_.selectedNodeId.reset();
         refresh();
       },
       [this](const std::string& wireId) { removeConnection(wireId); },
       [this](const std::string& targetId) { connectSelectedTo(targetId); },
       [this](const std::string& id) { cloneNode(id); }, [this](const std::string& id) { removeNode(id); }},
      configSources_, right_);
  rightColumn_->addWidget(nodeInspector_);
  nodeInspector_->show();
}

void LogicStudioDialog::showConnectionInspector(const LogicSheet& sheet, const LogicConnection& wire) {
  // The inspector set aside, or showing another wire, shows the wire as a new one would: its rows
  // fill in place.
  if (wireInspector_ != nullptr) {
    if (wireInspector_->isHidden() || wireInspector_->connectionId() != wire.id()) {
      wireInspector_->showAsNew(sheet, wire);
    } else {
      wireInspector_->showConnection(sheet, wire);
    }
    // The inspector is shown after it is filled, so the rows of the previous wire do not reappear,
    // and isHidden above still tells that it was set aside.
    wireInspector_->show();
    return;
  }
  wireInspector_ =
      new LogicConnectionInspector(sheet, wire, texts_,
                                   {[this](const LogicConnection& changed) { updateConnection(changed); },
                                    [this](const std::string& id, int port) { setConnectionPort(id, port); },
                                    [this](const std::string& id) { removeConnection(id); }},
                                   right_);
  rightColumn_->addWidget(wireInspector_);
  wireInspector_->show();
}

// Takes the widget out of the column before retiring it. The caller clears its own member, since
// only a copy of the pointer arrives here.
void LogicStudioDialog::retireInspector(QWidget* inspector) {
  rightColumn_->removeWidget(inspector);
  retireWidget(inspector);
}

void LogicStudioDialog::dropNodeInspector() {
  if (nodeInspector_ == nullptr) return;
  retireInspector(nodeInspector_);
  // With the member null, the next selected block gets a new inspector and moveDraggedNode stops
  // passing positions on.
  nodeInspector_ = nullptr;
}

// Hidden while no wire is selected in the editor, and shown again for the next selected wire.
void LogicStudioDialog::setConnectionInspectorAside() {
  if (wireInspector_ != nullptr) wireInspector_->hide();
}

// Gives the wire inspector up for good, unlike setConnectionInspectorAside; the next selected wire
// then builds a new one.
void LogicStudioDialog::dropConnectionInspector() {
  if (wireInspector_ == nullptr) return;
  retireInspector(wireInspector_);
  wireInspector_ = nullptr;
}

}  // namespace orbisane::views::logic
