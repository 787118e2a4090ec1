#include "services/MjpegStream.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

#include "services/CurlTransfer.h"

namespace orbisane {

MjpegStream::MjpegStream(QUrl uri, QObject* parent) : QObject(parent), uri_(std::move(uri)) {}

MjpegStream::~MjpegStream() { close(); }

void MjpegStream::start() {
  if (started_ || done_) return;
  started_ = true;
  // Only a web address is opened: a stream address from the gateway never reaches a local file.
  const QString scheme = uri_.scheme().toLower();
  if ((scheme != "http" && scheme != "https") || uri_.host().isEmpty()) {
    QMetaObject::invokeMethod(
        this, [this] { fail(kStoppedMessage); }, Qt::QueuedConnection);
    return;
  }
  // A live stream has no time limit: it lasts as long as the preview is watched.
  CurlTransfer::Events events;
  const QPointer<MjpegStream> alive(this);
  events.head = [alive](int status) { return alive && alive->onHead(status); };
  events.body = [alive](QByteArrayView bytes) { return alive && alive->onBody(bytes); };
  events.end = [alive](const CurlTransfer::End& end) {
    if (alive) alive->onEnd(end.ending == CurlTransfer::Ending::complete);
  };
  auto* transfer = new CurlTransfer({uri_, "GET", {}, {}, 0}, std::move(events));
  transfer_ = transfer;
  transfer->start();
}

void MjpegStream::cancel() {
  done_ = true;
  close();
}

void MjpegStream::close() {
  if (transfer_) transfer_->cancel();  // closes the connection now
  transfer_ = nullptr;
}

void MjpegStream::fail(const QString& message) {
  if (done_) return;
  done_ = true;
  close();
  emit failed(message);
  emit ended();
}

void MjpegStream::finish() {
  if (done_) return;
  done_ = true;
  close();
  emit ended();
}

bool MjpegStream::onHead(int status) {
  if (done_) return false;
  if (status >= 200 && status <= 299) return true;
  // The body of a refusal is left unread.
  fail(QStringLiteral("Gateway returned %1 for the live stream.").arg(status));
  return false;
}

bool MjpegStream::drainFrames(QByteArray& buffer, const std::function<void(QByteArray)>& emitFrame) {
  Cut cut;
  return drainFrames(buffer, cut, emitFrame);
}

bool MjpegStream::drainFrames(QByteArray& buffer, Cut& cut, const std::function<void(QByteArray)>& emitFrame) {
  static const QRegularExpression contentLength(R"(Content-Length:\s*(\d+))",
                                                QRegularExpression::CaseInsensitiveOption);
  while (true) {
    if (cut.headEnd < 0) {
      const qsizetype headerEnd = buffer.indexOf("\r\n\r\n", cut.searchFrom);
      if (headerEnd < 0) {
        // The end of the head may begin in the last three bytes; nothing before them is searched again.
        cut.searchFrom = std::max<qsizetype>(0, buffer.size() - 3);
        return buffer.size() <= kMaxBufferedBytes;
      }
      const QString header = QString::fromLatin1(buffer.constData(), headerEnd);
      const QRegularExpressionMatch match = contentLength.match(header);
      qint64 length = -1;
      if (match.hasMatch()) {
        bool fits = false;
        length = match.captured(1).toLongLong(&fits);
        if (!fits || length > kMaxFrameBytes) return false;
      }
      cut.headEnd = headerEnd;
      cut.length = length;
    }
    if (cut.length < 0) return buffer.size() <= kMaxBufferedBytes;  // waits for a length that may never come
    const qsizetype end = cut.headEnd + 4 + cut.length;
    if (end > buffer.size()) return true;  // the body is not complete yet
    emitFrame(buffer.mid(cut.headEnd + 4, cut.length));
    qsizetype next = end;
    if (end + 2 <= buffer.size() && buffer.at(end) == '\r' && buffer.at(end + 1) == '\n') next = end + 2;
    buffer.remove(0, next);
    cut = {};
  }
}

bool MjpegStream::onBody(QByteArrayView bytes) {
  if (done_) return false;
  buffer_.append(bytes);
  std::vector<QByteArray> frames;
  const bool healthy =
      drainFrames(buffer_, cut_, [&frames](QByteArray jpeg) { frames.push_back(std::move(jpeg)); });
  const QPointer<MjpegStream> alive(this);
  for (const QByteArray& jpeg : frames) {
    if (!alive || done_) return false;  // a listener stopped or let go of the stream while handling a frame
    emit frame(jpeg);
  }
  if (!alive || done_) return false;
  if (!healthy) fail(kStoppedMessage);
  return healthy;
}

// The gateway ended the body (bytes of an unfinished part are dropped), or the connection failed or
// broke off: the stream stops.
void MjpegStream::onEnd(bool complete) {
  transfer_ = nullptr;
  if (complete)
    finish();
  else
    fail(kStoppedMessage);
}

}  // namespace orbisane
