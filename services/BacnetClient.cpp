/*
 * Builds the two BACnet admin requests and reads their replies into typed lists. Discovery sends
 * its input as a JSON body, the object listing as query parameters. Both replies pass through one
 * list reader that calls a per-entry function, which in turn uses the small field accessors. Those
 * take an absent or null field as a default and throw on a wrong kind; thrown inside the
 * continuation, the error fails the returned future.
 */
#include "services/BacnetClient.h"

#include <cmath>
#include <string_view>

#include "models/BacnetDevice.h"
#include "utils/JsonRead.h"

namespace orbisane {

namespace {

// Names the field in the text, so a list sent under "name" ends in "instead of a text."
[[noreturn]] void wrongKind(std::string_view key, const Json& value, const char* expected) {
  throw JsonTypeError("The gateway's BACnet reply has \"" + std::string(key) + "\" as " +
                      jsonKindName(value) + " instead of " + expected + ".");
}

// The value under the key, or none when it is absent or null.
const Json* present(const Json& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() || found->is_null() ? nullptr : &*found;
}

// The fallback stands in for an absent or null field only; an empty text that was sent stays
// empty.
std::string textAt(const Json& map, std::string_view key, std::string fallback = {}) {
  const Json* value = present(map, key);
  if (value == nullptr) return fallback;
  if (!value->is_string()) wrongKind(key, *value, "a text");
  return value->get<std::string>();
}

// None keeps a missing number apart from a real 0.
std::optional<double> numberAt(const Json& map, std::string_view key) {
  const Json* value = present(map, key);
  if (value == nullptr) return std::nullopt;
  if (!value->is_number()) wrongKind(key, *value, "a number");
  return value->get<double>();
}

// A number cut toward zero to a whole number.
int wholeAt(const Json& map, std::string_view key) {
  // Absent and null both give 0, so a caller cannot tell a missing instance from instance 0.
  const Json* value = present(map, key);
  if (value == nullptr) return 0;
  if (!value->is_number()) wrongKind(key, *value, "a number");
  return saturatingInteger<int>(*value);
}

bool flagAt(const Json& map, std::string_view key) {
  const Json* value = present(map, key);
  if (value == nullptr) return false;
  if (!value->is_boolean()) wrongKind(key, *value, "true or false");
  return value->get<bool>();
}

// The objects of the list under the key (absent: none); other entries are skipped.
template <class Item>
std::vector<Item> listAt(const Json& reply, std::string_view key, Item (*read)(const Json&)) {
  std::vector<Item> items;
  const Json* list = present(reply, key);
  if (list == nullptr) return items;
  // Throws rather than giving an empty list, so a malformed reply is not mistaken for "nothing
  // found".
  if (!list->is_array()) wrongKind(key, *list, "a list");
  for (const Json& entry : *list) {
    // The list [{"name": "A"}, 5] gives one item. An object with a field of the wrong kind is not
    // skipped: its reader throws and the whole list is lost.
    if (entry.is_object()) items.push_back(read(entry));
  }
  return items;
}

BacnetFoundDevice foundDevice(const Json& map) {
  // The values are matched by position, so their order must follow that of BacnetFoundDevice.
  return {textAt(map, "address"), wholeAt(map, "deviceInstance"), textAt(map, "name"), textAt(map, "vendor")};
}

BacnetOfferedPoint offeredPoint(const Json& map) {
  BacnetOfferedPoint point;
  // Passes the model's own initial type as the fallback, so a reply without "type" leaves it
  // unchanged.
  point.type = textAt(map, "type", point.type);
  point.instance = wholeAt(map, "instance");
  point.name = textAt(map, "name");
  point.description = textAt(map, "description");
  point.writable = flagAt(map, "writable");
  point.value = numberAt(map, "value");
  return point;
}

}  // namespace

QFuture<std::vector<BacnetFoundDevice>> BacnetClient::discover(const GatewayLink& gateway,
                                                               const QString& address,
                                                               const std::optional<BacnetMstpSettings>& line,
                                                               int timeLimitMs) {
  Json body = {{"address", address.toStdString()}};
  // Without a line the body holds the address alone; neither "transport" nor "mstp" is sent.
  if (line) {
    body["transport"] = "mstp";
    body["mstp"] = line->toJson();
  }
  GatewayAdminRequest request;
  request.path = "/api/gateway/bacnet/discover";
  request.notFoundMessage = kNotFound;
  request.body = std::move(body);
  request.timeoutMs = timeLimitMs;
  return gateway.adminCall(request).then(
      [](const Json& reply) { return listAt<BacnetFoundDevice>(reply, "devices", &foundDevice); });
}

QFuture<std::vector<BacnetOfferedPoint>> BacnetClient::objects(const GatewayLink& gateway,
                                                               const QString& address, int deviceInstance,
                                                               const std::optional<BacnetMstpSettings>& line,
                                                               int timeLimitMs) {
  GatewayAdminRequest request;
  request.path = "/api/gateway/bacnet/objects";
  request.notFoundMessage = kNotFound;
  request.timeoutMs = timeLimitMs;
  request.query = {{"address", address}, {"instance", QString::number(deviceInstance)}};
  // Both conditions are needed: a caller may pass its line for any device, and it is left out when
  // the address is not an MS/TP one. Unlike discovery, this sends four single values and not the
  // line's "enabled".
  if (line && bacnetIsMstpAddress(address.toStdString())) {
    request.query.push_back({"device", QString::fromStdString(line->device())});
    request.query.push_back({"baudRate", QString::number(line->baudRate())});
    request.query.push_back({"mac", QString::number(line->mac())});
    request.query.push_back({"maxMaster", QString::number(line->maxMaster())});
  }
  return gateway.adminCall(request).then(
      [](const Json& reply) { return listAt<BacnetOfferedPoint>(reply, "points", &offeredPoint); });
}

}  // namespace orbisane
