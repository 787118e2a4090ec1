/*
 * Shows the Apple TV dialog and carries clicks through the runner to the gateway and back. A
 * search or a pairing is a chain of requests; the replies of a discovery go into state_, and the
 * found rows are then rebuilt from it. Edits to the project's TVs also go to state_ first, and
 * handBack() follows once the edit is made. The found rows read both the last discovery and the
 * settings, so adding or removing a TV has to redraw both lists.
 */
#include "views/appletv/AppleTvDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/AppleTvClient.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/appletv/AppleTvPinDialog.h"
#include "views/controls/BusyCircle.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/PlainTextLabel.h"
#include "views/controls/ReservedMessagePlace.h"
#include "views/controls/RowsTogether.h"

namespace orbisane::views::appletv {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The object name is more than a label: showRunner() picks out the pairing buttons by its prefix.
// Auto-default is turned off because a QDialog otherwise lets Enter in a text field click one of
// its push buttons.
QPushButton* namedButton(const QString& text, const std::string& objectName) {
  QPushButton* button = plainButton(text);
  button->setObjectName(qs(objectName));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

AppleTvDialog::AppleTvDialog(const AppleTvDialogRequest& request, QWidget* parent)
    : GatewayServiceDialog(
          {"appletv", "Apple TV", "tv", QSize(900, 680), true,
           "Find the Apple TVs of the house, pair with them once (a PIN appears on the TV) and add them to "
           "the project. Then create a page with the remote. The pairing keys stay on the gateway; they are "
           "not saved in the project.",
           false},
          request, parent),
      onCreateRemote_(request.onCreateRemote) {
  // findSection() has to run before showRunner(), which uses findButton_ and busyCircle_ without a
  // null check.
  addScrolledBody(findSection());
  addFooter([this] { accept(); }, true);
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
  findButton_->setDefault(false);  // Enter typed in a device's name field starts no search
  findButton_->setAutoDefault(false);
  connect(findButton_, &QPushButton::clicked, this, &AppleTvDialog::find);
  busyCircle_ = new BusyCircle(16);
  line->addWidget(findButton_);
  line->addWidget(busyCircle_);
  line->addStretch(1);
  column->addLayout(line);
  column->addWidget(reservedMessagePlace(message()));
  // Stays empty until the first discovery replies; showFound() then fills it.
  foundRows_ = new QVBoxLayout;
  column->addLayout(foundRows_);
  addProjectDevices(column);
  column->addStretch(1);
  return content;
}

// ---- Showing the state --------------------------------------------------------------------------

void AppleTvDialog::showRunner() {
  const bool busy = runner_->busy();
  findButton_->setEnabled(!busy);
  busyCircle_->setVisible(busy);
  // The pairing buttons are made anew with every showFound(), so they are looked up by name
  // instead of being kept as pointers. The prefix matches both "appletv-pair-remote-" and
  // "appletv-pair-companion-" but not "appletv-add-", so a found TV can still be added while a
  // request runs.
  for (QPushButton* button : findChildren<QPushButton*>()) {
    if (button->objectName().startsWith("appletv-pair-")) button->setEnabled(!busy);
  }
  showMessage(runner_->message(), runner_->messageIsError());
}

void AppleTvDialog::showFound() {
  clearRows(foundRows_);
  std::vector<QWidget*> rows;
  for (const AppleTvFound& tv : state_.found()) rows.push_back(foundRow(tv));
  addRowsTogether(foundRows_, rows);
  // New buttons start out enabled. This call disables the pairing ones again when the rows are
  // rebuilt during an operation, as happens in rediscover() or when a TV is added meanwhile.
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
  texts->addWidget(wrappedPlainText(qs(tv.name)));
  // Trimming drops the two separating spaces when the model or the address is empty.
  QLabel* details = mutedLabel(qs(tv.model + "  " + tv.address).trimmed(), 0.85);
  details->setTextFormat(Qt::PlainText);
  texts->addWidget(details);
  line->addLayout(texts, 1);
  QPushButton* remote = namedButton(tv.airplayPaired ? "Remote: paired (pair again)" : "Pair the remote",
                                    "appletv-pair-remote-" + tv.id);
  QPushButton* companion =
      namedButton(tv.companionPaired ? "Apps and power: paired (pair again)" : "Pair apps and power",
                  "appletv-pair-companion-" + tv.id);
  // tv.id is the gateway's id, which the project keeps as deviceId; it is not the id that
  // deviceRow() and removeDevice() work with.
  const bool inProject = state_.settings().hasDevice(tv.id);
  QPushButton* add = namedButton(inProject ? "In the project" : "Add to project", "appletv-add-" + tv.id);
  add->setEnabled(!inProject);
  // Each handler holds its own copy of tv, since the parameter refers into the found list, which
  // the next discovery replaces.
  connect(remote, &QPushButton::clicked, this, [this, tv] { pair(tv, "airplay"); });
  connect(companion, &QPushButton::clicked, this, [this, tv] { pair(tv, "companion"); });
  // The local button named add hides the method of that name, hence the explicit this->.
  connect(add, &QPushButton::clicked, this, [this, tv] { this->add(tv); });
  line->addWidget(remote);
  line->addWidget(companion);
  line->addWidget(add);
  return row;
}

void AppleTvDialog::showDevices() {
  const auto& devices = state_.settings().devices();
  showDeviceRows("2. IN THE PROJECT (" + QString::number(devices.size()) + ")",
                 "Nothing yet. Find an Apple TV above and add it.", devices.size(),
                 [&](std::size_t i) { return deviceRow(devices[i]); });
}

// The button keeps only the id and looks the TV up when clicked. renameDevice() and switchDevice()
// do not rebuild the rows, so a copy taken here would pass an outdated name or switch to the
// remote page. The lookup gives null once the TV is gone, and the callback may be unset; in either
// case the click does nothing.
QWidget* AppleTvDialog::deviceRow(const AppleTvDevice& device) {
  const std::string id = device.id();
  QPushButton* remote = namedButton("Create remote page", "appletv-create-remote-" + id);
  connect(remote, &QPushButton::clicked, this, [this, id] {
    const AppleTvDevice* shown = state_.device(id);
    if (shown != nullptr && onCreateRemote_) onCreateRemote_(*shown);
  });
  return projectDeviceRow(device, {.beforeRemove = remote});
}

// ---- What the user does -------------------------------------------------------------------------

void AppleTvDialog::find() {
  runner_->search(AppleTvClient::discover(gateway_, runner_->requestScope()),
                  "Looking for Apple TVs on the network...",
                  "No Apple TV answered. Check that it is switched on (not asleep) and on the same network "
                  "as the gateway.",
                  [this](std::vector<AppleTvFound> found) {
                    state_.setFound(std::move(found));
                    showFound();
                  });
}

// The whole pairing runs as one operation of the runner, the PIN dialog included.
void AppleTvDialog::pair(const AppleTvFound& tv, const QString& kind) {
  // This begin() is closed by finish() in the cancel branch below or, once a PIN was entered, at
  // the end of rediscover().
  runner_->begin();
  runner_->setMessage("Starting the pairing...");
  // Copied for the reply handler: tv belongs to the clicked button's handler, and that row may be
  // rebuilt before the gateway answers.
  const QString name = qs(tv.name);
  runner_->await(AppleTvClient::startPairing(gateway_, qs(tv.id), kind, runner_->requestScope()),
                 [this, name, kind](const AppleTvPairing& pairing) {
                   runner_->setMessage("Look at " + name + ": a PIN is shown on the TV.");
                   // ask() runs a nested event loop, so this dialog can be closed or destroyed
                   // before it returns. The pointer must be tested first, because runner_ is
                   // itself reached through this.
                   const QPointer<AppleTvDialog> alive(this);
                   const std::optional<QString> pin = AppleTvPinDialog::ask(name, kind, this);
                   if (!alive || !runner_->isOpen()) return;
                   // No value means the PIN dialog was dismissed; an empty one means "Pair" was
                   // pressed on a blank field. Both end the pairing here without sending a PIN.
                   if (!pin || pin->isEmpty()) {
                     runner_->setMessage("Pairing cancelled.");
                     runner_->finish();
                     return;
                   }
                   finishPairing(pairing.pairingId, *pin, kind);
                 });
}

// The content of the reply is not used, only its arrival. The operation is left open here, as
// rediscover() continues it.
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
                   // Comes last, so that the operation stays open until the rows with the new
                   // paired states are in place.
                   runner_->finish();
                 });
}

// A TV that is in the project already changes nothing, so nothing is redrawn or handed back.
// Otherwise the found row turns to "In the project" and the TV appears in the second list.
void AppleTvDialog::add(const AppleTvFound& tv) {
  if (!state_.add(tv)) return;
  showFound();
  showDevices();
  handBack();
}

void AppleTvDialog::renameDevice(const std::string& id, const std::string& name) {
  state_.rename(id, name);
  handBack();
}

void AppleTvDialog::switchDevice(const std::string& id, bool on) {
  state_.setEnabled(id, on);
  handBack();
}

// The found rows are redrawn too, so that a removed TV that is still among them can be added
// again.
void AppleTvDialog::removeDevice(const std::string& id) {
  state_.remove(id);
  showFound();
  showDevices();
  handBack();
}

}  // namespace orbisane::views::appletv
