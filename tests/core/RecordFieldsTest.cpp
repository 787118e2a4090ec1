// One table of every record with a field table, and the reading and writing rules checked for each
// of their fields at once: a missing key, null, a value of the wrong kind, ranges, a round trip with
// keys the tool does not know, and the order of the keys written.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "models/AppSettings.h"
#include "models/AppleTvSettings.h"
#include "models/BacnetSettings.h"
#include "models/EngineBlockHolders.h"
#include "models/HueSettings.h"
#include "models/IrSettings.h"
#include "models/KnxGroupAddress.h"
#include "models/LutronSettings.h"
#include "models/NetworkIoGatewaySettings.h"
#include "models/NetworkMonitorSettings.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "models/ZigbeeSettings.h"

using namespace orbisane;

namespace {

// What the tests need to know about one record beyond its field table. The record type is a
// template argument, so each case has a type of its own and the checks reach the record through
// Type. The members after written have defaults, so a plain record needs just a name, a mode and
// its keys. The order of the members matters, because the rows below use designated initialisers,
// which must follow it.
template <class Record>
struct RecordCase {
  using Type = Record;
  // Put into the trace of each check, so a failure in one generic test says which record it came
  // from.
  const char* name;
  // A row of the field table may carry a mode of its own, which then wins over this one; see the
  // tests that use row.mode.value_or.
  ReadMode mode;                           // how the record reads a value of the wrong kind
  // Compared as a whole list, so a missing key, an extra one or two swapped ones fail. For a field
  // kept inside a nested object the name of that object stands here, once.
  std::vector<std::string> written;        // the keys of the default record's JSON, in order
  // Reads in the tests start from this map, so that a failure comes from the field under test and
  // not from a required key that is absent. When it is empty, the record is also expected to read
  // from null.
  Json base = Json::object();              // the smallest map the record reads (its required keys)
  // Looked up by the field's key alone, even when the field lives in a nested object. An entry
  // must read to something other than the field's default, because the round trip test checks that
  // the two differ.
  Json samples = Json::object();           // values for the keys that take only some values of their kind
  // The tests on missing, wrong and out of range values skip these keys. The fields are still set
  // and written with samples in the round trip and order tests; just the comparison of the value
  // read is left out there.
  std::vector<std::string> ownRules = {};  // keys whose reading rule the record's own tests check
  // Used for the expected text of a record that writes unknown keys after its own. LogicSheet, for
  // example, is expected to write "live" for simulationMode whatever sample was put into the map.
  Json writtenAs = Json::object();         // keys the record always writes with the same value
  // The record decides by its other fields which keys it writes (a gate input writes the address of
  // its source only); its own tests check the keys it writes.
  bool writtenByOwnRule = false;

  // A plain search through the list, which is empty or a few keys long. An empty list gives false,
  // so the field gets all the general checks.
  bool hasOwnRule(std::string_view key) const {
    return std::find(ownRules.begin(), ownRules.end(), key) != ownRules.end();
  }
  // The base map with the entries of the other map set over it.
  Json over(const Json& map) const {
    // A copy, so the shared case in the static table stays as it was for the next field.
    Json merged = base;
    // The merge goes one level deep: a key in both maps takes the whole value of the second,
    // nested objects included. With base {"id": "zone-1"} and map {"name": null} the result is
    // {"id": "zone-1", "name": null}; the null is kept as a value and does not remove the key.
    for (const auto& [key, value] : map.items()) merged[key] = value;
    return merged;
  }
};

// A block record of the tests whose label must be a text when present, as some engines read a few
// of their fields strictly; `spare` is not in its table.
struct StrictLabelRecord : BlockRecord<StrictLabelRecord> {
  // A number here is an error and not a reason to fall back to the default, through the readAs
  // call in the table.
  ReadOnly<std::string> label;
  // Has no mode of its own, so it follows the record: a value of the wrong kind gives 502.
  ReadOnly<int> port{502};
  // Left out of the table on purpose of the last test, which expects with() to refuse a member
  // that has no row.
  ReadOnly<int> spare;

