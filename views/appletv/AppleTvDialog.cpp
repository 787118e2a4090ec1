#include "views/appletv/AppleTvDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "services/AppleTvClient.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/appletv/AppleTvPinDialog.h"
#include "views/controls/BusyCircle.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/ReservedMessagePlace.h"
#include "views/controls/ToggleSwitch.h"
#include "views/gateway/GatewayCallRunner.h"

namespace orbisane::views::appletv {

namespace {

constexpr const char* kRed = "#DC2626";
constexpr const char* kGreen = "#16A34A";

QString qs(const std::string& text) { return QString::fromStdString(text); }

QLabel* plainText(const QString& text) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);  // names and texts of the gateway show as they are
  label->setWordWrap(true);
  return label;
}

QPushButton* namedButton(const QString& text, const std::string& objectName) {
  QPushButton* button = plainButton(text);
  button->setObjectName(qs(objectName));
  button->setAutoDefault(false);
  return button;
}

// Takes a widget out of the dialog at once and deletes it once the event that may come from it is over.
void retire(QWidget* widget) {
  widget->hide();
  widget->setParent(nullptr);
  widget->deleteLater();
}

void clear(QBoxLayout* layout) {
  while (QLayoutItem* item = layout->takeAt(0)) {
    if (QWidget* widget = item->widget()) retire(widget);
    delete item;
  }
}

}  // namespace

AppleTvDialog::AppleTvDialog(const AppleTvDialogRequest& request, QWidget* parent)
    : QDialog(parent ? parent : request.parent),
      state_(request.settings),
      gateway_(request.gateway),
      onChanged_(request.onChanged),
      onCreateRemote_(request.onCreateRemote) {
  setObjectName("appletv-dialog");
  setWindowTitle("Apple TV");
  setFixedSize(900, 680);
  styleAsWhiteDialog(this);
  runner_ = new GatewayCallRunner(this, [this] { showRunner(); });
  QVBoxLayout* column = dialogColumn(this, 12);
  column->addWidget(
      dialogTitleRow("Apple TV", theme::icon("tv", theme::accentColor()), "Close", [this] { reject(); }));
  if (auto* close = findChild<QToolButton*>()) close->setObjectName("appletv-close");
  column->addWidget(plainText(
      "Find the Apple TVs of the house, pair with them once (a PIN appears on the TV) and add them to the "
      "project. Then create a page with the remote. The pairing keys stay on the gateway; they are not saved "
      "in the project."));
  auto* scroll = new QScrollArea;
  scroll->setObjectName("appletv-scroll");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(findSection());
  column->addWidget(scroll, 1);
  column->addWidget(footer());
  closeOnOutsideClick(this);
  showDevices();
  showRunner();
}

QWidget* AppleTvDialog::findSection() {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->addWidget(sectionHeading("1. FIND AND PAIR"));
  auto* line = new QHBoxLayout;
  findButton_ = accentButton("Find Apple TVs");
  findButton_->setObjectName("appletv-find");
  findButton_->setAutoDefault(false);
  connect(findButton_, &QPushButton::clicked, this, &AppleTvDialog::find);
  busyCircle_ = new BusyCircle(16);
  line->addWidget(findButton_);
  line->addWidget(busyCircle_);
  line->addStretch(1);
  column->addLayout(line);
  message_ = plainText(QString());
  message_->setObjectName("appletv-message");
  message_->setWordWrap(true);
  column->addWidget(reservedMessagePlace(message_));
  foundRows_ = new QVBoxLayout;
  column->addLayout(foundRows_);
  devicesHeading_ = sectionHeading(QString());
  column->addWidget(devicesHeading_);
  deviceRows_ = new QVBoxLayout;
  column->addLayout(deviceRows_);
  column->addStretch(1);
  return content;
}

QWidget* AppleTvDialog::footer() {
  auto* bar = new QWidget;
  auto* buttons = new QHBoxLayout(bar);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addStretch(1);
  QPushButton* cancel = namedButton("Cancel", "appletv-cancel");
  QPushButton* save = accentButton("Save Changes");
  save->setObjectName("appletv-save");
  save->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(cancel);
  buttons->addWidget(save);
  return bar;
}

