#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "models/BacnetDevice.h"
#include "models/BacnetMstpSettings.h"
#include "models/NetworkInput.h"
#include "models/OptionList.h"
#include "models/TableRecord.h"

namespace orbisane {

// The BACnet/IP and MS/TP devices that the gateway reads (project key "bacnet"). Read leniently
// (numbers may be texts, whole numbers rounded and clamped, list entries that are not objects left
// out); a label that is not a text, an "mstp" that is not an object and a "devices" that is not a list
// fail the read. Switching the engine on or off saves at once.
struct BacnetSettings : TableRecord<BacnetSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "bacnet";
  static constexpr ReadMode readMode = ReadMode::Lenient;

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"BACnet"};  // kept as stored, untrimmed
  ReadOnly<int> port{47808};              // UDP port of BACnet/IP
  ReadOnly<int> pollSec{10};
  ReadOnly<BacnetMstpSettings> mstp;
  ReadOnly<std::vector<BacnetDevice>> devices;

  // The id ("bacnet-" + n) and key of a device to be added under the name: n from the number of
  // devices + 1 up while the id is taken; the key is the slug of the name (or "bacnet_" + n), with
  // "_2", "_3", … after it while another device has it.
  std::pair<std::string, std::string> newDeviceIdAndKey(std::string_view name) const;

  // The block "bacnet" under "systemFunctions" of the deploy payload: port, poll time, the line and
  // the enabled devices as in the project file.
  Json toDeployJson() const;

  template <class R = BacnetSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label).readAs(ReadMode::Strict),
        field("port", &R::port).clampedTo(1024, 65535),
        field("pollSec", &R::pollSec).clampedTo(1, 3600),
        field("mstp", &R::mstp),
        field("devices", &R::devices),
    };
    return table;
  }
};

// Every device's values as pickable inputs, enabled or not, in order: its online input, then one input
// per point, under "bacnet:" + the device key + "." + "online" or the point key (keys as stored).
std::vector<NetworkInput> bacnetAsPickerInputs(const BacnetSettings& settings);

// The points a system command may write ("Choose a BACnet point" first): of every enabled device,
// each point that can be written (BacnetPoint::canWrite), as device id + "/" + point id with
// device name + " - " + point name, in list order.
OptionList bacnetWritablePointOptions(const BacnetSettings& settings);

// Instantiated once, in BacnetSettings.cpp.
extern template class TableRecord<BacnetSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
