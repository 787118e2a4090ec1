#pragma once

#include <optional>

#include <QString>
#include <QUrl>

namespace orbisane {

// The rules every exchange with the gateway's admin API shares: the address the user typed becomes
// the base address of the requests and the text shown to the user.
class GatewayDeployService {
 public:
  static constexpr const char* kDefaultHost = "192.168.1.15";
  static constexpr int kDefaultPort = 3127;
  static constexpr const char* kTokenHeader = "X-Orbisane-Deploy-Token";

  // Scheme, host and port only: "10.0.0.7" gives http://10.0.0.7:3127; a port the text names stays;
  // a path, query, fragment or user information is dropped.
  static QUrl baseUri(const QString& address);

  // "host:port" for display: nothing or blanks give "192.168.1.15:3127".
  static QString normalizeAddress(const std::optional<QString>& address);

  // "512 B", "18 KB", "2.5 MB".
  static QString formatBytes(qint64 bytes);
};

}  // namespace orbisane
