#pragma once

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"
#include "models/TextMap.h"

namespace orbisane {

// One of the 19 values a grid meter can deliver.
struct GridMeterField {
  std::string_view key;
  std::string_view label;
  std::string_view unit;  // empty: none (the power factor)
  std::string_view defaultDpt;
  bool threePhaseOnly;

  // "Voltage and current", "Power", "Energy consumed (import)" or "Energy generated (export)".
  std::string_view formGroup() const;
};

inline constexpr std::array<GridMeterField, 19> kGridMeterFields = {{
    {"voltageL1", "Voltage L1", "V", "14.027", false},
    {"voltageL2", "Voltage L2", "V", "14.027", true},
    {"voltageL3", "Voltage L3", "V", "14.027", true},
    {"currentL1", "Current L1", "A", "14.019", false},
    {"currentL2", "Current L2", "A", "14.019", true},
    {"currentL3", "Current L3", "A", "14.019", true},
    {"frequency", "Frequency", "Hz", "14.033", false},
    {"activePower", "Active power (consumption +, generation -)", "kW", "9.024", false},
    {"powerFactor", "Power factor", "", "14.057", false},
    {"consumedTotal", "Consumed energy - total", "kWh", "13.013", false},
    {"generatedTotal", "Generated energy - total", "kWh", "13.013", false},
    {"consumedDay", "Consumed energy - today", "kWh", "13.013", false},
    {"generatedDay", "Generated energy - today", "kWh", "13.013", false},
    {"consumedPrevDay", "Consumed energy - yesterday", "kWh", "13.013", false},
    {"generatedPrevDay", "Generated energy - yesterday", "kWh", "13.013", false},
    {"consumedMonth", "Consumed energy - this month", "kWh", "13.013", false},
    {"generatedMonth", "Generated energy - this month", "kWh", "13.013", false},
    {"consumedPrevMonth", "Consumed energy - last month", "kWh", "13.013", false},
    {"generatedPrevMonth", "Generated energy - last month", "kWh", "13.013", false},
}};

// A value format the form offers: the DPT it stores and its label.
struct GridMeterDptChoice {
  std::string_view dpt;
  std::string_view label;
};

inline constexpr std::array<GridMeterDptChoice, 4> kGridMeterDptChoices = {{
    {"9.024", "2-byte float (DPT 9)"},
    {"14.056", "4-byte float (DPT 14)"},
    {"13.013", "4-byte signed counter (DPT 13)"},
    {"12.001", "4-byte unsigned counter (DPT 12)"},
}};

// The value-format choice that shows a DPT, by the text before its first ".": "9" gives "9.024", "12"
// "12.001", "13" "13.013", anything else "14.056".
std::string_view gridMeterDptOption(std::string_view dpt);

// The grid meter: a KNX or Modbus meter at the grid connection (project key "gridMeter"). "enabled",
// "label" and "phaseType" are read strictly; "source" is "modbus" and "powerUnit" "W" only when
// stored exactly so; a map that is not an object reads as empty. Switching it saves at once.
struct GridMeterSettings : TableRecord<GridMeterSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "gridMeter";
  static constexpr std::string_view componentId = "grid-meter";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Grid Meter"};
  ReadOnly<std::string> source{"knx"};       // or "modbus"
  ReadOnly<std::string> phaseType{"three"};  // "single" or "three"; any other text acts as single
  ReadOnly<std::string> powerUnit{"kW"};     // or "W"
  ReadOnly<TextMap> addresses;               // value key → KNX group address
  ReadOnly<TextMap> dpts;                    // value key → chosen DPT
  ReadOnly<TextMap> bindings;                // value key → Modbus value id

  bool isModbus() const { return source() == "modbus"; }
  std::string addressOf(std::string_view key) const { return addresses().at(key); }
  std::string bindingOf(std::string_view key) const { return bindings().at(key); }
  // The binding (Modbus meter) or the address (KNX meter) of the key is not blank.
  bool isMapped(std::string_view key) const;
  // The rows in table order; the three-phase-only rows only when phaseType is exactly "three".
  std::vector<GridMeterField> visibleFields() const;
  // Any of the 19 rows, shown or not, is mapped.
  bool hasAnyMapping() const;
  // The row's stored DPT when not empty; else "14.056" for active power in W; else its default.
  std::string dptOf(const GridMeterField& row) const;

  // The "grid-meter" block under "systemFunctions": label, source, phase type, power unit, then the
  // mapped visible rows of the meter's own kind (trimmed) and an empty object for the other kind.
  Json toDeployJson() const;

  static bool isSource(const std::string& value) { return value == "knx" || value == "modbus"; }
  static bool isPowerUnit(const std::string& value) { return value == "kW" || value == "W"; }

  template <class R = GridMeterSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("source", &R::source).readAs(ReadMode::Tolerant).acceptedWhen(isSource),
        field("phaseType", &R::phaseType),
        field("powerUnit", &R::powerUnit).readAs(ReadMode::Tolerant).acceptedWhen(isPowerUnit),
        field("addresses", &R::addresses).readAs(ReadMode::Tolerant),
        field("dpts", &R::dpts).readAs(ReadMode::Tolerant),
        field("bindings", &R::bindings).readAs(ReadMode::Tolerant),
    };
    return table;
  }
};

// Instantiated once, in GridMeterSettings.cpp.
extern template class TableRecord<GridMeterSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
