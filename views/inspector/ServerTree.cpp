/*
 * Feeds the gateway tree's rows to the list of the shared tree base and builds them again when the
 * badge flags change.
 */
#include "views/inspector/ServerTree.h"

#include "views/inspector/TreeRowList.h"

namespace orbisane::views::inspector {

ServerTree::ServerTree(TreeTap onTap, QWidget* parent)
    : InspectorTree(true, 0.1, "server-tree", kToggleKeyPrefix, std::move(onTap), parent) {
  rebuild();
}

void ServerTree::setEnabledFlags(const EnabledFlags& flags) {
  // An empty flags_ equals no flags, so the first call always rebuilds.
  if (flags_ == flags) return;
  flags_ = flags;
  rebuild();
}

void ServerTree::rebuild() {
  list_->setRows(buildGatewayTreeRows(list_->collapsed(), flags_.value_or(EnabledFlags{})));
}

}  // namespace orbisane::views::inspector
