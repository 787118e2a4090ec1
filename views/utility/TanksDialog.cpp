#include "views/utility/TanksDialog.h"

#include <limits>

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/WaterLevelSources.h"
#include "views/controls/DialogParts.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/ListForm.h"
#include "views/forms/PartRow.h"
#include "views/utility/GateCards.h"
#include "views/utility/UtilityFormControls.h"

namespace orbisane::views::utility {

namespace {

using T = Tank;

constexpr const char* kKey = "tanks";
constexpr const char* kSubtitle = "Create and configure water tanks and their pump control settings.";
constexpr double kNoMaximum = std::numeric_limits<double>::max();

// A measure: a text that is no finite number stores the field's fallback (its default), a number
// below the minimum the minimum; the first text is the shortest that reads back, with a decimal.
forms::FormRow<T> measure(ReadOnly<double> T::*member, std::string caption, double minimum) {
  return forms::row(member, std::move(caption), forms::numberField({true}), "")
      .clampedTo(minimum, kNoMaximum);
}

forms::FormRow<T> address(ReadOnly<std::string> T::*member, std::string caption, const char* hint) {
  return forms::row(member, std::move(caption), forms::knxAddressField(), "").hint(hint);
}

forms::FormRow<T> levelSourceRow(const std::vector<ModbusDevice>& modbus,
                                 const std::vector<ZigbeeDevice>& zigbee) {
  using namespace forms;
  std::vector<Option> options;
  for (const auto& [value, label] : waterLevelSourceOptions(modbus, zigbee))
    options.push_back({Json(value), label});
  // What is stored shows: no source as "(none)", an id no configured value carries as "<id> (not found)";
  // either is written only when the user picks.
  const auto shownStored = [](const Json& value) {
    return value.is_string() && value.get<std::string>().empty() ? std::string("(none)")
                                                                 : notFoundText(value);
  };
  if (!options.empty())
    return row(&T::waterLevelValueId, "Water Level Source",
               dropdown(options, shownStored, EmptyStored::KeptAsOther), "")
        .named("water-level-source");
  return part("waterLevelSource", "Water Level Source", customControl([](FieldEditor& editor) -> QWidget* {
                QLabel* none = mutedLabel("No configured system objects yet.");
                none->setParent(editor.host());
                none->setObjectName(editor.objectName());
                return none;
              }));
}

forms::FormRow<T> capacityRow() {
  return forms::followerRow<T>("capacity", "Tank Capacity (L)", followingField(),
                               [](const T& tank) { return Json(tank.capacityText()); });
}

forms::FormTable<T> tankTable(const TanksRequest& request) {
  using namespace forms;
  return {
      row(&T::name, "Name", textField(), ""),
      levelSourceRow(request.modbusDevices, request.zigbeeDevices),
      measure(&T::lengthM, "Tank Length (m)", 0.1),
      measure(&T::widthM, "Tank Width (m)", 0.1),
      measure(&T::heightM, "Tank Height (m)", 0.1),
      capacityRow(),
      address(&T::pumpGroupAddress, "Pump Control Group Address", "1/3/1"),
      address(&T::pumpFeedbackAddress, "Pump Status Feedback Group Address", "1/3/2"),
      measure(&T::startPumpHeightM, "Threshold to Start Pump (m)", 0.0),
      measure(&T::stopPumpHeightM, "Maximum Height - Pump Stops (m)", 0.0),
      address(&T::cleaningGateAddress, "Cleaning / Maintenance Gate Group Address", "1/3/9"),
      row(&T::enabled, "", labelledSwitch("Enabled", "Disabled"), "").named("enabled"),
  };
}

// "2 - Rain tank", or "2 - Tank-2" for a tank without a name.
std::string rowText(const T& tank, std::size_t index) {
  const std::string position = std::to_string(index + 1);
  return position + " - " + (tank.name().empty() ? "Tank-" + position : tank.name());
}

// The copy of a tank: a fresh id and the name followed by " copy".
T cloneTank(const T& source, const std::vector<T>& tanks) {
  Json copy = source.toJson();
  copy["id"] = newTankId(tanks);
  copy["name"] = source.name() + " copy";
  return T::fromJson(copy);
}

forms::ListFormSpec<T> tanksSpec(const TanksRequest& request) {
  forms::ListFormSpec<T> spec;
  spec.key = kKey;
  spec.form = tankTable(request);
  spec.newItemFor = [](const std::vector<T>& tanks, std::optional<std::size_t>) {
    return createTank(static_cast<int>(tanks.size()), tanks);
  };
  spec.emptyText = "";
  spec.look.addBesideHeading = true;
  spec.look.listWidth = TanksDialog::kListWidth;
  spec.look.scrolledDetail = true;
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.look.headed = true;
  spec.heading = [](const T&) { return std::string("TANK DETAILS"); };
  spec.row = [](const T& tank, std::size_t index) { return forms::ListRow{rowText(tank, index), {}, false}; };
  spec.clone = cloneTank;
  spec.clonePlace = forms::ClonePlace::AfterSource;
  spec.afterRemove = forms::SelectAfterRemove::SamePlace;
  spec.countHeading = [](std::size_t count) { return "TANKS (" + std::to_string(count) + ")"; };
  spec.id = [](const T& tank) { return tank.id(); };
  spec.formNames = "tank-form-";
  spec.fieldNames = "tank";
  spec.idInFieldNames = false;
  return spec;
}

}  // namespace

TanksDialog::TanksDialog(const TanksRequest& request, QWidget* parent)
    : QDialog(parent != nullptr ? parent : request.parent) {
  setObjectName(kKey);
  setWindowTitle("Water Tanks Editor");
  setModal(true);
  styleAsWhiteDialog(this);
  setFixedSize(kWidth, kHeight);
  new ProjectKnxAddressesScope(this, request.knxGroupAddresses);
  QVBoxLayout* layout = dialogColumn(this, 12);
  QWidget* title = dialogTitleRow("Water Tanks Editor", QIcon(), "Close", [this] { accept(); });
  if (auto* close = title->findChild<QToolButton*>()) close->setObjectName("tanks-close");
  layout->addWidget(title);
  QLabel* subtitle = mutedLabel(kSubtitle);
  subtitle->setObjectName("tanks-subtitle");
  layout->addWidget(subtitle);
  list_ = new forms::ListForm<T>(tanksSpec(request), request.tanks, request.onChanged, this);
  addFirstTankButton();
  layout->addWidget(list_, 1);
  layout->addWidget(buildFooter());
}

TanksDialog::~TanksDialog() = default;

std::optional<std::string> TanksDialog::selectedId() const {
  const std::optional<std::size_t> at = list_->selected();
  if (!at) return std::nullopt;
  return list_->items()[*at].id();
}

// "Add first tank", centred where the tank's details stand while nothing is selected.
void TanksDialog::addFirstTankButton() {
  auto* place = list_->findChild<QLabel*>("tanks-empty");
  if (place == nullptr) return;
  place->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  auto* centre = new QVBoxLayout(place);
  QPushButton* add = plainButton("Add first tank");
  add->setObjectName("tanks-add-first");
  add->setAutoDefault(false);
  centre->addWidget(add, 0, Qt::AlignCenter);
  place->setMinimumSize(add->sizeHint() + QSize(16, 16));
  connect(add, &QPushButton::clicked, this, [this] { list_->addItem(); });
}

QWidget* TanksDialog::buildFooter() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName("tanks-cancel");
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(cancel);
  QPushButton* save = accentButton("Save Changes");
  save->setObjectName("tanks-save");
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(save);
  return row;
}

}  // namespace orbisane::views::utility
