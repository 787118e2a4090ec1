// The health check and the deploy upload.
#include <memory>

#include <QFutureWatcher>
#include <QNetworkRequest>
#include <QPromise>

#include "services/GatewayDeployService.h"
#include "services/GatewayExceptions.h"
#include "services/GatewayJson.h"
#include "services/HttpExchange.h"

namespace orbisane {

namespace {

constexpr const char* kUploadUnreachable =
    "Could not reach the gateway during upload. Check that the gateway is online and try again.";
constexpr const char* kUploadTimedOut = "Gateway did not respond within 60 seconds during upload.";
constexpr const char* kNoDeployResponse =
    "Gateway did not return a deploy response. Restart the gateway runtime and try again.";

[[noreturn]] void fail(const std::string& message) { throw GatewayDeployException(message); }

bool isSuccessStatus(int status) { return status >= 200 && status <= 299; }

// An upload that the gateway answered without taking the project; a refused token is marked as such,
// so that the user is told what to fix.
[[noreturn]] void failUpload(const std::string& message, int status, bool gatewaysWords,
                             const QString& deployToken) {
  if (refusesToken(status))
    throw RejectedUploadToken(message, status, gatewaysWords, deployToken.trimmed().isEmpty());
  throw RejectedUpload(message, status, gatewaysWords);
}

QNetworkRequest requestTo(const QUrl& baseUri, const char* path) {
  QUrl target = baseUri;
  target.setPath(path);
  return QNetworkRequest(target);
}

void verifyHealth(const HttpResult& result, const QUrl& baseUri) {
  if (result.timedOut || result.socketFailure) {
    fail("Could not reach " + baseUri.toString().toStdString() +
         ". Check the gateway IP, Wi-Fi/network, and runtime service.");
  }
  if (!result.transportError.isEmpty()) fail(result.transportError.toStdString());
  // The body is not read: an oversize one only ended the request early.
  if (!isSuccessStatus(result.status))
    fail("Gateway health check returned " + std::to_string(result.status) + ".");
}

// The upload's reply as read on a worker thread.
struct UploadReply {
  int status = 0;
  std::optional<Json> object;  // none when the body is not a JSON object or was beyond the cap
};

// Fails an upload that got no reply to read; reports verifying once the reply is in.
HttpResult answeredUpload(const HttpResult& result, const std::function<void(DeployStage)>& report) {
  if (result.timedOut) fail(kUploadTimedOut);
  if (result.socketFailure) fail(kUploadUnreachable);
  if (!result.transportError.isEmpty()) fail(result.transportError.toStdString());
  report(DeployStage::verifying);
  return result;
}

UploadReply readUploadReply(const HttpResult& result) {
  return {result.status, result.oversize ? std::nullopt : gatewayReplyObject(result.body)};
}

// The outcome of the upload once its reply was read.
Json verifiedUpload(UploadReply upload, const QString& deployToken,
                    const std::function<void(DeployStage)>& report) {
  std::optional<Json>& reply = upload.object;
  if (!reply) failUpload(kNoDeployResponse, upload.status, false, deployToken);
  const auto success = reply->find("success");
  if (isSuccessStatus(upload.status) && success != reply->end() && success->is_boolean() &&
      success->get<bool>()) {
    report(DeployStage::success);
    return std::move(*reply);
  }
  const auto error = reply->find("error");
  if (error != reply->end() && error->is_string())
    failUpload(GatewayDeployService::withoutDeployToken(error->get<std::string>(), deployToken),
               upload.status, true, deployToken);
  failUpload("Gateway returned " + std::to_string(upload.status) + ".", upload.status, false, deployToken);
}

// The outcome of the upload, judged on the calling thread once its reply was read, so that the
// progress is reported where the caller shows it, before the outcome is known.
QFuture<Json> verifiedOnThisThread(QFuture<UploadReply> read, const QString& deployToken,
                                   const std::function<void(DeployStage)>& report) {
  auto outcome = std::make_shared<QPromise<Json>>();
  outcome->start();
  auto* watcher = new QFutureWatcher<UploadReply>;
  QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, outcome, deployToken, report] {
    watcher->deleteLater();
    try {
      QFuture<UploadReply> done = watcher->future();
      done.waitForFinished();  // throws the failure of the exchange
      if (done.resultCount() == 0) fail(kNoDeployResponse);
      // Taken, not copied, as the reply may be megabytes.
      outcome->addResult(verifiedUpload(done.takeResult(), deployToken, report));
    } catch (...) {
      outcome->setException(std::current_exception());
    }
    outcome->finish();
  });
  watcher->setFuture(std::move(read));
  return outcome->future();
}

}  // namespace

QFuture<void> GatewayDeployService::checkHealth(const QUrl& baseUri, int timeLimitMs) {
  // No token goes with the health check.
  return HttpExchange::send(requestTo(baseUri, "/health"), "GET", {}, timeLimitMs)
      .then([baseUri](const HttpResult& result) { verifyHealth(result, baseUri); });
}

QFuture<Json> GatewayDeployService::deploy(const QUrl& baseUri, const QString& deployToken,
                                           ProgressCallback onProgress, const Json& payload,
                                           DeployTimeLimits limits) {
  const QByteArray bytes = gatewayRequestBody(payload);
  const auto report = [onProgress = std::move(onProgress), size = bytes.size()](DeployStage stage) {
    const bool sized = stage == DeployStage::uploading || stage == DeployStage::success;
    if (onProgress) onProgress({stage, sized ? std::optional<long long>(size) : std::nullopt});
  };
  report(DeployStage::checking);
  // The reply is parsed on a worker thread, never on the window's.
  QFuture<UploadReply> read =
      checkHealth(baseUri, limits.healthMs)
          .then([baseUri, deployToken, bytes, report, limits] {
            QNetworkRequest request = requestTo(baseUri, "/api/project");
            request.setRawHeader("content-type", "application/json; charset=utf-8");
            setDeployToken(request, deployToken);
            report(DeployStage::uploading);
            return HttpExchange::send(request, "POST", bytes, limits.uploadMs);
          })
          .unwrap()
          .then([report](const HttpResult& result) { return answeredUpload(result, report); })
          .then(QtFuture::Launch::Async, [](const HttpResult& result) { return readUploadReply(result); });
  return verifiedOnThisThread(std::move(read), deployToken, report);
}

}  // namespace orbisane
