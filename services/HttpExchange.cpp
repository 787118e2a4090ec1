#include "services/HttpExchange.h"

#include <QPromise>

#include <memory>

#include "services/HttpSocketExchange.h"

namespace orbisane {

QFuture<HttpResult> HttpExchange::send(QNetworkRequest request, QByteArray method, QByteArray body,
                                       int timeoutMs, LimitUntil limit, qint64 maxBodyBytes,
                                       const QObject* abortWith) {
  auto promise = std::make_shared<QPromise<HttpResult>>();
  promise->start();
  QFuture<HttpResult> future = promise->future();
  // A request without a host (the base of an address that was refused) never goes out.
  if (request.url().host().isEmpty()) {
    HttpResult refused;
    refused.transportError = QStringLiteral("The gateway address is not valid, so nothing was sent.");
    promise->addResult(std::move(refused));
    promise->finish();
    return future;
  }
  auto* exchange = new HttpSocketExchange(std::move(request), std::move(method), std::move(body),
                                          {timeoutMs, limit, maxBodyBytes}, std::move(promise));
  if (abortWith) exchange->abortWhenGone(abortWith);
  exchange->start();
  return future;
}

}  // namespace orbisane
