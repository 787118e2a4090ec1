#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "models/IrBlaster.h"
#include "models/IrBroker.h"
#include "models/IrDevice.h"
#include "models/NetworkInput.h"
#include "models/OptionList.h"
#include "models/TableRecord.h"

namespace orbisane {

// IR Control: the MQTT broker of MQTT blasters, the WiFi IR blasters and the devices they control with
// their buttons (project key "ir"). Enabled only by the JSON true; the label is taken as stored (a
// value that is not a text fails the read); a broker that is not an object reads as the default one;
// "blasters" and "devices" that are not lists fail the read, entries that are not objects are left
// out. Switching the service on or off saves at once.
struct IrSettings : TableRecord<IrSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "ir";
  static constexpr ReadMode readMode = ReadMode::Loose;

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"IR Control"};
  ReadOnly<IrBroker> broker;
  ReadOnly<std::vector<IrBlaster>> blasters;
  ReadOnly<std::vector<IrDevice>> devices;

  const IrBlaster* blasterById(std::string_view id) const;
  const IrDevice* deviceById(std::string_view id) const;
  // True when an enabled blaster is an MQTT one.
  bool usesMqtt() const;
  // The learned buttons of every device (enabled or not) on the blaster.
  int learnedCount(std::string_view blasterId) const;
  // The lowest memory slot from 1 to the blaster's highest (a KinCony's when there is no such blaster)
  // that no button of a device on the blaster uses; none when all are used.
  std::optional<int> freeSlot(std::string_view blasterId) const;
  // The id of a new button of the device: its id, "-b" and n from its button count + 1 up while taken.
  static std::string newButtonId(const IrDevice& device);
  // The id ("irdev-" + n) and key ("tv", "tv_2", ...) of a new device; the name plays no part.
  std::pair<std::string, std::string> newDeviceIdAndKey() const;
  // The id ("ir-" + n) and key ("ir_blaster", "ir_blaster_2", ...) of a new blaster.
  std::pair<std::string, std::string> newBlasterIdAndKey() const;

  // The "irControl" entry of the deploy's system functions: the broker (its password as typed), the
  // enabled and configured blasters and the enabled devices with all their buttons.
  Json toDeployJson() const;

  template <class R = IrSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label).readAs(ReadMode::Strict),
        field("broker", &R::broker).readAs(ReadMode::Tolerant),
        field("blasters", &R::blasters),
        field("devices", &R::devices),
    };
    return table;
  }
};

// Five pickable inputs per enabled blaster (configured or not), in list order: online, ip, version,
// signal and lastPress, under "irblaster:" + key + "." + field.
std::vector<NetworkInput> irAsPickerInputs(const IrSettings& settings);

// The devices of "ir-send" ("Choose an IR device" first): the enabled devices by id with their names.
OptionList irDeviceOptions(const IrSettings& settings);
// The buttons of the device with the id, enabled or not ("Choose a button" first).
OptionList irButtonOptions(const IrSettings& settings, std::string_view deviceId);

// Instantiated once, in IrSettings.cpp.
extern template class TableRecord<IrSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
