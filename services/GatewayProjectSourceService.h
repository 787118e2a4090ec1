#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Json.h"

namespace orbisane {

// The project copy that travels with a deploy ("configuratorSource") and that the gateway hands back
// on request: the project file's text, gzip-compressed and written as Base64.
class GatewayProjectSourceService {
 public:
  static constexpr int kCompressionLevel = 6;

  // The project map in the project-file envelope (saved at the given moment), as UTF-8 text, gzip
  // (deflate at level 6) and Base64 (standard alphabet, padded, no line breaks).
  static std::string encodeForDeploy(const Json& projectMap, std::int64_t savedAtMicros);

  // The project-file text of such a value. Throws std::runtime_error when it is not Base64 or not gzip.
  static std::string decodeFromDeploy(std::string_view source);

  // gzip (RFC 1952) of the bytes at the given deflate level, and back.
  static std::string gzip(std::string_view bytes, int level = kCompressionLevel);
  static std::string gunzip(std::string_view bytes);
};

}  // namespace orbisane