  // Rows in the order in which the keys are expected when they are written. The body of a member
  // function sees the complete class, so &R::label and &R::port can be taken here although the
  // function is declared inside the struct.
  static const auto& fields() {
    using R = StrictLabelRecord;
    // Static, so the rows live as long as the program; the order test keeps references to rows
    // after the walk over them has ended.
    static const auto table = std::tuple{
        field("label", &R::label).readAs(ReadMode::Strict),
        field("port", &R::port),
    };
    // Returned by reference, so callers see the one table and not copies of its rows.
    return table;
  }
};

// Short form for a record that reads tolerantly and whose default JSON has no keys. The other
// members keep their defaults, so no field is skipped and no required key is added to the maps.
template <class Record>
RecordCase<Record> engine(const char* name) {
  // The empty third value is the written list: the order test then expects keysOf() of a default
  // record to be empty as well.
  return {name, ReadMode::Tolerant, {}};  // an engine never set up writes nothing
}

// The key list of ModbusDatapoint, kept out of the table because of its length. The order is part
// of the check. The table copies this vector when records() first runs, which happens inside a
// running test, after the objects at namespace scope have been set up.
const std::vector<std::string> kModbusDatapointKeys = {"id",
                                                       "name",
                                                       "address",
                                                       "readFunction",
                                                       "writeFunction",
                                                       "dataType",
                                                       "registerCount",
                                                       "scale",
                                                       "offset",
                                                       "unit",
                                                       "pollEnabled",
                                                       "wordOrder",
                                                       "valueId",
                                                       "publishToKnx",
                                                       "knxGroupAddress",
                                                       "knxDpt",
                                                       "publishOnChangeOnly",
                                                       "publishMinDelta"};

// The single source for the generic tests below: they contain no record names, so a record is
// covered by adding a row here and is not looked at without one. A tuple is needed since the rows
// have different types; forEveryField() and forEveryRecord() unpack it.
const auto& records() {
  // Built once, on the first call. Lists in samples hold an item that its own record can read:
  // channels is [{"id": "history-channel-1"}], the same id as in the base of RecorderChannel. The
  // sample values are also chosen to come back from toJson() unchanged, because the round trip
  // compares text. That is why a HueSettings device gives both the name "D" and the key "d":
  // without the key, the slug of the name would appear in the output and the two texts would
  // differ.
  static const auto table = std::tuple{
      RecordCase<PanelSpec>{"PanelSpec",
                            ReadMode::Strict,
                            {"id", "name", "fontType", "fontSize", "pictureLabel", "pictureAssetPath",
                             "scale", "resolutionProfile", "orientation", "theme"}},
      RecordCase<PageSpec>{
          "PageSpec",
          ReadMode::Strict,
          {"id", "panelId", "name", "fontType", "fontSize", "index", "isPopup", "popupSizePercent"}},
      RecordCase<KnxGroupAddress>{"KnxGroupAddress", ReadMode::Strict, {"address", "name", "dpt"}},
      RecordCase<AppSettings>{"AppSettings", ReadMode::Tolerant, {}},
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
      RecordCase<SipIntercomDevice>{.name = "SipIntercomDevice",
                                    .mode = ReadMode::Strict,
                                    .written = {"id",
                                                "label",
                                                "deviceType",
                                                "sipUsername",
                                                "sipPassword",
                                                "targetRingGroupId",
                                                "commandToExecute",
                                                "ipAddress",
                                                "username",
                                                "password",
                                                "rtspUrl",
                                                "snapshotUrl",
                                                "missedRingCaptureEnabled",
                                                "missedRingDelaySeconds",
                                                "missedRingDisplayMode",
                                                "missedRingTargetPageId",
                                                "ringtoneEnabled",
                                                "ringtoneId",
                                                "externalTriggerGroupAddress",
                                                "externalTriggerValue",
                                                "externalTriggerPulseSeconds",
                                                "ringPageNavigationEnabled",
                                                "ringPageFunctionId",
                                                "ringPageTargetPageId"},
                                    .base = {{"id", "sip-intercom-1"}},
                                    .ownRules = {"id"}},
      RecordCase<SipAccount>{.name = "SipAccount",
                             .mode = ReadMode::Strict,
                             .written = {"id", "label", "extension", "password"},
                             .base = {{"id", "sip-account-1"}},
                             .ownRules = {"id"}},
      RecordCase<SipRingGroup>{.name = "SipRingGroup",
                               .mode = ReadMode::Strict,
                               .written = {"id", "label", "ringGroupNumber", "accountIds", "commandToExecute",
                                           "ringtoneEnabled", "ringtoneId", "externalTriggerGroupAddress",
                                           "externalTriggerValue", "externalTriggerPulseSeconds"},
                               .base = {{"id", "sip-ring-group-1"}},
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
      RecordCase<MqttBinding>{.name = "MqttBinding",
                              .mode = ReadMode::Strict,
                              .written = {"id", "topic", "direction", "qos", "sourceKind", "groupAddress",
                                          "dpt", "valueId", "payloadFormat", "jsonPath"},
                              .ownRules = {"id"}},
      RecordCase<SunTimesEventsSettings>{.name = "SunTimesEventsSettings",
                                         .mode = ReadMode::Strict,
                                         .written = {"componentEnabled", "systemFunction"},
                                         .samples = {{"timeEvents", Json::array({{{"eventId", "dusk"}}})}}},
      RecordCase<TimeEvent>{.name = "TimeEvent",
                            .mode = ReadMode::Strict,
                            .written = {"name", "eventId", "offset", "actions", "sendEventTimeOnBus",
                                        "eventTimeGroupAddress", "eventTimeDataType"},
                            .samples = {{"actions", Json::array({{{"id", "action-1"}}})}},
                            .ownRules = {"eventId"}},
      RecordCase<KnxAction>{.name = "KnxAction",
                            .mode = ReadMode::Strict,
                            .written = {"id", "systemCommandId", "parameters"},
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
      RecordCase<KnxEngineSettings>{"KnxEngineSettings",
                                    ReadMode::Strict,
                                    {"enabled", "label", "knxNetIpInterfaceEnabled", "knxNetIpRoutingEnabled",
                                     "knxNetIpDiscoveryEnabled", "knxNetIpClientCount"}},
      RecordCase<NetworkRequestParameter>{.name = "NetworkRequestParameter",
                                          .mode = ReadMode::Strict,
                                          .written = {"id", "name", "value"},
                                          .base = {{"id", "nio-param-1"}},
                                          .ownRules = {"id"}},
      RecordCase<NetworkInput>{
          .name = "NetworkInput",
          .mode = ReadMode::Strict,
          .written = {"id",
                      "name",
                      "valueId",
                      "mode",
                      "httpMethod",
                      "url",
                      "requestParameters",
                      "listenerProtocol",
                      "listenerPort",
                      "separator",
                      "refreshSeconds",
                      "timeoutMs",
                      "retries",
                      "dataFormatInput",
                      "responseFormatType",
                      "responsePath",
                      "stringExtractionMode",
                      "stringRegex",
                      "substringStartMode",
                      "substringStartIndex",
                      "substringStartText",
                      "substringEndMode",
                      "substringEndIndex",
                      "substringEndText",
                      "substringLength",
                      "valuePart",
                      "castValueTo",
                      "trimResponse",
                      "updateCondition",
                      "useKnxGateway",
                      "knxGroupAddress",
                      "knxDataType",
                      "useCredentials",
                      "username",
                      "password",
                      "customHeaders"},
          .base = {{"id", "nio-input-1"}},
          .samples = {{"requestParameters", Json::array({{{"id", "nio-param-1"}, {"name", "unit"}}})}},
          .ownRules = {"id", "previewValue"}},
      RecordCase<NetworkOutput>{
          .name = "NetworkOutput",
          .mode = ReadMode::Strict,
          .written = {"id", "name", "commandType", "target", "payload", "timeoutMs", "retries",
                      "refreshSeconds", "useCredentials", "username", "password", "customHeaders",
                      "useKnxGateway", "triggerGroupAddress", "dataFormatOutput"},
          .base = {{"id", "nio-output-1"}},
          .ownRules = {"id"}},
      RecordCase<NetworkIoGatewaySettings>{
          .name = "NetworkIoGatewaySettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "defaultTimeoutMs", "useKnxGateway", "inputs", "outputs"},
          .samples = {{"inputs", Json::array({{{"id", "nio-input-1"}}})},
                      {"outputs", Json::array({{{"id", "nio-output-1"}}})}}},
      RecordCase<NetworkNode>{.name = "NetworkNode",
                              .mode = ReadMode::Strict,
                              .written = {"id", "name", "type", "ip", "mac", "parentId", "port", "enabled"},
                              .samples = {{"type", "nas"}},
                              .ownRules = {"id"}},
      RecordCase<NetworkMonitorSettings>{
          .name = "NetworkMonitorSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "intervalSec", "failThreshold", "internetEnabled", "internetTargets",
                      "nodes"},
          .samples = {{"nodes", Json::array({{{"id", "net-node-1"}, {"type", "nas"}}})}}},
      RecordCase<ZigbeeGang>{.name = "ZigbeeGang",
                             .mode = ReadMode::Strict,
                             .written = {"id", "valueId", "publishToKnx", "knxGroupAddress"},
                             .ownRules = {"id"}},
      RecordCase<ZigbeeFunctionBinding>{
          .name = "ZigbeeFunctionBinding",
          .mode = ReadMode::Strict,
          .written = {"id", "function", "type", "valueId", "publishToKnx", "knxGroupAddress"},
          .ownRules = {"id"}},
      RecordCase<ZigbeeDevice>{.name = "ZigbeeDevice",
                               .mode = ReadMode::Strict,
                               .written = {"id",
                                           "name",
                                           "ieeeAddr",
                                           "kind",
                                           "enabled",
                                           "onOffValueId",
                                           "publishOnOffToKnx",
                                           "onOffKnxGroupAddress",
                                           "twoGang",
                                           "onOff2ValueId",
                                           "publishOnOff2ToKnx",
                                           "onOff2KnxGroupAddress",
                                           "extraGangs",
                                           "brightnessValueId",
                                           "publishBrightnessToKnx",
                                           "brightnessKnxGroupAddress",
                                           "colorValueId",
                                           "publishColorToKnx",
                                           "colorKnxGroupAddress",
                                           "occupancyValueId",
                                           "publishOccupancyToKnx",
                                           "occupancyKnxGroupAddress",
                                           "temperatureValueId",
                                           "publishTemperatureToKnx",
                                           "temperatureKnxGroupAddress",
                                           "humidityValueId",
                                           "publishHumidityToKnx",
                                           "humidityKnxGroupAddress",
                                           "functionBindings"},
                               .base = {{"id", "zigbee-device-1"}},
                               .samples = {{"kind", "rgb-light"},
                                           {"extraGangs", Json::array({{{"id", "g-1"}}})},
                                           {"functionBindings", Json::array({{{"id", "f-1"}}})}},
                               .ownRules = {"id"}},
      RecordCase<ZigbeeSettings>{.name = "ZigbeeSettings",
                                 .mode = ReadMode::Strict,
                                 .written = {"enabled", "label", "panId", "channel", "devices"},
                                 .samples = {{"devices", Json::array({{{"id", "zigbee-device-1"}}})}}},
      RecordCase<ModbusDatapoint>{.name = "ModbusDatapoint",
                                  .mode = ReadMode::Strict,
                                  .written = kModbusDatapointKeys,
                                  .ownRules = {"id"}},
      RecordCase<ModbusCommand>{
          .name = "ModbusCommand",
          .mode = ReadMode::Strict,
          .written = {"id", "name", "functionCode", "startAddress", "values", "commandId"},
          .ownRules = {"id"}},
      RecordCase<ModbusDevice>{.name = "ModbusDevice",
                               .mode = ReadMode::Strict,
                               .written = {"id", "name", "driverId", "slaveId", "enabled", "timeoutMs",
                                           "retries", "datapoints", "commands"},
                               .samples = {{"datapoints", Json::array({{{"id", "dp-1"}}})},
                                           {"commands", Json::array({{{"id", "c-1"}}})}},
                               .ownRules = {"id"}},
      RecordCase<SerialInterfaceSettings>{.name = "SerialInterfaceSettings",
                                          .mode = ReadMode::Strict,
                                          .written = {"enabled", "label", "devicePath", "baudRate",
                                                      "dataBits", "parity", "stopBits", "modbusDevices"},
                                          .samples = {{"modbusDevices", Json::array({{{"id", "mb-1"}}})}}},
      RecordCase<ModbusTcpSettings>{.name = "ModbusTcpSettings",
                                    .mode = ReadMode::Strict,
                                    .written = {"enabled", "label", "modbusDevices"},
                                    .samples = {{"modbusDevices", Json::array({{{"id", "mb-1"}}})}}},
      RecordCase<CanSignal>{
          .name = "CanSignal",
          .mode = ReadMode::Strict,
          .written = {"id", "name", "canId", "dataType", "startByte", "bitIndex", "byteOrder", "scale",
                      "offset", "unit", "valueId", "publishToKnx", "knxGroupAddress", "knxDpt"},
          .ownRules = {"id"}},
      RecordCase<CanCommand>{.name = "CanCommand",
                             .mode = ReadMode::Strict,
                             .written = {"id", "name", "canId", "data", "triggerGroupAddress"},
                             .ownRules = {"id"}},
      RecordCase<BacnetPoint>{
          .name = "BacnetPoint",
          .mode = ReadMode::Lenient,
          .written = {"id", "key", "name", "type", "instance", "scale", "unit", "writable"},
          .samples = {{"type", "binary-value"}},
          .ownRules = {"key", "name", "type", "scale", "writable"}},
      RecordCase<BacnetDevice>{
          .name = "BacnetDevice",
          .mode = ReadMode::Lenient,
          .written = {"id", "name", "key", "enabled", "address", "writePriority", "points"},
          // A point of a type that cannot be written is written with "writable": false.
          .samples = {{"points",
                       Json::array({{{"id", "p-1"}, {"key", "p"}, {"name", "P"}, {"writable", false}}})}},
          .ownRules = {"name", "key"}},
      RecordCase<BacnetMstpSettings>{.name = "BacnetMstpSettings",
                                     .mode = ReadMode::Lenient,
                                     .written = {"enabled", "device", "baudRate", "mac", "maxMaster"},
                                     .samples = {{"baudRate", 19200}},
                                     .ownRules = {"baudRate"}},
      RecordCase<MqttClientSettings>{
          .name = "MqttClientSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "brokerMode", "host", "port", "useCredentials", "username",
                      "password", "bindings", "hassDiscoveryEnabled", "hassDiscoveryPrefix"},
          .samples = {{"bindings", Json::array({{{"id", "mqtt-binding-1"}}})}}},
      RecordCase<MqttBrokerSettings>{
          .name = "MqttBrokerSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "port", "requireAuthentication", "username", "password"}},
      RecordCase<CanSettings>{
          .name = "CanSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "device", "bitrate", "listenOnly", "signals", "commands"},
          .samples = {{"signals", Json::array({{{"id", "s-1"}}})},
                      {"commands", Json::array({{{"id", "c-1"}}})}}},
      RecordCase<GateControllerSettings>{
          .name = "GateControllerSettings",
          .mode = ReadMode::Tolerant,
          .written = {"enabled", "label", "gates"},
          // A gate is written with the command of its mode's button.
          .samples = {{"gates",
                       Json::array({{{"id", "gate-5"}, {"commands", {{"toggle", Json::object()}}}}})}}},
      RecordCase<HueBridge>{.name = "HueBridge", .mode = ReadMode::Loose, .written = {"id", "name", "host"}},
      RecordCase<HueDevice>{.name = "HueDevice",
                            .mode = ReadMode::Loose,
                            .written = {"id", "bridge", "kind", "resourceId", "name", "key", "enabled"},
                            .samples = {{"kind", "scene"}},
                            .ownRules = {"key"}},  // an empty key is the slug of the written name
      RecordCase<HueSettings>{.name = "HueSettings",
                              .mode = ReadMode::Loose,
                              .written = {"enabled", "label", "bridges", "devices"},
                              // a device written without a key reads the slug of its written name
                              .samples = {{"devices", Json::array({{{"name", "D"}, {"key", "d"}}})}}},
      RecordCase<BacnetSettings>{
          .name = "BacnetSettings",
          .mode = ReadMode::Lenient,
          .written = {"enabled", "label", "port", "pollSec", "mstp", "devices"},
          .samples = {{"devices", Json::array({{{"id", "bacnet-1"}, {"key", "d"}, {"name", "D"}}})}}},
      RecordCase<LutronButton>{
          .name = "LutronButton", .mode = ReadMode::Loose, .written = {"component", "name"}},
      RecordCase<LutronDevice>{
          .name = "LutronDevice",
          .mode = ReadMode::Loose,
          .written = {"id", "name", "key", "kind", "integrationId", "enabled", "buttons"},
          .samples = {{"kind", "keypad"}},
          // a text holding a whole number counts; an empty key is the slug of the written name
          // (LutronSettingsTest)
          .ownRules = {"integrationId", "key"}},
      RecordCase<LutronKnxOutput>{.name = "LutronKnxOutput",
                                  .mode = ReadMode::Loose,
                                  .written = {"id", "name", "deviceId", "groups"}},
      RecordCase<LutronKnxKey>{
          .name = "LutronKnxKey",
          .mode = ReadMode::Loose,
          .written = {"id", "name", "deviceId", "component", "function", "led", "scene", "groups"},
          .samples = {{"function", "scene-save"}, {"led", "off"}}},
      RecordCase<LutronSettings>{
          .name = "LutronSettings",
          .mode = ReadMode::Loose,
          .written = {"enabled", "label", "system", "host", "port", "username", "password", "devices",
                      "knxOutputs", "knxKeys"},
          .samples = {{"system", "sr"}, {"devices", Json::array({{{"name", "D"}, {"key", "d"}}})}}},
      RecordCase<AppleTvDevice>{.name = "AppleTvDevice",
                                .mode = ReadMode::Loose,
                                .written = {"id", "name", "key", "deviceId", "enabled"},
                                .ownRules = {"key"}},  // an empty key is the slug of the written name
      RecordCase<AppleTvSettings>{.name = "AppleTvSettings",
                                  .mode = ReadMode::Loose,
                                  .written = {"enabled", "label", "devices"},
                                  .samples = {{"devices", Json::array({{{"name", "D"}, {"key", "d"}}})}}},
      RecordCase<IrBroker>{.name = "IrBroker",
                           .mode = ReadMode::Loose,
                           .written = {"mode", "host", "port", "username", "password"},
                           .samples = {{"mode", "external"}}},
      RecordCase<IrButton>{.name = "IrButton",
                           .mode = ReadMode::Loose,
                           .written = {"id", "name", "function", "slot", "irData"},
                           .samples = {{"function", "mute"}}},
      RecordCase<IrBlaster>{.name = "IrBlaster",
                            .mode = ReadMode::Loose,
                            .written = {"id", "name", "key", "driver", "host", "port", "mac", "enabled"},
                            .samples = {{"driver", "itach"}, {"mac", "a0b1c2d3e4f5"}},
                            .ownRules = {"key"}},  // an empty key is the slug of the written name
      RecordCase<IrDevice>{.name = "IrDevice",
                           .mode = ReadMode::Loose,
                           .written = {"id", "name", "key", "blasterId", "channel", "enabled", "buttons"},
                           // a button read without an id gets a fresh one (StableIdsOnReadTest)
                           .samples = {{"buttons", Json::array({{{"id", "b-1"}}})}},
                           .ownRules = {"key"}},  // an empty key is the slug of the written name
      RecordCase<IrSettings>{.name = "IrSettings",
                             .mode = ReadMode::Loose,
                             .written = {"enabled", "label", "broker", "blasters", "devices"},
                             .samples = {{"blasters", Json::array({{{"name", "B"}, {"key", "b"}}})},
                                         {"devices", Json::array({{{"name", "D"}, {"key", "d"}}})}}},
      RecordCase<SwitchScheduleSettings>{"SwitchScheduleSettings", ReadMode::Strict, {"enabled"}},
      RecordCase<VoiceGatewaySettings>{
          .name = "VoiceGatewaySettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "connectionMode", "appVoiceEnabled", "alexaEnabled",
                      "googleHomeEnabled", "appleHomeEnabled", "defaultLanguage",
                      "confirmationRequiredForSensitiveCommands", "commandTimeoutSeconds"}},
      RecordCase<WateringManagerSettings>{
          .name = "WateringManagerSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "safetyDelaySeconds", "usePumpControl", "pumpGroupAddress",
                      "pumpFeedbackGroupAddress", "activeZoneStatusGroupAddress", "useRainDetection",
                      "rainDetectionGroupAddress", "rainDetectedValue", "zones"},
          .samples = {{"zones", Json::array({{{"id", "zone-1"}}})}}},
      RecordCase<SipGatewaySettings>{
          .name = "SipGatewaySettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "sipPort", "sipAccounts", "ringGroups", "intercomDevices"},
          .samples = {{"sipAccounts", Json::array({{{"id", "sip-account-1"}}})},
                      {"ringGroups", Json::array({{{"id", "sip-ring-group-1"}}})},
                      {"intercomDevices", Json::array({{{"id", "sip-intercom-1"}}})}}},
      RecordCase<PowerFlowManagerSettings>{
          .name = "PowerFlowManagerSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "balancingLimitW", "loadBalancingEnabled", "grid", "solar",
                      "battery", "dashboardSections", "dashboardRanges", "loads"},
          .samples = {{"loads", Json::array({{{"id", "load-1"}}})}}},
      RecordCase<AutomationStep>{.name = "AutomationStep",
                                 .mode = ReadMode::Strict,
                                 .written = {"id", "kind", "groupAddress", "dataType", "value",
                                             "durationFactor", "durationTimeBase"},
                                 .base = {{"id", "automation-step-1"}},
                                 .ownRules = {"id"}},
      RecordCase<AutomationItem>{.name = "AutomationItem",
                                 .mode = ReadMode::Strict,
                                 .written = {"id", "name", "enabled", "triggerGroupAddress", "dataType",
                                             "triggerValue", "onRetrigger", "steps"},
                                 .base = {{"id", "automation-item-1"}},
                                 .samples = {{"steps", Json::array({{{"id", "automation-step-1"}}})}},
                                 .ownRules = {"id"}},
      RecordCase<AutomationSettings>{
          .name = "AutomationSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "automations"},
          .samples = {{"automations", Json::array({{{"id", "automation-item-1"}}})}}},
      RecordCase<RuleCondition>{
          .name = "RuleCondition",
          .mode = ReadMode::Strict,
          .written = {"id", "enabled", "commandId", "operator", "compareValue", "commandParameters"},
          .base = {{"id", "rule-condition-1"}},
          .ownRules = {"id"}},
      RecordCase<RuleGatewayItem>{
          .name = "RuleGatewayItem",
          .mode = ReadMode::Strict,
          .written = {"id", "name", "valueId", "groupAddress", "dataType", "conditions"},
          .base = {{"id", "rule-item-1"}},
          .samples = {{"conditions", Json::array({{{"id", "rule-condition-1"}}})}},
          .ownRules = {"id"}},
      RecordCase<RuleGatewaySettings>{.name = "RuleGatewaySettings",
                                      .mode = ReadMode::Strict,
                                      .written = {"enabled", "label", "evaluationMode", "rules"},
                                      .samples = {{"rules", Json::array({{{"id", "rule-item-1"}}})}}},
      RecordCase<FormulaVariable>{.name = "FormulaVariable",
                                  .mode = ReadMode::Strict,
                                  .written = {"id", "name", "label", "groupAddress", "dataType",
                                              "startupValueMode", "triggerComputation"},
                                  .base = {{"id", "formula-variable-1"}},
                                  .ownRules = {"id"}},
      RecordCase<FormulaExpression>{.name = "FormulaExpression",
                                    .mode = ReadMode::Strict,
                                    .written = {"id", "name", "enabled", "expression", "outputSending",
                                                "outputGroup", "outputDataType", "variables"},
                                    .base = {{"id", "formula-expression-1"}},
                                    .samples = {{"variables", Json::array({{{"id", "formula-variable-1"}}})}},
                                    .ownRules = {"id"}},
      RecordCase<FormulaEngineSettings>{
          .name = "FormulaEngineSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "expressions"},
          .samples = {{"expressions", Json::array({{{"id", "formula-expression-1"}}})}}},
      RecordCase<LogicConnection>{.name = "LogicConnection",
                                  .mode = ReadMode::Strict,
                                  .written = {"id", "name", "sourceNodeId", "sourceConnector", "targetNodeId",
                                              "targetConnector", "targetPort", "enabled"},
                                  .base = {{"id", "logic-wire-1"}},
                                  .ownRules = {"id"}},
      // The pair is repaired to one of the catalogue, and an empty name becomes the type.
      RecordCase<LogicNode>{.name = "LogicNode",
                            .mode = ReadMode::Strict,
                            .written = {"id", "name", "type", "category", "x", "y", "gateEnabled",
                                        "gateInverted", "forceOutputOnGateOpen", "awaitAllInputs",
                                        "inputCount", "outputSending", "triggerOnInput", "config", "notes"},
                            .samples = {{"category", "timer"},
                                        {"type", "Random Generator"},
                                        {"config",
                                         {{"minFactorOn", 2},
                                          {"maxFactorOn", 5},
                                          {"timeBaseOn", "minutes"},
                                          {"minFactorOff", 1},
                                          {"maxFactorOff", 5},
                                          {"timeBaseOff", "seconds"}}}},
                            .ownRules = {"id", "name", "type", "category"}},
      RecordCase<LogicSheet>{
          .name = "LogicSheet",
          .mode = ReadMode::Strict,
          .written = {"id", "name", "enabled", "description", "simulationMode", "gridEnabled", "gridSize",
                      "forceConnectorValueLabels", "valueLabelFadeMs", "nodes", "connections"},
          .samples = {{"nodes", Json::array({{{"id", "logic-node-1"}}})},
                      {"connections", Json::array({{{"id", "logic-wire-1"}}})}},
          .ownRules = {"id", "simulationMode"},
          .writtenAs = {{"simulationMode", "live"}}},
      RecordCase<LogicStudioSettings>{.name = "LogicStudioSettings",
                                      .mode = ReadMode::Strict,
                                      .written = {"enabled", "label", "sheets"},
                                      .samples = {{"sheets", Json::array({{{"id", "logic-sheet-1"}}})}}},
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
      engine<StrictLabelRecord>("StrictLabelRecord"),
  };
  // The helpers keep references to the cases while a test runs, and the order test stores them in
  // its edits, so the table must not be returned by value.
  return table;
}

