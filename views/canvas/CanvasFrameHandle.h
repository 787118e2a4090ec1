#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "orbisane_app_export.h"

namespace orbisane::views::canvas {

// Stands for one object's frame on the canvas, which is painted rather than a widget of its own: the
// shell's object key points at it, so that the window can find the frame and scroll it into view.
// It lives as long as the frame is on the canvas.
class ORBISANE_APP_EXPORT CanvasFrameHandle : public QObject {
  Q_OBJECT
 public:
  explicit CanvasFrameHandle(QWidget* stage) : QObject(stage), stage_(stage) {}

  // The widget the frame is painted on, and the frame's box in its coordinates.
  QWidget* stage() const { return stage_; }
  QRect frameRect() const { return rect_; }
  void setFrameRect(const QRect& rect) { rect_ = rect; }

 private:
  QPointer<QWidget> stage_;
  QRect rect_;
};

}  // namespace orbisane::views::canvas
