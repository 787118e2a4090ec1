/*
 * Keeps one settings record behind three tabs. Edits from the device cards, the link tabs and the
 * import chooser all end in apply(), which replaces the record, redraws and then tells the owner.
 * An import is a chain of steps: a future with the XML text, a parse on a worker thread, a modal
 * chooser and finally apply(). The importing_ flag is held from the first step to the last, and
 * closed_ is tested after each wait, because the dialog can be closed while a step is running.
 */
#include "views/lutron/LutronDialog.h"

#include <new>
#include <optional>

#include <QFutureWatcher>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "models/LutronDeviceEdits.h"
#include "models/LutronLinkEdits.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "utils/LutronProjectScan.h"
#include "views/controls/DialogParts.h"
#include "views/controls/ListDialogBands.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/PlainTextLabel.h"
#include "views/controls/TabbedPages.h"
#include "views/lutron/LutronCardColumn.h"
#include "views/lutron/LutronCardList.h"
#include "views/lutron/LutronDeviceCard.h"
#include "views/lutron/LutronImportChooser.h"
#include "views/lutron/LutronKeyContent.h"
#include "views/lutron/LutronLinksTab.h"
#include "views/lutron/LutronOutputContent.h"
#include "views/lutron/LutronProjectFileDialog.h"

namespace orbisane::views::lutron {

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 720;
constexpr const char* kNoDevices =
    "No devices were found in this file. Check that it is the project XML of the Lutron software, or add "
    "the devices by hand.";

// Hands the future's result to `then` on the owner's thread once it is there; nothing when the owner
// is gone by then.
template <class T, class Then>
void whenReady(QObject* owner, QFuture<T> future, Then then) {
  // The owner is both the watcher's parent and the context of the connection, so destroying the
  // owner removes the watcher and the pending call together.
  auto* watcher = new QFutureWatcher<T>(owner);
  QObject::connect(watcher, &QFutureWatcherBase::finished, owner,
                   [watcher, then = std::move(then)]() mutable {
                     // The watcher is the sender of the signal being handled, so it may not be
                     // deleted on the spot. Deferred deletion leaves it alive for the result()
                     // call on the next line.
                     watcher->deleteLater();
                     then(watcher->result());
                   });
  // Set after the connection is made, so that a future that finishes quickly, or has already
  // finished, still reaches the handler.
  watcher->setFuture(std::move(future));
}

}  // namespace

// Both functions are filled here. A LutronSources built elsewhere may leave one empty, and the
// matching import button then does nothing.
LutronSources LutronSources::standard() {
  return {[](QWidget* parent) { return pickLutronProjectXml(parent); },
          [](const QString& host) { return fetchLutronProjectXml(host); }};
}

// An explicit parent wins over the one in the request. The host is read once from the record as it
// was at opening, so later edits do not change where the processor import reads from.
LutronDialog::LutronDialog(const LutronDialogRequest& request, LutronSources sources, QWidget* parent)
    : QDialog(parent != nullptr ? parent : request.parent),
      settings_(request.settings),
      host_(QString::fromStdString(request.settings.host())),
      onChanged_(request.onChanged),
      sources_(std::move(sources)) {
  setObjectName("lutron-dialog");
  setWindowTitle("Lutron");
  resize(kWidth, kHeight);
  styleAsWhiteDialog(this);
  QVBoxLayout* column = dialogColumn(this, 12);
  column->addWidget(buildHeader());
  column->addWidget(wrappedPlainText(
      "Choose the devices of the Lutron system that the project uses, and link them to KNX group addresses "
      "if you want to control them from KNX."));
  // The three pages set empty_, cards_, outputs_ and keys_, which showDevices() and showLinks()
  // use without a null check, so they have to be built before the first fill at the end of the
  // constructor.
  QWidget* devices = buildDevicesTab();
  outputs_ = buildOutputsTab();
  keys_ = buildKeysTab();
  addTabbedPages(column, "lutron-tabs",
                 {{"Devices", devices}, {"KNX outputs", outputs_}, {"KNX keys", keys_}});
  message_ = wrappedPlainText(QString());
  message_->setObjectName("lutron-message");
  message_->setStyleSheet("QLabel { color: #16A34A; }");
  message_->hide();
  column->addWidget(message_);
  column->addWidget(divider());
  column->addWidget(cancelSaveFooter(this, "lutron"));
  closeOnOutsideClick(this);
  // The first fill calls the two show methods rather than apply(), so that opening the dialog does
  // not report a change to the owner.
  showDevices();
  showLinks();
}

