/*
 * Runs the KNX telegram monitor and shows what it receives. A start creates a monitor that waits
 * in starting_ while its port is bound; the watcher then calls finishStart, which moves it to
 * monitor_ and connects it, or keeps an error text. Telegrams gather in arrived_ until a timer
 * hands them to the model that the table follows. refresh() derives the status display from
 * monitoring_, error_ and freshly read inputs, so those members must be set before it is called.
 */
#include "views/diagnostics/KnxTelegramsTab.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "services/KnxRoutingMonitor.h"
#include "theme/Icons.h"
#include "views/diagnostics/DiagnosticsBlocks.h"
#include "views/diagnostics/DiagnosticsTabParts.h"
#include "views/diagnostics/KnxTelegramModel.h"

namespace orbisane::views::diagnostics {

// addTelegram trims its backlog to kMaxTelegrams, so a value below the model's limit would throw
// away telegrams that the table still has room for.
static_assert(KnxTelegramsTab::kMaxTelegrams == KnxTelegramModel::kMaxRows);

namespace {

constexpr const char* kIdleDotColour = "#BFBFBF";
constexpr const char* kDisabledColour = "#8C8C8C";
constexpr int kDotSize = 8;

// Plain text keeps exception messages and addresses from being read as markup.
QLabel* plainLabel(const QString& text, const QString& key = {}) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  if (!key.isEmpty()) label->setObjectName(key);
  return label;
}

QLabel* semiboldLabel(const QString& text) {
  QLabel* label = plainLabel(text);
  QFont font = label->font();
  font.setWeight(QFont::DemiBold);
  label->setFont(font);
  return label;
}

// Unlike the shared setTextColour, this overload works through a style sheet. Each call replaces
// the label's previous sheet, so refresh() can switch the colour back and forth.
void setTextColour(QLabel& label, const char* colour) {
  label.setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
}

QPushButton* button(const QString& text, const QString& key, const QString& icon, bool filled) {
  auto* push = new QPushButton(text);
  push->setObjectName(key);
  push->setIcon(theme::icon(icon, filled ? QColor(Qt::white) : QColor(0x30, 0x32, 0x3B), 18));
  if (filled) push->setProperty("look", "accent");
  push->setCursor(Qt::PointingHandCursor);
  return push;
}

}  // namespace

KnxTelegramsTab::KnxTelegramsTab(DiagnosticsInputsSource inputs, QWidget* parent, std::optional<quint16> port)
    : QWidget(parent),
      inputs_(std::move(inputs)),
      port_(port),
      startWatcher_(new QFutureWatcher<void>(this)) {
  // Connected before any future is set, so a start that finishes at once is not missed.
  connect(startWatcher_, &QFutureWatcher<void>::finished, this, &KnxTelegramsTab::finishStart);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* card = new DiagnosticsCard;
  outer->addWidget(card);
  card->body()->addWidget(buildHeader());
  card->body()->addWidget(buildNote());
  errorLabel_ = plainLabel({}, QStringLiteral("diagnostics-knx-error"));
  errorLabel_->setWordWrap(true);
  setTextColour(*errorLabel_, kErrorColour);
  card->body()->addWidget(errorLabel_);
  table_ =
      new TableShell(KnxTelegramModel::columnTitles(), QString(), QStringLiteral("diagnostics-knx-empty"));
  card->body()->addWidget(table_);
  outer->addStretch(1);
  model_ = new KnxTelegramModel(this);
  table_->setModel(model_);
  // One interval's telegrams reach the model as a single insertion, so a busy bus does not cause a
  // model change per telegram.
  gatherTimer_ = new QTimer(this);
  gatherTimer_->setSingleShot(true);
  gatherTimer_->setInterval(kGatherMs);
  connect(gatherTimer_, &QTimer::timeout, this, &KnxTelegramsTab::showArrived);
  // Comes last because it writes to the labels, buttons and table created above.
  refresh();
}

KnxTelegramsTab::~KnxTelegramsTab() {
  // Closing the screen: no more telegrams, and the monitor lets its port go without being waited for.
  disconnect(subscription_);
  // monitor_ is null unless monitoring is on. The result of stop() is dropped on purpose, as
  // waiting for it would hold up closing.
  if (monitor_) static_cast<void>(monitor_->stop());
}

