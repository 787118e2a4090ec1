/*
 * Builds the deploy block and the picker inputs, and instantiates the settings record.
 */
#include "models/CanSettings.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

// The keys are listed by hand, so a row added to fields() reaches the payload only when it is
// added here too.
Json CanSettings::toDeployJson() const {
  return Json{{"label", label()},
              {"device", device()},
              {"bitrate", bitrate()},
              {"listenOnly", listenOnly()},
              {"signals", field_json::write(canSignals())},
              {"commands", field_json::write(commands())}};
}

std::vector<NetworkInput> canSignalsAsPickerInputs(const std::vector<CanSignal>& signalList) {
  std::vector<NetworkInput> inputs;
  for (const CanSignal& signal : signalList) {
    // Skipped signals make the result shorter, so its indexes need not match those of signalList.
    if (signal.canId().empty()) continue;
    inputs.push_back(
        NetworkInput::pickable(signal.id(), "CAN - " + signal.name(), signal.effectiveValueId()));
  }
  return inputs;
}

template class TableRecord<CanSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
