#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/CanCommand.h"
#include "models/CanSignal.h"
#include "models/NetworkInput.h"
#include "models/TableRecord.h"

namespace orbisane {

// The gateway's CAN port with its signals and commands (project key "can"). A value of the wrong
// JSON kind fails the read. Switching the port on or off saves at once.
struct CanSettings : TableRecord<CanSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "can";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"CAN"};  // no editor changes it
  ReadOnly<std::string> device{"can0"};
  ReadOnly<std::int64_t> bitrate{250000};  // not limited when read
  ReadOnly<bool> listenOnly;
  // "signals" in the file; the member has another name because Qt code reserves the word signals.
  ReadOnly<std::vector<CanSignal>> canSignals;
  ReadOnly<std::vector<CanCommand>> commands;

  // The block "can" under "systemFunctions" of the deploy payload: the settings without "enabled",
  // signals and commands as in the project file.
  Json toDeployJson() const;

  template <class R = CanSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("device", &R::device),
        field("bitrate", &R::bitrate),
        field("listenOnly", &R::listenOnly),
        field("signals", &R::canSignals),
        field("commands", &R::commands),
    };
    return table;
  }
};

// The signals as pickable inputs, in order: one per signal with a CAN id, named "CAN - " + its name,
// under its effective value id. Two signals may give the same value id.
std::vector<NetworkInput> canSignalsAsPickerInputs(const std::vector<CanSignal>& signalList);

// Instantiated once, in CanSettings.cpp.
extern template class TableRecord<CanSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
