/*
 * Makes, renames, clones and extends Zigbee devices while keeping their value ids tied to a slug
 * of name and id. Each operation returns a record and leaves the one it started from unchanged.
 * Creating, renaming and cloning settle the id and name first, take the slug from that result and
 * only then write the value ids. Pairing builds on a freshly created device and keeps its slug.
 * The local helpers rebuild the gang and binding lists for these paths.
 */
#include "models/ZigbeeDevice.h"

#include "models/TableRecordDefinitions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

namespace orbisane {

namespace {

constexpr std::string_view kGangValueIdMark = ".onOff";

// The gang number a gang value id ends in (".onOff3" gives 3), or none.
std::optional<int> gangNumberOf(std::string_view valueId) {
  // The last mark counts, so the text before it may contain the same mark.
  const std::size_t mark = valueId.rfind(kGangValueIdMark);
  if (mark == std::string_view::npos) return std::nullopt;
  const std::string_view digits = valueId.substr(mark + kGangValueIdMark.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole rest must be a number: ".onOff3" gives 3, while ".onOff", ".onOff3x" and a number
  // too large for int give none.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

// The extra gangs as new gangs with the value ids of their positions (3, 4, ...).
std::vector<ZigbeeGang> gangsByPosition(const std::vector<ZigbeeGang>& gangs, const std::string& slug) {
  std::vector<ZigbeeGang> made;
  made.reserve(gangs.size());
  for (std::size_t i = 0; i < gangs.size(); ++i) {
    // Position 0 becomes gang 3, as the device keeps the value ids of the first two gangs in
    // fields of its own. The nullopt makes ZigbeeGang::make draw a fresh id.
    made.push_back(ZigbeeGang::make(zigbeeGangValueId(slug, static_cast<int>(i) + 3), std::nullopt,
                                    gangs[i].publishToKnx(), gangs[i].knxGroupAddress()));
  }
  return made;
}

// The function a capability stands for: its name when it has one (even an empty one), else its
// property; none when that is missing or empty.
std::optional<std::string> functionOf(const ZigbeeCapability& capability) {
  const std::optional<std::string>& function = capability.name ? capability.name : capability.property;
  if (!function || function->empty()) return std::nullopt;
  return function;
}

// The bindings with the value ids of their functions under the slug; ids and the rest kept.
std::vector<ZigbeeFunctionBinding> bindingsUnderSlug(const std::vector<ZigbeeFunctionBinding>& bindings,
                                                     const std::string& slug) {
  std::vector<ZigbeeFunctionBinding> renamed;
  renamed.reserve(bindings.size());
  for (const ZigbeeFunctionBinding& binding : bindings) {
    renamed.push_back(binding.with(&ZigbeeFunctionBinding::valueId, zigbeeValueId(slug, binding.function())));
  }
  return renamed;
}

// New bindings (fresh ids) of the same functions with the value ids under the slug.
std::vector<ZigbeeFunctionBinding> bindingsCopiedUnderSlug(const std::vector<ZigbeeFunctionBinding>& bindings,
                                                           const std::string& slug) {
  std::vector<ZigbeeFunctionBinding> copies;
  copies.reserve(bindings.size());
  for (const ZigbeeFunctionBinding& binding : bindings) {
    // The nullopt asks for a fresh id, so that a clone's bindings do not carry the ids of the
    // source's bindings.
    copies.push_back(ZigbeeFunctionBinding::make(binding.function(), binding.type(),
                                                 zigbeeValueId(slug, binding.function()), std::nullopt,
                                                 binding.publishToKnx(), binding.knxGroupAddress()));
  }
  return copies;
}

// A binding of every capability's function, in the found order, each function once.
std::vector<ZigbeeFunctionBinding> bindingsOfCapabilities(const std::vector<ZigbeeCapability>& capabilities,
                                                          const std::string& slug) {
  std::vector<ZigbeeFunctionBinding> bindings;
  std::set<std::string> taken;
  for (const ZigbeeCapability& capability : capabilities) {
    const std::optional<std::string> function = functionOf(capability);
    // The insert fails for a function already taken, so the first capability wins: "state",
    // "level", "state" give two bindings, the type coming from the first "state".
    if (!function || !taken.insert(*function).second) continue;
    bindings.push_back(
        ZigbeeFunctionBinding::make(*function, capability.type.value_or(""), zigbeeValueId(slug, *function)));
  }
  return bindings;
}

// The gangs 3, 4, ... of a new device, as many as the device reported.
std::vector<ZigbeeGang> newExtraGangs(int count, const std::string& slug) {
  std::vector<ZigbeeGang> gangs;
  // A count of 2 gives gangs 3 and 4; zero or a negative count gives an empty list.
  for (int i = 0; i < count; ++i) gangs.push_back(ZigbeeGang::make(zigbeeGangValueId(slug, i + 3)));
  return gangs;
}

}  // namespace

// All seven are written whatever the kind, so a later change of kind needs no new value ids.
// Publish flags and group addresses stay as they are.
ZigbeeDevice ZigbeeDevice::withBuiltInValueIds(const std::string& slug) const {
  using R = ZigbeeDevice;
  return with(&R::onOffValueId, zigbeeValueId(slug, "onOff"))
      .with(&R::onOff2ValueId, zigbeeValueId(slug, "onOff2"))
      .with(&R::brightnessValueId, zigbeeValueId(slug, "brightness"))
      .with(&R::colorValueId, zigbeeValueId(slug, "color"))
      .with(&R::occupancyValueId, zigbeeValueId(slug, "occupancy"))
      .with(&R::temperatureValueId, zigbeeValueId(slug, "temperature"))
      .with(&R::humidityValueId, zigbeeValueId(slug, "humidity"));
}

ZigbeeDevice ZigbeeDevice::withName(std::string newName) const {
  // An unchanged name must return here, since the steps below would still give the extra gangs
  // fresh ids and renumber them.
  if (newName == name()) return *this;
  const ZigbeeDevice renamed = with(&ZigbeeDevice::name, std::move(newName));
  // The slug has to come from the renamed copy; taken from this device it would still be built
  // from the old name.
  const std::string slug = renamed.valueSlug();
  return renamed.withBuiltInValueIds(slug)
      .with(&ZigbeeDevice::extraGangs, gangsByPosition(extraGangs(), slug))
      .with(&ZigbeeDevice::functionBindings, bindingsUnderSlug(functionBindings(), slug));
}

ZigbeeDevice ZigbeeDevice::withExtraGangAdded() const {
  std::set<int> used;
  for (const ZigbeeGang& gang : extraGangs()) {
    // A value id without a readable gang number is skipped and so blocks no number.
    if (const std::optional<int> number = gangNumberOf(gang.valueId())) used.insert(*number);
  }
  // With 3 and 5 in use the new gang gets 4, with none in use 3. It still goes to the end of the
  // list, so its number need not match its position.
  int number = 3;
  while (used.contains(number)) ++number;
  std::vector<ZigbeeGang> gangs = extraGangs();
  gangs.push_back(ZigbeeGang::make(zigbeeGangValueId(valueSlug(), number)));
  return with(&ZigbeeDevice::extraGangs, std::move(gangs));
}

ZigbeeDevice ZigbeeDevice::withExtraGangRemoved(std::size_t position) const {
  // A position past the end changes nothing; without this check the erase would get an invalid
  // iterator.
  if (position >= extraGangs().size()) return *this;
  std::vector<ZigbeeGang> gangs = extraGangs();
  gangs.erase(gangs.begin() + static_cast<std::ptrdiff_t>(position));
  return with(&ZigbeeDevice::extraGangs, std::move(gangs));
}

bool ZigbeeDevice::hasLearnedGangs() const {
  // The match is an exact prefix: "gang_1" counts, "Gang_1" does not. A device without bindings
  // gives false.
  return std::any_of(
      functionBindings().begin(), functionBindings().end(),
      [](const ZigbeeFunctionBinding& binding) { return binding.function().starts_with("gang_"); });
}

ZigbeeDevice createZigbeeDevice(std::size_t n) {
  // Id and name are set first because the slug reads both. After a removal the name can repeat one
  // in the list: with "Device 2" and "Device 3" left, n is 2 and gives "Device 3" again. The fresh
  // id tells them apart.
  const ZigbeeDevice device = ZigbeeDevice{}
                                  .with(&ZigbeeDevice::id, newZigbeeDeviceId())
                                  .with(&ZigbeeDevice::name, "Device " + std::to_string(n + 1));
  return device.withBuiltInValueIds(device.valueSlug());
}

ZigbeeDevice pairedZigbeeDevice(std::size_t n, const ZigbeeScanResult& found) {
  using R = ZigbeeDevice;
  ZigbeeDevice device = createZigbeeDevice(n);
  // Taken before the model replaces the name, so that gangs and functions share the slug already
  // used for the built-in value ids.
  const std::string slug = device.valueSlug();
  // Plain with leaves the value ids alone, whereas withName would rebuild them from the model. A
  // missing or empty model keeps the "Device" name.
  if (found.modelId && !found.modelId->empty()) device = device.with(&R::name, *found.modelId);
  return device.with(&R::ieeeAddr, found.ieeeAddr)
      .with(&R::kind, found.kind)
      .with(&R::twoGang, found.twoGang)
      .with(&R::extraGangs, newExtraGangs(found.extraGangCount, slug))
      .with(&R::functionBindings, bindingsOfCapabilities(found.capabilities, slug));
}

ZigbeeDevice clonedZigbeeDevice(const ZigbeeDevice& source) {
  using R = ZigbeeDevice;
  // At this point the clone still holds the source's value ids, gangs and bindings; the return
  // below replaces them all.
  const ZigbeeDevice clone = source.with(&R::id, newZigbeeDeviceId())
                                 .with(&R::name, source.name() + " Copy")
                                 .with(&R::ieeeAddr, std::string());
  const std::string slug = clone.valueSlug();
  return clone.withBuiltInValueIds(slug)
      .with(&R::extraGangs, gangsByPosition(source.extraGangs(), slug))
      .with(&R::functionBindings, bindingsCopiedUnderSlug(source.functionBindings(), slug));
}

std::string_view optionJsonText(ZigbeeDeviceKind kind) {
  switch (kind) {
    case ZigbeeDeviceKind::rgbLight: return "rgb-light";
    case ZigbeeDeviceKind::motionSensor: return "motion-sensor";
    case ZigbeeDeviceKind::tempHumiditySensor: return "temp-humidity-sensor";
    // Breaking out to the final return also gives "switch" for a value outside the enumerators.
    case ZigbeeDeviceKind::switchKind: break;
  }
  return "switch";
}

ZigbeeDeviceKind optionFromJsonText(std::string_view text, ZigbeeDeviceKind fallback) {
  // Texts are compared through optionJsonText, so both directions share one spelling. A new kind
  // must be added to this array as well, or its text would read as the fallback.
  constexpr std::array kinds = {ZigbeeDeviceKind::switchKind, ZigbeeDeviceKind::rgbLight,
                                ZigbeeDeviceKind::motionSensor, ZigbeeDeviceKind::tempHumiditySensor};
  for (const ZigbeeDeviceKind kind : kinds) {
    if (optionJsonText(kind) == text) return kind;
  }
  return fallback;
}

template class TableRecord<ZigbeeDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
