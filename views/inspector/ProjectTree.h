#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QWidget>

#include "orbisane_app_export.h"
#include "views/inspector/ProjectTreeRows.h"

namespace orbisane::views::inspector {

class TreeRowList;

// The "Project" tab of the inspector column: the project, its panels, pages and objects as an
// indented tree. It follows a selection made elsewhere (expands the row's ancestors, highlights the
// row and scrolls it to the middle of the view); a tap highlights the row and hands it to the column.
// The collapsed rows and the highlight last as long as the tree.
class ORBISANE_APP_EXPORT ProjectTree : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kToggleKeyPrefix = "project-tree-toggle-";
  static constexpr int kScrollAttempts = 10;

  explicit ProjectTree(TreeTap onTap, QWidget* parent = nullptr);

  // The project as it is now and the column's selected node. The rows are built again only when the
  // project's lists or the collapsed rows changed.
  void setInputs(const ProjectTreeInputs& inputs, const std::optional<std::string>& selectedNodeId);

  const TreeRows& rows() const;
  const std::optional<std::string>& highlightedNodeId() const;
  TreeRowList* list() const { return list_; }
  // The box of the expander with that key ("project-tree-toggle-" and the node id) in the list's
  // viewport; empty when no shown row has it.
  QRect toggleRect(const std::string& key) const;

 private:
  bool takeInputs(const ProjectTreeInputs& inputs);
  void rebuild();
  // Highlights the node a selection made elsewhere leads to; true when rows had to be expanded.
  bool follow(const std::string& nodeId);
  void scrollToHighlight(int attemptsLeft);

  TreeRowList* list_ = nullptr;
  // The project as last handed: kept to rebuild on a toggle and to see what changed. Objects are
  // replaced, never changed in place, so the same pointers mean the same objects.
  std::optional<std::string> projectName_;
  std::vector<PanelSpec> panels_;
  std::vector<PageSpec> pages_;
  SmartObjectList objects_;
  bool built_ = false;
  std::optional<std::string> lastSelectedNodeId_;
};

}  // namespace orbisane::views::inspector