// Runs the check once for each row of the record's table. The check arrives as a reference to one
// callable that serves all records, and a return inside it ends the work for that one field, not
// for the record.
template <class Case, class Check>
void checkFieldsOf(const Case& recordCase, Check& check) {
  // The lambda is generic because the rows differ in type with the member they describe; it is
  // compiled once for each kind of row.
  forEachField<typename Case::Type>([&](const auto& row) {
    // Gives names such as "GateConfig.pulseMs". The trace belongs to the lambda's scope and is
    // dropped before the next row. For a field in a nested object the name shows the field's key
    // without the object.
    SCOPED_TRACE(std::string(recordCase.name) + "." + std::string(row.key));
    check(recordCase, row);
  });
}

// The counterpart of checkFieldsOf() for checks that need the whole record at once, such as a
// round trip or the order of keys. Such a check walks the fields itself with forEachField.
template <class Case, class Check>
void checkRecord(const Case& recordCase, Check& check) {
  // Ends with this call, so the next record's failures do not carry this name. Checks that walk
  // the fields themselves add the key to the message or leave the trace at the record.
  SCOPED_TRACE(recordCase.name);
  check(recordCase);
}

// Calls check(recordCase, row) for every field of every record, inside a trace naming both.
template <class Check>
void forEveryField(Check check) {
  // std::apply turns the tuple into an argument pack, and the fold over the comma operator calls
  // the helper for each case from left to right. Records are therefore checked in the order of the
  // table, and a failed EXPECT in one does not stop the others.
  std::apply([&](const auto&... recordCase) { (checkFieldsOf(recordCase, check), ...); }, records());
}

