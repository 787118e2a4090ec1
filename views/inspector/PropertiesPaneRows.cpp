/*
 * Maps a selected node, object type or page to the form that shows it and to the key of that form.
 * The gateway nodes come from a hand-written table, the object types from their descriptors, with
 * the switch entry closing the list as the catch-all. Each table is a function-local static, built
 * on the first call and constant from then on, so the row references and pointers handed out stay
 * valid until the program exits. The lookups scan from the front, which makes the order of the
 * rows count.
 */
#include "views/inspector/PropertiesPaneRows.h"

#include <algorithm>

#include "models/ObjectTypeDescriptor.h"
#include "models/PageSpec.h"

namespace orbisane::views::inspector {

namespace {

// A row for a single node whose key is complete as written: with keyedByNode false, engineFormKey
// does not append the node id.
EngineFormRow fixed(std::string_view nodeId, std::string_view key, std::string_view form) {
  return {{nodeId}, key, false, {form}};
}

}  // namespace

// ---- The tables ------------------------------------------------------------------------------------

const std::vector<EngineFormRow>& engineFormRows() {
  // Rows with keyedByNode true share one form among several nodes, and their key is a prefix
  // ending in a dash. A node id entered in two rows would only ever reach the first.
  static const std::vector<EngineFormRow> rows = {
      fixed("knx-engine:knx", "knx-engine-properties", "KnxEnginePropertiesForm"),
      fixed("server-interface:zigbee", "zigbee-properties", "ZigbeePropertiesForm"),
      {{"solar-engine:solar-engine", "solar-engine:solar-events", "solar-engine:prayer-times",
        "solar-engine:christian-events"},
       "sun-times-properties-",
       true,
       {"SunTimesEventsForm"}},
      {{"server-interface:rs485", "server-interface:rs232"},
       "serial-interface-properties-",
       true,
       {"SerialInterfacePropertiesForm"}},
      fixed("server-interface:modbus-tcp", "modbus-tcp-properties", "ModbusTcpPropertiesForm"),
      fixed("server-interface:hue", "hue-properties", "HuePropertiesForm"),
      fixed("server-interface:bacnet", "bacnet-properties", "BacnetPropertiesForm"),
      fixed("server-interface:ir", "ir-properties", "IrPropertiesForm"),
      fixed("server-interface:appletv", "appletv-properties", "AppleTvPropertiesForm"),
      fixed("server-interface:lutron", "lutron-properties", "LutronPropertiesForm"),
      fixed("server-interface:can", "can-properties", "CanPropertiesForm"),
      fixed("internal-service:gate-controller", "gate-controller-properties", "GateControllerPropertiesForm"),
      fixed("internal-service:network-monitor", "network-monitor-properties", "NetworkMonitorPropertiesForm"),
      fixed("server-interface:mqtt", "mqtt-client-properties", "MqttClientPropertiesForm"),
      fixed("server-interface:mqtt-broker", "mqtt-broker-properties", "MqttBrokerPropertiesForm"),
      fixed("internal-service:switch-schedule", "switch-schedule-properties",
            "SwitchScheduleMasterPropertiesForm"),
      fixed("internal-service:voice-gateway", "voice-gateway-properties", "VoiceGatewayPropertiesForm"),
      fixed("internal-service:watering-manager", "watering-manager-properties",
            "WateringManagerPropertiesForm"),
      fixed("internal-service:sip-gateway", "sip-gateway-properties", "SipGatewayPropertiesForm"),
      fixed("internal-service:power-flow-manager", "power-flow-manager-properties",
            "PowerFlowManagerPropertiesForm"),
      fixed("internal-service:network-io-gateway", "network-io-gateway-properties",
            "NetworkIoGatewayPropertiesForm"),
      fixed("internal-service:automation", "automation-properties", "AutomationPropertiesForm"),
      fixed("internal-service:rule-gateway", "rule-gateway-properties", "RuleGatewayPropertiesForm"),
      fixed("internal-service:formula-engine", "formula-engine-properties", "FormulaEnginePropertiesForm"),
      fixed("internal-service:logic-studio", "logic-studio-properties", "LogicStudioPropertiesForm"),
      fixed("internal-service:history-recorder", "history-recorder-properties",
            "HistoryRecorderPropertiesForm"),
      fixed("internal-service:value-store", "value-store-properties", "ValueStorePropertiesForm"),
      fixed("internal-service:water-tank-pump-control", "water-tank-pump-control-properties",
            "WaterTankPumpControlPropertiesForm"),
      fixed("internal-service:solar-manager", "solar-manager-properties", "SolarManagerPropertiesForm"),
      fixed("internal-service:ups-manager", "ups-manager-properties", "UpsManagerPropertiesForm"),
      fixed("internal-service:display-sensors", "display-sensors-properties", "DisplaySensorsPropertiesForm"),
      fixed("internal-service:grid-meter", "grid-meter-properties", "GridMeterPropertiesForm"),
      fixed("internal-service:genset-manager", "genset-manager-properties", "GensetManagerPropertiesForm"),
      fixed("internal-service:ac-manager", "ac-manager-properties", "AcManagerPropertiesForm"),
  };
  return rows;
}

namespace {

// The rows of the object types' descriptors in their order, one per form key prefix (the types that
// share a form under one prefix share a row), each naming the type and the older texts shown as it.
std::vector<ObjectFormRow> describedObjectFormRows() {
  std::vector<ObjectFormRow> rows;
  for (const ObjectTypeDescriptor& type : objectTypeDescriptors()) {
    // Compared by address, so the skip works only while switchObjectType() refers to the very
    // element in the list and not to a copy. Its form is added last, by objectFormRows.
    if (&type == &switchObjectType()) continue;
    const InspectorEntry& entry = type.inspector;
    // Looks for a row already made for this prefix, so that types sharing it join one row. That
    // row keeps the form of the type that came first; the form of a later type is not compared.
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&](const ObjectFormRow& made) { return made.keyPrefix == entry.formKeyPrefix; });
    // The insert may move the vector's storage, so row takes the iterator it returns; the earlier
    // one would no longer be valid.
    if (row == rows.end()) row = rows.insert(rows.end(), {{}, entry.formKeyPrefix, {entry.form}});
    // Every row gets at least this id, so none made here has empty types, which objectFormRow
    // would take as matching everything.
    row->types.push_back(type.id);
    row->types.insert(row->types.end(), type.inspectedAlsoFor.begin(), type.inspectedAlsoFor.end());
  }
  return rows;
}

}  // namespace