QString LutronDialog::message() const { return message_->text(); }

// Accepting, rejecting and closing a QDialog all pass through done(), so this one override is
// enough to mark the dialog closed. The flag is set before the base call, which emits the signals
// of the result.
void LutronDialog::done(int result) {
  closed_ = true;  // every edit reached the owner already; what arrives now is dropped
  QDialog::done(result);
}

QWidget* LutronDialog::buildHeader() {
  return largeTitleRow(this, largeDialogTitle("Lutron"), "lutron-close");
}

QWidget* LutronDialog::buildDevicesTab() {
  QPushButton* importFileButton = accentButton("Import project XML");
  importFileButton->setObjectName("lutron-import");
  importFileButton->setIcon(theme::icon("upload_file", Qt::white, 18));
  // Push buttons in a QDialog are auto-default, so without this Enter typed in a field of the
  // dialog could start an import.
  importFileButton->setAutoDefault(false);
  connect(importFileButton, &QPushButton::clicked, this, [this] { importFile(); });
  QPushButton* processor = plainButton("Read from the processor");
  processor->setObjectName("lutron-import-processor");
  processor->setIcon(theme::icon("download", QColor(0x1A, 0x73, 0xE8), 18));
  // Set once only, because host_ does not change while the dialog is open.
  processor->setEnabled(!host_.isEmpty());
  connect(processor, &QPushButton::clicked, this, [this] { importFromProcessor(); });
  QPushButton* byHand = plainButton("Add by hand");
  byHand->setObjectName("lutron-add-device");
  byHand->setIcon(theme::icon("add", QColor(0x1A, 0x73, 0xE8), 18));
  connect(byHand, &QPushButton::clicked, this,
          [this] { apply(lutron_edits::withDeviceAddedByHand(settings_)); });
  auto* scroll = new QScrollArea;
  const LutronCardListParts parts = fillLutronCardList(
      scroll,
      {"lutron-devices-list",
       "The Integration ID of each device is in the Lutron design software (Integration tab or the "
       "integration report).",
       "lutron-empty", "No device yet. Import the project XML, or add a device by hand."},
      {importFileButton, processor, byHand});
  empty_ = parts.empty;
  cards_ = parts.cards;
  return scroll;
}

namespace {

// Gives the ids in the order of the links, for outputs and keys alike.
template <class Link>
std::vector<std::string> idsOf(const std::vector<Link>& links) {
  std::vector<std::string> ids;
  ids.reserve(links.size());
  for (const Link& link : links) ids.push_back(link.id());
  return ids;
}

}  // namespace

LutronLinksTab* LutronDialog::buildOutputsTab() {
  const LutronLinksTabTexts texts{
      "lutron-outputs-list",
      "lutron-add-output",
      "Add virtual output",
      "A virtual output makes a light or a shade of the Lutron system controllable from KNX, like a KNX "
      "actuator, and reports its state back on KNX.",
      "lutron-outputs-empty",
      "Add a light or a shade on the Devices tab first.",
      "No virtual output yet."};
  // The callbacks are local to this method, so the card factory below captures them by copy; the
  // cards made later still have them after the method has returned.
  const LutronLinkCallbacks<LutronKnxOutput> callbacks{
      [this](const LutronKnxOutput& next) {
        // The function passed in ignores the stored output and returns the edited one, so the
        // whole entry with that id is replaced. It holds next by reference and must therefore run
        // before this call returns.
        apply(lutron_edits::withOutputChanged(settings_, next.id(),
                                              [&next](const LutronKnxOutput&) { return next; }));
      },
      [this](const std::string& id) { apply(lutron_edits::withoutOutput(settings_, id)); }};
  return new LutronLinksTab(
      texts, {[](const LutronSettings& s) { return idsOf(s.knxOutputs()); },
              [](const LutronSettings& s) { return !lutron_edits::linkableOutputs(s).empty(); },
              [callbacks](const std::string& id) { return lutronOutputCard(id, callbacks); },
              [this] { apply(lutron_edits::withOutputAdded(settings_)); }});
}

