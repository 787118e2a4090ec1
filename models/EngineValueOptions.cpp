/*
 * Turns the settings of the gateway's managers into picker options. Most builders join a table of
 * keys and texts with an id prefix and a label taken from the settings, through addFields;
 * watering gives one fixed option and the recorder lists its channels. The solar, UPS, genset and
 * AC builders give an empty list without a Modbus device id, while the grid meter goes by its
 * mapped rows. Options come out in table order, and nothing is kept between calls, so a result
 * depends on the argument alone.
 */
#include "models/EngineValueOptions.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "models/PickableFields.h"

namespace orbisane {

namespace {

// A key becomes the end of an option id, as in "system:solar:acPowerKw", so changing one changes
// the id that bindings refer to; the text beside it is only shown. The array size must match the
// rows: too small does not compile, too large leaves blank rows at the end that would be offered
// as well.
constexpr std::array<PickableField, 11> kSolarFields = {{
    {"stateText", "State"},
    {"acPowerKw", "AC power"},
    {"dcPowerKw", "DC power"},
    {"lifetimeActiveEnergyKwh", "Lifetime energy"},
    {"acVoltageAN", "AC voltage"},
    {"acCurrentTotal", "AC current"},
    {"acFrequency", "AC frequency"},
    {"cabinetTemperature", "Cabinet temperature"},
    {"mppt1DcVoltage", "MPPT1 DC voltage"},
    {"mppt1DcCurrent", "MPPT1 DC current"},
    {"mppt1DcPower", "MPPT1 DC power"},
}};

// Some keys, such as "mode" and "batteryVoltage", also stand in the genset table; the
// "system:ups:" prefix keeps their ids apart.
constexpr std::array<PickableField, 14> kUpsFields = {{
    {"mode", "Mode"},
    {"alarmText", "Alarm"},
    {"loadPercentL1", "Load percent L1"},
    {"loadPercentTotal", "Load percent total"},
    {"batteryCapacity", "Battery capacity"},
    {"outputVoltageL1", "Output voltage L1"},
    {"outputCurrentL1", "Output current L1"},
    {"outputFrequency", "Output frequency"},
    {"batteryVoltage", "Battery voltage"},
    {"temperature", "Temperature"},
    {"backupTimeRemaining", "Backup time remaining"},
    {"inputMainsVoltageL1", "Input mains voltage L1"},
    {"outputActivePower", "Output active power"},
    {"inputMainsFrequency", "Input mains frequency"},
}};

// Offered for every driver. The DeepSea rows go under the same id prefix, so a key may stand in
// only one of the two tables, or two options would share an id.
constexpr std::array<PickableField, 16> kGensetFields = {{
    {"mode", "Mode"},
    {"alarmText", "Alarm"},
    {"processStatusText", "Status"},
    {"speed", "Speed (RPM)"},
    {"batteryVoltage", "Battery voltage"},
    {"chargingVoltage", "Charging voltage"},
    {"frequency", "Frequency"},
    {"voltageL1", "Voltage L1"},
    {"voltageL2", "Voltage L2"},
    {"voltageL3", "Voltage L3"},
    {"currentL1", "Current L1"},
    {"currentL2", "Current L2"},
    {"currentL3", "Current L3"},
    {"currentTotal", "Current total"},
    {"activePowerTotal", "Active power total"},
    {"fuelLevel", "Fuel level"},
}};

// What a DeepSea controller reports beyond the common values.
constexpr std::array<PickableField, 24> kDeepSeaGensetFields = {{
    {"coolantTemp", "Coolant temperature (degC)"},
    {"oilTemp", "Oil temperature (degC, DSE 7xxx / 8xxx)"},
    {"oilPressureBar", "Oil pressure (bar)"},
    {"oilPressure", "Oil pressure (kPa)"},
    {"runHours", "Engine run time (h)"},
    {"starts", "Number of starts"},
    {"energyKwh", "Energy (kWh)"},
    {"loadPercent", "Load (%)"},
    {"powerFactor", "Power factor"},
    {"apparentPowerTotal", "Apparent power total (kVA)"},
    {"reactivePowerTotal", "Reactive power total (kVAr)"},
    {"earthCurrent", "Earth current"},
    {"mainsFrequency", "Mains frequency"},
    {"mainsVoltageL1", "Mains voltage L1"},
    {"mainsVoltageL2", "Mains voltage L2"},
    {"mainsVoltageL3", "Mains voltage L3"},
    {"mainsStateText", "Mains state"},
    {"loadStateText", "Load transfer state"},
    {"stateTimer", "State timer (s)"},
    {"alarmCount", "Number of active alarms"},
    {"alarmSeverity", "Alarm severity"},
    {"shutdownAlarm", "Shutdown alarm (1 / 0)"},
    {"tripAlarm", "Electrical trip alarm (1 / 0)"},
    {"warningAlarm", "Warning alarm (1 / 0)"},
}};

// Repeated for each indoor unit, so two units give 16 options.
constexpr std::array<PickableField, 8> kAcUnitFields = {{
    {"onOff", "On/Off"},
    {"mode", "Mode"},
    {"setpoint", "Setpoint"},
    {"roomTemperature", "Room temperature"},
    {"fanVolume", "Fan volume"},
    {"warning", "Warning"},
    {"malfunction", "Malfunction"},
    {"errorCode", "Error code"},
}};

// Only an empty text is replaced; a label made of spaces is kept as it is.
std::string orFallback(const std::string& text, std::string_view fallback) {
  return text.empty() ? std::string(fallback) : text;
}

// One option per field: id idPrefix + key, label labelPrefix + " - " + text.
void addFields(SystemObjectOptions& options, const std::string& idPrefix, const std::string& labelPrefix,
               std::span<const PickableField> fields, const std::string& group) {
  // With the prefix "system:ups:" and the label "UPS", the row "mode" becomes the id
  // "system:ups:mode" with the text "UPS - Mode". Rows are appended without a check for ids
  // already there, which lets a caller add several tables to one list.
  for (const PickableField& field : fields) {
    options.push_back(
        {idPrefix + std::string(field.key), labelPrefix + " - " + std::string(field.label), group});
  }
}

}  // namespace

SystemObjectOptions EngineValueOptions::configuredSolarSystemObjectOptions(
    const SolarManagerSettings& settings) {
  SystemObjectOptions options;
  if (settings.modbusDeviceId().empty()) return options;
  addFields(options, "system:solar:", orFallback(settings.label(), "Solar"), kSolarFields, "Solar Manager");
  return options;
}

SystemObjectOptions EngineValueOptions::configuredUpsSystemObjectOptions(const UpsManagerSettings& settings) {
  SystemObjectOptions options;
  if (settings.modbusDeviceId().empty()) return options;
  addFields(options, "system:ups:", orFallback(settings.label(), "UPS"), kUpsFields, "UPS Manager");
  return options;
}

SystemObjectOptions EngineValueOptions::configuredGensetSystemObjectOptions(
    const GensetManagerSettings& settings) {
  SystemObjectOptions options;
  if (settings.modbusDeviceId().empty()) return options;
  // Worked out once because both tables below carry the same label.
  const std::string label = orFallback(settings.label(), "Genset");
  addFields(options, "system:genset:", label, kGensetFields, "Genset Manager");
  // An exact comparison: any other spelling of the driver gets the 16 common values instead of all
  // 40.
  if (settings.driver() == "deepsea") {
    addFields(options, "system:genset:", label, kDeepSeaGensetFields, "Genset Manager");
  }
  return options;
}

SystemObjectOptions EngineValueOptions::configuredAcSystemObjectOptions(const AcManagerSettings& settings) {
  SystemObjectOptions options;
  if (settings.modbusDeviceId().empty()) return options;
  for (const AcUnit& unit : settings.units()) {
    // The id follows the unit's place on the bus, not its position in this list or its name, so
    // reordering or renaming units leaves existing ids unchanged.
    const std::string idPrefix = "system:ac:" + std::to_string(unit.flatIndex()) + ":";
    const std::string label = orFallback(unit.name(), "AC Unit") + " (" + unit.address() + ")";
    addFields(options, idPrefix, label, kAcUnitFields, "AC Manager");
  }
  return options;
}

SystemObjectOptions EngineValueOptions::configuredGridMeterSystemObjectOptions(
    const GridMeterSettings& settings) {
  SystemObjectOptions options;
  // Unlike the builders above, this one asks for a mapped row rather than a device id.
  if (!settings.hasAnyMapping()) return options;
  const std::string label = orFallback(settings.label(), "Grid Meter");
  std::vector<PickableField> mapped;
  for (const GridMeterField& row : settings.visibleFields()) {
    // A row has to be both shown and mapped, so a mapping left on a hidden row adds no option
    // here.
    if (settings.isMapped(row.key)) mapped.push_back({row.key, row.label});
  }
  // These two have no rows of their own and depend on the mapping of active power alone. With
  // active power and one voltage shown and mapped, the list holds four options: those two rows,
  // then import and export.
  if (settings.isMapped("activePower")) {
    mapped.push_back({"importPowerKw", "Import power (from grid)"});
    mapped.push_back({"exportPowerKw", "Export power (to grid)"});
  }
  addFields(options, "system:grid:", label, mapped, "Grid Meter");
  return options;
}

SystemObjectOptions EngineValueOptions::configuredWateringSystemObjectOptions(
    const WateringManagerSettings& settings) {
  // Either a zone or the status address is enough, and the number of zones makes no difference to
  // the single option.
  if (settings.zones().empty() && settings.activeZoneStatusGroupAddress().empty()) return {};
  return {{"system:watering:active_zone", "Watering - Active zone", "Watering"}};
}

OptionList EngineValueOptions::configuredHistoryRecorderSystemObjectOptions(
    const std::vector<RecorderChannel>& channels) {
  OptionList options;
  // Goes through putOption rather than a plain append, so a channel id that occurs twice gives one
  // entry, in its first place and with its last text.
  for (const RecorderChannel& channel : channels) putOption(options, channel.id(), channel.optionLabel());
  return options;
}

}  // namespace orbisane