// Calls check(recordCase) for every record, inside a trace naming it.
template <class Check>
void forEveryRecord(Check check) {
  // The same left to right fold as in forEveryField(), with one call for each record in place of
  // one for each field.
  std::apply([&](const auto&... recordCase) { (checkRecord(recordCase, check), ...); }, records());
}

// Inside a generic lambda decltype(recordCase) is a const reference, and a reference has no member
// types. The decay removes const and the reference before Type is named.
template <class Case>
using RecordOf = typename std::decay_t<Case>::Type;

// The type of the value a row reads and writes, without const or reference. The tests choose
// samples, wrong values and number checks by it at compile time.
template <class Row>
using ValueOf = typename std::decay_t<Row>::Value;

// True when a const record has a block() that can be called. Such a record is expected to write
// back the map it was read from, with unknown keys and unreadable values still in their places.
// The test is on the shape of the type, so a record gets these stricter checks without a flag in
// its row.
template <class Record>
constexpr bool kKeepsBlock = requires(const Record& record) {
  // Only has to compile; the call is not run.
  record.block();
};

// True for a record that declares unknownKeyRule with the value KeptAfter. Together with
// kKeepsBlock this splits the records into three groups: unknown keys kept in place, kept behind
// the record's own keys, or dropped. The tests ask for the block first, so this one decides among
// the remaining records.
template <class Record>
constexpr bool kKeepsUnknownKeysAfter = [] {
  // The inner requires guards the name: for a record without unknownKeyRule the comparison is
  // discarded instead of failing to compile, and the lambda goes on to return false.
  if constexpr (requires { Record::unknownKeyRule; }) return Record::unknownKeyRule == UnknownKeys::KeptAfter;
  return false;
}();

