/*
 * Reads a gateway's Zigbee coordinator through ZigbeeDiscoveryService and draws its state, its
 * devices and their parents in the mesh. Three actions, refresh, pairing and topology check, each
 * set their own busy flag, redraw, send a request and come back through whenFinished, which
 * delivers on the tab's thread. The callbacks only store results or errors in the members and call
 * redraw, which derives every widget's content from those members and the current inputs. Pairing
 * ends in a refresh, so its busy state lasts until that is over.
 */
#include "views/diagnostics/ZigbeeDevicesTab.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "services/GatewayDeployService.h"
#include "services/GatewayTokenHelp.h"
#include "services/ZigbeeDiscoveryService.h"
#include "services/ZigbeeNotFound.h"
#include "views/controls/DialogParts.h"
#include "views/diagnostics/DiagnosticsBlocks.h"
#include "views/diagnostics/DiagnosticsTabParts.h"
#include "views/diagnostics/ZigbeeDevicesTabTexts.h"

namespace orbisane::views::diagnostics {

namespace {

// The button caption "Permit Join (60s)" and the pairing message spell out this number, so all
// three must change together.
constexpr int kJoinSeconds = 60;
constexpr int kPairingOpenMessageMs = 2000;
constexpr int kPairingFailedMessageMs = 3000;

const char* const kNotEnabledText =
    "Zigbee coordinator not enabled. Enable it from the Zigbee interface system function (Server > "
    "Interfaces > Zigbee) to see devices here.";
const char* const kLiveListText =
    "Reads the coordinator's live device list - no project deploy required. Already-paired devices show up "
    "here regardless of whether they've been added to this project yet. Use Permit Join, then "
    "power-cycle/reset the physical device to pair it.";

// Hands the result of the future to onResult, or the text of its failure to onFailure, on the owner's
// thread; nothing is called once the owner is gone.
template <class T>
void whenFinished(QObject* owner, QFuture<T> future, std::function<void(const T&)> onResult,
                  std::function<void(const QString&)> onFailure) {
  // The watcher is a child of the owner: when the owner is destroyed the watcher goes too, and
  // with it the connection that would have called back.
  auto* watcher = new QFutureWatcher<T>(owner);
  QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, onResult, onFailure] {
    // Deleted later rather than at once, because this code runs inside the watcher's own signal.
    watcher->deleteLater();
    // The outcome is carried out of the try block before a callback runs, so an exception thrown
    // by onResult is not mistaken for a failed request.
    std::optional<T> result;
    QString failure;
    try {
      // result() rethrows an exception stored in the future, which is how a failed request reaches
      // the handlers below.
      result = watcher->result();
    } catch (const std::exception& error) {
      failure = QString::fromStdString(explainedFailure(error));  // a refused token says what to fix
    } catch (...) {
      failure = QStringLiteral("Unknown error.");
    }
    result ? onResult(*result) : onFailure(failure);
  });
  // Set only after the connection is made, so that the end of an already finished future is not
  // missed.
  watcher->setFuture(std::move(future));
}

// The button is made without a caption; redrawButtons supplies it, so a button added here needs a
// line there as well.
QPushButton* actionButton(const QString& key, const std::function<void()>& action) {
  QPushButton* button = plainButton(QString());
  button->setObjectName(key);
  QObject::connect(button, &QPushButton::clicked, button, action);
  return button;
}

void setBusy(QPushButton* button, bool busy, const QString& idle, const QString& working) {
  button->setText(busy ? working : idle);
  button->setEnabled(!busy);
}

}  // namespace

ZigbeeDevicesTab::ZigbeeDevicesTab(DiagnosticsInputsSource inputs, ShowMessage showMessage, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), showMessage_(std::move(showMessage)) {
  setObjectName("diagnostics-zigbee-tab");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  notEnabled_ = new InfoBanner(kNotEnabledText, "diagnostics-zigbee-not-enabled", this);
  layout->addWidget(notEnabled_);

  // The card must exist before buildHeader and buildButtons run, as both make their widgets
  // children of card_.
  card_ = new DiagnosticsCard(this);
  QVBoxLayout* body = card_->body();
  body->setSpacing(12);
  body->addWidget(buildHeader());
  body->addWidget(buildButtons());
  body->addWidget(new InfoBanner(kLiveListText, QString(), card_));
  refreshErrorBanner_ = new InfoBanner(QString(), "diagnostics-zigbee-error", card_);
  topologyErrorBanner_ = new InfoBanner(QString(), "diagnostics-zigbee-topology-error", card_);
  body->addWidget(refreshErrorBanner_);
  body->addWidget(topologyErrorBanner_);
  table_ = new TableShell({"IEEE Address", "Type", "Manufacturer", "Model", "Signal", "Last Seen", "Via"},
                          "No Zigbee devices paired yet", "diagnostics-zigbee-empty", card_);
  table_->setObjectName("diagnostics-zigbee-devices");
  body->addWidget(table_);
  layout->addWidget(card_);
  layout->addStretch(1);

  // Comes after all the widgets are made, because refreshZigbee redraws at once. The redraw that
  // follows is what sets up the tab when Zigbee is disabled and no refresh starts.
  if (inputs_().zigbee.enabled()) refreshZigbee();
  redraw();
}

