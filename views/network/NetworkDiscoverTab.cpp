/*
 * Turns the gateway's scan snapshots and the user's choices into what the tab shows. Requests
 * finish later; their handlers update the scan, the message and the flags, and refresh then sets
 * the controls from that state. While a scan runs, a timer keeps fetching until a snapshot says it
 * has ended or a poll fails. Ticks and chosen types are kept here by device address, outside the
 * table, so they outlast its redrawing, and addTicked combines them with the parent choice to make
 * nodes for the dialog.
 */
#include "views/network/NetworkDiscoverTab.h"

#include <algorithm>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "data/NetworkDiscoverTexts.h"
#include "data/NetworkMonitorTexts.h"
#include "services/NetworkScanService.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/diagnostics/FutureResult.h"
#include "views/network/NetworkScanDeviceTable.h"

namespace orbisane::views::network {

namespace {

constexpr int kRangeWidth = 240;
constexpr int kAddUnderWidth = 190;
const QColor kIconColour(0x30, 0x32, 0x3B);

QString name(const char* field) { return QStringLiteral("network-monitor-dialog-discover-") + field; }

// A label for texts that may come from the gateway: always plain text, never rich text.
QLabel* plainLabel(const char* field, const char* colour = nullptr) {
  auto* label = new QLabel;
  label->setObjectName(name(field));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  if (colour) label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colour));
  return label;
}

QPushButton* namedButton(QPushButton* button, const char* field) {
  button->setObjectName(name(field));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

// A node whose type is not in the table borrows the short label of the table's last entry, so
// there is a label in the brackets in either case.
QString choiceText(const NetworkNode& node) {
  const NetworkNodeType* known = networkNodeType(node.type());
  const std::string_view label = (known ? *known : kNetworkNodeTypes.back()).shortLabel();
  return QString::fromStdString(node.displayName() + "  (" + std::string(label) + ")");
}

}  // namespace

NetworkDiscoverTab::NetworkDiscoverTab(GatewayLink gateway, NodeList nodes, AddNodes addNodes,
                                       QWidget* parent)
    : QWidget(parent),
      gateway_(std::move(gateway)),
      nodes_(std::move(nodes)),
      addNodes_(std::move(addNodes)) {
  setObjectName(name("tab"));
  poll_ = new QTimer(this);
  poll_->setInterval(kPollIntervalMs);
  connect(poll_, &QTimer::timeout, this, [this] { pollOnce(); });

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  buildTopRow(column);
  progress_ = new QProgressBar;
  progress_->setObjectName(name("progress"));
  progress_->setTextVisible(false);
  progress_->setFixedHeight(6);
  column->addWidget(progress_);
  messageLine_ = plainLabel("message", kRedText);
  column->addWidget(messageLine_);
  pingNote_ = plainLabel("ping-missing", kAmberText);
  pingNote_->setText(discover_texts::kPingMissing);
  column->addWidget(pingNote_);

  deviceArea_ = new QStackedWidget;
  emptyText_ = plainLabel("empty");
  emptyText_->setAlignment(Qt::AlignCenter);
  muteLabel(emptyText_);
  deviceArea_->addWidget(emptyText_);
  table_ = new NetworkScanDeviceTable;
  // A single tick came from the table itself and affects only the count and the buttons below, so
  // the device rows are not filled again.
  connect(table_, &NetworkScanDeviceTable::tickChanged, this, [this](const std::string& ip, bool on) {
    if (on)
      ticked_.insert(ip);
    else
      ticked_.erase(ip);
    refreshBottomRow();
  });
  // The choice is only stored here and is read when the devices are shown or added. A new scan
  // clears the ticks but not these entries, so the type applies again to a device found at the
  // same address.
  connect(table_, &NetworkScanDeviceTable::typeChosen, this,
          [this](const std::string& ip, const std::string& type) { overrides_[ip] = type; });
  deviceArea_->addWidget(table_);
  column->addWidget(deviceArea_, 1);
  buildBottomRow(column);

  // refresh writes to the widgets of both rows and the device area, so it can run only after all
  // of them are built. It shows the state without a scan until the reply to the fetch arrives.
  refresh();
  fetchOnce();
}

void NetworkDiscoverTab::buildTopRow(QVBoxLayout* column) {
  auto* row = new QHBoxLayout;
  range_ = new QLineEdit;
  range_->setObjectName(name("range"));
  range_->setPlaceholderText(discover_texts::kRangeHint);
  range_->setFixedWidth(kRangeWidth);
  styleFieldInput(range_);
  scanButton_ = namedButton(accentButton({}), "scan");
  connect(scanButton_, &QPushButton::clicked, this, [this] {
    // The last snapshot decides what a click does, the same test that gives the button its text.
    if (scan_ && scan_->running)
      stopScan();
    else
      startScan();
  });
  status_ = plainLabel("status");
  row->addWidget(range_);
  row->addWidget(scanButton_);
  row->addWidget(status_, 1);
  column->addLayout(row);
}

