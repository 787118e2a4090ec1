#include "models/FlowSignal.h"

#include "models/TableRecordDefinitions.h"
#include "utils/JsonRead.h"

namespace orbisane {

FlowSignal FlowSignal::slot(std::string_view unit) {
  FlowSignal signal;
  signal.unit = std::string(unit);
  return signal;
}

FlowSignal FlowSignal::fromJson(const Json& map, std::string_view defaultUnit) {
  FlowSignal signal = TableRecord::fromJson(map);
  if (JsonFields(map).value("unit") == nullptr) signal.unit = std::string(defaultUnit);
  return signal;
}

FlowSignal FlowSignal::fromJson(const Json& map, const FlowSignal& slotDefault) {
  return fromJson(map, slotDefault.unit);
}

template class TableRecord<FlowSignal, UnknownKeys::KeptAfter>;

}  // namespace orbisane
