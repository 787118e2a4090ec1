// The form of the grid meter: the meter's kind, phases and power unit, then one row per value it
// delivers, grouped, with the count of those mapped, and the value formats of a KNX meter.
#include "views/energy/GridMeterPropertiesForm.h"

#include <memory>
#include <string>
#include <utility>

#include "models/EnergyMeterBindingOptions.h"
#include "models/GridMeterSettings.h"
#include "models/ValueSources.h"
#include "views/energy/EnergyFormControls.h"
#include "views/forms/Controls.h"
#include "views/forms/EngineForm.h"
#include "views/forms/MapEntryRow.h"
#include "views/forms/OptionsOf.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/ServiceLabelRow.h"
#include "views/forms/ValueRow.h"

namespace orbisane::views::energy {

namespace {

using G = GridMeterSettings;

constexpr const char* kGeneralHelp =
    "Reads a KNX electricity meter by its group addresses. The gateway watches every mapped address (and "
    "asks the meter for the current value after a deploy or reconnect), decodes it by its data type and "
    "publishes it as System Values (grid:...), which the Grid Meter panel and the Energy Meter panel can "
    "show. Works offline in the Configurator - choose a KNX or a Modbus meter first, then map its values.";
constexpr const char* kTypeHelp =
    "KNX: the meter sends its readings on group addresses (copy them from the meter's ETS object list). "
    "Modbus: the meter is a configured Modbus device (RS485, RS232 or TCP) and each value is one of its "
    "datapoints. Either way the gateway publishes the same grid: System Values, so the panel and every "
    "picker work the same.";
constexpr const char* kPhaseHelp =
    "Single-phase meters only have L1; three-phase meters also show L2 and L3.";
constexpr const char* kUnitHelp =
    "The unit your meter reports Active power in - kW or W. The gateway converts it, so everything "
    "downstream (gauges, Import/Export power, System Values) is in kW. Energy is always kWh. For a KNX meter "
    "sending W the value format defaults to a 4-byte float; change it under Value formats if your meter "
    "differs.";
// One text serves all the address rows; the caption above each field tells which value it takes.
constexpr const char* kAddressHelp =
    "Paste or pick the KNX group address the meter sends this value on (the names come from your imported "
    "ETS group addresses). Leave a field empty when the meter does not send it. Only active (consumed) and "
    "generated energy are read - apparent and reactive values are deliberately not offered. Consumption is "
    "positive and generation negative on the meter's Active power object, so the gateway also publishes "
    "Import power and Export power as separate values.";
constexpr const char* kBindingHelp =
    "Pick the datapoint of the meter's Modbus device that carries each value. Add the meter under "
    "RS485/RS232/Modbus TCP first (the CrownWinTop CWT-XTPM profiles list their datapoints). Voltage in V, "
    "current in A, energy in kWh and Active power in the unit chosen above. Leave a field empty when the "
    "meter has no such value.";
constexpr const char* kFormatsHelp =
    "How each value is encoded on the bus. The defaults follow the usual KNX meter layout (4-byte float for "
    "voltage/current/frequency/power factor, 2-byte float for power, 4-byte counter for energy) - only "
    "change one if your meter's ETS table shows a different Data Type. Energy is read as kWh and power as "
    "kW.";
// Stands in the form itself as a hint box, unlike the help texts, which belong to a row's help.
constexpr const char* kModbusHint =
    "Add the meter as a Modbus device under RS485, RS232 or Modbus TCP first - its datapoints are listed "
    "here.";

// The first string of each pair is the value, the second the text shown. The record itself decides
// which stored source counts as Modbus; the rows here only ask isModbus().
std::vector<forms::Option> sourceOptions() { return {{"knx", "KNX meter"}, {"modbus", "Modbus meter"}}; }
// The order matters: the Phase Type row shows the first entry for an empty stored value, so
// "single" has to stay on top. That agrees with isVisible, which treats whatever is not exactly
// "three" as single-phase.
std::vector<forms::Option> phaseOptions() {
  return {{"single", "Single-phase meter"}, {"three", "Three-phase meter"}};
}
// The stored unit is also display text: captionOf puts it as it stands into the caption of the
// active power value.
std::vector<forms::Option> unitOptions() { return {{"kW", "kW"}, {"W", "W"}}; }
// Both the section titles and the filter of valueRows. A field gets its address and binding rows
// only if its formGroup() equals one of these texts, so a title reworded here alone would leave
// its section without rows.
constexpr const char* kGroups[] = {"Voltage and current", "Power", "Energy consumed (import)",
                                   "Energy generated (export)"};

// isModbus and isKnx are exact opposites, so of a field's address row and binding row at most one
// shows, and one of the two section titles is always hidden. As plain functions they can be handed
// straight to shownWhen.
bool isModbus(const G& meter) { return meter.isModbus(); }
bool isKnx(const G& meter) { return !meter.isModbus(); }

// The phase half of a row's visibility; the callers add the meter type. A field that is not
// limited to three phases shows for either phase type.
bool isVisible(const G& meter, const GridMeterField& field) {
  return !field.threePhaseOnly || meter.phaseType() == "three";
}

// Active power is the one value whose unit depends on the record: with "W" chosen its caption ends
// in " (W)", with "kW" in " (kW)". Other fields carry a fixed unit, and an empty unit leaves the
// label without brackets.
std::string captionOf(const G& meter, const GridMeterField& field) {
  const std::string unit = field.key == "activePower" ? meter.powerUnit() : std::string(field.unit);
  return std::string(field.label) + (unit.empty() ? std::string() : " (" + unit + ")");
}

// Both numbers run over visibleFields(), so a mapping of a field outside that list changes
// neither. With 8 visible fields, 3 of them mapped, the line reads "3 of 8 mapped".
std::string countLine(const G& meter) {
  const std::vector<GridMeterField> shown = meter.visibleFields();
  std::size_t mapped = 0;
  for (const GridMeterField& field : shown) mapped += meter.isMapped(field.key) ? 1 : 0;
  return std::to_string(mapped) + " of " + std::to_string(shown.size()) + " mapped";
}

// Reads the engines from the context at each call, so the result reflects the Modbus devices
// configured at that moment. Callers should ask again rather than keep the list.
std::vector<forms::Option> bindingOptions(const forms::LiveFormContext& context) {
  return forms::optionsOf(energyMeterBindingOptions(mergedModbusDevices(context.current().engines)));
}

// A row of one entry of a map of the record, its value as the row reads it.
forms::FormRow<G> entryRow(std::string name, std::string caption, forms::Control control, std::string help) {
  forms::FormRow<G> row =
      forms::part(std::move(name), std::move(caption), std::move(control), std::move(help));
  return row;
}

// ---- The rows of one value ------------------------------------------------------------------------

std::string names(std::string_view kind, const GridMeterField& field) {
  // The kind keeps the three rows of one field apart: the same key is used with "address",
  // "binding" and "dpt", and all three rows are in the table at once.
  return std::string(kind) + "-" + forms::kebabCase(field.key);
}

// Built for each grouped field whatever the meter is; the visibility rule then hides it for a
// Modbus meter or an unused phase. The rules capture the field by value because they run long
// after this function has returned.
forms::FormRow<G> addressRow(const GridMeterField& field) {
  const forms::FormRow<G> row =
      entryRow(names("address", field), std::string(field.label), forms::knxAddressField(), kAddressHelp)
          .hint("0/4/40")
          .helpTitled("Group Addresses");
  // An emptied field takes its key out of the map instead of leaving an empty address there, in
  // line with the help text's advice to leave a value blank when the meter does not send it.
  return forms::storedTrimmed(
             forms::entryOfMap(&G::addresses, std::string(field.key), row, forms::EmptyEntry::Removed))
      .shownWhen([field](const G& meter) { return isKnx(meter) && isVisible(meter, field); })
      .follows([field](const G& meter) {
        // Only the caption is computed here. It has to follow the record because the power unit
        // can change while the form is open.
        return forms::RowLook{captionOf(meter, field), {}, {}};
      });
}

// Counterpart of addressRow, over the separate map G::bindings, so a pick here does not touch the
// group address kept under the same key. The rule holds the context by reference: the context must
// outlive the row.
forms::FormRow<G> bindingRow(const GridMeterField& field, const forms::LiveFormContext& context) {
  const forms::FormRow<G> row = entryRow(names("binding", field), std::string(field.label),
                                         forms::dropdown(bindingOptions(context)), kBindingHelp)
                                    .helpTitled("Modbus Datapoints");
  return forms::entryOfMap(&G::bindings, std::string(field.key), row, forms::EmptyEntry::Removed)
      .shownWhen([field](const G& meter) { return isModbus(meter) && isVisible(meter, field); })
      .follows([field, &context](const G& meter) {
        // The options are gathered anew each time the rule runs; those passed to the dropdown
        // above are just the starting set. Without this, a device added later would be missing
        // from the list.
        return forms::RowLook{captionOf(meter, field), {}, bindingOptions(context)};
      });
}

std::vector<forms::Option> dptOptions() {
  return forms::optionsOf(kGridMeterDptChoices, &GridMeterDptChoice::dpt, &GridMeterDptChoice::label);
}

// The choice in effect, whether stored or default. The format row uses it both to show the value
// and to judge a pick, so the two cannot disagree.
std::string shownDpt(const G& meter, const GridMeterField& field) {
  return std::string(gridMeterDptOption(meter.dptOf(field)));
}

// Stores only a pick that differs from the choice shown.
forms::FormRow<G> formatRow(const GridMeterField& field, std::shared_ptr<bool> open) {
  // An owned string for the write rule, which needs the key as the name of the map entry.
  const std::string key(field.key);
  return forms::valueRow<G>(
             names("dpt", field), std::string(field.label), forms::dropdown(dptOptions()), kFormatsHelp,
             [field](const G& meter) { return Json(shownDpt(meter, field)); },
             [field, key](const G& meter, const Json& value) {
               // Anything but a string, or a pick equal to the choice shown, returns the meter
               // unchanged, so a default that was merely confirmed does not become a stored
               // override. After an override, picking the former default again does store it: this
               // row never removes an entry.
               if (!value.is_string() || value.get<std::string>() == shownDpt(meter, field)) return meter;
               return meter.with(&G::dpts, meter.dpts().with(key, value.get<std::string>()));
             })
      .helpTitled("Value formats")
      .shownWhen([field, open](const G& meter) { return *open && isKnx(meter) && isVisible(meter, field); })
      .follows([](const G&) {
        // The rule ignores the meter and leaves the caption slot empty, so unlike the rows above
        // this one computes no caption with a unit.
        return forms::RowLook{{}, {}, dptOptions()};
      });
}

// ---- The table ------------------------------------------------------------------------------------

forms::FormTable<G> headRows(const forms::LiveFormContext& context) {
  using namespace forms;
  // The caption slot of the look carries the whole line, so the count is recomputed from the
  // record instead of being stored anywhere.
  FormRow<G> count = part("mapped-count", "", followingText(), "");
  count = count.follows([](const G& meter) { return RowLook{countLine(meter), {}, {}}; });
  // Shown for a Modbus meter while bindingOptions has no more than one entry. The limit is one,
  // not zero: a list with a single entry still brings up the hint.
  FormRow<G> hint = part("modbus-hint", "", hintBox(kModbusHint), "");
  // The order here is the order in the form. Both section titles are listed, and the meter type
  // picks the one that shows above the count.
  return {
      row(&G::enabled, "Enabled", enabledBox(), "").named("enabled"),
      forms::serviceLabelRow<G>(),
      row(&G::source, "Meter Type", dropdown(sourceOptions()), kTypeHelp).named("meter-type"),
      row(&G::phaseType, "Phase Type", dropdown(phaseOptions(), {}, EmptyStored::ShownAsFirst), kPhaseHelp)
          .named("phase-type"),
      row(&G::powerUnit, "Power Unit", dropdown(unitOptions()), kUnitHelp).named("power-unit"),
      FormRow<G>(section("Modbus datapoints")).shownWhen(isModbus),
      FormRow<G>(section("Group addresses")).shownWhen(isKnx),
      count,
      hint.shownWhen(
          [&context](const G& meter) { return meter.isModbus() && bindingOptions(context).size() <= 1; }),
  };
}

// Groups form the outer loop, so a section keeps its fields together, in the order they have in
// kGridMeterFields, even if that table mixes the groups.
forms::FormTable<G> valueRows(const forms::LiveFormContext& context) {
  forms::FormTable<G> rows;
  for (const char* group : kGroups) {
    rows.push_back(forms::section(group));
    for (const GridMeterField& field : kGridMeterFields) {
      if (field.formGroup() != group) continue;
      // Both rows go in at once; changing the meter type then only switches which is shown, with
      // no rebuilding of the table.
      rows.push_back(addressRow(field));
      rows.push_back(bindingRow(field, context));
    }
  }
  return rows;
}

forms::FormTable<G> formatRows() {
  // One flag for the expander and all the format rows below it, shared because their rules outlive
  // this function. It starts false, so the formats are folded away at first, and each table gets a
  // flag of its own.
  auto open = std::make_shared<bool>(false);
  forms::FormTable<G> rows;
  forms::FormRow<G> toggle =
      forms::part("value-formats", "", expander("Value formats (DPT)", open), kFormatsHelp);
  rows.push_back(toggle.helpTitled("Value formats").shownWhen(isKnx));
  // Runs over the fields without grouping, so a field whose group has no section still gets its
  // format row.
  for (const GridMeterField& field : kGridMeterFields) rows.push_back(formatRow(field, open));
  return rows;
}

// Joins the three blocks from top to bottom: head, values, formats. The context is passed on by
// reference into row rules, so it has to live as long as the table does.
forms::FormTable<G> gridMeterTable(const forms::LiveFormContext& context) {
  forms::FormTable<G> table = headRows(context);
  for (forms::FormTable<G> part : {valueRows(context), formatRows()})
    table.insert(table.end(), part.begin(), part.end());
  return table;
}

// Initialising this constant performs the registration when the program or library loads. The form
// is found by the string, so whatever looks it up must use the same spelling.
const bool registered =
    forms::registerPropertyForm("GridMeterPropertiesForm", [] { return gridMeterPropertiesForm(); });

}  // namespace

// Ties the table to the gridMeter member of the engine blocks; gridMeterTable is the function that
// builds the rows from the live context.
forms::PropertyFormFactory gridMeterPropertiesForm() {
  return forms::engineForm<&EngineBlockHolders::gridMeter>(
      {"grid-meter-properties", "Grid Meter", kGeneralHelp}, forms::EngineFormTable<G>(gridMeterTable));
}

}  // namespace orbisane::views::energy
