/*
 * Describes the KNX engine form as a table of rows and registers it by name when the program
 * starts. Most rows edit a field of the engine record; the gateway address and the group addresses
 * lie outside that record, so their controls read the live context and report through its
 * callbacks. The group addresses part lets the user pick a file, has it read on another thread and
 * hands the resulting table to the project's import callback. It keeps no count of its own but
 * reads it from the context whenever that is shown anew.
 */
#include "views/knx/KnxEnginePropertiesForm.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "services/KnxGroupAddressImportService.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "utils/KnxCsvReader.h"
#include "views/controls/DestructiveQuestion.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/EngineForm.h"
#include "views/forms/FieldControl.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::knx {

namespace {

using R = KnxEngineSettings;

constexpr const char* kEnabledHelp =
    "The master switch for this gateway's own KNX engine - turning it off is what the Server tree's own "
    "Enabled/Disabled badge reflects. This configurator doesn't run the engine itself; this only controls "
    "the stored setting and the tree badge.";
constexpr const char* kLabelHelp =
    "This KNX engine node's own display name in the Server tree - purely cosmetic, doesn't affect any "
    "address or connection setting below.";
constexpr const char* kAddressHelp =
    "The gateway's own physical (individual) address on the KNX bus, written area.line.device - for "
    "example 15.15.250. It is the same value as the KNX Individual Address in the gateway's properties: "
    "changing it here changes it there.";
constexpr const char* kInterfaceHelp =
    "Whether ETS (the KNX configuration tool) can reach this gateway's own KNX interface at all - turning "
    "it off also hides KNXnet/IP Routing, Discovery, and ETS Client Addresses below, since none of them "
    "mean anything without it.";
constexpr const char* kRoutingHelp =
    "Whether this gateway relays KNX telegrams over IP multicast to other KNXnet/IP routers on the same "
    "network, instead of only point-to-point tunneling.";
constexpr const char* kDiscoveryHelp =
    "Whether this gateway announces itself on the network so ETS can find it automatically, instead of "
    "requiring its IP to be entered manually.";
constexpr const char* kClientCountHelp =
    "How many simultaneous ETS tunneling connections this gateway reserves addresses for - each connected "
    "ETS session claims one for as long as it stays open.";
constexpr const char* kGroupAddressesHelp =
    "Import an ETS group-address export (CSV or TSV) - once imported, every KNX address field across the "
    "whole project (Switch, Dimmer Light, and every other KNX-address field) can suggest from it instead "
    "of requiring the address to be typed in blind. Saved with the project, so it survives a reopen.";
// For every title without a text of its own (the section headings).
constexpr const char* kGeneralHelp =
    "Click any field below to see what it does - this configurator doesn't run a live KNX connection "
    "itself, so these are the settings that apply once the gateway is deployed and connected.";

constexpr const char* kEmptyNote =
    "No KNX group addresses imported. Import an ETS group address CSV here. Imported addresses are saved "
    "with the project and appear as suggestions in KNX address fields.";
// Starts with a space because the number is put straight before it: 12 gives "12 group addresses
// imported."
constexpr const char* kCountLineEnd =
    " group addresses imported. They are available from KNX address fields across the project.";

// The condition shared by the routing, discovery and client count rows, which make sense only
// while ETS can reach the interface.
bool interfaceEnabled(const R& settings) { return settings.knxNetIpInterfaceEnabled(); }

// The colour applies to the icon alone; a button whose text should match needs a style sheet as
// well.
QPushButton* iconButton(const QString& objectName, const QString& text, const QString& icon,
                        const QColor& colour) {
  QPushButton* button = plainButton(text);
  button->setObjectName(objectName);
  button->setIcon(theme::icon(icon, colour, 18));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QLabel* wrappedNote(const QString& objectName, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(objectName);
  label->setWordWrap(true);
  label->setFont(theme::interfaceFont());
  return label;
}

// Asks before the imported addresses go; true when the user chose to clear them.
bool confirmClear(std::size_t count, QWidget* parent) {
  return confirmDestructive({"knx-clear-ga-question", "Clear the imported group addresses?",
                             "This removes the " + QString::number(count) +
                                 " imported KNX group addresses from the project. Addresses already typed in "
                                 "KNX address fields stay as they are.",
                             "Clear", "knx-clear-ga-cancel", "knx-clear-ga-confirm"},
                            parent);
}

// Asks the context each time, so the number belongs to the project that is current at the moment
// of the call.
std::size_t importedCount(const forms::LiveFormContext& context) {
  return context.current().engines.knxGroupAddresses.size();
}

// The shared text field with the gateway's physical address, reporting the typed address to the
// gateway settings (it edits no field of the engine record).
forms::Control gatewayAddressField(const forms::LiveFormContext& context) {
  // Used for the first fill and for later updates alike. The cast relies on the shared text field
  // being a QLineEdit. The blocker keeps a value set by the program from being announced as a
  // change to whoever listens to the field.
  const auto show = [&context](QWidget* built) {
    auto* field = static_cast<QLineEdit*>(built);
    const QSignalBlocker quiet(field);
    field->setText(QString::fromStdString(context.current().gatewayKnxAddress));
  };
  return forms::customControl(
      [&context, show](forms::FieldEditor& editor) {
        QWidget* field = forms::textField()->build(editor);
        show(field);
        // textEdited fires only for the user's typing, not for setText(), so showing a value never
        // reports it back. Each keystroke is reported, half-typed addresses included.
        QObject::connect(static_cast<QLineEdit*>(field), &QLineEdit::textEdited, field,
                         [&context](const QString& text) {
                           // Looked up at each edit rather than captured once, so the report goes
                           // to the callback in force at that moment.
                           const auto& update = context.current().updateKnxAddress;
                           if (update) update(text.toStdString());
                         });
        return field;
      },
      show);
}

// The part is created under the form's host widget and takes the object name the form assigns to
// this row.
forms::Control groupAddressesPart(const forms::LiveFormContext& context) {
  return forms::customControl([&context](forms::FieldEditor& editor) -> QWidget* {
    auto* part = new KnxGroupAddressesPart(context, editor.host());
    part->setObjectName(editor.objectName());
    return part;
  });
}

forms::FormTable<R> knxEngineTable(const forms::LiveFormContext& context) {
  using namespace forms;
  // Rows made with row() are bound to a field of the engine record through a member pointer; those
  // made with part() bring a control that handles its own reading and reporting. For the client
  // count, 40 is brought down to 32 and 0 up to 1.
  return {
      row(&R::enabled, "KNX Engine Enabled", enabledBox("KNX Engine"), kEnabledHelp),
      row(&R::label, "Label", textField(), kLabelHelp),
      section("GATEWAY KNXNET/IP INTERFACE"),
      FormRow<R>(part("address", "KNX Address", gatewayAddressField(context), kAddressHelp))
          .hint("15.15.250"),
      row(&R::knxNetIpInterfaceEnabled, "ETS Access Through Gateway", enabledDropdown(), kInterfaceHelp)
          .named("interface-enabled"),
      row(&R::knxNetIpRoutingEnabled, "KNXnet/IP Routing", enabledDropdown(), kRoutingHelp)
          .named("routing-enabled")
          .shownWhen(interfaceEnabled),
      row(&R::knxNetIpDiscoveryEnabled, "Discovery", enabledDropdown("Enabled - ETS can discover gateway"),
          kDiscoveryHelp)
          .named("discovery-enabled")
          .shownWhen(interfaceEnabled),
      // Text that is no whole number changes nothing; a number is kept within 1 to 32.
      row(&R::knxNetIpClientCount, "ETS Client Addresses", numberField(), kClientCountHelp)
          .named("client-count")
          .currentWhenNotANumber()
          .clampedTo(1, 32)
          .shownWhen(interfaceEnabled),
      section("GROUP ADDRESSES"),
      part("groupAddresses", "Group Addresses", groupAddressesPart(context), kGroupAddressesHelp),
  };
}

// The constant exists only so that its initialisation makes the registration call. The lambda
// delays building the form until it is asked for.
const bool registered = forms::registerPropertyForm("KnxEnginePropertiesForm", [] {
  return forms::engineForm<&EngineBlockHolders::knxEngine>({"knx-properties", "KNX Engine", kGeneralHelp},
                                                           knxEngineTable);
});

}  // namespace

// The context is held by reference and must outlive the part. Files are picked with the CSV dialog
// unless setFileChooser() puts another chooser in its place.
KnxGroupAddressesPart::KnxGroupAddressesPart(const forms::LiveFormContext& context, QWidget* parent)
    : QWidget(parent), context_(context), chooseFile_(&KnxExportFileDialog::pickCsvFile) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  QPushButton* import = importButton_ =
      iconButton("knx-properties-import-ga", "Import GA CSV", "upload", QColor(0x30, 0x32, 0x3B));
  clearButton_ = iconButton("knx-properties-clear-ga", "Clear", "delete", QColor(0xD9, 0x36, 0x36));
  // The disabled state needs its own colours, since the first rule would otherwise keep an
  // inactive button in full red.
  clearButton_->setStyleSheet(
      "QPushButton { color: #D93636; border-color: #D93636; }"
      "QPushButton:disabled { color: #E3A3A3; border-color: #F0CACA; }");
  connect(import, &QPushButton::clicked, this, [this] { importGroupAddresses(); });
  connect(clearButton_, &QPushButton::clicked, this, [this] { clearGroupAddresses(); });
  buttons->addWidget(import);
  buttons->addWidget(clearButton_);
  buttons->addStretch(1);
  column->addLayout(buttons);
  emptyNote_ = wrappedNote("knx-properties-ga-empty", this);
  emptyNote_->setText(kEmptyNote);
  emptyNote_->setStyleSheet(
      "QLabel { background: #E8F1FD; color: #1E4E8C; border: 1px solid #C3DAF7; border-radius: 6px; "
      "padding: 8px; }");
  countLine_ = wrappedNote("knx-properties-ga-count", this);
  muteLabel(countLine_);
  column->addWidget(emptyNote_);
  column->addWidget(countLine_);
  // The signal covers later changes, such as a finished import or another project; the direct call
  // below fills the part for the first time.
  connect(&context_, &forms::LiveFormContext::shown, this, [this] { showImportedCount(); });
  showImportedCount();
}

