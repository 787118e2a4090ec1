/*
 * Fills a table with one row per scanned device and reports the user's ticks and type choices as
 * signals. showDevices compares the incoming list and its in-tree flags with the kept copies and
 * rebuilds the rows on a difference; the ticks are set either way. devices_ and inTree_ run
 * parallel to the rows, so one row number indexes all three. The signals carry the device's
 * address, not a row number, so they do not depend on where the row stands.
 */
#include "views/network/NetworkScanDeviceTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>

#include "data/NetworkDiscoverTexts.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"

namespace orbisane::views::network {

namespace {

// kColumns comes last so that its value, 5, is the column count given to the base class; a new
// column goes before it, and the header labels follow the same order.
enum Column { kTick, kAddress, kName, kLooksLike, kPorts, kColumns };

constexpr int kRowHeight = 42;
const QColor kGrey(0x8A, 0x8F, 0x9C);
const QColor kGreen(0x16, 0xA3, 0x4A);
const QColor kAccent(0x5A, 0x3F, 0xF0);

QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }
QString name(const std::string& field, const std::string& ip) {
  return QString::fromStdString("network-monitor-dialog-discover-" + field + "-" + ip);
}

QTableWidgetItem* textItem(const std::string& text, bool grey) {
  auto* item = new QTableWidgetItem(QString::fromStdString(text));
  // Replaces the default flags, which would also make the item selectable and editable.
  item->setFlags(Qt::ItemIsEnabled);
  if (grey) item->setForeground(kGrey);
  return item;
}

// A cell widget with its one control in the middle.
QWidget* centred(QWidget* control) {
  auto* cell = new QWidget;
  auto* row = new QHBoxLayout(cell);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(control, 0, Qt::AlignCenter);
  return cell;
}

std::vector<bool> inTreeFlags(const std::vector<NetworkScanDevice>& devices,
                              const std::vector<NetworkNode>& nodes) {
  std::vector<bool> flags;
  for (const NetworkScanDevice& device : devices) flags.push_back(isInTree(nodes, device.ip));
  return flags;
}

}  // namespace

