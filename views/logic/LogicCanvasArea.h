#pragma once

#include "orbisane_app_export.h"

#include <functional>
#include <optional>
#include <string>

#include <QWidget>

#include "views/logic/LogicCanvas.h"

class QLabel;
class QPushButton;
class QLineEdit;
class QScrollArea;

namespace orbisane::views::logic {

class LogicSwitchRow;
class LogicTextCache;

// The middle of the editor view: the toolbar of the selected Logic Function (its name, Enabled, Grid,
// the grid size and the zoom controls) over its canvas, in a grey viewport that scrolls both ways. The
// name and grid size fields hold the dialog's cached texts under "<id>:name" and "<id>:gridSize".
class ORBISANE_APP_EXPORT LogicCanvasArea : public QWidget {
  Q_OBJECT
 public:
  using Change = std::function<LogicSheet(LogicSheet)>;
  struct Actions {
    std::function<void(Change)> edit;
    std::function<void(double factor)> zoomBy;
    std::function<void()> zoomReset;
    std::function<void()> zoomToFit;
    LogicCanvas::Reports canvas;
  };

  LogicCanvasArea(LogicTextCache& texts, Actions actions, QWidget* parent = nullptr);

  // Shows the Logic Function (the state's selected one) with the state's zoom and selection.
  void showState(const LogicStudioDialogState& state);

  LogicCanvas* canvas() const { return canvas_; }
  QScrollArea* viewport() const { return scroll_; }
  // The zoom as a figure, on the button that sets it back to 100%.
  QPushButton* zoomReadout() const { return zoomText_; }
  // Shows or hides the note that wires start at outputs, floating over the canvas's lower left corner.
  void showWireHint(bool shown);
  QLabel* wireHint() const { return wireHint_; }
  // The size of the viewport below the toolbar; none before it is laid out.
  std::optional<LogicSize> viewportSize() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildToolbar();
  void loadTexts(const LogicSheet& sheet);
  void showCanvas();
  void placeWireHint();

  LogicTextCache& texts_;
  Actions actions_;
  const LogicStudioDialogState* state_ = nullptr;
  std::string sheetId_;
  QLineEdit* name_ = nullptr;
  LogicSwitchRow* enabled_ = nullptr;
  LogicSwitchRow* grid_ = nullptr;
  QLineEdit* gridSize_ = nullptr;
  QPushButton* zoomText_ = nullptr;
  QLabel* wireHint_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  LogicCanvas* canvas_ = nullptr;
};

}  // namespace orbisane::views::logic
