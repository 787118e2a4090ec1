#pragma once

#include <optional>
#include <string>
#include "orbisane_app_export.h"

namespace orbisane::views::inspector {

// The height of the inspector column divided between the tree pane and the properties: the share,
// not the height, is kept, so the proportion survives a change of window height, and each side keeps
// at least 80 pixels.
struct ORBISANE_APP_EXPORT ColumnLayout {
  static constexpr double kSplitterHeight = 8;
  static constexpr double kMinSide = 80;
  static constexpr double kMinAvailable = 160;

  double available = kMinAvailable;  // the height shared by the trees and the properties
  double treeHeight = kMinSide;

  static ColumnLayout of(double columnHeight, double treeShare);
  // The share after a vertical drag step of dy logical pixels from this layout.
  double shareAfterDrag(double dy) const;
};

// What the shell has selected, as the column last saw it.
struct ShellSelection {
  std::optional<std::string> objectId;
  std::optional<std::string> panelId;
  std::optional<std::string> pageId;
};

// The node that the shell's changes select: of the selected object, the active panel and the active
// page, in this order, each one that is present and changed makes its node, so a changed page beats a
// changed panel, which beats a changed object. None when nothing present changed.
ORBISANE_APP_EXPORT std::optional<std::string> nodeSelectedByShell(const ShellSelection& previous,
                                                                   const ShellSelection& next);

}  // namespace orbisane::views::inspector
