/*
 * Puts the project and gateway trees into two tabs, gives both the same tap callback and passes
 * each refresh on to them.
 */
#include "views/inspector/TreePane.h"

#include <QTabBar>

#include "views/inspector/ProjectTree.h"
#include "views/inspector/ServerTree.h"

namespace orbisane::views::inspector {

TreePane::TreePane(const TreeTap& onTap, QWidget* parent) : QTabWidget(parent) {
  setObjectName("tree-pane");
  setDocumentMode(true);
  projectTree_ = new ProjectTree(onTap);
  serverTree_ = new ServerTree(onTap);
  // The order of the addTab calls must match kProjectTab and kServerTab, which are tab indexes.
  addTab(projectTree_, "Project");
  addTab(serverTree_, "Server");
  tabBar()->setObjectName("tree-pane-tabs");
  setCurrentIndex(kProjectTab);
}

void TreePane::refresh(const ProjectTreeInputs& project, const std::optional<std::string>& selectedNodeId,
                       const EnabledFlags& enabled) {
  // Only the project tree is given the selected node.
  projectTree_->setInputs(project, selectedNodeId);
  serverTree_->setEnabledFlags(enabled);
}

}  // namespace orbisane::views::inspector
