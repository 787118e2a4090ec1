#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "models/AcManagerSettings.h"
#include "models/AppleTvSettings.h"
#include "models/AutomationSettings.h"
#include "models/BacnetSettings.h"
#include "models/CanSettings.h"
#include "models/DisplaySensorsSettings.h"
#include "models/FormulaEngineSettings.h"
#include "models/GateControllerSettings.h"
#include "models/GensetManagerSettings.h"
#include "models/GridMeterSettings.h"
#include "models/HistoryRecorderSettings.h"
#include "models/HueSettings.h"
#include "models/IrSettings.h"
#include "models/KnxEngineSettings.h"
#include "models/KnxGroupAddress.h"
#include "models/LogicStudioSettings.h"
#include "models/LutronSettings.h"
#include "models/ModbusTcpSettings.h"
#include "models/MqttBrokerSettings.h"
#include "models/MqttClientSettings.h"
#include "models/NetworkIoGatewaySettings.h"
#include "models/NetworkMonitorSettings.h"
#include "models/PowerFlowManagerSettings.h"
#include "models/RuleGatewaySettings.h"
#include "models/SerialInterfaceSettings.h"
#include "models/SipGatewaySettings.h"
#include "models/SolarManagerSettings.h"
#include "models/SunTimesEventsSettings.h"
#include "models/SwitchScheduleSettings.h"
#include "models/UpsManagerSettings.h"
#include "models/ValueStoreSettings.h"
#include "models/VoiceGatewaySettings.h"
#include "models/WaterTankPumpControlSettings.h"
#include "models/WateringManagerSettings.h"
#include "models/ZigbeeSettings.h"

namespace orbisane {

// The engine block holders of the open project: one settings record per engine and interface, each
// under the name of its project key, with the imported KNX data and the default HVAC system type.
// Every member starts at its engine's default, so a default-made value is the state of a new or
// closed project. Records are replaced whole, never changed in place.
struct EngineBlockHolders {
  static constexpr std::string_view defaultHvacSystemTypeDefault = "cooling-heating";

  KnxEngineSettings knxEngine;
  std::vector<KnxGroupAddress> knxGroupAddresses;
  std::set<std::string> knxCheckSkipped;  // kept sorted by character code
  ZigbeeSettings zigbee;
  SunTimesEventsSettings sunTimesEvents;
  SerialInterfaceSettings rs485;
  SerialInterfaceSettings rs232;
  ModbusTcpSettings modbusTcp;
  MqttClientSettings mqttClient;
  MqttBrokerSettings mqttBroker;
  CanSettings can;
  NetworkMonitorSettings networkMonitor;
  GateControllerSettings gateController;
  HueSettings hue;
  BacnetSettings bacnet;
  LutronSettings lutron;
  AppleTvSettings appletv;
  IrSettings ir;
  SwitchScheduleSettings switchSchedule;
  VoiceGatewaySettings voiceGateway;
  WateringManagerSettings wateringManager;
  SipGatewaySettings sipGateway;
  PowerFlowManagerSettings powerFlowManager;
  NetworkIoGatewaySettings networkIoGateway;
  AutomationSettings automation;
  RuleGatewaySettings ruleGateway;
  FormulaEngineSettings formulaEngine;
  LogicStudioSettings logicStudio;
  HistoryRecorderSettings historyRecorder;
  ValueStoreSettings valueStore;
  WaterTankPumpControlSettings waterTankPumpControl;
  SolarManagerSettings solarManager;
  UpsManagerSettings upsManager;
  GridMeterSettings gridMeter;
  DisplaySensorsSettings displaySensors;
  GensetManagerSettings gensetManager;
  AcManagerSettings acManager;
  std::string defaultHvacSystemType = std::string(defaultHvacSystemTypeDefault);

  // Calls visit(projectKey, record) for every engine record from "zigbee" to "acManager", in the
  // order of the project map. The records are the ones the project file stores as blocks.
  template <class Self, class Visit>
  static void forEachEngineBlock(Self& self, Visit&& visit) {
    visit("zigbee", self.zigbee);
    visit("sunTimesEvents", self.sunTimesEvents);
    visit("rs485", self.rs485);
    visit("rs232", self.rs232);
    visit("modbusTcp", self.modbusTcp);
    visit("mqttClient", self.mqttClient);
    visit("mqttBroker", self.mqttBroker);
    visit("can", self.can);
    visit("networkMonitor", self.networkMonitor);
    visit("gateController", self.gateController);
    visit("hue", self.hue);
    visit("bacnet", self.bacnet);
    visit("lutron", self.lutron);
    visit("appletv", self.appletv);
    visit("ir", self.ir);
    visit("switchSchedule", self.switchSchedule);
    visit("voiceGateway", self.voiceGateway);
    visit("wateringManager", self.wateringManager);
    visit("sipGateway", self.sipGateway);
    visit("powerFlowManager", self.powerFlowManager);
    visit("networkIoGateway", self.networkIoGateway);
    visit("automation", self.automation);
    visit("ruleGateway", self.ruleGateway);
    visit("formulaEngine", self.formulaEngine);
    visit("logicStudio", self.logicStudio);
    visit("historyRecorder", self.historyRecorder);
    visit("valueStore", self.valueStore);
    visit("waterTankPumpControl", self.waterTankPumpControl);
    visit("solarManager", self.solarManager);
    visit("upsManager", self.upsManager);
    visit("gridMeter", self.gridMeter);
    visit("displaySensors", self.displaySensors);
    visit("gensetManager", self.gensetManager);
    visit("acManager", self.acManager);
  }

  bool operator==(const EngineBlockHolders&) const = default;
};

}  // namespace orbisane
