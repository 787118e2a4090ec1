/*
 * Runs a timed search for devices through asynchronous gateway calls and shows what they report. A
 * start makes its calls in turn, each from the reply to the one before: start the coordinator,
 * open the join window, ask for the devices. From then on one timer counts the window down and
 * another repeats the last call. Replies to a start are checked against generation_ before they
 * change the scan. The fields hold the state; showState draws the controls from them and showRows
 * the list, so a change to a field needs the matching call after it.
 */
#include "views/zigbee/ZigbeeScanSection.h"

#include <algorithm>
#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "services/ZigbeeNotFound.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/RetiredWidget.h"
#include "views/diagnostics/FutureResult.h"
#include "views/zigbee/ZigbeeScannedRow.h"

namespace orbisane::views::zigbee {

namespace {

constexpr const char* kHint =
    "Put the device into pairing mode, then scan - this opens the real coordinator's own join window for 60 "
    "seconds. Each found device shows what it actually reports; adding one auto-picks its kind from that.";
constexpr int kListHeight = 170;

}  // namespace

// Sends nothing: the widgets and two idle timers are made here, and the first gateway call waits
// for startScan.
ZigbeeScanSection::ZigbeeScanSection(GatewayLink gateway, std::function<bool(const std::string&)> isPaired,
                                     std::function<void(const ScannedZigbeeDevice&)> add, QWidget* parent)
    : QWidget(parent), gateway_(std::move(gateway)), isPaired_(std::move(isPaired)), add_(std::move(add)) {
  setObjectName("zigbee-devices-scan-section");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  QLabel* heading = sectionHeading("SCAN");
  heading->setParent(this);
  column->addWidget(heading);

  scan_ = accentButton("Scan for Devices");
  scan_->setParent(this);
  scan_->setObjectName("zigbee-devices-scan");
  scan_->setIcon(theme::icon("wifi_tethering", Qt::white, 18));
  // Push buttons in a QDialog are auto-default, so Enter typed elsewhere in the dialog could press
  // this one.
  scan_->setAutoDefault(false);
  connect(scan_, &QPushButton::clicked, this, &ZigbeeScanSection::startScan);
  column->addWidget(scan_);

  running_ = new QWidget(this);
  auto* runningRow = new QHBoxLayout(running_);
  runningRow->setContentsMargins(0, 0, 0, 0);
  progress_ = new QProgressBar(running_);
  progress_->setObjectName("zigbee-devices-scan-progress");
  progress_->setRange(0, 1000);
  progress_->setTextVisible(false);
  progress_->setFixedHeight(6);
  runningRow->addWidget(progress_, 1);
  seconds_ = new QLabel(running_);
  seconds_->setObjectName("zigbee-devices-scan-seconds");
  seconds_->setFont(theme::monospaceFont());
  runningRow->addWidget(seconds_);
  QPushButton* stop = plainButton("Stop");
  stop->setParent(running_);
  stop->setObjectName("zigbee-devices-stop");
  stop->setAutoDefault(false);
  connect(stop, &QPushButton::clicked, this, &ZigbeeScanSection::stopScan);
  runningRow->addWidget(stop);
  column->addWidget(running_);

  error_ = new QLabel(this);
  error_->setTextFormat(Qt::PlainText);
  error_->setObjectName("zigbee-devices-scan-error");
  error_->setWordWrap(true);
  error_->setStyleSheet("QLabel { color: #DC2626; }");
  column->addWidget(error_);

  QLabel* hint = mutedLabel(kHint, 0.9);
  hint->setParent(this);
  hint->setWordWrap(true);
  column->addWidget(hint);

  list_ = new QScrollArea(this);
  list_->setObjectName("zigbee-devices-scanned");
  list_->setFixedHeight(kListHeight);
  list_->setWidgetResizable(true);
  list_->setFrameShape(QFrame::NoFrame);
  auto* holder = new QWidget;
  rows_ = new QVBoxLayout(holder);
  rows_->setContentsMargins(0, 0, 0, 0);
  rows_->setSpacing(6);
  // The stretch stays last: showRows inserts the rows before it by index, and it keeps them at the
  // top.
  rows_->addStretch(1);
  // The scroll area takes ownership of the holder, which is why that was made without a parent.
  list_->setWidget(holder);
  column->addWidget(list_);

  countdown_ = new QTimer(this);
  connect(countdown_, &QTimer::timeout, this, &ZigbeeScanSection::tick);
  pollTimer_ = new QTimer(this);
  // The continuation is empty because the timer that it would start is already running.
  connect(pollTimer_, &QTimer::timeout, this, [this] { poll(generation_, {}); });
  showState();
  list_->hide();
}

// The timers are children and still exist here; the base class destructor deletes them afterwards.
ZigbeeScanSection::~ZigbeeScanSection() { close(); }

ZigbeeScanTiming& ZigbeeScanSection::timing() {
  // One instance for the whole process. A change applies to later reads, while a timer already
  // running keeps the interval it was started with.
  static ZigbeeScanTiming pace;
  return pace;
}

bool ZigbeeScanSection::countdownRunning() const { return countdown_->isActive(); }
bool ZigbeeScanSection::pollRunning() const { return pollTimer_->isActive(); }

// A continuation of the start goes on only while its start is the last one, the scan has not been
// stopped or run out, and the dialog is open.
bool ZigbeeScanSection::current(int generation) const {
  return !closed_ && scanning_ && generation == generation_;
}

// Hands the call's outcome over on the window's thread while the section lives.
template <class T, class OnValue, class OnFailure>
void ZigbeeScanSection::call(QFuture<T> future, OnValue onValue, OnFailure onFailure) {
  // Counted down again before the handler runs, so a handler that makes the next call starts from
  // a correct count.
  ++callsInFlight_;
  diagnostics::whenFinished(
      this, std::move(future),
      [this, onValue = std::move(onValue)](T value) {
        --callsInFlight_;
        onValue(std::move(value));
      },
      [this, onFailure = std::move(onFailure)](const QString& text) {
        --callsInFlight_;
        onFailure(text);
      });
}

void ZigbeeScanSection::startScan() {
  // Makes replies to earlier starts stale: a late reply of start 1 carries 1, finds 2 here and is
  // dropped.
  const int generation = ++generation_;
  stopTimers();
  scanning_ = true;
  scanError_.reset();
  scanned_.clear();
  // The full time is shown at once, but it begins to run only in joined(), after the gateway has
  // accepted the join request.
  joinSecondsLeft_ = timing().joinSeconds;
  showState();
  showRows();
  call(
      gateway_.endingWith(this).zigbeeStart(),
      [this, generation](const Json&) {
        // Without this test, Stop pressed while the coordinator is starting would be followed by
        // opening the join window.
        if (!current(generation)) return;
        call(
            gateway_.endingWith(this).zigbeePermitJoin(timing().joinSeconds),
            [this, generation](const Json&) { joined(generation); },
            [this, generation](const QString& text) { startFailed(generation, text); });
      },
      [this, generation](const QString& text) { startFailed(generation, text); });
}

void ZigbeeScanSection::startFailed(int generation, const QString& text) {
  // scanning_ is not tested, so a failure that arrives after Stop is still shown unless a newer
  // start has been made.
  if (closed_ || generation != generation_) return;
  stopTimers();
  scanning_ = false;
  joinSecondsLeft_ = 0;
  scanError_ = text;
  showState();
}

void ZigbeeScanSection::joined(int generation) {
  if (!current(generation)) return;
  countdown_->start(timing().countdownMs);
  // The poll timer starts only after the first poll has answered, with a list or with a passing
  // error. The test in the continuation keeps it off when the scan has ended meanwhile.
  poll(generation, [this, generation] {
    if (current(generation)) pollTimer_->start(timing().pollMs);
  });
}

void ZigbeeScanSection::poll(int generation, std::function<void()> then) {
  call(
      gateway_.endingWith(this).zigbeeDevices(),
      [this, generation, then](std::vector<ScannedZigbeeDevice> devices) {
        // A list that arrives after Stop is still shown, as only the generation and closed_ count
        // here.
        if (closed_ || generation != generation_) return;
        scanned_ = std::move(devices);
        showRows();
        if (then) then();
      },
      [this, generation, then](const QString& text) {
        if (closed_ || generation != generation_) return;
        // A gateway without the coordinator's device list: counting down would only wait for nothing.
        if (text == QLatin1String(zigbee_messages::kNotFound)) {
          // Ends the scan and leaves out `then`, so the poll timer is not started.
          startFailed(generation, text);
          return;
        }
        // Other errors are shown while the scan goes on, since the next poll may succeed.
        scanError_ = text;
        showState();
        if (then) then();
      });
}

void ZigbeeScanSection::tick() {
  if (closed_) {
    countdown_->stop();
    return;
  }
  // With 2 left a tick shows 1; with 1 left it ends the scan, so 60 seconds take 60 ticks.
  const int next = joinSecondsLeft_ - 1;
  if (next > 0) {
    joinSecondsLeft_ = next;
  } else {
    // The join window closes on the gateway by itself: nothing is sent.
    stopTimers();
    joinSecondsLeft_ = 0;
    scanning_ = false;
  }
  showState();
}

// generation_ stays as it is: clearing scanning_ is what keeps a pending start from going on.
void ZigbeeScanSection::stopScan() {
  stopTimers();
  scanning_ = false;
  joinSecondsLeft_ = 0;
  showState();
  // Closes the join window; nothing waits for it, and its failure is not shown.
  call(
      gateway_.zigbeePermitJoin(0), [](const Json&) {}, [](const QString&) {});
}

void ZigbeeScanSection::close() {
  // Nothing sets this back, so a closed section is not for further use.
  closed_ = true;
  stopTimers();
}

void ZigbeeScanSection::stopTimers() {
  countdown_->stop();
  pollTimer_->stop();
}

void ZigbeeScanSection::showState() {
  scan_->setVisible(!scanning_);
  running_->setVisible(scanning_);
  // At least 1, so that a join time of 0 does not divide by zero.
  const int total = std::max(1, timing().joinSeconds);
  // The bar fills as time passes: with 45 of 60 seconds left it stands at 1000 * (1 - 0.75) = 250.
  progress_->setValue(static_cast<int>(1000.0 * (1.0 - static_cast<double>(joinSecondsLeft_) / total)));
  seconds_->setText(QString::number(joinSecondsLeft_) + "s");
  error_->setText(scanError_.value_or(QString()));
  error_->setVisible(scanError_.has_value());
}

// Each found device keeps its row, shown anew in place: a press held on a row's button is not lost
// when the list is refreshed. Rows of devices the gateway no longer lists go.
void ZigbeeScanSection::showRows() {
  // A row that is used again is set to null in `old`, so what remains there at the end are the
  // rows to remove.
  std::vector<ZigbeeScannedRow*> old = std::move(rowWidgets_);
  rowWidgets_.clear();
  for (std::size_t i = 0; i < scanned_.size(); ++i) {
    const ScannedZigbeeDevice& device = scanned_[i];
    const auto same = std::find_if(old.begin(), old.end(), [&](const ZigbeeScannedRow* row) {
      // Skipping null entries also means that a second device with the same address gets a row of
      // its own.
      return row != nullptr && row->device().ieeeAddr == device.ieeeAddr;
    });
    ZigbeeScannedRow* row = nullptr;
    if (same != old.end()) {
      row = std::exchange(*same, nullptr);
    } else {
      row = new ZigbeeScannedRow(add_, rows_->parentWidget());
    }
    row->showDevice(device, isPaired_ && isPaired_(device.ieeeAddr));
    // Layout index and device index are kept equal. When A, B, C becomes A, C, row A is not
    // touched, C moves from 2 to 1, and B is left behind it for the loop below. A new row has
    // index -1 and is inserted the same way.
    if (rows_->indexOf(row) != static_cast<int>(i)) {
      rows_->removeWidget(row);
      rows_->insertWidget(static_cast<int>(i), row);
    }
    // A child added to a parent that is already visible stays hidden until it is shown.
    row->show();
    rowWidgets_.push_back(row);
  }
  for (ZigbeeScannedRow* gone : old) {
    if (gone == nullptr) continue;
    // Leaves the layout at once, so that the indices are right for the next refresh.
    rows_->removeWidget(gone);
    retireWidget(gone);
  }
  list_->setVisible(!scanned_.empty());
}

}  // namespace orbisane::views::zigbee
