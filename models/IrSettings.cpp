/*
 * Answers questions that span the IR settings: which record has an id, what a blaster's slots and
 * learned codes amount to, what is deployed and what the pickers offer. Buttons belong to devices,
 * and devices name their blaster by id, so counting per blaster means walking every device with
 * that blasterId. Disabled records stay in the settings but are left out of deployment and of the
 * blaster and device choices.
 */
#include "models/IrSettings.h"

#include <algorithm>
#include <set>

#include "models/ListIdAndKey.h"
#include "models/PickableFields.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

namespace {

// Gives the first match as a pointer into the list passed in, so it must not be used once that
// list is changed or gone.
template <class Item>
const Item* byId(const std::vector<Item>& items, std::string_view id) {
  const auto found =
      std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.id() == id; });
  return found == items.end() ? nullptr : &*found;
}

constexpr PickableField kBlasterInputs[] = {
    {"online", "online (1 / 0)"},      {"ip", "IP address"},
    {"version", "firmware"},           {"signal", "WiFi signal (dBm)"},
    {"lastPress", "last button sent"},
};

}  // namespace

const IrBlaster* IrSettings::blasterById(std::string_view id) const { return byId(blasters(), id); }
const IrDevice* IrSettings::deviceById(std::string_view id) const { return byId(devices(), id); }

bool IrSettings::usesMqtt() const {
  return std::any_of(blasters().begin(), blasters().end(),
                     [](const IrBlaster& blaster) { return blaster.enabled() && blaster.isMqtt(); });
}

// Disabled devices count here and in freeSlot too, so switching one off frees neither a code nor a
// slot.
int IrSettings::learnedCount(std::string_view blasterId) const {
  int count = 0;
  for (const IrDevice& device : devices()) {
    if (device.blasterId() != blasterId) continue;
    count += static_cast<int>(std::count_if(device.buttons().begin(), device.buttons().end(),
                                            [](const IrButton& button) { return button.isLearned(); }));
  }
  return count;
}

std::optional<int> IrSettings::freeSlot(std::string_view blasterId) const {
  std::set<int> used;
  for (const IrDevice& device : devices()) {
    if (device.blasterId() != blasterId) continue;
    // A button reserves its slot whether or not its code is learned, so a new button cannot claim
    // one that awaits learning.
    for (const IrButton& button : device.buttons()) used.insert(button.slot());
  }
  const IrBlaster* blaster = blasterById(blasterId);
  // The range depends on the driver; an id without a record is treated as a kc868-agv3.
  const int highest = irMaxSlot(blaster ? blaster->driver() : "kc868-agv3");
  // Gaps are filled first: with slots 1, 2 and 4 in use the result is 3.
  for (int slot = 1; slot <= highest; ++slot) {
    if (!used.contains(slot)) return slot;
  }
  return std::nullopt;
}

std::string IrSettings::newButtonId(const IrDevice& device) { return device.newButtonId(); }

std::pair<std::string, std::string> IrSettings::newDeviceIdAndKey() const {
  return newListIdAndKey(devices(), "irdev-", "", "TV");
}

std::pair<std::string, std::string> IrSettings::newBlasterIdAndKey() const {
  return newListIdAndKey(blasters(), "ir-", "", "IR blaster");
}

Json IrSettings::toDeployJson() const {
  Json deployedBlasters = Json::array();
  for (const IrBlaster& blaster : blasters()) {
    // A blaster that is enabled but not yet configured stays in the settings and is not deployed.
    if (blaster.enabled() && blaster.isConfigured()) deployedBlasters.push_back(blaster.toJson());
  }
  Json deployedDevices = Json::array();
  for (const IrDevice& device : devices()) {
    // Only the device's own flag decides here, not the state of its blaster.
    if (device.enabled()) deployedDevices.push_back(device.toJson());
  }
  return Json{{"broker", broker().toJson()},
              {"blasters", std::move(deployedBlasters)},
              {"devices", std::move(deployedDevices)}};
}

std::vector<NetworkInput> irAsPickerInputs(const IrSettings& settings) {
  std::vector<NetworkInput> inputs;
  for (const IrBlaster& blaster : settings.blasters()) {
    if (!blaster.enabled()) continue;
    // The first prefix is built from the blaster's id and the second from its key, so a changed
    // key alters only the second.
    appendPickableFields(inputs, "ir-" + blaster.id() + "-", "IR blaster - " + blaster.name() + " (",
                         "irblaster:" + blaster.key() + ".", kBlasterInputs);
  }
  return inputs;
}

OptionList irDeviceOptions(const IrSettings& settings) {
  // The entry with the empty id comes first and stands for no choice.
  OptionList options = {{"", "Choose an IR device"}};
  for (const IrDevice& device : settings.devices()) {
    if (device.enabled()) putOption(options, device.id(), device.name());
  }
  return options;
}

OptionList irButtonOptions(const IrSettings& settings, std::string_view deviceId) {
  OptionList options = {{"", "Choose a button"}};
  // An unknown device leaves just the prompt. The enabled flag is not checked, so the buttons of a
  // disabled device are still listed.
  if (const IrDevice* device = settings.deviceById(deviceId)) {
    for (const IrButton& button : device->buttons()) putOption(options, button.id(), button.name());
  }
  return options;
}

template class TableRecord<IrSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