void NetworkDiscoverTab::buildBottomRow(QVBoxLayout* column) {
  auto* row = new QHBoxLayout;
  tickAllNew_ = namedButton(plainButton(discover_texts::kTickAllNew), "tick-all-new");
  connect(tickAllNew_, &QPushButton::clicked, this, [this] { tickAllNew(); });
  untickAll_ = namedButton(plainButton(discover_texts::kUntickAll), "untick-all");
  connect(untickAll_, &QPushButton::clicked, this, [this] {
    ticked_.clear();
    // Unlike a single tick, this change did not come from the table, so its rows must be shown
    // again as well.
    refresh();
  });
  addUnder_ = new QComboBox;
  addUnder_->setObjectName(name("add-under"));
  addUnder_->setFixedWidth(kAddUnderWidth);
  styleFieldInput(addUnder_);
  // Qt sends activated only when the user picks an entry, so an index set by fillParentChoices is
  // not taken for a choice. The index is looked up in parentChoices_, which holds the entries in
  // the order shown.
  connect(addUnder_, &QComboBox::activated, this, [this](int index) {
    if (index >= 0 && index < static_cast<int>(parentChoices_.size())) parent_ = parentChoices_[index];
  });
  addTicked_ = namedButton(accentButton({}), "add-ticked");
  connect(addTicked_, &QPushButton::clicked, this, [this] { addTicked(); });
  row->addWidget(tickAllNew_);
  row->addWidget(untickAll_);
  row->addStretch(1);
  row->addWidget(new QLabel(discover_texts::kAddUnder));
  row->addWidget(addUnder_);
  row->addWidget(addTicked_);
  column->addLayout(row);
}

bool NetworkDiscoverTab::polling() const { return poll_->isActive(); }

// Stopping the timer prevents further polls but not the replies to requests already sent; the
// reply handlers check closed_ before they touch the state. Nothing sets the flag back.
void NetworkDiscoverTab::dialogClosed() {
  closed_ = true;
  poll_->stop();
}

// Changes the state without drawing it, so the callers settle the poll first and then refresh.
void NetworkDiscoverTab::takeSnapshot(const NetworkScanSnapshot& snapshot) {
  scan_ = snapshot.scan;
  pingMissing_ = snapshot.pingMissing;
}

// The last known scan is left as it was, so devices already found stay visible below the message.
void NetworkDiscoverTab::showFailure(const QString& message) {
  message_ = message;
  refresh();
}

void NetworkDiscoverTab::fetchOnce() {
  diagnostics::whenFinished(
      this, NetworkScanService::fetch(gateway_.endingWith(this)),
      [this](const NetworkScanSnapshot& snapshot) {
        if (closed_) return;
        takeSnapshot(snapshot);
        message_.clear();
        // This also picks up a scan that was already running when the tab was made, not just one
        // started here.
        if (scan_ && scan_->running) startPolling();
        refresh();
      },
      [this](const QString& message) {
        if (!closed_) showFailure(message);
      });
}

// After a start, both startScan and the reply to its fetch can call this. There is still one
// timer, and its next poll comes a full 1200 ms after the latest call.
void NetworkDiscoverTab::startPolling() {
  poll_->stop();
  poll_->start();
}

// Each result is taken in the order it arrives; a poll does not wait for the one before it.
void NetworkDiscoverTab::pollOnce() {
  diagnostics::whenFinished(
      this, NetworkScanService::fetch(gateway_.endingWith(this)),
      [this](const NetworkScanSnapshot& snapshot) {
        if (closed_) return;
        takeSnapshot(snapshot);
        // A snapshot without a scan ends the polling just as an ended scan does. The refresh below
        // still runs, so the final devices and status are shown.
        if (!scan_ || !scan_->running) poll_->stop();
        refresh();
      },
      [this](const QString& message) {
        if (closed_) return;
        // One failed poll is enough to end the polling; it is not tried again on the next tick.
        poll_->stop();
        showFailure(message);
      });
}

void NetworkDiscoverTab::startScan() {
  // Covers the time between the click and the gateway's answer: refresh disables the scan button
  // meanwhile, so a second click cannot send a second start.
  starting_ = true;
  message_.clear();
  refresh();
  diagnostics::whenFinished(
      this, NetworkScanService::start(gateway_, range_->text()),
      [this](const Json&) {
        if (closed_) return;
        // Ticks are dropped only once the start has succeeded; after a failed start they are still
        // there.
        ticked_.clear();
        fetchOnce();
        // The timer starts without waiting for the reply to the fetch above. If a poll then finds
        // no running scan, it stops the timer again.
        startPolling();
        starting_ = false;
        refresh();
      },
      [this](const QString& message) {
        if (closed_) return;
        starting_ = false;
        showFailure(message);
      });
}

// The poll goes on and stops by itself once it sees the scan no longer runs.
void NetworkDiscoverTab::stopScan() {
  // Success changes nothing at once: the button goes on offering to stop until a snapshot shows
  // that the scan has ended.
  diagnostics::whenFinished(
      this, NetworkScanService::cancel(gateway_), [](const Json&) {},
      [this](const QString& message) {
        if (!closed_) showFailure(message);
      });
}

