// The field rules of every record with a field table (RecordFieldsChecks.h), over the energy and utility
// managers and their items.
#include <string>
#include <tuple>
#include <vector>

#include "core/RecordFieldsChecks.h"
#include "models/EngineBlockHolders.h"

namespace record_fields_manager_test {

using namespace orbisane;
using orbisane::testing::record_fields::engine;
using orbisane::testing::record_fields::RecordCase;

namespace {

// Builds the table on the first call and hands the same object to later calls. A tuple holds the
// rows because RecordCase<AcUnit>, RecordCase<Tank> and the rest are different types, which a
// vector could not mix; whoever walks it has to unpack it at compile time. A record that gets a
// field table is checked here once it has a row, and a key added to a record, or moved in it, has
// to be added or moved in that row's written list too, because the list is ordered.
const auto& records() {
  // Designated initialisers have to follow the order of the members in RecordCase, so base comes
  // before samples and samples before ownRules. A settings record that holds a list gives one
  // small item in samples, and the item carries the keys its own row names in base: zones is
  // [{"id": "zone-1"}] because WateringZone has {"id": "zone-1"} as its base. In
  // Json::array({{{"id", "zone-1"}}}) the outer braces are the list, the next pair the object and
  // the inner pair one key with its value. Keys named in ownRules, here the ids, are left to other
  // tests.
  static const auto table = std::tuple{
      RecordCase<AcUnit>{.name = "AcUnit",
                         .mode = ReadMode::Strict,
                         .written = {"id", "name", "group", "unitInGroup", "location"},
                         .base = {{"id", "ac-unit-1"}},
                         .ownRules = {"id"}},
      RecordCase<GateConfig>{
          .name = "GateConfig",
          .mode = ReadMode::Lenient,
          .written = {"id", "name", "enabled", "pulseMode", "closedInput", "commands", "pulseMs",
                      "travelOpenSec", "travelCloseSec", "marginSec", "afterStop", "autoClose"},
          .samples =
              {{"pulseMode", "open-close"},
               {"afterStop", "same"},
               {"commands",
                {{"open", {{"commandId", "knx-send-bit-dpt-1"}, {"parameters", {{"groupAddress", "1/1/1"}}}}},
                 {"close",
                  {{"commandId", "knx-send-bit-dpt-1"}, {"parameters", {{"groupAddress", "1/1/2"}}}}}}}},
          .writtenByOwnRule = true},
      RecordCase<WateringZone>{.name = "WateringZone",
                               .mode = ReadMode::Strict,
                               .written = {"id", "name", "groupAddress", "feedbackAddress", "defaultTime"},
                               .base = {{"id", "zone-1"}},
                               .ownRules = {"id"}},
      RecordCase<RetentionPolicy>{
          .name = "RetentionPolicy", .mode = ReadMode::Strict, .written = {"action", "intervalMinutes"}},
      RecordCase<RecorderChannel>{
          .name = "RecorderChannel",
          .mode = ReadMode::Strict,
          .written = {"id", "name", "unit", "factor", "source", "dataType", "groupAddress", "valueId",
                      "recordPolicy", "intervalSeconds", "changePercent", "valueMode", "retention"},
          .base = {{"id", "history-channel-1"}},
          .samples = {{"retention",
                       {{"after1Week", {{"action", "discard"}}}, {"after10Years", Json::object()}}}},
          .ownRules = {"id"}},
      RecordCase<StoredValue>{
          .name = "StoredValue",
          .mode = ReadMode::Strict,
          .written = {"id", "name", "groupAddress", "dataType", "persistent", "readableFromBus",
                      "readAtStartup", "writeAtStartup", "startupWriteOrder", "includeInScheduledPublish"},
          .base = {{"id", "stored-value-1"}},
          .ownRules = {"id"}},
      RecordCase<DisplaySensorMapping>{
          .name = "DisplaySensorMapping",
          .mode = ReadMode::Strict,
          .written = {"id", "userId", "temperatureGroupAddress", "humidityGroupAddress"},
          .ownRules = {"id"}},
      RecordCase<GateInput>{.name = "GateInput",
                            .mode = ReadMode::Lenient,
                            .written = {"source", "groupAddress", "dataType", "contact"},
                            .samples = {{"source", "system"}, {"contact", "nc"}},
                            .writtenByOwnRule = true},
      RecordCase<GateCommand>{.name = "GateCommand",
                              .mode = ReadMode::Lenient,
                              .written = {"commandId", "parameters"},
                              .samples = {{"commandId", "modbus-run-command"}}},
      RecordCase<Tank>{.name = "Tank",
                       .mode = ReadMode::Strict,
                       .written = {"id", "name", "waterLevelValueId", "lengthM", "widthM", "heightM",
                                   "pumpGroupAddress", "pumpFeedbackAddress", "startPumpHeightM",
                                   "stopPumpHeightM", "cleaningGateAddress", "enabled"},
                       .base = {{"id", "tank-1"}},
                       .ownRules = {"id"}},
      RecordCase<LoadItem>{
          .name = "LoadItem",
          .mode = ReadMode::Strict,
          .written = {"id", "name", "color", "icon", "nominalPowerW", "protocol", "controlAddress",
                      "meteringEnabled", "meteringAddress", "priority", "shedEnabled"},
          .base = {{"id", "load-1"}},
          .ownRules = {"id"}},
      RecordCase<FlowSignal>{
          .name = "FlowSignal",
          .mode = ReadMode::Strict,
          .written = {"protocol", "groupAddress", "modbusRegister", "mqttTopic", "gewissAddress", "unit"}},
      RecordCase<PowerFlowGridSettings>{.name = "PowerFlowGridSettings",
                                        .mode = ReadMode::Strict,
                                        .written = {"consumedPower", "consumedEnergy", "exportedEnergy"}},
      RecordCase<PowerFlowSolarSettings>{
          .name = "PowerFlowSolarSettings",
          .mode = ReadMode::Strict,
          .written = {"source", "inverterIp", "inverterPort", "productionPower", "producedEnergy"}},
      RecordCase<PowerFlowBatterySettings>{
          .name = "PowerFlowBatterySettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "stateOfCharge", "storedEnergy", "flowPower"}},
      RecordCase<WateringManagerSettings>{
          .name = "WateringManagerSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "safetyDelaySeconds", "usePumpControl", "pumpGroupAddress",
                      "pumpFeedbackGroupAddress", "activeZoneStatusGroupAddress", "useRainDetection",
                      "rainDetectionGroupAddress", "rainDetectedValue", "zones"},
          .samples = {{"zones", Json::array({{{"id", "zone-1"}}})}}},
      RecordCase<PowerFlowManagerSettings>{
          .name = "PowerFlowManagerSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "balancingLimitW", "loadBalancingEnabled", "grid", "solar",
                      "battery", "dashboardSections", "dashboardRanges", "loads"},
          .samples = {{"loads", Json::array({{{"id", "load-1"}}})}}},
      RecordCase<HistoryRecorderSettings>{
          .name = "HistoryRecorderSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "storageTarget", "channels"},
          .samples = {{"channels", Json::array({{{"id", "history-channel-1"}}})}}},
      RecordCase<ValueStoreSettings>{
          .name = "ValueStoreSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "busPublishRequestEnabled", "busPublishRequestGroupAddress",
                      "busPublishRequestValue", "scheduledPublishEnabled", "scheduledPublishIntervalSeconds",
                      "values"},
          .samples = {{"values", Json::array({{{"id", "stored-value-1"}}})}}},
      RecordCase<WaterTankPumpControlSettings>{.name = "WaterTankPumpControlSettings",
                                               .mode = ReadMode::Strict,
                                               .written = {"enabled", "tanks"},
                                               .samples = {{"tanks", Json::array({{{"id", "tank-1"}}})}}},
      RecordCase<SolarManagerSettings>{.name = "SolarManagerSettings",
                                       .mode = ReadMode::Strict,
                                       .written = {"enabled", "label", "modbusDeviceId", "capacityKw"}},
      RecordCase<UpsManagerSettings>{.name = "UpsManagerSettings",
                                     .mode = ReadMode::Strict,
                                     .written = {"enabled", "label", "modbusDeviceId"}},
      RecordCase<GridMeterSettings>{.name = "GridMeterSettings",
                                    .mode = ReadMode::Strict,
                                    .written = {"enabled", "label", "source", "phaseType", "powerUnit",
                                                "addresses", "dpts", "bindings"},
                                    .samples = {{"source", "modbus"}, {"powerUnit", "W"}}},
      RecordCase<DisplaySensorsSettings>{.name = "DisplaySensorsSettings",
                                         .mode = ReadMode::Strict,
                                         .written = {"enabled", "label", "displays"},
                                         .samples = {{"displays", Json::array({{{"id", "display-1"}}})}}},
      RecordCase<GensetManagerSettings>{
          .name = "GensetManagerSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "modbusDeviceId", "capacityKw", "driver", "writePassword"},
          .samples = {{"driver", "deepsea"}, {"writePassword", "1234"}}},
      RecordCase<AcManagerSettings>{
          .name = "AcManagerSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "driver", "modbusDeviceId", "units"},
          .samples = {{"driver", "lg"}, {"units", Json::array({{{"id", "ac-unit-1"}}})}}},
      RecordCase<GateControllerSettings>{
          .name = "GateControllerSettings",
          .mode = ReadMode::Tolerant,
          .written = {"enabled", "label", "gates"},
          // A gate is written with the command of its mode's button.
          .samples = {{"gates",
                       Json::array({{{"id", "gate-5"}, {"commands", {{"toggle", Json::object()}}}}})}}},
  };
  // The return type is a const reference, so the rows are not copied and keep their addresses
  // until the program ends. Code that stores a reference to a row or to one of its Json values can
  // therefore use it after this call has returned.
  return table;
}

}  // namespace

// The first argument names the test suite, and the second is the function itself, passed by name
// and not called here. The line has to come after records() and inside this namespace for that
// name to be found. RecordFieldsProjectTest.cpp has a records() of its own in
// record_fields_project_test and uses another suite name, so the two tables and their results stay
// apart. A test written by hand can join the suite by using the same suite name, as that file
// does.
RECORD_FIELD_RULE_TESTS(RecordFieldsOfManager, records)

}  // namespace record_fields_manager_test