ZigbeeDevicesTab::~ZigbeeDevicesTab() = default;

QWidget* ZigbeeDevicesTab::buildHeader() {
  auto* header = new QWidget(card_);
  auto* title = new QLabel("Zigbee Devices", header);
  QFont semibold = title->font();
  semibold.setWeight(QFont::DemiBold);
  title->setFont(semibold);
  QHBoxLayout* row = tabHeadRow(header, "settings_remote", title);
  coordinatorInfo_ = mutedLabel(QString());
  coordinatorInfo_->setObjectName("diagnostics-zigbee-coordinator-info");
  status_ = new QLabel(header);
  status_->setObjectName("diagnostics-zigbee-status");
  status_->setFont(semibold);
  row->addWidget(coordinatorInfo_);
  row->addStretch(1);
  row->addWidget(status_);
  return header;
}

QWidget* ZigbeeDevicesTab::buildButtons() {
  auto* buttons = new QWidget(card_);
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  permitJoinButton_ = actionButton("diagnostics-zigbee-permit-join", [this] { permitZigbeeJoin(); });
  refreshButton_ = actionButton("diagnostics-zigbee-refresh", [this] { refreshZigbee(); });
  topologyButton_ = actionButton("diagnostics-zigbee-topology", [this] { checkZigbeeTopology(); });
  for (QPushButton* button : {permitJoinButton_, refreshButton_, topologyButton_}) row->addWidget(button);
  row->addStretch(1);
  return buttons;
}

QUrl ZigbeeDevicesTab::baseUri() const { return GatewayDeployService::baseUri(inputs_().gatewayAddress); }

QString ZigbeeDevicesTab::deployToken() const { return inputs_().deployToken; }

void ZigbeeDevicesTab::refreshZigbee() {
  refresh([] {});
}

// Runs two requests in sequence: the devices are asked for only once the status has arrived, and a
// failure of either ends in the same handler. done is called once the outcome is stored and drawn,
// on success and on failure alike, so a caller can hang its own clean-up on it.
void ZigbeeDevicesTab::refresh(std::function<void()> done) {
  refreshing_ = true;
  redraw();
  // Leaves the last status and devices in place, so the table keeps its rows under the error
  // banner.
  const auto failed = [this, done](const QString& error) {
    refreshError_ = error;
    refreshing_ = false;
    redraw();
    done();
  };
  // Read once for both requests, so the status and the devices come from the same gateway even if
  // the inputs change in between.
  const QUrl base = baseUri();
  const QString token = deployToken();
  whenFinished<ZigbeeCoordinatorStatus>(
      this, ZigbeeDiscoveryService::getStatus(base, token, ZigbeeDiscoveryService::kTimeLimitMs, this),
      [this, base, token, done, failed](const ZigbeeCoordinatorStatus& status) {
        whenFinished<std::vector<ScannedZigbeeDevice>>(
            this, ZigbeeDiscoveryService::getDevices(base, token, ZigbeeDiscoveryService::kTimeLimitMs, this),
            [this, status, done](const std::vector<ScannedZigbeeDevice>& devices) {
              // The status waits in the capture until the devices are here, so a failed second
              // request cannot leave a new status beside an old device list. The earlier error is
              // cleared only now and stays on screen while a refresh runs.
              coordinatorStatus_ = status;
              devices_ = devices;
              refreshError_.reset();
              refreshing_ = false;
              redraw();
              done();
            },
            failed);
      },
      failed);
}

