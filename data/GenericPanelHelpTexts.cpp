/*
 * Builds the field help of five dashboard panels from two parts: rows common to all of them (name,
 * access, geometry) and rows of the panel's own. Each public function passes its own rows to
 * withCommonFields and keeps the result in a function-local static, so the joining happens once,
 * on the first call, and callers share one read-only map. Dotted keys such as
 * fieldBindings.irradiance name one binding, while the bare fieldBindings names the button that
 * fills them. The lookup compares whole keys, so the bare row does not act as a fallback for a
 * dotted key.
 */
#include "data/GenericPanelHelpTexts.h"

#include "data/SharedFieldHelp.h"

namespace orbisane {

namespace {

constexpr std::string_view kLabel =
    "This panel's own name, shown in the Project tree. The panel draws its fixed layout whatever it says.";
constexpr std::string_view kRequirePin =
    "When on, the deployed client asks for a PIN before it shows this panel. The Configurator only stores "
    "the "
    "setting.";
constexpr std::string_view kUserAccess =
    "Only the selected users see and can use this panel. The gateway also refuses commands from everybody "
    "else. Leave empty for all users.";
constexpr std::string_view kX =
    "The panel's horizontal position, in design pixels from the left edge - the same value dragging it "
    "changes.";
constexpr std::string_view kY =
    "The panel's vertical position, in design pixels from the top edge - the same value dragging it changes.";
constexpr std::string_view kScale = "A scale multiplier for the panel - 100% is its actual size.";
// Shared by the solar and energy meter rows that need no more than this said. The second string's
// voltage and current rows repeat the sentence in full and add a condition to it, so a rewording
// here does not reach them.
constexpr std::string_view kModbusReading = "A live reading, bound to a configured Modbus RTU datapoint.";

// The common fields of every panel here, then the panel's own, by field key.
FieldHelpMap withCommonFields(FieldHelpMap own) {
  // The common rows come first, and fieldHelp returns the first row whose key matches. A panel row
  // that reused one of these eight keys, say x, would be stored but not found, so a panel cannot
  // override a common wording just by adding a row.
  FieldHelpMap map = {{"label", kLabel},
                      {"pinProtection", kRequirePin},
                      {"restrictedUserIds", kUserAccess},
                      {"objectWidth", sharedhelp::kPanelWidth},
                      {"objectHeight", sharedhelp::kPanelHeight},
                      {"x", kX},
                      {"y", kY},
                      {"scale", kScale}};
  // The rows are copied out of a parameter that ends with this call. The copies stay valid because
  // they hold views of string literals, not text owned by the parameter; a row pointing into a
  // temporary string would dangle here.
  map.insert(map.end(), own.begin(), own.end());
  return map;
}

}  // namespace

// Beyond the common rows, just the capacity and the auto-fill button have texts. Looking up a
// single binding, say fieldBindings.frequency, finds no row and the form's general text takes its
// place. The list of readings the decoder lacks is written out by hand, so it has to be updated
// together with the decoder.
const FieldHelpMap& generatorPanelFieldHelp() {
  static const FieldHelpMap map = withCommonFields({
      {"generatorCapacityKw",
       "The generator's rated capacity in kW, stored for display and reference on the deployed dashboard. No "
       "calculation uses it."},
      {"fieldBindings",
       "Fills every field that has a matching Genset Manager reading with that reading's value. The default "
       "decoder has no reading for the grid voltages L1 to L3, water temperature, engine temperature, engine "
       "oil pressure, crank times and total running time; bind those to a Modbus RTU datapoint when the "
       "controller offers one."},
  });
  return map;
}

// The phaseType key also occurs in the energy meter's map with another text: here it is about the
// UPS output, there about the meter and its binding rows. Keeping one map per form is what lets
// the same key carry both.
const FieldHelpMap& upsGenericPanelFieldHelp() {
  static const FieldHelpMap map = withCommonFields({
      {"phaseType",
       "Whether the UPS outputs single- or three-phase power. Three-phase shows the L2 and L3 variants of "
       "every "
       "per-phase field; the UPS Manager has no reading for them (the gateway decodes single-phase UPS "
       "registers only), so bind them to Modbus datapoints."},
      {"upsCapacityKw",
       "The UPS's rated capacity in kW, stored for display and reference on the deployed dashboard. The UPS "
       "Manager itself has no capacity setting."},
      {"fieldBindings",
       "Fills every field that has a matching UPS Manager reading with that reading's value."},
  });
  return map;
}

// productionTillDate has a long text because the binding does two jobs: it feeds a live readout
// and the history the gateway records. That history starts at deployment, so a field bound on the
// 20th of a month leaves that month's first 19 days blank for good.
const FieldHelpMap& solarGenericPanelFieldHelp() {
  static const FieldHelpMap map = withCommonFields({
      {"solarCapacityKw",
       "The array's rated capacity in kW, stored for display and reference on the deployed "
       "dashboard."},
      {"panelDescription",
       "Reference text shown under the panel's name on the dashboard, such as \"2 strings\". Nothing reads "
       "it."},
      {"fieldBindings",
       "Fills Production and Production Till Date with the Solar Manager's readings. The Solar Manager "
       "decodes "
       "only the instantaneous power and one lifetime energy counter, so the daily, yearly, monthly and "
       "grid-export fields need datapoints of a separate meter."},
      {"fieldBindings.productionTillDate",
       "The inverter's lifetime kWh counter: a live readout, and the value the gateway watches to build the "
       "panel's rolling 14-day and current-month history, because inverters keep a day or two of their own "
       "at "
       "most. The history starts on the day the field is bound and deployed; earlier days cannot be filled "
       "in."},
      {"fieldBindings.exportToGrid", kModbusReading},
      {"fieldBindings.selfConsumption", kModbusReading},
      {"fieldBindings.dcInputPowerKw", kModbusReading},
      {"fieldBindings.inverterTempC", kModbusReading},
      {"fieldBindings.inverterEfficiencyPercent", kModbusReading},
      {"fieldBindings.irradiance", kModbusReading},
      {"fieldBindings.string1DcVoltage", kModbusReading},
      {"fieldBindings.string1DcCurrent", kModbusReading},
      {"fieldBindings.string2DcVoltage",
       "A live reading, bound to a configured Modbus RTU datapoint. Leave it unmapped "
       "for a single-string array."},
      {"fieldBindings.string2DcCurrent",
       "A live reading, bound to a configured Modbus RTU datapoint. Leave it unmapped "
       "for a single-string array."},
      {"fieldBindings.lineVoltageL1", kModbusReading},
      {"fieldBindings.lineVoltageL2", kModbusReading},
      {"fieldBindings.lineVoltageL3", kModbusReading},
      {"fieldBindings.gridFrequency", kModbusReading},
      {"fieldBindings.powerFactor", kModbusReading},
      {"fieldBindings.reactivePower", kModbusReading},
  });
  return map;
}

// Each quantity has two rows, a binding such as fieldBindings.production and a typed value in
// watts such as powerFlowProductionPower, and the texts say that a picked source wins. Consuming
// can also be worked out from the mapped sources: Production 3000 W, From grid 500 W and To grid
// 1200 W give 3000 + 500 - 1200 = 2300 W. Its typed value therefore gives way as soon as another
// source is mapped. With the unit set to kilowatts, a mapped 2.5 is shown as 2500 W.
const FieldHelpMap& powerFlowPanelFieldHelp() {
  static const FieldHelpMap map = withCommonFields({
      {"powerFlowView",
       "The time range (Now, Day, Week, Month, Year) for which the panel's readout is labelled. It changes "
       "only that label."},
      {"fieldBindings.production",
       "The live Production value: a Solar Manager reading or any Modbus datapoint, such as an inverter or "
       "an "
       "energy meter. While nothing is picked, the typed Production value is shown."},
      {"fieldBindings.consuming",
       "The live Consuming value. Left unmapped, the panel works it out as Production plus From grid minus "
       "To "
       "grid, from whichever of those are mapped."},
      {"fieldBindings.fromGrid", "The power bought from the grid, typically an energy meter's import power."},
      {"fieldBindings.toGrid", "The power exported to the grid, typically an energy meter's export power."},
      {"powerFlowUnit",
       "Whether the mapped values are in watts or kilowatts. The panel always shows watts and multiplies "
       "kilowatt values by 1000."},
      {"powerFlowProductionPower",
       "The typed Production in watts, shown only while no Production source is picked; the editor's canvas "
       "preview draws the typed values."},
      {"powerFlowConsumingPower",
       "The typed Consuming in watts, shown only while no Consuming source is picked and no other source is "
       "mapped."},
      {"powerFlowFromGridPower",
       "The typed From grid in watts, shown only while no From grid source is picked; the editor's canvas "
       "preview draws the typed values."},
      {"powerFlowToGridPower",
       "The typed To grid in watts, shown only while no To grid source is picked; the editor's canvas "
       "preview "
       "draws the typed values."},
  });
  return map;
}

// The history rows sit under energyHistorySource, apart from fieldBindings, because the gateway
// reads that value itself with no client connected. The mode row decides whether the two override
// rows matter. In Lifetime counter mode, readings of 12000 kWh at a month's start and 12450 at its
// end give 450 kWh, and no override is needed. With a meter that reports its previous month there
// is no running figure to compute from, so the overrides supply the current-month and lifetime
// numbers.
const FieldHelpMap& energyMeterFieldHelp() {
  static const FieldHelpMap map = withCommonFields({
      {"meterDescription",
       "Reference text shown under the meter's name on the dashboard, such as \"3 phase 4 wire\". Nothing "
       "reads "
       "it."},
      {"phaseType",
       "A single- or three-phase meter: it decides which binding rows show (a single-phase meter has no L2 "
       "and "
       "L3). The current-transformer ratio belongs to the meter's device profile, not to this form."},
      {"energyHistorySource.source",
       "Where the gateway reads the value from which it builds the meter's rolling 12-month kWh history, "
       "apart "
       "from the field bindings, so that it keeps recording with no client connected. KNX reads a group "
       "address; System Value / Modbus RTU a configured Modbus RTU datapoint."},
      {"energyHistorySource.groupAddress",
       "The group address to read: the meter's previous-month object when Reading Type says so, else its "
       "lifetime energy counter."},
      {"energyHistorySource.dataType",
       "The datapoint type by which the group address's telegrams are decoded."},
      {"energyHistorySource.valueId",
       "The Modbus RTU datapoint to read, as a rule the meter's lifetime kWh totalizer register."},
      {"energyHistorySource.mode",
       "Lifetime counter: the value only counts up, and the gateway computes each calendar month's "
       "consumption "
       "as the difference between its readings at the month's start and end. Meter already reports it: the "
       "value is the meter's own previous-month total, and the gateway takes it once a month. The chart "
       "fills "
       "from the day this is configured and deployed; earlier months cannot be filled in."},
      {"fieldBindings.voltageL1", kModbusReading},
      {"fieldBindings.voltageL2", kModbusReading},
      {"fieldBindings.voltageL3", kModbusReading},
      {"fieldBindings.currentL1", kModbusReading},
      {"fieldBindings.currentL2", kModbusReading},
      {"fieldBindings.currentL3", kModbusReading},
      {"fieldBindings.loadL1", kModbusReading},
      {"fieldBindings.loadL2", kModbusReading},
      {"fieldBindings.loadL3", kModbusReading},
      {"fieldBindings.totalVoltage", kModbusReading},
      {"fieldBindings.totalCurrent", kModbusReading},
      {"fieldBindings.totalLoad", kModbusReading},
      {"fieldBindings.frequency", kModbusReading},
      {"fieldBindings.powerFactor", kModbusReading},
      {"fieldBindings.currentMonthKwhOverride",
       "Needed only with \"Meter already reports it\": lets the dashboard's Current Month tile show the "
       "meter's "
       "own current-month value, because the gateway cannot derive a running current-month total from a "
       "previous-month value. In Lifetime counter mode Current Month is computed."},
      {"fieldBindings.totalTillDateKwhOverride",
       "Needed only with \"Meter already reports it\": lets Total Till Date show the meter's own lifetime "
       "total. In Lifetime counter mode Total Till Date is the history value itself."},
  });
  return map;
}

}  // namespace orbisane