// Wired like the outputs tab, except that adding depends on the project having a keypad instead of
// a linkable output.
LutronLinksTab* LutronDialog::buildKeysTab() {
  const LutronLinksTabTexts texts{
      "lutron-keys-list",
      "lutron-add-key",
      "Add virtual key",
      "A virtual key sends a KNX telegram when a button of a Lutron keypad is pressed, and its LED can "
      "follow a KNX feedback address.",
      "lutron-keys-empty",
      "Add a keypad on the Devices tab first.",
      "No virtual key yet."};
  const LutronLinkCallbacks<LutronKnxKey> callbacks{
      [this](const LutronKnxKey& next) {
        apply(lutron_edits::withKeyChanged(settings_, next.id(),
                                           [&next](const LutronKnxKey&) { return next; }));
      },
      [this](const std::string& id) { apply(lutron_edits::withoutKey(settings_, id)); }};
  return new LutronLinksTab(texts,
                            {[](const LutronSettings& s) { return idsOf(s.knxKeys()); },
                             [](const LutronSettings& s) { return !lutron_edits::keypads(s).empty(); },
                             [callbacks](const std::string& id) { return lutronKeyCard(id, callbacks); },
                             [this] { apply(lutron_edits::withKeyAdded(settings_)); }});
}

// ---- Edits -------------------------------------------------------------------------------------

void LutronDialog::apply(LutronSettings next) {
  // The record is replaced before anything is redrawn, since both show methods and the owner's
  // callback read settings_. The parameter is a separate record, so callers can build it from
  // settings_ and pass it straight in.
  settings_ = std::move(next);
  showDevices();
  showLinks();
  if (onChanged_) onChanged_(settings_);
}

// One card per device in list order: a card stays while its device does (its fields keep their
// text), a new device gets a new card, a removed one's card goes.
void LutronDialog::showDevices() {
  // Points into the record's own list and is valid only until settings_ is replaced. try_emplace
  // keeps the first entry of an id: for the ids a, b, a the map holds the first and second
  // devices, and the loop below skips the third.
  std::map<std::string, const LutronDevice*> shown;
  for (const LutronDevice& device : settings_.devices()) shown.try_emplace(device.id(), &device);
  // Cards of removed devices go first, so that the positions below are counted among the cards
  // that stay.
  retireCardsOutside(cardById_, cards_, shown);
  // Counts cards, not list entries, so a skipped duplicate leaves no gap in the layout.
  int position = 0;
  for (const LutronDevice& device : settings_.devices()) {
    if (shown.at(device.id()) != &device) continue;  // a second device of one id shares the first's card
    // A reference into the map: an unknown id gets a null entry here, and assigning the new card
    // below stores it under that id.
    LutronDeviceCard*& card = cardById_[device.id()];
    if (card == nullptr) {
      // Copied because the callbacks outlive this device object, which is replaced with the record
      // at the next edit.
      const std::string id = device.id();
      card = new LutronDeviceCard(
          device,
          {[this, id](const LutronDevice& next) {
             // The entry is found by the id the card was made for, not by the id inside next.
             apply(lutron_edits::withDeviceChanged(settings_, id,
                                                   [&next](const LutronDevice&) { return next; }));
           },
           [this](const std::string& removed) { apply(lutron_edits::withoutDevice(settings_, removed)); }});
    } else {
      card->showDevice(device);
    }
    // A new card has index -1 and so is inserted here as well, while a card already in place is
    // left untouched. When cards A, B become B, A, the card B is at 1 instead of 0 and moves to
    // the front; A is then at 1, which is right, and stays.
    if (cards_->indexOf(card) != position) {
      cards_->removeWidget(card);
      cards_->insertWidget(position, card);
    }
    ++position;
  }
  empty_->setVisible(settings_.devices().empty());
}

