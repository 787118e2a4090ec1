#pragma once

#include <tuple>

#include "models/FlowSignal.h"
#include "models/TableRecord.h"

namespace orbisane {

// The battery storage of the power flow manager: whether there is one, and its signals. Read strictly.
struct PowerFlowBatterySettings : TableRecord<PowerFlowBatterySettings, UnknownKeys::KeptAfter> {
  ReadOnly<bool> enabled{false};
  ReadOnly<FlowSignal> stateOfCharge{FlowSignal::slot("%")};
  ReadOnly<FlowSignal> storedEnergy{FlowSignal::slot("kWh")};
  ReadOnly<FlowSignal> flowPower{FlowSignal::slot("W")};  // charge positive, discharge negative

  template <class R = PowerFlowBatterySettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled),
        field("stateOfCharge", &R::stateOfCharge),
        field("storedEnergy", &R::storedEnergy),
        field("flowPower", &R::flowPower),
    };
    return table;
  }
};

// Instantiated once, in PowerFlowBatterySettings.cpp.
extern template class TableRecord<PowerFlowBatterySettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
