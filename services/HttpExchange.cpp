/*
 * Runs one HTTP request and delivers its outcome through a future. send builds a shared Exchange,
 * wires its methods to a CurlTransfer and starts it; the head prepares the body store, the
 * arriving bytes fill it within the cap, and the end becomes an HttpResult. Failures are told in
 * the result's fields, not as exceptions. The callbacks share ownership of the Exchange, so it
 * outlives the return from send.
 */
#include "services/HttpExchange.h"

#include <QPointer>
#include <QPromise>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "services/CurlTransfer.h"

namespace orbisane {

namespace {

// "host:port" of the request's address, as the user would write it.
QString gatewayAddress(const QUrl& url) {
  // QUrl gives an IPv6 host without its brackets; ::1 on port 8080 has to read [::1]:8080.
  QString host = url.host(QUrl::FullyEncoded);
  if (host.contains(':')) host = '[' + host + ']';
  return url.port() < 0 ? host : QStringLiteral("%1:%2").arg(host).arg(url.port());
}

// A reply's body as it arrives, held without copies: in one array of the announced length, or in
// pieces of a bounded size when no length was announced (growing one array would copy it over and
// over, and hold twice the body for a moment).
class ReplyBody {
 public:
  // Throws away what was held, so it belongs before the first append. Reserving the whole length
  // up front keeps later appends from moving the array.
  void expect(qint64 length) {
    pieces_.clear();
    pieces_.emplace_back().reserve(length);
    size_ = 0;
    announced_ = true;
  }

  void append(QByteArrayView bytes) {
    size_ += bytes.size();
    while (!bytes.isEmpty()) {
      // An announced body stays in its one piece; otherwise a new piece starts once the last holds
      // 1 MiB. For example, 2.5 MiB arriving at once without an announcement fill pieces of 1, 1
      // and 0.5 MiB.
      if (pieces_.empty() || (!announced_ && pieces_.back().size() >= kPieceBytes)) pieces_.emplace_back();
      const qsizetype room = announced_ ? bytes.size() : kPieceBytes - pieces_.back().size();
      const qsizetype taken = std::min(bytes.size(), room);
      pieces_.back().append(bytes.first(taken));
      bytes = bytes.sliced(taken);
    }
  }

  qint64 size() const { return size_; }
  void drop() { *this = ReplyBody(); }

  // The whole body; each piece goes as soon as it was taken in.
  QByteArray take() {
    // QByteArray shares its data, so a single piece is handed out without copying its bytes.
    if (pieces_.size() == 1) return std::exchange(pieces_, {}).front();
    QByteArray whole;
    whole.reserve(size_);
    for (QByteArray& piece : pieces_) whole.append(std::exchange(piece, {}));
    pieces_.clear();
    return whole;
  }

 private:
  static constexpr qsizetype kPieceBytes = 1024 * 1024;
  std::vector<QByteArray> pieces_;
  qint64 size_ = 0;
  bool announced_ = false;
};

// One exchange as its reply arrives: the body within its cap, then the result.
struct Exchange {
  QPromise<HttpResult> promise;
  QString address;
  qint64 maxBodyBytes = 0;
  ReplyBody body;
  bool oversize = false;
  // Set by the first finish, so that a cancellation and a later end event cannot both deliver a
  // result.
  bool finished = false;
  QPointer<CurlTransfer> transfer;

  bool onHead() {
    // A length above the cap is refused before a byte is stored. Zero or less leaves the body to
    // be gathered in pieces, with onBody counting what really arrives.
    const qint64 announced = transfer ? transfer->announcedLength() : -1;
    if (announced > maxBodyBytes) return overCap();
    if (announced > 0) body.expect(announced);
    return true;
  }

  bool onBody(QByteArrayView bytes) {
    // Tested before storing, so the held body never passes the cap; one of exactly maxBodyBytes is
    // accepted.
    if (body.size() + bytes.size() > maxBodyBytes) return overCap();
    body.append(bytes);
    return true;
  }

  // Frees the bytes already held and returns false for the callbacks to pass on. The flag is kept
  // for onEnd, which copies it into the result of a stopped transfer.
  bool overCap() {
    oversize = true;
    body.drop();
    return false;
  }

