// The engine settings callbacks of the editing state: each replaces its record in one update and
// then saves at once or restarts the autosave delay by its engine's rule.
#include "app/EditorShellPageState.h"
#include "models/KnxGroupNames.h"
#include "utils/KnxCsvReader.h"

namespace orbisane::app {

namespace {

enum class SaveRule { AtOnce, Autosave };

// Callers store the new value and announce it first, so that the save takes the record as just
// edited.
void applySaveRule(EditorShellPageState& state, SaveRule rule) {
  if (rule == SaveRule::AtOnce) {
    state.saveNow();
  } else {
    state.scheduleAutosave();
  }
}

// A form handed over a whole new record: saved at once when it switches the engine on or off.
template <class Record>
void replaceRecord(EditorShellPageState& state, Record& held, Record next) {
  // Compared before the move overwrites the held record. Off to on, or on to off, gives true and
  // saves at once; a record that is on before and after gives false and waits for the autosave,
  // whatever else differs.
  const bool switched = held.enabled() != next.enabled();
  held = std::move(next);
  // Announced only once the record is in place, so that whatever reacts to the change reads the
  // new values.
  state.changed();
  applySaveRule(state, switched ? SaveRule::AtOnce : SaveRule::Autosave);
}

// A form handed over named changes: merged into the held record; the rule says whether the names
// given (whatever their values) save at once.
template <class Record>
void mergeChanges(EditorShellPageState& state, Record& held, const typename Record::Changes& changes,
                  bool saveAtOnce) {
  // Starts from the record held now, so fields the form did not name keep their values.
  held = held.copyWith(changes);
  state.changed();
  applySaveRule(state, saveAtOnce ? SaveRule::AtOnce : SaveRule::Autosave);
}

}  // namespace

// This and the following whole-record callbacks take their settings by value and move them on,
// leaving the choice between an immediate save and the autosave to replaceRecord.
void EditorShellPageState::updateNetworkIoGateway(NetworkIoGatewaySettings s) {
  replaceRecord(*this, networkIoGateway, std::move(s));
}
void EditorShellPageState::updateNetworkMonitor(NetworkMonitorSettings s) {
  replaceRecord(*this, networkMonitor, std::move(s));
}
void EditorShellPageState::updateCan(CanSettings s) { replaceRecord(*this, can, std::move(s)); }
void EditorShellPageState::updateBacnet(BacnetSettings s) { replaceRecord(*this, bacnet, std::move(s)); }
void EditorShellPageState::updateLogicStudio(LogicStudioSettings s) {
  replaceRecord(*this, logicStudio, std::move(s));
}
void EditorShellPageState::updateFormulaEngine(FormulaEngineSettings s) {
  replaceRecord(*this, formulaEngine, std::move(s));
}
void EditorShellPageState::updateRuleGateway(RuleGatewaySettings s) {
  replaceRecord(*this, ruleGateway, std::move(s));
}
void EditorShellPageState::updateAutomation(AutomationSettings s) {
  replaceRecord(*this, automation, std::move(s));
}
void EditorShellPageState::updateHue(HueSettings s) { replaceRecord(*this, hue, std::move(s)); }
void EditorShellPageState::updateLutron(LutronSettings s) { replaceRecord(*this, lutron, std::move(s)); }
void EditorShellPageState::updateIr(IrSettings s) { replaceRecord(*this, ir, std::move(s)); }
void EditorShellPageState::updateAppletv(AppleTvSettings s) { replaceRecord(*this, appletv, std::move(s)); }
void EditorShellPageState::updatePowerFlowManager(PowerFlowManagerSettings s) {
  replaceRecord(*this, powerFlowManager, std::move(s));
}
void EditorShellPageState::updateGridMeter(GridMeterSettings s) {
  replaceRecord(*this, gridMeter, std::move(s));
}
void EditorShellPageState::updateAcManager(AcManagerSettings s) {
  replaceRecord(*this, acManager, std::move(s));
}
void EditorShellPageState::updateGateController(GateControllerSettings s) {
  replaceRecord(*this, gateController, std::move(s));
}
void EditorShellPageState::updateHistoryRecorder(HistoryRecorderSettings s) {
  replaceRecord(*this, historyRecorder, std::move(s));
}
void EditorShellPageState::updateValueStore(ValueStoreSettings s) {
  replaceRecord(*this, valueStore, std::move(s));
}
void EditorShellPageState::updateWaterTankPumpControl(WaterTankPumpControlSettings s) {
  replaceRecord(*this, waterTankPumpControl, std::move(s));
}
void EditorShellPageState::updateDisplaySensors(DisplaySensorsSettings s) {
  replaceRecord(*this, displaySensors, std::move(s));
}
void EditorShellPageState::updateMqttClient(MqttClientSettings s) {
  replaceRecord(*this, mqttClient, std::move(s));
}
void EditorShellPageState::updateMqttBroker(MqttBrokerSettings s) {
  replaceRecord(*this, mqttBroker, std::move(s));
}

void EditorShellPageState::updateKnxEngine(const KnxEngineSettings::Changes& c) {
  // Presence decides, not the value: a change carrying enabled = false saves at once, even if the
  // engine was already off. A change naming none of these four fields waits for the autosave.
  const bool atOnce =
      c.enabled || c.knxNetIpInterfaceEnabled || c.knxNetIpRoutingEnabled || c.knxNetIpDiscoveryEnabled;
  mergeChanges(*this, knxEngine, c, atOnce);
}

// Naming a channel saves at once, just as the switch does.
void EditorShellPageState::updateZigbee(const ZigbeeSettings::Changes& c) {
  mergeChanges(*this, zigbee, c, c.enabled || c.channel);
}

// The has_value() is needed because an optional does not convert implicitly to the bool parameter;
// the callbacks that join several fields with || get that conversion from the operator.
void EditorShellPageState::updateRs485(const SerialInterfaceSettings::Changes& c) {
  mergeChanges(*this, rs485, c, c.enabled.has_value());
}

void EditorShellPageState::updateRs232(const SerialInterfaceSettings::Changes& c) {
  mergeChanges(*this, rs232, c, c.enabled.has_value());
}

void EditorShellPageState::updateModbusTcp(const ModbusTcpSettings::Changes& c) {
  mergeChanges(*this, modbusTcp, c, c.enabled.has_value());
}

void EditorShellPageState::updateSipGateway(const SipGatewaySettings::Changes& c) {
  mergeChanges(*this, sipGateway, c, c.enabled.has_value());
}

// Four fields save at once here; a change that names only others waits for the autosave.
void EditorShellPageState::updateWateringManager(const WateringManagerSettings::Changes& c) {
  mergeChanges(*this, wateringManager, c,
               c.enabled || c.usePumpControl || c.useRainDetection || c.rainDetectedValue);
}

// The rule is turned round from here on: the listed fields are the ones that wait, and a field
// added to the record later saves at once unless it is listed. A change naming both label and
// enabled also waits, since one listed field is enough.
void EditorShellPageState::updateVoiceGateway(const VoiceGatewaySettings::Changes& c) {
  mergeChanges(*this, voiceGateway, c, !c.label && !c.commandTimeoutSeconds);
}

// A change naming label, capacityKw or writePassword waits for the autosave; without them it saves
// at once.
void EditorShellPageState::updateGensetManager(const GensetManagerSettings::Changes& c) {
  mergeChanges(*this, gensetManager, c, !c.label && !c.capacityKw && !c.writePassword);
}

// Only a change that names the label is delayed.
void EditorShellPageState::updateUpsManager(const UpsManagerSettings::Changes& c) {
  mergeChanges(*this, upsManager, c, !c.label);
}

void EditorShellPageState::updateSolarManager(const SolarManagerSettings::Changes& c) {
  mergeChanges(*this, solarManager, c, !c.label && !c.capacityKw);
}

// Saves at once whichever fields are named.
void EditorShellPageState::updateSwitchSchedule(const SwitchScheduleSettings::Changes& c) {
  mergeChanges(*this, switchSchedule, c, true);
}

// Stored without replaceRecord, so no switch is looked for and every change waits for the
// autosave.
void EditorShellPageState::updateSunTimesEvents(SunTimesEventsSettings settings) {
  sunTimesEvents = std::move(settings);
  changed();
  scheduleAutosave();
}

// A single value rather than a record, saved at once on every call, even when the type is the same
// as before.
void EditorShellPageState::updateDefaultHvacSystemType(std::string type) {
  defaultHvacSystemType = std::move(type);
  changed();
  saveNow();
}

// Does nothing without a project; that early return is also what the unchecked dereference of the
// live settings relies on.
void EditorShellPageState::updateKnxAddress(const std::string& address) {
  if (!project) return;
  // Built from the live settings, so the deploy token and users as currently typed are kept.
  GatewaySeed gateway = *liveGatewaySettings();
  gateway.knxAddress = address;
  // The whole gateway record is replaced, so the other live gateway settings are stored in the
  // project along with the new address.
  project->gateway = std::move(gateway);
  changed();
  scheduleAutosave();
}

// Takes the text of a CSV export, or nothing when there is none to import. A successful import
// replaces both the addresses and their names rather than adding to them.
void EditorShellPageState::importKnxGroupAddresses(const std::optional<std::string>& exportText) {
  if (!exportText || disposed) return;
  std::vector<KnxGroupAddress> addresses = parseKnxGroupAddressCsv(*exportText);
  // Leaving before either list is assigned keeps the earlier import intact when the file holds no
  // addresses.
  if (addresses.empty()) {
    showMessage("No KNX group addresses found in this CSV file.", 2000);
    return;
  }
  // A second pass over the same text fills the process-wide names, so that they belong to the
  // addresses stored below.
  KnxGroupNames::names = parseKnxGroupNames(*exportText);
  // Read before the move, after which the vector's size can no longer be relied on for the
  // message.
  const std::size_t count = addresses.size();
  knxGroupAddresses = std::move(addresses);
  changed();
  saveNow();
  showMessage("Imported " + std::to_string(count) + " KNX group addresses.", 2000);
}

// Names and addresses are emptied together, as they are imported together; clearing only one would
// leave names without addresses or the reverse.
void EditorShellPageState::clearKnxGroupAddresses() {
  KnxGroupNames::names.clear();
  knxGroupAddresses.clear();
  changed();
  saveNow();
}

}  // namespace orbisane::app
