#include "services/LutronProcessorExchange.h"

#include <QTcpSocket>
#include <QTimer>

#include "utils/StrictUtf8.h"

namespace orbisane {

namespace {

// What one read of the connection takes at most: the socket buffers no more than this.
constexpr qint64 kReadBytes = 256 * 1024;

// "64 MiB", or the bytes of a size that is no whole number of MiB.
std::string megabytes(std::int64_t bytes) {
  constexpr std::int64_t kMiB = 1024 * 1024;
  return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB" : std::to_string(bytes) + " bytes";
}

}  // namespace

LutronProcessorExchange::LutronProcessorExchange(QString host, quint16 port, QString shownAddress,
                                                 LutronFetchLimits limits,
                                                 std::shared_ptr<QPromise<LutronSourceResult>> promise)
    : host_(std::move(host)),
      port_(port),
      shownAddress_(std::move(shownAddress)),
      limits_(limits),
      promise_(std::move(promise)),
      reader_(limits.maxBodyBytes, false) {}

void LutronProcessorExchange::start() {
  socket_ = new QTcpSocket(this);
  socket_->setReadBufferSize(kReadBytes);
  connect(socket_, &QTcpSocket::stateChanged, this, &LutronProcessorExchange::onStateChanged);
  connect(socket_, &QTcpSocket::connected, this, &LutronProcessorExchange::onConnected);
  connect(socket_, &QTcpSocket::readyRead, this, &LutronProcessorExchange::onReadyRead);
  connect(socket_, &QTcpSocket::errorOccurred, this, &LutronProcessorExchange::onSocketError);
  openTimer_ = phaseTimer(limits_.openMs, false);
  socket_->connectToHost(host_, port_);
}

// A single-shot timer over one phase; when it fires the exchange fails as unreachable (the
// connection) or as not answering (every other phase).
QTimer* LutronProcessorExchange::phaseTimer(int ms, bool unreachable) {
  auto* timer = new QTimer(this);
  timer->setSingleShot(true);
  timer->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire up to 5 % early
  connect(timer, &QTimer::timeout, this, [this, unreachable] {
    if (unreachable)
      failUnreachable(QStringLiteral("Connection timed out"));
    else
      failNoAnswer();
  });
  timer->start(ms);
  return timer;
}

// The connection's own limit starts once the address is known and the connection is tried.
void LutronProcessorExchange::onStateChanged() {
  if (socket_->state() == QAbstractSocket::ConnectingState && connectTimer_ == nullptr)
    connectTimer_ = phaseTimer(limits_.connectMs, true);
}

void LutronProcessorExchange::onConnected() {
  connected_ = true;
  connectTimer_->stop();
  openTimer_->stop();
  headTimer_ = phaseTimer(limits_.headMs, false);
  QString host = host_.contains(':') ? '[' + host_ + ']' : host_;
  if (port_ != 80) host += ':' + QString::number(port_);
  socket_->write("GET /DbXmlInfo.xml HTTP/1.1\r\nHost: " + host.toLatin1() + "\r\nConnection: close\r\n\r\n");
}

void LutronProcessorExchange::onReadyRead() {
  while (!finished_ && socket_->bytesAvailable() > 0) {
    const QByteArray bytes = socket_->read(kReadBytes);
    if (bytes.isEmpty()) return;
    onReaderState(reader_.read(bytes));
  }
}

void LutronProcessorExchange::onReaderState(HttpReplyReader::State state) {
  using State = HttpReplyReader::State;
  if (reader_.headComplete() && bodyTimer_ == nullptr) {
    headTimer_->stop();
    if (reader_.status() != 200)
      return fail("The processor answered " + std::to_string(reader_.status()) +
                  ". Use the project XML file of the Lutron software instead.");
    bodyTimer_ = phaseTimer(limits_.bodyMs, false);
  }
  switch (state) {
    case State::reading: return;
    case State::complete: {
      QByteArray body = reader_.takeBody();
      std::string text(body.constData(), static_cast<std::size_t>(body.size()));
      body = QByteArray();
      if (!isStrictUtf8(text)) return fail("The project XML from the processor is not valid UTF-8 text.");
      return finish(LutronSourceResult::ofText(std::move(text)));
    }
    case State::bodyTooLarge:
      return fail("The project XML from the processor is larger than " + megabytes(limits_.maxBodyBytes) +
                  ", more than the tool reads.");
    case State::notHttp:
    case State::headTooLarge:
    case State::badFraming:
      return fail("The processor at " + shownAddress_.toStdString() + " sent a reply that is no HTTP reply.");
  }
}

void LutronProcessorExchange::onClosed() {
  onReadyRead();
  if (finished_) return;
  if (reader_.readEnd() == HttpReplyReader::State::complete)
    return onReaderState(HttpReplyReader::State::complete);
  fail("The processor at " + shownAddress_.toStdString() +
       (reader_.headComplete() ? " closed the connection in the middle of its reply."
                               : " closed the connection before it answered."));
}

void LutronProcessorExchange::onSocketError() {
  if (finished_) return;
  if (connected_) return onClosed();  // the reply broke off, or the processor ended it
  failUnreachable(socket_->errorString());
}

void LutronProcessorExchange::failUnreachable(const QString& socketMessage) {
  fail("Could not reach the processor at " + shownAddress_.toStdString() + " (" +
       socketMessage.toStdString() + "). Use the project XML file of the Lutron software instead.");
}

void LutronProcessorExchange::failNoAnswer() {
  fail("The processor at " + shownAddress_.toStdString() +
       " did not answer. It must be reachable from this computer; otherwise use the project XML file of "
       "the Lutron software.");
}

void LutronProcessorExchange::fail(std::string message) {
  finish(LutronSourceResult::failed(std::move(message)));
}

void LutronProcessorExchange::finish(LutronSourceResult result) {
  if (finished_) return;
  finished_ = true;
  for (QTimer* timer : {connectTimer_, openTimer_, headTimer_, bodyTimer_}) {
    if (timer != nullptr) timer->stop();
  }
  socket_->disconnect(this);
  socket_->abort();
  promise_->addResult(std::move(result));
  promise_->finish();
  deleteLater();
}

}  // namespace orbisane
