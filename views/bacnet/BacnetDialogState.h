#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "models/BacnetFoundDevice.h"
#include "models/BacnetOfferedPoint.h"
#include "models/BacnetSettings.h"
#include "orbisane_app_export.h"

namespace orbisane::views::bacnet {

// What the BACnet devices dialog holds while it is open: its own copy of the device list, the
// selection, the last scan, each device's last reading with the offers ticked on it, and the texts of
// its edit fields. The operations change the list and say whether it changed; the dialog hands every
// changed list back. No widgets.
class ORBISANE_APP_EXPORT BacnetDialogState {
 public:
  explicit BacnetDialogState(std::vector<BacnetDevice> devices);

  const std::vector<BacnetDevice>& devices() const { return devices_; }
  // The device of the id: the selected one when it has the id (a file may hold two devices under one
  // id, and devices without ids are all read with the empty one), else the first.
  const BacnetDevice* device(const std::string& id) const;
  const BacnetDevice* selected() const;
  // The device at the place is the selected one (none: no device).
  void select(std::optional<std::size_t> place) { selectedPlace_ = place; }

  // "<type>#<instance>": an offer's entry in the ticked set.
  static std::string offerEntry(const BacnetOfferedPoint& offer);
  // Whether the device has a point of the offer's type and instance.
  static bool hasPointOf(const BacnetDevice& device, const BacnetOfferedPoint& offer);
  // Whether a device of the found address and instance is in the list.
  bool holds(const BacnetFoundDevice& found) const;

  void addFound(const BacnetFoundDevice& found);
  void addManual();
  // Removes the device of the id (device) with the reading, ticks and field texts of its id; the first
  // device left is selected.
  void remove(const std::string& id);
  // The point edits name a point by its place in the device and its id (a file may hold two points
  // under one id, and points without ids are all read with the empty one); nothing is done when the
  // point at that place has another id.
  void removePoint(const std::string& deviceId, std::size_t place, const std::string& pointId);

  const std::vector<BacnetOfferedPoint>& offered(const std::string& deviceId) const;
  void setOffered(const std::string& deviceId, std::vector<BacnetOfferedPoint> offers);
  // The ticks of one device: ticking on one device never adds points to another.
  std::set<std::string>& ticked(const std::string& deviceId) { return ticked_[deviceId]; }
  std::size_t tickedCount(const std::string& deviceId) const;
  // Appends the ticked offers the device has no point of yet as points; false when none was made.
  bool addTicked(const std::string& deviceId);

  // The field edits of the detail pane, each on the trimmed text as the dialog's fields define it;
  // false when the text changes nothing.
  bool editDevice(const std::string& id, const std::string& field, const std::string& text);
  bool editPoint(const std::string& deviceId, std::size_t place, const std::string& pointId,
                 const std::string& field, const std::string& text);
  bool setDeviceEnabled(const std::string& id, bool enabled);
  bool setPointWritable(const std::string& deviceId, std::size_t place, const std::string& pointId,
                        bool writable);

  // The text an edit field shows: the one typed before, else the value given.
  std::string fieldText(const std::string& key, const std::string& value);
  void keepFieldText(const std::string& key, const std::string& text) { fieldTexts_[key] = text; }

 private:
  BacnetDevice* find(const std::string& id);
  // The device's point at the place when it has the id; none otherwise.
  static const BacnetPoint* pointAt(const BacnetDevice& device, std::size_t place,
                                    const std::string& pointId);
  void append(BacnetDevice device);
  void dropFieldTexts(const std::string& id);

  std::vector<BacnetDevice> devices_;
  std::optional<std::size_t> selectedPlace_;
  std::map<std::string, std::vector<BacnetOfferedPoint>> offered_;
  std::map<std::string, std::set<std::string>> ticked_;
  std::map<std::string, std::string> fieldTexts_;
};

}  // namespace orbisane::views::bacnet
