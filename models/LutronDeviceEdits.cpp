/*
 * Applies the editor's changes to Lutron devices and returns changed copies of the device or the
 * settings. Typed texts are parsed here, and what cannot be used is skipped, clears the value or
 * leaves the device as it was, depending on the field. Devices come in by hand or from an import,
 * and both ways give each one an id and a key that the list does not yet hold. Removing a device
 * also removes the KNX entries that name it.
 */
#include "models/LutronDeviceEdits.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "utils/Numbers.h"
#include "utils/Slug.h"
#include "utils/Text.h"
#include "utils/TextPieces.h"

namespace orbisane::lutron_edits {

namespace {

std::vector<std::string> piecesOf(std::string_view text) {
  return text::piecesBetween(text, text::isCommaOrSpace);
}

// Kind and enabled keep the defaults of LutronDevice, so the device starts as an enabled "output"
// without an Integration ID.
LutronDevice newDevice(const LutronSettings& settings, const std::string& name) {
  const auto [id, key] = settings.newIdAndKey(name);
  return LutronDevice{}
      .with(&LutronDevice::id, id)
      .with(&LutronDevice::name, name)
      .with(&LutronDevice::key, key);
}

// The ids and keys that LutronSettings::newIdAndKey gives on a list as it grows, one after the other,
// each found in logarithmic time: a long import neither copies the list nor searches it per device.
class NewIdsAndKeys {
 public:
  // Starts from the ids and keys already in the list, so new ones avoid those as well as each
  // other.
  explicit NewIdsAndKeys(const std::vector<LutronDevice>& devices) {
    for (const LutronDevice& device : devices) {
      ids_.insert(device.id());
      keys_.insert(device.key());
    }
  }

  // The id and key of the next device of a list of `count` devices, both then taken.
  std::pair<std::string, std::string> next(std::size_t count, std::string_view name) {
    // Counting starts after the list's length and skips taken ids: two devices with "lutron-1" and
    // "lutron-3" start at 3 and get "lutron-4".
    std::size_t n = count + 1;
    while (ids_.contains(kIdPrefix + std::to_string(n))) ++n;
    std::string id = kIdPrefix + std::to_string(n);
    // The fallback uses the number just found, so "lutron_4" goes with "lutron-4".
    const std::string base = slug(name, kKeyFallback + std::to_string(n));
    std::string key = base;
    if (keys_.contains(key)) {
      // A reference into the map, so each increment is remembered for the next device of the same
      // name. With "lamp" taken, the next two get "lamp_2" and "lamp_3", and the second search
      // begins at 3.
      int& suffix = nextSuffix_.try_emplace(base, 2).first->second;  // lower suffixes stay taken
      do {
        key = base + "_" + std::to_string(suffix++);
      } while (keys_.contains(key));
    }
    // Both are recorded before the return moves the strings away.
    ids_.insert(id);
    keys_.insert(key);
    return {std::move(id), std::move(key)};
  }

