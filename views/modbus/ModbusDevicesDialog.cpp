#include "views/modbus/ModbusDevicesDialog.h"

#include <algorithm>
#include <variant>

#include <QLabel>

#include "models/ModbusDeviceProfile.h"
#include "models/ModbusDeviceRules.h"
#include "models/ModbusTestRead.h"
#include "models/ModbusValueIds.h"
#include "services/ModbusTestReadService.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/diagnostics/FutureResult.h"
#include "views/forms/DeviceListParts.h"

namespace orbisane::views::modbus {

namespace {

constexpr const char* kKey = "modbus-devices";
constexpr int kListWidth = 284;  // with the gap to the detail, the left pane's 300
constexpr const char* kDiscoveryNote =
    "Modbus RTU has no live discovery - add a device by its own real slave id, matching what's already set "
    "on the physical hardware.";
constexpr const char* kReading = "Reading\u2026";

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QString ModbusDevicesDialog::titleOf(const std::string& interfaceKey) {
  if (interfaceKey == kModbusTcpInterface) return "Configure Modbus TCP Devices";
  return QString("Configure ") + (interfaceKey == "rs485" ? "RS485" : "RS232") + " Modbus Devices";
}

QString ModbusDevicesDialog::rowDetailOf(const ModbusDevice& device, bool tcp) {
  const QString slave = QString::number(device.slaveId());
  if (!tcp) return "Slave " + slave;
  return (device.host().empty() ? QString("no host") : qs(device.host())) + " - unit " + slave;
}

ModbusDevicesDialog::ModbusDevicesDialog(const ModbusDevicesRequest& request, QWidget* parent)
    : ListDialog(parent != nullptr ? parent : request.parent),
      interfaceKey_(request.interfaceKey),
      tcp_(request.interfaceKey == kModbusTcpInterface),
      idsInUseElsewhere_(request.idsInUseElsewhere),
      gateway_(request.gateway),
      onChanged_(request.onChanged),
      devices_(request.devices),
      testReadMarginMs_(ModbusTestReadService::kExtraWaitMs) {
  buildList(forms::deviceDialogFrame({.key = kKey,
                                      .title = titleOf(interfaceKey_),
                                      .size = {1080, 720},
                                      .listWidth = kListWidth,
                                      .countWord = "DEVICES",
                                      .knxGroupAddresses = request.knxGroupAddresses}),
            deviceListSpec(), request.devices,
            [this](const std::vector<ModbusDevice>& next) { listChanged(next); });
}

ModbusDevicesDialog::~ModbusDevicesDialog() = default;

// The devices' list: the discovery note over it, Clone and Remove under it while a device is selected,
// and the selected device's detail.
forms::ListFormSpec<ModbusDevice> ModbusDevicesDialog::deviceListSpec() {
  QLabel* note = mutedLabel(kDiscoveryNote, 0.9);
  note->setObjectName("modbus-devices-note");
  note->setWordWrap(true);
  forms::ListFormSpec<ModbusDevice> spec;
  forms::lookAsDeviceList(spec, kKey, note);
  spec.title = [](const ModbusDevice& device) { return device.name().empty() ? "(unnamed)" : device.name(); };
  spec.newItem = [this](std::size_t number) {
    return createModbusDevice(static_cast<int>(number) - 1, idsInUse());
  };
  spec.clone = [this](const ModbusDevice& source, const std::vector<ModbusDevice>&) {
    return cloneModbusDevice(source, devices_, idsInUse());
  };
  spec.rowWidget = [this](const ModbusDevice& device, std::size_t) { return deviceRow(device); };
  spec.detail = [this](const ModbusDevice& device) { return deviceDetail(device); };
  return spec;
}

// A device's row: the chip icon, its name over its address, and the crossed-out eye while it is
// disabled. A click selects the device; the list tints the selected row.
QWidget* ModbusDevicesDialog::deviceRow(const ModbusDevice& device) {
  const forms::DeviceRow look{
      .id = qs(device.id()),
      .icon = theme::iconPixmap("memory", 20, forms::kDeviceRowGrey, devicePixelRatioF()),
      .iconName = {},
      .title = device.name().empty() ? "(unnamed)" : qs(device.name()),
      .titleWeight = QFont::Bold,
      .detail = rowDetailOf(device, tcp_),
      .detailName = "detail",
      .enabled = device.enabled(),
  };
  return forms::deviceListRow(kKey, look, devicePixelRatioF());
}

QWidget* ModbusDevicesDialog::deviceDetail(const ModbusDevice& device) {
  ModbusDeviceDetail::Hooks hooks;
  hooks.changed = [this](const ModbusDevice& next) { updateDevice(next); };
  hooks.idsInUse = [this] { return idsInUse(); };
  hooks.testRead = [this](const ModbusDatapoint& point) {
    if (detail_ != nullptr) testReadOf(detail_->device(), point);
  };
  hooks.testReadLine = [this](const std::string& pointId) { return testReadLine(pointId); };
  detail_ = new ModbusDeviceDetail(device, tcp_, std::move(hooks), this);
  return detail_;
}

const std::vector<ModbusDevice>& ModbusDevicesDialog::devices() const { return devices_; }

void ModbusDevicesDialog::select(const std::string& id) {
  const auto found = std::find_if(devices().begin(), devices().end(),
                                  [&id](const ModbusDevice& device) { return device.id() == id; });
  if (found != devices().end()) list().select(static_cast<std::size_t>(found - devices().begin()));
}

std::set<std::string> ModbusDevicesDialog::idsInUse() const {
  std::set<std::string> ids = idsInUseElsewhere_;
  ids.merge(modbusIdsInUse({&devices_}));
  return ids;
}

// A device's changed copy from its detail, which shows the selected device: the device at the selected
// place takes it (not the first of its id: a project file may hold two devices under one id), the list
// frame holds it too, so that what the frame adds, clones, moves or removes keeps it, and the owner gets
// the list; an edit that changed nothing (a text that is no number) hands nothing.
void ModbusDevicesDialog::updateDevice(const ModbusDevice& next) {
  const std::optional<std::size_t> at = list().selected();
  if (!at || *at >= devices_.size() || devices_[*at].id() != next.id() || devices_[*at] == next) return;
  devices_[*at] = next;
  list().setItems(devices_);
  if (onChanged_) onChanged_(devices_);
}

// The list frame added, cloned, moved or removed a device: the working list is the frame's, which holds
// every edit.
void ModbusDevicesDialog::listChanged(const std::vector<ModbusDevice>& listed) {
  devices_ = listed;
  if (onChanged_) onChanged_(devices_);
}

// ---- Test read -----------------------------------------------------------------------------------

const ModbusTestReadLine* ModbusDevicesDialog::testReadLine(const std::string& pointId) const {
  const auto found = testReadLines_.find(pointId);
  return found == testReadLines_.end() ? nullptr : &found->second;
}

void ModbusDevicesDialog::showTestReadLine(const std::string& pointId, ModbusTestReadLine line) {
  testReadLines_[pointId] = std::move(line);
  if (detail_ != nullptr) detail_->showTestReadLine(pointId);
}

void ModbusDevicesDialog::testRead(const std::string& deviceId, const std::string& pointId) {
  const auto device = std::find_if(devices().begin(), devices().end(),
                                   [&deviceId](const ModbusDevice& d) { return d.id() == deviceId; });
  if (device == devices().end()) return;
  const auto point = std::find_if(device->datapoints().begin(), device->datapoints().end(),
                                  [&pointId](const ModbusDatapoint& p) { return p.id() == pointId; });
  if (point == device->datapoints().end()) return;
  testReadOf(*device, *point);
}

void ModbusDevicesDialog::testReadOf(const ModbusDevice& device, const ModbusDatapoint& point) {
  const std::string pointId = point.id();
  const int number = ++testReadsStarted_[pointId];
  const auto prepared = modbusTestReadOf(interfaceKey_, device, point);
  if (const auto* stopped = std::get_if<std::string>(&prepared)) {
    showTestReadLine(pointId, {*stopped, true});
    return;
  }
  showTestReadLine(pointId, {kReading, false});
  const auto& request = std::get<ModbusTestReadRequest>(prepared);
  // A read that is no longer the latest of its datapoint, or ends after the dialog closed, shows nothing.
  const auto latest = [this, pointId, number] { return !closed_ && testReadsStarted_[pointId] == number; };
  diagnostics::whenFinished(
      this, ModbusTestReadService::testRead(gateway_, request, testReadMarginMs_),
      [this, pointId, latest](const ModbusTestReadResult& result) {
        if (latest()) showTestReadLine(pointId, {modbusTestReadText(result), false});
        emit testReadEnded(qs(pointId));
      },
      [this, pointId, latest](const QString& failure) {
        if (latest()) showTestReadLine(pointId, {failure.toStdString(), true});
        emit testReadEnded(qs(pointId));
      });
}

void ModbusDevicesDialog::done(int result) {
  closed_ = true;  // every change is handed back already; what arrives now is dropped
  testReadLines_.clear();
  QDialog::done(result);
}

}  // namespace orbisane::views::modbus
