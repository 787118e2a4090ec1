#include "views/canvas/ProjectCanvas.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "views/canvas/CanvasStage.h"

namespace orbisane::views::canvas {

namespace {

constexpr int kScrollBarWidth = 10;

}  // namespace

ProjectCanvas::ProjectCanvas(QWidget* parent) : QScrollArea(parent) {
  setObjectName("project-canvas");
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QPalette area = palette();
  area.setColor(QPalette::Window, QColor::fromRgba(kAreaColor));
  setPalette(area);
  viewport()->setAutoFillBackground(true);
  viewport()->setPalette(area);
  setStyleSheet(QStringLiteral("QScrollBar:vertical { width: %1px; background: #1E1E20; margin: 0; }"
                               "QScrollBar:horizontal { height: %1px; background: #1E1E20; margin: 0; }"
                               "QScrollBar::handle { background: rgba(255,255,255,70); border-radius: 4px;"
                               " min-height: 24px; min-width: 24px; }"
                               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
                               "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
                    .arg(kScrollBarWidth));
  stage_ = new CanvasStage;
  setWidget(stage_);
}

void ProjectCanvas::setInputs(CanvasInputs inputs) { stage_->setInputs(std::move(inputs)); }

void ProjectCanvas::setSelection(std::optional<std::string> selectedObjectId,
                                 std::vector<std::string> multiSelectedObjectIds) {
  stage_->setSelection(std::move(selectedObjectId), std::move(multiSelectedObjectIds));
}

void ProjectCanvas::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  fitStage();
}

void ProjectCanvas::keyPressEvent(QKeyEvent* event) {
  // The arrows belong to the stage's objects: a key the stage let pass (an auto-repeat, or an arrow
  // with nothing to nudge) does not scroll the canvas either.
  event->ignore();
}

bool ProjectCanvas::viewportEvent(QEvent* event) {
  // A vertical scroll bar coming or going narrows or widens the viewport: the stage follows.
  if (event->type() == QEvent::Resize) fitStage();
  return QScrollArea::viewportEvent(event);
}

void ProjectCanvas::fitStage() {
  // The scale is taken from the width left beside a vertical scroll bar, whether it shows or not, so
  // that the bar coming and going never changes the scale.
  const int available = std::max(0, width() - 2 * frameWidth() - kScrollBarWidth);
  stage_->setAvailableSize(available, viewport()->width());
}

}  // namespace orbisane::views::canvas
