// The form of the power flow manager: its switch, label and balancing, the grid, solar and battery
// signals each in its card, the dashboard's chips and the button that opens the loads dialog.
#include "views/energy/PowerFlowManagerPropertiesForm.h"

#include <limits>
#include <string>
#include <utility>

#include "models/PowerFlowManagerSettings.h"
#include "views/energy/EnergyFormControls.h"
#include "views/energy/FlowSignalCardForm.h"
#include "views/energy/PowerFlowLoadsDialog.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/OnOffSwitch.h"
#include "views/forms/PartRow.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/ServiceLabelRow.h"
#include "views/forms/StoredListRequestRow.h"

namespace orbisane::views::energy {

namespace {

using R = PowerFlowManagerSettings;
using Grid = PowerFlowGridSettings;
using Solar = PowerFlowSolarSettings;
using Battery = PowerFlowBatterySettings;

// Prefix of the names inside the signal cards: cardRow joins it with a card's key, as in
// "power-flow-manager-grid-consumed-power".
constexpr const char* kNames = "power-flow-manager";

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The Power Flow Manager follows the grid, solar and "
    "battery flows of the building and sheds its managed loads by priority.";
constexpr const char* kLimitHelp =
    "The grid import or export, in watts, that load balancing keeps the building within.";
constexpr const char* kBalancingHelp =
    "When on, balancing disconnects the managed loads one by one in the order of their priority as soon "
    "as the balancing limit is crossed, and connects them again once there is room.";
constexpr const char* kSolarSourceHelp =
    "Which inverter integration reads Solar's own signals - 'Generic protocol source' uses the "
    "Protocol/address fields below directly; any other choice additionally expects the inverter's own "
    "IP/port.";
// Shared by the address and the port, which also share a help title and a visibility rule.
constexpr const char* kInverterHelp =
    "The inverter's own IP address and port - only used when Solar source is anything other than Generic "
    "protocol source.";
constexpr const char* kBatteryHelp =
    "Whether this project has a battery to show/track at all - turns the 3 signal editors below on.";
constexpr const char* kSectionsHelp = "Which sections a deployed Power Flow Dashboard shows.";
constexpr const char* kRangesHelp = "Which time ranges a deployed Power Flow Dashboard offers.";
constexpr const char* kLoadsHelp =
    "The loads this service manages: each one can be metered, and when allowed, disconnected by its "
    "priority to keep the building within the balancing limit.";

// The highest TCP port number, 16 bits wide. Together with the lower bound of 1 at the port row, a
// typed 70000 becomes 65535 and a 0 becomes 1.
constexpr int kMaxPort = 65535;

// "generic" has to stay first and keep its spelling: the row shows the first entry for an empty
// stored source, and inverterUsed treats both the empty text and "generic" as needing no inverter
// address.
std::vector<forms::Option> solarSourceOptions() {
  return {{"generic", "Generic protocol source"},
          {"fronius-api", "Fronius API"},
          {"fronius-modbus", "Fronius Modbus"},
          {"sma", "SMA"},
          {"solaredge", "SolarEdge"}};
}
// The first string of a pair is the value of a chip, the second its text. The same holds for the
// time ranges below.
std::vector<forms::Option> sectionOptions() {
  return {{"home", "Home"}, {"solar", "Solar"}, {"grid", "Grid"}, {"battery", "Battery"}, {"loads", "Loads"}};
}
std::vector<forms::Option> rangeOptions() {
  return {{"now", "Now"}, {"day", "Day"}, {"week", "Week"}, {"month", "Month"}, {"year", "Year"}};
}

// ---- Signal cards ---------------------------------------------------------------------------------

struct CardSpec {
  const char* key;  // the slot's names after "power-flow-manager-"
  // Heads the card itself. It can be short, since the section above already says whether grid,
  // solar or battery is meant.
  const char* title;
  // Title of the help, naming the section as well because it is read apart from the card.
  const char* helpTitle;
  const char* help;
};

// Builds a card for one signal that lies two levels deep: `part` picks the section of the record,
// `slot` the signal within it. With &R::grid and &Grid::consumedPower it reads
// record.grid().consumedPower(). The rules capture only the two member pointers and not `card`, so
// the callers can pass a temporary.
template <class Part>
forms::FormRow<R> cardRow(ReadOnly<Part> R::*part, ReadOnly<FlowSignal> Part::*slot, const CardSpec& card) {
  // The row goes by the bare key, while the card gets the full prefix for its inner names.
  const std::string names = std::string(kNames) + "-" + card.key;
  return forms::partCardRow<R, FlowSignal>(
             card.key, flowSignalCard(card.title, names), card.help,
             [part, slot](const R& record) { return ((record.*part)().*slot)(); },
             [part, slot](const R& record, FlowSignal signal) {
               // Works from the inside out: first a section with the one signal replaced, then a
               // record with that section replaced. The section's other signals come from the
               // current record, so editing one card does not reset its neighbours.
               return record.with(part, (record.*part)().with(slot, std::move(signal)));
             })
      .helpTitled(card.helpTitle);
}

// Visibility rule of the three battery cards. The switch itself is not under it, otherwise a
// battery once turned off could not be turned on again.
bool batteryOn(const R& record) { return record.battery().enabled(); }

// ---- The loads button -----------------------------------------------------------------------------

constexpr auto kPowerFlow = &EngineBlockHolders::powerFlowManager;

using LoadsOpener = std::function<void(const PowerFlowLoadsRequest&)>;
using RecordStore = forms::RecordStore<kPowerFlow>;

// Every loads list the dialog hands back is autosaved.
RecordStore autosaved(const forms::PropertyFormSite& site) {
  // The update for this site is made once and kept inside the returned function, which adds the
  // autosave rule to each call. The caller therefore passes nothing but the new record.
  return
      [update = forms::engineUpdate<kPowerFlow>(site)](const R& next) { update(next, SaveRule::Autosave); };
}

// ---- The table ------------------------------------------------------------------------------------

forms::FormTable<R> generalRows() {
  using namespace forms;
  // The balancing limit is clamped at 0 from below and has no practical upper bound, so a typed
  // -500 becomes 0. The switch below it has an empty caption and is described by its help title.
  return {
      row(&R::enabled, "Enabled", enabledBox(), "").named("enabled"),
      forms::serviceLabelRow<R>(),
      row(&R::balancingLimitW, "Balancing limit (W)", wholeShownNumberField(), kLimitHelp)
          .clampedTo(0, std::numeric_limits<double>::max())
          .named("balancing-limit")
          .helpTitled("Balancing Limit"),
      row(&R::loadBalancingEnabled, "", onOffSwitch(), kBalancingHelp)
          .named("load-balancing")
          .helpTitled("Automatic Load Priority Control"),
  };
}

// These cards carry no visibility rule: the grid signals show whatever the other settings are.
forms::FormTable<R> gridRows() {
  return {
      forms::section("Grid"),
      cardRow(&R::grid, &Grid::consumedPower,
              {"grid-consumed-power", "Consumed power", "Grid Consumed Power",
               "The live signal reporting power currently drawn from the grid."}),
      cardRow(&R::grid, &Grid::consumedEnergy,
              {"grid-consumed-energy", "Consumed energy", "Grid Consumed Energy",
               "The live signal reporting cumulative energy drawn from the grid."}),
      cardRow(&R::grid, &Grid::exportedEnergy,
              {"grid-exported-energy", "Exported energy", "Grid Exported Energy",
               "The live signal reporting cumulative energy exported back to the grid (e.g. from excess "
               "solar)."}),
  };
}

// True only for a source that names a particular inverter: "sma" gives true, while "generic" and
// an empty source give false. The empty case matches the source drop-down, which then shows its
// first entry, the generic one.
bool inverterUsed(const R& record) {
  const std::string& source = record.solar().source();
  return !source.empty() && source != "generic";
}

// Rows written for the solar part are lifted by ofPart to rows of the whole record, each with a
// name that includes the part, such as "solarSource". The address and port rows use the same rule
// and so appear together; the port has to come directly after the address, because it is placed
// beside the row before it.
forms::FormTable<R> solarRows() {
  using namespace forms;
  return {
      section("Solar production"),
      forms::ofPart(&R::solar,
                    row(&Solar::source, "Solar source",
                        dropdown(solarSourceOptions(), {}, EmptyStored::ShownAsFirst), kSolarSourceHelp)
                        .named("solar-source")
                        .helpTitled("Solar Source"),
                    "solarSource"),
      forms::ofPart(&R::solar,
                    row(&Solar::inverterIp, "Inverter IP address", textField(), kInverterHelp)
                        .named("inverter-ip")
                        .helpTitled("Solar Inverter Address"),
                    "solarInverterIp")
          .shownWhen(inverterUsed),
      forms::ofPart(&R::solar,
                    row(&Solar::inverterPort, "Port", numberField(), kInverterHelp)
                        .clampedTo(1, kMaxPort)
                        .named("inverter-port")
                        .helpTitled("Solar Inverter Address"),
                    "solarInverterPort")
          .shownWhen(inverterUsed)
          .besidePrevious(),
      cardRow(&R::solar, &Solar::productionPower,
              {"solar-production-power", "Production power", "Solar Production Power",
               "The live signal reporting power currently being produced by solar."}),
      cardRow(&R::solar, &Solar::producedEnergy,
              {"solar-produced-energy", "Produced energy", "Solar Produced Energy",
               "The live signal reporting cumulative energy produced by solar."}),
  };
}

// The switch comes first and governs the cards after it. Its member is called `enabled` in the
// battery part, just like the service's own switch in the record, hence the separate name
// "batteryEnabled". Turning it off only hides the cards here; no rule in this table clears their
// signals.
forms::FormTable<R> batteryRows() {
  using namespace forms;
  return {
      section("Battery storage"),
      forms::ofPart(&R::battery,
                    row(&Battery::enabled, "", onOffSwitch(), kBatteryHelp)
                        .named("battery-enabled")
                        .helpTitled("Battery Storage Enabled"),
                    "batteryEnabled"),
      cardRow(&R::battery, &Battery::stateOfCharge,
              {"battery-state-of-charge", "State of charge", "Battery State of Charge",
               "The live signal reporting the battery's own state of charge."})
          .shownWhen(batteryOn),
      cardRow(&R::battery, &Battery::storedEnergy,
              {"battery-stored-energy", "Stored energy", "Battery Stored Energy",
               "The live signal reporting the energy currently stored in the battery."})
          .shownWhen(batteryOn),
      cardRow(&R::battery, &Battery::flowPower,
              {"battery-flow-power", "Charge or discharge power", "Battery Charge or Discharge Power",
               "The live signal reporting the battery's own charge (positive) or discharge (negative) "
               "power."})
          .shownWhen(batteryOn),
  };
}

// The opener and the store are taken by value and moved into the button's row, which needs them
// each time it is pressed. The opener shows the dialog, and the store receives the record with the
// changed loads.
forms::FormTable<R> dashboardRows(const forms::LiveFormContext& context, LoadsOpener open,
                                  RecordStore store) {
  using namespace forms;
  // The outlined button's count follows the record; each list the dialog hands back becomes the loads
  // of the record as it stood when the button was pressed.
  FormRow<R> loads = storedListRequestRow<kPowerFlow>(context, "configure-loads", &R::loads,
                                                      listCountText<kPowerFlow>("Configure Loads", &R::loads),
                                                      kLoadsHelp, std::move(open), std::move(store));
  // Sections and ranges are independent chip rows, each over its own member of the record; the
  // loads button closes the form.
  return {
      section("Dashboard"),
      row(&R::dashboardSections, "Sections", chips(sectionOptions()), kSectionsHelp)
          .named("sections")
          .helpTitled("Dashboard Sections"),
      row(&R::dashboardRanges, "Time ranges", chips(rangeOptions()), kRangesHelp)
          .named("time-ranges")
          .helpTitled("Dashboard Time Ranges"),
      loads.helpTitled("Configure Loads"),
  };
}

// The opener and the store come in by const reference and are copied for dashboardRows, so the
// caller's own stay intact and the table can be built again from them.
forms::FormTable<R> powerFlowTable(const forms::LiveFormContext& context, const LoadsOpener& open,
                                   const RecordStore& store) {
  // The general rows open the form and the other blocks are appended in the order written, which
  // is the order from top to bottom.
  forms::FormTable<R> table = generalRows();
  for (forms::FormTable<R> part :
       {gridRows(), solarRows(), batteryRows(), dashboardRows(context, open, store)}) {
    // Copies the rows, since the elements of a braced list are const and cannot be moved out.
    table.insert(table.end(), part.begin(), part.end());
  }
  return table;
}

}  // namespace

// The opener is a parameter, so this form does not decide how the loads are edited: the caller can
// hand in a function other than the modal dialog. `autosaved` turns the form's site into the store
// that powerFlowTable takes as its last argument.
forms::PropertyFormFactory powerFlowManagerPropertiesForm(LoadsOpener openLoads) {
  return forms::engineFormStoring<kPowerFlow>(
      {"power-flow-manager-properties", "Power Flow Manager", kGeneralHelp}, powerFlowTable,
      std::move(openLoads), autosaved);
}

// The power flow manager's form of the properties pane, with the loads dialog its button opens modally.
namespace {

// Registers the form while the program or library loads, under the name by which it is looked up.
const bool registered = forms::registerPropertyForm("PowerFlowManagerPropertiesForm", [] {
  // Here the opener becomes the real dialog: pressing the button passes the loads request to a
  // modal PowerFlowLoadsDialog.
  return powerFlowManagerPropertiesForm(forms::openModally<PowerFlowLoadsDialog>);
});

}  // namespace

}  // namespace orbisane::views::energy