// False unless the specialisation below matches, so a std::string, although a container of
// characters, is not taken for a list.
template <class T>
struct IsList : std::false_type {};
// Matches a vector of any item, std::vector<std::string> included. Code that treats texts and
// records differently must therefore ask for the vector of texts first, as sample() does.
template <class Item>
struct IsList<std::vector<Item>> : std::true_type {};

// False for plain numbers and other types; the specialisation below decides for optionals. Plain
// numbers are found with std::is_arithmetic at the places that need them.
template <class T>
struct IsOptionalNumber : std::false_type {};
// Takes its answer from the type inside: std::optional<double> is true and
// std::optional<std::string> is false.
template <class T>
struct IsOptionalNumber<std::optional<T>> : std::is_arithmetic<T> {};

// True when T::fromJson accepts a const Json. For a type such as int the expression is not valid,
// which gives false and not a compile error.
template <class T>
constexpr bool kIsRecord = requires(const Json& map) {
  // Not run, just checked for being well formed. Json is not found this way, which is why
  // kIsContainer names it separately.
  T::fromJson(map);
};

// A nested object or list: a lenient read requires its kind as a strict one does.
template <class T>
constexpr bool kIsContainer = std::is_same_v<T, Json> || IsList<T>::value || kIsRecord<T>;

