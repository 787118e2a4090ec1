#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "models/AppleTvDevice.h"
#include "models/NetworkInput.h"
#include "models/OptionList.h"
#include "models/TableRecord.h"

namespace orbisane {

// The Apple TVs of the house that the gateway controls (project key "appletv"). The pairing keys stay
// on the gateway. Enabled only by the JSON true; the label is taken as stored (a value that is not a
// text fails the read); "devices" that is not a list fails the read, entries that are not objects are
// left out. Switching the service on or off saves at once.
struct AppleTvSettings : TableRecord<AppleTvSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "appletv";
  static constexpr ReadMode readMode = ReadMode::Loose;

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Apple TV"};
  ReadOnly<std::vector<AppleTvDevice>> devices;  // in the order added

  // The id ("appletv-" + n) and key of a TV to be added under the name (key fallback "apple_tv_" + n).
  std::pair<std::string, std::string> newIdAndKey(std::string_view name) const;
  // True when a TV has exactly this gateway id.
  bool hasDevice(std::string_view gatewayDeviceId) const;
  // The "appletv" entry of the deploy's system functions: the enabled TVs that the gateway found.
  Json toDeployJson() const;

  template <class R = AppleTvSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label).readAs(ReadMode::Strict),
        field("devices", &R::devices),
    };
    return table;
  }
};

// Eight pickable inputs per enabled TV, in list order: connected, power, state, playing, title,
// artist, app and volume, under "appletv:" + key + "." + value.
std::vector<NetworkInput> appletvAsPickerInputs(const AppleTvSettings& settings);

// The TVs a command may target ("Choose an Apple TV" first): the enabled TVs by id with their names.
OptionList appletvDeviceOptions(const AppleTvSettings& settings);

// Instantiated once, in AppleTvSettings.cpp.
extern template class TableRecord<AppleTvSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
