/*
 * Reads the coordinator's state from a JSON object, with false or 0 as each field's fallback.
 */
#include "models/ZigbeeCoordinatorStatus.h"

#include "utils/JsonRead.h"

namespace orbisane {

ZigbeeCoordinatorStatus ZigbeeCoordinatorStatus::fromJson(const Json& map) {
  const JsonFields fields(map, ReadMode::Strict);
  // Designated initialisers must stay in the order in which the struct declares its members.
  return ZigbeeCoordinatorStatus{
      .running = fields.flag("running", false),
      .permitJoin = fields.flag("permitJoin", false),
      .deviceCount = fields.integer<std::int64_t>("deviceCount", 0),
  };
}

}  // namespace orbisane
