#pragma once

#include <QScrollArea>

#include "orbisane_app_export.h"
#include "views/canvas/CanvasInputs.h"

namespace orbisane::views::canvas {

class CanvasStage;

// The editing stage in the middle of the editor window: the active page at the design size of its
// panel, scaled to the width the window gives it, in a vertically scrolling area. It holds no editing
// state: the shell hands it new inputs after every change, and the scroll position and a gesture in
// progress survive them.
class ORBISANE_APP_EXPORT ProjectCanvas : public QScrollArea {
  Q_OBJECT
 public:
  explicit ProjectCanvas(QWidget* parent = nullptr);

  void setInputs(CanvasInputs inputs);
  void setSelection(std::optional<std::string> selectedObjectId,
                    std::vector<std::string> multiSelectedObjectIds);
  CanvasStage* stage() const { return stage_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void fitStage();

  CanvasStage* stage_ = nullptr;
};

}  // namespace orbisane::views::canvas
