/*
 * Turns a camera's loosely typed JSON settings into one masked text: the small readers absorb
 * missing keys and values of the wrong kind, so the builder only has to test for empty texts.
 */
#include "models/CameraStreamUrl.h"

#include <cstdint>

#include "utils/Text.h"

namespace orbisane {

namespace {

// The pointer leads into properties itself, so it is usable only while that object lives
// unchanged; null stands for a missing key or a value that is not an object.
const Json* valueOf(const Json& properties, const char* key) {
  if (!properties.is_object()) return nullptr;
  const auto found = properties.find(key);
  return found == properties.end() ? nullptr : &*found;
}

// Only a stored false turns a flag off: a missing key, or a value such as 0 or "no", counts as
// true.
bool flagOf(const Json& properties, const char* key) {
  const Json* value = valueOf(properties, key);
  return value == nullptr || !value->is_boolean() || value->get<bool>();
}

// A stored text as it stands; a whole number as its digits; anything else as the empty text.
std::string rawTextOf(const Json& properties, const char* key) {
  const Json* value = valueOf(properties, key);
  if (value == nullptr) return {};
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number_integer()) return value->dump();
  return {};
}

std::string trimmedTextOf(const Json& properties, const char* key) {
  return text::trim(rawTextOf(properties, key));
}

}  // namespace

std::string buildCameraStreamUrl(const Json& properties) {
  const bool rtsp = flagOf(properties, "cameraUseRtsp");
  const bool local = flagOf(properties, "cameraUseLocalConnection");
  const std::string address =
      trimmedTextOf(properties, local ? "cameraLocalAddress" : "cameraExternalAddress");
  if (!rtsp || address.empty()) return {};
  // Port and address follow the same flag, so a local address is not combined with the external
  // port.
  const std::string port = trimmedTextOf(properties, local ? "cameraLocalPort" : "cameraExternalPort");
  const std::string user = trimmedTextOf(properties, "cameraUsername");
  const bool hasPassword = !rawTextOf(properties, "cameraPassword").empty();
  const std::string path = trimmedTextOf(properties, "cameraImagePath");
  std::string url = "rtsp://";
  if (!user.empty()) url += user + (hasPassword ? ":****" : "") + "@";
  url += address;
  if (!port.empty()) url += ":" + port;
  if (!path.empty()) url += "/" + path;
  return url;
}

}  // namespace orbisane
