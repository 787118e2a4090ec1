#pragma once

#include <QAbstractButton>
#include <QTimer>
#include <QTransform>

#include "orbisane_app_export.h"
#include "views/previews/CameraPreviewRules.h"

namespace orbisane::views::previews {

// The play button of a camera tile ("camera-play-button"): its whole square is the tap area. It shows
// a turning progress ring while connecting, a stop symbol while playing and a play symbol otherwise.
// It takes no keyboard focus, so the canvas keeps its keys.
class ORBISANE_APP_EXPORT CameraPlayButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit CameraPlayButton(QWidget* parent = nullptr);

  void setStatus(CameraPreviewStatus status);
  CameraPreviewStatus status() const { return status_; }
  void setScale(double scale);
  // The mirror and rotation of its tile, applied to the symbol about the button's centre.
  void setTurn(const QTransform& turn);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CameraPreviewStatus status_ = CameraPreviewStatus::idle;
  double scale_ = 1;
  QTransform turn_;
  QTimer ringTimer_;
};

}  // namespace orbisane::views::previews
