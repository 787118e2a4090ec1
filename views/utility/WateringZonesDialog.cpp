#include "views/utility/WateringZonesDialog.h"

#include <QTimer>
#include <QVBoxLayout>

#include "views/controls/OutsideClickClose.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/Controls.h"
#include "views/forms/ListEditorDialog.h"
#include "views/forms/ListForm.h"

namespace orbisane::views::utility {

namespace {

using Z = WateringZone;

constexpr const char* kKey = "watering-zones";
constexpr int kMinRuntime = 1;
constexpr int kMaxRuntime = 1440;

forms::FormTable<Z> zoneTable() {
  using namespace forms;
  return {
      row(&Z::name, "Name", textField(), ""),
      row(&Z::groupAddress, "KNX group", knxAddressField(), "").hint("1/1/1"),
      row(&Z::feedbackAddress, "Feedback group", knxAddressField(), "").hint("1/1/2"),
      row(&Z::defaultTime, "Default runtime (minutes)", numberField(), "")
          .clampedTo(kMinRuntime, kMaxRuntime),
  };
}

// The zone's name, or "(unnamed)", after a water drop.
forms::ListRow zoneRow(const Z& zone, std::size_t) {
  return {zone.name().empty() ? std::string("(unnamed)") : zone.name(), "water_drop", false};
}

// The copy of a zone: its name followed by " copy" and an id of its own.
Z zoneCopy(const Z& source, const std::vector<Z>& zones) {
  return source.with(&Z::id, newWateringZoneId(zones)).with(&Z::name, source.name() + " copy");
}

forms::ListFormSpec<Z> zonesSpec() {
  forms::ListFormSpec<Z> spec;
  spec.key = kKey;
  spec.form = zoneTable();
  spec.newItemFor = [](const std::vector<Z>& zones, std::optional<std::size_t>) {
    return std::optional<Z>(createWateringZone(static_cast<int>(zones.size()), zones));
  };
  spec.emptyText = "Select or add a zone to edit.";
  spec.look.addBesideHeading = true;
  spec.look.addText = "Add Zone";
  spec.look.listWidth = WateringZonesDialog::kListWidth;
  spec.look.scrolledDetail = true;
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.row = zoneRow;
  spec.clone = zoneCopy;
  spec.clonePlace = forms::ClonePlace::AfterSource;
  spec.afterRemove = forms::SelectAfterRemove::SamePlace;
  spec.removable = [](const std::vector<Z>& zones) { return zones.size() > 1; };
  spec.countHeading = [](std::size_t count) { return "ZONES (" + std::to_string(count) + ")"; };
  spec.id = [](const Z& zone) { return zone.id(); };
  spec.formNames = "watering-zone-form-";
  spec.fieldNames = "watering-zone";
  spec.idInFieldNames = false;
  return spec;
}

}  // namespace

WateringZonesDialog::WateringZonesDialog(const ConfigureListRequest<Z>& request, QWidget* parent)
    : QDialog(parent != nullptr ? parent : request.parent), onChanged_(request.onChanged) {
  setFixedSize(kWidth, kHeight);
  QVBoxLayout* layout = forms::listDialogColumn(this, kKey, "Configure Zones");
  new ProjectKnxAddressesScope(this, request.knxGroupAddresses);
  std::vector<Z> zones = request.items;
  firstZonePending_ = zones.empty();
  if (zones.empty()) zones.push_back(createWateringZone(0));
  list_ = new forms::ListForm<Z>(
      zonesSpec(), std::move(zones),
      [this](const std::vector<Z>& next) {
        firstZonePending_ = false;
        if (onChanged_) onChanged_(next);
      },
      this);
  layout->addWidget(list_, 1);
  forms::addListDialogFooter(this, layout, kKey);
  closeOnOutsideClick(this);
}

WateringZonesDialog::~WateringZonesDialog() = default;

std::optional<std::string> WateringZonesDialog::selectedId() const {
  const std::optional<std::size_t> at = list_->selected();
  if (!at) return std::nullopt;
  return list_->items()[*at].id();
}

void WateringZonesDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (firstZonePending_) QTimer::singleShot(0, this, [this] { reportFirstZone(); });
}

void WateringZonesDialog::done(int result) {
  reportFirstZone();
  QDialog::done(result);
}

// The first zone of a list that was empty, once: the owner holds it from then on.
void WateringZonesDialog::reportFirstZone() {
  if (!firstZonePending_) return;
  firstZonePending_ = false;
  if (onChanged_) onChanged_(list_->items());
}

}  // namespace orbisane::views::utility
