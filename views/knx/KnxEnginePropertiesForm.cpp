#include "views/knx/KnxEnginePropertiesForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/QuestionDialog.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"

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
constexpr const char* kCountLineEnd =
    " group addresses imported. They are available from KNX address fields across the project.";

bool interfaceEnabled(const R& settings) { return settings.knxNetIpInterfaceEnabled(); }

QLabel* heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName("knx-properties-heading");
  QFont font = theme::interfaceFont(theme::interfaceFont().pointSizeF() * 1.2);
  font.setBold(true);
  label->setFont(font);
  return label;
}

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
  constexpr int kClear = 1;
  QuestionDialog dialog("knx-clear-ga-question", "Clear the imported group addresses?",
                        "This removes the " + QString::number(count) +
                            " imported KNX group addresses from the project. Addresses already typed in "
                            "KNX address fields stay as they are.",
                        parent);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName("knx-clear-ga-cancel");
  dialog.addAnswer(cancel, QuestionDialog::kNoAnswer);
  QPushButton* clear = destructiveButton("Clear");
  clear->setObjectName("knx-clear-ga-confirm");
  dialog.addAnswer(clear, kClear);
  return dialog.ask() == kClear;
}

}  // namespace

KnxEnginePropertiesForm::KnxEnginePropertiesForm(const KnxEngineSettings& settings,
                                                 const std::string& knxAddress, std::size_t importedCount,
                                                 KnxEngineFormCallbacks callbacks,
                                                 KnxExportFileChooser chooseFile, QWidget* parent)
    : QWidget(parent),
      callbacks_(std::move(callbacks)),
      chooseFile_(std::move(chooseFile)),
      knxAddress_(knxAddress),
      importedCount_(importedCount) {
  setObjectName("knx-properties-list");
  if (!chooseFile_) chooseFile_ = &KnxGroupAddressImportService::pickCsvFile;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(14);
  layout->addWidget(heading("KNX Engine", this));
  forms::FormHooks hooks;
  hooks.touched = [this](const forms::FieldTouch& touch) {
    reportHelp(QString::fromStdString(touch.caption), touch.help);
  };
  form_ = new forms::FormView(forms::FormLayout{}, std::move(hooks), this);
  layout->addWidget(form_);
  layout->addStretch(1);
  table_ = formTable();
  showSettings(settings, importedCount);
}

forms::FormTable<KnxEngineSettings> KnxEnginePropertiesForm::formTable() {
  using namespace forms;
  return {
      row(&R::enabled, "KNX Engine Enabled", enabledBox("KNX Engine"), kEnabledHelp),
      row(&R::label, "Label", textField(), kLabelHelp),
      section("GATEWAY KNXNET/IP INTERFACE"),
      FormRow<R>(part("address", "KNX Address",
                      customControl([this](FieldEditor& editor) { return buildAddressField(editor); },
                                    [this](QWidget* built) {
                                      static_cast<QLineEdit*>(built)->setText(
                                          QString::fromStdString(knxAddress_));
                                    }),
                      kAddressHelp))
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
      part("groupAddresses", "Group Addresses",
           customControl([this](FieldEditor& editor) { return buildGroupAddresses(editor); }),
           kGroupAddressesHelp),
  };
}

// The shared text field, reporting the typed address to the gateway settings (it edits no field of
// the engine record).
QWidget* KnxEnginePropertiesForm::buildAddressField(forms::FieldEditor& editor) {
  auto* field = static_cast<QLineEdit*>(forms::textField()->build(editor));
  {
    const QSignalBlocker quiet(field);
    field->setText(QString::fromStdString(knxAddress_));
  }
  connect(field, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (callbacks_.updateKnxAddress) callbacks_.updateKnxAddress(text.toStdString());
  });
  return field;
}

QWidget* KnxEnginePropertiesForm::buildGroupAddresses(forms::FieldEditor& editor) {
  auto* group = new QWidget(editor.host());
  group->setObjectName(editor.objectName());
  auto* column = new QVBoxLayout(group);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  QPushButton* import =
      iconButton("knx-properties-import-ga", "Import GA CSV", "upload", QColor(0x30, 0x32, 0x3B));
  clearButton_ = iconButton("knx-properties-clear-ga", "Clear", "delete", QColor(0xD9, 0x36, 0x36));
  clearButton_->setStyleSheet(
      "QPushButton { color: #D93636; border-color: #D93636; }"
      "QPushButton:disabled { color: #E3A3A3; border-color: #F0CACA; }");
  connect(import, &QPushButton::clicked, this, [this] { importGroupAddresses(); });
  connect(clearButton_, &QPushButton::clicked, this, [this] { clearGroupAddresses(); });
  buttons->addWidget(import);
  buttons->addWidget(clearButton_);
  buttons->addStretch(1);
  column->addLayout(buttons);
  emptyNote_ = wrappedNote("knx-properties-ga-empty", group);
  emptyNote_->setText(kEmptyNote);
  emptyNote_->setStyleSheet(
      "QLabel { background: #E8F1FD; color: #1E4E8C; border: 1px solid #C3DAF7; border-radius: 6px; "
      "padding: 8px; }");
  countLine_ = wrappedNote("knx-properties-ga-count", group);
  muteLabel(countLine_);
  column->addWidget(emptyNote_);
  column->addWidget(countLine_);
  return group;
}

// One key for the form's whole life: the fields are filled once and keep what was typed.
void KnxEnginePropertiesForm::showSettings(const KnxEngineSettings& settings, std::size_t importedCount) {
  forms::showForm(*form_, forms::FormKey{"knx-properties", {}, {}}, table_, settings,
                  [this](const KnxEngineSettings& next, SaveRule rule) {
                    if (callbacks_.updateKnxEngine) callbacks_.updateKnxEngine(next, rule);
                  });
  showImportedCount(importedCount);
}

void KnxEnginePropertiesForm::showImportedCount(std::size_t count) {
  importedCount_ = count;
  clearButton_->setEnabled(count > 0);
  emptyNote_->setVisible(count == 0);
  countLine_->setVisible(count > 0);
  countLine_->setText(QString::number(count) + kCountLineEnd);
}

void KnxEnginePropertiesForm::importGroupAddresses() {
  const std::optional<std::filesystem::path> file = chooseFile_(window());
  if (!file) return;
  const std::optional<std::string> text = KnxGroupAddressImportService::readCsvFile(*file);
  if (!text) {
    if (callbacks_.showMessage) {
      callbacks_.showMessage(KnxGroupAddressImportService::unreadableMessage(*file), kMessageMs);
    }
    return;
  }
  if (callbacks_.importKnxGroupAddresses) callbacks_.importKnxGroupAddresses(*text);
}

void KnxEnginePropertiesForm::clearGroupAddresses() {
  if (importedCount_ == 0 || !confirmClear(importedCount_, window())) return;
  if (callbacks_.clearKnxGroupAddresses) callbacks_.clearKnxGroupAddresses();
}

void KnxEnginePropertiesForm::reportHelp(const QString& title, const std::string& help) const {
  if (!callbacks_.onHelp) return;
  callbacks_.onHelp({title, QString::fromStdString(help.empty() ? kGeneralHelp : help)});
}

}  // namespace orbisane::views::knx