  void onEnd(const CurlTransfer::End& end) {
    using Ending = CurlTransfer::Ending;
    HttpResult result;
    result.status = end.status;
    // Only a complete reply hands over its body; the other endings leave it empty, though the
    // status is passed on in each case.
    switch (end.ending) {
      case Ending::complete: result.body = body.take(); break;
      case Ending::stopped: result.oversize = oversize; break;
      case Ending::timedOut: result.timedOut = true; break;
      case Ending::unreachable: result.socketFailure = true; break;
      case Ending::closedBeforeReply:
        result.transportError = QStringLiteral("The gateway closed the connection before it answered.");
        break;
      case Ending::closedInReply:
        result.transportError =
            QStringLiteral("The gateway closed the connection in the middle of its reply.");
        break;
      // This ending and the next two also set unreadable, which lets callers tell a reply that
      // makes no sense as HTTP from a broken connection.
      case Ending::notHttp:
        result.transportError = QStringLiteral("The gateway at %1 did not answer in HTTP.").arg(address);
        result.unreadable = true;
        break;
      case Ending::headTooLarge:
        result.transportError = QStringLiteral("The gateway sent reply headers too large to read.");
        result.unreadable = true;
        break;
      case Ending::badFraming:
        result.transportError = QStringLiteral("The gateway sent a reply whose length cannot be read.");
        result.unreadable = true;
        break;
      case Ending::peerNotTrusted:
        result.transportError =
            QStringLiteral("The gateway at %1 could not prove who it is (%2).").arg(address, end.detail);
        break;
      case Ending::otherFailure: result.transportError = end.detail; break;
    }
    finish(std::move(result));
  }

  void finish(HttpResult result) {
    if (finished) return;
    finished = true;
    // The result has to go in before finish, since a finished promise takes no more.
    promise.addResult(std::move(result));
    promise.finish();
  }
};

}  // namespace

QFuture<HttpResult> HttpExchange::send(QNetworkRequest request, QByteArray method, QByteArray body,
                                       int timeoutMs, qint64 maxBodyBytes, const QObject* abortWith) {
  auto exchange = std::make_shared<Exchange>();
  exchange->promise.start();
  QFuture<HttpResult> future = exchange->promise.future();
  // A request without a host (the base of an address that was refused) never goes out.
  if (request.url().host().isEmpty()) {
    HttpResult refused;
    refused.transportError = QStringLiteral("The gateway address is not valid, so nothing was sent.");
    exchange->finish(std::move(refused));
    return future;
  }
  exchange->address = gatewayAddress(request.url());
  exchange->maxBodyBytes = maxBodyBytes;
  CurlTransfer::Request spec{request.url(), std::move(method), {}, std::move(body), timeoutMs};
  // Besides the URL, only the raw headers are taken from the QNetworkRequest; settings such as its
  // own transfer timeout do not reach the transfer.
  for (const QByteArray& name : request.rawHeaderList()) spec.headers.append({name, request.rawHeader(name)});
  CurlTransfer::Events events;
  events.head = [exchange](int) { return exchange->onHead(); };
  events.body = [exchange](QByteArrayView bytes) { return exchange->onBody(bytes); };
  events.end = [exchange](const CurlTransfer::End& end) { exchange->onEnd(end); };
  auto* transfer = new CurlTransfer(std::move(spec), std::move(events));
  // Has to be set before start, because onHead asks the transfer for the announced length.
  exchange->transfer = transfer;
  if (abortWith) {
    // With the transfer as context object, Qt drops this connection when the transfer is
    // destroyed, so the lambda cannot run with a dangling pointer.
    QObject::connect(abortWith, &QObject::destroyed, transfer, [exchange, transfer] {
      HttpResult cancelled;
      cancelled.transportError = QStringLiteral("The request was cancelled.");
      // Finishing comes before cancel, so the result says cancelled whatever end event the cancel
      // may bring.
      exchange->finish(std::move(cancelled));
      transfer->cancel();
    });
  }
  transfer->start();
  return future;
}

}  // namespace orbisane
