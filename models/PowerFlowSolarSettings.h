#pragma once

#include <string>
#include <tuple>

#include "models/FlowSignal.h"
#include "models/TableRecord.h"

namespace orbisane {

// The solar source and signals of the power flow manager. Read strictly, nothing clamped: the source
// keeps any text, the port is cut to a whole number and not bounded.
struct PowerFlowSolarSettings : TableRecord<PowerFlowSolarSettings, UnknownKeys::KeptAfter> {
  // "generic", "fronius-api", "fronius-modbus", "sma" or "solaredge"
  ReadOnly<std::string> source{"generic"};
  ReadOnly<std::string> inverterIp;  // used when the source is not "generic"
  ReadOnly<int> inverterPort{502};   // used when the source is not "generic"
  ReadOnly<FlowSignal> productionPower{FlowSignal::slot("W")};
  ReadOnly<FlowSignal> producedEnergy{FlowSignal::slot("kWh")};

  template <class R = PowerFlowSolarSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("source", &R::source),
        field("inverterIp", &R::inverterIp),
        field("inverterPort", &R::inverterPort),
        field("productionPower", &R::productionPower),
        field("producedEnergy", &R::producedEnergy),
    };
    return table;
  }
};

// Instantiated once, in PowerFlowSolarSettings.cpp.
extern template class TableRecord<PowerFlowSolarSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
