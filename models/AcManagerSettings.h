#pragma once

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/AcUnit.h"
#include "models/TableRecord.h"

namespace orbisane {

// A make of air-conditioning gateway: its value and the label the form shows.
struct AcMake {
  std::string_view value;
  std::string_view label;
};

inline constexpr std::array<AcMake, 4> kAcMakes = {{
    {"daikin", "Daikin VRV (D3net Modbus adapter)"},
    {"lg", "LG (PMBUSB00A Modbus gateway)"},
    {"samsung", "Samsung (MIM-B19N Modbus interface)"},
    {"toshiba", "Toshiba (TCB-IFMB641TLE Modbus interface)"},
}};

// The AC manager: the indoor units that the gateway drives over Modbus (project key "acManager").
// Read strictly, except the driver: a value that is not exactly one of the four makes, of whatever
// kind, reads as "daikin". Switching it saves at once.
struct AcManagerSettings : TableRecord<AcManagerSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "acManager";
  static constexpr std::string_view componentId = "ac-manager";
  static constexpr int kMaxUnits = 64;

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"AC Manager"};
  ReadOnly<std::string> driver{"daikin"};
  ReadOnly<std::string> modbusDeviceId;  // empty: no device
  ReadOnly<std::vector<AcUnit>> units;

  // The "ac-manager" block under "systemFunctions": label, driver, device id and every unit.
  Json toDeployJson() const { return fieldsJsonWithoutEnabled(); }

  // The record with the number of units the count field asks for, held within 0 to 64: units cut off
  // the end, or new units from createAcUnit appended for the new positions.
  AcManagerSettings withUnitCount(long long count) const;

  static bool isMake(const std::string& value);

  template <class R = AcManagerSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("driver", &R::driver).readAs(ReadMode::Tolerant).acceptedWhen(isMake),
        field("modbusDeviceId", &R::modbusDeviceId),
        field("units", &R::units),
    };
    return table;
  }
};

// Instantiated once, in AcManagerSettings.cpp.
extern template class TableRecord<AcManagerSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
