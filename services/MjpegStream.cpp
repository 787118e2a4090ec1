#include "services/MjpegStream.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

#include <vector>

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
  client_ = new QNetworkAccessManager(this);
  reply_ = client_->get(QNetworkRequest(uri_));
  connect(reply_, &QNetworkReply::metaDataChanged, this, &MjpegStream::onHeaders);
  connect(reply_, &QNetworkReply::readyRead, this, &MjpegStream::onReadyRead);
  connect(reply_, &QNetworkReply::finished, this, &MjpegStream::onFinished);
}

void MjpegStream::cancel() {
  done_ = true;
  close();
}

void MjpegStream::close() {
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();  // closes the connection now
  }
  reply_ = nullptr;
  // Called from the reply's own signals too: the client and its reply go once they have returned.
  if (client_) client_->deleteLater();
  client_ = nullptr;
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

bool MjpegStream::statusIsBad() {
  const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid() || (status.toInt() >= 200 && status.toInt() <= 299)) return false;
  // The body of a refusal is left unread.
  fail(QStringLiteral("Gateway returned %1 for the live stream.").arg(status.toInt()));
  return true;
}

void MjpegStream::onHeaders() {
  if (!done_ && reply_) statusIsBad();
}

bool MjpegStream::drainFrames(QByteArray& buffer, const std::function<void(QByteArray)>& emitFrame) {
  static const QRegularExpression contentLength(R"(Content-Length:\s*(\d+))",
                                                QRegularExpression::CaseInsensitiveOption);
  while (true) {
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) return buffer.size() <= kMaxBufferedBytes;
    const QString header = QString::fromLatin1(buffer.constData(), headerEnd);
    const QRegularExpressionMatch match = contentLength.match(header);
    if (!match.hasMatch())
      return buffer.size() <= kMaxBufferedBytes;  // waits for a length that may never come
    bool fits = false;
    const qint64 length = match.captured(1).toLongLong(&fits);
    if (!fits || length > kMaxFrameBytes) return false;
    const qsizetype end = headerEnd + 4 + length;
    if (end > buffer.size()) return true;  // the body is not complete yet
    emitFrame(buffer.mid(headerEnd + 4, length));
    qsizetype next = end;
    if (end + 2 <= buffer.size() && buffer.at(end) == '\r' && buffer.at(end + 1) == '\n') next = end + 2;
    buffer.remove(0, next);
  }
}

void MjpegStream::onReadyRead() {
  if (done_ || !reply_ || statusIsBad()) return;
  buffer_ += reply_->readAll();
  std::vector<QByteArray> frames;
  const bool healthy =
      drainFrames(buffer_, [&frames](QByteArray jpeg) { frames.push_back(std::move(jpeg)); });
  const QPointer<MjpegStream> alive(this);
  for (const QByteArray& jpeg : frames) {
    if (!alive || done_) return;  // a listener stopped or let go of the stream while handling a frame
    emit frame(jpeg);
  }
  if (alive && !healthy) fail(kStoppedMessage);
}

void MjpegStream::onFinished() {
  if (done_ || !reply_) return;
  const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid()) {  // no response: the gateway could not be reached or broke off at once
    fail(kStoppedMessage);
    return;
  }
  if (statusIsBad()) return;
  const QPointer<MjpegStream> alive(this);
  onReadyRead();
  if (!alive || done_ || !reply_) return;
  if (reply_->error() != QNetworkReply::NoError) {  // the body broke off
    fail(kStoppedMessage);
    return;
  }
  finish();  // the gateway ended the body; bytes of an unfinished part are dropped
}

}  // namespace orbisane
