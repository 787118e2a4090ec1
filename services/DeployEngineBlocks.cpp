/*
 * Turns the engines' settings into two JSON objects of the deploy payload: one says which
 * components are switched on, the other holds their configuration. Both methods go through the
 * same EngineBlockHolders with one assignment per key and keep no state. The key sets differ:
 * "knx" and "switch-schedule" have a switch but no configuration block, and four sun switches
 * share the single block "sun-times-events". An engine added later needs its own line in each
 * object where it is to appear.
 */
#include "services/DeployEngineBlocks.h"

namespace orbisane {

namespace {

// The inner braces form a key and value pair, so the result is an object such as {"enabled": true}
// and not an array.
Json component(bool enabled) { return Json{{"enabled", enabled}}; }

}  // namespace

Json DeployEngineBlocks::buildServerComponents(const EngineBlockHolders& e) {
  const SunTimesEventsSettings& sun = e.sunTimesEvents;
  Json out = Json::object();
  out["knx"] = component(e.knxEngine.enabled());
  out["zigbee"] = component(e.zigbee.enabled());
  // These four switches come from the one sun settings record through a getter each, so they can
  // be on or off independently although their configuration is deployed as one block.
  out["solar-engine"] = component(sun.solarEngineEnabled());
  out["solar-events"] = component(sun.solarEventsEnabled());
  out["prayer-times"] = component(sun.prayerTimesComponentEnabled());
  out["christian-events"] = component(sun.christianEventsComponentEnabled());
  out["rs485"] = component(e.rs485.enabled());
  out["rs232"] = component(e.rs232.enabled());
  out["modbus-tcp"] = component(e.modbusTcp.enabled());
  out["mqtt"] = component(e.mqttClient.enabled());
  out["mqtt-broker"] = component(e.mqttBroker.enabled());
  out["can"] = component(e.can.enabled());
  out["network-monitor"] = component(e.networkMonitor.enabled());
  out["gate-controller"] = component(e.gateController.enabled());
  out["hue"] = component(e.hue.enabled());
  out["bacnet"] = component(e.bacnet.enabled());
  out["lutron"] = component(e.lutron.enabled());
  out["appletv"] = component(e.appletv.enabled());
  // This key is spelled in camel case, unlike the hyphenated ones around it, and
  // buildSystemFunctions uses the same spelling. Change both together or the switch and its block
  // no longer match by name.
  out["irControl"] = component(e.ir.enabled());
  out["switch-schedule"] = component(e.switchSchedule.enabled());
  out["voice-gateway"] = component(e.voiceGateway.enabled());
  out["watering-manager"] = component(e.wateringManager.enabled());
  out["sip-gateway"] = component(e.sipGateway.enabled());
  out["power-flow-manager"] = component(e.powerFlowManager.enabled());
  out["network-io-gateway"] = component(e.networkIoGateway.enabled());
  out["automation"] = component(e.automation.enabled());
  out["rule-gateway"] = component(e.ruleGateway.enabled());
  out["formula-engine"] = component(e.formulaEngine.enabled());
  out["logic-studio"] = component(e.logicStudio.enabled());
  out["history-recorder"] = component(e.historyRecorder.enabled());
  out["value-store"] = component(e.valueStore.enabled());
  out["water-tank-pump-control"] = component(e.waterTankPumpControl.enabled());
  out["solar-manager"] = component(e.solarManager.enabled());
  out["ups-manager"] = component(e.upsManager.enabled());
  out["genset-manager"] = component(e.gensetManager.enabled());
  out["ac-manager"] = component(e.acManager.enabled());
  out["grid-meter"] = component(e.gridMeter.enabled());
  out["display-sensors"] = component(e.displaySensors.enabled());
  return out;
}

// No switch is consulted here, so a disabled engine still delivers its configuration; whether it
// is on can be read only from buildServerComponents.
Json DeployEngineBlocks::buildSystemFunctions(const EngineBlockHolders& e, const Json& navigationPages) {
  Json out = Json::object();
  out["zigbee"] = e.zigbee.toDeployJson();
  out["sun-times-events"] = e.sunTimesEvents.toDeployJson();
  out["rs485"] = e.rs485.toDeployJson();
  out["rs232"] = e.rs232.toDeployJson();
  out["modbus-tcp"] = e.modbusTcp.toDeployJson();
  out["mqtt"] = e.mqttClient.toDeployJson();
  out["can"] = e.can.toDeployJson();
  out["network-monitor"] = e.networkMonitor.toDeployJson();
  out["gate-controller"] = e.gateController.toDeployJson();
  out["hue"] = e.hue.toDeployJson();
  out["bacnet"] = e.bacnet.toDeployJson();
  out["lutron"] = e.lutron.toDeployJson();
  out["appletv"] = e.appletv.toDeployJson();
  out["irControl"] = e.ir.toDeployJson();
  // The order of the blocks is not that of the switches: there "mqtt-broker" directly follows
  // "mqtt", here it comes after "irControl". Lines cannot be matched between the methods by
  // position.
  out["mqtt-broker"] = e.mqttBroker.toDeployJson();
  out["voice-gateway"] = e.voiceGateway.toDeployJson();
  out["watering-manager"] = e.wateringManager.toDeployJson();
  // The only block that needs more than its own settings: it reads the finished navigation pages,
  // so the caller must build them first and still hold them intact at this call.
  out["sip-gateway"] = e.sipGateway.toDeployJson(navigationPages);
  out["power-flow-manager"] = e.powerFlowManager.toDeployJson();
  out["network-io-gateway"] = e.networkIoGateway.toDeployJson();
  out["automation"] = e.automation.toDeployJson();
  out["rule-gateway"] = e.ruleGateway.toDeployJson();
  out["formula-engine"] = e.formulaEngine.toDeployJson();
  out["logic-studio"] = e.logicStudio.toDeployJson();
  out["history-recorder"] = e.historyRecorder.toDeployJson();
  out["value-store"] = e.valueStore.toDeployJson();
  out["water-tank-pump-control"] = e.waterTankPumpControl.toDeployJson();
  out["solar-manager"] = e.solarManager.toDeployJson();
  out["ups-manager"] = e.upsManager.toDeployJson();
  out["grid-meter"] = e.gridMeter.toDeployJson();
  out["display-sensors"] = e.displaySensors.toDeployJson();
  out["genset-manager"] = e.gensetManager.toDeployJson();
  out["ac-manager"] = e.acManager.toDeployJson();
  return out;
}

}  // namespace orbisane
