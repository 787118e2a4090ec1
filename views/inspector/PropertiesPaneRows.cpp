#include "views/inspector/PropertiesPaneRows.h"

#include <algorithm>

#include <QStringList>

#include "models/ObjectTypeDescriptor.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "utils/SecretValues.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/inspector/PropertiesPaneDerivations.h"

namespace orbisane::views::inspector {

namespace {

using Context = PaneFormContext;

// ---- How a form still to come shows what it is handed ---------------------------------------------

constexpr qsizetype kShownCharacters = 240;
constexpr std::size_t kShownItems = 12;

QString elided(QString text) {
  if (text.size() <= kShownCharacters) return text;
  return text.left(kShownCharacters) + QStringLiteral("\u2026");
}

QString text(const std::string& value) { return QString::fromStdString(value); }

// The name of a list entry: its "id", else its "address", else its "name".
QString entryName(const Json& entry) {
  for (const char* key : {"id", "address", "name"}) {
    const auto found = entry.find(key);
    if (found != entry.end() && found->is_string()) return text(found->get<std::string>());
  }
  return QStringLiteral("?");
}

template <class Item>
QString listed(const std::vector<Item>& items) {
  QStringList names;
  for (std::size_t i = 0; i < items.size() && i < kShownItems; ++i) {
    if constexpr (std::is_same_v<Item, SmartObjectPtr>) {
      names << text(items[i]->id);
    } else {
      names << entryName(items[i].toJson());
    }
  }
  if (items.size() > kShownItems) names << QStringLiteral("\u2026");
  return QString::number(items.size()) + (items.empty() ? QString() : " (" + names.join(", ") + ")");
}

// A settings record of the project, its passwords, PINs and tokens masked.
template <auto Holder>
QString record(const Context& c) {
  return elided(text(withSecretsMasked((c.engines.*Holder).toJson()).dump()));
}

// One of the editing state's update operations, which the form calls with its changes.
QString update(const Context&) { return QStringLiteral("the editing state's update"); }

QString knx(const Context& c) { return listed(c.engines.knxGroupAddresses); }
QString address(const Context& c) { return gatewayAddress(c.gatewaySettings); }
// The token itself is never shown.
QString token(const Context& c) { return text(maskedSecret(deployToken(c.gatewaySettings))); }
QString modbus(const Context& c) { return listed(mergedModbusDevices(c.engines)); }
QString inputs(const Context& c) { return listed(pickableInputs(c.engines)); }
QString rules(const Context& c) { return listed(c.engines.ruleGateway.rules()); }
QString zigbeeDevices(const Context& c) { return listed(c.engines.zigbee.devices()); }
QString rs485Devices(const Context& c) { return listed(c.engines.rs485.modbusDevices()); }
QString rs232Devices(const Context& c) { return listed(c.engines.rs232.modbusDevices()); }
QString tcpDevices(const Context& c) { return listed(c.engines.modbusTcp.modbusDevices()); }
QString nioOutputs(const Context& c) { return listed(c.engines.networkIoGateway.outputs()); }
QString storedValues(const Context& c) { return listed(c.engines.valueStore.values()); }
QString panels(const Context& c) { return listed(c.panels); }
QString pages(const Context& c) { return listed(c.pages); }
QString savedKnxAddress(const Context& c) {
  return c.savedGateway ? text(c.savedGateway->knxAddress()) : QString();
}
QString mqttValueSources(const Context& c) {
  return QStringLiteral("over %1 Modbus devices, %2 inputs, %3 rules, %4 stored values")
      .arg(mergedModbusDevices(c.engines).size())
      .arg(pickableInputs(c.engines).size())
      .arg(c.engines.ruleGateway.rules().size())
      .arg(c.engines.valueStore.values().size());
}
// The sun-times section and the serial port of the node.
QString section(const Context& c) {
  static const std::vector<std::pair<QString, QString>> sections = {
      {"solar-engine:solar-engine", "engine"},
      {"solar-engine:solar-events", "solar"},
      {"solar-engine:prayer-times", "prayer"},
      {"solar-engine:christian-events", "christian"},
  };
  const auto found =
      std::find_if(sections.begin(), sections.end(), [&](const auto& s) { return s.first == c.nodeId; });
  return found == sections.end() ? QString() : found->second;
}
QString portName(const Context& c) { return c.nodeId.section(':', 1); }

// ---- Argument sets shared by several rows ----------------------------------------------------------

using Args = std::vector<FormArgument>;

const FormArgument kKnx{"knxGroupAddresses", knx};
const FormArgument kAddress{"gatewayAddress", address};
const FormArgument kToken{"deployToken", token};
const FormArgument kModbus{"modbusDevices", modbus};
const FormArgument kInputs{"networkInputs", inputs};
const FormArgument kRules{"ruleGatewayRules", rules};
const FormArgument kZigbeeDevices{"zigbeeDevices", zigbeeDevices};
const FormArgument kPanels{"panels", panels};
const FormArgument kPages{"pages", pages};

template <auto Holder>
FormArgument settings(std::string_view name) {
  return {name, record<Holder>};
}

using H = EngineBlockHolders;

EngineFormRow fixed(std::string_view nodeId, std::string_view key, std::string_view form, Args arguments) {
  return {{nodeId}, key, false, {form, std::move(arguments)}};
}

}  // namespace

// ---- The tables ------------------------------------------------------------------------------------

const std::vector<EngineFormRow>& engineFormRows() {
  static const std::vector<EngineFormRow> rows = {
      fixed("knx-engine:knx", "knx-engine-properties", "KnxEnginePropertiesForm",
            {settings<&H::knxEngine>("KnxEngineSettings"),
             {"updateKnxEngine", update},
             {"knxAddress", savedKnxAddress},
             {"updateKnxAddress", update},
             kKnx,
             {"importKnxGroupAddresses", update},
             {"clearKnxGroupAddresses", update}}),
      fixed("server-interface:zigbee", "zigbee-properties", "ZigbeePropertiesForm",
            {settings<&H::zigbee>("ZigbeeSettings"), {"updateZigbee", update}, kKnx, kAddress, kToken}),
      {{"solar-engine:solar-engine", "solar-engine:solar-events", "solar-engine:prayer-times",
        "solar-engine:christian-events"},
       "sun-times-properties-",
       true,
       {"SunTimesEventsForm",
        {{"section", section},
         settings<&H::sunTimesEvents>("SunTimesEventsSettings"),
         {"updateSunTimesEvents", update},
         kKnx}}},
      {{"server-interface:rs485", "server-interface:rs232"},
       "serial-interface-properties-",
       true,
       {"SerialInterfacePropertiesForm",
        {{"portName", portName},
         {"settings",
          [](const Context& c) {
            return c.nodeId.endsWith("rs232") ? record<&H::rs232>(c) : record<&H::rs485>(c);
          }},
         {"onChanged", update},
         kKnx,
         kAddress,
         kToken}}},
      fixed("server-interface:modbus-tcp", "modbus-tcp-properties", "ModbusTcpPropertiesForm",
            {settings<&H::modbusTcp>("ModbusTcpSettings"),
             {"updateModbusTcp", update},
             kKnx,
             kAddress,
             kToken}),
      fixed("server-interface:hue", "hue-properties", "HuePropertiesForm",
            {settings<&H::hue>("HueSettings"), {"updateHue", update}, kAddress, kToken}),
      fixed("server-interface:bacnet", "bacnet-properties", "BacnetPropertiesForm",
            {settings<&H::bacnet>("BacnetSettings"), {"updateBacnet", update}, kAddress, kToken}),
      fixed("server-interface:ir", "ir-properties", "IrPropertiesForm",
            {settings<&H::ir>("IrSettings"),
             {"updateIr", update},
             {"createIrRemote", update},
             kAddress,
             kToken}),
      fixed("server-interface:appletv", "appletv-properties", "AppleTvPropertiesForm",
            {settings<&H::appletv>("AppleTvSettings"),
             {"updateAppletv", update},
             {"createAppletvRemote", update},
             kAddress,
             kToken}),
      fixed("server-interface:lutron", "lutron-properties", "LutronPropertiesForm",
            {settings<&H::lutron>("LutronSettings"), {"updateLutron", update}}),
      fixed("server-interface:can", "can-properties", "CanPropertiesForm",
            {settings<&H::can>("CanSettings"), {"updateCan", update}, kKnx}),
      fixed("internal-service:gate-controller", "gate-controller-properties", "GateControllerPropertiesForm",
            {settings<&H::gateController>("GateControllerSettings"),
             {"updateGateController", update},
             kKnx,
             kModbus,
             kInputs,
             kRules}),
      fixed("internal-service:network-monitor", "network-monitor-properties", "NetworkMonitorPropertiesForm",
            {settings<&H::networkMonitor>("NetworkMonitorSettings"),
             {"updateNetworkMonitor", update},
             kAddress,
             kToken}),
      fixed("server-interface:mqtt", "mqtt-client-properties", "MqttClientPropertiesForm",
            {settings<&H::mqttClient>("MqttClientSettings"),
             {"updateMqttClient", update},
             kKnx,
             {"systemValueOptions", mqttValueSources}}),
      fixed("server-interface:mqtt-broker", "mqtt-broker-properties", "MqttBrokerPropertiesForm",
            {settings<&H::mqttBroker>("MqttBrokerSettings"), {"updateMqttBroker", update}}),
      fixed("internal-service:switch-schedule", "switch-schedule-properties",
            "SwitchScheduleMasterPropertiesForm",
            {settings<&H::switchSchedule>("SwitchScheduleSettings"), {"updateSwitchSchedule", update}}),
      fixed("internal-service:voice-gateway", "voice-gateway-properties", "VoiceGatewayPropertiesForm",
            {settings<&H::voiceGateway>("VoiceGatewaySettings"), {"updateVoiceGateway", update}}),
      fixed("internal-service:watering-manager", "watering-manager-properties",
            "WateringManagerPropertiesForm",
            {settings<&H::wateringManager>("WateringManagerSettings"),
             {"updateWateringManager", update},
             kKnx}),
      fixed("internal-service:sip-gateway", "sip-gateway-properties", "SipGatewayPropertiesForm",
            {settings<&H::sipGateway>("SipGatewaySettings"),
             {"updateSipGateway", update},
             kKnx,
             kPanels,
             kPages}),
      fixed("internal-service:power-flow-manager", "power-flow-manager-properties",
            "PowerFlowManagerPropertiesForm",
            {settings<&H::powerFlowManager>("PowerFlowManagerSettings"),
             {"updatePowerFlowManager", update},
             kKnx}),
      fixed("internal-service:network-io-gateway", "network-io-gateway-properties",
            "NetworkIoGatewayPropertiesForm",
            {settings<&H::networkIoGateway>("NetworkIoGatewaySettings"),
             {"updateNetworkIoGateway", update},
             kKnx}),
      fixed("internal-service:automation", "automation-properties", "AutomationPropertiesForm",
            {settings<&H::automation>("AutomationSettings"), {"updateAutomation", update}, kKnx}),
      fixed("internal-service:rule-gateway", "rule-gateway-properties", "RuleGatewayPropertiesForm",
            {settings<&H::ruleGateway>("RuleGatewaySettings"), {"updateRuleGateway", update}, kKnx}),
      fixed("internal-service:formula-engine", "formula-engine-properties", "FormulaEnginePropertiesForm",
            {settings<&H::formulaEngine>("FormulaEngineSettings"), {"updateFormulaEngine", update}, kKnx}),
      fixed("internal-service:logic-studio", "logic-studio-properties", "LogicStudioPropertiesForm",
            {settings<&H::logicStudio>("LogicStudioSettings"),
             {"updateLogicStudio", update},
             kKnx,
             kModbus,
             kInputs,
             {"networkOutputs", nioOutputs},
             kRules,
             {"storedValues", storedValues},
             settings<&H::hue>("HueSettings"),
             settings<&H::bacnet>("BacnetSettings"),
             settings<&H::lutron>("LutronSettings"),
             settings<&H::appletv>("AppleTvSettings"),
             settings<&H::ir>("IrSettings")}),
      fixed("internal-service:history-recorder", "history-recorder-properties",
            "HistoryRecorderPropertiesForm",
            {settings<&H::historyRecorder>("HistoryRecorderSettings"),
             {"updateHistoryRecorder", update},
             kKnx,
             kModbus,
             kZigbeeDevices}),
      fixed("internal-service:value-store", "value-store-properties", "ValueStorePropertiesForm",
            {settings<&H::valueStore>("ValueStoreSettings"), {"updateValueStore", update}, kKnx}),
      fixed("internal-service:water-tank-pump-control", "water-tank-pump-control-properties",
            "WaterTankPumpControlPropertiesForm",
            {settings<&H::waterTankPumpControl>("WaterTankPumpControlSettings"),
             {"updateWaterTankPumpControl", update},
             kKnx,
             kModbus,
             kZigbeeDevices}),
      fixed("internal-service:solar-manager", "solar-manager-properties", "SolarManagerPropertiesForm",
            {settings<&H::solarManager>("SolarManagerSettings"),
             {"updateSolarManager", update},
             {"rs485Devices", rs485Devices},
             {"rs232Devices", rs232Devices},
             {"modbusTcpDevices", tcpDevices}}),
      fixed("internal-service:ups-manager", "ups-manager-properties", "UpsManagerPropertiesForm",
            {settings<&H::upsManager>("UpsManagerSettings"),
             {"updateUpsManager", update},
             {"rs485Devices", rs485Devices},
             {"rs232Devices", rs232Devices},
             {"modbusTcpDevices", tcpDevices}}),
      fixed("internal-service:display-sensors", "display-sensors-properties", "DisplaySensorsPropertiesForm",
            {settings<&H::displaySensors>("DisplaySensorsSettings"), {"updateDisplaySensors", update}, kKnx}),
      fixed("internal-service:grid-meter", "grid-meter-properties", "GridMeterPropertiesForm",
            {settings<&H::gridMeter>("GridMeterSettings"), {"updateGridMeter", update}, kKnx, kModbus}),
      // The genset and AC managers are offered no devices of the RS232 port.
      fixed("internal-service:genset-manager", "genset-manager-properties", "GensetManagerPropertiesForm",
            {settings<&H::gensetManager>("GensetManagerSettings"),
             {"updateGensetManager", update},
             {"rs485Devices", rs485Devices},
             {"modbusTcpDevices", tcpDevices}}),
      fixed("internal-service:ac-manager", "ac-manager-properties", "AcManagerPropertiesForm",
            {settings<&H::acManager>("AcManagerSettings"),
             {"updateAcManager", update},
             {"rs485Devices", rs485Devices},
             {"modbusTcpDevices", tcpDevices}}),
  };
  return rows;
}

namespace {

// The rows of the object types' descriptors in their order, one per form key prefix (the types that
// share a form under one prefix share a row), each naming the type and the older texts shown as it.
std::vector<ObjectFormRow> describedObjectFormRows() {
  std::vector<ObjectFormRow> rows;
  for (const ObjectTypeDescriptor& type : objectTypeDescriptors()) {
    if (&type == &switchObjectType()) continue;
    const InspectorEntry& entry = type.inspector;
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&](const ObjectFormRow& made) { return made.keyPrefix == entry.formKeyPrefix; });
    if (row == rows.end()) row = rows.insert(rows.end(), {{}, entry.formKeyPrefix, {entry.form, {}}});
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
    described.push_back({{}, fallback.formKeyPrefix, {fallback.form, {}}});
    return described;
  }();
  return rows;
}

