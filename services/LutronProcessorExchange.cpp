/*
 * Fetches /DbXmlInfo.xml from one host over HTTP and settles the shared promise with the text or
 * with a message for the user. The transfer's events move the exchange from phase to phase, each
 * stopping the timer of the phase before and starting the next. Every outcome, whether a reply, a
 * refusal or a timer, ends in finish, which keeps the first result only. The object must be made
 * with new and started once, on a thread with an event loop, and the promise must already be
 * started.
 */
#include "services/LutronProcessorExchange.h"

#include <QTimer>
#include <QUrl>

#include "utils/StrictUtf8.h"

namespace orbisane {

namespace {

// "64 MiB", or the bytes of a size that is no whole number of MiB.
std::string megabytes(std::int64_t bytes) {
  // For example, 1572864 bytes are one and a half MiB and are therefore shown as "1572864 bytes".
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
      promise_(std::move(promise)) {}

void LutronProcessorExchange::start() {
  QUrl url;
  url.setScheme(QStringLiteral("http"));
  url.setHost(host_);
  url.setPort(port_);
  url.setPath(QStringLiteral("/DbXmlInfo.xml"));
  // The phases' timers end the fetch; the transfer itself has no limit.
  CurlTransfer::Events events;
  events.connecting = [this] { onConnecting(); };
  events.connected = [this] { onConnected(); };
  events.head = [this](int status) { return onHead(status); };
  events.body = [this](QByteArrayView bytes) { return onBody(bytes); };
  events.end = [this](const CurlTransfer::End& end) { onEnd(end); };
  auto* transfer = new CurlTransfer({url, "GET", {}, {}, 0}, std::move(events));
  // The transfer and the open timer are both set before the transfer starts, since its events use
  // them: onConnected stops openTimer_ without a null check.
  transfer_ = transfer;
  openTimer_ = phaseTimer(limits_.openMs, false);
  transfer->start();
}

// A single-shot timer over one phase; when it fires the exchange fails as unreachable (the
// connection) or as not answering (every other phase).
QTimer* LutronProcessorExchange::phaseTimer(int ms, bool unreachable) {
  auto* timer = new QTimer(this);
  timer->setSingleShot(true);
  timer->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire up to 5 % early
  connect(timer, &QTimer::timeout, this, [this, unreachable] {
    // The open timer passes false although it also runs during the lookup and connection, so
    // running out of openMs reads as "did not answer", while running out of connectMs reads as
    // "Connection timed out".
    if (unreachable)
      failUnreachable(QStringLiteral("Connection timed out"));
    else
      failNoAnswer();
  });
  timer->start(ms);
  return timer;
}

// The connection's own limit starts once the address is known and the connection is tried.
void LutronProcessorExchange::onConnecting() {
  // Should the event come again, the running timer is kept, so one limit covers all attempts to
  // connect.
  if (connectTimer_ == nullptr) connectTimer_ = phaseTimer(limits_.connectMs, true);
}

void LutronProcessorExchange::onConnected() {
  // From here on onEnd words a broken transfer as a closed connection instead of an unreachable
  // processor.
  connected_ = true;
  if (connectTimer_ != nullptr) connectTimer_->stop();
  openTimer_->stop();
  headTimer_ = phaseTimer(limits_.headMs, false);
}

bool LutronProcessorExchange::onHead(int status) {
  if (headTimer_ != nullptr) headTimer_->stop();
  // Only 200 is taken as carrying the project; a 302 or 204 fails just as a 404 does.
  if (status != 200) {
    fail("The processor answered " + std::to_string(status) +
         ". Use the project XML file of the Lutron software instead.");
    return false;
  }
  // Not restarted when bytes arrive, so a processor that sends slowly but steadily is still cut
  // off after bodyMs.
  bodyTimer_ = phaseTimer(limits_.bodyMs, false);
  return true;
}

bool LutronProcessorExchange::onBody(QByteArrayView bytes) {
  // Checked before appending, so body_ never grows past the limit. With a limit of 10 and 8 bytes
  // held, 2 more are taken and 3 more fail.
  if (body_.size() + bytes.size() > limits_.maxBodyBytes) {
    fail("The project XML from the processor is larger than " + megabytes(limits_.maxBodyBytes) +
         ", more than the tool reads.");
    return false;
  }
  body_.append(bytes);
  return true;
}

void LutronProcessorExchange::onEnd(const CurlTransfer::End& end) {
  using Ending = CurlTransfer::Ending;
  const std::string at = "The processor at " + shownAddress_.toStdString();
  switch (end.ending) {
    case Ending::complete: {
      std::string text(body_.constData(), static_cast<std::size_t>(body_.size()));
      // Releases the received bytes now that text holds a copy, so a large project is not held
      // twice during the check.
      body_ = QByteArray();
      if (!isStrictUtf8(text)) return fail("The project XML from the processor is not valid UTF-8 text.");
      return finish(LutronSourceResult::ofText(std::move(text)));
    }
    case Ending::stopped: return;  // already failed
    case Ending::unreachable: return failUnreachable(end.detail);
    case Ending::notHttp:
    case Ending::headTooLarge:
    case Ending::badFraming: return fail(at + " sent a reply that is no HTTP reply.");
    case Ending::closedInReply: return fail(at + " closed the connection in the middle of its reply.");
    case Ending::closedBeforeReply:
    case Ending::timedOut:
    case Ending::peerNotTrusted:
    case Ending::otherFailure:
      if (!connected_) return failUnreachable(end.detail);
      // A status other than 0 means that a response head had arrived, so the reply was cut short
      // rather than never begun.
      return fail(at + (end.status != 0 ? " closed the connection in the middle of its reply."
                                        : " closed the connection before it answered."));
  }
}

void LutronProcessorExchange::failUnreachable(const QString& reason) {
  fail("Could not reach the processor at " + shownAddress_.toStdString() + " (" + reason.toStdString() +
       "). Use the project XML file of the Lutron software instead.");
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
  // Set before the transfer is cancelled and the promise settled, so that a call back into finish
  // from either of them returns at once and adds no second result.
  finished_ = true;
  for (QTimer* timer : {connectTimer_, openTimer_, headTimer_, bodyTimer_}) {
    if (timer != nullptr) timer->stop();
  }
  if (transfer_) transfer_->cancel();
  promise_->addResult(std::move(result));
  promise_->finish();
  // Deletion waits for the event loop because finish is usually reached from a callback of this
  // object's own timer or transfer, which still has to return through it.
  deleteLater();
}

}  // namespace orbisane
