#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace orbisane {

class CurlTransfer;

// The live stream of one camera preview: the gateway's MJPEG stream cut into single JPEG frames.
// Nothing is sent until start(); cancel() (or destroying it) closes the connection at once. Every
// signal arrives from the event loop, never from inside start() or cancel(). After failed() comes
// ended(), and after ended() nothing more arrives.
class MjpegStream : public QObject {
  Q_OBJECT
 public:
  // Bounds that keep a broken or hostile stream from filling memory.
  static constexpr qint64 kMaxFrameBytes = 16LL * 1024 * 1024;
  static constexpr qint64 kMaxBufferedBytes = 32LL * 1024 * 1024;
  static constexpr const char* kStoppedMessage =
      "Live preview stopped. Check gateway, camera address, and codec.";

  explicit MjpegStream(QUrl uri, QObject* parent = nullptr);
  ~MjpegStream() override;

  const QUrl& uri() const { return uri_; }

  void start();
  void cancel();

  // How far the cutting of the part at the buffer's start got: where to look on for the end of its
  // head, and once that is found, the head's end and the body's length (-1: the head names none).
  struct Cut {
    qsizetype searchFrom = 0;
    qsizetype headEnd = -1;
    qint64 length = -1;
  };

  // Cuts every complete part out of the buffer and hands on its body as one frame: a part is a header
  // block ending with CR LF CR LF, its Content-Length of body bytes and an optional CR LF. Returns
  // false when the stream cannot go on (a part or an unparsable head beyond the bounds).
  static bool drainFrames(QByteArray& buffer, const std::function<void(QByteArray)>& emitFrame);
  // The same for a buffer that only grows between calls, going on from where the last call stopped,
  // so that every byte is searched once.
  static bool drainFrames(QByteArray& buffer, Cut& cut, const std::function<void(QByteArray)>& emitFrame);

 signals:
  void frame(const QByteArray& jpeg);
  void failed(const QString& message);
  void ended();

 private:
  bool onHead(int status);
  bool onBody(QByteArrayView bytes);
  void onEnd(bool complete);
  void fail(const QString& message);
  void finish();
  void close();

  QUrl uri_;
  QPointer<CurlTransfer> transfer_;
  QByteArray buffer_;
  Cut cut_;
  bool started_ = false;
  bool done_ = false;
};

}  // namespace orbisane
