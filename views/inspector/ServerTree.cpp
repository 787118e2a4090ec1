#include "views/inspector/ServerTree.h"

#include <QVBoxLayout>

#include "views/inspector/TreeRowList.h"

namespace orbisane::views::inspector {

ServerTree::ServerTree(TreeTap onTap, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  list_ = new TreeRowList({TreeRowList::Indent::ByGuides, 0.1}, std::move(onTap), [this] { rebuild(); });
  list_->setObjectName("server-tree");
  layout->addWidget(list_);
  rebuild();
}

const TreeRows& ServerTree::rows() const { return list_->rows(); }

const std::optional<std::string>& ServerTree::highlightedNodeId() const { return list_->highlight(); }

void ServerTree::setEnabledFlags(const EnabledFlags& flags) {
  if (flags_ == flags) return;
  flags_ = flags;
  rebuild();
}

void ServerTree::rebuild() {
  list_->setRows(buildGatewayTreeRows(list_->collapsed(), flags_.value_or(EnabledFlags{})));
}

QRect ServerTree::toggleRect(const std::string& key) const {
  return list_->expanderRectOfKey(key, kToggleKeyPrefix);
}

}  // namespace orbisane::views::inspector
