/*
 * Turns the configured Hue and Lutron devices into drop-down options, and a picked id into the
 * JSON patch that stores it. The option functions filter the devices by the picker's flags; the
 * patch functions look the id up again and write value names made of a protocol prefix, the device
 * key and a suffix. The patches share two shapes, one that clears the binding and one that fills
 * it.
 */
#include "views/devices/DevicePickers.h"

#include <algorithm>

namespace orbisane::views::devices {

namespace {

// Both keys are written even when clearing, so the patch carries an empty binding map in place of
// the previous device's bindings.
Json cleared(const char* deviceKey) { return Json{{deviceKey, ""}, {"fieldBindings", Json::object()}}; }

// The device id is stored twice, under the device key and inside the bindings. Entries are copied
// after "deviceId", so a binding of that name would replace it.
Json bound(const char* deviceKey, const std::string& id, Json bindings) {
  Json all = Json{{"deviceId", id}};
  for (auto& [key, value] : bindings.items()) all[key] = value;
  return Json{{deviceKey, id}, {"fieldBindings", std::move(all)}};
}

}  // namespace

std::vector<forms::Option> hueDeviceOptions(const HuePicker& picker) {
  std::vector<forms::Option> options = {{Json(""), "Choose a Hue light or room"}};
  for (const HueDevice& device : picker.settings.devices()) {
    // A light qualifies under either flag setting; a group qualifies just when colour is off.
    const bool offered = device.kind() == "light" || (!picker.colour && device.kind() == "group");
    if (device.enabled() && offered) options.push_back({Json(device.id()), device.name()});
  }
  return options;
}

Json hueDevicePatch(const HuePicker& picker, const std::string& id) {
  // When several devices have the id, the last of them counts.
  const auto& devices = picker.settings.devices();
  const auto found = std::find_if(devices.rbegin(), devices.rend(),
                                  [&](const HueDevice& device) { return device.id() == id; });
  // The empty id is tested as well, so the "Choose" entry clears the binding even if a device had
  // an empty id.
  if (id.empty() || found == devices.rend()) return cleared("hueDevice");
  const std::string value = "hue:" + found->key();
  // For a device key "k" with brightness set, level is "hue:k.brightness" and on is "hue:k.on";
  // without brightness both are "hue:k.on".
  Json bindings = {{"level", value + (picker.brightness ? ".brightness" : ".on")}, {"on", value + ".on"}};
  if (picker.colour) {
    bindings["brightness"] = value + ".brightness";
    bindings["color"] = value + ".color";
    bindings["colorTemp"] = value + ".colorTemp";
  }
  return bound("hueDevice", id, std::move(bindings));
}

std::vector<forms::Option> lutronDeviceOptions(const LutronPicker& picker) {
  std::vector<forms::Option> options = {{Json(""), "Choose a Lutron device"}};
  for (const LutronDevice& device : picker.settings.devices()) {
    const bool offered = picker.shades ? device.isShade() : device.kind() == "output";
    if (device.enabled() && offered) options.push_back({Json(device.id()), device.name()});
  }
  return options;
}

Json lutronDevicePatch(const LutronPicker& picker, const std::string& id) {
  // The lookup ignores the enabled flag, so a stored device that was disabled later can still be
  // patched although the options leave it out.
  const LutronDevice* device = id.empty() ? nullptr : picker.settings.deviceById(id);
  if (device == nullptr) return cleared("lutronDevice");
  const std::string value = "lutron:" + device->key();
  return bound("lutronDevice", id,
               {{"level", value + (picker.shades ? ".closed" : ".level")}, {"on", value + ".on"}});
}

std::string hueNoDeviceNote() {
  return "No light yet: add one under Server > Interfaces > Philips Hue first.";
}

std::string lutronNoDeviceNote(const LutronPicker& picker) {
  return picker.shades ? "No shade yet: add one under Server > Interfaces > Lutron first."
                       : "No light yet: add one under Server > Interfaces > Lutron first.";
}

std::string notFound(const Json& storedId) {
  // An id that is not a string is shown as its JSON text, so the number 7 reads "7 (not found)".
  return (storedId.is_string() ? storedId.get<std::string>() : storedId.dump()) + " (not found)";
}

}  // namespace orbisane::views::devices
