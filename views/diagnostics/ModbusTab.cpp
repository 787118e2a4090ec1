/*
 * Shows the Modbus connections a gateway reports as a column of framed rows. The bus list, the
 * error and the two flags for loading and loaded are the whole state; refresh changes them and
 * calls showState, which redraws the message, the empty line and the rows from them. The first
 * read starts from showEvent, and later ones from the button of the ReadingTab base. Each reply,
 * good or bad, ends the loading state and counts as loaded.
 */
#include "views/diagnostics/ModbusTab.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "services/GatewayDeployService.h"
#include "services/ModbusStatusService.h"
#include "theme/Icons.h"
#include "views/controls/RowsTogether.h"
#include "views/diagnostics/DiagnosticsBlocks.h"
#include "views/diagnostics/DiagnosticsTabParts.h"
#include "views/diagnostics/FutureResult.h"

namespace orbisane::views::diagnostics {

namespace {

const QColor kGrey(0x6B, 0x70, 0x80);
const QColor kDark(0x1F, 0x21, 0x29);
constexpr int kRowIconSize = 22;

// The status of a bus or device: its text and colour.
struct BusState {
  QString text;
  QColor colour;
};

// The enabled test comes first, so a bus that is not set up reads "Not set up" whatever its
// connected flag says; "Offline" is left for an enabled bus without a connection.
BusState stateOf(const ModbusBusStatus& bus) {
  if (!bus.enabled) return {QStringLiteral("Not set up"), QColor(kPlannedColour)};
  if (bus.connected) return {QStringLiteral("Online"), QColor(kReadyColour)};
  return {QStringLiteral("Offline"), QColor(kErrorColour)};
}

QString countersLine(const ModbusBusStatus& bus, const QDateTime& now) {
  return QStringLiteral("%1 datapoint(s) - OK %2 / errors %3 - last success %4")
      .arg(bus.taskCount)
      .arg(bus.successCount)
      .arg(bus.errorCount)
      .arg(formatAgo(bus.lastSuccessAt, now));
}

QString lastErrorLine(const ModbusBusStatus& bus, const QDateTime& now) {
  // Both texts go in with one arg call, so a "%2" inside the gateway's error text is not taken for
  // a place marker.
  return QStringLiteral("Last error: %1 (%2)").arg(bus.lastError, formatAgo(bus.lastErrorAt, now));
}

QWidget* titleLine(const ModbusBusStatus& bus, const BusState& state) {
  auto* line = new QWidget;
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  row->addWidget(textLine(bus.deviceName, kDark, QFont::DemiBold));
  QLabel* status = textLine(state.text, state.colour);
  status->setObjectName(QStringLiteral("diagnostics-modbus-status"));
  row->addWidget(status);
  row->addStretch(1);
  return line;
}

}  // namespace

// The action handed to the base captures this before the members of this class exist, so it may
// run only after construction. showState comes last because it uses emptyLine_ and rows_.
ModbusTab::ModbusTab(DiagnosticsInputsSource inputs, QWidget* parent)
    : ReadingTab(
          {"cable", "Modbus connections",
           "What the deployed gateway reports for each serial bus and each Modbus TCP device. Nothing "
           "is read from a device by this page.",
           "diagnostics-modbus-refresh", "diagnostics-modbus-error"},
          std::move(inputs), [this] { refresh(); }, parent) {
  emptyLine_ = textLine(QStringLiteral("The gateway reports no Modbus connection."), kGrey);
  emptyLine_->setObjectName(QStringLiteral("diagnostics-modbus-empty"));
  body()->addWidget(emptyLine_);
  rows_ = new QVBoxLayout;
  rows_->setSpacing(8);
  body()->addLayout(rows_);
  showState();
}

void ModbusTab::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A failed read also sets loaded_, so showing the tab again does not retry it; that takes a call
  // of refresh.
  if (loaded_ || loading_) return;
  // The first visit loads the tab once it is on screen; later visits show the last result.
  QTimer::singleShot(0, this, [this] {
    // Tested again because a refresh may have begun, or the tab been hidden, between the show
    // event and this turn of the event loop.
    if (!loaded_ && !loading_ && isVisible()) refresh();
  });
}

void ModbusTab::refresh() {
  loading_ = true;
  showState();
  // The this-> is needed: the new local already hides the member function of the same name in its
  // own initialiser.
  const DiagnosticsInputs inputs = this->inputs();
  whenFinished(
      this,
      ModbusStatusService::fetch(GatewayDeployService::baseUri(inputs.gatewayAddress), inputs.deployToken,
                                 gateway_status::kTimeLimitMs, this),
      [this](std::vector<ModbusBusStatus> buses) {
        buses_ = std::move(buses);
        error_.reset();
        loading_ = false;
        loaded_ = true;
        showState();
      },
      [this](const QString& failure) {
        error_ = failure;  // the old list stays, hidden behind the error
        loading_ = false;
        loaded_ = true;
        showState();
      });
}

void ModbusTab::showState() {
  showReading(loading_, error_);
  emptyLine_->setVisible(!error_ && loaded_ && buses_.empty());
  // The rows go before the error check, so a failed read leaves no old rows beside the error.
  // While a refresh runs without an earlier error, the rows are rebuilt from the previous list and
  // stay visible.
  clearRows();
  if (error_) return;
  std::vector<QWidget*> rows;
  for (const ModbusBusStatus& bus : buses_) rows.push_back(busRow(bus));
  addRowsTogether(rows_, rows);
}

void ModbusTab::clearRows() {
  // takeAt passes ownership of the item to the caller and returns null once the layout is empty. A
  // layout item does not own its widget, so both are deleted.
  while (QLayoutItem* item = rows_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
}

QWidget* ModbusTab::busRow(const ModbusBusStatus& bus) const {
  const BusState state = stateOf(bus);
  const QDateTime now = QDateTime::currentDateTime();
  auto* box = new QFrame;
  box->setObjectName(QStringLiteral("diagnostics-modbus-row-") + bus.interfaceKey);
  box->setProperty("look", "diagnostics-row");
  // The property selector keeps the border to the box itself: a plain QFrame rule would also frame
  // the labels inside, since QLabel is a QFrame.
  box->setStyleSheet(
      QStringLiteral("QFrame[look=\"diagnostics-row\"] { border: 1px solid #E0E0E0; "
                     "border-radius: 6px; background: white; }"));
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(12, 10, 12, 10);
  row->setSpacing(12);
  auto* icon = new QLabel;
  icon->setPixmap(theme::iconPixmap(bus.isTcp ? QStringLiteral("lan") : QStringLiteral("cable"), kRowIconSize,
                                    state.colour));
  icon->setFixedSize(kRowIconSize, kRowIconSize);
  row->addWidget(icon, 0, Qt::AlignTop);
  auto* lines = new QVBoxLayout;
  lines->setSpacing(2);
  lines->addWidget(titleLine(bus, state));
  lines->addWidget(textLine(bus.devicePath, kGrey));
  // Counters appear only for an enabled bus, but a recorded error is shown for a disabled one too.
  if (bus.enabled) lines->addWidget(textLine(countersLine(bus, now), kGrey));
  if (!bus.lastError.isEmpty()) lines->addWidget(textLine(lastErrorLine(bus, now), QColor(kErrorColour)));
  row->addLayout(lines, 1);
  return box;
}

}  // namespace orbisane::views::diagnostics