// ---- Showing the state --------------------------------------------------------------------------

void AppleTvDialog::showRunner() {
  const bool busy = runner_->busy();
  findButton_->setEnabled(!busy);
  busyCircle_->setVisible(busy);
  for (QPushButton* button : findChildren<QPushButton*>()) {
    if (button->objectName().startsWith("appletv-pair-")) button->setEnabled(!busy);
  }
  message_->setText(runner_->message());
  message_->setStyleSheet(QString("QLabel { color: %1; }").arg(runner_->messageIsError() ? kRed : kGreen));
  message_->setVisible(!runner_->message().isEmpty());
}

void AppleTvDialog::showFound() {
  clear(foundRows_);
  for (const AppleTvFound& tv : state_.found()) foundRows_->addWidget(foundRow(tv));
  showRunner();
}

QWidget* AppleTvDialog::foundRow(const AppleTvFound& tv) {
  auto* row = new QWidget;
  row->setObjectName(qs("appletv-found-" + tv.id));
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  auto* icon = new QLabel;
  icon->setPixmap(theme::iconPixmap("tv", 22, theme::accentColor()));
  line->addWidget(icon);
  auto* texts = new QVBoxLayout;
  texts->addWidget(plainText(qs(tv.name)));
  QLabel* details = mutedLabel(qs(tv.model + "  " + tv.address).trimmed(), 0.85);
  details->setTextFormat(Qt::PlainText);
  texts->addWidget(details);
  line->addLayout(texts, 1);
  QPushButton* remote = namedButton(tv.airplayPaired ? "Remote: paired (pair again)" : "Pair the remote",
                                    "appletv-pair-remote-" + tv.id);
  QPushButton* companion =
      namedButton(tv.companionPaired ? "Apps and power: paired (pair again)" : "Pair apps and power",
                  "appletv-pair-companion-" + tv.id);
  const bool inProject = state_.settings().hasDevice(tv.id);
  QPushButton* add = namedButton(inProject ? "In the project" : "Add to project", "appletv-add-" + tv.id);
  add->setEnabled(!inProject);
  connect(remote, &QPushButton::clicked, this, [this, tv] { pair(tv, "airplay"); });
  connect(companion, &QPushButton::clicked, this, [this, tv] { pair(tv, "companion"); });
  connect(add, &QPushButton::clicked, this, [this, tv] { this->add(tv); });
  line->addWidget(remote);
  line->addWidget(companion);
  line->addWidget(add);
  return row;
}

void AppleTvDialog::showDevices() {
  nameFields_.detachAll();
  clear(deviceRows_);
  const auto& devices = state_.settings().devices();
  devicesHeading_->setText("2. IN THE PROJECT (" + QString::number(devices.size()) + ")");
  if (devices.empty()) {
    QLabel* empty = mutedLabel("Nothing yet. Find an Apple TV above and add it.");
    empty->setObjectName("appletv-empty");
    deviceRows_->addWidget(empty);
  }
  for (const AppleTvDevice& device : devices) deviceRows_->addWidget(deviceRow(device));
}

QLineEdit* AppleTvDialog::nameField(const AppleTvDevice& device) {
  const std::string id = device.id();
  return nameFields_.field(id, qs(device.name()), qs("appletv-device-name-" + id),
                           [this, id](const QString& text) {
                             state_.rename(id, text.toStdString());
                             changed();
                           });
}

