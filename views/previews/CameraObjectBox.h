#pragma once

#include <memory>

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QTransform>
#include <QUrl>
#include <QWidget>

#include "core/Json.h"
#include "orbisane_app_export.h"
#include "views/previews/CameraPreviewRules.h"

template <typename T>
class QFutureWatcher;

namespace orbisane {
struct SmartObject;
struct CameraPreviewSession;
class MjpegStream;
}  // namespace orbisane

namespace orbisane::views::previews {

class CameraPlayButton;

// The live camera tile over a camera object's frame. It imitates the tile of the wall display and,
// on a tap of its play button, asks the gateway for a preview session of the camera and shows the
// frames of the session's MJPEG stream: idle -> connecting -> playing, and error on any failure, each
// failure told once in the window's message bar. Removing the tile closes the stream.
//
// The canvas lays the tile over the frame and lets the pointer through it, so that the frame still
// selects, drags and resizes; the play button is therefore a sibling above it (a child of the same
// parent), kept on the tile's header and removed with it.
class ORBISANE_APP_EXPORT CameraObjectBox : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kMessageMs = 4000;

  explicit CameraObjectBox(QWidget* parent = nullptr);
  ~CameraObjectBox() override;

  // The object, the stage scale and the gateway address ("host:port"), given on every redraw.
  void setObject(const SmartObject& object, double scale, const QString& gatewayAddress);
  // Where the tile lies in this widget and how it is mirrored and rotated there (the frame's
  // transform): the tile, its live picture and its play button are drawn through it. Without it the
  // tile fills the widget upright.
  void setFrame(const QRectF& tile, const QTransform& transform);

  CameraPreviewStatus status() const { return status_; }
  // The bytes of the last frame received (kept after a stop, shown only while playing).
  const QByteArray& lastFrame() const { return lastFrame_; }
  CameraPlayButton* playButton() const;

  // Starts the preview when idle or failed, stops it when connecting or playing.
  void togglePlay();

 signals:
  void statusChanged(orbisane::views::previews::CameraPreviewStatus status);
  // A message for the user, shown in the window's message bar (when there is one).
  void messageShown(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void start();
  void stop();
  void onSessionFinished(QFutureWatcher<CameraPreviewSession>* watcher);
  void openStream(const QUrl& address);
  void onFrame(const QByteArray& jpeg);
  void onStreamFailed();
  void failStart(const QString& message);
  void dropSession();
  void dropStream();
  void setStatus(CameraPreviewStatus status);
  void showSnackBar(const QString& text);
  void placeButton();
  QRectF tileBox() const;

  std::shared_ptr<const Json> properties_;
  QString label_;
  QString badge_;
  double scale_ = 1;
  QString gatewayAddress_;
  CameraPreviewStatus status_ = CameraPreviewStatus::idle;
  QByteArray lastFrame_;
  QImage picture_;
  QRectF tile_;  // null: the whole widget
  QTransform transform_;
  QUrl base_;
  QFutureWatcher<CameraPreviewSession>* session_ = nullptr;
  QPointer<MjpegStream> stream_;
  QPointer<CameraPlayButton> button_;
};

}  // namespace orbisane::views::previews
