#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/GateConfig.h"
#include "models/NetworkInput.h"
#include "models/TableRecord.h"

namespace orbisane {

// The gate controller: the motorised gates that the gateway watches and drives (project key
// "gateController"). Read very tolerantly: the service is on only for the JSON value true, a "gates"
// that is not a list gives none and its entries that are not objects are left out; only a "label"
// that is neither a text nor null fails the read. Every gate read keeps a unique id: a gate read
// without an id, or with the id of a gate before it, gets the next free "gate-" id. Switching the
// service saves at once.
struct GateControllerSettings : TableRecord<GateControllerSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "gateController";
  static constexpr std::string_view componentId = "gate-controller";
  static constexpr ReadMode readMode = ReadMode::Tolerant;

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Gate Controller"};
  ReadOnly<std::vector<GateConfig>> gates;

  static GateControllerSettings fromJson(const Json& map);

  // The first gate whose id equals the text, or nullptr. Valid as long as this record lives.
  const GateConfig* gateById(std::string_view id) const;

  // "gate-" and the first k, from the number of gates + 1 up, that no gate uses.
  std::string nextGateId() const;

  // The number of gates that are enabled and not complete.
  int notFinishedCount() const;

  // The "gate-controller" block under "systemFunctions": {"gates": the enabled gates as in the project
  // file}. The label is not deployed.
  Json toDeployJson() const;

  template <class R = GateControllerSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label).readAs(ReadMode::Strict),
        field("gates", &R::gates),
    };
    return table;
  }
};

// The six values that every gate publishes, as pickable inputs, for every gate in list order (enabled
// or not): state, moving, countdown, pending, warning and fault under "gate:" + id + ":" + key.
std::vector<NetworkInput> gateControllerAsPickerInputs(const GateControllerSettings& settings);

// Instantiated once, in GateControllerSettings.cpp.
extern template class TableRecord<GateControllerSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