// Opens the join window, then refreshes. The button reads "Opening..." until the refresh is over
// too, because finished is handed to refresh as its done step; if opening fails, no refresh is
// sent and finished runs directly.
void ZigbeeDevicesTab::permitZigbeeJoin() {
  openingPairing_ = true;
  redraw();
  const auto finished = [this] {
    openingPairing_ = false;
    redraw();
  };
  whenFinished<Json>(
      this, ZigbeeDiscoveryService::permitJoin(baseUri(), deployToken(), kJoinSeconds),
      [this, finished](const Json&) {
        showMessage("Pairing open for 60 seconds - put the device into join mode now.",
                    kPairingOpenMessageMs);
        refresh(finished);
      },
      [this, finished](const QString& error) {
        showMessage("Could not open pairing: " + error, kPairingFailedMessageMs);
        finished();
      });
}

void ZigbeeDevicesTab::checkZigbeeTopology() {
  checkingTopology_ = true;
  // The old error goes as soon as a new check starts, while a failed check keeps the parents found
  // earlier, since topology_ is replaced only on success.
  topologyError_.reset();
  redraw();
  whenFinished<ZigbeeTopology>(
      this,
      ZigbeeDiscoveryService::getTopology(baseUri(), deployToken(), ZigbeeDiscoveryService::kTimeLimitMs,
                                          this),
      [this](const ZigbeeTopology& topology) {
        topology_ = topology;
        checkingTopology_ = false;
        redraw();
      },
      [this](const QString& error) {
        topologyError_ = error;
        checkingTopology_ = false;
        redraw();
      });
}

void ZigbeeDevicesTab::showMessage(const QString& text, int milliseconds) const {
  // The message callback may be empty; the message is then dropped.
  if (showMessage_) showMessage_(text, milliseconds);
}

void ZigbeeDevicesTab::redraw() {
  // The inputs are fetched anew at each redraw, so enabling Zigbee or changing its channel shows
  // at the next call, but enabling it here does not start a refresh.
  const ZigbeeSettings zigbee = inputs_().zigbee;
  notEnabled_->setVisible(!zigbee.enabled());
  card_->setVisible(zigbee.enabled());
  coordinatorInfo_->setText(coordinatorInfoText(zigbee.panId(), zigbee.channel()));
  redrawStatus();
  redrawButtons();
  redrawBanners();
  redrawTable();
}

void ZigbeeDevicesTab::redrawStatus() {
  // Hidden until a first refresh has succeeded. After that a failed refresh turns the last known
  // status into the unreachable one, in the error colour, even if the coordinator was running when
  // last read.
  status_->setVisible(coordinatorStatus_.has_value());
  if (!coordinatorStatus_) return;
  const bool unreachable = refreshError_.has_value();
  const char* colour = unreachable                   ? kErrorColour
                       : coordinatorStatus_->running ? kReadyColour
                                                     : kPlannedColour;
  status_->setText(coordinatorStatusText(*coordinatorStatus_, unreachable));
  status_->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
}

// Each button follows its own flag, so a running refresh does not disable the topology check or
// pairing.
void ZigbeeDevicesTab::redrawButtons() {
  setBusy(permitJoinButton_, openingPairing_, "Permit Join (60s)", "Opening...");
  setBusy(refreshButton_, refreshing_, "Refresh", "Refreshing...");
  setBusy(topologyButton_, checkingTopology_, "Check Topology", "Checking...");
}

void ZigbeeDevicesTab::redrawBanners() {
  // An empty optional equals no text, so this is false when there is no error. The not-found
  // message is shown as it is; other errors get the prefix that says the gateway was not reached.
  refreshErrorBanner_->setVisible(refreshError_.has_value());
  // The gateway answered that it has no coordinator: it was reached.
  const bool notOffered = refreshError_ == QLatin1String(zigbee_messages::kNotFound);
  if (refreshError_)
    refreshErrorBanner_->setText(notOffered ? *refreshError_
                                            : "Could not reach the gateway: " + *refreshError_);
  topologyErrorBanner_->setVisible(topologyError_.has_value());
  if (topologyError_) topologyErrorBanner_->setText("Topology check failed: " + *topologyError_);
}

void ZigbeeDevicesTab::redrawTable() {
  // One time for the whole table, so devices last seen at the same moment show the same age. The
  // ages move on only when the tab is redrawn.
  const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
  std::vector<QStringList> rows;
  rows.reserve(devices_.size());
  for (const ScannedZigbeeDevice& device : devices_) rows.push_back(deviceRow(device, topology_, now));
  table_->setRows(std::move(rows));
}

}  // namespace orbisane::views::diagnostics
