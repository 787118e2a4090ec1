/*
 * Reads the Lutron settings, cuts them down for the deploy, hands out new ids and builds the lists
 * that users choose from. Outputs and keys name their device by id, so toDeployJson picks the
 * devices first and filters the links by the ids that remain. The choice lists differ in what they
 * ask for: picker inputs need an enabled device, command targets also an Integration ID and a fit
 * to the command, and button options only a device with the id.
 */
#include "models/LutronSettings.h"

#include <algorithm>
#include <set>

#include "models/ListIdAndKey.h"
#include "models/PickableFields.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

namespace {

// The values each kind of device publishes, in order.
std::vector<PickableField> inputFieldsOf(std::string_view kind) {
  if (kind == "output") return {{"level", "level %"}, {"on", "on / off"}};
  if (kind == "shade" || kind == "shadegroup") {
    std::vector<PickableField> fields = {
        {"level", "position % (100 open)"}, {"closed", "closed % (0 open)"}, {"on", "open / closed"}};
    if (kind == "shadegroup") fields.push_back({"preset", "preset"});
    return fields;
  }
  if (kind == "keypad") return {{"lastButton", "last button"}};
  if (kind == "area") return {{"scene", "scene"}, {"occupied", "occupied"}};
  // A kind outside those above publishes no fields.
  return {};
}

// Every command id other than the two named here is treated as a dimming command, an unknown or
// empty one included.
bool fitsCommand(const LutronDevice& device, std::string_view commandId) {
  if (commandId == "lutron-press-button") return device.kind() == "keypad";
  if (commandId == "lutron-recall-scene") return device.kind() == "area";
  return device.isDimmable();
}

}  // namespace

LutronSettings LutronSettings::fromJson(const Json& map) {
  LutronSettings settings = TableRecord::fromJson(map);
  // The table of fields does not limit the system's text, so the check follows the read.
  const bool knownSystem = std::any_of(kLutronSystems.begin(), kLutronSystems.end(),
                                       [&](const auto& row) { return row.first == settings.system(); });
  if (!knownSystem)
    settings = settings.with(&LutronSettings::system, std::string(kLutronSystems.front().first));
  return settings;
}

Json LutronSettings::toDeployJson() const {
  // Filled by the device loop, which therefore has to run before the two link loops. A link to a
  // disabled device, or to one without an Integration ID, is dropped with it.
  std::set<std::string> deployed;
  Json deployedDevices = Json::array();
  for (const LutronDevice& device : devices()) {
    if (!device.enabled() || !device.integrationId()) continue;
    deployed.insert(device.id());
    deployedDevices.push_back(device.toJson());
  }
  Json outputs = Json::array();
  for (const LutronKnxOutput& output : knxOutputs()) {
    if (deployed.contains(output.deviceId())) outputs.push_back(output.toJson());
  }
  Json keys = Json::array();
  for (const LutronKnxKey& key : knxKeys()) {
    // A missing component reads as 0, so a key without a chosen button stays out of the deploy.
    if (deployed.contains(key.deviceId()) && key.component() >= 1) keys.push_back(key.toJson());
  }
  return Json{{"system", system()},
              {"host", host()},
              {"port", port()},
              {"username", username()},
              {"password", password()},
              {"devices", std::move(deployedDevices)},
              {"knxOutputs", std::move(outputs)},
              {"knxKeys", std::move(keys)}};
}

std::pair<std::string, std::string> LutronSettings::newIdAndKey(std::string_view name) const {
  return newListIdAndKey(devices(), "lutron-", "lutron_", name);
}

std::string LutronSettings::newLinkId(std::string_view prefix) const {
  std::set<std::string> ids;
  for (const LutronKnxOutput& output : knxOutputs()) ids.insert(output.id());
  for (const LutronKnxKey& key : knxKeys()) ids.insert(key.id());
  // With "knx-output-3" and "knx-key-1" left, the set holds 2 ids and n starts at 3;
  // "knx-output-3" is taken, so the new output gets "knx-output-4". An id that occurs twice counts
  // once.
  std::size_t n = ids.size() + 1;
  const auto idFor = [&](std::size_t number) { return std::string(prefix) + "-" + std::to_string(number); };
  while (ids.contains(idFor(n))) ++n;
  return idFor(n);
}

// The pointer leads into this record's own device list, so it must not be used after the settings
// are gone.
const LutronDevice* LutronSettings::deviceById(std::string_view id) const {
  const auto found = std::find_if(devices().begin(), devices().end(),
                                  [&](const LutronDevice& device) { return device.id() == id; });
  return found == devices().end() ? nullptr : &*found;
}

// Disabled devices count too, while the same number in another family does not.
bool LutronSettings::hasIntegrationId(std::string_view kind, std::int64_t integrationId) const {
  return std::any_of(devices().begin(), devices().end(), [&](const LutronDevice& device) {
    return device.integrationId() == integrationId && lutronSameFamily(device.kind(), kind);
  });
}

std::vector<NetworkInput> lutronAsPickerInputs(const LutronSettings& settings) {
  std::vector<NetworkInput> inputs;
  for (const LutronDevice& device : settings.devices()) {
    if (!device.enabled()) continue;
    const std::string idPrefix = "lutron-" + device.id() + "-";
    // The bracket stays open here; a button's entry closes it with " pressed)".
    const std::string namePrefix = "Lutron - " + device.name() + " (";
    const std::string valuePrefix = "lutron:" + device.key() + ".";
    appendPickableFields(inputs, idPrefix, namePrefix, valuePrefix, inputFieldsOf(device.kind()));
    if (device.kind() != "keypad") continue;
    for (const LutronButton& button : device.buttons()) {
      const std::string component = std::to_string(button.component());
      const std::string buttonName = button.name().empty() ? "button " + component : button.name();
      // For device id "lutron-1", name "Hall", key "hall" and an unnamed button 3 this gives id
      // "lutron-lutron-1-button3", name "Lutron - Hall (button 3 pressed)" and value
      // "lutron:hall.button3". The value is built on the device's key, not its id, so changing the
      // key changes it.
      inputs.push_back(NetworkInput::pickable(idPrefix + "button" + component,
                                              namePrefix + buttonName + " pressed)",
                                              valuePrefix + "button" + component));
    }
  }
  return inputs;
}

OptionList lutronDeviceOptions(std::string_view commandId, const LutronSettings& settings) {
  OptionList options = {{"", "Choose a Lutron device"}};
  for (const LutronDevice& device : settings.devices()) {
    if (device.enabled() && device.integrationId() && fitsCommand(device, commandId)) {
      putOption(options, device.id(), device.name());
    }
  }
  return options;
}

// An id of no device leaves just the "Choose a button" entry. Neither the kind of the device nor
// its enabled flag is checked.
OptionList lutronButtonOptions(const LutronSettings& settings, std::string_view deviceId) {
  OptionList options = {{"", "Choose a button"}};
  if (const LutronDevice* device = settings.deviceById(deviceId)) {
    for (const LutronButton& button : device->buttons()) {
      const std::string component = std::to_string(button.component());
      // Options are told apart by the component, so two buttons with the same number share one
      // entry.
      putOption(options, component, component + " - " + button.name());
    }
  }
  return options;
}

template class TableRecord<LutronSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
