/*
 * Collects the on/off state of the gateway's engines, interfaces and services into one map keyed
 * by tree node id. Most entries read the enabled member of their own record, while the four solar
 * entries read separate flags of the shared sun-times record. The gateway tree later looks its
 * badges up in this map, so the keys must match the ids in GatewayTreeRows.cpp letter for letter.
 */
#include "views/inspector/EnabledFlagMap.h"

#include <type_traits>

#include "models/RecordFields.h"

namespace orbisane::views::inspector {

namespace {

template <class Member>
bool flag(const Member& member) {
  // Reading goes through MemberValue, chosen by the member's type, so records may declare their
  // flag with different types and still yield a bool here.
  return MemberValue<Member>::of(member);
}

// Works for a record of any type that has a member named enabled; one without it fails to compile
// instead of losing its badge state at run time.
template <class Record>
bool enabledOf(const Record& record) {
  return flag(record.enabled);
}

}  // namespace

// The result is a snapshot: later edits to the records do not reach it, so it has to be made again
// after a change. A node id left out here is not an error, its badge simply reads "Disabled".
// Listing an id twice would keep just one of the two entries.
EnabledFlags enabledFlagMap(const EngineBlockHolders& e) {
  const SunTimesEventsSettings& sun = e.sunTimesEvents;
  return EnabledFlags{
      {"knx-engine:knx", enabledOf(e.knxEngine)},
      {"server-interface:zigbee", enabledOf(e.zigbee)},
      {"solar-engine:solar-engine", flag(sun.solarEngineEnabled)},
      {"solar-engine:solar-events", flag(sun.solarEventsEnabled)},
      {"solar-engine:prayer-times", flag(sun.prayerTimesComponentEnabled)},
      {"solar-engine:christian-events", flag(sun.christianEventsComponentEnabled)},
      {"server-interface:rs485", enabledOf(e.rs485)},
      {"server-interface:rs232", enabledOf(e.rs232)},
      {"server-interface:modbus-tcp", enabledOf(e.modbusTcp)},
      {"server-interface:mqtt", enabledOf(e.mqttClient)},
      {"server-interface:mqtt-broker", enabledOf(e.mqttBroker)},
      {"server-interface:can", enabledOf(e.can)},
      {"server-interface:hue", enabledOf(e.hue)},
      {"server-interface:bacnet", enabledOf(e.bacnet)},
      {"server-interface:lutron", enabledOf(e.lutron)},
      {"server-interface:appletv", enabledOf(e.appletv)},
      {"server-interface:ir", enabledOf(e.ir)},
      {"internal-service:switch-schedule", enabledOf(e.switchSchedule)},
      {"internal-service:voice-gateway", enabledOf(e.voiceGateway)},
      {"internal-service:watering-manager", enabledOf(e.wateringManager)},
      {"internal-service:sip-gateway", enabledOf(e.sipGateway)},
      {"internal-service:power-flow-manager", enabledOf(e.powerFlowManager)},
      {"internal-service:network-io-gateway", enabledOf(e.networkIoGateway)},
      {"internal-service:network-monitor", enabledOf(e.networkMonitor)},
      {"internal-service:gate-controller", enabledOf(e.gateController)},
      {"internal-service:automation", enabledOf(e.automation)},
      {"internal-service:rule-gateway", enabledOf(e.ruleGateway)},
      {"internal-service:formula-engine", enabledOf(e.formulaEngine)},
      {"internal-service:logic-studio", enabledOf(e.logicStudio)},
      {"internal-service:history-recorder", enabledOf(e.historyRecorder)},
      {"internal-service:value-store", enabledOf(e.valueStore)},
      {"internal-service:water-tank-pump-control", enabledOf(e.waterTankPumpControl)},
      {"internal-service:solar-manager", enabledOf(e.solarManager)},
      {"internal-service:ups-manager", enabledOf(e.upsManager)},
      {"internal-service:grid-meter", enabledOf(e.gridMeter)},
      {"internal-service:display-sensors", enabledOf(e.displaySensors)},
      {"internal-service:genset-manager", enabledOf(e.gensetManager)},
      {"internal-service:ac-manager", enabledOf(e.acManager)},
  };
}

}  // namespace orbisane::views::inspector
