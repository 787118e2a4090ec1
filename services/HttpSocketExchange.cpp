/*
 * Drives one request by socket signals: start() connects, onConnected() writes head and body
 * together, and onReadyRead() passes the arriving bytes to reader_, whose state onReaderState()
 * turns into a result. The time limit, a close, a socket error and the owner's end lead to a
 * result too. All of them meet in finish(), where finished_ lets just the first one fulfil the
 * promise.
 */
#include "services/HttpSocketExchange.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

namespace orbisane {

namespace {

// What one read of the connection takes at most: the socket buffers no more than this.
constexpr qint64 kReadBytes = 256 * 1024;

// Any other scheme gets a plain socket, with port 80 unless the URL names one.
bool isSecure(const QUrl& url) { return url.scheme().compare("https", Qt::CaseInsensitive) == 0; }

// The path and query of the request line ("/api/project?x=1"); "/" when the address has no path.
QByteArray targetOf(const QUrl& url) {
  // Fully encoded text is plain ASCII, so toLatin1() loses nothing and a space, sent as %20,
  // cannot split the request line.
  QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
  if (target.isEmpty()) target = "/";
  if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
  return target;
}

// A header value on one line: a line break in it would start a header of its own.
QByteArray onOneLine(QByteArray value) { return value.replace('\r', ' ').replace('\n', ' '); }

// A POST, PUT or PATCH with an empty body still sends "Content-Length: 0"; a GET without one sends
// no length.
bool announcesBody(const QByteArray& method, const QByteArray& body) {
  return !body.isEmpty() || method == "POST" || method == "PUT" || method == "PATCH";
}

// The failures below HTTP that mean the gateway was not reached: refused, not found, unreachable.
bool isUnreachable(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
    case QAbstractSocket::OperationError:
    case QAbstractSocket::UnsupportedSocketOperationError: return false;
    default: return true;
  }
}

}  // namespace

// reader_ is declared after method_, so method_ is already filled here, while the method parameter
// has been moved from.
HttpSocketExchange::HttpSocketExchange(QNetworkRequest request, QByteArray method, QByteArray body,
                                       Limits limits, std::shared_ptr<QPromise<HttpResult>> promise)
    : request_(std::move(request)),
      method_(std::move(method)),
      body_(std::move(body)),
      limits_(limits),
      promise_(std::move(promise)),
      reader_(limits.maxBodyBytes, method_ == "HEAD") {}

void HttpSocketExchange::abortWhenGone(const QObject* owner) {
  // With this as the context, the connection goes when the exchange is deleted first. The owner is
  // already being destroyed when the signal comes, so the handler does not touch it.
  connect(owner, &QObject::destroyed, this,
          [this] { finishWithTransportError(QStringLiteral("The request was cancelled.")); });
}

void HttpSocketExchange::start() {
  const QUrl url = request_.url();
  const bool secure = isSecure(url);
  auto* secureSocket = secure ? new QSslSocket(this) : nullptr;
  socket_ = secure ? secureSocket : new QTcpSocket(this);
  socket_->setReadBufferSize(kReadBytes);
  // A request without a body is written with its head: a close before the head went out is no
  // different from one after it.
  requestWritten_ = body_.isEmpty();
  // Over https the request waits for encrypted(), after the handshake; a peer that fails
  // verification ends in onSocketError() instead.
  if (secure)
    connect(secureSocket, &QSslSocket::encrypted, this, &HttpSocketExchange::onConnected);
  else
    connect(socket_, &QTcpSocket::connected, this, &HttpSocketExchange::onConnected);
  connect(socket_, &QTcpSocket::bytesWritten, this, &HttpSocketExchange::onBytesWritten);
  connect(socket_, &QTcpSocket::readyRead, this, &HttpSocketExchange::onReadyRead);
  connect(socket_, &QTcpSocket::errorOccurred, this, &HttpSocketExchange::onSocketError);
  // Started before connecting, so that the host lookup, the connection and the handshake count
  // against the limit.
  startTimeLimit();
  const quint16 port = static_cast<quint16>(url.port(secure ? 443 : 80));
  if (secure)
    secureSocket->connectToHostEncrypted(url.host(), port);
  else
    socket_->connectToHost(url.host(), port);
}

void HttpSocketExchange::startTimeLimit() {
  // Without a limit limitTimer_ stays null, which is why its other uses check it first.
  if (limits_.timeoutMs <= 0) return;
  limitTimer_ = new QTimer(this);
  limitTimer_->setSingleShot(true);
  limitTimer_->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire up to 5 % early
  connect(limitTimer_, &QTimer::timeout, this, [this] {
    timedOut_ = true;
    HttpResult result;
    // A limit that passes in the middle of a body still reports the status, such as 200; before
    // the head is complete it is 0.
    result.status = reader_.headComplete() ? reader_.status() : 0;
    result.timedOut = true;
    finish(std::move(result));
  });
  limitTimer_->start(limits_.timeoutMs);
}

