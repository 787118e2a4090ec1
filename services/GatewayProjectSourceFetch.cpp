// The download of the project a gateway was last deployed with.
#include <QNetworkRequest>
#include <QRegularExpression>

#include "services/GatewayDeployService.h"
#include "services/GatewayExceptions.h"
#include "services/GatewayJson.h"
#include "services/GatewayProjectSourceService.h"
#include "services/GatewayTokenHelp.h"
#include "services/HttpExchange.h"
#include "services/ProjectFileService.h"
#include "services/ProjectTextSecrets.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

constexpr const char* kSourcePath = "/api/project/source";
constexpr const char* kTimedOut = "The gateway did not send the project within 90 seconds.";
constexpr const char* kNotAProjectFile = "The gateway sent something that is not a Orbisane project file.";

[[noreturn]] void fail(const std::string& message) { throw GatewayDeployException(message); }

bool isSuccessStatus(int status) { return status >= 200 && status <= 299; }

std::string unreachable(const QUrl& base) {
  return "Could not reach " + base.toString().toStdString() +
         ". Check the gateway IP, Wi-Fi/network, and runtime service.";
}

// The text of a refused download: the reply's "error" text, else the status code.
[[noreturn]] void failWithStatus(const HttpResult& result, const QString& deployToken) {
  const std::optional<Json> reply = result.oversize ? std::nullopt : gatewayReplyObject(result.body);
  if (reply) {
    const auto error = reply->find("error");
    if (error != reply->end() && error->is_string())
      fail(GatewayDeployService::withoutDeployToken(error->get<std::string>(), deployToken));
  }
  fail("The gateway answered " + std::to_string(result.status) + ".");
}

// The reply's text after the status rules: its body itself, the largest thing a download holds, handed
// on without a copy.
QByteArray sourceText(HttpResult result, const QUrl& base, const QString& deployToken) {
  if (result.timedOut) fail(kTimedOut);
  if (result.socketFailure) fail(unreachable(base));
  if (!result.transportError.isEmpty()) fail(result.transportError.toStdString());
  if (result.status == 401) fail(token_help::kWrongToken);
  if (!isSuccessStatus(result.status)) failWithStatus(result, deployToken);
  // A body beyond the cap was not taken in: no project file is that big.
  if (result.oversize) fail(kNotAProjectFile);
  return std::move(result.body);
}

// The downloaded project: the text, checked as a project file without building the project (its
// tree would cost several times the text), with what the dialog shows of it.
GatewayProject projectOf(QByteArray body) {
  GatewayProject downloaded;
  downloaded.rawText = std::move(body);
  const std::string_view text = downloaded.text();
  downloaded.savedAt = GatewayProjectSourceService::readSavedAt(text);
  try {
    downloaded.nameText = ProjectFileService::check(text);
  } catch (const ProjectFormatError&) {
    fail(kNotAProjectFile);
  }
  downloaded.characters = text::characterCount(text);
  downloaded.sealedText = ProjectTextSecrets::sealed(text);
  return downloaded;
}

}  // namespace

std::optional<QDateTime> GatewayProjectSourceService::readSavedAt(std::string_view text) {
  static const QRegularExpression savedAt(QStringLiteral(R"re("savedAt":\s*"([^"]*)")re"),
                                          QRegularExpression::UseUnicodePropertiesOption);
  const std::string_view start = text::leadingCharacters(text, kSavedAtWindow);
  const QRegularExpressionMatch match =
      savedAt.match(QString::fromUtf8(start.data(), static_cast<qsizetype>(start.size())));
  if (!match.hasMatch()) return std::nullopt;
  const QDateTime time = QDateTime::fromString(match.captured(1), Qt::ISODateWithMs);
  if (!time.isValid()) return std::nullopt;
  return time;
}

QFuture<HttpResult> GatewayProjectSourceService::get(const QUrl& base, const QString& deployToken,
                                                     ProjectSourceLimits limits) {
  QUrl target = base;
  target.setPath(kSourcePath);
  QNetworkRequest request(target);
  GatewayDeployService::setDeployToken(request, deployToken);
  return HttpExchange::send(request, "GET", {}, limits.downloadMs, limits.maxBytes);
}

QFuture<GatewayProject> GatewayProjectSourceService::fetch(const QUrl& base, const QString& deployToken,
                                                           ProjectSourceLimits limits) {
  // The reply may be a project of many megabytes: it is read and checked on a worker thread, never
  // on the thread that received it (the window's); a caller on that thread takes the result from a
  // watcher. The futures hand on the exchange's result, whose body is shared, not copied, and the
  // downloaded project keeps that body as its text.
  return GatewayDeployService::checkHealth(base, limits.healthMs)
      .then([base, deployToken, limits] { return get(base, deployToken, limits); })
      .unwrap()
      .then(QtFuture::Launch::Async, [base, deployToken](HttpResult reply) {
        return projectOf(sourceText(std::move(reply), base, deployToken));
      });
}

}  // namespace orbisane
