#include "models/ZigbeeEndpoint.h"

#include "utils/JsonNumberList.h"

namespace orbisane {

ZigbeeEndpoint ZigbeeEndpoint::fromJson(const Json& map) {
  const JsonFields fields(map, ReadMode::Strict);
  // The endpoint's number is read, and so checked, but not kept.
  fields.integer<std::int64_t>(fields.value("ID") != nullptr ? "ID" : "id", 0);
  wholeNumberList(fields, "outputClusters");
  return ZigbeeEndpoint{wholeNumberList(fields, "inputClusters").value_or(std::vector<std::int64_t>{})};
}

}  // namespace orbisane
