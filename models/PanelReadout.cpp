/*
 * Holds the fixed readout tables of four dashboard panels and picks the rows a phase type shows.
 * Each row ties a binding key and caption to the reading that auto-map may use, so one table
 * serves both the form and the binding. The accessors hand out views of these constants, and
 * readoutsShownFor filters such a view by phase group. The two uses are independent: auto-map
 * walks a whole table and ignores the group, so a hidden row that has a reading is bound too. Row
 * order is display order.
 */
#include "models/PanelReadout.h"

#include <array>

namespace orbisane {

namespace {

// Stands in the fifth place of a row, so a row that uses it must first spell out both readings, as
// "" when it has none. A row that stops earlier keeps the default group and shows for every phase
// type.
constexpr PhaseGroup kThree = PhaseGroup::Three;

// The genset manager decodes no grid voltages, temperatures, oil pressure, starts or run time from
// every controller; a DeepSea controller reports all of them but the engine temperature.
constexpr std::array<PanelReadout, 23> kGeneratorPanel = {{
    {"mode", "Mode", "mode"},
    {"alarmText", "Alarm", "alarmText"},
    {"processStatusText", "Status", "processStatusText"},
    {"voltageL1", "Voltage L1", "voltageL1"},
    {"voltageL2", "Voltage L2", "voltageL2"},
    {"voltageL3", "Voltage L3", "voltageL3"},
    {"currentL1", "Current L1", "currentL1"},
    {"currentL2", "Current L2", "currentL2"},
    {"currentL3", "Current L3", "currentL3"},
    {"currentTotal", "Current total", "currentTotal"},
    {"gridVoltageL1", "Grid voltage L1", "", "mainsVoltageL1"},
    {"gridVoltageL2", "Grid voltage L2", "", "mainsVoltageL2"},
    {"gridVoltageL3", "Grid voltage L3", "", "mainsVoltageL3"},
    {"frequency", "Frequency", "frequency"},
    {"speed", "Speed", "speed"},
    {"batteryVoltage", "Battery voltage", "batteryVoltage"},
    {"waterTemp", "Water temperature", "", "coolantTemp"},
    {"engineTemp", "Engine temperature"},
    {"activePowerTotal", "Active power (gauge)", "activePowerTotal"},
    {"fuelLevel", "Fuel level (gauge)", "fuelLevel"},
    {"oilPressure", "Engine oil pressure (gauge)", "", "oilPressureBar"},
    {"crankTimes", "Crank times", "", "starts"},
    {"runningTime", "Total running time", "", "runHours"},
}};

// The UPS manager decodes single-phase registers only: the L2 and L3 rows have no reading.
constexpr std::array<PanelReadout, 23> kUpsGenericPanel = {{
    {"mode", "States", "mode"},
    {"alarmText", "Alarms", "alarmText"},
    {"statusText", "Status"},
    {"loadPowerTotal", "Load power (gauge)", "outputActivePower"},
    {"batteryVoltage", "UPS DC (battery voltage)", "batteryVoltage"},
    {"batteryCapacity", "Battery capacity", "batteryCapacity"},
    {"backupTimeRemaining", "Backup time", "backupTimeRemaining"},
    {"temperature", "Temperature", "temperature"},
    {"outputVoltageL1", "Output voltage L1", "outputVoltageL1"},
    {"outputVoltageL2", "Output voltage L2", "", "", kThree},
    {"outputVoltageL3", "Output voltage L3", "", "", kThree},
    {"loadPercentL1", "Load phase 1", "loadPercentL1"},
    {"loadPercentL2", "Load phase 2", "", "", kThree},
    {"loadPercentL3", "Load phase 3", "", "", kThree},
    {"loadPercentTotal", "Total load", "loadPercentTotal"},
    {"inputMainsVoltageL1", "Input mains voltage V1", "inputMainsVoltageL1"},
    {"inputMainsVoltageL2", "Input mains voltage V2", "", "", kThree},
    {"inputMainsVoltageL3", "Input mains voltage V3", "", "", kThree},
    {"outputCurrentL1", "Output current L1", "outputCurrentL1"},
    {"outputCurrentL2", "Output current L2", "", "", kThree},
    {"outputCurrentL3", "Output current L3", "", "", kThree},
    {"outputFrequency", "Output frequency", "outputFrequency"},
    {"inputMainsFrequency", "Input mains frequency", "inputMainsFrequency"},
}};

// The solar manager decodes the instantaneous power and one lifetime energy counter; every other
// readout needs a datapoint of its own.
constexpr std::array<PanelReadout, 24> kSolarGenericPanel = {{
    {"productionInstantKw", "Production (gauge)", "acPowerKw"},
    {"toGridInstantKw", "To grid (instant)"},
    {"productionDaily", "Solar production daily"},
    {"productionYearly", "Solar production yearly"},
    {"productionTillDate", "Solar production till date (also drives daily/monthly history)",
     "lifetimeActiveEnergyKwh"},
    {"toGridDaily", "Solar to grid daily"},
    {"toGridPreviousDay", "Solar to grid previous day"},
    {"toGridPreviousMonth", "Solar to grid previous month"},
    {"exportToGrid", "Export to grid (instant)"},
    {"selfConsumption", "Self consumption (instant)"},
    {"dcInputPowerKw", "DC input power"},
    {"inverterTempC", "Inverter temperature"},
    {"inverterEfficiencyPercent", "Inverter efficiency"},
    {"irradiance", "Irradiance"},
    {"string1DcVoltage", "String 1 DC voltage"},
    {"string1DcCurrent", "String 1 DC current"},
    {"string2DcVoltage", "String 2 DC voltage"},
    {"string2DcCurrent", "String 2 DC current"},
    {"lineVoltageL1", "Line voltage L1"},
    {"lineVoltageL2", "Line voltage L2"},
    {"lineVoltageL3", "Line voltage L3"},
    {"gridFrequency", "Grid frequency"},
    {"powerFactor", "Power factor"},
    {"reactivePower", "Reactive power"},
}};

// No row names a reading, so auto-map would leave each of these bindings as stored. Six of the 16
// rows are three-phase only, which leaves 10 for other phase types. The array size must follow the
// rows: too small does not compile, while too large adds blank rows with an empty key and caption
// that would be shown as readouts.
constexpr std::array<PanelReadout, 16> kEnergyMeter = {{
    {"voltageL1", "Voltage L1"},
    {"voltageL2", "Voltage L2", "", "", kThree},
    {"voltageL3", "Voltage L3", "", "", kThree},
    {"currentL1", "Current L1"},
    {"currentL2", "Current L2", "", "", kThree},
    {"currentL3", "Current L3", "", "", kThree},
    {"loadL1", "Load L1"},
    {"loadL2", "Load L2", "", "", kThree},
    {"loadL3", "Load L3", "", "", kThree},
    {"totalVoltage", "Total voltage"},
    {"totalCurrent", "Total current"},
    {"totalLoad", "Total load"},
    {"frequency", "Frequency"},
    {"powerFactor", "Power factor"},
    {"currentMonthKwhOverride", "Current month (kWh) - optional, see help"},
    {"totalTillDateKwhOverride", "Total till date (kWh) - optional, see help"},
}};

}  // namespace

// The views copy nothing: they point at constants that live as long as the program, so callers may
// keep them. A key should occur once per table, because auto-map writes by key and a later row
// with a reading would replace the earlier one.
PanelReadouts generatorPanelReadouts() { return kGeneratorPanel; }
PanelReadouts upsGenericPanelReadouts() { return kUpsGenericPanel; }
PanelReadouts solarGenericPanelReadouts() { return kSolarGenericPanel; }
PanelReadouts energyMeterReadouts() { return kEnergyMeter; }

// Copies the matching rows into a new list that the caller owns; their texts still point at the
// table's own. For the generic UPS panel, "three" gives all 23 rows and "single" gives 15, without
// the eight L2 and L3 rows. The generator and solar tables have no three-phase rows, so they come
// back whole for every phase type.
std::vector<PanelReadout> readoutsShownFor(PanelReadouts readouts, std::string_view phaseType) {
  std::vector<PanelReadout> shown;
  for (const PanelReadout& readout : readouts) {
    // The match is exact: an empty, unknown or differently cased phase type such as "Three" counts
    // as not three-phase and keeps just the common rows.
    if (readout.group == PhaseGroup::Common || phaseType == "three") shown.push_back(readout);
  }
  return shown;
}

}  // namespace orbisane
