/*
 * Reads a signal through its field table first, then fills in the slot's unit where the map gave
 * none.
 */
#include "models/FlowSignal.h"

#include "models/TableRecordDefinitions.h"
#include "utils/JsonRead.h"

namespace orbisane {

FlowSignal FlowSignal::slot(std::string_view unit) {
  return FlowSignal{}.with(&FlowSignal::unit, std::string(unit));
}

FlowSignal FlowSignal::fromJson(const Json& map, std::string_view defaultUnit) {
  FlowSignal signal = TableRecord::fromJson(map);
  // A unit stored as the empty text counts as given, so the default does not replace it.
  if (JsonFields(map).value("unit") != nullptr) return signal;
  return signal.with(&FlowSignal::unit, std::string(defaultUnit));
}

FlowSignal FlowSignal::fromJson(const Json& map, const FlowSignal& slotDefault) {
  return fromJson(map, slotDefault.unit());
}

template class TableRecord<FlowSignal, UnknownKeys::KeptAfter>;

}  // namespace orbisane
