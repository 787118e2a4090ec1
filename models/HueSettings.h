#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "models/HueBridge.h"
#include "models/HueDevice.h"
#include "models/NetworkInput.h"
#include "models/OptionList.h"
#include "models/TableRecord.h"

namespace orbisane {

// The Philips Hue bridge and the resources of it that the project uses (project key "hue"). The
// gateway keeps the bridge's key itself: nothing secret is stored here. Enabled only by the JSON
// true; a label that is not a text and "bridges" or "devices" that are not lists fail the read, list
// entries that are not objects are left out. Switching the service on or off saves at once.
struct HueSettings : TableRecord<HueSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "hue";
  static constexpr ReadMode readMode = ReadMode::Loose;

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Philips Hue"};  // as stored, untrimmed
  ReadOnly<std::vector<HueBridge>> bridges;    // only the first is edited and used
  ReadOnly<std::vector<HueDevice>> devices;    // in the order added

  // The first bridge, or a default one (not stored) when there is none.
  HueBridge bridge() const;
  // True when a device has the resource id, whatever its kind and bridge.
  bool hasResource(std::string_view resourceId) const;
  // The id ("hue-" + n) and key of a device to be added under the name (key fallback "hue_" + n).
  std::pair<std::string, std::string> newIdAndKey(std::string_view name) const;
  // The "hue" entry of the deploy's system functions: the bridges with a host and the enabled devices,
  // as in the project file.
  Json toDeployJson() const;

  template <class R = HueSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label).readAs(ReadMode::Strict),
        field("bridges", &R::bridges),
        field("devices", &R::devices),
    };
    return table;
  }
};

// One pickable input per value of every device, disabled ones included, in list order: id
// "hue-<id>-<field>", name "Hue - <name> (<field label>)", value id "hue:<key>.<field>".
std::vector<NetworkInput> hueAsPickerInputs(const HueSettings& settings);

// The devices a Hue system command may target, by id with their names in list order: the enabled
// scenes for "hue-recall-scene" ("Choose a Hue scene" first), else the enabled lights and groups
// ("Choose a Hue light or room" first).
OptionList hueCommandDeviceOptions(std::string_view commandId, const HueSettings& settings);

// Instantiated once, in HueSettings.cpp.
extern template class TableRecord<HueSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
