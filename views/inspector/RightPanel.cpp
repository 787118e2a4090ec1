#include "views/inspector/RightPanel.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QVBoxLayout>

#include "document/EditorShellPageState.h"
#include "views/inspector/EnabledFlagMap.h"
#include "views/inspector/InspectorNodeIds.h"
#include "views/inspector/InspectorSplitter.h"
#include "views/inspector/PropertiesPane.h"
#include "views/inspector/PropertiesPaneDerivations.h"
#include "views/inspector/TreePane.h"

namespace orbisane::views::inspector {

namespace {

bool panelExists(const std::string& node, const std::vector<PanelSpec>& panels) {
  const std::string_view id = node_ids::idAfter(node, node_ids::kPanelPrefix);
  return std::any_of(panels.begin(), panels.end(), [&](const PanelSpec& panel) { return panel.id() == id; });
}

}  // namespace

RightPanel::RightPanel(document::EditorShellPageState& state,
                       std::function<void(const std::string& objectId)> selectObject, QWidget* parent)
    : QWidget(parent), state_(state), selectObject_(std::move(selectObject)) {
  setObjectName("right-panel");
  // A new column selects nothing: what the shell has selected now counts as already seen.
  lastShellSelection_ = shellSelection();
  treePaneBox_ = new QWidget(this);
  treePaneBox_->setObjectName("tree-pane-box");
  auto* box = new QVBoxLayout(treePaneBox_);
  box->setContentsMargins(0, 0, 0, 0);
  treePane_ =
      new TreePane([this](const std::string& nodeId, const std::string& text) { treeTapped(nodeId, text); });
  box->addWidget(treePane_);
  splitter_ = new InspectorSplitter([this](double dy) { splitterDragged(dy); }, this);
  pane_ = new PropertiesPane(
      state_, [this](const ReportedHelp& help) { helpReported(help); }, this);
  // The column sets their heights itself, down to the 80 pixels of the trees and nothing of the pane
  // in a very low column: what their contents would like does not count.
  treePaneBox_->setMinimumSize(0, 0);
  pane_->setMinimumSize(0, 0);
  layoutChildren();
}

RightPanel::~RightPanel() = default;

ShellSelection RightPanel::shellSelection() const {
  return {state_.selection.primary, state_.activePanelId, state_.activePageId};
}

void RightPanel::refresh() {
  const ShellSelection now = shellSelection();
  if (std::optional<std::string> node = nodeSelectedByShell(lastShellSelection_, now)) {
    selection_ = InspectorSelection{QString::fromStdString(*node), std::nullopt, std::nullopt};
    treePane_->setCurrentIndex(TreePane::kProjectTab);
  }
  lastShellSelection_ = now;
  dropGoneNode();
  std::optional<std::string> projectName;
  if (state_.project) projectName = state_.project->name();
  std::optional<std::string> nodeId;
  if (selection_.nodeId) nodeId = selection_.nodeId->toStdString();
  treePane_->refresh({projectName, &state_.panels, &state_.pages, &state_.objects}, nodeId,
                     enabledFlagMap(state_.engines));
  pane_->showSelection(selection_);
}

void RightPanel::showShellObject(const std::string& objectId) {
  selection_ = InspectorSelection{QString::fromStdString(node_ids::functionNode(objectId)), std::nullopt,
                                  std::nullopt};
  treePane_->setCurrentIndex(TreePane::kProjectTab);
  refresh();
}

void RightPanel::historyStepped() {
  if (showsProjectNode()) selection_ = InspectorSelection{shellNode(), std::nullopt, std::nullopt};
  selection_.reportedHelp.reset();
  pane_->rereadForm();
  refresh();
}

// The node of what the shell has selected: the object (while it exists), else the active page, else
// the active panel.
std::optional<QString> RightPanel::shellNode() const {
  std::optional<std::string> node;
  const std::optional<std::string>& object = state_.selection.primary;
  if (object && selectedObject(QString::fromStdString(node_ids::functionNode(*object)), state_.objects)) {
    node = node_ids::functionNode(*object);
  } else if (state_.activePageId) {
    node = node_ids::pageNode(*state_.activePageId);
  } else if (state_.activePanelId) {
    node = node_ids::panelNode(*state_.activePanelId);
  }
  if (!node) return std::nullopt;
  return QString::fromStdString(*node);
}

// Whether the selected node is one of the project tree's (the project, a panel, a page, an object),
// or none: the gateway tree's nodes have nothing to do with the canvas.
bool RightPanel::showsProjectNode() const {
  if (!selection_.nodeId) return true;
  const std::string node = selection_.nodeId->toStdString();
  return node_ids::hasPrefix(node, node_ids::kFunctionPrefix) || node_ids::hasPrefix(node, "project:");
}

// A node whose object, page or panel is gone (undone, redone, deleted) gives way to what the shell has
// selected now: the pane never names something that is not there.
void RightPanel::dropGoneNode() {
  if (!selection_.nodeId) return;
  const std::string node = selection_.nodeId->toStdString();
  const bool gone =
      (node_ids::hasPrefix(node, node_ids::kFunctionPrefix) &&
       !selectedObject(selection_.nodeId, state_.objects)) ||
      (node_ids::hasPrefix(node, node_ids::kPagePrefix) && !selectedPage(selection_.nodeId, state_.pages)) ||
      (node_ids::hasPrefix(node, node_ids::kPanelPrefix) && !panelExists(node, state_.panels));
  if (gone) selection_ = InspectorSelection{shellNode(), std::nullopt, std::nullopt};
}

void RightPanel::treeTapped(const std::string& nodeId, const std::string& text) {
  // A field of the form shown that applies its text when the typing ends (Enter, or the field losing
  // the focus) applies it now, to the record it was typed for, before another form takes its place.
  if (QWidget* typing = QApplication::focusWidget(); typing != nullptr && pane_->isAncestorOf(typing))
    typing->clearFocus();
  selection_ = InspectorSelection{QString::fromStdString(nodeId), QString::fromStdString(text), std::nullopt};
  refresh();
  if (node_ids::hasPrefix(nodeId, node_ids::kFunctionPrefix) && selectObject_) {
    selectObject_(std::string(node_ids::idAfter(nodeId, node_ids::kFunctionPrefix)));
  }
}

void RightPanel::helpReported(const ReportedHelp& help) {
  selection_.reportedHelp = help;
  refresh();
}

void RightPanel::splitterDragged(double dy) {
  treeShare_ = layout_.shareAfterDrag(dy);
  layoutChildren();
}

void RightPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutChildren();
}

void RightPanel::layoutChildren() {
  layout_ = ColumnLayout::of(height(), treeShare_);
  const int treeHeight = static_cast<int>(std::lround(layout_.treeHeight));
  const int paneTop = treeHeight + InspectorSplitter::kHeight;
  treePaneBox_->setGeometry(0, 0, width(), treeHeight);
  splitter_->setGeometry(0, treeHeight, width(), InspectorSplitter::kHeight);
  pane_->setGeometry(0, paneTop, width(), std::max(0, height() - paneTop));
}

}  // namespace orbisane::views::inspector
