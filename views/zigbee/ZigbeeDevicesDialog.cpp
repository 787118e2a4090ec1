#include "views/zigbee/ZigbeeDevicesDialog.h"

#include <algorithm>
#include <optional>

#include <QVBoxLayout>

#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/forms/DeviceListParts.h"
#include "views/forms/FormBuilder.h"
#include "views/zigbee/ZigbeeDeviceForm.h"
#include "views/zigbee/ZigbeeFormWidgets.h"
#include "views/zigbee/ZigbeeScanSection.h"

namespace orbisane::views::zigbee {

namespace {

constexpr const char* kKey = "zigbee-devices";

QString qs(const std::string& text) { return QString::fromStdString(text); }

QString kindGlyph(ZigbeeDeviceKind kind) {
  switch (kind) {
    case ZigbeeDeviceKind::rgbLight: return "lightbulb";
    case ZigbeeDeviceKind::motionSensor: return "sensors";
    case ZigbeeDeviceKind::tempHumiditySensor: return "thermostat";
    case ZigbeeDeviceKind::switchKind: break;
  }
  return "toggle_on";
}

}  // namespace

ZigbeeDevicesDialog::ZigbeeDevicesDialog(const ZigbeeDevicesRequest& request, QWidget* parent)
    : ListDialog(parent != nullptr ? parent : request.parent), onChanged_(request.onChanged) {
  scan_ = new ZigbeeScanSection(
      request.gateway, [this](const std::string& ieee) { return isPaired(ieee); },
      [this](const ScannedZigbeeDevice& found) { addFromScan(found); });
  buildList(forms::deviceDialogFrame({.key = kKey,
                                      .title = "Configure Zigbee Devices",
                                      .size = {1080, 660},
                                      .listWidth = 364,  // with the gap to the form, the left pane's 380
                                      .countWord = "PAIRED DEVICES",
                                      .knxGroupAddresses = request.knxGroupAddresses,
                                      .saveBesideTitle = true}),
            deviceListSpec(), request.devices,
            [this](const std::vector<ZigbeeDevice>& next) { listChanged(next); });
}

ZigbeeDevicesDialog::~ZigbeeDevicesDialog() { scan_->close(); }

// The devices' list: the scan over it, Clone and Remove under it while a device is selected, and the
// selected device's form.
forms::ListFormSpec<ZigbeeDevice> ZigbeeDevicesDialog::deviceListSpec() {
  forms::ListFormSpec<ZigbeeDevice> spec;
  forms::lookAsDeviceList(spec, kKey, buildAboveList());
  spec.title = [](const ZigbeeDevice& device) { return device.name(); };
  spec.newItem = [](std::size_t number) { return createZigbeeDevice(number - 1); };
  spec.clone = [](const ZigbeeDevice& source, const std::vector<ZigbeeDevice>&) {
    return clonedZigbeeDevice(source);
  };
  spec.rowWidget = [this](const ZigbeeDevice& device, std::size_t) { return deviceRow(device); };
  spec.detail = [this](const ZigbeeDevice& device) { return deviceForm(device); };
  return spec;
}

// The scan section and the divider under it.
QWidget* ZigbeeDevicesDialog::buildAboveList() {
  auto* above = new QWidget;
  auto* column = new QVBoxLayout(above);
  column->setContentsMargins(0, 0, 0, 4);
  column->setSpacing(10);
  column->addWidget(scan_);
  column->addWidget(divider());
  return above;
}

const std::vector<ZigbeeDevice>& ZigbeeDevicesDialog::devices() const { return list().items(); }

bool ZigbeeDevicesDialog::isPaired(const std::string& ieee) const {
  if (!listBuilt()) return false;
  return std::any_of(devices().begin(), devices().end(),
                     [&ieee](const ZigbeeDevice& device) { return device.ieeeAddr() == ieee; });
}

void ZigbeeDevicesDialog::select(const std::string& id) {
  if (selectedId() == id) return;
  const auto found = std::find_if(devices().begin(), devices().end(),
                                  [&id](const ZigbeeDevice& device) { return device.id() == id; });
  if (found != devices().end()) list().select(static_cast<std::size_t>(found - devices().begin()));
}

void ZigbeeDevicesDialog::addBlankDevice() { list().addItem(); }

void ZigbeeDevicesDialog::cloneSelected() { list().cloneSelected(); }

void ZigbeeDevicesDialog::removeSelected() { list().removeSelected(); }

void ZigbeeDevicesDialog::addFromScan(const ScannedZigbeeDevice& found) {
  if (isPaired(found.ieeeAddr)) return;
  std::vector<ZigbeeDevice> next = devices();
  next.push_back(pairedZigbeeDevice(next.size(), found.pairing()));
  list().setItems(std::move(next));
  list().select(devices().size() - 1);
  listChanged(devices());
}

// The list's shape changed (the frame shows it already): the scan marks what is paired, then the owner
// gets the list.
void ZigbeeDevicesDialog::listChanged(const std::vector<ZigbeeDevice>& devices) {
  scan_->showRows();
  if (onChanged_) onChanged_(devices);
}

// The form shows the selected device: the device at the selected place takes its edit, not the first of
// its id (a project file may hold two devices under one id).
void ZigbeeDevicesDialog::updateDevice(const ZigbeeDevice& next) {
  std::vector<ZigbeeDevice> changed = devices();
  const std::optional<std::size_t> at = list().selected();
  if (!at || *at >= changed.size() || changed[*at].id() != next.id()) return;
  const auto found = changed.begin() + static_cast<std::ptrdiff_t>(*at);
  const bool ieeeChanged = found->ieeeAddr() != next.ieeeAddr();
  *found = next;
  list().setItems(std::move(changed));
  if (ieeeChanged) scan_->showRows();
  if (onChanged_) onChanged_(devices());
  // Another kind shows other sections: the form is filled anew for it.
  if (form_ != nullptr) showDeviceForm(next);
}

// A device's row: its kind's icon, its name over its IEEE address, and the crossed-out eye while it is
// disabled. A click selects the device; the list tints the selected row.
QWidget* ZigbeeDevicesDialog::deviceRow(const ZigbeeDevice& device) {
  const forms::DeviceRow look{
      .id = qs(device.id()),
      .icon = theme::iconPixmap(kindGlyph(device.kind()), 20, forms::kDeviceRowGrey, devicePixelRatioF()),
      .iconName = "zigbee-devices-row-icon",
      .title = device.name().empty() ? "(unnamed)" : qs(device.name()),
      .titleWeight = QFont::DemiBold,
      .detail = device.ieeeAddr().empty() ? "No IEEE address yet" : qs(device.ieeeAddr()),
      .detailName = "ieee",
      .enabled = device.enabled(),
  };
  return forms::deviceListRow(kKey, look, devicePixelRatioF());
}

// The selected device's form, made in the dialog so that its address fields find the project's
// addresses; the frame puts it in place.
QWidget* ZigbeeDevicesDialog::deviceForm(const ZigbeeDevice& device) {
  form_ = new forms::FormView(forms::FormLayout{}, {}, this);
  showDeviceForm(device);
  return form_;
}

void ZigbeeDevicesDialog::showDeviceForm(const ZigbeeDevice& device) {
  form_->setObjectName(qs("zigbee-device-form-" + device.id()));
  forms::showForm<ZigbeeDevice>(*form_, forms::FormKey{"zigbee-device", zigbeeDeviceFormInstance(device)},
                                zigbeeDeviceForm(), device,
                                [this](const ZigbeeDevice& next, SaveRule) { updateDevice(next); });
}

void ZigbeeDevicesDialog::done(int result) {
  // Closing stops the scan's timers and drops its replies; it sends nothing.
  scan_->close();
  QDialog::done(result);
}

}  // namespace orbisane::views::zigbee
