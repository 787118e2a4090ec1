#include "services/HttpExchange.h"

#include <QNetworkAccessManager>
#include <QPromise>
#include <QTimer>

#include <memory>

namespace orbisane {

bool HttpExchange::isSocketFailure(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError: return true;
    default: return false;
  }
}

QFuture<HttpResult> HttpExchange::send(QNetworkRequest request, QByteArray method, QByteArray body,
                                       int timeoutMs, LimitUntil limit) {
  auto promise = std::make_shared<QPromise<HttpResult>>();
  promise->start();
  QFuture<HttpResult> future = promise->future();

  auto* client = new QNetworkAccessManager;
  QNetworkReply* reply = client->sendCustomRequest(request, method, body);
  auto timedOut = std::make_shared<bool>(false);
  QTimer* limitTimer = nullptr;
  if (timeoutMs > 0) {
    limitTimer = new QTimer(reply);
    limitTimer->setSingleShot(true);
    QObject::connect(limitTimer, &QTimer::timeout, reply, [reply, timedOut] {
      *timedOut = true;
      reply->abort();
    });
    limitTimer->start(timeoutMs);
    if (limit == LimitUntil::Headers) {
      // Connecting and waiting for the headers each get the whole limit.
      QObject::connect(reply, &QNetworkReply::requestSent, limitTimer,
                       [limitTimer, timeoutMs] { limitTimer->start(timeoutMs); });
      QObject::connect(reply, &QNetworkReply::metaDataChanged, limitTimer, &QTimer::stop);
    }
  }
  QObject::connect(reply, &QNetworkReply::finished, client, [promise, reply, client, timedOut] {
    HttpResult result;
    result.timedOut = *timedOut;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    result.status = status.isValid() ? status.toInt() : 0;
    result.body = reply->readAll();
    if (!result.timedOut && !result.responded() && reply->error() != QNetworkReply::NoError) {
      result.socketFailure = isSocketFailure(reply->error());
      result.transportError = reply->errorString();
    }
    reply->deleteLater();
    // The client goes with the request, closing any connection it still holds.
    client->deleteLater();
    promise->addResult(std::move(result));
    promise->finish();
  });
  return future;
}

}  // namespace orbisane
