#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/CanvasScaler.h"
#include "core/NavigationPage.h"
#include "views/canvas/CanvasRules.h"

namespace orbisane {
struct EngineBlockHolders;
}

namespace orbisane::views::canvas {

// The editing operations the canvas asks of the shell. Each may be absent: its gesture or key then
// does nothing.
struct CanvasOperations {
  std::function<void(const std::optional<std::string>& objectId)> select;  // none clears the selection
  std::function<void(const std::string& objectId)> toggleMultiSelection;
  std::function<void()> remove;
  std::function<void()> cut;
  std::function<void()> copy;
  std::function<void()> paste;
  std::function<void()> duplicate;
  std::function<void(double dx, double dy)> nudge;
  std::function<void()> pushUndoSnapshot;
  std::function<void(const std::string& objectId, double x, double y, bool snap)> move;
  std::function<void(const std::string& objectId, const FrameGeometry& geometry)> updateGeometry;
  std::function<void(const std::string& objectId)> simulateSwitchTap;
};

// Everything the canvas draws, handed afresh on every change. Without an active panel the shell hands
// the defaults: an empty dark 1920 x 1080 stage on which nothing reacts.
struct CanvasInputs {
  NavigationPage page;                   // list order is drawing order
  std::optional<DesignSize> designSize;  // none: 1920 x 1080
  std::optional<std::string> selectedObjectId;
  std::vector<std::string> multiSelectedObjectIds;
  std::string theme = "dark";
  std::optional<std::string> canvasColor;
  bool showGrid = false;
  bool runTest = false;
  QString gatewayAddress = "192.168.1.15:3127";
  // The engine settings records some previews draw from; null gives every engine's defaults. The
  // records must outlive the inputs (the shell's own holders do).
  const EngineBlockHolders* engines = nullptr;
  CanvasOperations operations;
};

}  // namespace orbisane::views::canvas
