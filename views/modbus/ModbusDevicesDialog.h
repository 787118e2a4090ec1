#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "models/ModbusDevice.h"
#include "orbisane_app_export.h"
#include "views/forms/ListDialog.h"
#include "views/modbus/ModbusDeviceDetail.h"
#include "views/modbus/ModbusFormDevicesButton.h"

namespace orbisane::views::modbus {

// The Modbus devices of one interface (RS485, RS232 or Modbus TCP): the devices on the left (add,
// clone, remove), the selected device with its datapoints and commands on the right, in the shared
// list-dialog frame with its large bands. It works on its own copy of the list and hands the whole list to
// its owner after every change, so Cancel, Save Changes and the close icon only close it. "Test Read" asks
// the gateway to read a datapoint once and shows the outcome under it while the dialog is open.
class ORBISANE_APP_EXPORT ModbusDevicesDialog : public forms::ListDialog<ModbusDevice> {
  Q_OBJECT
 public:
  explicit ModbusDevicesDialog(const ModbusDevicesRequest& request, QWidget* parent = nullptr);
  ~ModbusDevicesDialog() override;

  // "Configure Modbus TCP Devices", "Configure RS485 Modbus Devices" or "Configure RS232 Modbus Devices".
  static QString titleOf(const std::string& interfaceKey);
  // A device row's second line: "<host or no host> - unit <n>" on Modbus TCP, else "Slave <n>".
  static QString rowDetailOf(const ModbusDevice& device, bool tcp);

  const std::vector<ModbusDevice>& devices() const;
  void select(const std::string& id);
  // The selected device's detail; none while nothing is selected.
  ModbusDeviceDetail* detail() const { return detail_; }

  // Reads the datapoint of the device once through the gateway; its card shows "Reading…" and then
  // the outcome. Of overlapping reads of one datapoint only the one started last shows its outcome.
  void testRead(const std::string& deviceId, const std::string& pointId);
  // The line of a datapoint's last test read; none before the first.
  const ModbusTestReadLine* testReadLine(const std::string& pointId) const;
  // How much longer than the device's time-out a read may take (the gateway's margin; tests shorten it).
  void setTestReadMargin(int milliseconds) { testReadMarginMs_ = milliseconds; }

 signals:
  // A test read of the datapoint ended, whether its card shows its outcome or not.
  void testReadEnded(const QString& pointId);

 protected:
  void done(int result) override;

 private:
  forms::ListFormSpec<ModbusDevice> deviceListSpec();
  QWidget* deviceRow(const ModbusDevice& device);
  QWidget* deviceDetail(const ModbusDevice& device);
  void updateDevice(const ModbusDevice& next);
  void listChanged(const std::vector<ModbusDevice>& listed);
  std::set<std::string> idsInUse() const;
  void showTestReadLine(const std::string& pointId, ModbusTestReadLine line);
  // The test read of that datapoint of that device (the ones a card shows: a file may hold two devices
  // or datapoints under one id).
  void testReadOf(const ModbusDevice& device, const ModbusDatapoint& point);

  std::string interfaceKey_;
  bool tcp_ = false;
  std::set<std::string> idsInUseElsewhere_;
  GatewayLink gateway_;
  std::function<void(const std::vector<ModbusDevice>&)> onChanged_;
  std::vector<ModbusDevice> devices_;  // the working list
  QPointer<ModbusDeviceDetail> detail_;
  std::map<std::string, ModbusTestReadLine> testReadLines_;
  std::map<std::string, int> testReadsStarted_;  // per datapoint: the number of the read started last
  int testReadMarginMs_;
  bool closed_ = false;
};

}  // namespace orbisane::views::modbus
