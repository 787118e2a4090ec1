#pragma once

#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// A make of generator controller: its value and the label the form shows.
struct GensetDriver {
  std::string_view value;
  std::string_view label;
};

inline constexpr std::array<GensetDriver, 2> kGensetDrivers = {{
    {"mebay", "Mebay DC6xD MK2"},
    {"deepsea", "DeepSea DSE 550 / 555 / 5210 / 5220 (GenComm)"},
}};

// The genset manager: the generator controller that the gateway reads over Modbus (project key
// "gensetManager"). Read strictly, except the driver: a value that is not exactly one of the two
// makes, of whatever kind, reads as "mebay". The write password keeps only its decimal digits.
// Switching it and choosing the device or the driver save at once; typing the label, the capacity or
// the write password holds the save back to the autosave delay.
//
// The write password is a secret of the controller: it goes to the project file and the deploy
// payload only, never to a log or a message.
struct GensetManagerSettings : TableRecord<GensetManagerSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "gensetManager";
  static constexpr std::string_view componentId = "genset-manager";
  static constexpr SaveRule prevailingSaveRule = SaveRule::Autosave;

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Genset Manager"};
  ReadOnly<std::string> modbusDeviceId;  // empty: no device
  ReadOnly<double> capacityKw{100};
  ReadOnly<std::string> driver{"mebay"};
  ReadOnly<std::string> writePassword;  // decimal digits only

  // The "genset-manager" block under "systemFunctions": every field but enabled, as stored.
  Json toDeployJson() const { return fieldsJsonWithoutEnabled(); }

  static bool isDriver(const std::string& value);
  static std::string digitsOnly(std::string text);

  template <class R = GensetManagerSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("modbusDeviceId", &R::modbusDeviceId).savedAtOnce(),
        field("capacityKw", &R::capacityKw),
        field("driver", &R::driver).savedAtOnce().readAs(ReadMode::Tolerant).acceptedWhen(isDriver),
        field("writePassword", &R::writePassword).cleanedBy(digitsOnly),
    };
    return table;
  }
};

// Instantiated once, in GensetManagerSettings.cpp.
extern template class TableRecord<GensetManagerSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