// Serves both the Host header and the error text. A port appears only when the URL names one:
// "gateway:8080", or just "gateway". A colon in the host means an IPv6 address, which needs
// brackets to set it apart from the port.
QString HttpSocketExchange::gatewayAddress() const {
  const QUrl url = request_.url();
  QString host = url.host(QUrl::FullyEncoded);
  if (host.contains(':')) host = '[' + host + ']';
  return url.port() < 0 ? host : QStringLiteral("%1:%2").arg(host).arg(url.port());
}

QByteArray HttpSocketExchange::requestBytes() const {
  QByteArray head = method_ + ' ' + targetOf(request_.url()) + " HTTP/1.1\r\n";
  head += "Host: " + gatewayAddress().toLatin1() + "\r\n";
  for (const QByteArray& name : request_.rawHeaderList())
    head += onOneLine(name) + ": " + onOneLine(request_.rawHeader(name)) + "\r\n";
  // The connection ends with the request: nothing of it is used again.
  head += "Connection: close\r\n";
  if (announcesBody(method_, body_)) head += "Content-Length: " + QByteArray::number(body_.size()) + "\r\n";
  return head + "\r\n" + body_;
}

void HttpSocketExchange::onConnected() {
  const QByteArray bytes = requestBytes();
  // onBytesWritten() counts this down: 300000 bytes reported as 200000 and 100000 leave 100000,
  // then 0, and only then is the request written.
  bytesToWrite_ = bytes.size();
  socket_->write(bytes);
}

void HttpSocketExchange::onBytesWritten(qint64 bytes) {
  bytesToWrite_ -= bytes;
  if (bytesToWrite_ > 0) return;
  requestWritten_ = true;
  // Waiting for the headers after the request went out has the whole limit again.
  if (limitTimer_ && limits_.until == HttpExchange::LimitUntil::Headers && !reader_.headComplete())
    limitTimer_->start(limits_.timeoutMs);
}

void HttpSocketExchange::onReadyRead() {
  // Reading may finish the exchange, so finished_ is checked before each turn. The object outlives
  // the loop because finish() deletes it later.
  while (!finished_ && socket_->bytesAvailable() > 0) {
    const QByteArray bytes = socket_->read(kReadBytes);
    if (bytes.isEmpty()) return;
    onReaderState(reader_.read(bytes));
  }
}

void HttpSocketExchange::onReaderState(HttpReplyReader::State state) {
  using State = HttpReplyReader::State;
  if (limitTimer_ && limits_.until == HttpExchange::LimitUntil::Headers && reader_.headComplete())
    limitTimer_->stop();
  HttpResult result;
  result.status = reader_.status();
  switch (state) {
    case State::reading: return;
    case State::complete: result.body = reader_.takeBody(); break;
    // The status stays beside the oversize flag; the reader has already dropped the body.
    case State::bodyTooLarge: result.oversize = true; break;
    case State::notHttp:
      return finishWithTransportError(
          QStringLiteral("The gateway at %1 did not answer in HTTP.").arg(gatewayAddress()));
    case State::headTooLarge:
      return finishWithTransportError(QStringLiteral("The gateway sent reply headers too large to read."));
    case State::badFraming:
      return finishWithTransportError(
          QStringLiteral("The gateway sent a reply whose length cannot be read."));
  }
  finish(std::move(result));
}

void HttpSocketExchange::onClosed() {
  // Bytes that came before the close may still be buffered and can complete the reply, so they are
  // read before the close is judged.
  onReadyRead();
  if (finished_) return;
  if (reader_.readEnd() == HttpReplyReader::State::complete)
    return onReaderState(HttpReplyReader::State::complete);
  // A close with part of the body unsent counts as a socket failure; once all was sent it is a
  // transport error.
  if (!requestWritten_) {
    HttpResult result;
    result.socketFailure = true;
    return finish(std::move(result));
  }
  finishWithTransportError(
      reader_.headComplete() ? QStringLiteral("The gateway closed the connection in the middle of its reply.")
                             : QStringLiteral("The gateway closed the connection before it answered."));
}

void HttpSocketExchange::onSocketError() {
  if (finished_) return;
  const QAbstractSocket::SocketError error = socket_->error();
  // Not yet a failure: a reply without a length ends with just this close.
  if (error == QAbstractSocket::RemoteHostClosedError) return onClosed();
  // A failure once the reply is under way: the reply broke off.
  if (reader_.anyBytes()) return onClosed();
  if (!isUnreachable(error)) return finishWithTransportError(socket_->errorString());
  HttpResult result;
  result.socketFailure = true;
  finish(std::move(result));
}

void HttpSocketExchange::finishWithTransportError(const QString& text) {
  HttpResult result;
  result.status = reader_.headComplete() ? reader_.status() : 0;
  result.transportError = text;
  finish(std::move(result));
}

void HttpSocketExchange::finish(HttpResult result) {
  if (finished_) return;
  // Set before anything else, so that a call made during the steps below returns at once.
  finished_ = true;
  if (limitTimer_) limitTimer_->stop();
  // Disconnected before abort(), whose own signals would otherwise come back here.
  socket_->disconnect(this);
  socket_->abort();
  promise_->addResult(std::move(result));
  // Continuations may run inside this call, so the result is added before it and the deletion
  // waits for the event loop.
  promise_->finish();
  deleteLater();
}

}  // namespace orbisane
