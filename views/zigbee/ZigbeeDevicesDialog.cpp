#include "views/zigbee/ZigbeeDevicesDialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/FormBuilder.h"
#include "views/zigbee/ZigbeeDeviceForm.h"
#include "views/zigbee/ZigbeeFormWidgets.h"
#include "views/zigbee/ZigbeeScanSection.h"

namespace orbisane::views::zigbee {

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 660;
constexpr int kLeftWidth = 380;
const QColor kGrey(0x6B, 0x70, 0x80);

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

QPushButton* textButton(const QString& text, const QString& glyph, const QString& name) {
  auto* button = new QPushButton(theme::icon(glyph, kGrey, 18), text);
  button->setObjectName(name);
  button->setFlat(true);
  button->setAutoDefault(false);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

ZigbeeDevicesDialog::ZigbeeDevicesDialog(const ZigbeeDevicesRequest& request, QWidget* parent)
    : QDialog(parent != nullptr ? parent : request.parent),
      devices_(request.devices),
      onChanged_(request.onChanged) {
  setObjectName("zigbee-devices-dialog");
  setWindowTitle("Configure Zigbee Devices");
  resize(kWidth, kHeight);
  styleAsWhiteDialog(this);
  // The device form's address fields offer the project's imported addresses.
  new ProjectKnxAddressesScope(this, request.knxGroupAddresses);
  scan_ = new ZigbeeScanSection(
      request.gateway,
      [this](const std::string& ieee) {
        return std::any_of(devices_.begin(), devices_.end(),
                           [&ieee](const ZigbeeDevice& device) { return device.ieeeAddr == ieee; });
      },
      [this](const ScannedZigbeeDevice& found) { addFromScan(found); });

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(20, 16, 20, 16);
  column->setSpacing(12);
  auto* titleRow = new QHBoxLayout;
  auto* title = new QLabel("Configure Zigbee Devices", this);
  QFont titleFont = theme::interfaceFont(18);
  titleFont.setBold(true);
  title->setFont(titleFont);
  titleRow->addWidget(title, 1);
  QPushButton* save = accentButton("Save");
  save->setParent(this);
  save->setObjectName("zigbee-devices-save");
  save->setIcon(theme::icon("check", Qt::white, 18));
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  titleRow->addWidget(save);
  titleRow->addWidget(dialogCloseButton("zigbee-devices-close", "Close", [this] { reject(); }));
  column->addLayout(titleRow);
  column->addWidget(divider());

  auto* body = new QHBoxLayout;
  body->setSpacing(0);
  body->addWidget(buildLeftPane());
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::VLine);
  line->setStyleSheet("QFrame { color: #E3E6EC; }");
  body->addWidget(line);
  body->addWidget(buildRightPane(), 1);
  column->addLayout(body, 1);

  if (!devices_.empty()) selectedId_ = devices_.front().id;
  showList();
  showDeviceForm();
}

ZigbeeDevicesDialog::~ZigbeeDevicesDialog() { scan_->close(); }

QWidget* ZigbeeDevicesDialog::buildLeftPane() {
  auto* pane = new QWidget(this);
  pane->setFixedWidth(kLeftWidth);
  auto* column = new QVBoxLayout(pane);
  column->setContentsMargins(0, 0, 16, 0);
  column->setSpacing(10);
  scan_->setParent(pane);
  column->addWidget(scan_);
  column->addWidget(divider());

  auto* header = new QHBoxLayout;
  heading_ = sectionHeading(QString());
  heading_->setParent(pane);
  heading_->setObjectName("zigbee-devices-heading");
  header->addWidget(heading_, 1);
  auto* add = new QToolButton(pane);
  add->setObjectName("zigbee-devices-add");
  add->setToolTip("Add Device");
  add->setIcon(theme::icon("add", kGrey, 20));
  add->setAutoRaise(true);
  connect(add, &QToolButton::clicked, this, &ZigbeeDevicesDialog::addBlankDevice);
  header->addWidget(add);
  column->addLayout(header);

  list_ = new QScrollArea(pane);
  QScrollArea* list = list_;
  list->setObjectName("zigbee-devices-list");
  list->setWidgetResizable(true);
  list->setFrameShape(QFrame::NoFrame);
  auto* holder = new QWidget;
  rows_ = new QVBoxLayout(holder);
  rows_->setContentsMargins(0, 0, 0, 0);
  rows_->setSpacing(2);
  rows_->addStretch(1);
  list->setWidget(holder);
  empty_ = mutedLabel("No devices yet.");
  empty_->setParent(pane);
  empty_->setObjectName("zigbee-devices-empty");
  empty_->setAlignment(Qt::AlignCenter);
  column->addWidget(empty_, 1);
  column->addWidget(list, 1);

  selectedButtons_ = new QWidget(pane);
  auto* buttons = new QHBoxLayout(selectedButtons_);
  buttons->setContentsMargins(0, 0, 0, 0);
  QPushButton* clone = textButton("Clone", "content_copy", "zigbee-devices-clone");
  QPushButton* remove = textButton("Remove", "delete", "zigbee-devices-remove");
  clone->setParent(selectedButtons_);
  remove->setParent(selectedButtons_);
  connect(clone, &QPushButton::clicked, this, &ZigbeeDevicesDialog::cloneSelected);
  connect(remove, &QPushButton::clicked, this, &ZigbeeDevicesDialog::removeSelected);
  buttons->addWidget(clone);
  buttons->addWidget(remove);
  buttons->addStretch(1);
  column->addWidget(selectedButtons_);
  return pane;
}

QWidget* ZigbeeDevicesDialog::buildRightPane() {
  auto* pane = new QWidget(this);
  auto* column = new QVBoxLayout(pane);
  column->setContentsMargins(16, 0, 0, 0);
  formArea_ = new QScrollArea(pane);
  formArea_->setWidgetResizable(true);
  formArea_->setFrameShape(QFrame::NoFrame);
  form_ = new forms::FormView(forms::FormLayout{}, {});
  formArea_->setWidget(form_);
  column->addWidget(formArea_, 1);
  none_ = mutedLabel("Select or add a device to edit.");
  none_->setParent(pane);
  none_->setObjectName("zigbee-devices-none");
  none_->setAlignment(Qt::AlignCenter);
  column->addWidget(none_, 1);
  return pane;
}

const ZigbeeDevice* ZigbeeDevicesDialog::selected() const {
  if (!selectedId_) return nullptr;
  const auto found = std::find_if(devices_.begin(), devices_.end(),
                                  [this](const ZigbeeDevice& device) { return device.id == *selectedId_; });
  return found == devices_.end() ? nullptr : &*found;
}

void ZigbeeDevicesDialog::select(const std::string& id) {
  if (selectedId_ == id) return;
  selectedId_ = id;
  showList();
  showDeviceForm();
}

void ZigbeeDevicesDialog::addBlankDevice() {
  devices_.push_back(createZigbeeDevice(devices_.size()));
  selectedId_ = devices_.back().id;
  listChanged();
}

void ZigbeeDevicesDialog::cloneSelected() {
  const ZigbeeDevice* source = selected();
  if (source == nullptr) return;
  devices_.push_back(clonedZigbeeDevice(*source));
  selectedId_ = devices_.back().id;
  listChanged();
}

void ZigbeeDevicesDialog::removeSelected() {
  if (selected() == nullptr) return;
  std::erase_if(devices_, [this](const ZigbeeDevice& device) { return device.id == *selectedId_; });
  selectedId_ = devices_.empty() ? std::nullopt : std::optional<std::string>(devices_.front().id);
  listChanged();
}

void ZigbeeDevicesDialog::addFromScan(const ScannedZigbeeDevice& found) {
  const bool paired = std::any_of(devices_.begin(), devices_.end(), [&found](const ZigbeeDevice& device) {
    return device.ieeeAddr == found.ieeeAddr;
  });
  if (paired) return;
  devices_.push_back(pairedZigbeeDevice(devices_.size(), found.pairing()));
  selectedId_ = devices_.back().id;
  listChanged();
}

// The list's shape changed: everything is shown anew, then the owner gets the list.
void ZigbeeDevicesDialog::listChanged() {
  showList();
  showDeviceForm();
  scan_->showRows();
  emitList();
}

void ZigbeeDevicesDialog::updateDevice(const ZigbeeDevice& next) {
  const auto found = std::find_if(devices_.begin(), devices_.end(),
                                  [&next](const ZigbeeDevice& device) { return device.id == next.id; });
  if (found == devices_.end()) return;
  const bool ieeeChanged = found->ieeeAddr != next.ieeeAddr;
  *found = next;
  if (const auto row = rowsById_.find(next.id); row != rowsById_.end()) showRow(row->second, next);
  if (ieeeChanged) scan_->showRows();
  emitList();
  // Another kind shows other sections: the form is filled anew for it.
  showDeviceForm();
}

void ZigbeeDevicesDialog::emitList() {
  if (onChanged_) onChanged_(devices_);
}

void ZigbeeDevicesDialog::showHeading() {
  heading_->setText("PAIRED DEVICES (" + QString::number(devices_.size()) + ")");
}

void ZigbeeDevicesDialog::showList() {
  showHeading();
  discardWidgets(rows_, 1);
  rowsById_.clear();
  for (std::size_t i = 0; i < devices_.size(); ++i) {
    QWidget* row = deviceRow(devices_[i]);
    rowsById_[devices_[i].id] = row;
    rows_->insertWidget(static_cast<int>(i), row);
    row->show();
  }
  empty_->setVisible(devices_.empty());
  list_->setVisible(!devices_.empty());
  selectedButtons_->setVisible(selected() != nullptr);
}

// A device's row: its kind's icon, its name over its IEEE address, and the crossed-out eye while it is
// disabled. The selected row has a light accent background; a click selects the device.
QWidget* ZigbeeDevicesDialog::deviceRow(const ZigbeeDevice& device) {
  auto* row = new QPushButton;
  row->setObjectName(qs("zigbee-devices-row-" + device.id));
  row->setFlat(true);
  row->setAutoDefault(false);
  row->setMinimumHeight(44);
  row->setCursor(Qt::PointingHandCursor);
  const bool isSelected = selectedId_ == device.id;
  row->setStyleSheet(isSelected ? "QPushButton { background: #ECE9FE; border-radius: 6px; text-align: left; }"
                                : "QPushButton { border-radius: 6px; text-align: left; }");
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(8, 4, 8, 4);
  auto* icon = new QLabel(row);
  icon->setObjectName("zigbee-devices-row-icon");
  line->addWidget(icon);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  auto* name = new QLabel(row);
  name->setObjectName("zigbee-devices-row-name");
  name->setTextFormat(Qt::PlainText);
  QFont bold = theme::interfaceFont();
  bold.setWeight(QFont::DemiBold);
  name->setFont(bold);
  texts->addWidget(name);
  auto* ieee = new QLabel(row);
  ieee->setObjectName("zigbee-devices-row-ieee");
  ieee->setTextFormat(Qt::PlainText);
  ieee->setFont(theme::monospaceFont(8));
  muteLabel(ieee, 0.9);
  texts->addWidget(ieee);
  line->addLayout(texts, 1);
  auto* hidden = new QLabel(row);
  hidden->setObjectName("zigbee-devices-row-disabled");
  hidden->setPixmap(theme::iconPixmap("visibility_off", 16, kGrey, devicePixelRatioF()));
  line->addWidget(hidden);
  for (QLabel* label : {icon, name, ieee, hidden}) label->setAttribute(Qt::WA_TransparentForMouseEvents);
  showRow(row, device);
  const std::string id = device.id;
  connect(row, &QPushButton::clicked, this, [this, id] { select(id); });
  return row;
}

void ZigbeeDevicesDialog::showRow(QWidget* row, const ZigbeeDevice& device) {
  row->findChild<QLabel*>("zigbee-devices-row-icon")
      ->setPixmap(theme::iconPixmap(kindGlyph(device.kind), 20, kGrey, devicePixelRatioF()));
  row->findChild<QLabel*>("zigbee-devices-row-name")
      ->setText(device.name.empty() ? "(unnamed)" : qs(device.name));
  row->findChild<QLabel*>("zigbee-devices-row-ieee")
      ->setText(device.ieeeAddr.empty() ? "No IEEE address yet" : qs(device.ieeeAddr));
  row->findChild<QLabel*>("zigbee-devices-row-disabled")->setVisible(!device.enabled);
}

void ZigbeeDevicesDialog::showDeviceForm() {
  const ZigbeeDevice* device = selected();
  formArea_->setVisible(device != nullptr);
  none_->setVisible(device == nullptr);
  if (device == nullptr) return;
  form_->setObjectName(qs("zigbee-device-form-" + device->id));
  forms::showForm<ZigbeeDevice>(*form_, forms::FormKey{"zigbee-device", zigbeeDeviceFormInstance(*device)},
                                zigbeeDeviceForm(), *device,
                                [this](const ZigbeeDevice& next, SaveRule) { updateDevice(next); });
}

void ZigbeeDevicesDialog::done(int result) {
  // Closing stops the scan's timers and drops its replies; it sends nothing.
  scan_->close();
  QDialog::done(result);
}

}  // namespace orbisane::views::zigbee