QWidget* AppleTvDialog::deviceRow(const AppleTvDevice& device) {
  auto* row = new QWidget;
  row->setObjectName(qs("appletv-device-" + device.id()));
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  QLineEdit* name = nameField(device);
  line->addWidget(name, 1);
  name->show();
  QLabel* prefix = mutedLabel(qs("appletv:" + device.key() + ".\u2026"));
  prefix->setTextFormat(Qt::PlainText);
  line->addWidget(prefix);
  auto* enabled = new ToggleSwitch;
  enabled->setObjectName(qs("appletv-device-enabled-" + device.id()));
  enabled->setChecked(device.enabled());
  const std::string id = device.id();
  connect(enabled, &ToggleSwitch::toggled, this, [this, id](bool on) {
    state_.setEnabled(id, on);
    changed();
  });
  line->addWidget(enabled);
  QPushButton* remote = namedButton("Create remote page", "appletv-create-remote-" + device.id());
  connect(remote, &QPushButton::clicked, this, [this, id] {
    const AppleTvDevice* shown = state_.device(id);
    if (shown != nullptr && onCreateRemote_) onCreateRemote_(*shown);
  });
  line->addWidget(remote);
  auto* removeButton = new QToolButton;
  removeButton->setObjectName(qs("appletv-device-remove-" + device.id()));
  removeButton->setIcon(theme::icon("delete", QColor("#6B7280")));
  removeButton->setToolTip("Remove");
  removeButton->setAutoRaise(true);
  connect(removeButton, &QToolButton::clicked, this, [this, id] { remove(id); });
  line->addWidget(removeButton);
  return row;
}

// ---- What the user does -------------------------------------------------------------------------

void AppleTvDialog::changed() {
  if (onChanged_) onChanged_(state_.settings());
}

void AppleTvDialog::find() {
  runner_->begin();
  runner_->setMessage("Looking for Apple TVs on the network...");
  runner_->await(AppleTvClient::discover(gateway_, runner_->requestScope()), [this](std::vector<AppleTvFound>
                                                                                        found) {
    const std::size_t count = found.size();
    state_.setFound(std::move(found));
    showFound();
    if (count == 0)
      runner_->setMessage(
          "No Apple TV answered. Check that it is switched on (not asleep) and on the same network as the "
          "gateway.",
          true);
    else
      runner_->setMessage(QString::number(count) + " found.");
    runner_->finish();
  });
}

// The whole pairing runs as one operation of the runner, the PIN dialog included.
void AppleTvDialog::pair(const AppleTvFound& tv, const QString& kind) {
  runner_->begin();
  runner_->setMessage("Starting the pairing...");
  const QString name = qs(tv.name);
  runner_->await(AppleTvClient::startPairing(gateway_, qs(tv.id), kind, runner_->requestScope()),
                 [this, name, kind](const AppleTvPairing& pairing) {
                   runner_->setMessage("Look at " + name + ": a PIN is shown on the TV.");
                   const QPointer<AppleTvDialog> alive(this);
                   const std::optional<QString> pin = AppleTvPinDialog::ask(name, kind, this);
                   if (!alive || !runner_->isOpen()) return;
                   if (!pin || pin->isEmpty()) {
                     runner_->setMessage("Pairing cancelled.");
                     runner_->finish();
                     return;
                   }
                   finishPairing(pairing.pairingId, *pin, kind);
                 });
}

void AppleTvDialog::finishPairing(const std::string& pairingId, const QString& pin, const QString& kind) {
  runner_->await(
      AppleTvClient::finishPairing(gateway_, qs(pairingId), pin, runner_->requestScope()),
      [this, kind](const Json&) {
        runner_->setMessage(kind == "companion" ? "Paired for apps and power." : "Paired for the remote.");
        rediscover();
      });
}

// Discovery again, so that the buttons show the new paired states; the message stays.
void AppleTvDialog::rediscover() {
  runner_->await(AppleTvClient::discover(gateway_, runner_->requestScope()),
                 [this](std::vector<AppleTvFound> found) {
                   state_.setFound(std::move(found));
                   showFound();
                   runner_->finish();
                 });
}

void AppleTvDialog::add(const AppleTvFound& tv) {
  if (!state_.add(tv)) return;
  showFound();
  showDevices();
  changed();
}

void AppleTvDialog::remove(const std::string& id) {
  state_.remove(id);
  // A later TV given the freed id starts from its own name.
  nameFields_.drop(id);
  showFound();
  showDevices();
  changed();
}

}  // namespace orbisane::views::appletv