void LutronDialog::showLinks() {
  // Device edits come here too, because the link cards offer the devices as choices: a keypad
  // added or renamed on the first tab has to show up on the keys tab.
  outputs_->showSettings(settings_);
  keys_->showSettings(settings_);
}

// Starting an import does not clear the text, so the last outcome stays visible until another one
// replaces it.
void LutronDialog::setMessage(const QString& text) {
  message_->setText(text);
  message_->setVisible(!text.isEmpty());
}

// ---- Imports -----------------------------------------------------------------------------------

// One import at a time: a press of either import button while one runs (a double click, or the
// processor still reading) is ignored, so that no second chooser opens over the first and nothing is
// added twice. The buttons stay enabled.
void LutronDialog::importFile() {
  // An empty source returns before the flag is set, so it cannot block the other import. The flag
  // is then set before the source is called, so that a press arriving during that call is already
  // refused.
  if (!sources_.pickFile || importing_) return;
  importing_ = true;
  importFrom(sources_.pickFile(this), "Could not read the file");
}

void LutronDialog::importFromProcessor() {
  if (!sources_.fetch || importing_) return;
  importing_ = true;
  importFrom(sources_.fetch(host_), "Could not read the project from the processor");
}

void LutronDialog::importFrom(QFuture<LutronSourceResult> source, const QString& failureStart) {
  // A failure is reported even if text came with it. A result with neither ends the import
  // silently. A path that ends here has to clear importing_, or both import buttons would stay
  // without effect; with text, that duty passes to scanText().
  whenReady(this, std::move(source), [this, failureStart](LutronSourceResult result) {
    if (closed_) return;
    if (result.failure) {
      importing_ = false;
      setMessage(failureStart + ": " + QString::fromStdString(*result.failure));
      return;
    }
    if (result.text)
      scanText(std::move(*result.text));
    else
      importing_ = false;
  });
}

// The scan runs on a worker thread; its items land only while the dialog is open.
void LutronDialog::scanText(std::string text) {
  // The text is moved into the task, so the worker owns what it parses and does not touch the
  // dialog.
  QFuture<std::optional<std::vector<LutronImportItem>>> scan =
      QtConcurrent::run([text = std::move(text)]() -> std::optional<std::vector<LutronImportItem>> {
        try {
          return parseLutronProjectXml(text);
        } catch (const std::bad_alloc&) {
          // No value means that memory ran out, while an empty list means that the XML held no
          // devices. The handler below needs the difference to pick its message.
          return std::nullopt;
        }
      });
  whenReady(this, std::move(scan), [this](std::optional<std::vector<LutronImportItem>> items) {
    if (closed_) return;
    if (!items || items->empty()) {
      importing_ = false;
      setMessage(items ? kNoDevices : "The project XML is too large to read on this computer.");
      return;
    }
    choose(std::move(*items));
  });
}

// exec() runs its own event loop, so the dialog can be closed while the chooser is open and
// closed_ is tested again afterwards. importing_ stays set during exec() and is cleared before the
// early returns, so cancelling also frees the import buttons.
void LutronDialog::choose(std::vector<LutronImportItem> items) {
  LutronImportChooser chooser(std::move(items), settings_, this);
  const int answer = chooser.exec();
  importing_ = false;
  if (closed_ || answer != QDialog::Accepted) return;
  const std::vector<LutronImportItem> chosen = chooser.chosen();
  if (chosen.empty()) return;
  // Set before apply(), so message() already gives the new text when the owner's callback runs.
  // The number is that of the ticked items.
  setMessage(QString::number(chosen.size()) + " added.");
  apply(lutron_edits::withItemsAdded(settings_, chosen));
}

}  // namespace orbisane::views::lutron
