#include "views/previews/CameraObjectBox.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QPainter>

#include "core/SmartObject.h"
#include "services/CameraPreviewService.h"
#include "services/GatewayDeployService.h"
#include "views/controls/MessageBar.h"
#include "views/previews/CameraPlayButton.h"
#include "views/previews/CameraTilePainter.h"

namespace orbisane::views::previews {

CameraObjectBox::CameraObjectBox(QWidget* parent)
    : QWidget(parent), properties_(std::make_shared<const Json>(Json::object())) {
  setObjectName("camera-object-box");
  button_ = new CameraPlayButton(parent ? parent : this);
  button_->hide();
  connect(button_, &CameraPlayButton::clicked, this, &CameraObjectBox::togglePlay);
}

CameraObjectBox::~CameraObjectBox() {
  dropSession();
  dropStream();
  delete button_.data();
}

CameraPlayButton* CameraObjectBox::playButton() const { return button_; }

void CameraObjectBox::setObject(const SmartObject& object, double scale, const QString& gatewayAddress) {
  properties_ = object.properties;
  label_ = cameraLabel(object);
  badge_ = cameraBadgeText(object);
  gatewayAddress_ = gatewayAddress;
  if (scale != scale_) {
    scale_ = scale;
    placeButton();
  }
  if (button_) button_->setScale(scale_);
  update();
}

void CameraObjectBox::setFrame(const QRectF& tile, const QTransform& transform) {
  if (tile == tile_ && transform == transform_) return;
  tile_ = tile;
  transform_ = transform;
  placeButton();
  update();
}

QRectF CameraObjectBox::tileBox() const { return tile_.isNull() ? QRectF(rect()) : tile_; }

// ---- Playing -------------------------------------------------------------------------------------

void CameraObjectBox::togglePlay() {
  if (status_ == CameraPreviewStatus::playing || status_ == CameraPreviewStatus::connecting) {
    stop();
  } else {
    start();
  }
}

void CameraObjectBox::stop() {
  // A session reply that arrives after the stop is dropped: the stream is not opened.
  dropSession();
  dropStream();
  setStatus(CameraPreviewStatus::idle);
}

void CameraObjectBox::start() {
  setStatus(CameraPreviewStatus::connecting);
  base_ = GatewayDeployService::baseUri(gatewayAddress_);
  // An address that cannot reach a gateway is named in the message; nothing is sent.
  if (const std::optional<QString> error = GatewayDeployService::addressError(gatewayAddress_)) {
    failStart(*error);
    return;
  }
  // The request lives as long as its watcher: a stop, or a start anew, closes its connection.
  auto* watcher = new QFutureWatcher<CameraPreviewSession>(this);
  QFuture<CameraPreviewSession> future;
  try {
    future = CameraPreviewService::startPreview(base_, *properties_, label_,
                                                CameraPreviewService::kTimeLimitMs, watcher);
  } catch (const std::exception& error) {
    delete watcher;
    failStart(QString::fromUtf8(error.what()));
    return;
  }
  session_ = watcher;
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] { onSessionFinished(watcher); });
  watcher->setFuture(future);
}

void CameraObjectBox::onSessionFinished(QFutureWatcher<CameraPreviewSession>* watcher) {
  if (watcher != session_) return;
  session_ = nullptr;
  watcher->deleteLater();
  QString mjpegUrl;
  try {
    mjpegUrl = watcher->result().mjpegUrl;
  } catch (const std::exception& error) {
    failStart(QString::fromUtf8(error.what()));
    return;
  } catch (...) {
    failStart(QStringLiteral("Unknown error."));
    return;
  }
  openStream(cameraStreamAddress(mjpegUrl, base_, QDateTime::currentMSecsSinceEpoch()));
}

void CameraObjectBox::openStream(const QUrl& address) {
  MjpegStream* stream = CameraPreviewService::connectMjpegStream(address).release();
  stream->setParent(this);
  stream_ = stream;
  connect(stream, &MjpegStream::frame, this, &CameraObjectBox::onFrame);
  connect(stream, &MjpegStream::failed, this, &CameraObjectBox::onStreamFailed);
  // The end of the stream changes nothing: the last frame stays with the stop symbol.
  stream->start();
}

void CameraObjectBox::onFrame(const QByteArray& jpeg) {
  lastFrame_ = jpeg;
  QImage decoded;
  // A frame is read as a JPEG image only (never a format told by its bytes, such as a drawing that names
  // other files); a frame that does not decode leaves the previous picture on screen.
  if (decoded.loadFromData(jpeg, "JPEG")) picture_ = std::move(decoded);
  setStatus(CameraPreviewStatus::playing);
  update();
}

void CameraObjectBox::onStreamFailed() {
  dropStream();
  setStatus(CameraPreviewStatus::error);
  showSnackBar(cameraStreamFailureMessage(label_));
}

void CameraObjectBox::failStart(const QString& message) {
  setStatus(CameraPreviewStatus::error);
  showSnackBar(cameraStartFailureMessage(label_, base_, message));
}

void CameraObjectBox::dropSession() {
  if (session_ == nullptr) return;
  session_->disconnect(this);
  session_->deleteLater();
  session_ = nullptr;
}

void CameraObjectBox::dropStream() {
  if (!stream_) return;
  MjpegStream* stream = stream_;
  stream_ = nullptr;
  stream->disconnect(this);
  stream->cancel();  // closes the connection now
  stream->deleteLater();
}

void CameraObjectBox::setStatus(CameraPreviewStatus status) {
  if (button_) button_->setStatus(status);
  if (status == status_) return;
  status_ = status;
  update();
  emit statusChanged(status_);
}

void CameraObjectBox::showSnackBar(const QString& text) {
  emit messageShown(text);
  for (QWidget* host = parentWidget(); host != nullptr; host = host->parentWidget()) {
    if (auto* bar = host->findChild<views::MessageBar*>(QString(), Qt::FindDirectChildrenOnly)) {
      bar->showMessage(text, kMessageMs);
      return;
    }
  }
}

// ---- Look ----------------------------------------------------------------------------------------

void CameraObjectBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  CameraTileLook look;
  look.label = label_;
  look.badge = badge_;
  look.status = status_;
  look.picture = &picture_;
  look.scale = scale_;
  look.paintPlaySymbol = button_ == nullptr;
  painter.setTransform(transform_);
  paintCameraTile(painter, tileBox(), look);
}

// The button keeps its square's size on the spot where the frame's transform puts the square, and
// turns its symbol with the tile.
void CameraObjectBox::placeButton() {
  if (!button_) return;
  const QRectF square = cameraPlayButtonRect(tileBox(), scale_);
  QRectF placed(QPointF(), square.size());
  placed.moveCenter(transform_.map(square.center()));
  if (button_->parentWidget() != this) placed.translate(pos());
  button_->setGeometry(placed.toAlignedRect());
  button_->setTurn(QTransform(transform_.m11(), transform_.m12(), transform_.m21(), transform_.m22(), 0, 0));
  button_->raise();
}

void CameraObjectBox::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  placeButton();
}

void CameraObjectBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeButton();
}

void CameraObjectBox::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  placeButton();
  if (button_) button_->show();
}

void CameraObjectBox::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (button_) button_->hide();
}

}  // namespace orbisane::views::previews
