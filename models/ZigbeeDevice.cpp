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
  const std::size_t mark = valueId.rfind(kGangValueIdMark);
  if (mark == std::string_view::npos) return std::nullopt;
  const std::string_view digits = valueId.substr(mark + kGangValueIdMark.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

// The extra gangs as new gangs with the value ids of their positions (3, 4, ...).
std::vector<ZigbeeGang> gangsByPosition(const std::vector<ZigbeeGang>& gangs, const std::string& slug) {
  std::vector<ZigbeeGang> made;
  made.reserve(gangs.size());
  for (std::size_t i = 0; i < gangs.size(); ++i) {
    made.push_back(ZigbeeGang::make(zigbeeGangValueId(slug, static_cast<int>(i) + 3), std::nullopt,
                                    gangs[i].publishToKnx, gangs[i].knxGroupAddress));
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

}  // namespace

void ZigbeeDevice::setBuiltInValueIds(const std::string& slug) {
  onOffValueId = zigbeeValueId(slug, "onOff");
  onOff2ValueId = zigbeeValueId(slug, "onOff2");
  brightnessValueId = zigbeeValueId(slug, "brightness");
  colorValueId = zigbeeValueId(slug, "color");
  occupancyValueId = zigbeeValueId(slug, "occupancy");
  temperatureValueId = zigbeeValueId(slug, "temperature");
  humidityValueId = zigbeeValueId(slug, "humidity");
}

ZigbeeDevice ZigbeeDevice::withName(std::string newName) const {
  ZigbeeDevice copy = *this;
  if (newName == name) return copy;
  copy.name = std::move(newName);
  const std::string slug = copy.valueSlug();
  copy.setBuiltInValueIds(slug);
  copy.extraGangs = gangsByPosition(extraGangs, slug);
  for (ZigbeeFunctionBinding& binding : copy.functionBindings) {
    binding.valueId = zigbeeValueId(slug, binding.function);
  }
  return copy;
}

ZigbeeDevice ZigbeeDevice::withExtraGangAdded() const {
  std::set<int> used;
  for (const ZigbeeGang& gang : extraGangs) {
    if (const std::optional<int> number = gangNumberOf(gang.valueId)) used.insert(*number);
  }
  int number = 3;
  while (used.contains(number)) ++number;
  ZigbeeDevice copy = *this;
  copy.extraGangs.push_back(ZigbeeGang::make(zigbeeGangValueId(valueSlug(), number)));
  return copy;
}

ZigbeeDevice ZigbeeDevice::withExtraGangRemoved(std::size_t position) const {
  ZigbeeDevice copy = *this;
  if (position < copy.extraGangs.size()) {
    copy.extraGangs.erase(copy.extraGangs.begin() + static_cast<std::ptrdiff_t>(position));
  }
  return copy;
}

bool ZigbeeDevice::hasLearnedGangs() const {
  return std::any_of(
      functionBindings.begin(), functionBindings.end(),
      [](const ZigbeeFunctionBinding& binding) { return binding.function.starts_with("gang_"); });
}

ZigbeeDevice createZigbeeDevice(std::size_t n) {
  ZigbeeDevice device;
  device.id = newZigbeeDeviceId();
  device.name = "Device " + std::to_string(n + 1);
  device.setBuiltInValueIds(device.valueSlug());
  return device;
}

ZigbeeDevice pairedZigbeeDevice(std::size_t n, const ZigbeeScanResult& found) {
  ZigbeeDevice device = createZigbeeDevice(n);
  const std::string slug = device.valueSlug();
  if (found.modelId && !found.modelId->empty()) device.name = *found.modelId;
  device.ieeeAddr = found.ieeeAddr;
  device.kind = found.kind;
  device.twoGang = found.twoGang;
  for (int i = 0; i < found.extraGangCount; ++i) {
    device.extraGangs.push_back(ZigbeeGang::make(zigbeeGangValueId(slug, i + 3)));
  }
  std::set<std::string> taken;
  for (const ZigbeeCapability& capability : found.capabilities) {
    const std::optional<std::string> function = functionOf(capability);
    if (!function || !taken.insert(*function).second) continue;
    device.functionBindings.push_back(
        ZigbeeFunctionBinding::make(*function, capability.type.value_or(""), zigbeeValueId(slug, *function)));
  }
  return device;
}

ZigbeeDevice clonedZigbeeDevice(const ZigbeeDevice& source) {
  ZigbeeDevice clone = source;
  clone.id = newZigbeeDeviceId();
  clone.name = source.name + " Copy";
  clone.ieeeAddr.clear();
  const std::string slug = clone.valueSlug();
  clone.setBuiltInValueIds(slug);
  clone.extraGangs = gangsByPosition(source.extraGangs, slug);
  clone.functionBindings.clear();
  for (const ZigbeeFunctionBinding& binding : source.functionBindings) {
    clone.functionBindings.push_back(
        ZigbeeFunctionBinding::make(binding.function, binding.type, zigbeeValueId(slug, binding.function),
                                    std::nullopt, binding.publishToKnx, binding.knxGroupAddress));
  }
  return clone;
}

std::string_view optionJsonText(ZigbeeDeviceKind kind) {
  switch (kind) {
    case ZigbeeDeviceKind::rgbLight: return "rgb-light";
    case ZigbeeDeviceKind::motionSensor: return "motion-sensor";
    case ZigbeeDeviceKind::tempHumiditySensor: return "temp-humidity-sensor";
    case ZigbeeDeviceKind::switchKind: break;
  }
  return "switch";
}

ZigbeeDeviceKind optionFromJsonText(std::string_view text, ZigbeeDeviceKind fallback) {
  constexpr std::array kinds = {ZigbeeDeviceKind::switchKind, ZigbeeDeviceKind::rgbLight,
                                ZigbeeDeviceKind::motionSensor, ZigbeeDeviceKind::tempHumiditySensor};
  for (const ZigbeeDeviceKind kind : kinds) {
    if (optionJsonText(kind) == text) return kind;
  }
  return fallback;
}

template class TableRecord<ZigbeeDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
