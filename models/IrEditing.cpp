/*
 * Edits IR settings by copying the list concerned, changing the copy and building new settings
 * around it, so the caller's settings stay as they were. Ids, keys and free slots are worked out
 * from the settings before the new record joins its list. Adding a button can be refused, and then
 * gives no settings. The remaining functions turn typed text, records and gateway replies into
 * values and messages for the dialog.
 */
#include "models/IrEditing.h"

#include <algorithm>

#include "data/IrCatalogue.h"
#include "utils/Numbers.h"
#include "utils/Text.h"

namespace orbisane::ir_editing {

namespace {

// Drops every item with the id, duplicates included, and keeps the others in order; an unknown id
// gives an equal list.
template <class Item>
std::vector<Item> without(const std::vector<Item>& items, std::string_view id) {
  std::vector<Item> kept;
  std::copy_if(items.begin(), items.end(), std::back_inserter(kept),
               [&](const Item& item) { return item.id() != id; });
  return kept;
}

// The name of a new button: "Button " + (count + 1) for a custom one, else the function's label.
std::string buttonName(const IrDevice& device, std::string_view function) {
  // With two buttons present a custom one becomes "Button 3"; the number follows the count, not
  // the names in use.
  if (function == "custom") return "Button " + std::to_string(device.buttons().size() + 1);
  const IrFunction* known = irFunction(function);
  return known ? std::string(known->label) : std::string(IrButton::kDefaultName);
}

}  // namespace

IrSettings addBlaster(const IrSettings& settings) {
  auto [id, key] = settings.newBlasterIdAndKey();
  std::vector<IrBlaster> blasters = settings.blasters();
  // The size is read for the name before push_back adds the record, so the first blaster is number
  // 1.
  blasters.push_back(IrBlaster{}
                         .with(&IrBlaster::id, std::move(id))
                         .with(&IrBlaster::key, std::move(key))
                         .with(&IrBlaster::name, "IR blaster " + std::to_string(blasters.size() + 1)));
  return settings.with(&IrSettings::blasters, std::move(blasters));
}

IrSettings removeBlaster(const IrSettings& settings, std::string_view blasterId) {
  std::vector<IrDevice> devices = settings.devices();
  for (IrDevice& device : devices) {
    // An empty blasterId stands for no blaster chosen, so no device goes on pointing at the
    // removed record.
    if (device.blasterId() == blasterId) device = device.with(&IrDevice::blasterId, std::string());
  }
  return settings.with(&IrSettings::blasters, without(settings.blasters(), blasterId))
      .with(&IrSettings::devices, std::move(devices));
}

IrSettings addDevice(const IrSettings& settings) {
  auto [id, key] = settings.newDeviceIdAndKey();
  IrDevice device = IrDevice{}
                        .with(&IrDevice::id, std::move(id))
                        .with(&IrDevice::key, std::move(key))
                        .with(&IrDevice::name, "IR device " + std::to_string(settings.devices().size() + 1));
  // front() needs a list that is not empty; without blasters the device keeps its empty blasterId.
  if (!settings.blasters().empty())
    device = device.with(&IrDevice::blasterId, settings.blasters().front().id());
  std::vector<IrDevice> devices = settings.devices();
  devices.push_back(std::move(device));
  return settings.with(&IrSettings::devices, std::move(devices));
}

IrSettings removeDevice(const IrSettings& settings, std::string_view deviceId) {
  return settings.with(&IrSettings::devices, without(settings.devices(), deviceId));
}

IrSettings removeButton(const IrSettings& settings, std::string_view deviceId, std::string_view buttonId) {
  std::vector<IrDevice> devices = settings.devices();
  for (IrDevice& device : devices) {
    // The loop goes on after a match, so devices that share the id are all changed; an unknown id
    // changes nothing.
    if (device.id() == deviceId)
      device = device.with(&IrDevice::buttons, without(device.buttons(), buttonId));
  }
  return settings.with(&IrSettings::devices, std::move(devices));
}

AddedButton addButton(const IrSettings& settings, std::string_view deviceId, std::string_view function) {
  // The pointer leads into the settings' own list, which stays untouched while it is used; the
  // edit below works on a copy.
  const IrDevice* device = settings.deviceById(deviceId);
  // An unknown device gives neither settings nor an error text, so a caller must test the settings
  // and not take an empty error for success.
  if (device == nullptr) return {};
  if (device->blasterId().empty())
    return {std::nullopt, "Choose the blaster of " + device->name() + " first."};
  const std::optional<int> slot = settings.freeSlot(device->blasterId());
  if (!slot) return {std::nullopt, "The blaster has no free memory slot left."};
  const IrBlaster* blaster = settings.blasterById(device->blasterId());
  // A blasterId without a record is held to the limit of a kc868-agv3, the same driver that
  // freeSlot assumes.
  const int limit = irMaxLearned(blaster ? blaster->driver() : "kc868-agv3");
  // This is a separate limit from the slots: every button occupies its slot, but only those with a
  // learned code count here.
  if (settings.learnedCount(device->blasterId()) >= limit)
    return {std::nullopt,
            "A blaster of this model holds at most " + std::to_string(limit) + " learned codes."};
  const IrButton button = IrButton{}
                              .with(&IrButton::id, IrSettings::newButtonId(*device))
                              .with(&IrButton::function, std::string(function))
                              .with(&IrButton::slot, *slot)
                              .with(&IrButton::name, buttonName(*device, function));
  std::vector<IrDevice> devices = settings.devices();
  for (IrDevice& each : devices) {
    // Only the chosen device gets the button; the others are carried over as they are.
    if (each.id() != deviceId) continue;
    std::vector<IrButton> buttons = each.buttons();
    buttons.push_back(button);
    each = each.with(&IrDevice::buttons, std::move(buttons));
  }
  return {settings.with(&IrSettings::devices, std::move(devices)), {}};
}

std::string typedName(std::string_view typed, const std::string& current) {
  std::string name = text::trim(typed);
  return name.empty() ? current : name;
}

int typedPort(std::string_view typed, int fallback) {
  const std::optional<std::int64_t> number = parseWholeNumber(text::trim(typed));
  if (!number) return fallback;
  // The clamp works on 64 bits before the value is narrowed to int: 70000 becomes 65535, and 0 or
  // a negative number becomes 1.
  return static_cast<int>(std::clamp<std::int64_t>(*number, 1, 65535));
}

std::string gatewayHost(std::string_view gatewayAddress) {
  const std::string address = text::trim(gatewayAddress);
  const std::size_t colon = address.rfind(':');
  // "panel:8080" gives "panel". An address with a "]" is kept whole, because a bracketed IPv6
  // address has colons of its own.
  if (colon != std::string::npos && colon > 0 && address.find(']') == std::string::npos)
    return address.substr(0, colon);
  return address;
}

std::string setupInstructions(std::string_view driver) {
  if (driver == "itach")
    return "Power the iTach and join it to your network (the WF2IR with the iHelp tool of Global Caché, or "
           "by cable on the IP2IR). Give it a fixed IP address in the router. Its connectors 1 to 3 must be "
           "set to IR (in its web page, not to sensor). It listens on port 4998. Type its address here. The "
           "codes are learned with the small learner window on the iTach: point the real remote at it.";
  if (driver == "kc868-agv3")
    return "Power the board and connect it to your network. Give it a fixed IP address in the router. In "
           "its KCS v3 settings switch on the TCP server mode and use the port below (KinCony boards use "
           "4196). Type the address and the port here.";
  // Every driver not named above gets the MQTT text.
  return "Power the blaster and connect it to your 2.4 GHz WiFi with its own setup page. On that page "
         "choose \"custom MQTT\" and type the values below. Then restart the blaster (unplug it and plug "
         "it in again): the settings do not apply before that.";
}

std::vector<std::string> setupValues(const IrBlaster& blaster, const IrBroker& broker,
                                     std::string_view gatewayHost) {
  // A TCP blaster's lines describe the blaster itself. The lines for the others name the broker
  // and the topics, so the broker and gatewayHost matter only there.
  if (blaster.isTcp()) {
    return {
        std::string("Model: ") + (blaster.driver() == "itach" ? "Global Caché iTach WF2IR / IP2IR"
                                                              : "KinCony KC868-AGv3 with KCS v3 firmware"),
        "Address: " + (blaster.host().empty() ? std::string("(its fixed IP address)") : blaster.host()),
        "TCP port: " + std::to_string(blaster.port())};
  }
  const bool external = broker.isExternal();
  // Until the MAC is known the topics show the placeholder <MAC>; afterwards the topics and the
  // client ID carry the same text.
  const std::string mac = blaster.mac().empty() ? "<MAC>" : blaster.mac();
  // The broker record's host and port are used only in external mode; otherwise the server is the
  // host passed in, on port 1883.
  std::vector<std::string> lines = {
      "Server: " + (external ? broker.host() : std::string(gatewayHost)),
      "Port: " + std::to_string(external ? broker.port() : 1883),
      "Client ID: " + (blaster.mac().empty() ? std::string("(its MAC address)") : blaster.mac()),
      "Subscribe topic: orbisane/ir/" + mac + "/cmd",
      "Publish topic: orbisane/ir/" + mac + "/evt",
  };
  // The line only points to the broker's login, so neither the user name nor the password appears
  // among the values.
  if (external) lines.push_back("User name and password: the ones of the broker");
  return lines;
}

std::optional<Message> testRefusal(const IrBlaster& blaster) {
  if (blaster.isConfigured()) return std::nullopt;
  // The missing detail depends on the transport: an address for TCP, a MAC for the others.
  if (blaster.isTcp()) return Message{"Type the address of the blaster first.", true};
  return Message{
      "Type the MAC address of the blaster first (12 characters, on its label and its configuration page).",
      true};
}

Message testAnswer(const std::string& blasterName, const IrBlasterInfo& info) {
  // The version decides the form: when it is empty, even a known signal is left out.
  if (info.version.empty()) return {blasterName + " answered at " + info.ip + ".", false};
  std::string text = blasterName + " answered: address " + info.ip + ", firmware " + info.version +
                     ", WiFi signal " + info.signalWords;
  // With the words "good" and a signal of -60 the text ends in "WiFi signal good (-60 dBm).".
  if (info.signal) text += " (" + std::to_string(*info.signal) + " dBm)";
  return {text + ".", false};
}

Message restoreAnswer(const IrRestoreResult& result) {
  const std::string counts =
      std::to_string(result.checked) + " codes checked, " + std::to_string(result.written) + " written";
  // Only the list decides about failure: 10 checked, 7 written and no failed entry is still
  // reported as a success.
  if (result.failed.empty()) return {counts + ".", false};
  // The count covers all failures, but only the first is spelled out; front() relies on the empty
  // case having returned above.
  return {counts + ", " + std::to_string(result.failed.size()) + " failed: " + result.failed.front(), true};
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace orbisane::ir_editing
