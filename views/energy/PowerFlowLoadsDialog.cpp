#include "views/energy/PowerFlowLoadsDialog.h"

#include <limits>

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/energy/EnergyFormControls.h"
#include "views/forms/Controls.h"
#include "views/forms/ListForm.h"
#include "views/forms/RowRules.h"

namespace orbisane::views::energy {

namespace {

using L = LoadItem;

constexpr const char* kKey = "power-flow-loads";
constexpr const char* kSubtitle =
    "Define the loads the Power Flow Manager can meter and, if allowed, shed for balancing.";
constexpr int kMinPriority = 1;
constexpr int kMaxPriority = 99;

std::vector<forms::Option> protocolOptions() {
  return {{"knx", "KNX"}, {"modbus", "Modbus"}, {"mqtt", "MQTT"}, {"gewiss", "Gewiss"}};
}

// The addresses are KNX group addresses while the load's protocol is KNX, free text otherwise.
forms::RowLook addressLook(const L& load) {
  return {std::nullopt, load.protocol() == "knx" ? std::string("1/1/1") : std::string(), std::nullopt};
}

forms::FormTable<L> loadTable() {
  using namespace forms;
  return {
      row(&L::name, "Name", textField(), ""),
      row(&L::icon, "Icon", textField(), ""),
      row(&L::color, "Color", textField(), "").besidePrevious(),
      // A power that is no number is none: 0, where a new load starts at 1000.
      notANumberAs(row(&L::nominalPowerW, "Nominal power (W)", wholeShownNumberField(), "")
                       .clampedTo(0, std::numeric_limits<double>::max()),
                   Json(0.0)),
      row(&L::protocol, "Protocol", dropdown(protocolOptions(), {}, EmptyStored::ShownAsFirst), ""),
      row(&L::controlAddress, "Control address", protocolAddressField(), "").follows(addressLook),
      row(&L::meteringEnabled, "", toggle("Direct metering"), "").named("direct-metering"),
      row(&L::meteringAddress, "Metering address", protocolAddressField(), "")
          .follows(addressLook)
          .shownWhen([](const L& load) { return load.meteringEnabled(); }),
      row(&L::priority, "Priority (1-99)", numberField(), "").clampedTo(kMinPriority, kMaxPriority),
      row(&L::shedEnabled, "", toggle("Can disconnect"), "").named("can-disconnect"),
  };
}

// "2 - Boiler", or "2 - Load 2" for a load without a name.
std::string rowText(const L& load, std::size_t index) {
  const std::string position = std::to_string(index + 1);
  return position + " - " + (load.name().empty() ? "Load " + position : load.name());
}

forms::ListFormSpec<L> loadsSpec() {
  forms::ListFormSpec<L> spec;
  spec.key = kKey;
  spec.form = loadTable();
  spec.newItem = [](std::size_t) { return createLoadItem(); };
  spec.emptyText = "";
  spec.emptyListText = "No loads configured.";
  spec.emptyListButton.clear();
  spec.look.addBesideHeading = true;
  spec.look.listWidth = PowerFlowLoadsDialog::kListWidth;
  spec.look.scrolledDetail = true;
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.look.moveButtons = false;
  spec.row = [](const L& load, std::size_t index) { return forms::ListRow{rowText(load, index), {}, false}; };
  spec.afterRemove = forms::SelectAfterRemove::SamePlace;
  spec.countHeading = [](std::size_t count) { return "LOADS (" + std::to_string(count) + ")"; };
  spec.id = [](const L& load) { return load.id(); };
  spec.formNames = "power-flow-load-form-";
  spec.fieldNames = "power-flow-load";
  spec.idInFieldNames = false;
  return spec;
}

}  // namespace

PowerFlowLoadsDialog::PowerFlowLoadsDialog(const PowerFlowLoadsRequest& request, QWidget* parent)
    : QDialog(parent != nullptr ? parent : request.parent) {
  setObjectName(kKey);
  setWindowTitle("Managed Loads");
  setModal(true);
  styleAsWhiteDialog(this);
  setFixedSize(kWidth, kHeight);
  new ProjectKnxAddressesScope(this, request.knxGroupAddresses);
  QVBoxLayout* layout = dialogColumn(this, 12);
  QWidget* title = dialogTitleRow("Managed Loads", QIcon(), "Close", [this] { accept(); });
  if (auto* close = title->findChild<QToolButton*>()) close->setObjectName("power-flow-loads-close");
  layout->addWidget(title);
  QLabel* subtitle = mutedLabel(kSubtitle);
  subtitle->setObjectName("power-flow-loads-subtitle");
  layout->addWidget(subtitle);
  list_ = new forms::ListForm<L>(loadsSpec(), request.loads, request.onChanged, this);
  addFirstLoadButton();
  layout->addWidget(list_, 1);
  layout->addWidget(buildFooter());
  closeOnOutsideClick(this);
}

PowerFlowLoadsDialog::~PowerFlowLoadsDialog() = default;

std::optional<std::string> PowerFlowLoadsDialog::selectedId() const {
  const std::optional<std::size_t> at = list_->selected();
  if (!at) return std::nullopt;
  return list_->items()[*at].id();
}

// "Add first load", centred where the load's form stands while nothing is selected: it stands on the
// frame's text for that place, and so shows exactly while that does.
void PowerFlowLoadsDialog::addFirstLoadButton() {
  auto* place = list_->findChild<QLabel*>("power-flow-loads-empty");
  if (place == nullptr) return;
  useSmallCaptions(place->parentWidget());
  // The text lets presses through to what lies under it; its button takes them.
  place->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  auto* centre = new QVBoxLayout(place);
  QPushButton* add = plainButton("Add first load");
  add->setObjectName("power-flow-loads-add-first");
  add->setAutoDefault(false);
  centre->addWidget(add, 0, Qt::AlignCenter);
  place->setMinimumSize(add->sizeHint() + QSize(16, 16));
  connect(add, &QPushButton::clicked, this, [this] { list_->addItem(); });
}

QWidget* PowerFlowLoadsDialog::buildFooter() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName("power-flow-loads-cancel");
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(cancel);
  QPushButton* save = accentButton("Save Changes");
  save->setObjectName("power-flow-loads-save");
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(save);
  return row;
}

}  // namespace orbisane::views::energy