const PageFormRow& pageFormRow() {
  static const PageFormRow row = {"page-properties-", {"PagePropertiesForm", {}}};
  return row;
}

const GatewayFormRow& gatewayFormRow() {
  static const GatewayFormRow row = {"server-gateway:main", {"GatewayPropertiesForm", {}}};
  return row;
}

const EngineFormRow* engineFormRow(std::string_view nodeId) {
  const auto& rows = engineFormRows();
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const EngineFormRow& row) {
    return std::find(row.nodeIds.begin(), row.nodeIds.end(), nodeId) != row.nodeIds.end();
  });
  return found == rows.end() ? nullptr : &*found;
}

std::optional<std::string> engineFormKey(std::string_view nodeId) {
  const EngineFormRow* row = engineFormRow(nodeId);
  if (row == nullptr) return std::nullopt;
  std::string key(row->key);
  if (row->keyedByNode) key += nodeId;
  return key;
}

const ObjectFormRow& objectFormRow(std::string_view type) {
  const auto& rows = objectFormRows();
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const ObjectFormRow& row) {
    return row.types.empty() || std::find(row.types.begin(), row.types.end(), type) != row.types.end();
  });
  return *found;  // the last row takes every type
}

std::string objectFormKey(const SmartObject& object) {
  return std::string(objectFormRow(object.type).keyPrefix) + object.id;
}

std::string pageFormKey(const PageSpec& page) { return std::string(pageFormRow().keyPrefix) + page.id(); }

}  // namespace orbisane::views::inspector
