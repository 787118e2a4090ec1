#pragma once

#include <memory>
#include <stdexcept>

#include <QFuture>
#include <QString>
#include <QUrl>

#include "core/Json.h"
#include "services/MjpegStream.h"

namespace orbisane {

// The failure of a camera preview. Its text is exactly the message for the user.
class CameraPreviewException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CameraPreviewSession {
  QString mjpegUrl;
};

// Asks the gateway to open a live preview of a camera and reads the stream it serves. Neither call
// sends the deploy token.
class CameraPreviewService {
 public:
  static constexpr int kTimeLimitMs = 8000;

  // POSTs the camera's settings to "/api/cameras/preview-session" of the base address. Fails with
  // CameraPreviewException carrying the user's message, also when the whole reply, its body included,
  // has not arrived within the time limit (the user's message names the usual 8 seconds). The reply
  // is parsed on a worker thread and the future completes there. Given an owner, the request is
  // aborted and its connection closed when the owner is destroyed (a preview stopped or started anew).
  static QFuture<CameraPreviewSession> startPreview(const QUrl& baseUri, const Json& properties,
                                                    const QString& label, int timeLimitMs = kTimeLimitMs,
                                                    const QObject* abortWith = nullptr);

  // The JSON body of the session start: "label", then the camera's settings in a fixed order.
  static Json sessionRequestBody(const Json& properties, const QString& label);

  // The frames of the stream at uri, not yet started; only http and https addresses are opened.
  static std::unique_ptr<MjpegStream> connectMjpegStream(const QUrl& uri);
};

}  // namespace orbisane
