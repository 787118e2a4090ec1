/*
 * Edits the settings as whole values: an edit copies the device list, changes the copy and puts a
 * new settings record in place of the old one. Do not keep a pointer or reference into the
 * settings across an edit. The project's TVs are looked up by their own id, while add() checks for
 * duplicates by the gateway's id.
 */
#include "views/appletv/AppleTvDialogState.h"

#include <algorithm>

#include "utils/Text.h"

namespace orbisane::views::appletv {

bool AppleTvDialogState::add(const AppleTvFound& found) {
  if (settings_.hasDevice(found.id)) return false;
  // Both are requested before the new TV joins the list. The gateway's id is kept apart from them,
  // in deviceId.
  const auto [id, key] = settings_.newIdAndKey(found.name);
  AppleTvDevice device = AppleTvDevice{}
                             .with(&AppleTvDevice::id, id)
                             .with(&AppleTvDevice::name, found.name)
                             .with(&AppleTvDevice::key, key)
                             .with(&AppleTvDevice::deviceId, found.id);
  std::vector<AppleTvDevice> devices = settings_.devices();
  devices.push_back(std::move(device));
  settings_ = settings_.with(&AppleTvSettings::devices, std::move(devices));
  return true;
}

// Applies the edit to the TV with the id; with an unknown id the list is put back unchanged.
template <class Change>
void AppleTvDialogState::change(const std::string& id, Change apply) {
  std::vector<AppleTvDevice> devices = settings_.devices();
  for (AppleTvDevice& device : devices) {
    if (device.id() == id) apply(device);
  }
  settings_ = settings_.with(&AppleTvSettings::devices, std::move(devices));
}

// "  Den " is stored as "Den", while "   " changes nothing. Names are not compared, so two TVs may
// share one.
void AppleTvDialogState::rename(const std::string& id, const std::string& text) {
  const std::string name = text::trim(text);
  if (name.empty()) return;
  change(id, [&name](AppleTvDevice& device) { device = device.with(&AppleTvDevice::name, name); });
}

void AppleTvDialogState::setEnabled(const std::string& id, bool enabled) {
  change(id, [enabled](AppleTvDevice& device) { device = device.with(&AppleTvDevice::enabled, enabled); });
}

void AppleTvDialogState::remove(const std::string& id) {
  std::vector<AppleTvDevice> devices = settings_.devices();
  std::erase_if(devices, [&id](const AppleTvDevice& device) { return device.id() == id; });
  settings_ = settings_.with(&AppleTvSettings::devices, std::move(devices));
}

// The pointer leads into the current settings, so use it before the next edit.
const AppleTvDevice* AppleTvDialogState::device(const std::string& id) const {
  const auto& devices = settings_.devices();
  const auto found = std::find_if(devices.begin(), devices.end(),
                                  [&id](const AppleTvDevice& device) { return device.id() == id; });
  return found == devices.end() ? nullptr : &*found;
}

}  // namespace orbisane::views::appletv
