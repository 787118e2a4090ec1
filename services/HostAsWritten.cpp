#include "services/HostAsWritten.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace orbisane {

bool isHostAsWritten(const QString& host) {
  static const QRegularExpression kDigitsAndDots(QStringLiteral("^[0-9.]+$"));
  static const QRegularExpression kIpv4(QStringLiteral(
      "^((25[0-5]|2[0-4][0-9]|1[0-9]{2}|[1-9]?[0-9])\\.){3}(25[0-5]|2[0-4][0-9]|1[0-9]{2}|[1-9]?[0-9])$"));
  if (kDigitsAndDots.match(host).hasMatch()) return kIpv4.match(host).hasMatch();
  QUrl url;
  url.setScheme(QStringLiteral("http"));
  url.setHost(host, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return false;
  // Brackets hold an IPv6 address only: the URL would read "[v1.name]" as the host name "v1.name".
  if (host.startsWith('[')) return QHostAddress(url.host()).protocol() == QAbstractSocket::IPv6Protocol;
  return url.host().compare(host, Qt::CaseInsensitive) == 0;
}

}  // namespace orbisane
