// The field rules of every record with a field table (RecordFieldsChecks.h), over the fieldbus and network
// records: network I/O, the network monitor, Zigbee, Modbus, serial ports, CAN and BACnet.
#include <string>
#include <tuple>
#include <vector>

#include "core/RecordFieldsChecks.h"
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
using orbisane::testing::record_fields::engine;
using orbisane::testing::record_fields::RecordCase;

namespace {

// The expected keys of the ModbusDatapoint row, kept apart from the table because of their length.
// Objects at namespace scope are initialised in the order of their definition within a file, so
// this list has to stay above the test macro at the end: whatever the macro defines at namespace
// scope can then call records() and find the list filled. The list is written out by hand and not
// taken from the record's own field table. A key that is renamed in the record therefore has to be
// renamed here too.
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

// Gives the table of cases that the macro at the end of the file works on. Each row is a
// RecordCase of a different record type, so the rows have different types themselves and need a
// tuple instead of a vector. The return type is deduced from the body, so the function must be
// defined before its first use. A record type without a row here is not covered by this file's
// tests, even when it appears inside the sample of another record: ZigbeeGang, for example, has
// its own row besides its place in the extraGangs of ZigbeeDevice.
const auto& records() {
  // Designated initialisers must follow the order of the members: name, mode, written, base,
  // samples, ownRules. A part may be left out, but two parts that are swapped do not compile. The
  // BACnet rows use ReadMode::Lenient and the others ReadMode::Strict; each Strict row that writes
  // an "id" also names it in ownRules, while the BACnet rows do not. ownRules may name a key that
  // is absent from written, as previewValue of NetworkInput shows. Braces count in the list
  // samples: Json::array({{{"id", "g-1"}}}) is a list of one object, [{"id":"g-1"}], but with one
  // pair of braces fewer it becomes [["id","g-1"]].
  static const auto table = std::tuple{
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
      RecordCase<CanSettings>{
          .name = "CanSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "device", "bitrate", "listenOnly", "signals", "commands"},
          .samples = {{"signals", Json::array({{{"id", "s-1"}}})},
                      {"commands", Json::array({{{"id", "c-1"}}})}}},
      RecordCase<BacnetSettings>{
          .name = "BacnetSettings",
          .mode = ReadMode::Lenient,
          .written = {"enabled", "label", "port", "pollSec", "mstp", "devices"},
          .samples = {{"devices", Json::array({{{"id", "bacnet-1"}, {"key", "d"}, {"name", "D"}}})}}},
  };
  // The static table lives until the program ends, so the returned reference stays valid and each
  // call gives the same rows. Because the reference is const, a test cannot change a row for the
  // tests that run after it. Initialising a local static is also safe when several threads make
  // the first call at once.
  return table;
}

}  // namespace

// The second argument is the name of the function, not a call to it. The macro stands outside the
// unnamed namespace but can still use records(), since names from an unnamed namespace are visible
// in the scope around it. That namespace also gives records() internal linkage, so another test
// file can have a function of the same name in the same program. The first argument has to differ
// from file to file to keep the groups of tests apart in the test output.
RECORD_FIELD_RULE_TESTS(RecordFieldsOfFieldbus, records)
