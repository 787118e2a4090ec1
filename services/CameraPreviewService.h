#pragma once

#include <memory>

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include "core/Json.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace orbisane {

// The failure of a camera preview. Its text is exactly the message for the user.
class CameraPreviewException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CameraPreviewSession {
  QString mjpegUrl;
};

// The live stream of one preview: the gateway's MJPEG stream cut into single JPEG frames. Nothing is
// sent until start(); cancel() (or destroying it) closes the connection. After failed() or ended()
// nothing more arrives.
class MjpegStream : public QObject {
  Q_OBJECT
 public:
  // Bounds that keep a broken or hostile stream from filling memory.
  static constexpr qint64 kMaxFrameBytes = 16LL * 1024 * 1024;
  static constexpr qint64 kMaxBufferedBytes = 32LL * 1024 * 1024;

  explicit MjpegStream(QUrl uri, QObject* parent = nullptr);
  ~MjpegStream() override;

  void start();
  void cancel();

  // Cuts every complete part out of the buffer and hands on its body as one frame. Returns false when
  // the stream cannot go on (a part larger than the bounds allow).
  static bool drainFrames(QByteArray& buffer, const std::function<void(QByteArray)>& emitFrame);

 signals:
  void frame(const QByteArray& jpeg);
  void failed(const QString& message);
  void ended();

 private:
  void onReadyRead();
  void onFinished();
  void fail(const QString& message);
  void close();

  QUrl uri_;
  std::unique_ptr<QNetworkAccessManager> client_;
  QPointer<QNetworkReply> reply_;
  QByteArray buffer_;
  bool done_ = false;
};

// Asks the gateway to open a live preview of a camera and reads the stream it serves. Neither call
// sends the deploy token.
class CameraPreviewService {
 public:
  static constexpr int kTimeLimitMs = 8000;
  static constexpr const char* kStreamStoppedMessage =
      "Live preview stopped. Check gateway, camera address, and codec.";

  // POSTs the camera's settings to "/api/cameras/preview-session" of the base address. Fails with
  // CameraPreviewException carrying the user's message.
  static QFuture<CameraPreviewSession> startPreview(const QUrl& baseUri, const Json& properties,
                                                    const QString& label);

  // The JSON body of the session start: "label", then the camera's settings in a fixed order.
  static Json sessionRequestBody(const Json& properties, const QString& label);

  // The frames of the stream at uri; only http and https addresses are opened.
  static std::unique_ptr<MjpegStream> connectMjpegStream(const QUrl& uri);
};

}  // namespace orbisane
