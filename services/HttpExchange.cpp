#include "services/HttpExchange.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPromise>
#include <QThread>
#include <QTimer>

#include <memory>

namespace orbisane {

namespace {

// What happened to the request before it finished.
struct ExchangeState {
  bool timedOut = false;
  bool oversize = false;
  bool requestWritten = false;  // the head and the whole body went out
};

// Errors that Qt's client raises for an HTTP status (4xx, 5xx) rather than for the transport.
bool isStatusError(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolFailure: return false;
    default: return error >= QNetworkReply::ContentAccessDenied;
  }
}

QString transportErrorText(QNetworkReply::NetworkError error, bool responded, const QString& clientText) {
  if (error != QNetworkReply::RemoteHostClosedError) return clientText;
  return responded ? QStringLiteral("The gateway closed the connection in the middle of its reply.")
                   : QStringLiteral("The gateway closed the connection before it answered.");
}

void classifyFailure(HttpResult& result, const QNetworkReply& reply, bool requestWritten) {
  const QNetworkReply::NetworkError error = reply.error();
  if (error == QNetworkReply::NoError || (result.responded() && isStatusError(error))) return;
  if (HttpExchange::isSocketFailure(error, requestWritten)) {
    result.socketFailure = true;
    return;
  }
  result.transportError = transportErrorText(error, result.responded(), reply.errorString());
}

void startTimeLimit(QNetworkReply* reply, int timeoutMs, HttpExchange::LimitUntil limit,
                    const std::shared_ptr<ExchangeState>& state) {
  auto* limitTimer = new QTimer(reply);
  limitTimer->setSingleShot(true);
  limitTimer->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire up to 5 % early
  QObject::connect(limitTimer, &QTimer::timeout, reply, [reply, state] {
    state->timedOut = true;
    reply->abort();
  });
  limitTimer->start(timeoutMs);
  if (limit == HttpExchange::LimitUntil::Headers) {
    // Connecting and waiting for the headers each get the whole limit.
    QObject::connect(reply, &QNetworkReply::requestSent, limitTimer,
                     [limitTimer, timeoutMs] { limitTimer->start(timeoutMs); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, limitTimer, &QTimer::stop);
  }
}

void capBody(QNetworkReply* reply, qint64 maxBodyBytes, const std::shared_ptr<ExchangeState>& state) {
  const auto abortWhenBeyond = [reply, maxBodyBytes, state](qint64 bytes) {
    if (bytes <= maxBodyBytes || state->oversize) return;
    state->oversize = true;
    reply->abort();
  };
  QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, abortWhenBeyond] {
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid()) abortWhenBeyond(announced.toLongLong());
  });
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                   [abortWhenBeyond](qint64 received, qint64) { abortWhenBeyond(received); });
}

// Whether the whole request went out. Qt reports a request sent once its head is written, with the
// body perhaps still on its way, and not at all for a request without a body: the upload's progress
// tells instead, and a request without a body is written with its head.
void trackWriting(QNetworkReply* reply, bool withBody, const std::shared_ptr<ExchangeState>& state) {
  state->requestWritten = !withBody;
  if (!withBody) return;
  QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [state](qint64 sent, qint64 total) {
    if (total > 0 && sent == total) state->requestWritten = true;
  });
}

bool onApplicationThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application && application->thread() == QThread::currentThread();
}

// The network client of the application's thread, made on its first request and kept for all: a
// client of its own for each request would start and stop a network thread each time, the stop on
// this thread. It is never deleted: requests may still be on their way when the application ends,
// and deleting the client would drop them without an end. What a client could carry from one request
// to the next is left out per request (see isolate).
QNetworkAccessManager& applicationClient() {
  static QNetworkAccessManager* const client = new QNetworkAccessManager;
  return *client;
}

// Each request stands alone, as on a client of its own: no cookie or remembered credentials from an
// earlier request go with it, nothing of its reply is kept, and its connection ends with it.
void isolate(QNetworkRequest& request) {
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
  request.setRawHeader("Connection", "close");
}

HttpResult resultOf(QNetworkReply& reply, const ExchangeState& state) {
  HttpResult result;
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  result.status = status.isValid() ? status.toInt() : 0;
  result.timedOut = state.timedOut;
  result.oversize = state.oversize;
  if (result.timedOut || result.oversize) return result;
  result.body = reply.readAll();
  classifyFailure(result, reply, state.requestWritten);
  return result;
}

}  // namespace

bool HttpExchange::isSocketFailure(QNetworkReply::NetworkError error, bool requestWritten) {
  switch (error) {
    case QNetworkReply::RemoteHostClosedError: return !requestWritten;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError: return true;
    default: return false;
  }
}

QFuture<HttpResult> HttpExchange::send(QNetworkRequest request, QByteArray method, QByteArray body,
                                       int timeoutMs, LimitUntil limit, qint64 maxBodyBytes) {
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

  isolate(request);
  // Another thread (none sends today) has a client for each request, closed when the request ends.
  QNetworkAccessManager* ownClient = onApplicationThread() ? nullptr : new QNetworkAccessManager;
  QNetworkReply* reply =
      (ownClient ? *ownClient : applicationClient()).sendCustomRequest(request, method, body);
  auto state = std::make_shared<ExchangeState>();
  trackWriting(reply, !body.isEmpty(), state);
  if (timeoutMs > 0) startTimeLimit(reply, timeoutMs, limit, state);
  capBody(reply, maxBodyBytes, state);
  QObject::connect(reply, &QNetworkReply::finished, reply, [promise, reply, ownClient, state] {
    HttpResult result = resultOf(*reply, *state);
    reply->deleteLater();
    if (ownClient) ownClient->deleteLater();
    promise->addResult(std::move(result));
    promise->finish();
  });
  return future;
}

}  // namespace orbisane
