#pragma once

#include "orbisane_app_export.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "models/LogicWiring.h"
#include "views/logic/LogicStudioDialogState.h"
#include "views/logic/LogicStudioFormRequest.h"
#include "views/logic/LogicTextCache.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace orbisane::views::logic {

class LogicCanvas;
class LogicCanvasArea;
class LogicConnectionInspector;
class LogicNodeInspector;
class LogicFunctionsList;
class LogicPalette;
class LogicSheetInspector;
struct LogicConfigSources;

// The Logic Studio dialog: the collection view (the Functions list and the selected Logic Function's
// inspector) and the editor view (the list over the block palette, the canvas of the selected Logic
// Function and the inspector column). It works on its own copy of the list; every edit goes through
// updateSheet or updateSheets, which show the new state in the widgets in place and hand a fresh copy
// of the whole list to the request's callback. Its buttons and a click outside only close it.
class ORBISANE_APP_EXPORT LogicStudioDialog : public QDialog {
  Q_OBJECT
 public:
  using Change = std::function<LogicSheet(LogicSheet)>;

  explicit LogicStudioDialog(const LogicStudioRequest& request, QWidget* parent = nullptr);
  ~LogicStudioDialog() override;

  const LogicStudioDialogState& state() const { return state_; }
  LogicTextCache& texts() { return texts_; }
  // The project's engines as they were when the dialog opened (none when not handed), for the lists
  // the blocks' settings pick from.
  const std::shared_ptr<const EngineBlockHolders>& engines() const { return engines_; }

  // ---- The edit pipeline ----
  // Replaces every Logic Function with the id by the change's result.
  void updateSheet(const std::string& id, const Change& change);
  // Takes the list as the working list, shows it and reports it.
  void updateSheets(std::vector<LogicSheet> sheets);

  // ---- The Functions list ----
  void addSheet();
  void cloneSheet();
  void removeSheet();
  void selectSheet(const std::string& id);
  void openEditor();
  void backToCollection();

  // ---- The canvas and the palette ----
  // Adds a block of the pair at the position (none: the next slot), snapped, and selects it.
  void addNode(const std::string& category, const std::string& type, std::optional<LogicPoint> at);
  void setHoverPosition(LogicPoint point);
  void zoomBy(double factor);
  void zoomReset();
  void zoomToFit();

  // ---- The pointer on the canvas (positions in canvas units) ----
  // A press starts a wire on an output port, selects the block of an input or gate port, selects and
  // starts moving a block by its body, or else selects the wire under it (or nothing).
  void pointerDown(LogicPoint point);
  // Moves the block being moved (snapped and saved), or the wire being dragged with its drop target.
  void pointerMove(LogicPoint point);
  // Ends the move, or the wire, which joins the port it was released over.
  void pointerUp();
  // Delete or Backspace on the canvas: removes the selected block with its wires, or the selected wire.
  void removeSelection();

  // ---- Wires and blocks of the selected Logic Function; a refused action changes nothing ----
  // Joins the wire to the port; false when the rules leave the sheet as it is.
  bool connectNodes(const std::string& sourceId, const std::string& targetId, const std::string& portId);
  void connectSelectedTo(const std::string& targetId);
  void updateConnection(const LogicConnection& wire);
  void setConnectionPort(const std::string& wireId, int port);
  void removeConnection(const std::string& wireId);
  void patchNode(const LogicNode& node);
  void setNodeCategory(const std::string& nodeId, const std::string& category);
  void setNodeType(const std::string& nodeId, const std::string& type);
  void cloneNode(const std::string& nodeId);
  void removeNode(const std::string& nodeId);

  LogicCanvasArea* canvasArea() const { return canvasArea_; }
  LogicCanvas* canvas() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* buildHeader();
  QWidget* buildBody();
  QWidget* buildLeftColumn(QWidget* body);
  QWidget* buildButtons();
  QWidget* buildAddFirst(QWidget* parent);
  void refresh();
  void resizeForView();
  void showInspector(const LogicSheet* sheet);
  // The block's or the wire's inspector in the editor's column; whether one is shown.
  bool showSelectionInspector(const LogicSheet& sheet);
  void showNodeInspector(const LogicSheet& sheet, const LogicNode& node);
  void showConnectionInspector(const LogicSheet& sheet, const LogicConnection& wire);
  void retireInspector(QWidget* inspector);
  void dropNodeInspector();
  void setConnectionInspectorAside();
  void dropConnectionInspector();
  void moveDraggedNode(LogicPoint point);
  void noteWireFromInput(LogicPoint point);
  void applyEdit(const LogicEdit& edit);
  void editSelectedSheet(const Change& change);
  void showTitle(const LogicSheet* sheet);
  void clearSelection();
  void emitSheets();

  std::function<void(const std::vector<LogicSheet>&)> onChanged_;
  std::shared_ptr<const EngineBlockHolders> engines_;
  std::shared_ptr<const LogicConfigSources> configSources_;  // what the blocks' settings pick from
  LogicStudioDialogState state_;
  LogicTextCache texts_;
  QLabel* title_ = nullptr;
  LogicFunctionsList* functions_ = nullptr;
  QWidget* paletteDivider_ = nullptr;
  LogicPalette* palette_ = nullptr;
  QStackedWidget* centre_ = nullptr;
  QWidget* collectionPage_ = nullptr;
  QVBoxLayout* collectionColumn_ = nullptr;
  LogicCanvasArea* canvasArea_ = nullptr;
  QWidget* addFirstPage_ = nullptr;
  QWidget* right_ = nullptr;
  QVBoxLayout* rightColumn_ = nullptr;
  LogicSheetInspector* inspector_ = nullptr;
  LogicNodeInspector* nodeInspector_ = nullptr;
  LogicConnectionInspector* wireInspector_ = nullptr;
  QPushButton* back_ = nullptr;
};

}  // namespace orbisane::views::logic
