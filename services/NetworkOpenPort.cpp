/*
 * Reads a scanned port strictly, with port 0 when the key is missing, and joins number and service
 * for display.
 */
#include "services/NetworkOpenPort.h"

#include "utils/JsonRead.h"

namespace orbisane {

std::string NetworkOpenPort::text() const {
  const std::string number = std::to_string(port);
  return service.empty() ? number : number + " " + service;
}

NetworkOpenPort NetworkOpenPort::fromJson(const Json& map) {
  const JsonFields fields(map, ReadMode::Strict);
  return {fields.integer<int>("port", 0), fields.text("service")};
}

}  // namespace orbisane
