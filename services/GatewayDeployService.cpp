// The address rules, the deploy-token header and the byte-count text shared by every gateway call.
#include "services/GatewayDeployService.h"

#include <QNetworkRequest>
#include <QRegularExpression>

#include <cmath>

#include "services/HostAsWritten.h"
#include "utils/SecretValues.h"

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

// The host and the port text of an address, the scheme, user information, path, query and fragment
// left out: "https://ann@10.0.0.7:8443/x" gives "10.0.0.7" and "8443"; "[::1]:80" gives "[::1]" and "80".
struct AddressParts {
  QString host;
  std::optional<QString> port;  // none when the address names no port
};

AddressParts partsOf(QString text) {
  if (hasHttpScheme(text)) text.remove(0, text.indexOf("://") + 3);
  static const QRegularExpression kAuthorityEnd(QStringLiteral("[/?#]"));
  if (const qsizetype end = text.indexOf(kAuthorityEnd); end >= 0) text.truncate(end);
  if (const qsizetype at = text.lastIndexOf('@'); at >= 0) text.remove(0, at + 1);
  const qsizetype bracket = text.startsWith('[') ? text.indexOf(']') : -1;
  const qsizetype colon = text.indexOf(':', bracket + 1);
  if (text.startsWith('[') && bracket < 0) return {text, std::nullopt};  // an unclosed IPv6 literal
  if (colon < 0) return {text, std::nullopt};
  return {text.left(colon), text.mid(colon + 1)};
}

bool isPort(const QString& text) {
  static const QRegularExpression kDigits(QStringLiteral("^[0-9]{1,5}$"));
  if (!kDigits.match(text).hasMatch()) return false;
  const int port = text.toInt();
  return port >= 1 && port <= 65535;
}

}  // namespace

std::optional<QString> GatewayDeployService::addressError(const QString& address) {
  const QString text = address.trimmed();
  if (text.isEmpty()) return std::nullopt;
  const AddressParts parts = partsOf(text);
  const auto refused = [&text](const QString& why) {
    return QStringLiteral("The gateway address \"%1\" is not valid: %2").arg(text, why);
  };
  if (parts.port && !isPort(*parts.port))
    return refused(QStringLiteral("the port must be a number from 1 to 65535."));
  if (parts.host.isEmpty()) {
    return refused(QStringLiteral(
        "it has no host. Enter the gateway's IP address or host name, for example 192.168.1.15."));
  }
  if (!isHostAsWritten(parts.host)) {
    return refused(QStringLiteral("\"%1\" is not an IP address or host name.").arg(parts.host));
  }
  return std::nullopt;
}

QUrl GatewayDeployService::baseUri(const QString& address) {
  if (addressError(address)) return {};
  QString text = address.trimmed();
  if (text.isEmpty()) text = QStringLiteral("%1:%2").arg(kDefaultHost).arg(kDefaultPort);
  if (!hasHttpScheme(text)) text.prepend("http://");
  const QUrl parsed(text);
  // A text that does not read as a URL still yields a host, one that the checks above never saw.
  if (!parsed.isValid()) return {};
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
  return withSecretMasked(std::move(text), deployToken.trimmed().toStdString(), "***");
}

}  // namespace orbisane