NetworkScanDeviceTable::NetworkScanDeviceTable(QWidget* parent) : QTableWidget(0, kColumns, parent) {
  setObjectName("network-monitor-dialog-discover-devices");
  setHorizontalHeaderLabels({"", "IP address", "Name", "Looks like", "Open ports"});
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setShowGrid(false);
  setWordWrap(false);
  QHeaderView* header = horizontalHeader();
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setSectionResizeMode(kTick, QHeaderView::Fixed);
  header->setSectionResizeMode(kAddress, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(kName, QHeaderView::Stretch);
  header->setSectionResizeMode(kLooksLike, QHeaderView::Fixed);
  header->setSectionResizeMode(kPorts, QHeaderView::Stretch);
  setColumnWidth(kTick, 40);
  setColumnWidth(kLooksLike, 220);
}

void NetworkScanDeviceTable::showDevices(const std::vector<NetworkScanDevice>& devices,
                                         const std::vector<NetworkNode>& nodes, const TickedDevices& ticked,
                                         const TypeOverrides& overrides) {
  std::vector<bool> inTree = inTreeFlags(devices, nodes);
  // Adding a listed device to the tree leaves the devices equal but flips its flag, and its row
  // must then swap the tick box for the mark. Overrides are not compared: they are read only while
  // rows are built.
  if (devices != devices_ || inTree != inTree_ || rowCount() != static_cast<int>(devices.size())) {
    devices_ = devices;
    inTree_ = std::move(inTree);
    build(overrides);
  }
  // Needed after a rebuild too, as tickCell makes its boxes unticked.
  showTicks(ticked);
}

void NetworkScanDeviceTable::build(const TypeOverrides& overrides) {
  // Has to run before the rows go, while cellWidget can still reach the old widgets.
  retireCellWidgets();
  // Going through zero rows drops the old items and widgets even when the count stays the same;
  // otherwise a drop-down could stay on top of a row that now shows a plain item.
  setRowCount(0);
  setRowCount(static_cast<int>(devices_.size()));
  for (std::size_t row = 0; row < devices_.size(); ++row)
    addRow(static_cast<int>(row), devices_[row], inTree_[row], overrides);
}

void NetworkScanDeviceTable::addRow(int row, const NetworkScanDevice& device, bool inTree,
                                    const TypeOverrides& overrides) {
  setCellWidget(row, kTick, tickCell(device, inTree));
  setItem(row, kAddress, textItem(device.ip, false));
  setItem(row, kName, textItem(discoveredDeviceName(device), device.hostname.empty()));
  if (inTree) {
    const std::string type = discoveredDeviceType(device, overrides);
    const NetworkNodeType* known = networkNodeType(type);
    QTableWidgetItem* looks = textItem(std::string(known->shortLabel()), false);
    looks->setIcon(theme::icon(qtext(known->icon), kAccent, 18));
    setItem(row, kLooksLike, looks);
  } else {
    setCellWidget(row, kLooksLike, typeChoice(device, overrides));
  }
  setItem(row, kPorts, textItem(openPortsText(device), device.ports.empty()));
}

QWidget* NetworkScanDeviceTable::tickCell(const NetworkScanDevice& device, bool inTree) {
  if (inTree) {
    auto* mark = new QLabel;
    mark->setObjectName(name("in-tree", device.ip));
    mark->setPixmap(theme::icon("check_circle", kGreen, 20).pixmap(20, 20));
    mark->setToolTip(discover_texts::kAlreadyInTree);
    return centred(mark);
  }
  auto* box = new QCheckBox;
  box->setObjectName(name("tick", device.ip));
  // The address is captured by value, since the device reference may not outlive a later change of
  // the list.
  connect(box, &QCheckBox::toggled, this, [this, ip = device.ip](bool on) { emit tickChanged(ip, on); });
  return centred(box);
}

QWidget* NetworkScanDeviceTable::typeChoice(const NetworkScanDevice& device, const TypeOverrides& overrides) {
  auto* box = new QComboBox;
  box->setObjectName(name("type", device.ip));
  styleFieldInput(box);
  // The label is what the user sees; the key travels as item data and is what typeChosen sends.
  for (const NetworkNodeType& type : kNetworkNodeTypes) box->addItem(qtext(type.label), qtext(type.key));
  box->setCurrentIndex(box->findData(QString::fromStdString(discoveredDeviceType(device, overrides))));
  // Connected only after the first index is set, so that filling the box does not emit typeChosen
  // as if the user had chosen.
  connect(box, &QComboBox::currentIndexChanged, this, [this, box, ip = device.ip](int index) {
    emit typeChosen(ip, box->itemData(index).toString().toStdString());
  });
  return box;
}

// The view deletes the cell widgets of removed rows later: until then they are hidden and nameless,
// so that only the new rows answer to the names.
void NetworkScanDeviceTable::retireCellWidgets() {
  for (int row = 0; row < rowCount(); ++row) {
    for (const int column : {kTick, kLooksLike}) {
      QWidget* cell = cellWidget(row, column);
      if (cell == nullptr) continue;
      cell->hide();
      cell->setObjectName({});
      for (QWidget* part : cell->findChildren<QWidget*>()) part->setObjectName({});
    }
  }
}

void NetworkScanDeviceTable::showTicks(const TickedDevices& ticked) {
  for (std::size_t row = 0; row < devices_.size(); ++row) {
    QWidget* cell = cellWidget(static_cast<int>(row), kTick);
    auto* box = cell ? cell->findChild<QCheckBox*>() : nullptr;
    // A device in the tree has a label in place of the check box, so its row is skipped.
    if (box == nullptr) continue;
    // Without the blocker a changed tick would emit toggled, and tickChanged would hand the
    // program's own update back as a user's action.
    const QSignalBlocker quiet(box);
    box->setChecked(ticked.count(devices_[row].ip) > 0);
  }
}

}  // namespace orbisane::views::network
