#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "models/ZigbeeDevice.h"
#include "orbisane_app_export.h"
#include "views/zigbee/ZigbeePropertiesForm.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace orbisane::forms {
class FormView;
}

namespace orbisane::views::zigbee {

class ZigbeeScanSection;

// The Zigbee devices dialog: the scan section and the paired devices on the left (add, clone,
// remove), the selected device's form on the right. It works on its own copy of the list and hands
// the whole list to its owner after every change, so Save and the close icon only close it; selecting
// a device hands nothing. Texts from the gateway are shown as plain text.
class ORBISANE_APP_EXPORT ZigbeeDevicesDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ZigbeeDevicesDialog(const ZigbeeDevicesRequest& request, QWidget* parent = nullptr);
  ~ZigbeeDevicesDialog() override;

  const std::vector<ZigbeeDevice>& devices() const { return devices_; }
  const std::optional<std::string>& selectedId() const { return selectedId_; }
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
  QWidget* buildLeftPane();
  QWidget* buildRightPane();
  const ZigbeeDevice* selected() const;
  // A device's changed copy from its form.
  void updateDevice(const ZigbeeDevice& next);
  void listChanged();
  void emitList();
  void showList();
  void showHeading();
  void showRow(QWidget* row, const ZigbeeDevice& device);
  QWidget* deviceRow(const ZigbeeDevice& device);
  void showDeviceForm();

  std::vector<ZigbeeDevice> devices_;
  std::optional<std::string> selectedId_;
  std::function<void(const std::vector<ZigbeeDevice>&)> onChanged_;

  ZigbeeScanSection* scan_ = nullptr;
  QLabel* heading_ = nullptr;
  QLabel* empty_ = nullptr;
  QScrollArea* list_ = nullptr;
  QVBoxLayout* rows_ = nullptr;
  std::map<std::string, QWidget*> rowsById_;
  QWidget* selectedButtons_ = nullptr;
  forms::FormView* form_ = nullptr;
  QScrollArea* formArea_ = nullptr;
  QLabel* none_ = nullptr;
};

}  // namespace orbisane::views::zigbee