const std::vector<ObjectFormRow>& objectFormRows() {
  static const std::vector<ObjectFormRow> rows = [] {
    std::vector<ObjectFormRow> described = describedObjectFormRows();
    // Every other type, "switch" included.
    const InspectorEntry& fallback = switchObjectType().inspector;
    // Empty types mark the catch-all. It must stay last, since objectFormRow would stop at it and
    // never reach a row behind it.
    described.push_back({{}, fallback.formKeyPrefix, {fallback.form}});
    return described;
  }();
  return rows;
}

const PageFormRow& pageFormRow() {
  static const PageFormRow row = {"page-properties-", {"PagePropertiesForm"}};
  return row;
}

const GatewayFormRow& gatewayFormRow() {
  static const GatewayFormRow row = {"server-gateway:main", {"GatewayPropertiesForm"}};
  return row;
}

const EngineFormRow* engineFormRow(std::string_view nodeId) {
  const auto& rows = engineFormRows();
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const EngineFormRow& row) {
    return std::find(row.nodeIds.begin(), row.nodeIds.end(), nodeId) != row.nodeIds.end();
  });
  // Points into the static table, so the caller must not delete it and may keep it.
  return found == rows.end() ? nullptr : &*found;
}

std::optional<std::string> engineFormKey(std::string_view nodeId) {
  const EngineFormRow* row = engineFormRow(nodeId);
  if (row == nullptr) return std::nullopt;
  std::string key(row->key);
  // For the node solar-engine:prayer-times the key becomes
  // sun-times-properties-solar-engine:prayer-times, so moving between two nodes of one row still
  // changes the key.
  if (row->keyedByNode) key += nodeId;
  return key;
}

const ObjectFormRow& objectFormRow(std::string_view type) {
  const auto& rows = objectFormRows();
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const ObjectFormRow& row) {
    // A row with empty types matches whatever is asked, so an unknown type ends there. This is
    // also why found is never end() and can be dereferenced without a check.
    return row.types.empty() || std::find(row.types.begin(), row.types.end(), type) != row.types.end();
  });
  return *found;  // the last row takes every type
}

std::string objectFormKey(const SmartObject& object) {
  // The type only picks the prefix: an object whose type changes to one in another row gets a new
  // key, while a change within a row keeps it.
  return std::string(objectFormRow(object.type).keyPrefix) + object.id;
}

// A page with the id p1 gets the key page-properties-p1.
std::string pageFormKey(const PageSpec& page) { return std::string(pageFormRow().keyPrefix) + page.id(); }

}  // namespace orbisane::views::inspector