 private:
  inline static const std::string kIdPrefix = "lutron-";
  inline static const std::string kKeyFallback = "lutron_";
  std::set<std::string> ids_;
  std::set<std::string> keys_;
  // For each base key, the next suffix to try. It starts at 2 because the plain key counts as the
  // first.
  std::map<std::string, int> nextSuffix_;
};

}  // namespace

LutronDevice withName(const LutronDevice& device, std::string_view text) {
  std::string name = text::trim(text);
  // A blank text keeps the old name, so a device cannot lose its name here.
  if (name.empty()) return device;
  return device.with(&LutronDevice::name, std::move(name));
}

LutronDevice withIntegrationId(const LutronDevice& device, std::string_view text) {
  const std::optional<std::int64_t> id = parseWholeNumber(text);
  // A negative or unreadable text clears the number instead of keeping the old one; "0" is kept.
  return device.with(&LutronDevice::integrationId, id && *id >= 0 ? id : std::nullopt);
}

std::string integrationIdText(const LutronDevice& device) {
  return device.integrationId() ? std::to_string(*device.integrationId()) : std::string();
}

// Makes the list anew in the order typed, and buttons not named are dropped. With button 1 named
// "Up", the text "3, 1, 3, x" gives "Button 3" and then "Up".
LutronDevice withButtonNumbers(const LutronDevice& device, std::string_view text) {
  std::vector<LutronButton> buttons;
  std::set<int> seen;
  for (const std::string& piece : piecesOf(text)) {
    const std::optional<std::int64_t> number = parseWholeNumber(piece);
    // The range is tested before the cast to int, so a number that does not fit is skipped rather
    // than changed.
    if (!number || *number < 1 || *number > std::numeric_limits<int>::max()) continue;
    const int component = static_cast<int>(*number);
    if (!seen.insert(component).second) continue;
    const auto existing =
        std::find_if(device.buttons().begin(), device.buttons().end(),
                     [&](const LutronButton& button) { return button.component() == component; });
    const bool known = existing != device.buttons().end();
    // A known button is taken over whole, which keeps its name and its other stored values.
    const LutronButton button =
        known ? *existing : LutronButton{}.with(&LutronButton::name, "Button " + std::to_string(component));
    buttons.push_back(button.with(&LutronButton::component, component));
  }
  return device.with(&LutronDevice::buttons, std::move(buttons));
}

std::string buttonNumbersText(const LutronDevice& device) {
  std::string out;
  for (const LutronButton& button : device.buttons()) {
    // The separator is one that withButtonNumbers splits on, so the shown text can be edited and
    // read back.
    if (!out.empty()) out += ", ";
    out += std::to_string(button.component());
  }
  return out;
}

LutronSettings withDeviceChanged(const LutronSettings& settings, std::string_view id,
                                 const std::function<LutronDevice(const LutronDevice&)>& change) {
  std::vector<LutronDevice> devices = settings.devices();
  const auto first = std::find_if(devices.begin(), devices.end(),
                                  [&](const LutronDevice& device) { return device.id() == id; });
  // When no device has the id, the change function is not called.
  if (first != devices.end()) *first = change(*first);
  return settings.with(&LutronSettings::devices, std::move(devices));
}

LutronSettings withoutDevice(const LutronSettings& settings, std::string_view id) {
  std::vector<LutronDevice> devices;
  for (const LutronDevice& device : settings.devices()) {
    if (device.id() != id) devices.push_back(device);
  }
  // Outputs and keys refer to the device by its id, so they must go with it or they would name a
  // device that is no longer there.
  std::vector<LutronKnxOutput> outputs;
  for (const LutronKnxOutput& output : settings.knxOutputs()) {
    if (output.deviceId() != id) outputs.push_back(output);
  }
  std::vector<LutronKnxKey> keys;
  for (const LutronKnxKey& key : settings.knxKeys()) {
    if (key.deviceId() != id) keys.push_back(key);
  }
  return settings.with(&LutronSettings::devices, std::move(devices))
      .with(&LutronSettings::knxOutputs, std::move(outputs))
      .with(&LutronSettings::knxKeys, std::move(keys));
}

LutronSettings withDeviceAddedByHand(const LutronSettings& settings) {
  std::vector<LutronDevice> devices = settings.devices();
  // The number in the name is the new length of the list, so it can differ from the one in the id,
  // which skips taken numbers.
  devices.push_back(newDevice(settings, "Lutron " + std::to_string(devices.size() + 1)));
  return settings.with(&LutronSettings::devices, std::move(devices));
}

LutronSettings withItemsAdded(const LutronSettings& settings, const std::vector<LutronImportItem>& items) {
  std::vector<LutronDevice> devices = settings.devices();
  devices.reserve(devices.size() + items.size());
  NewIdsAndKeys made(devices);
  for (const LutronImportItem& item : items) {
    // The length is read again on each pass, so every item is numbered as if it were added alone
    // after the one before.
    auto [id, key] = made.next(devices.size(), item.name);
    devices.push_back(LutronDevice{}
                          .with(&LutronDevice::id, std::move(id))
                          .with(&LutronDevice::name, item.name)
                          .with(&LutronDevice::key, std::move(key))
                          .with(&LutronDevice::kind, item.kind)
                          .with(&LutronDevice::integrationId, item.integrationId)
                          .with(&LutronDevice::buttons, item.buttons));
  }
  return settings.with(&LutronSettings::devices, std::move(devices));
}

}  // namespace orbisane::lutron_edits
