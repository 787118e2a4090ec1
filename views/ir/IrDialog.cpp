/*
 * Holds the working copy of the IR settings and carries each edit of it to the screen and to the
 * caller. Tabs and cards read settings() and hand their edits to the update methods, which build
 * new settings for apply(); that stores them, shows them on both tabs, emits refreshed and calls
 * request_.onChanged. Gateway calls go through runner_: testBlaster() and restoreCodes() start one
 * only while it is idle, and the answer arrives later in the callback given to await().
 * statusChanged() turns the runner's busy flag and message into what the dialog shows.
 */
#include "views/ir/IrDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/IrEditing.h"
#include "views/controls/BusyCircle.h"
#include "views/controls/DialogParts.h"
#include "views/controls/ListDialogBands.h"
#include "views/controls/PlainTextLabel.h"
#include "views/controls/ReservedMessagePlace.h"
#include "views/controls/TabbedPages.h"
#include "views/gateway/GatewayCallRunner.h"
#include "views/ir/IrBlastersTab.h"
#include "views/ir/IrCardParts.h"
#include "views/ir/IrDevicesTab.h"

namespace orbisane::views::ir {

namespace {

constexpr int kBlastersTab = 0;
constexpr int kDevicesTab = 1;

// The items of the list with the change applied to every item of the id.
template <class Item, class Change>
std::vector<Item> changedById(std::vector<Item> items, std::string_view id, const Change& change) {
  // items is a copy, so the settings stay as they are until apply() compares them with the result.
  // With an id held twice, both items go through the change, which can tell them apart by content;
  // an unknown id returns the list unaltered.
  for (Item& item : items) {
    if (item.id() == id) item = change(item);
  }
  return items;
}

}  // namespace

IrDialog::IrDialog(IrDialogRequest request, QWidget* parent)
    : QDialog(parent ? parent : request.parent),
      request_(std::move(request)),
      settings_(request_.settings),
      gatewayHost_(ir_editing::gatewayHost(request_.gateway.address().toStdString())) {
  setObjectName("ir-dialog");
  setWindowTitle("IR Control");
  resize(kWidth, kHeight);
  styleAsWhiteDialog(this);
  // Made before the tabs, whose cards ask busy() while they are being built.
  runner_ = new GatewayCallRunner(this, [this] { statusChanged(); });
  QVBoxLayout* column = dialogColumn(this, 12);
  column->addWidget(dialogTitleRow("IR Control", QIcon(), "Close", [this] { reject(); }));
  // Done before the tabs are built, as they bring tool buttons of their own that this search could
  // find.
  if (auto* close = findChild<QToolButton*>()) close->setObjectName("ir-close");
  column->addWidget(wrappedPlainText(
      "WiFi infrared blasters near the TV and the other devices, and the buttons of the remotes you build "
      "for them. The gateway talks to each blaster by its model: over the network (TCP) or over MQTT."));
  column->addWidget(reservedMessagePlace(buildMessageLine()));
  blastersTab_ = new IrBlastersTab(*this);
  devicesTab_ = new IrDevicesTab(*this);
  tabs_ = addTabbedPages(column, "ir-tabs", {{"Blasters", blastersTab_}, {"Devices", devicesTab_}}).tabs;
  // What a tab's last call said belongs to that tab: it goes when the tab is left, unless a call runs.
  connect(tabs_, &QTabBar::currentChanged, this, [this] {
    if (!runner_->busy() && !runner_->message().isEmpty()) runner_->setMessage(QString());
  });
  column->addWidget(cancelSaveFooter(this, "ir"));
  statusChanged();
}

IrDialog::~IrDialog() = default;

QWidget* IrDialog::buildMessageLine() {
  messageLine_ = new QWidget;
  messageLine_->setObjectName("ir-message-line");
  auto* line = new QHBoxLayout(messageLine_);
  line->setContentsMargins(0, 0, 0, 0);
  progress_ = new BusyCircle(14);
  progress_->setObjectName("ir-message-progress");
  line->addWidget(progress_);
  message_ = wrappedPlainText(QString());
  message_->setObjectName("ir-message");
  line->addWidget(message_, 1);
  return messageLine_;
}

bool IrDialog::busy() const { return runner_->busy(); }
QString IrDialog::message() const { return runner_->message(); }
bool IrDialog::messageIsError() const { return runner_->messageIsError(); }

void IrDialog::showDevicesTab(bool devices) { tabs_->setCurrentIndex(devices ? kDevicesTab : kBlastersTab); }

// The busy flag or the message changed; a learning ends with the busy flag.
void IrDialog::statusChanged() {
  // Cleared before refreshed is emitted, since the button rows then read learningButtonId() to
  // choose between Learn and Cancel learning.
  if (!runner_->busy()) learningButtonId_.reset();
  message_->setText(runner_->message());
  message_->setStyleSheet(QString("color: %1;").arg(runner_->messageIsError() ? "#D93636" : "#16A34A"));
  messageLine_->setVisible(!runner_->message().isEmpty());
  progress_->setVisible(runner_->busy());
  emit refreshed();
}

// ---- The change path --------------------------------------------------------------------------

void IrDialog::apply(const IrSettings& next) {
  // Equal settings stop here, so an edit that alters nothing neither refreshes the cards nor
  // reaches onChanged.
  if (next == settings_) return;
  settings_ = next;
  if (learningButtonId_ && !learningTargetShown()) learningTargetRemoved_ = true;
  // The cards are brought in line before refreshed runs their updates, and onChanged comes last,
  // when the dialog already shows the new settings.
  blastersTab_->showSettings(settings_);
  devicesTab_->showSettings(settings_);
  emit refreshed();
  if (request_.onChanged) request_.onChanged(settings_);
}

void IrDialog::updateBlaster(std::string_view blasterId,
                             const std::function<IrBlaster(const IrBlaster&)>& change) {
  apply(settings_.with(&IrSettings::blasters, changedById(settings_.blasters(), blasterId, change)));
}

void IrDialog::updateDevice(std::string_view deviceId,
                            const std::function<IrDevice(const IrDevice&)>& change) {
  apply(settings_.with(&IrSettings::devices, changedById(settings_.devices(), deviceId, change)));
}

void IrDialog::updateButton(std::string_view deviceId, std::string_view buttonId,
                            const std::function<IrButton(const IrButton&)>& change) {
  // The change has run to its end before apply() starts. The cards rely on that order: their
  // change refers to shown_, which showItem() overwrites during apply().
  updateDevice(deviceId, [&](const IrDevice& device) {
    return device.with(&IrDevice::buttons, changedById(device.buttons(), buttonId, change));
  });
}

const IrBlaster* IrDialog::blasterOf(const IrDevice& device) const {
  return settings_.blasterById(device.blasterId());
}

void IrDialog::setMessage(const std::string& text, bool isError) {
  runner_->setMessage(QString::fromStdString(text), isError);
}

// ---- The Blasters tab's calls -----------------------------------------------------------------

void IrDialog::testBlaster(const std::string& blasterId) {
  const IrBlaster* found = settings_.blasterById(blasterId);
  if (found == nullptr || runner_->busy()) return;
  // A copy, so the rest of the call does not depend on a record that a later apply() may replace.
  const IrBlaster blaster = *found;
  // A refusal ends the test before begin(), so no call is sent and the busy flag is not raised.
  if (const auto refusal = ir_editing::testRefusal(blaster)) {
    setMessage(refusal->text, refusal->isError);
    return;
  }
  runner_->begin();
  setMessage("Asking " + blaster.name() + "...");
  runner_->await(request_.client.info(request_.gateway, settings_.broker(), blaster, runner_->requestScope()),
                 [this, name = blaster.name()](const IrBlasterInfo& info) {
                   const ir_editing::Message answer = ir_editing::testAnswer(name, info);
                   // The answer is set before finish(), so its text is already in place when the
                   // busy flag drops.
                   setMessage(answer.text, answer.isError);
                   runner_->finish();
                 });
}

void IrDialog::restoreCodes(const std::string& blasterId) {
  const IrBlaster* found = settings_.blasterById(blasterId);
  // Ends without a message when the blaster is gone or a call is running, so the text of the
  // running call stays.
  if (found == nullptr || runner_->busy()) return;
  const IrBlaster blaster = *found;
  runner_->begin();
  setMessage("Writing the codes of the deployed project into " + blaster.name() + "...");
  runner_->await(
      request_.client.restore(request_.gateway, settings_.broker(), blaster, runner_->requestScope()),
      [this](const IrRestoreResult& result) {
        const ir_editing::Message answer = ir_editing::restoreAnswer(result);
        setMessage(answer.text, answer.isError);
        runner_->finish();
      });
}

}  // namespace orbisane::views::ir