// A value of the field's type that differs from its default.
template <class Case, class Row, class Record>
ValueOf<Row> sample(const Case& recordCase, const Row& row, const Record& defaults) {
  using T = ValueOf<Row>;
  // A reference into defaults, so the caller's record has to outlive this call. The branches below
  // derive their value from it so that the result differs.
  const T& fallback = row.of(defaults);
  // Entries written by hand come first, since a derived value such as "sample source" would not be
  // accepted by a field that takes a few fixed words.
  if (recordCase.samples.contains(row.key)) {
    // Goes through the field reader, so the JSON entry becomes the field's own type, for example a
    // list of records. An entry that could not be read would fall back or throw here, before the
    // check itself starts.
    return field_json::read(JsonFields(recordCase.samples), row.key, fallback);
  }
  // Asked before the numbers because bool counts as arithmetic in C++. Treated as a number, a
  // default of true plus 7 would be true again and so equal to the default.
  if constexpr (std::is_same_v<T, bool>) {
    // The other of the two values, so no entry in samples is needed for a bool.
    return !fallback;
  } else if constexpr (std::is_arithmetic_v<T>) {
    // Stays inside the range, since a value outside would be clamped on reading and the round trip
    // would not match. With a range of 1 to 10, a default of 5 gives 1 and a default of 1 gives
    // 10. The two ends have to differ for this to work.
    if (row.range) return fallback == row.range->min ? row.range->max : row.range->min;
    // With no range there is nothing to clamp: the port of StrictLabelRecord, 502 by default, gets
    // 509. The cast keeps the 7 in the field's own type.
    return fallback + T(7);
  } else if constexpr (std::is_same_v<T, Json>) {
    // A list with one object in it. wrongKind() gives the same type a bare object, so both helpers
    // take a Json field to be one that holds a list.
    return Json::array({Json{{"id", "sample"}}});
  } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    // Has to stand before the branch for other lists, because std::string has no fromJson. The key
    // is part of the text, so two such fields of one record get different values and a mix-up
    // between them would show.
    return T{"sample " + std::string(row.key)};
  } else if constexpr (IsList<T>::value) {
    // One item read from a map with a key it does not know; its own fields keep their defaults. An
    // item with a required key cannot be read from that map, so its list needs an entry in
    // samples, as zones has for WateringZone.
    return T{T::value_type::fromJson(Json{{"sample", std::string(row.key)}})};
  } else if constexpr (IsOptionalNumber<T>::value) {
    // A set value, which differs from an empty optional. A field whose default is itself 7 would
    // need an entry in samples.
    return T{7};
  } else if constexpr (kIsRecord<T>) {
    // The nested record differs from its default through the unknown key it holds on to. One that
    // drops unknown keys would come out equal to the default and fail the round trip test, so it
    // needs an entry in samples.
    return T::fromJson(Json{{"sample", std::string(row.key)}});
  } else if constexpr (std::is_enum_v<T>) {
    // The enumerator after the default: a default with the number 0 gives the one numbered 1. An
    // enum whose default is its last value, or whose numbers have a gap there, needs an entry in
    // samples, because the cast itself does not check that the result has a name.
    return static_cast<T>(static_cast<int>(fallback) + 1);
  } else {
    // The remaining types are texts. The key makes each one different, "sample name" for name and
    // "sample unit" for unit, so a value stored under the wrong key is noticed.
    return "sample " + std::string(row.key);
  }
}

// A JSON value of another kind than the field reads (a lenient read takes a number written as text).
template <class T>
Json wrongKind(ReadMode mode) {
  // Covers bool, plain numbers and optional numbers. All three are given a text, whose content
  // depends on the mode.
  if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || IsOptionalNumber<T>::value) {
    // Where texts are read as numbers, "7" would be a good value and the test would wait in vain
    // for a failure, so a word is used. In the other modes "7" is the sharper case: it looks like
    // a number and still must not be taken for one.
    return readsTextNumbers(mode) ? "seven" : "7";
  }
  // An object is also a container, so this checks that a list field asks for a list and does not
  // accept just any nested value.
  if constexpr (std::is_same_v<T, Json> || IsList<T>::value) return Json{{"not", "a list"}};
  // Left are texts, enums and nested records. A number is wrong for all of them, since they are
  // read from a text or from an object.
  return 7;
}

// The map that holds value under the row's key (inside the row's nested object when it has one).
template <class Row>
Json mapWith(const Row& row, Json value) {
  // Starts as an empty object and not as null, so that it can be merged by over() and written to
  // by key.
  Json map = Json::object();
  // Both sides of the choice are lvalues, so target refers into map and is not a copy. For a row
  // with an object name, the operator[] adds that member as null, and the assignment below turns
  // it into an object.
  Json& target = row.object.empty() ? map : map[std::string(row.object)];
  // With key "a", object "b" and value 3 the result is {"b": {"a": 3}}; without an object name it
  // is {"a": 3}. A null value is stored as an explicit null, which is not the same as leaving the
  // key out.
  target[std::string(row.key)] = std::move(value);
  // Holds the one field and none of the record's required keys; callers lay it over the case's
  // base for that.
  return map;
}

// Reads from the place mapWith() writes to. The result refers into the map passed in, so with a
// temporary such as read.toJson() it may be used within the same expression but not stored for
// later.
template <class Row>
const Json& valueAt(const Json& map, const Row& row) {
  // at() throws when the key is absent, so a nested object that was lost on writing ends the test
  // with an error and is not mistaken for a null value.
  const Json& holder = row.object.empty() ? map : map.at(std::string(row.object));
  // Throws in the same way when the field itself was not written.
  return holder.at(std::string(row.key));
}

// Gives the keys in the order in which the record writes them. Just the top level is listed, so
// several fields in one nested object show up as the single name of that object.
template <class Record>
std::vector<std::string> keysOf(const Record& record) {
  // Kept in a local variable because items() refers to the object it walks; called on the
  // temporary from toJson(), it could outlive it in the loop.
  const Json json = record.toJson();
  std::vector<std::string> keys;
  // Relies on Json keeping the order of insertion. With sorted keys the comparisons with written
  // would test the alphabet and not the record.
  for (const auto& entry : json.items()) keys.push_back(entry.key());
  return keys;
}

}  // namespace

// Three ways of giving no value have to lead to the default: a key that is absent, a whole map
// that is null, and a key that is there with null as its value.
TEST(RecordFields, AMissingKeyAndNullGiveTheDefault) {
  // The checks use fresh records for each field, so the order of the fields has no effect on the
  // result.
  forEveryField([](const auto& recordCase, const auto& row) {
    using Record = RecordOf<decltype(recordCase)>;
    // An id, for example, may be required or made up on reading, so its default is not what these
    // maps would give.
    if (recordCase.hasOwnRule(row.key)) return;
    const Record defaults;
    // The base holds the required keys and nothing more. The field under test is therefore absent,
    // as the fields that have a required key are listed in ownRules and were skipped above.
    EXPECT_TRUE(row.of(Record::fromJson(recordCase.base)) == row.of(defaults));
    // Json() is null, not an empty object. A record with required keys cannot be read from it, so
    // this is asked just of records whose base is empty.
    if (recordCase.base.empty()) EXPECT_TRUE(row.of(Record::fromJson(Json())) == row.of(defaults));
    // The null is laid over the base, so the required keys are still there. For a strict record
    // this is the line between null, which counts as no value, and a value of the wrong kind,
    // which throws.
    EXPECT_TRUE(row.of(Record::fromJson(recordCase.over(mapWith(row, nullptr)))) == row.of(defaults));
  });
}

