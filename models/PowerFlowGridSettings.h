#pragma once

#include <tuple>

#include "models/FlowSignal.h"
#include "models/TableRecord.h"

namespace orbisane {

// The grid signals of the power flow manager. Read strictly; a missing or null signal is its slot's
// default.
struct PowerFlowGridSettings : TableRecord<PowerFlowGridSettings, UnknownKeys::KeptAfter> {
  ReadOnly<FlowSignal> consumedPower{FlowSignal::slot("W")};
  ReadOnly<FlowSignal> consumedEnergy{FlowSignal::slot("kWh")};
  ReadOnly<FlowSignal> exportedEnergy{FlowSignal::slot("kWh")};

  template <class R = PowerFlowGridSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("consumedPower", &R::consumedPower),
        field("consumedEnergy", &R::consumedEnergy),
        field("exportedEnergy", &R::exportedEnergy),
    };
    return table;
  }
};

// Instantiated once, in PowerFlowGridSettings.cpp.
extern template class TableRecord<PowerFlowGridSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
