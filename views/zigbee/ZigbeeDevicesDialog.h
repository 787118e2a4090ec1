#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "models/ZigbeeDevice.h"
#include "orbisane_app_export.h"
#include "views/forms/ListDialog.h"
#include "views/zigbee/ZigbeePropertiesForm.h"

namespace orbisane::forms {
class FormView;
}  // namespace orbisane::forms

namespace orbisane::views::zigbee {

class ZigbeeScanSection;

// The Zigbee devices dialog: the scan section over the paired devices on the left (add, clone,
// remove), the selected device's form on the right, in the shared list-detail frame. It works on its
// own copy of the list and hands the whole list to its owner after every change, so Save and the close
// icon only close it; selecting a device hands nothing. Texts from the gateway are shown as plain text.
class ORBISANE_APP_EXPORT ZigbeeDevicesDialog : public forms::ListDialog<ZigbeeDevice> {
  Q_OBJECT
 public:
  explicit ZigbeeDevicesDialog(const ZigbeeDevicesRequest& request, QWidget* parent = nullptr);
  ~ZigbeeDevicesDialog() override;

  const std::vector<ZigbeeDevice>& devices() const;
  ZigbeeScanSection* scanSection() const { return scan_; }

  void select(const std::string& id);
  void addBlankDevice();
  void cloneSelected();
  void removeSelected();
  // Pairs a found device (nothing when a device of the list has its IEEE address).
  void addFromScan(const ScannedZigbeeDevice& found);

 protected:
  void done(int result) override;

 private:
  forms::ListFormSpec<ZigbeeDevice> deviceListSpec();
  QWidget* buildAboveList();
  bool isPaired(const std::string& ieee) const;
  // A device's changed copy from its form.
  void updateDevice(const ZigbeeDevice& next);
  void listChanged(const std::vector<ZigbeeDevice>& devices);
  QWidget* deviceRow(const ZigbeeDevice& device);
  QWidget* deviceForm(const ZigbeeDevice& device);
  void showDeviceForm(const ZigbeeDevice& device);

  std::function<void(const std::vector<ZigbeeDevice>&)> onChanged_;
  ZigbeeScanSection* scan_ = nullptr;
  QPointer<forms::FormView> form_;  // the selected device's form
};

}  // namespace orbisane::views::zigbee
