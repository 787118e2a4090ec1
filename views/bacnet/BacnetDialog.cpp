/*
 * Lets the user find BACnet devices through the gateway, take them into the project and choose the
 * points of each. Every edit goes into state_, and changed() then hands the whole device list to
 * the request's callback and redraws what the edit touched. Widgets are views that are thrown away
 * and rebuilt from state_, so text typed in a field is kept in state_ under a key and survives a
 * rebuild. Gateway calls go through run(), which reports progress and failure through runner_, and
 * their results land in found_ for scans or in the offered points of a device. The runner must
 * exist before the tabs are built, and both tabs before the first showAll().
 */
#include "views/bacnet/BacnetDialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "services/BacnetClient.h"
#include "utils/CountedNoun.h"
#include "utils/Numbers.h"
#include "utils/Text.h"
#include "views/controls/DialogParts.h"
#include "views/controls/PlainTextLabel.h"
#include "views/controls/ReservedMessagePlace.h"
#include "views/controls/RowsTogether.h"
#include "views/controls/TabbedPages.h"
#include "views/controls/ToggleSwitch.h"
#include "views/diagnostics/FutureResult.h"
#include "views/forms/ListForm.h"
#include "views/gateway/GatewayCallRunner.h"

namespace orbisane::views::bacnet {

namespace {

// These indexes must match the order in which the constructor passes the pages to addTabbedPages.
constexpr int kDevicesTab = 0;
constexpr int kScanTab = 1;
constexpr const char* kAmber = "#D97706";
constexpr const char* kGreen = "#16A34A";
constexpr int kDeviceListWidth = 280;

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Without a gateway seed the link is a default-constructed one, so callers need no separate case
// for it.
GatewayLink linkOf(const std::optional<GatewaySeed>& gateway) {
  if (!gateway) return {};
  return GatewayLink(qs(gateway->localIp()), qs(gateway->deployToken()));
}

// The label of a type of the nine, else the type as the gateway sent it.
QString typeLabel(const std::string& type) {
  for (const BacnetObjectType& known : bacnetObjectTypes()) {
    if (known.type == type) return qs(std::string(known.label));
  }
  return qs(type);
}

QLabel* boldText(const QString& text) {
  QLabel* label = plainTextLabel(text);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// A scale of exactly 1 gives an empty text, which lets the field's placeholder "scale" show; any
// other factor is written out, such as 0.1.
QString scaleText(double scale) { return scale == 1.0 ? QString() : qs(shortestNumberText(scale)); }

}  // namespace

// The dialog edits its own state made from the request's devices, and the MS/TP settings are kept
// for later calls. An explicit parent wins over the one in the request.
BacnetDialog::BacnetDialog(const BacnetDevicesRequest& request, QWidget* parent)
    : DiscoveryDialogFrame({"bacnet", "BACnet devices", QString(), QSize(1000, 720), false,
                            "Choose the BACnet devices (on the network, or on the MS/TP line) the gateway "
                            "reads and the points "
                            "(objects) of each. Scan finds the devices; Read points lists what a device has.",
                            true, "#D93636"},
                           parent ? parent : request.parent),
      state_(request.devices),
      mstp_(request.mstp),
      gateway_(linkOf(request.gateway)),
      onChanged_(request.onChanged) {
  // Made before the tabs because detailOf() asks busy() while the devices tab is being built.
  runner_ = new GatewayCallRunner(this, [this] { showRunner(); });
  QWidget* devices = buildDevicesTab();
  // The devices page gets an empty title here since showTabTexts() writes it with the count, as in
  // "Devices (3)".
  tabs_ = addTabbedPages(body(), "bacnet-tabs", {{QString(), devices}, {"Scan", buildScanTab()}}).tabs;
  addFooter([this] { accept(); });
  // What a tab's last call said belongs to that tab: it goes when the tab is left, unless a call runs.
  connect(tabs_, &QTabBar::currentChanged, this, [this] {
    if (!busy()) setMessage(QString(), false);
  });
  showAll();
  // With no devices yet the dialog opens on the Scan tab, where the first one can be found or
  // added.
  tabs_->setCurrentIndex(state_.devices().empty() ? kScanTab : kDevicesTab);
}

bool BacnetDialog::busy() const { return runner_->busy(); }

// ---- The Scan tab -------------------------------------------------------------------------------

QWidget* BacnetDialog::buildScanTab() {
  auto* tab = new QWidget;
  auto* column = new QVBoxLayout(tab);
  transport_ = new QComboBox;
  transport_->setObjectName("bacnet-scan-transport");
  // The items go in before the signal is connected. Adding the first item to an empty combo box
  // changes its current index, and the handler would then use addressCaption_ and scanAddress_
  // before they are made.
  transport_->addItems({"BACnet/IP (network)", "MS/TP (RS-485)"});
  connect(transport_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Index 1 is the MS/TP entry added above, so the order of the items matters. The devices found
    // so far are dropped because they were found over the other transport.
    scanMstp_ = index == 1;
    found_.clear();
    setMessage(QString(), false);
    showTransport();
    showFound();
  });
  column->addWidget(transport_, 0, Qt::AlignLeft);
  addressCaption_ = fieldCaption(QString());
  column->addWidget(addressCaption_);
  auto* row = new QHBoxLayout;
  scanAddress_ = new QLineEdit;
  scanAddress_->setObjectName("bacnet-scan-address");
  scanButton_ = accentButton("Scan");
  scanButton_->setObjectName("bacnet-scan");
  connect(scanButton_, &QPushButton::clicked, this, [this] { scan(); });
  QPushButton* manual = plainButton("Add by hand");
  manual->setObjectName("bacnet-add-manual");
  connect(manual, &QPushButton::clicked, this, [this] {
    state_.addManual();
    // The new device is handed back and drawn before the tab is switched, so the Devices tab comes
    // up with the list already redrawn.
    changed(true);
    tabs_->setCurrentIndex(kDevicesTab);
  });
  row->addWidget(scanAddress_, 1);
  row->addWidget(scanButton_);
  row->addWidget(manual);
  column->addLayout(row);
  auto* list = new QWidget;
  list->setObjectName("bacnet-scan-list");
  foundRows_ = new QVBoxLayout(list);
  foundRows_->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setWidget(list);
  column->addWidget(scroll, 1);
  showTransport();
  return tab;
}

// Only the caption and the placeholder depend on the transport; an address already typed stays in
// the field when the transport changes.
void BacnetDialog::showTransport() {
  addressCaption_->setText(scanMstp_ ? "MS/TP address (leave empty to ask the whole line)"
                                     : "Address (leave empty to ask the whole network)");
  scanAddress_->setPlaceholderText(scanMstp_ ? "mstp:12" : "192.168.2.40 or 192.168.2.40:47809");
}

// Rebuilds the rows from found_ and checks each against state_. showAll() calls it too, so
// removing a device on the other tab turns its tick here back into an Add button.
void BacnetDialog::showFound() {
  clearRows(foundRows_);
  scanButton_->setText(found_.empty() ? "Scan" : "Scan again");
  std::vector<QWidget*> rows;
  for (const BacnetFoundDevice& found : found_) {
    const QString id = qs(found.address + "-" + std::to_string(found.deviceInstance));
    auto* row = new QWidget;
    row->setObjectName("bacnet-found-" + id);
    auto* line = new QHBoxLayout(row);
    auto* texts = new QVBoxLayout;
    texts->addWidget(boldText(qs(found.displayName())));
    QString second = qs(found.address) + "   device " + QString::number(found.deviceInstance);
    if (!found.vendor.empty()) second += "   " + qs(found.vendor);
    texts->addWidget(plainTextLabel(second));
    line->addLayout(texts, 1);
    if (state_.holds(found)) {
      QLabel* mark = plainTextLabel("\u2713");
      mark->setStyleSheet(QString("color: %1; font-size: 18px;").arg(kGreen));
      line->addWidget(mark);
    } else {
      QPushButton* add = plainButton("Add");
      add->setObjectName("bacnet-add-" + id);
      // The device is captured by value. A reference into found_ would dangle once the next scan
      // replaces the list, and changed(true) rebuilds these very rows while the click is handled.
      connect(add, &QPushButton::clicked, this, [this, found] {
        state_.addFound(found);
        changed(true);
        tabs_->setCurrentIndex(kDevicesTab);
      });
      line->addWidget(add);
    }
    rows.push_back(row);
  }
  addRowsTogether(foundRows_, rows);
  // The stretch takes the leftover height, so a few rows stay at the top instead of spreading over
  // the pane.
  foundRows_->addStretch(1);
}

void BacnetDialog::scan() {
  // An MS/TP scan needs the serial device from the BACnet properties, so it stops here before any
  // call starts. A scan over the network skips this check.
  if (scanMstp_ && mstp_.device().empty()) {
    setMessage("Set the serial device of the MS/TP line in the BACnet properties first.", true);
    return;
  }
  setMessage(scanMstp_ ? "Looking for devices on the MS/TP line (this takes a few seconds)..."
                       : "Looking for BACnet devices...",
             false);
  std::string address = text::trim(scanAddress_->text().toStdString());
  // A bare "12" becomes "mstp:12", while a text already recognised as an MS/TP address is left
  // alone. An empty address stays empty, since that asks the whole line.
  if (scanMstp_ && !address.empty() && !bacnetIsMstpAddress(address)) address = "mstp:" + address;
  // Copied for the reply: the combo box can be changed while the call runs, and the message must
  // fit the transport that was scanned.
  const bool mstp = scanMstp_;
  // The line settings go along only for MS/TP; for a network scan the argument is empty.
  run(BacnetClient::discover(gateway_, qs(address), mstp ? std::optional(mstp_) : std::nullopt),
      [this, mstp](std::vector<BacnetFoundDevice> found) {
        // The reply replaces the earlier results as a whole, so an empty reply also clears the
        // rows before the message asks the user to check and scan again.
        found_ = std::move(found);
        showFound();
        if (!found_.empty()) {
          setMessage(QString::number(found_.size()) + " found.", false);
        } else {
          setMessage(
              mstp ? "No device answered on the MS/TP line. Check the wiring, the baud rate and that the "
                     "gateway MAC address is not used by a device."
                   : "No BACnet device answered. Type its address (for example 192.168.2.40 or "
                     "192.168.2.40:47809) and scan again.",
              true);
        }
      });
}

// ---- The Devices tab ----------------------------------------------------------------------------

QWidget* BacnetDialog::buildDevicesTab() {
  forms::ListFormSpec<BacnetDevice> spec;
  spec.key = "bacnet-device";
  spec.emptyText = "Choose a device on the left.";
  spec.emptyListText = "No devices yet. Use Scan.";
  spec.emptyListButton.clear();  // devices come from the Scan tab
  spec.look.tools = false;
  spec.look.listWidth = kDeviceListWidth;
  spec.look.scrolledDetail = true;
  // The selected row in a light tint, under the marks and texts of the rows.
  spec.look.selectedRow = forms::SelectedRowTint{.background = "#E8F1FD", .text = {}, .padded = false};
  spec.title = [](const BacnetDevice& device) { return device.name(); };
  spec.rowWidget = [this](const BacnetDevice& device, std::size_t) { return deviceRow(device); };
  // The selection is stored before detailOf() runs, because that method reads selectedIndex() to
  // build the keys of its fields. deviceList_ is still null while the ListForm constructor below
  // runs, as it is assigned only afterwards.
  spec.detail = [this](const BacnetDevice& device) {
    // The shown device is the selected one; the list, while it is being made, shows its first.
    state_.select(deviceList_ != nullptr ? deviceList_->selected() : std::optional<std::size_t>(0));
    return detailOf(device);
  };
  // The dialog changes the list itself and hands every change back (changed).
  deviceList_ = new forms::ListForm<BacnetDevice>(std::move(spec), state_.devices(), {});
  return deviceList_;
}

// Turns the selected device's pointer into its index by its distance from the start of the vector,
// so the third device gives 2. This needs selected() to point into devices() itself, not to a
// copy. With nothing selected there is no index.
std::optional<std::size_t> BacnetDialog::selectedIndex() const {
  const BacnetDevice* selected = state_.selected();
  if (selected == nullptr) return std::nullopt;
  return static_cast<std::size_t>(selected - state_.devices().data());
}

// The list's entries anew; the detail pane stays as it is.
void BacnetDialog::showDeviceList() { deviceList_->setItems(state_.devices()); }

// Builds one list entry as a flat button that holds a mark and two lines of text. The row is made
// from the device's present values and is not updated later; showDeviceList() makes the entries
// anew.
QWidget* BacnetDialog::deviceRow(const BacnetDevice& device) {
  auto* row = new QPushButton;
  row->setObjectName(qs("bacnet-device-" + device.id()));
  row->setMinimumHeight(52);
  row->setFlat(true);
  row->setAutoDefault(false);  // Enter typed in the form below does not pick a row
  // The list shows the selected entry's highlight through the row.
  row->setStyleSheet("QPushButton { text-align: left; border: none; background: transparent; }");
  auto* line = new QHBoxLayout(row);
  // A device counts as unfinished while problem() has text. Being switched off does not change the
  // mark, it only greys the name.
  const bool unfinished = !device.problem().empty();
  QLabel* mark = plainTextLabel(unfinished ? "!" : "\u2713");
  mark->setStyleSheet(QString("color: %1; font-weight: bold;").arg(unfinished ? kAmber : kGreen));
  line->addWidget(mark);
  auto* texts = new QVBoxLayout;
  QLabel* name = boldText(qs(device.name()));
  if (!device.enabled()) name->setStyleSheet("color: #9AA0AC;");
  texts->addWidget(name);
  texts->addWidget(plainTextLabel(
      (device.address().empty() ? QString("no address") : qs(device.address())) + "  \u00B7  " +
      QString::fromStdString(text::counted(device.points().size(), "point", "points"))));
  line->addLayout(texts, 1);
  return row;
}

// The selected device's detail made anew (or the text asking for one).
void BacnetDialog::showDetail() { deviceList_->select(selectedIndex()); }

// Makes a field that shows the text kept under key, or value when none is kept. apply returns
// whether the device or point changed, and only then is the list handed back.
QLineEdit* BacnetDialog::keptField(const std::string& key, const std::string& value,
                                   const QString& objectName, std::function<bool(const std::string&)> apply) {
  auto* field = new QLineEdit(qs(state_.fieldText(key, value)));
  field->setObjectName(objectName);
  // textEdited fires for the user's typing and not for setText(), so filling a field from code
  // reports no change.
  connect(field, &QLineEdit::textEdited, this, [this, key, apply = std::move(apply)](const QString& text) {
    // Kept before apply is tried, so a half-typed text for which apply returns false is still
    // there when the pane is rebuilt.
    state_.keepFieldText(key, text.toStdString());
    if (apply(text.toStdString())) changed(false);
  });
  return field;
}

// Builds the whole right-hand pane for one device and points problem_ and readButton_ at the new
// widgets, which changed() and showRunner() update later. Handlers that outlive this call capture
// the id, not the device reference, because edits change the list underneath.
QWidget* BacnetDialog::detailOf(const BacnetDevice& device) {
  const std::string id = device.id();
  auto* detail = new QWidget;
  detail->setObjectName(qs("bacnet-detail-" + id));
  auto* column = new QVBoxLayout(detail);
  auto* top = new QHBoxLayout;
  auto* enabled = new ToggleSwitch;
  enabled->setObjectName("bacnet-device-enabled");
  enabled->setChecked(device.enabled());
  top->addWidget(enabled);
  top->addWidget(plainTextLabel(device.enabled() ? "In use" : "Switched off (not deployed)"), 1);
  connect(enabled, &ToggleSwitch::toggled, this, [this, id](bool on) {
    // Redraws everything, since the text beside the switch and the greyed name in the list both
    // depend on it.
    if (state_.setDeviceEnabled(id, on)) changed(true);
  });
  QPushButton* remove = destructiveButton("Remove");
  remove->setObjectName("bacnet-remove");
  connect(remove, &QPushButton::clicked, this, [this, id] {
    state_.remove(id);
    changed(true);
  });
  top->addWidget(remove);
  column->addLayout(top);
  problem_ = plainTextLabel(qs(device.problem()));
  problem_->setObjectName("bacnet-problem");
  problem_->setStyleSheet(QString("color: %1;").arg(kAmber));
  problem_->setVisible(!device.problem().empty());
  column->addWidget(problem_);
  // Gives each field its own apply function: edit("name") returns one that passes the typed text
  // to editDevice() under that field name. The id is copied because the functions live as long as
  // the fields.
  const auto edit = [this, id](const char* field) {
    return [this, id, field](const std::string& text) { return state_.editDevice(id, field, text); };
  };
  // The texts typed in the fields are kept under the device's id and its count among the devices before
  // it with that id, so that two devices of one id keep their own.
  const std::vector<BacnetDevice>& devices = state_.devices();
  // Limited to the size of the list so that the iterator below cannot pass the end. With ids a, b,
  // a and the third device selected, one earlier device shares its id and the name is kept under
  // "a:device-name@1".
  const std::size_t place = std::min(selectedIndex().value_or(0), devices.size());
  const auto before = std::count_if(devices.begin(), devices.begin() + static_cast<std::ptrdiff_t>(place),
                                    [&id](const BacnetDevice& other) { return other.id() == id; });
  // May hold id by reference, unlike edit, because it is used only while this method runs.
  const auto keyOf = [&id, before](const char* field) {
    return id + ":device-" + field + "@" + std::to_string(before);
  };
  column->addWidget(
      captionedField("Name", keptField(keyOf("name"), device.name(), "bacnet-name", edit("name"))));
  auto* numbers = new QHBoxLayout;
  QLineEdit* address = keptField(keyOf("address"), device.address(), "bacnet-address", edit("address"));
  address->setPlaceholderText("192.168.1.40, 192.168.1.40:47809 or mstp:12");
  // An instance that is not set shows as an empty field, whereas 0 is a set value and shows as
  // "0".
  const std::string instance = device.deviceInstance() ? std::to_string(*device.deviceInstance()) : "";
  QLineEdit* instanceField = keptField(keyOf("instance"), instance, "bacnet-instance", edit("instance"));
  // The hint only steers on-screen keyboards and rejects nothing, so letters can still reach
  // editDevice().
  instanceField->setInputMethodHints(Qt::ImhDigitsOnly);
  QLineEdit* priority = keptField(keyOf("priority"), std::to_string(device.writePriority()),
                                  "bacnet-priority", edit("priority"));
  priority->setInputMethodHints(Qt::ImhDigitsOnly);
  numbers->addWidget(captionedField("Address", address), 3);
  numbers->addWidget(captionedField("Device instance", instanceField), 2);
  numbers->addWidget(captionedField("Write priority (1-16)", priority), 2);
  column->addLayout(numbers);
  column->addWidget(sectionHeading("POINTS IN THE PROJECT"));
  if (device.points().empty()) {
    QLabel* none = plainTextLabel("None yet. Read the points of the device below and add the ones you want.");
    none->setObjectName("bacnet-no-points");
    column->addWidget(none);
  }
  // Rows get the position and not just the point, because two points may share an id and the
  // position tells them apart.
  for (std::size_t place = 0; place < device.points().size(); ++place)
    column->addWidget(pointRow(device, place));
  auto* actions = new QHBoxLayout;
  readButton_ = plainButton("Read points");
  readButton_->setObjectName("bacnet-read-points");
  // The pane can be rebuilt while a call runs, so a new button has to start out in the runner's
  // present state.
  readButton_->setEnabled(!busy());
  connect(readButton_, &QPushButton::clicked, this, [this, id] { readPoints(id); });
  actions->addWidget(readButton_);
  // Appears once a read has left offered points for this device. The count in the caption is fixed
  // when the button is made, so each tick has to rebuild the pane.
  if (!state_.offered(id).empty()) {
    const std::size_t ticked = state_.tickedCount(id);
    QPushButton* addTicked = accentButton("Add ticked (" + QString::number(ticked) + ")");
    addTicked->setObjectName("bacnet-add-ticked");
    addTicked->setDefault(false);  // Enter typed in the device's fields adds no point
    addTicked->setAutoDefault(false);
    addTicked->setEnabled(ticked > 0);
    connect(addTicked, &QPushButton::clicked, this, [this, id] {
      if (state_.addTicked(id)) changed(true);
    });
    actions->addWidget(addTicked);
  }
  actions->addStretch(1);
  column->addLayout(actions);
  column->addWidget(offeredList(device));
  column->addStretch(1);
  return detail;
}

// Builds the framed row of one project point. Its handlers keep device id, position and point id,
// and the position holds only until the list changes shape, which is why such changes go through
// changed(true) and rebuild the rows.
QWidget* BacnetDialog::pointRow(const BacnetDevice& device, std::size_t place) {
  const BacnetPoint& point = device.points()[place];
  const std::string deviceId = device.id();
  const std::string id = point.id();
  // The texts typed in the row are kept under the point's id and its count among the points before it
  // with that id, so that two points of one id keep their own.
  const auto before =
      std::count_if(device.points().begin(), device.points().begin() + static_cast<std::ptrdiff_t>(place),
                    [&id](const BacnetPoint& other) { return other.id() == id; });
  const auto keyOf = [&id, before](const char* field) {
    return id + ":" + field + "@" + std::to_string(before);
  };
  auto* row = new QFrame;
  row->setObjectName(qs("bacnet-point-" + id));
  // The selector names this one frame. QLabel is a QFrame as well, so a rule for plain QFrame
  // would draw the border around every label in the row.
  row->setStyleSheet("QFrame#" + row->objectName() + " { border: 1px solid #E3E5EA; border-radius: 6px; }");
  auto* line = new QHBoxLayout(row);
  const auto edit = [this, deviceId, place, id](const char* field) {
    return [this, deviceId, place, id, field](const std::string& text) {
      return state_.editPoint(deviceId, place, id, field, text);
    };
  };
  line->addWidget(keptField(keyOf("name"), point.name(), qs("bacnet-point-name-" + id), edit("name")), 3);
  QLabel* type = plainTextLabel(typeLabel(point.type()) + " " + QString::number(point.instance()));
  type->setStyleSheet("color: #6B7280;");
  line->addWidget(type, 2);
  QLineEdit* scale = keptField(keyOf("scale"), scaleText(point.scale()).toStdString(),
                               qs("bacnet-point-scale-" + id), edit("scale"));
  scale->setPlaceholderText("scale");
  scale->setFixedWidth(64);
  scale->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  line->addWidget(scale);
  QLineEdit* unit = keptField(keyOf("unit"), point.unit(), qs("bacnet-point-unit-" + id), edit("unit"));
  unit->setPlaceholderText("unit");
  unit->setFixedWidth(64);
  line->addWidget(unit);
  // Only types that can be written get a switch; for the others a plain text takes its place, so
  // no handler can make them writable from here.
  if (bacnetTypeCanWrite(point.type())) {
    line->addWidget(plainTextLabel("Writable"));
    auto* writable = new ToggleSwitch;
    writable->setObjectName(qs("bacnet-point-writable-" + id));
    writable->setChecked(point.writable());
    connect(writable, &ToggleSwitch::toggled, this, [this, deviceId, place, id](bool on) {
      // The switch already shows its new position, so the row need not be rebuilt.
      if (state_.setPointWritable(deviceId, place, id, on)) changed(false);
    });
    line->addWidget(writable);
  } else {
    QLabel* readOnly = plainTextLabel("read only");
    readOnly->setStyleSheet("color: #6B7280;");
    line->addWidget(readOnly);
  }
  auto* remove = new QToolButton;
  remove->setObjectName(qs("bacnet-point-remove-" + id));
  remove->setText("\u2715");
  remove->setToolTip("Remove");
  connect(remove, &QToolButton::clicked, this, [this, deviceId, place, id] {
    state_.removePoint(deviceId, place, id);
    // Later points move up by one, so their rows must be made anew to hold the right positions.
    changed(true);
  });
  line->addWidget(remove);
  return row;
}

// Lists what the last read of this device offered, one check box per point. A tick only marks the
// point in state_; it enters the project through the "Add ticked" button.
QWidget* BacnetDialog::offeredList(const BacnetDevice& device) {
  auto* list = new QWidget;
  auto* column = new QVBoxLayout(list);
  column->setContentsMargins(0, 0, 0, 0);
  const std::string id = device.id();
  for (const BacnetOfferedPoint& offer : state_.offered(id)) {
    const QString type = typeLabel(offer.type) + " " + QString::number(offer.instance);
    QString second = type;
    // The present value is shown only if the gateway sent one, so a missing value is not mistaken
    // for 0.
    if (offer.value) second += "   now " + qs(shortestNumberText(*offer.value));
    if (!offer.description.empty()) second += "   " + qs(offer.description);
    // The first line is the point's name, or its type and instance when it has none; the second
    // line carries type, value and description.
    auto* box = new QCheckBox(buttonTextAsIs((offer.name.empty() ? type : qs(offer.name)) + "\n" + second));
    box->setObjectName(qs("bacnet-offer-" + offer.type + "-" + std::to_string(offer.instance)));
    // Points the device already has are shown ticked and locked, so they are neither added twice
    // nor removed from here.
    const bool present = BacnetDialogState::hasPointOf(device, offer);
    const std::string entry = BacnetDialogState::offerEntry(offer);
    // Set before the signal is connected; otherwise restoring a tick would run the handler and
    // rebuild the pane while it is still being built.
    box->setChecked(present || state_.ticked(id).count(entry) > 0);
    box->setEnabled(!present);
    connect(box, &QCheckBox::toggled, this, [this, id, entry](bool on) {
      if (on)
        state_.ticked(id).insert(entry);
      else
        state_.ticked(id).erase(entry);
      // Rebuilds the pane so that the count on "Add ticked" and whether it is enabled follow the
      // tick. The ticks survive because they are kept in state_.
      showDetail();
    });
    column->addWidget(box);
  }
  return list;
}

// Asks the gateway for the points of one device and stores them as its offers. The device is
// looked up by id at the moment of the click, and nothing happens if it is gone.
void BacnetDialog::readPoints(const std::string& deviceId) {
  const BacnetDevice* device = state_.device(deviceId);
  if (device == nullptr) return;
  // Both values are needed for the call. The instance is tested for being set and not for its
  // number, so instance 0 passes.
  if (device->address().empty() || !device->deviceInstance()) {
    setMessage("Set the address and the device instance first.", true);
    return;
  }
  setMessage("Reading the points of " + qs(device->name()) + "...", false);
  // The transport follows from the device's own address and not from the choice on the Scan tab,
  // so devices of both kinds can be read in turn.
  const bool mstp = bacnetIsMstpAddress(device->address());
  run(BacnetClient::objects(gateway_, qs(device->address()), *device->deviceInstance(),
                            mstp ? std::optional(mstp_) : std::nullopt),
      [this, deviceId](std::vector<BacnetOfferedPoint> offers) {
        // Taken before the offers are moved into state_, since a moved-from vector no longer tells
        // its size reliably.
        const std::size_t count = offers.size();
        state_.setOffered(deviceId, std::move(offers));
        // The offers are stored under the device that was asked, while the redraw shows the
        // selected one. If the selection changed during the call, they appear when that device is
        // chosen again.
        showDetail();
        if (count > 0)
          setMessage(QString::fromStdString(text::counted(count, "point", "points")) + " found.", false);
        else
          setMessage("The device has no points this integration can use.", true);
      });
}

// ---- Shared -------------------------------------------------------------------------------------

// One call of the gateway as the runner's operation. The dialog keeps the call's watcher until the
// reply is there, also once it closed (the call is not aborted); the runner drops what comes after.
template <class T, class OnValue>
void BacnetDialog::run(QFuture<T> future, OnValue onValue) {
  // Begins before the future is watched, so the operation is already open when its reply is
  // handled.
  runner_->begin();
  diagnostics::whenFinished(
      this, std::move(future),
      [this, onValue = std::move(onValue)](T value) {
        if (!runner_->isOpen()) return;
        // Finished before onValue, because onValue may rebuild the detail, and its "Read points"
        // button takes its enabled state from busy().
        runner_->finish();
        onValue(std::move(value));
      },
      [this](const QString& failure) {
        // A failure leaves found_ and the offered points untouched, so earlier results stay on
        // view beside the error text.
        runner_->setMessage(failure, true);
        runner_->finish();
      });
}

void BacnetDialog::showRunner() {
  // Used without a null check, so the runner may report only after the Scan tab is built.
  // readButton_ is checked because it exists only once a device's detail has been made.
  scanButton_->setEnabled(!busy());
  if (readButton_ != nullptr) readButton_->setEnabled(!busy());
  showMessage(runner_->message(), runner_->messageIsError());
}

void BacnetDialog::setMessage(const QString& text, bool error) { runner_->setMessage(text, error); }

void BacnetDialog::showTabTexts() {
  tabs_->setTabText(kDevicesTab, "Devices (" + QString::number(state_.devices().size()) + ")");
}

void BacnetDialog::showAll() {
  // Taken first: the list may select another entry while it takes the new devices.
  const std::optional<std::size_t> selected = selectedIndex();
  // The tab title, the found rows and the list are brought up to date first. The final select()
  // then rebuilds the detail for the remembered entry, or shows the prompt when there is none.
  showTabTexts();
  showFound();
  showDeviceList();
  deviceList_->select(selected);
}

// Hands the whole list back; a change of the list's shape redraws, a field edit leaves the field
// being typed in where it is and redraws only the list and the problem text.
void BacnetDialog::changed(bool structure) {
  // The callback is optional and runs before the redraw. It gets the full list each time, so
  // typing a four-letter name reports up to four times.
  if (onChanged_) onChanged_(state_.devices());
  if (structure) {
    showAll();
    return;
  }
  showTabTexts();
  showDeviceList();
  // The problem text is updated in place, because rebuilding the pane would take the cursor out of
  // the field being typed in. It has to follow each edit, as filling in an address may settle the
  // problem.
  if (const BacnetDevice* device = state_.selected(); device != nullptr && problem_ != nullptr) {
    problem_->setText(qs(device->problem()));
    problem_->setVisible(!device->problem().empty());
  }
}

namespace {

// Opened by the BACnet form's Devices button.
const bool registered = [] {
  // Set during static initialisation, so the form can open this dialog without including it.
  // exec() returns only when the dialog closes, which keeps the request valid for as long as the
  // dialog uses it.
  BacnetFormDevicesButton::opener() = [](const BacnetDevicesRequest& request) {
    BacnetDialog dialog(request);
    dialog.exec();
  };
  // The value itself has no meaning; it gives the constant an initialiser, and that is what runs
  // the assignment above.
  return true;
}();

}  // namespace

}  // namespace orbisane::views::bacnet
