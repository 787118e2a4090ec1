/*
 * Builds the list dialog for AC indoor units from one string, the make of the gateway. The
 * constructor hands `buildList` the texts and sizes, a spec of small callbacks (new unit, row
 * text, clone, heading) and the request's units and callback, then selects the first unit. The
 * make decides the intro text and the groups on offer; the rest of the spec is the same for each
 * make.
 */
#include "views/energy/AcUnitsDialog.h"

#include <cstdio>

#include <QLabel>

#include "views/controls/DialogParts.h"
#include "views/energy/EnergyFormControls.h"
#include "views/forms/Controls.h"
#include "views/forms/ListEditorDialog.h"
#include "views/forms/PartRow.h"

namespace orbisane::views::energy {

namespace {

using U = AcUnit;

// Three groups of 16 are the 48 units of the Samsung module, so its highest number is (3 - 1) x 16
// + 15 = 47.
constexpr int kSamsungGroups = 3;
constexpr int kGroups = 4;
constexpr int kUnitsInGroup = 16;

// The make is compared exactly, in lower case; any other value, the empty one included, falls
// through to the Daikin text.
QString introOf(const std::string& make) {
  if (make == "lg")
    return "Configure the indoor units polled from the LG Modbus gateway. Group is the module of the "
           "gateway (1 to 4, each its own Modbus address, counting up from the address of the device) and "
           "Unit is the central address of the indoor unit on it (0 to 15).";
  if (make == "samsung")
    return "Configure the indoor units polled from the Samsung Modbus interface module. The module serves "
           "48 indoor units, numbered 0 to 47: the number of a unit is (group - 1) x 16 + unit, so Group 1 "
           "Unit 03 is indoor unit 3 and Group 3 Unit 15 is indoor unit 47.";
  if (make == "toshiba")
    return "Configure the indoor units polled from the Toshiba Modbus interface. The interface serves the "
           "central addresses 1 to 64 of its TCC-LINK bus: the central address of a unit is (group - 1) x "
           "16 + unit + 1, so Group 1 Unit 00 is central address 1 and Group 4 Unit 15 is 64.";
  return "Configure the indoor units polled from the Daikin D3net adapter.";
}

// Groups 1 to 3 for the Samsung module, 1 to 4 otherwise; "Module n" for LG, "Group n" otherwise.
std::vector<forms::Option> groupOptions(const std::string& make) {
  const int count = make == "samsung" ? kSamsungGroups : kGroups;
  const std::string word = make == "lg" ? "Module " : "Group ";
  std::vector<forms::Option> options;
  // Groups count from 1 while units count from 0. The option stores the bare number and shows the
  // word, so group 2 is stored as 2 under every make.
  for (int group = 1; group <= count; ++group) options.push_back({Json(group), word + std::to_string(group)});
  return options;
}

// "00" to "15".
std::vector<forms::Option> unitOptions() {
  std::vector<forms::Option> options;
  for (int unit = 0; unit < kUnitsInGroup; ++unit) {
    char text[4];
    // Two digits and the terminating zero need three of the four characters; the zero padding
    // gives all choices the same width.
    std::snprintf(text, sizeof text, "%02d", unit);
    // The text is only for show: the choice "03" stores the number 3.
    options.push_back({Json(unit), text});
  }
  return options;
}

forms::FormRow<U> addressRow() {
  // Calculated from the unit instead of bound to a member, so it needs a following field: a pick
  // of another group or unit has to show the new address.
  return forms::followerRow<U>("address", "Address", followingReadOnlyField(),
                               [](const U& unit) { return Json(unit.address()); });
}

forms::FormTable<U> unitTable(const std::string& make) {
  using namespace forms;
  // A stored group the make does not offer shows the first choice and is kept until a pick.
  return {
      row(&U::name, "Name", textField(), ""),
      row(&U::location, "Location", textField(), ""),
      row(&U::group, "Group", pickedDropdown(groupOptions(make)), ""),
      row(&U::unitInGroup, "Unit", pickedDropdown(unitOptions()), "").named("unit"),
      addressRow(),
  };
}

// "2 - Hall", or "2 - AC Unit-2" for a unit without a name.
std::string rowText(const U& unit, std::size_t index) {
  const std::string position = std::to_string(index + 1);
  return position + " - " + (unit.name().empty() ? "AC Unit-" + position : unit.name());
}

// The copy through the unit's JSON form: a fresh id and the name followed by " copy".
U cloneOf(const U& source, const std::vector<U>& units) {
  Json copy = source.toJson();
  // The JSON form is a copy of the source, so its id and name are replaced before it is read back.
  // What else it carries stays as it was, so a clone starts out at the group and unit of its
  // source.
  copy["id"] = newAcUnitId(units);
  copy["name"] = source.name() + " copy";
  return U::fromJson(copy);
}

forms::ListFormSpec<U> unitsSpec(const std::string& make) {
  forms::ListFormSpec<U> spec;
  spec.form = unitTable(make);
  // The new unit depends on the list alone: for three units `createAcUnit` gets 3 and the three
  // units. The optional index is left unnamed because it plays no part.
  spec.newItemFor = [](const std::vector<U>& units, std::optional<std::size_t>) -> std::optional<U> {
    return createAcUnit(static_cast<int>(units.size()), units);
  };
  spec.look.headed = true;
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.heading = [](const U&) { return std::string("INDOOR UNIT DETAILS"); };
  spec.row = rowText;
  spec.clone = cloneOf;
  return spec;
}

// The line under the title: how the make numbers its units.
QLabel* introLabel(const std::string& make) {
  QLabel* intro = mutedLabel(introOf(make));
  intro->setObjectName("ac-units-intro");
  // The intro runs to several sentences; on one line it would force the dialog far wider than its
  // 880 pixels.
  intro->setWordWrap(true);
  return intro;
}

}  // namespace

AcUnitsDialog::AcUnitsDialog(const AcUnitsRequest& request, QWidget* parent) : ListDialog(request, parent) {
  buildList({.key = "ac-units",
             .title = "Indoor Units Editor",
             .underTitle = introLabel(request.driver),
             .size = {880, 600},
             .listWidth = 300,
             .countWord = "UNITS",
             .itemName = "ac-unit",
             .noSelectionText = "Select or add an indoor unit."},
            unitsSpec(request.driver), request.items, request.onChanged);
  // Comes after `buildList`, which fills the list. An empty list has no row 0 to select, so the
  // text for no selection stays in place.
  if (!request.items.empty()) list().select(0);
}

}  // namespace orbisane::views::energy
