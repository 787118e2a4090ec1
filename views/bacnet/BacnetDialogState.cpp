/*
 * Holds the working copy of a BACnet device list and applies edits to it. An edit of a listed
 * device finds it by id, builds a changed copy through the models' with() calls and stores that
 * copy, so a refused edit leaves the list as it was. Readings and ticks lie in maps under the
 * device id; setOffered fills the one and clears the other, and addTicked turns both into points.
 * Field texts lie in a third map under keys that begin with an item's id and a colon, and they
 * must be dropped before an id is used again.
 */
#include "views/bacnet/BacnetDialogState.h"

#include <algorithm>

#include "utils/Numbers.h"
#include "utils/Slug.h"
#include "utils/Text.h"

namespace orbisane::views::bacnet {

namespace {

// One below 4194303, the largest 22-bit value, which BACnet reserves as a wildcard instance.
constexpr int kHighestInstance = 4194302;
// Serves twice: as the priority every appended device gets and as the upper bound editDevice
// accepts.
constexpr int kWritePriority = 16;

// The whole number of the text when it lies within min ... max.
std::optional<int> wholeWithin(const std::string& text, int min, int max) {
  // The range is tested on the 64-bit number before the cast, so 4294967296 is refused instead of
  // wrapping to 0.
  const std::optional<std::int64_t> number = parseWholeNumber(text);
  if (!number || *number < min || *number > max) return std::nullopt;
  return static_cast<int>(*number);
}

// The key comes from the offer's name, or from type and instance when the slug is empty. With
// "temp" and "temp_2" taken, a third "temp" becomes "temp_3".
std::string pointKey(const BacnetOfferedPoint& offer, const std::set<std::string>& taken) {
  std::string base = slug(offer.name);
  if (base.empty()) base = offer.type + "_" + std::to_string(offer.instance);
  // "online" is never given to a point as its key. Only this first try is renamed: when
  // "online_point" is taken too, the loop goes on with "online_2".
  std::string key = base == "online" ? "online_point" : base;
  for (int n = 2; taken.count(key) > 0; ++n) key = base + "_" + std::to_string(n);
  return key;
}

// The point with one field as typed (trimmed): an empty name and a scale of 0 or no number are
// left as they were, an empty scale is 1.
BacnetPoint editedPoint(const BacnetPoint& point, const std::string& field, const std::string& text) {
  if (field == "name" && !text.empty()) return point.with(&BacnetPoint::name, text);
  if (field == "unit") return point.with(&BacnetPoint::unit, text);
  if (field == "scale") {
    const std::optional<double> scale = parseFiniteNumber(text.empty() ? "1" : text);
    if (scale && *scale != 0) return point.with(&BacnetPoint::scale, *scale);
  }
  // Unknown fields and refused values end here with the point unchanged, which editPoint then
  // reports as no change.
  return point;
}

// Counts up from the given number to the first free id. A device "d1" with points "d1-1" and
// "d1-3" starts at 3, finds it taken and gives "d1-4". The number of a removed point can be given
// again.
std::string pointId(const std::string& deviceId, std::size_t from, const std::set<std::string>& taken) {
  std::size_t number = from;
  while (taken.count(deviceId + "-" + std::to_string(number)) > 0) ++number;
  return deviceId + "-" + std::to_string(number);
}

}  // namespace

BacnetDialogState::BacnetDialogState(std::vector<BacnetDevice> devices) : devices_(std::move(devices)) {
  // Tests the member, since the parameter has been moved from. An empty list leaves no place set,
  // so selected() gives null.
  if (!devices_.empty()) selectedPlace_ = 0;
}

const BacnetDevice* BacnetDialogState::device(const std::string& id) const {
  if (const BacnetDevice* shown = selected(); shown != nullptr && shown->id() == id) return shown;
  const auto found =
      std::find_if(devices_.begin(), devices_.end(), [&](const BacnetDevice& d) { return d.id() == id; });
  // The pointer leads into devices_ and holds only until a device is added or removed.
  return found == devices_.end() ? nullptr : &*found;
}

// The cast is sound because this method is not const, so the devices behind the pointer are not
// const either.
BacnetDevice* BacnetDialogState::find(const std::string& id) { return const_cast<BacnetDevice*>(device(id)); }

const BacnetDevice* BacnetDialogState::selected() const {
  // select() takes a place unchecked, so the bound is tested here at each use.
  return selectedPlace_ && *selectedPlace_ < devices_.size() ? &devices_[*selectedPlace_] : nullptr;
}

std::string BacnetDialogState::offerEntry(const BacnetOfferedPoint& offer) {
  return offer.type + "#" + std::to_string(offer.instance);
}

bool BacnetDialogState::hasPointOf(const BacnetDevice& device, const BacnetOfferedPoint& offer) {
  return std::any_of(device.points().begin(), device.points().end(), [&](const BacnetPoint& point) {
    return point.type() == offer.type && point.instance() == offer.instance;
  });
}

// Address and instance are both compared as stored now, so editing either one makes the same found
// device count as not in the list.
bool BacnetDialogState::holds(const BacnetFoundDevice& found) const {
  return std::any_of(devices_.begin(), devices_.end(), [&](const BacnetDevice& device) {
    return device.address() == found.address && device.deviceInstance() == found.deviceInstance;
  });
}

void BacnetDialogState::append(BacnetDevice device) {
  // The current devices are put into temporary settings because the new id and key are asked of a
  // settings object, which needs the list to choose them against.
  const auto [id, key] =
      BacnetSettings{}.with(&BacnetSettings::devices, devices_).newDeviceIdAndKey(device.name());
  device = device.with(&BacnetDevice::id, id)
               .with(&BacnetDevice::key, key)
               .with(&BacnetDevice::enabled, true)
               .with(&BacnetDevice::writePriority, kWritePriority);
  // fieldText prefers a kept text to the given value, so a text left under this id would hide the
  // new device's own values.
  dropFieldTexts(id);
  devices_.push_back(std::move(device));
  selectedPlace_ = devices_.size() - 1;
}

void BacnetDialogState::addFound(const BacnetFoundDevice& found) {
  BacnetDevice device = BacnetDevice{}
                            .with(&BacnetDevice::name, found.displayName())
                            .with(&BacnetDevice::address, found.address)
                            .with(&BacnetDevice::deviceInstance, found.deviceInstance);
  append(std::move(device));
}

// With two devices in the list the new one is called "BACnet device 3". Its address stays at the
// model's default until it is typed.
void BacnetDialogState::addManual() {
  BacnetDevice device =
      BacnetDevice{}.with(&BacnetDevice::name, "BACnet device " + std::to_string(devices_.size() + 1));
  append(std::move(device));
}

void BacnetDialogState::remove(const std::string& id) {
  // Subtracting the start of the array turns the pointer into a place. Where two devices share the
  // id, the selected one goes.
  if (const BacnetDevice* gone = device(id)) devices_.erase(devices_.begin() + (gone - devices_.data()));
  offered_.erase(id);
  ticked_.erase(id);
  dropFieldTexts(id);
  // Erasing shifts the later devices down, so the old place could name another device.
  selectedPlace_ = devices_.empty() ? std::nullopt : std::optional<std::size_t>(0);
}

const BacnetPoint* BacnetDialogState::pointAt(const BacnetDevice& device, std::size_t place,
                                              const std::string& pointId) {
  // The bound must be tested first, as the second test indexes the points.
  if (place >= device.points().size() || device.points()[place].id() != pointId) return nullptr;
  return &device.points()[place];
}

void BacnetDialogState::removePoint(const std::string& deviceId, std::size_t place,
                                    const std::string& pointId) {
  BacnetDevice* device = find(deviceId);
  if (device == nullptr || pointAt(*device, place, pointId) == nullptr) return;
  std::vector<BacnetPoint> points = device->points();
  points.erase(points.begin() + static_cast<std::ptrdiff_t>(place));
  *device = device->with(&BacnetDevice::points, std::move(points));
  // addTicked may give this id to a later point, which must not show the removed point's texts.
  dropFieldTexts(pointId);
}

// The texts of an item's fields go with it, so that an id given again starts from the new item.
void BacnetDialogState::dropFieldTexts(const std::string& id) {
  // The colon ends the id, so dropping "d1" takes "d1:name" but leaves "d10:name" and the texts of
  // its point "d1-1".
  std::erase_if(fieldTexts_, [&](const auto& entry) { return entry.first.rfind(id + ":", 0) == 0; });
}

const std::vector<BacnetOfferedPoint>& BacnetDialogState::offered(const std::string& deviceId) const {
  // A shared empty list lets a device without a reading return a reference too, without adding an
  // entry to the map.
  static const std::vector<BacnetOfferedPoint> none;
  const auto found = offered_.find(deviceId);
  return found == offered_.end() ? none : found->second;
}

void BacnetDialogState::setOffered(const std::string& deviceId, std::vector<BacnetOfferedPoint> offers) {
  offered_[deviceId] = std::move(offers);
  // Ticks name offers of the earlier reading, so a new reading starts with none ticked.
  ticked_.erase(deviceId);
}

std::size_t BacnetDialogState::tickedCount(const std::string& deviceId) const {
  const auto found = ticked_.find(deviceId);
  return found == ticked_.end() ? 0 : found->second.size();
}

bool BacnetDialogState::addTicked(const std::string& deviceId) {
  BacnetDevice* device = find(deviceId);
  if (device == nullptr) return false;
  std::set<std::string> keys;
  std::set<std::string> ids;
  // Both sets start with what the device has and grow with each point made below, so two offers
  // named "Temp" in one go get the keys "temp" and "temp_2".
  for (const BacnetPoint& point : device->points()) {
    keys.insert(point.key());
    ids.insert(point.id());
  }
  std::vector<BacnetPoint> made;
  const std::set<std::string>& ticks = ticked_[deviceId];
  for (const BacnetOfferedPoint& offer : offered(deviceId)) {
    if (ticks.count(offerEntry(offer)) == 0 || hasPointOf(*device, offer)) continue;
    // The id number starts after the points held and made so far: with two points on the device,
    // the first new one tries 2 + 0 + 1 = 3 and the next 4.
    BacnetPoint point =
        BacnetPoint{}
            .with(&BacnetPoint::key, pointKey(offer, keys))
            .with(&BacnetPoint::id, pointId(deviceId, device->points().size() + made.size() + 1, ids));
    keys.insert(point.key());
    ids.insert(point.id());
    point = point
                .with(&BacnetPoint::name,
                      offer.name.empty() ? offer.type + " " + std::to_string(offer.instance) : offer.name)
                .with(&BacnetPoint::type, offer.type)
                .with(&BacnetPoint::instance, offer.instance)
                .with(&BacnetPoint::writable, offer.writable);
    dropFieldTexts(point.id());
    made.push_back(std::move(point));
  }
  // The ticks stay when nothing was made and are cleared only after points were.
  if (made.empty()) return false;
  ticked_.erase(deviceId);
  std::vector<BacnetPoint> points = device->points();
  // New points go at the end, so the places by which edits name the existing points still hold.
  points.insert(points.end(), made.begin(), made.end());
  *device = device->with(&BacnetDevice::points, std::move(points));
  return true;
}

bool BacnetDialogState::editDevice(const std::string& id, const std::string& field,
                                   const std::string& typed) {
  BacnetDevice* device = find(id);
  if (device == nullptr) return false;
  BacnetDevice next = *device;
  const std::string text = text::trim(typed);
  // A blank name is ignored, while a blank address is stored as empty.
  if (field == "name" && !text.empty()) next = next.with(&BacnetDevice::name, text);
  if (field == "address") next = next.with(&BacnetDevice::address, text);
  if (field == "instance") {
    if (const auto instance = wholeWithin(text, 0, kHighestInstance))
      next = next.with(&BacnetDevice::deviceInstance, *instance);
  }
  // A number outside 1 to 16, or no number, keeps the present priority.
  if (field == "priority")
    next = next.with(&BacnetDevice::writePriority,
                     wholeWithin(text, 1, kWritePriority).value_or(next.writePriority()));
  // Refused input and retyped equal values both leave the copy equal, so neither counts as a
  // change.
  if (next == *device) return false;
  *device = std::move(next);
  return true;
}

bool BacnetDialogState::editPoint(const std::string& deviceId, std::size_t place, const std::string& pointId,
                                  const std::string& field, const std::string& typed) {
  BacnetDevice* device = find(deviceId);
  if (device == nullptr) return false;
  const BacnetPoint* point = pointAt(*device, place, pointId);
  if (point == nullptr) return false;
  // Trimming comes before editedPoint so that a text of blanks counts as empty there.
  const BacnetPoint next = editedPoint(*point, field, text::trim(typed));
  if (next == *point) return false;
  std::vector<BacnetPoint> points = device->points();
  points[place] = next;
  *device = device->with(&BacnetDevice::points, std::move(points));
  return true;
}

bool BacnetDialogState::setDeviceEnabled(const std::string& id, bool enabled) {
  BacnetDevice* device = find(id);
  if (device == nullptr || device->enabled() == enabled) return false;
  *device = device->with(&BacnetDevice::enabled, enabled);
  return true;
}

bool BacnetDialogState::setPointWritable(const std::string& deviceId, std::size_t place,
                                         const std::string& pointId, bool writable) {
  BacnetDevice* device = find(deviceId);
  if (device == nullptr) return false;
  const BacnetPoint* point = pointAt(*device, place, pointId);
  if (point == nullptr || point->writable() == writable) return false;
  std::vector<BacnetPoint> points = device->points();
  // The old point is still readable here, since the device keeps its own points until the
  // assignment below.
  points[place] = point->with(&BacnetPoint::writable, writable);
  *device = device->with(&BacnetDevice::points, std::move(points));
  return true;
}

std::string BacnetDialogState::fieldText(const std::string& key, const std::string& value) {
  // The value is stored on the first call only. Later calls return the kept text even when the
  // value differs, so a refused scale such as "abc", once kept, stays in its field while the point
  // holds the old number.
  return fieldTexts_.try_emplace(key, value).first->second;
}

}  // namespace orbisane::views::bacnet
