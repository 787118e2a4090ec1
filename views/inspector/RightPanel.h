#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QWidget>

#include "orbisane_app_export.h"
#include "views/inspector/InspectorColumnRules.h"
#include "views/inspector/InspectorSelection.h"

namespace orbisane::document {
class EditorShellPageState;
}

namespace orbisane::views::inspector {

class InspectorSplitter;
class PropertiesPane;
class TreePane;

// The inspector column on the right of the editor window: the tree pane (project and gateway trees),
// the splitter and the properties pane. It reads the project from the editing state on every refresh
// and keeps only what it has selected and the share of its height that the trees get. A selection
// the shell makes (on the canvas, in the page tabs) selects the matching tree node and shows the
// Project tab; a tap on an object row is handed to the shell, which selects the object.
class ORBISANE_APP_EXPORT RightPanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr double kInitialTreeShare = 0.5;

  RightPanel(document::EditorShellPageState& state,
             std::function<void(const std::string& objectId)> selectObject, QWidget* parent = nullptr);
  ~RightPanel() override;

  // Reads the editing state again: follows the shell's selection, refreshes both trees and hands the
  // selection to the properties pane.
  void refresh();

  // The canvas tapped the object the shell has selected already: the pane shows that object's form
  // again, whatever node it showed.
  void showShellObject(const std::string& objectId);

  // An undo or redo changed the objects: a node of the project follows the shell's selection as it
  // now is, the form reads its values afresh and a form's reported help goes.
  void historyStepped();

  const InspectorSelection& selection() const { return selection_; }
  double treeShare() const { return treeShare_; }
  TreePane* treePane() const { return treePane_; }
  PropertiesPane* propertiesPane() const { return pane_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  ShellSelection shellSelection() const;
  std::optional<QString> shellNode() const;
  bool showsProjectNode() const;
  void dropGoneNode();
  void layoutChildren();
  void treeTapped(const std::string& nodeId, const std::string& text);
  void helpReported(const ReportedHelp& help);
  void splitterDragged(double dy);

  document::EditorShellPageState& state_;
  std::function<void(const std::string&)> selectObject_;
  InspectorSelection selection_;
  double treeShare_ = kInitialTreeShare;
  ColumnLayout layout_;
  ShellSelection lastShellSelection_;
  QWidget* treePaneBox_ = nullptr;
  TreePane* treePane_ = nullptr;
  InspectorSplitter* splitter_ = nullptr;
  PropertiesPane* pane_ = nullptr;
};

}  // namespace orbisane::views::inspector
