#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QFuture>
#include <QString>
#include <QUrl>

#include "core/Json.h"
#include "services/DeployProgress.h"

class QNetworkRequest;

namespace orbisane {

// The time limits of the health check and of the upload after it; tests make them short.
struct DeployTimeLimits {
  int healthMs = 8000;
  int uploadMs = 60000;
};

// The rules every exchange with the gateway's admin API shares (the address the user typed becomes
// the base address of the requests and the text shown to the user; the deploy-token header), the
// health check and the deploy upload. Failures of the last two are GatewayDeployException.
class GatewayDeployService {
 public:
  static constexpr const char* kDefaultHost = "192.168.1.15";
  static constexpr int kDefaultPort = 3127;
  static constexpr const char* kTokenHeader = "X-Orbisane-Deploy-Token";

  using ProgressCallback = std::function<void(const DeployProgress&)>;

  // Scheme, host and port only: "10.0.0.7" gives http://10.0.0.7:3127; "https://" stays; a port the
  // text names stays; a path, query, fragment or user information is dropped. An address that
  // addressError refuses gives an empty URL: no port or host is ever guessed for it, and no request
  // goes to an empty URL (HttpExchange).
  static QUrl baseUri(const QString& address);

  // Why the address cannot reach a gateway, in a message that names it: a port that is not a number
  // from 1 to 65535 ("10.0.0.7:abc", ":99999"), no host (":3127"), or a host that is neither an IP
  // address nor a host name ("10.0.0", "10.0.0.7 x"). None for a usable address, and for an empty
  // one, which stands for the default address.
  static std::optional<QString> addressError(const QString& address);

  // "host:port" for display: nothing or blanks give "192.168.1.15:3127". An https address keeps its
  // scheme ("https://host:port"), so that the requests made from the shown text stay https.
  static QString normalizeAddress(const std::optional<QString>& address);

  // "512 B", "18 KB", "2.5 MB".
  static QString formatBytes(qint64 bytes);

  // The one place where the deploy token goes out: the header carries the trimmed token, and is left
  // out when that is empty.
  static void setDeployToken(QNetworkRequest& request, const QString& deployToken);

  // The text with the (trimmed) token masked wherever it occurs, so that a gateway that echoes the
  // token back never gets it shown or logged.
  static std::string withoutDeployToken(std::string text, const QString& deployToken);

  // GET /health without the token; completes when the gateway answers 2xx.
  static QFuture<void> checkHealth(const QUrl& baseUri, int timeLimitMs = DeployTimeLimits{}.healthMs);

  // Runs the health check, then POSTs the payload as compact UTF-8 JSON to /api/project and returns
  // the gateway's reply, which must say "success": true. Reports checking, uploading (with the byte
  // count, before the first byte is sent), verifying and success, in that order, on the UI thread;
  // the reply is parsed on a worker thread meanwhile.
  static QFuture<Json> deploy(const QUrl& baseUri, const QString& deployToken, ProgressCallback onProgress,
                              const Json& payload, DeployTimeLimits limits = {});
};

}  // namespace orbisane