QWidget* KnxTelegramsTab::buildHeader() {
  auto* header = new QWidget;
  QHBoxLayout* row = tabHeadRow(header, QStringLiteral("lan"),
                                semiboldLabel(QStringLiteral("KNX Telegram Monitor (direct interface)")));
  row->addSpacing(12);
  statusDot_ = new QLabel;
  statusDot_->setFixedSize(kDotSize, kDotSize);
  row->addWidget(statusDot_);
  statusText_ = plainLabel({}, QStringLiteral("diagnostics-knx-status"));
  row->addWidget(statusText_);
  row->addSpacing(12);
  auto* engine = new QWidget;
  engine->setObjectName(QStringLiteral("diagnostics-knx-engine-status"));
  auto* engineRow = new QHBoxLayout(engine);
  engineRow->setContentsMargins(0, 0, 0, 0);
  engineRow->setSpacing(0);
  engineRow->addWidget(plainLabel(QStringLiteral("KNX Engine: ")));
  engineState_ = plainLabel({});
  engineRow->addWidget(engineState_);
  row->addWidget(engine);
  row->addStretch(1);

  start_ = button("Start Monitor", "diagnostics-knx-start-monitor", "play_arrow", true);
  stop_ = button("Stop", "diagnostics-knx-stop", "link_off", false);
  auto* clear = button("Clear", "diagnostics-knx-clear", "delete_outline", false);
  connect(start_, &QPushButton::clicked, this, &KnxTelegramsTab::startKnxMonitor);
  connect(stop_, &QPushButton::clicked, this, &KnxTelegramsTab::stopKnxMonitor);
  connect(clear, &QPushButton::clicked, this, &KnxTelegramsTab::clearTelegrams);
  for (QPushButton* push : {start_, stop_, clear}) row->addWidget(push);
  return header;
}

QWidget* KnxTelegramsTab::buildNote() {
  auto* note = new QFrame;
  note->setObjectName(QStringLiteral("diagnostics-knx-note"));
  // The object name in the selector limits the border and background to this frame; a bare rule
  // would also reach the labels inside it.
  note->setStyleSheet(QStringLiteral(
      "#diagnostics-knx-note { background: #FFFBE6; border: 1px solid #FFE58F; border-radius: 6px; }"));
  auto* lines = new QVBoxLayout(note);
  lines->setContentsMargins(12, 10, 12, 10);
  lines->setSpacing(4);
  lines->addWidget(
      semiboldLabel(QStringLiteral("Use this on the same local network as the KNX/IP router or interface.")));
  connection_ = plainLabel({}, QStringLiteral("diagnostics-knx-connection"));
  connection_->setWordWrap(true);
  lines->addWidget(connection_);
  return note;
}

void KnxTelegramsTab::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();  // the engine switch and the gateway's address may have changed meanwhile
}

// monitoring_ stays false until finishStart, so the Start button remains enabled while the port is
// bound and the guard on starting_ has to turn further presses away. The monitor gets the group
// addresses as they are at the press.
void KnxTelegramsTab::startKnxMonitor() {
  if (monitoring_ || starting_) return;  // a second press while the port is being bound is ignored
  error_.reset();
  refresh();
  starting_ = std::make_unique<KnxRoutingMonitor>(inputs_().knxGroupAddresses, nullptr,
                                                  KnxRoutingMonitor::multicastInterfaces,
                                                  port_.value_or(KnxRoutingMonitor::kPort));
  startWatcher_->setFuture(starting_->start());
}

void KnxTelegramsTab::finishStart() {
  // Taking the monitor out first empties starting_ on every path. After a failure the local
  // pointer frees the monitor on return, and the user can press Start again.
  std::unique_ptr<KnxRoutingMonitor> monitor = std::move(starting_);
  if (!monitor) return;
  try {
    // The future is already finished, so this does not block; it is called because it rethrows an
    // exception stored by the start.
    startWatcher_->future().waitForFinished();
  } catch (const std::exception& failure) {
    error_ = QStringLiteral(
                 "Could not listen for KNX telegrams: %1. Check that this PC is on the KNX/IP "
                 "router's network and that the firewall allows the Configurator.")
                 .arg(QString::fromStdString(failure.what()));
    refresh();
    return;
  }
  monitor_ = std::move(monitor);
  subscription_ =
      connect(monitor_.get(), &KnxRoutingMonitor::telegramReceived, this, &KnxTelegramsTab::addTelegram);
  monitoring_ = true;
  refresh();
}

