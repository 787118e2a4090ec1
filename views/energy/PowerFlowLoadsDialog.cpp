/*
 * Defines the form of a single load and the list around it, then hands both to the shared list
 * dialog. The table binds rows to members of the load, the spec adds how a load is created and
 * captioned, and the constructor passes the spec on together with the request.
 */
#include "views/energy/PowerFlowLoadsDialog.h"

#include <limits>

#include "views/energy/EnergyFormControls.h"
#include "views/forms/Controls.h"
#include "views/forms/RowRules.h"

namespace orbisane::views::energy {

namespace {

using L = LoadItem;

// The priority field is clamped to these bounds, so 0 becomes 1 and 120 becomes 99. They are
// repeated in the row's caption and have to change together with it.
constexpr int kMinPriority = 1;
constexpr int kMaxPriority = 99;

// The first string is the stored value. addressLook compares it with "knx", so the two must keep
// the same spelling.
std::vector<forms::Option> protocolOptions() {
  return {{"knx", "KNX"}, {"modbus", "Modbus"}, {"mqtt", "MQTT"}, {"gewiss", "Gewiss"}};
}

// The addresses are KNX group addresses while the load's protocol is KNX, free text otherwise.
forms::RowLook addressLook(const L& load) {
  // Shared by the control and the metering address. The first and last slots hold nothing; the
  // middle one is an empty string rather than nothing, so that the sample "1/1/1" is replaced when
  // the protocol changes away from KNX.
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
  // The index counts from 0, the caption from 1.
  const std::string position = std::to_string(index + 1);
  return position + " - " + (load.name().empty() ? "Load " + position : load.name());
}

forms::ListFormSpec<L> loadsSpec() {
  forms::ListFormSpec<L> spec;
  spec.form = loadTable();
  // A new load ignores its position in the list; rowText supplies a number for it as long as it
  // has no name.
  spec.newItem = [](std::size_t) { return createLoadItem(); };
  spec.emptyListText = "No loads configured.";
  spec.emptyListButton.clear();
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.look.moveButtons = false;
  spec.row = rowText;
  return spec;
}

}  // namespace

PowerFlowLoadsDialog::PowerFlowLoadsDialog(const PowerFlowLoadsRequest& request, QWidget* parent)
    : ListDialog(request, parent) {
  // Runs before the captions are made small, since that step reaches through list() to the parent
  // of the load's form.
  buildList(
      {.key = "power-flow-loads",
       .title = "Managed Loads",
       .subtitle = "Define the loads the Power Flow Manager can meter and, if allowed, shed for balancing.",
       .size = {920, 640},
       .listWidth = 300,
       .countWord = "LOADS",
       .itemName = "power-flow-load",
       .addFirstText = "Add first load",
       .closedByOutsideClick = true},
      loadsSpec(), request);
  // The load's form writes its captions small.
  useSmallCaptions(list().detail()->parentWidget());
}

}  // namespace orbisane::views::energy
