#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QDateTime>
#include <QFuture>
#include <QString>
#include <QUrl>

#include "core/Json.h"
#include "services/GatewayProject.h"
#include "services/HttpExchange.h"

namespace orbisane {

// The time limits and the size cap of a project-source download; tests make them small.
struct ProjectSourceLimits {
  int healthMs = 8000;
  int downloadMs = 90000;                 // the whole download after the health check
  qint64 maxBytes = 256LL * 1024 * 1024;  // a reply beyond this is not taken in
};

// The project copy that travels with a deploy ("configuratorSource") and that the gateway hands back
// on request: the project file's text, gzip-compressed and written as Base64 on the way out, plain
// project-file text on the way back.
class GatewayProjectSourceService {
 public:
  static constexpr int kSavedAtWindow = 400;  // characters at the start of the text where "savedAt" is

  // Runs the health check, then downloads GET /api/project/source (with the deploy token when there
  // is one) and checks that it is a project file. Fails with GatewayDeployException carrying the
  // user's message. The reply is read and checked on a worker thread and the future completes there;
  // the project itself is read from the text only when it is asked for (GatewayProject::project).
  static QFuture<GatewayProject> fetch(const QUrl& base, const QString& deployToken,
                                       ProjectSourceLimits limits = {});

  // The envelope's "savedAt" as the first match in the first 400 characters of the text; a time
  // without a zone is local. None when there is no match or it is not an ISO-8601 time.
  static std::optional<QDateTime> readSavedAt(std::string_view text);

  static constexpr int kCompressionLevel = 6;

  // The project map in the project-file envelope (saved at the given moment), as UTF-8 text, gzip
  // (deflate at level 6) and Base64 (standard alphabet, padded, no line breaks).
  static std::string encodeForDeploy(const Json& projectMap, std::int64_t savedAtMicros);

  // The project-file text of such a value. Throws std::runtime_error when it is not Base64 or not gzip.
  static std::string decodeFromDeploy(std::string_view source);

  // gzip (RFC 1952) of the bytes at the given deflate level, and back.
  static std::string gzip(std::string_view bytes, int level = kCompressionLevel);
  static std::string gunzip(std::string_view bytes);

 private:
  // The reply of GET /api/project/source.
  static QFuture<HttpResult> get(const QUrl& base, const QString& deployToken, ProjectSourceLimits limits);
};

}  // namespace orbisane
