/*
 * Shows the project's panels, pages and objects as a tree and keeps its highlight in step with the
 * selection. setInputs compares the new inputs with the stored copies and picks the cheapest
 * update: nothing, new texts for some object rows, or a full rebuild. A newly selected node is
 * then highlighted, its collapsed ancestors are opened and its row is scrolled into view.
 */
#include "views/inspector/ProjectTree.h"

#include <vector>

#include <QTimer>

#include "views/inspector/InspectorNodeIds.h"
#include "views/inspector/TreeRowList.h"

namespace orbisane::views::inspector {

ProjectTree::ProjectTree(TreeTap onTap, QWidget* parent)
    : InspectorTree(false, 0.3, "project-tree", kToggleKeyPrefix, std::move(onTap), parent) {}

void ProjectTree::setInputs(const ProjectTreeInputs& inputs,
                            const std::optional<std::string>& selectedNodeId) {
  bool stale = takeInputs(inputs) || !built_;
  // Following only a changed selection lets the user collapse or scroll away from the selected
  // node without the next refresh undoing it.
  if (selectedNodeId && selectedNodeId != lastSelectedNodeId_) {
    lastSelectedNodeId_ = selectedNodeId;
    // follow stands first so that it runs even when the rows are already stale; swapped, the short
    // circuit would skip the highlight.
    stale = follow(*selectedNodeId, inputs) || stale;
  }
  if (stale) rebuild();
}

bool ProjectTree::takeInputs(const ProjectTreeInputs& inputs) {
  const bool sameFrame =
      built_ && projectName_ == inputs.projectName && panels_ == *inputs.panels && pages_ == *inputs.pages;
  if (sameFrame && objects_ == *inputs.objects) return false;
  // With the same name, panels and pages, changed objects may need only new row texts, which
  // spares a rebuild.
  if (sameFrame && retitleObjectRows(*inputs.objects)) {
    objects_ = *inputs.objects;
    return false;
  }
  projectName_ = inputs.projectName;
  panels_ = *inputs.panels;
  pages_ = *inputs.pages;
  objects_ = *inputs.objects;
  return true;
}

void ProjectTree::rebuild() {
  built_ = true;
  list_->setRows(buildProjectTreeRows({projectName_, &panels_, &pages_, &objects_}, list_->collapsed()));
}

// Returns false, with no row touched, as soon as a change could alter the tree's structure:
// another count, id, page or type. Texts are set only after the whole list has passed.
bool ProjectTree::retitleObjectRows(const SmartObjectList& objects) {
  if (objects.size() != objects_.size()) return false;
  std::vector<const SmartObject*> replaced;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i] == objects_[i]) continue;
    const SmartObject& was = *objects_[i];
    const SmartObject& now = *objects[i];
    if (was.id != now.id || was.pageId != now.pageId || was.type != now.type) return false;
    replaced.push_back(&now);
  }
  for (const SmartObject* object : replaced) {
    list_->setRowText(node_ids::functionNode(object->id), objectRowText(*object));
  }
  return true;
}

bool ProjectTree::follow(const std::string& nodeId, const ProjectTreeInputs& inputs) {
  const std::optional<HighlightFollow> follow = followSelection(nodeId, inputs);
  if (!follow) return false;
  list_->setHighlight(follow->highlight);
  bool expanded = false;
  // erase comes before the || so that every listed ancestor is opened, not just the first one
  // found collapsed.
  for (const std::string& id : follow->expand) expanded = list_->collapsed().erase(id) > 0 || expanded;
  // After the next frame, once the rows are laid out.
  QTimer::singleShot(0, this, [this] { scrollToHighlight(kScrollAttempts); });
  return expanded;
}

// Tries again every 16 ms while the row is missing or the list has no visible area, until the
// attempts run out. With this as the timer's context, a destroyed tree gets no late call.
void ProjectTree::scrollToHighlight(int attemptsLeft) {
  const std::optional<std::string>& highlighted = list_->highlight();
  const int row = highlighted ? list_->rowOf(*highlighted) : -1;
  if (row >= 0 && list_->isVisible() && list_->viewport()->height() > 0) {
    list_->scrollToCentre(row);
  } else if (attemptsLeft > 1) {
    QTimer::singleShot(16, this, [this, attemptsLeft] { scrollToHighlight(attemptsLeft - 1); });
  }
}

}  // namespace orbisane::views::inspector