// Takes effect from the next import on. The chooser is called without a test, so it must not be
// empty.
void KnxGroupAddressesPart::setFileChooser(KnxExportFileChooser chooseFile) {
  chooseFile_ = std::move(chooseFile);
}

// Exactly one of the note and the count line is visible: with 0 addresses the note shows and Clear
// is disabled, with 1 or more the count line shows and Clear is enabled.
void KnxGroupAddressesPart::showImportedCount() {
  const std::size_t count = importedCount(context_);
  clearButton_->setEnabled(count > 0);
  emptyNote_->setVisible(count == 0);
  countLine_->setVisible(count > 0);
  countLine_->setText(QString::number(count) + kCountLineEnd);
}

// The file is read and parsed off the window's thread while the part shows it is busy; the result
// reaches the project only if the part is still there, and only the project that was open when the
// import began (the window stays usable meanwhile: another project may be opened).
void KnxGroupAddressesPart::importGroupAddresses() {
  // No file means the user gave up choosing; the import ends before anything is marked busy.
  const std::optional<std::filesystem::path> file = chooseFile_(window());
  if (!file) return;
  showBusy(true);
  // As a child of the part, the watcher is destroyed with it, and the handler then never runs.
  auto* watcher = new QFutureWatcher<std::optional<KnxExportTable>>(this);
  const auto importExport = context_.current().importKnxExport;  // bound to the project open now
  // The path is copied into the handler because the local variable is long gone when the reading
  // ends.
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, file = *file, importExport] {
    // Deleted later rather than at once, since the watcher is still emitting the signal that runs
    // this handler.
    watcher->deleteLater();
    std::optional<KnxExportTable> table = watcher->result();
    // Ends the busy state before the result is looked at, so the buttons return for an unreadable
    // file as well.
    showBusy(false);
    // The message goes to the context current now, as it is meant for what the user sees; the
    // addresses go to the callback saved at the start.
    const forms::FormContext& context = context_.current();
    // An empty result means the file could not be read as an export: the user is told so and the
    // import callback is not called.
    if (!table) {
      if (context.showMessage) {
        context.showMessage(KnxGroupAddressImportService::unreadableMessage(file), kMessageMs);
      }
      return;
    }
    if (importExport) importExport(*std::move(table));
  });
  // Set after the connection is made, so that even a very quick read cannot finish unnoticed.
  watcher->setFuture(KnxGroupAddressImportService::readExportOffThread(*file));
}

// While busy, the disabled Import button prevents a second import from being started here.
// Afterwards Clear is not simply switched on again: showImportedCount() decides by the current
// count, so it stays disabled when the project has no addresses.
void KnxGroupAddressesPart::showBusy(bool busy) {
  importButton_->setEnabled(!busy);
  if (busy) {
    clearButton_->setEnabled(false);
    setCursor(Qt::BusyCursor);
  } else {
    unsetCursor();
    showImportedCount();
  }
}

void KnxGroupAddressesPart::clearGroupAddresses() {
  const std::size_t count = importedCount(context_);
  // With nothing imported the question is not even asked; a refusal leaves the project as it is.
  if (count == 0 || !confirmClear(count, window())) return;
  // Fetched after the question is answered, not before, so the call uses the context as it stands
  // then.
  const forms::FormContext& context = context_.current();
  if (context.clearKnxGroupAddresses) context.clearKnxGroupAddresses();
}

}  // namespace orbisane::views::knx
