/*
 * Keeps the edits of the Hue window in a settings value that is replaced rather than changed in
 * place: an edit copies the list it needs, changes the copy and stores the result of with(). A new
 * catalog starts a round of ticking, tick() collects resource ids, and addTicked() turns them into
 * devices and clears them.
 */
#include "views/hue/HueDialogState.h"

#include <algorithm>

#include "utils/Text.h"

namespace orbisane::views::hue {

void HueDialogState::setHost(const std::string& text) {
  HueBridge first = settings_.bridge();
  first = first.with(&HueBridge::host, text::trim(text));
  std::vector<HueBridge> bridges = {first};
  // The guard keeps begin() + 1 within the list when there is no bridge yet. With bridges A, B and
  // C, only A gets the new host, and B and C follow unchanged.
  if (settings_.bridges().size() > 1)
    bridges.insert(bridges.end(), settings_.bridges().begin() + 1, settings_.bridges().end());
  settings_ = settings_.with(&HueSettings::bridges, std::move(bridges));
}

void HueDialogState::setCatalog(HueCatalog catalog) {
  catalog_ = std::move(catalog);
  ticked_.clear();
}

bool HueDialogState::shownTicked(const std::string& resourceId) const {
  return ticked_.contains(resourceId) || settings_.hasResource(resourceId);
}

void HueDialogState::tick(const std::string& resourceId, bool on) {
  if (settings_.hasResource(resourceId)) return;
  if (on)
    ticked_.insert(resourceId);
  else
    ticked_.erase(resourceId);
}

bool HueDialogState::addTicked(const std::string& typedHost) {
  if (!catalog_) return false;
  // New devices refer to the first bridge, or to the default id while the project has none.
  const std::string bridgeId =
      settings_.bridges().empty() ? std::string(HueBridge::kDefaultId) : settings_.bridges().front().id();
  for (const HueOffer& offer : catalog_->offers) {
    // The project test reads settings_, which grows inside this loop, so a second offer with the
    // same resource id is skipped once the first is added.
    if (!ticked_.contains(offer.resourceId) || settings_.hasResource(offer.resourceId)) continue;
    const auto [id, key] = settings_.newIdAndKey(offer.name);
    HueDevice device = HueDevice{}
                           .with(&HueDevice::id, id)
                           .with(&HueDevice::bridge, bridgeId)
                           .with(&HueDevice::kind, offer.kind)
                           .with(&HueDevice::resourceId, offer.resourceId)
                           .with(&HueDevice::name, offer.name)
                           .with(&HueDevice::key, key);
    std::vector<HueDevice> devices = settings_.devices();
    devices.push_back(std::move(device));
    // Stored on each turn, not after the loop, so that newIdAndKey() is asked on settings that
    // already hold the devices added before.
    settings_ = settings_.with(&HueSettings::devices, std::move(devices));
  }
  const std::string host = text::trim(typedHost);
  // An existing bridge keeps its host here; changing that is left to setHost().
  if (settings_.bridges().empty() && !host.empty()) {
    HueBridge bridge = HueBridge{}.with(&HueBridge::host, host);
    settings_ = settings_.with(&HueSettings::bridges, std::vector<HueBridge>{bridge});
  }
  ticked_.clear();
  return true;
}

// Applies the change to every device with this id; an unknown id leaves the devices as they were.
template <class Change>
void HueDialogState::changeDevices(const std::string& id, Change change) {
  std::vector<HueDevice> devices = settings_.devices();
  for (HueDevice& device : devices) {
    if (device.id() == id) change(device);
  }
  settings_ = settings_.with(&HueSettings::devices, std::move(devices));
}

void HueDialogState::renameDevice(const std::string& id, const std::string& text) {
  const std::string name = text::trim(text);
  if (name.empty()) return;
  changeDevices(id, [&name](HueDevice& device) { device = device.with(&HueDevice::name, name); });
}

void HueDialogState::setDeviceEnabled(const std::string& id, bool enabled) {
  changeDevices(id, [enabled](HueDevice& device) { device = device.with(&HueDevice::enabled, enabled); });
}

void HueDialogState::removeDevice(const std::string& id) {
  std::vector<HueDevice> devices = settings_.devices();
  std::erase_if(devices, [&id](const HueDevice& device) { return device.id() == id; });
  settings_ = settings_.with(&HueSettings::devices, std::move(devices));
}

}  // namespace orbisane::views::hue
