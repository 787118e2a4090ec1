#pragma once

#include "orbisane_app_export.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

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
class LogicFunctionsList;
class LogicPalette;
class LogicSheetInspector;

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
  void showTitle(const LogicSheet* sheet);
  void clearSelection();
  void emitSheets();

  std::function<void(const std::vector<LogicSheet>&)> onChanged_;
  std::shared_ptr<const EngineBlockHolders> engines_;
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
  QPushButton* back_ = nullptr;
};

}  // namespace orbisane::views::logic
