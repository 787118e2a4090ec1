#pragma once

#include <optional>
#include <string>

#include "orbisane_app_export.h"
#include "views/inspector/InspectorTree.h"
#include "views/inspector/ProjectTreeRows.h"

namespace orbisane::views::inspector {

// The "Project" tab of the inspector column: the project, its panels, pages and objects as an
// indented tree. It follows a selection made elsewhere (expands the row's ancestors, highlights the
// row and scrolls it to the middle of the view); a tap highlights the row and hands it to the column.
// The collapsed rows and the highlight last as long as the tree.
class ORBISANE_APP_EXPORT ProjectTree : public InspectorTree {
  Q_OBJECT
 public:
  static constexpr const char* kToggleKeyPrefix = "project-tree-toggle-";
  static constexpr int kScrollAttempts = 10;

  explicit ProjectTree(TreeTap onTap, QWidget* parent = nullptr);

  // The project as it is now and the column's selected node. The rows are built again only when the
  // project's lists or the collapsed rows changed.
  void setInputs(const ProjectTreeInputs& inputs, const std::optional<std::string>& selectedNodeId);

 protected:
  void rebuild() override;

 private:
  bool takeInputs(const ProjectTreeInputs& inputs);
  // When the objects are the same ones, in the same order and each on its page (edits replaced some
  // without moving them in the tree), the rows of the replaced ones take their new text and no row is
  // built again: a keystroke in a form of a large project costs one row, not the whole tree. False
  // when the tree's shape changed.
  bool retitleObjectRows(const SmartObjectList& objects);
  // Highlights the node a selection made elsewhere leads to in the project as handed; true when rows
  // had to be expanded.
  bool follow(const std::string& nodeId, const ProjectTreeInputs& inputs);
  void scrollToHighlight(int attemptsLeft);

  // The project as last handed: kept to rebuild on a toggle and to see what changed. Objects are
  // replaced, never changed in place, so the same pointers mean the same objects.
  std::optional<std::string> projectName_;
  std::vector<PanelSpec> panels_;
  std::vector<PageSpec> pages_;
  ObjectList objects_;
  bool built_ = false;
  std::optional<std::string> lastSelectedNodeId_;
};

}  // namespace orbisane::views::inspector
