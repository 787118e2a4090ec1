/*
 * Makes changed Lutron settings by copying one list of links, altering the copy and setting it
 * into a new record. Outputs and keys go through the same list templates, which need no more of a
 * link than its id(). Adding looks for a fitting device first and takes the new id from newLinkId,
 * which looks at both lists. Changing touches the first link of an id, while removing drops every
 * link that has it. withOutputDevice and withKeypad work on a single link and can be used inside a
 * change.
 */
#include "models/LutronLinkEdits.h"

#include <algorithm>
#include <utility>

namespace orbisane::lutron_edits {

namespace {

bool linksAsOutput(const LutronDevice& device) { return device.kind() == "output" || device.isShade(); }

bool isKeypad(const LutronDevice& device) { return device.kind() == "keypad"; }

// The devices are copied in list order, so the result does not depend on the settings staying
// alive.
template <class Test>
std::vector<LutronDevice> devicesWhere(const LutronSettings& settings, Test test) {
  std::vector<LutronDevice> found;
  for (const LutronDevice& device : settings.devices()) {
    if (test(device)) found.push_back(device);
  }
  return found;
}

// The list with the first link of the id replaced by the change of it: the one the dialog shows, also
// where a later link has the same id.
template <class Link>
std::vector<Link> changedLinks(std::vector<Link> links, std::string_view id,
                               const std::function<Link(const Link&)>& change) {
  const auto first =
      std::find_if(links.begin(), links.end(), [&](const Link& link) { return link.id() == id; });
  // An unknown id leaves the list as it was and the change is not called. The id of the record it
  // returns is not checked, so a change that alters the id can make a duplicate.
  if (first != links.end()) *first = change(*first);
  return links;
}

// Unlike changedLinks this takes every match: removing "a" from a, b, a leaves b.
template <class Link>
std::vector<Link> linksWithout(const std::vector<Link>& links, std::string_view id) {
  std::vector<Link> next;
  for (const Link& link : links) {
    if (link.id() != id) next.push_back(link);
  }
  return next;
}

// The list is taken by value, so the push goes to a copy and the settings keep theirs.
template <class Link>
std::vector<Link> linksWith(std::vector<Link> links, Link added) {
  links.push_back(std::move(added));
  return links;
}

}  // namespace

std::vector<LutronDevice> linkableOutputs(const LutronSettings& settings) {
  return devicesWhere(settings, linksAsOutput);
}

std::vector<LutronDevice> keypads(const LutronSettings& settings) { return devicesWhere(settings, isKeypad); }

bool hasShadeSlots(const LutronSettings& settings, const LutronKnxOutput& output) {
  const LutronDevice* device = settings.deviceById(output.deviceId());
  return device != nullptr && device->isShade();
}

LutronSettings withOutputAdded(const LutronSettings& settings) {
  const std::vector<LutronDevice> devices = linkableOutputs(settings);
  // front() below needs at least one device.
  if (devices.empty()) return settings;
  const LutronKnxOutput output = LutronKnxOutput{}
                                     .with(&LutronKnxOutput::id, settings.newLinkId("knx-output"))
                                     .with(&LutronKnxOutput::name, "Virtual output")
                                     .with(&LutronKnxOutput::deviceId, devices.front().id());
  return settings.with(&LutronSettings::knxOutputs, linksWith(settings.knxOutputs(), output));
}

LutronSettings withOutputChanged(const LutronSettings& settings, std::string_view id,
                                 const std::function<LutronKnxOutput(const LutronKnxOutput&)>& change) {
  return settings.with(&LutronSettings::knxOutputs, changedLinks(settings.knxOutputs(), id, change));
}

LutronSettings withoutOutput(const LutronSettings& settings, std::string_view id) {
  return settings.with(&LutronSettings::knxOutputs, linksWithout(settings.knxOutputs(), id));
}

// A light's "switch" address has no place among a shade's slots, so none is carried over. The
// addresses go even when the id is the one the output already has, and the id is not looked up in
// any settings.
LutronKnxOutput withOutputDevice(const LutronKnxOutput& output, std::string deviceId) {
  return output.with(&LutronKnxOutput::deviceId, std::move(deviceId))
      .with(&LutronKnxOutput::groups, LutronGroupSlots{});
}

LutronSettings withKeyAdded(const LutronSettings& settings) {
  const std::vector<LutronDevice> found = keypads(settings);
  if (found.empty()) return settings;
  const LutronDevice& keypad = found.front();
  // A keypad whose first listed button is component 4 gives 4. The fallback of 1 is also the
  // lowest component that toDeployJson lets through.
  const int component = keypad.buttons().empty() ? 1 : keypad.buttons().front().component();
  // The function and LED are written out here, so reordering their tables would change the
  // defaults of LutronKnxKey but not what a new key gets.
  const LutronKnxKey key = LutronKnxKey{}
                               .with(&LutronKnxKey::id, settings.newLinkId("knx-key"))
                               .with(&LutronKnxKey::name, "Virtual key")
                               .with(&LutronKnxKey::deviceId, keypad.id())
                               .with(&LutronKnxKey::component, component)
                               .with(&LutronKnxKey::function, "switch-toggle")
                               .with(&LutronKnxKey::led, "follow")
                               .with(&LutronKnxKey::scene, 1);
  return settings.with(&LutronSettings::knxKeys, linksWith(settings.knxKeys(), key));
}

LutronSettings withKeyChanged(const LutronSettings& settings, std::string_view id,
                              const std::function<LutronKnxKey(const LutronKnxKey&)>& change) {
  return settings.with(&LutronSettings::knxKeys, changedLinks(settings.knxKeys(), id, change));
}

LutronSettings withoutKey(const LutronSettings& settings, std::string_view id) {
  return settings.with(&LutronSettings::knxKeys, linksWithout(settings.knxKeys(), id));
}

// A key on component 7 moved to a keypad whose first button is 2 gets 2, even if that keypad has a
// button 7 as well. The order of the button list decides, not the lowest number.
LutronKnxKey withKeypad(const LutronKnxKey& key, const LutronDevice& keypad) {
  const LutronKnxKey moved = key.with(&LutronKnxKey::deviceId, keypad.id());
  if (keypad.buttons().empty()) return moved;
  return moved.with(&LutronKnxKey::component, keypad.buttons().front().component());
}

}  // namespace orbisane::lutron_edits