// The result depends on the mode and on the kind of field: either reading throws JsonTypeError, or
// the field takes its default and a record with a block still writes the value it could not use.
TEST(RecordFields, AValueOfTheWrongKindFailsOrGivesTheDefaultAndStays) {
  forEveryField([](const auto& recordCase, const auto& row) {
    using Record = RecordOf<decltype(recordCase)>;
    if (recordCase.hasOwnRule(row.key)) return;
    using T = ValueOf<decltype(row)>;
    // The field's own mode wins. The label of StrictLabelRecord is strict in a tolerant record, so
    // it has to throw where the port beside it gives 502. The wrong value depends on the mode as
    // well, so this comes first.
    const ReadMode mode = row.mode.value_or(recordCase.mode);
    const Json wrong = recordCase.over(mapWith(row, wrongKind<T>(mode)));
    // Strict fields throw for any type. In the modes that read numbers from texts, nested objects
    // and lists throw too, while a single value falls back to its default. The remaining mode,
    // Tolerant, does not throw for either.
    if (mode == ReadMode::Strict || (readsTextNumbers(mode) && kIsContainer<T>)) {
      // The type of the exception is part of the check; another one, such as a missing required
      // key might cause, fails here.
      EXPECT_THROW(Record::fromJson(wrong), JsonTypeError);
      return;
    }
    // Reaching this line means the value is one the reader has to tolerate; an exception here is a
    // test failure.
    const Record read = Record::fromJson(wrong);
    // The other fields are not compared, as the base may have set some of them.
    EXPECT_TRUE(row.of(read) == row.of(Record()));
    // The user's data must survive being opened and saved by the tool: the field reads as its
    // default, but the map written still holds the original value and not that default. The if
    // constexpr is needed because other records promise nothing of the kind.
    if constexpr (kKeepsBlock<Record>) EXPECT_EQ(valueAt(read.toJson(), row), valueAt(wrong, row));
  });
}

// Covers the limits of a range, the absence of any hidden limit where the table has none, and what
// happens to fractions and to numbers written as text in each mode.
TEST(RecordFields, NumbersDropFractionsAndAreClampedOnlyToTheirRange) {
  forEveryField([](const auto& recordCase, const auto& row) {
    using Record = RecordOf<decltype(recordCase)>;
    using T = ValueOf<decltype(row)>;
    // bool is arithmetic too and has to be taken out by name. Optional numbers are not arithmetic
    // types and are not covered here.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      if (recordCase.hasOwnRule(row.key)) return;
      // Reads one value through the whole record and gives back the field. The return type is
      // deduced without a reference, so the value is copied out before the temporary record goes
      // away.
      const auto read = [&](Json value) {
        return row.of(Record::fromJson(recordCase.over(mapWith(row, std::move(value)))));
      };
      // A range in the table is a promise to clamp, not to reject: a value outside moves to the
      // nearest end and does not become the default.
      if (row.range) {
        // One step below is enough to show the limit. For a range of 1 to 10, 0 reads as 1.
        EXPECT_EQ(read(row.range->min - 1), row.range->min);
        // The same at the upper end: 11 reads as 10, so both ends belong to the range.
        EXPECT_EQ(read(row.range->max + 1), row.range->max);
      } else {
        // A field with no range must keep even unlikely numbers. A limit applied in the record but
        // not declared in its table would show up here.
        EXPECT_EQ(read(-100000), T(-100000));
        EXPECT_EQ(read(100000), T(100000));
      }
      // Fields with a fraction keep it, so the checks on rounding and cutting are for whole
      // numbers.
      if constexpr (std::is_integral_v<T>) {
        // The lower end of the range, or 15 without one. It has to be a value the reader does not
        // clamp, otherwise the result would say nothing about the fraction.
        const T inside = row.range ? row.range->min : T(15);
        // The modes differ in how they drop the fraction, so each has its own numbers. The field's
        // own mode again comes before the record's.
        if (row.mode.value_or(recordCase.mode) == ReadMode::Lenient) {  // rounded, and read from a text
          // 15.4 gives 15. A fraction of 0.9 would be rounded up to 16, which is why this branch
          // uses a smaller one than the others.
          EXPECT_EQ(read(inside + 0.4), inside);
          // The text is " 15 ", with a space on each side, so the check also covers trimming.
          EXPECT_EQ(read(" " + std::to_string(inside) + " "), inside);
        } else if (row.mode.value_or(recordCase.mode) == ReadMode::Loose) {  // cut, and read from a text
          // 15.9 gives 15 and not 16, which tells cutting from rounding.
          EXPECT_EQ(read(inside + 0.9), inside);
          EXPECT_EQ(read(" " + std::to_string(inside) + " "), inside);
          // A fraction is cut from a number but not from a text: "15.5" is not a whole number, so
          // the field takes its default.
          EXPECT_EQ(read(std::to_string(inside) + ".5"), row.of(Record()));
        } else {
          // Strict and tolerant fields also cut 15.9 to 15. No text is tried here, since for these
          // modes it is a value of the wrong kind and belongs to the test above.
          EXPECT_EQ(read(inside + 0.9), inside);
        }
      }
    }
  });
}

