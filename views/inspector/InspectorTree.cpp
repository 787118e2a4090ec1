/*
 * Sets up the row list that both inspector trees show and answers queries by passing them to it.
 */
#include "views/inspector/InspectorTree.h"

#include <QVBoxLayout>

#include "views/inspector/TreeRowList.h"

namespace orbisane::views::inspector {

InspectorTree::InspectorTree(bool indentByGuides, double highlightOpacity, const char* listName,
                             std::string togglePrefix, TreeTap onTap, QWidget* parent)
    : QWidget(parent), togglePrefix_(std::move(togglePrefix)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  const TreeRowList::Style style{
      indentByGuides ? TreeRowList::Indent::ByGuides : TreeRowList::Indent::ByDepth, highlightOpacity};
  // The callback calls rebuild, which is pure virtual in this class, so it must not run before the
  // derived tree is constructed. The list gets its parent when the layout adds it.
  list_ = new TreeRowList(style, std::move(onTap), [this] { rebuild(); });
  list_->setObjectName(listName);
  layout->addWidget(list_);
}

const TreeRows& InspectorTree::rows() const { return list_->rows(); }

const std::optional<std::string>& InspectorTree::highlightedNodeId() const { return list_->highlight(); }

QRect InspectorTree::toggleRect(const std::string& key) const {
  return list_->expanderRectOfKey(key, togglePrefix_);
}

}  // namespace orbisane::views::inspector
