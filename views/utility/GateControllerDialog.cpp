#include "views/utility/GateControllerDialog.h"

#include <memory>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/GateControllerSettings.h"
#include "models/GateTexts.h"
#include "models/ModbusDeviceRules.h"
#include "models/SystemObjectPickers.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/ListEditorDialog.h"
#include "views/forms/ListForm.h"
#include "views/forms/OptionsOf.h"
#include "views/utility/GateDetailRows.h"

namespace orbisane::views::utility {

namespace {

using G = GateConfig;

constexpr const char* kKey = "gates";
constexpr const char* kDescription =
    "Each gate: how its motor is driven, where its limit switches are, and when it closes by itself. The "
    "gateway works out whether the gate is opening or closing from the switches. Switch off the closing "
    "timer of the gate controller itself and let Orbisane do it.";
constexpr const char* kGreen = "#2E7D32";
constexpr const char* kAmber = "#B26A00";

GateBoxOptions boxOptions(const GatesRequest& request) {
  std::vector<forms::Option> values = {{Json(""), "Choose a value"}};
  for (const forms::Option& option : forms::optionsOf(SystemObjectPickers::systemObjectPickerOptions(
           request.modbusDevices, request.inputs, request.rules)))
    values.push_back(option);
  return {forms::optionsOf(modbusActionOptions(request.modbusDevices, false)),
          forms::optionsOf(modbusActionOptions(request.modbusDevices, true)), std::move(values)};
}

// The gate added to the list as it is: the next free id, "Gate " and the count after adding.
G newGate(const std::vector<G>& gates) {
  const std::string id = GateControllerSettings{}.with(&GateControllerSettings::gates, gates).nextGateId();
  return G{}.with(&G::id, id).with(&G::name, "Gate " + std::to_string(gates.size() + 1));
}

// A gate's entry: the check or warning icon, the name and, under it, the mode's label up to " ("; grey
// while the gate is off.
forms::ListRow gateRow(const G& gate) {
  const bool complete = gate.problem().empty();
  return {gate.displayName() + "\n" + gateModeShortLabel(gate.pulseMode()),
          complete ? "check_circle" : "warning", !gate.enabled(), complete ? kGreen : kAmber};
}

forms::ListFormSpec<G> gatesSpec(const GatesRequest& request, std::function<void()> removeGate,
                                 QWidget* aboveList) {
  forms::ListFormSpec<G> spec;
  spec.key = kKey;
  spec.form = gateDetailRows(boxOptions(request), std::move(removeGate));
  spec.newItemFor = [](const std::vector<G>& gates, std::optional<std::size_t>) { return newGate(gates); };
  spec.emptyText = "No gates yet.";
  spec.look.tools = false;
  spec.look.aboveList = aboveList;
  spec.look.listWidth = GateControllerDialog::kListWidth;
  spec.look.scrolledDetail = true;
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.look.moveButtons = false;
  spec.row = [](const G& gate, std::size_t) { return gateRow(gate); };
  spec.afterRemove = forms::SelectAfterRemove::First;
  spec.id = [](const G& gate) { return gate.id(); };
  spec.formNames = "gate-form-";
  spec.fieldNames = "gate";
  spec.idInFieldNames = false;
  return spec;
}

}  // namespace

GateControllerDialog::GateControllerDialog(const GatesRequest& request, QWidget* parent)
    : QDialog(parent != nullptr ? parent : request.parent) {
  QVBoxLayout* layout = forms::listDialogColumn(this, kKey, "Gates");
  setFixedSize(kWidth, kHeight);
  new ProjectKnxAddressesScope(this, request.knxGroupAddresses);
  QLabel* description = mutedLabel(kDescription);
  description->setObjectName("gates-description");
  description->setWordWrap(true);
  layout->addWidget(description);
  auto onChanged = [this, report = request.onChanged](const std::vector<G>& gates) {
    showCount();
    if (report) report(gates);
  };
  list_ = new forms::ListForm<G>(gatesSpec(
                                     request, [this] { list_->removeSelected(); }, buildListTop()),
                                 request.items, onChanged, this);
  if (auto* rows = list_->findChild<QListWidget*>("gates-list")) {
    rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // a long name or label is cut short
  }
  showCount();
  addFirstGateButton();
  layout->addWidget(list_, 1);
  forms::addListDialogFooter(this, layout, kKey);
  closeOnOutsideClick(this);
}

GateControllerDialog::~GateControllerDialog() = default;

// Every entry has two lines, so the list measures one entry, once it has its look, and lays out a
// keystroke's change without measuring all of them.
void GateControllerDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (auto* rows = list_->findChild<QListWidget*>("gates-list")) {
    rows->setUniformItemSizes(false);
    rows->setUniformItemSizes(true);
  }
}

std::optional<std::string> GateControllerDialog::selectedId() const {
  const std::optional<std::size_t> at = list_->selected();
  if (!at) return std::nullopt;
  return list_->items()[*at].id();
}

// "Gates (n)" and the outlined "Add a gate" under it.
QWidget* GateControllerDialog::buildListTop() {
  auto* top = new QWidget(this);
  auto* column = new QVBoxLayout(top);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  count_ = new QLabel(top);
  count_->setObjectName("gates-heading");
  QFont bold = count_->font();
  bold.setBold(true);
  count_->setFont(bold);
  column->addWidget(count_);
  QPushButton* add = plainButton("Add a gate");
  add->setObjectName("gates-add");
  add->setIcon(theme::icon("add", QColor(0x5B, 0x4B, 0xDB), 18));
  add->setAutoDefault(false);
  connect(add, &QPushButton::clicked, this, [this] { list_->addItem(); });
  column->addWidget(add, 0, Qt::AlignLeft);
  return top;
}

void GateControllerDialog::showCount() {
  if (count_ == nullptr || list_ == nullptr) return;
  count_->setText("Gates (" + QString::number(list_->items().size()) + ")");
}

// "No gates yet." with a filled "Add a gate" where the gate's settings stand while there is none.
void GateControllerDialog::addFirstGateButton() {
  auto* place = list_->findChild<QLabel*>("gates-empty");
  if (place == nullptr) return;
  place->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  place->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  auto* centre = new QVBoxLayout(place);
  centre->addStretch(1);
  QPushButton* add = accentButton("Add a gate");
  add->setObjectName("gates-add-first");
  add->setAutoDefault(false);
  centre->addWidget(add, 0, Qt::AlignCenter);
  place->setMinimumSize(add->sizeHint() + QSize(16, 48));
  connect(add, &QPushButton::clicked, this, [this] { list_->addItem(); });
}

}  // namespace orbisane::views::utility