// Sets all fields of a record to samples at once, with an unknown key on each side, then reads,
// compares and writes. What happens to the two unknown keys depends on the group the record
// belongs to.
TEST(RecordFields, ARoundTripKeepsEveryValueAndTheBlockKeepsUnknownKeysInPlace) {
  forEveryRecord([](const auto& recordCase) {
    using Record = RecordOf<decltype(recordCase)>;
    const Record defaults;
    // Does not start from the base: the rows below write the required keys too, with their
    // samples.
    Json map = Json::object();
    // Stands before all known keys and has an object as its value, so both its place and its
    // content can be checked later.
    map["unknownBefore"] = Json{{"kept", true}};
    // Rows write themselves in table order, nested objects included, so the map has the layout the
    // record itself would produce.
    forEachField<Record>([&](const auto& row) { row.write(sample(recordCase, row, defaults), map); });
    // A list of mixed kinds at the end of the map. With a key at each end, a record that moves
    // unknown keys to the front or to the back is noticed.
    map["unknownAfter"] = Json::array({1, "two"});

    const Record read = Record::fromJson(map);
    forEachField<Record>([&](const auto& row) {
      // Fields with a rule of their own may be changed while they are read, as the LogicNode pair
      // of type and category may be, so their value is not compared.
      if (!recordCase.hasOwnRule(row.key))
        EXPECT_TRUE(row.of(read) == sample(recordCase, row, defaults)) << row.key;
      // Guards the test itself: if a sample were equal to the default, a field that is not read at
      // all would pass the line above. This is asked of fields with their own rules as well, and
      // it also shows that with() and the comparison of records take the field into account.
      EXPECT_FALSE(defaults.with(row.member, sample(recordCase, row, defaults)) == defaults) << row.key;
    });
    // Such a record leaves out keys on purpose, so neither the text nor a second reading has to
    // match. The reading above has been checked by then.
    if (recordCase.writtenByOwnRule) return;
    // What was written must read to an equal record. This holds for all three groups, including
    // records that drop unknown keys, because read itself has already lost them.
    EXPECT_EQ(Record::fromJson(read.toJson()), read);
    if constexpr (kKeepsBlock<Record>) {
      // Compared as text, so the order of the keys counts along with the values, at each level.
      // Nothing may be added, moved or put into another form.
      EXPECT_EQ(read.toJson().dump(), map.dump());
    } else if constexpr (kKeepsUnknownKeysAfter<Record>) {
      // The expected output is built anew, as the order differs from the input: the record's keys
      // in table order, then the unknown ones. For a table with label and port that is label,
      // port, unknownBefore, unknownAfter.
      Json ownKeysFirst = Json::object();
      forEachField<Record>(
          [&](const auto& row) { row.write(sample(recordCase, row, defaults), ownKeysFirst); });
      // Replaces the sample by the value the record writes in any case. The key exists already, so
      // it keeps its place in the order.
      for (const auto& [key, value] : recordCase.writtenAs.items()) ownKeysFirst[key] = value;
      // The unknown keys follow in the order in which they stood in the input, although the first
      // of them came before the record's own keys there.
      ownKeysFirst["unknownBefore"] = map["unknownBefore"];
      ownKeysFirst["unknownAfter"] = map["unknownAfter"];
      EXPECT_EQ(read.toJson().dump(), ownKeysFirst.dump());
    } else {
      // The last group reads just what it knows, and an unknown key must not come back out. Asked
      // for both ends of the map, like the other two groups.
      EXPECT_FALSE(read.toJson().contains("unknownBefore"));
      EXPECT_FALSE(read.toJson().contains("unknownAfter"));
    }
  });
}

// Looks at the order of keys in two situations: a record with nothing set, and one whose fields
// were set one after another from the last row to the first. Values play no part here.
TEST(RecordFields, KeysAreWrittenInTableOrderOrKeptInTheirPlaceInTheBlock) {
  forEveryRecord([](const auto& recordCase) {
    using Record = RecordOf<decltype(recordCase)>;
    const Record defaults;
    // Asked of all records, even those that decide by their own rule what to write, since their
    // default output is fixed too.
    EXPECT_EQ(keysOf(defaults), recordCase.written);
    // For the rest of the test each field that is set must appear in the output, which these
    // records do not promise.
    if (recordCase.writtenByOwnRule) return;

    // Each field set in reverse table order, starting from a block with a key of its own.
    std::vector<std::function<Record(const Record&)>> edits;
    // Runs parallel to edits: entry i names the top-level key that edit i sets. The two must keep
    // the same length until the loop is over.
    std::vector<std::string> tableKeys;
    forEachField<Record>([&](const auto& row) {
      // The rows have different types, so each edit is wrapped in a std::function to fit into one
      // vector. The captured references are used after forEachField has returned; that works
      // because the rows stand in a static table and defaults and recordCase outlive the edits.
      edits.push_back([&row, &defaults, &recordCase](const Record& r) {
        // with() returns a changed copy and leaves the record it is called on alone, so the edits
        // can be chained by assigning the result.
        return r.with(row.member, sample(recordCase, row, defaults));
      });
      // For a field in a nested object the name of that object is what keysOf() will show, so that
      // name is noted and not the field's key.
      tableKeys.emplace_back(row.object.empty() ? row.key : row.object);
    });
    // The record begins with its required keys and one key it does not know, which marks the place
    // where new keys should be added after it.
    Record record = Record::fromJson(recordCase.over(Json{{"own", 1}}));
    // The keys there before any edit. They must not move, whatever is set afterwards.
    std::vector<std::string> expected = keysOf(record);
    // Tests i and then lowers it, so three edits run as 2, 1, 0 and an empty list runs none,
    // without an unsigned index going below zero. The reverse order is what tells appending from
    // sorting into table order.
    for (std::size_t i = edits.size(); i-- > 0;) {
      record = edits[i](record);
      // A key that is new goes to the end, one that is there keeps its place. For
      // StrictLabelRecord the start is own, the port is set first and the label second, so own,
      // port, label is expected. Several fields of one nested object add its name once.
      if (std::find(expected.begin(), expected.end(), tableKeys[i]) == expected.end()) {
        expected.push_back(tableKeys[i]);
      }
    }
    // Sets the field of the last row a second time; it was the first one set in the loop. A writer
    // that removes the key and adds it again would move it to the end. Needs a table with at least
    // one row.
    record = edits.back()(record);  // a key that is there stays in its place
    // Makes one entry out of the rows that share a nested object. std::unique joins neighbours
    // only, so the rows of one object have to stand next to each other in the table. Done after
    // the loop, because shortening the list earlier would break the match with edits.
    tableKeys.erase(std::unique(tableKeys.begin(), tableKeys.end()), tableKeys.end());
    if constexpr (kKeepsBlock<Record>) {
      // The order of editing shows in a block, so the list built in the loop is expected and not
      // the table order.
      EXPECT_EQ(keysOf(record), expected);
    } else if constexpr (kKeepsUnknownKeysAfter<Record>) {
      // The unknown key was read before the fields were set, and still it has to come last.
      tableKeys.emplace_back("own");  // after the record's own keys, wherever it stood
      EXPECT_EQ(keysOf(record), tableKeys);
    } else {
      // Neither the order of editing nor the unknown key may leave a trace: the keys of the table,
      // in its order, and nothing else.
      EXPECT_EQ(keysOf(record), tableKeys);
    }
  });
}

// Spells out with fixed values what the generic tests derive, for a record that mixes two modes,
// and adds the refusal of a member without a row.
TEST(RecordFields, AFieldReadStrictlyFailsInARecordThatReadsTolerantly) {
  // The number is the wrong kind for a text. In the record's own mode it would have given an empty
  // label instead of an exception.
  EXPECT_THROW(StrictLabelRecord::fromJson(Json{{"label", 7}}), JsonTypeError);
  // A good label next to a port that cannot be read: the strict field must not make the rest of
  // the record strict.
  const StrictLabelRecord read = StrictLabelRecord::fromJson(Json{{"label", "Hall"}, {"port", "x"}});
  EXPECT_EQ(read.label(), "Hall");
  // The default from the member's initialiser, not zero, which is what a failed conversion might
  // leave.
  EXPECT_EQ(read.port(), 502);
  // A member without a row has no key, so a change to it could not be written. with() throws
  // std::logic_error, a mistake in the calling code, and not the JsonTypeError used for bad data.
  EXPECT_THROW(read.with(&StrictLabelRecord::spare, 1), std::logic_error);
}
