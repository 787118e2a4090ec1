/*
 * Sets up the water tanks editor: the constructor turns the request into a spec with the form, new
 * tanks, heading, row text and copies, and gives it to buildList. The form's table is put together
 * from helpers that hold the rules shared by similar fields, such as the lower bound of a measure.
 * The water level sources are worked out from the request's Modbus and Zigbee devices when the
 * table is made; if there are none, a note takes the dropdown's place.
 */
#include "views/utility/TanksDialog.h"

#include <limits>

#include <QLabel>

#include "models/WaterLevelSources.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/OptionsOf.h"
#include "views/forms/PartRow.h"
#include "views/utility/GateCards.h"
#include "views/utility/UtilityFormControls.h"

namespace orbisane::views::utility {

namespace {

using T = Tank;

// Means no upper limit: clampedTo takes both ends, and no finite double is above this one.
constexpr double kNoMaximum = std::numeric_limits<double>::max();

// A measure: a text that is no finite number stores the field's fallback (its default), a number
// below the minimum the minimum; the first text is the shortest that reads back, with a decimal.
forms::FormRow<T> measure(ReadOnly<double> T::*member, std::string caption, double minimum) {
  // With the minimum 0.1 of the tank's dimensions, a typed 0.05 is stored as 0.1 while 2.5 stays;
  // the pump heights use 0.0, so -1 becomes 0.
  return forms::row(member, std::move(caption), forms::numberField({true}), "")
      .clampedTo(minimum, kNoMaximum);
}

forms::FormRow<T> address(ReadOnly<std::string> T::*member, std::string caption, const char* hint) {
  return forms::row(member, std::move(caption), forms::knxAddressOnlyField(), "").hint(hint);
}

forms::FormRow<T> levelSourceRow(const std::vector<ModbusDevice>& modbus,
                                 const std::vector<ZigbeeDevice>& zigbee) {
  using namespace forms;
  const std::vector<Option> options = optionsOf(waterLevelSourceOptions(modbus, zigbee));
  // What is stored shows: no source as "(none)", an id no configured value carries as "<id> (not found)";
  // either is written only when the user picks.
  const auto shownStored = [](const Json& value) {
    // The type test must come first, because get<std::string>() throws on JSON that is no string.
    return value.is_string() && value.get<std::string>().empty() ? std::string("(none)")
                                                                 : notFoundText(value);
  };
  if (!options.empty())
    return row(&T::waterLevelValueId, "Water Level Source",
               dropdown(options, shownStored, EmptyStored::KeptAsOther), "")
        .named("water-level-source");
  // Without options the row is a plain label that never reports a value, so a source id stored
  // earlier stays in the tank untouched.
  return part("waterLevelSource", "Water Level Source", customControl([](FieldEditor& editor) -> QWidget* {
                QLabel* none = mutedLabel("No configured system objects yet.");
                // The host takes ownership of the label here.
                none->setParent(editor.host());
                none->setObjectName(editor.objectName());
                return none;
              }));
}

// The capacity is not typed: the row shows the text the tank itself gives for it, and no member is
// named that an edit could write.
forms::FormRow<T> capacityRow() {
  return forms::followerRow<T>("capacity", "Tank Capacity (L)", followingField(),
                               [](const T& tank) { return Json(tank.capacityText()); });
}

// The request is needed only for the level source row; the other rows are the same for each
// dialog.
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
  // The position also names an unnamed tank, so its text changes when the tank moves.
  const std::string position = std::to_string(index + 1);
  return position + " - " + (tank.name().empty() ? "Tank-" + position : tank.name());
}

// The copy of a tank: a fresh id and the name followed by " copy".
T cloneTank(const T& source, const std::vector<T>& tanks) {
  // The members are read-only, so the copy is changed in its JSON form and rebuilt from it. The id
  // is replaced before that, with the existing tanks given to newTankId.
  Json copy = source.toJson();
  copy["id"] = newTankId(tanks);
  copy["name"] = source.name() + " copy";
  return T::fromJson(copy);
}

forms::ListFormSpec<T> tanksSpec(const TanksRequest& request) {
  forms::ListFormSpec<T> spec;
  spec.form = tankTable(request);
  spec.newItemFor = [](const std::vector<T>& tanks, std::optional<std::size_t>) {
    // The first argument is the number of tanks so far, which is also the index after the last
    // one: 0 for an empty list, 2 when there are two.
    return createTank(static_cast<int>(tanks.size()), tanks);
  };
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.look.headed = true;
  // The heading ignores the tank, so it reads the same whichever one is selected.
  spec.heading = [](const T&) { return std::string("TANK DETAILS"); };
  spec.row = rowText;
  spec.clone = cloneTank;
  return spec;
}

}  // namespace

TanksDialog::TanksDialog(const TanksRequest& request, QWidget* parent) : ListDialog(request, parent) {
  // Leaves closedByOutsideClick at its default, whereas the editors of the recorded and the stored
  // values turn it on.
  buildList({.key = "tanks",
             .title = "Water Tanks Editor",
             .subtitle = "Create and configure water tanks and their pump control settings.",
             .size = {900, 680},
             .listWidth = 280,
             .countWord = "TANKS",
             .itemName = "tank",
             .addFirstText = "Add first tank"},
            tanksSpec(request), request);
}

}  // namespace orbisane::views::utility