// Adds to the ticks already set and removes none. With ten devices at different addresses, three
// of them in the tree, the other seven end up ticked.
void NetworkDiscoverTab::tickAllNew() {
  if (!scan_) return;
  for (const NetworkScanDevice& device : scan_->devices) {
    if (!isInTree(nodes_(), device.ip)) ticked_.insert(device.ip);
  }
  refresh();
}

void NetworkDiscoverTab::addTicked() {
  if (!scan_) return;
  std::vector<NetworkNode> made = nodesForTickedDevices(*scan_, ticked_, overrides_, parent_, nodes_());
  // With nothing to add, the ticks stay and the dialog is not called.
  if (made.empty()) return;
  // The nodes are already made, so the ticks can go. They go before the callback, so that a
  // refresh made during it no longer counts them.
  ticked_.clear();
  addNodes_(std::move(made));
  refresh();
}

void NetworkDiscoverTab::refresh() {
  const bool running = scan_ && scan_->running;
  range_->setEnabled(!running);
  refreshScanButton();
  status_->setText(scanStatusLine(scan_));
  // The bar waits for a total of at least 1, because Qt draws a range of 0 to 0 as a busy
  // indicator.
  progress_->setVisible(running && scan_->total >= 1);
  if (running && scan_->total >= 1) {
    progress_->setRange(0, scan_->total);
    // Keeps the value inside the range: 260 done of 254 shows as 254. The check above ensures that
    // the upper bound is not below 0, as clamp requires.
    progress_->setValue(std::clamp(scan_->done, 0, scan_->total));
  }
  messageLine_->setText(message_);
  messageLine_->setVisible(!message_.isEmpty());
  pingNote_->setVisible(pingMissing_);
  refreshDevices();
  refreshBottomRow();
}

void NetworkDiscoverTab::refreshScanButton() {
  const bool running = scan_ && scan_->running;
  const char* text = running ? discover_texts::kStop
                     : scan_ ? discover_texts::kScanAgain
                             : discover_texts::kScanFirst;
  scanButton_->setText(text);
  scanButton_->setIcon(theme::icon(running ? "stop" : "radar", Qt::white, 18));
  // A pending start disables the button, except while a scan is known to be running, which can be
  // stopped at any time.
  scanButton_->setEnabled(running || !starting_);
}

void NetworkDiscoverTab::refreshDevices() {
  // An ended scan without devices shows the same text as no scan at all. The table is not updated
  // here; its old rows stay hidden behind the text, and it is filled again before it is next
  // shown.
  if (!scan_ || scan_->devices.empty()) {
    emptyText_->setText(scan_ && scan_->running ? discover_texts::kLookingForDevices
                                                : discover_texts::kNothingYet);
    deviceArea_->setCurrentWidget(emptyText_);
    return;
  }
  table_->showDevices(scan_->devices, nodes_(), ticked_, overrides_);
  deviceArea_->setCurrentWidget(table_);
}

void NetworkDiscoverTab::refreshBottomRow() {
  // Counts only ticks that would make a node: five ticked devices, two of them in the tree, give
  // "Add ticked (3)". "Untick all" goes by the ticks themselves, so it can be enabled while the
  // count is 0.
  const std::size_t count = scan_ ? tickedNewDevices(*scan_, ticked_, nodes_()).size() : 0;
  tickAllNew_->setEnabled(scan_ && !scan_->devices.empty());
  untickAll_->setEnabled(!ticked_.empty());
  addTicked_->setText("Add ticked (" + QString::number(count) + ")");
  addTicked_->setEnabled(count >= 1);
  fillParentChoices();
}

// "Automatic (by type)", "Top level", then every node of the tree; a choice that is not among them
// (a node since removed) shows as the first, and stays the choice. The entries are made again only
// when the tree changed, so that an open list stays open.
void NetworkDiscoverTab::fillParentChoices() {
  std::vector<DiscoveredParent> choices = {{DiscoveredParent::Kind::Automatic, {}},
                                           {DiscoveredParent::Kind::TopLevel, {}}};
  QStringList texts = {discover_texts::kAutomaticParent, discover_texts::kTopLevel};
  for (const NetworkNode& node : nodes_()) {
    choices.push_back({DiscoveredParent::Kind::Node, node.id()});
    texts << choiceText(node);
  }
  const QSignalBlocker quiet(addUnder_);
  // The texts are compared too, because a renamed node keeps its id and would otherwise go on
  // showing its old name.
  if (choices != parentChoices_ || texts != parentTexts_) {
    parentChoices_ = std::move(choices);
    parentTexts_ = texts;
    addUnder_->clear();
    addUnder_->addItems(texts);
  }
  const auto shown = std::find(parentChoices_.begin(), parentChoices_.end(), parent_);
  addUnder_->setCurrentIndex(
      shown == parentChoices_.end() ? 0 : static_cast<int>(shown - parentChoices_.begin()));
}

}  // namespace orbisane::views::network
