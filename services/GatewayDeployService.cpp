// The address rules, the deploy-token header and the byte-count text shared by every gateway call.
#include "services/GatewayDeployService.h"

#include <QNetworkRequest>

#include <cmath>

namespace orbisane {

namespace {

constexpr const char* kSecureScheme = "https://";

bool hasHttpScheme(const QString& text) {
  return text.startsWith("http://", Qt::CaseInsensitive) ||
         text.startsWith(kSecureScheme, Qt::CaseInsensitive);
}

// Whether "host:port" names its port; the colons inside an IPv6 literal's brackets do not count.
bool namesPort(const QString& hostAndPort) {
  const qsizetype bracket = hostAndPort.lastIndexOf(']');
  return hostAndPort.mid(bracket + 1).contains(':');
}

}  // namespace

QUrl GatewayDeployService::baseUri(const QString& address) {
  QString text = address.trimmed();
  if (text.isEmpty()) text = QStringLiteral("%1:%2").arg(kDefaultHost).arg(kDefaultPort);
  if (!hasHttpScheme(text)) text.prepend("http://");
  const QUrl parsed(text);
  QUrl base;
  base.setScheme(parsed.scheme().toLower());
  base.setHost(parsed.host());
  base.setPort(parsed.port(kDefaultPort));
  return base;
}

QString GatewayDeployService::normalizeAddress(const std::optional<QString>& address) {
  QString text = address.value_or(QString()).trimmed();
  if (text.isEmpty()) text = kDefaultHost;
  const bool secure = text.startsWith(kSecureScheme, Qt::CaseInsensitive);
  if (hasHttpScheme(text)) text.remove(0, text.indexOf("://") + 3);
  if (const qsizetype slash = text.indexOf('/'); slash >= 0) text.truncate(slash);
  if (!namesPort(text)) text += QStringLiteral(":%1").arg(kDefaultPort);
  return secure ? kSecureScheme + text : text;
}

QString GatewayDeployService::formatBytes(qint64 bytes) {
  constexpr qint64 kKibibyte = 1024;
  constexpr qint64 kMebibyte = 1024 * 1024;
  if (bytes < kKibibyte) return QStringLiteral("%1 B").arg(bytes);
  if (bytes >= kMebibyte)
    return QStringLiteral("%1 MB").arg(static_cast<double>(bytes) / kMebibyte, 0, 'f', 1);
  // Halves upward.
  return QStringLiteral("%1 KB").arg(
      static_cast<qint64>(std::floor(static_cast<double>(bytes) / kKibibyte + 0.5)));
}

void GatewayDeployService::setDeployToken(QNetworkRequest& request, const QString& deployToken) {
  const QString token = deployToken.trimmed();
  if (!token.isEmpty()) request.setRawHeader(kTokenHeader, token.toUtf8());
}

std::string GatewayDeployService::withoutDeployToken(std::string text, const QString& deployToken) {
  const std::string token = deployToken.trimmed().toStdString();
  if (token.empty()) return text;
  constexpr std::string_view kMask = "***";
  for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + kMask.size()))
    text.replace(at, token.size(), kMask);
  return text;
}

}  // namespace orbisane
