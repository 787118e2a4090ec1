/*
 * Edits the watering zones in a list dialog and passes each new list to the owner's callback. The
 * constructor copies the request's zones, adds a first one when there are none, and gives
 * buildList the table and rules from zonesSpec(). A zone added that way is unknown to the owner,
 * so a pending flag makes sure it is reported once, by the first of three events: a change, the
 * timer after showing, or closing.
 */
#include "views/utility/WateringZonesDialog.h"

#include <QTimer>

#include "views/forms/Controls.h"

namespace orbisane::views::utility {

namespace {

using Z = WateringZone;

// Minutes, up to 1440, which is a whole day. An entry of 0 becomes 1 and one of 2000 becomes 1440.
constexpr int kMinRuntime = 1;
constexpr int kMaxRuntime = 1440;

forms::FormTable<Z> zoneTable() {
  using namespace forms;
  return {
      row(&Z::name, "Name", textField(), ""),
      row(&Z::groupAddress, "KNX group", knxAddressOnlyField(), "").hint("1/1/1"),
      row(&Z::feedbackAddress, "Feedback group", knxAddressOnlyField(), "").hint("1/1/2"),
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
  // The id is chosen against the current list. The name is not: cloning "Lawn" twice gives two
  // zones called "Lawn copy".
  return source.with(&Z::id, newWateringZoneId(zones)).with(&Z::name, source.name() + " copy");
}

forms::ListFormSpec<Z> zonesSpec() {
  forms::ListFormSpec<Z> spec;
  spec.form = zoneTable();
  // The number of zones serves as the new zone's index, just as the constructor passes 0 for an
  // empty list. The selected position is not used.
  spec.newItemFor = [](const std::vector<Z>& zones, std::optional<std::size_t>) {
    return std::optional<Z>(createWateringZone(static_cast<int>(zones.size()), zones));
  };
  spec.look.addText = "Add Zone";
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.row = zoneRow;
  spec.clone = zoneCopy;
  spec.removable = [](const std::vector<Z>& zones) { return zones.size() > 1; };
  return spec;
}

}  // namespace

WateringZonesDialog::WateringZonesDialog(const ConfigureListRequest<Z>& request, QWidget* parent)
    : ListDialog(request, parent), onChanged_(request.onChanged) {
  std::vector<Z> zones = request.items;
  firstZonePending_ = zones.empty();
  if (zones.empty()) zones.push_back(createWateringZone(0));
  buildList({.key = "watering-zones",
             .title = "Configure Zones",
             .size = {900, 640},
             .listWidth = 300,
             .countWord = "ZONES",
             .itemName = "watering-zone",
             .noSelectionText = "Select or add a zone to edit.",
             .knxGroupAddresses = request.knxGroupAddresses,
             .closedByOutsideClick = true},
            zonesSpec(), std::move(zones), [this](const std::vector<Z>& next) {
              // The list handed over here already contains the first zone, so reporting it again
              // would be a duplicate.
              firstZonePending_ = false;
              if (onChanged_) onChanged_(next);
            });
}

void WateringZonesDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A zero timer fires once control is back in the event loop, after this event is done. If the
  // dialog is destroyed first, the timer's call is dropped.
  if (firstZonePending_) QTimer::singleShot(0, this, [this] { reportFirstZone(); });
}

void WateringZonesDialog::done(int result) {
  // Covers a dialog that closes before the timer has fired; otherwise this does nothing.
  reportFirstZone();
  QDialog::done(result);
}

// The first zone of a list that was empty, once: the owner holds it from then on.
void WateringZonesDialog::reportFirstZone() {
  if (!firstZonePending_) return;
  // Cleared before the callback runs, so a callback that leads back here cannot report the zone
  // twice.
  firstZonePending_ = false;
  if (onChanged_) onChanged_(list().items());
}

}  // namespace orbisane::views::utility