void KnxTelegramsTab::stopKnxMonitor() {
  // Disconnecting comes first so that nothing joins arrived_ after the flush below. showArrived()
  // then puts the last gathered telegrams in the table at once instead of leaving them to the
  // timer.
  disconnect(subscription_);
  subscription_ = {};
  showArrived();
  // monitor_ is emptied and monitoring_ cleared before refresh(), so the buttons and status
  // already show the stopped state.
  std::unique_ptr<KnxRoutingMonitor> taken = std::move(monitor_);
  monitoring_ = false;
  refresh();
  if (!taken) return;
  static_cast<void>(taken->stop());
  // Ownership passes to the event loop, which deletes the monitor after this call has returned.
  taken.release()->deleteLater();
}

const std::deque<KnxTelegram>& KnxTelegramsTab::telegrams() const { return model_->telegrams(); }

// The waiting telegrams go too; otherwise the timer would put telegrams received before the press
// back into the cleared table.
void KnxTelegramsTab::clearTelegrams() {
  gatherTimer_->stop();
  arrived_.clear();
  model_->clear();
  refreshTable();
}

// The backlog may grow to twice the limit before it is cut: at 1000 waiting telegrams the oldest
// 500 are erased, so one erase serves 500 arrivals instead of each arrival shifting the vector.
void KnxTelegramsTab::addTelegram(const KnxTelegram& telegram) {
  arrived_.push_back(telegram);
  // Only the newest kMaxTelegrams can be shown; older ones are let go in bulk.
  if (arrived_.size() >= std::size_t{2 * kMaxTelegrams})
    arrived_.erase(arrived_.begin(), arrived_.end() - kMaxTelegrams);
  // A running timer is not restarted, so a steady stream of telegrams cannot keep postponing the
  // display.
  if (!gatherTimer_->isActive()) gatherTimer_->start();
}

void KnxTelegramsTab::showArrived() {
  // stopKnxMonitor also calls this directly, when the timer may still be running.
  gatherTimer_->stop();
  if (arrived_.empty()) return;
  model_->addArrived(std::move(arrived_));
  // Puts the moved-from vector in a known empty state before addTelegram uses it again.
  arrived_.clear();
}

// The inputs are read once, so everything shown in one pass comes from the same snapshot.
void KnxTelegramsTab::refresh() {
  const DiagnosticsInputs inputs = inputs_();
  // Half the dot's size as corner radius, 8 / 2 = 4 px, makes the square label a circle.
  statusDot_->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                                .arg(QLatin1String(monitoring_ ? kReadyColour : kIdleDotColour))
                                .arg(kDotSize / 2));
  statusText_->setText(monitoring_ ? QStringLiteral("Monitoring") : QStringLiteral("Stopped"));
  engineState_->setText(inputs.knxEngineEnabled ? QStringLiteral("Enabled") : QStringLiteral("Disabled"));
  setTextColour(*engineState_, inputs.knxEngineEnabled ? kReadyColour : kDisabledColour);
  start_->setEnabled(!monitoring_);
  stop_->setEnabled(monitoring_);
  const QString address =
      inputs.gatewayKnxAddress.isEmpty() ? QStringLiteral("not set") : inputs.gatewayKnxAddress;
  connection_->setText(QStringLiteral("Current connection: %1:%2, physical address %3, routing mode")
                           .arg(QLatin1String(KnxRoutingMonitor::kMulticastGroup))
                           .arg(KnxRoutingMonitor::kPort)
                           .arg(address));
  errorLabel_->setText(errorText());
  errorLabel_->setVisible(error_.has_value());
  refreshTable();
}

// Sets just the text for an empty table; the rows reach the table through the model.
void KnxTelegramsTab::refreshTable() {
  table_->setEmptyText(monitoring_ ? QStringLiteral("Listening... no KNX telegrams captured yet")
                                   : QStringLiteral("No KNX telegrams captured yet"));
}

}  // namespace orbisane::views::diagnostics
