#include "services/GatewayDeployService.h"

#include <cmath>

namespace orbisane {

namespace {
bool hasHttpScheme(const QString& text) {
  return text.startsWith("http://", Qt::CaseInsensitive) || text.startsWith("https://", Qt::CaseInsensitive);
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
  for (const char* scheme : {"http://", "https://"}) {
    if (text.startsWith(scheme, Qt::CaseInsensitive)) text.remove(0, static_cast<int>(qstrlen(scheme)));
  }
  if (const qsizetype slash = text.indexOf('/'); slash >= 0) text.truncate(slash);
  if (!text.contains(':')) text += QStringLiteral(":%1").arg(kDefaultPort);
  return text;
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

}  // namespace orbisane
