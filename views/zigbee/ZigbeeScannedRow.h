#pragma once

#include <functional>
#include <optional>

#include <QFrame>

#include "models/ScannedZigbeeDevice.h"

class QPushButton;
class QVBoxLayout;

namespace orbisane::views::zigbee {

// The row of one device the coordinator found ("zigbee-devices-scanned-" and its IEEE address): its
// model or address as title, the address, its clusters on one line, what the gateway learned of it on
// at most two lines (or that it is not recognized), whether its interview still runs, and its Add
// button ("zigbee-devices-scan-add-" and the address). Each poll shows its device in the same row, so
// the button a press is held on stays under the pointer.
class ZigbeeScannedRow : public QFrame {
 public:
  ZigbeeScannedRow(std::function<void(const ScannedZigbeeDevice&)> add, QWidget* parent);

  // Shows the device as found now; the texts are made anew only when the report changed.
  void showDevice(const ScannedZigbeeDevice& device, bool paired);
  const ScannedZigbeeDevice& device() const { return *device_; }

 private:
  void showTexts(const ScannedZigbeeDevice& device);

  std::function<void(const ScannedZigbeeDevice&)> add_;
  std::optional<ScannedZigbeeDevice> device_;
  QWidget* texts_ = nullptr;
  QPushButton* button_ = nullptr;
};

}  // namespace orbisane::views::zigbee
