/*
 * Pins what the engine settings hold by default, how they are read, and what with() changes in a
 * copy. Two kinds of record behave differently here. A block record, shown by SampleBlock, keeps
 * the JSON it was read from and writes that back, while the typed records write their full set of
 * keys with the defaults filled in. EngineBlockHolders supplies one default instance of each
 * engine, which several tests read from or copy. Written text is compared as a string in many
 * places, so key order is part of what is checked.
 */
#include <gtest/gtest.h>

#include <functional>

#include "models/BlockRecord.h"
#include "models/EngineBlockHolders.h"
#include "utils/JsonRead.h"

namespace engine_settings_test {

using namespace orbisane;

namespace {
Json parse(const char* text) { return Json::parse(text); }

// A record kept as the block it was read from, with fields of each kind a block record reads.
struct SampleBlock : BlockRecord<SampleBlock> {
  // The initial values are what a reader falls back on when a key is missing or holds the wrong
  // kind.
  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Sample"};
  ReadOnly<int> panId{6754};
  ReadOnly<int> channel{11};
  ReadOnly<Json> devices{Json::array()};

  // Ties each JSON key to its member, in a table built once and returned by reference. A key not
  // listed here, such as "vendor" below, has no typed field but stays in the block.
  template <class R = SampleBlock>
  static const auto& fields() {
    static const auto table =
        std::tuple{field("enabled", &R::enabled), field("label", &R::label), field("panId", &R::panId),
                   field("channel", &R::channel), field("devices", &R::devices)};
    return table;
  }
};

// Gives text instead of Json, so comparisons also catch a changed key order or number form.
template <class Record>
std::string written(const Record& record) {
  return record.toJson().dump();
}
}  // namespace

TEST(EngineSettings, EveryDefaultIsWhatAnEmptyBlockReadsAndIsDisabled) {
  EngineBlockHolders holders;
  // The lambda is instantiated for each record type the visitor passes. The decay_t strips the
  // reference, so that the static members of Record can be named.
  EngineBlockHolders::forEachEngineBlock(holders, [](std::string_view key, auto& record) {
    using Record = std::decay_t<decltype(record)>;
    EXPECT_EQ(record, Record::fromJson(Json::object())) << key;
    // A default Json is null; it must read the same as an empty object.
    EXPECT_EQ(record, Record::fromJson(Json())) << key;
    // Not every record has enabled(). The requires test drops the check at compile time for those
    // without it, which would otherwise not compile.
    if constexpr (requires { record.enabled(); }) EXPECT_FALSE(record.enabled()) << key;
    if constexpr (requires {
                    record.enabled();
                    record.block();
                  }) {
      EXPECT_EQ(written(record), "{}") << key;  // nothing is invented for an engine kept as its block
    }
    // Where a record names its own project key, the key handed out by the visitor must be the
    // same, or the block would be read and written under different names.
    if constexpr (requires { Record::projectKey; }) EXPECT_EQ(key, Record::projectKey);
  });
  // Checked by name, so these hold whichever blocks the visitor walks.
  EXPECT_EQ(holders.knxEngine, KnxEngineSettings::fromJson(Json::object()));
  EXPECT_FALSE(holders.knxEngine.enabled());
  EXPECT_EQ(holders.defaultHvacSystemType, "cooling-heating");
}

TEST(EngineSettings, DefaultsOfTheFieldsTheEditorReads) {
  // No JSON is read here. The test above ties these values to what an empty block gives, so a
  // changed default must change in both the member and the reader.
  const EngineBlockHolders h;
  EXPECT_EQ(h.knxEngine.label(), "KNX");
  EXPECT_TRUE(h.knxEngine.knxNetIpInterfaceEnabled());
  EXPECT_TRUE(h.knxEngine.knxNetIpRoutingEnabled());
  EXPECT_TRUE(h.knxEngine.knxNetIpDiscoveryEnabled());
  EXPECT_EQ(h.knxEngine.knxNetIpClientCount(), 4);
  EXPECT_EQ(h.zigbee.label(), "Zigbee");
  EXPECT_EQ(h.zigbee.panId(), 6754);
  EXPECT_EQ(h.zigbee.channel(), 11);
  EXPECT_TRUE(h.zigbee.devices().empty());
  // Both ports use one record type and must start with the same line settings, so one loop checks
  // them through pointers.
  for (const SerialInterfaceSettings* port : {&h.rs485, &h.rs232}) {
    EXPECT_EQ(port->label(), "");
    EXPECT_EQ(port->devicePath(), "");
    EXPECT_EQ(port->baudRate(), 9600);
    EXPECT_EQ(port->dataBits(), 8);
    EXPECT_EQ(port->parity(), "none");
    EXPECT_EQ(port->stopBits(), 1);
    EXPECT_TRUE(port->modbusDevices().empty());
  }
  EXPECT_EQ(h.modbusTcp.label(), "");
  EXPECT_TRUE(h.networkMonitor.internetEnabled());
  EXPECT_TRUE(h.networkMonitor.nodes().empty());
  EXPECT_EQ(h.gateController.label(), "Gate Controller");
  EXPECT_EQ(h.voiceGateway.connectionMode(), "cloud-relay");
  EXPECT_TRUE(h.voiceGateway.appVoiceEnabled());
  EXPECT_FALSE(h.voiceGateway.alexaEnabled());
  EXPECT_EQ(h.voiceGateway.defaultLanguage(), "en");
  EXPECT_TRUE(h.voiceGateway.confirmationRequiredForSensitiveCommands());
  EXPECT_EQ(h.voiceGateway.commandTimeoutSeconds(), 8);
  EXPECT_EQ(h.wateringManager.label(), "Watering Manager");
  EXPECT_EQ(h.wateringManager.safetyDelaySeconds(), 2);
  EXPECT_FALSE(h.wateringManager.usePumpControl());
  EXPECT_EQ(h.wateringManager.rainDetectedValue(), "1");
  EXPECT_TRUE(h.wateringManager.zones().empty());
  EXPECT_EQ(h.sipGateway.label(), "SIP Gateway");
  EXPECT_EQ(h.sipGateway.sipPort(), 5060);
  EXPECT_EQ(h.solarManager.capacityKw(), 50);
  EXPECT_EQ(h.solarManager.modbusDeviceId(), "");
  EXPECT_EQ(h.upsManager.label(), "UPS Manager");
  EXPECT_EQ(h.gensetManager.capacityKw(), 100);
  EXPECT_EQ(h.gensetManager.driver(), "mebay");
  EXPECT_EQ(h.gensetManager.writePassword(), "");
  EXPECT_EQ(h.acManager.label(), "AC Manager");
  EXPECT_TRUE(h.acManager.units().empty());
  // Both values sit one level down in the JSON: the label in systemFunction and the switch in
  // componentEnabled.
  EXPECT_EQ(h.sunTimesEvents.label(), "Solar Engine");
  EXPECT_FALSE(h.sunTimesEvents.solarEngineEnabled());
}

TEST(EngineSettings, LabelsOfTheEnginesThatAreOnlySwitchedAndNamed) {
  const EngineBlockHolders h;
  // Each pair holds the label read first and the expected text second.
  const std::pair<std::string, std::string> labels[] = {
      {h.mqttClient.label(), "MQTT Client"},
      {h.mqttBroker.label(), "MQTT Broker"},
      {h.can.label(), "CAN"},
      {h.hue.label(), "Philips Hue"},
      {h.bacnet.label(), "BACnet"},
      {h.lutron.label(), "Lutron"},
      {h.appletv.label(), "Apple TV"},
      {h.ir.label(), "IR Control"},
      {h.powerFlowManager.label(), "Power Flow Manager"},
      {h.networkIoGateway.label(), "Network I/O Gateway"},
      {h.automation.label(), "Automation"},
      {h.ruleGateway.label(), "Rule Gateway"},
      {h.formulaEngine.label(), "Formula Engine"},
      {h.logicStudio.label(), "Logic Studio"},
      {h.historyRecorder.label(), "History Recorder"},
      {h.valueStore.label(), "Value Store"},
      {h.gridMeter.label(), "Grid Meter"},
      {h.displaySensors.label(), "Display Sensors"},
  };
  for (const auto& [label, expected] : labels) EXPECT_EQ(label, expected);
  // A label in the block replaces the default name.
  const HueSettings hue = HueSettings::fromJson(parse(R"({"label":"Bridge","enabled":true})"));
  EXPECT_EQ(hue.label(), "Bridge");
  EXPECT_TRUE(hue.enabled());
}

TEST(EngineSettings, ReadsTheTypedFieldsAndKeepsTheBlockWhole) {
  // The keys come in another order than the field table, and "vendor" and "extra" belong to no
  // field. The whole text must still come back unchanged.
  const char* block =
      R"({"devices":[{"id":"zb-1","extra":[1,2]}],"channel":25,"enabled":true,"vendor":{"x":1.5},"panId":4660.7,"label":"Net"})";
  const SampleBlock z = SampleBlock::fromJson(parse(block));
  EXPECT_TRUE(z.enabled());
  EXPECT_EQ(z.label(), "Net");
  EXPECT_EQ(z.panId(), 4660);  // cut to a whole number
  EXPECT_EQ(z.channel(), 25);
  EXPECT_EQ(z.devices().size(), 1u);
  // panId() gives 4660, yet the text still says 4660.7: writing uses the held block, not the typed
  // values.
  EXPECT_EQ(written(z), block);
}

TEST(EngineSettings, CopyWithSetsChangedKeysInPlaceAndAppendsMissingOnes) {
  // panId is left out on purpose, to show where a missing key goes.
  const SampleBlock held = SampleBlock::fromJson(
      parse(R"({"channel":20,"vendorTuning":{"a":1},"enabled":false,"label":"Line 1"})"));
  // Each with() returns a new record, so the calls can be chained. channel and enabled keep their
  // places in the block, and panId, which was missing, is appended after label.
  const SampleBlock changed =
      held.with(&SampleBlock::enabled, true).with(&SampleBlock::panId, 4660).with(&SampleBlock::channel, 25);
  EXPECT_EQ(written(changed),
            R"({"channel":25,"vendorTuning":{"a":1},"enabled":true,"label":"Line 1","panId":4660})");
  EXPECT_TRUE(changed.enabled());
  EXPECT_EQ(changed.panId(), 4660);
  EXPECT_EQ(changed.channel(), 25);
  EXPECT_EQ(changed.label(), "Line 1");
  EXPECT_FALSE(held.enabled());  // the held record is never changed
  // The typed fields and the block must not drift apart: reading the changed block again gives an
  // equal record.
  EXPECT_EQ(SampleBlock::fromJson(changed.toJson()), changed);
  // Setting the value already held leaves the block, and so equality, as it was.
  EXPECT_EQ(held.with(&SampleBlock::label, "Line 1"), held);
}

TEST(EngineSettings, CopyWithOfEveryRecordThatTakesNamedChanges) {
  // write is a function, so each change runs in the loop at the end, where the name marks a
  // failure. The lambdas capture h by reference and must not outlive it.
  struct Case {
    std::string name;
    std::function<std::string()> write;
    std::string expected;
  };
  const EngineBlockHolders h;
  const Case cases[] = {
      {"zigbee",
       [&] {
         // panId is set last but written before channel: these records write in their own field
         // order, not in the order of the calls. The device is given just an id and a kind, and
         // the other keys appear with their defaults.
         return written(h.zigbee.with(&ZigbeeSettings::channel, 15)
                            .with(&ZigbeeSettings::devices,
                                  {ZigbeeDevice::fromJson(parse(R"({"id":"d","kind":"rgb-light"})"))})
                            .with(&ZigbeeSettings::panId, 255));
       },
       R"({"enabled":false,"label":"Zigbee","panId":255,"channel":15,"devices":[{"id":"d","name":"","ieeeAddr":"","kind":"rgb-light","enabled":true,"onOffValueId":"","publishOnOffToKnx":false,"onOffKnxGroupAddress":"","twoGang":false,"onOff2ValueId":"","publishOnOff2ToKnx":false,"onOff2KnxGroupAddress":"","extraGangs":[],"brightnessValueId":"","publishBrightnessToKnx":false,"brightnessKnxGroupAddress":"","colorValueId":"","publishColorToKnx":false,"colorKnxGroupAddress":"","occupancyValueId":"","publishOccupancyToKnx":false,"occupancyKnxGroupAddress":"","temperatureValueId":"","publishTemperatureToKnx":false,"temperatureKnxGroupAddress":"","humidityValueId":"","publishHumidityToKnx":false,"humidityKnxGroupAddress":"","functionBindings":[]}]})"},
      {"rs485",
       [&] {
         return written(h.rs485.with(&SerialInterfaceSettings::enabled, true)
                            .with(&SerialInterfaceSettings::baudRate, 19200)
                            .with(&SerialInterfaceSettings::parity, "even"));
       },
       R"({"enabled":true,"label":"","devicePath":"","baudRate":19200,"dataBits":8,"parity":"even","stopBits":1,"modbusDevices":[]})"},
      {"modbusTcp",
       [&] {
         // Setting a list to empty still writes its key, as [].
         return written(h.modbusTcp.with(&ModbusTcpSettings::label, "PV")
                            .with(&ModbusTcpSettings::modbusDevices, std::vector<ModbusDevice>{}));
       },
       R"({"enabled":false,"label":"PV","modbusDevices":[]})"},
      {"sipGateway",
       [&] {
         return written(h.sipGateway.with(&SipGatewaySettings::sipPort, 5070)
                            .with(&SipGatewaySettings::ringGroups, std::vector<SipRingGroup>{}));
       },
       R"({"enabled":false,"label":"SIP Gateway","sipPort":5070,"sipAccounts":[],"ringGroups":[],"intercomDevices":[]})"},
      {"wateringManager",
       [&] {
         // Changing two fields leaves the others at their defaults, and all of them are written,
         // which is why one change yields the full block.
         return written(h.wateringManager.with(&WateringManagerSettings::usePumpControl, true)
                            .with(&WateringManagerSettings::rainDetectedValue, "0"));
       },
       R"({"enabled":false,"label":"Watering Manager","safetyDelaySeconds":2,"usePumpControl":true,"pumpGroupAddress":"","pumpFeedbackGroupAddress":"","activeZoneStatusGroupAddress":"","useRainDetection":false,"rainDetectionGroupAddress":"","rainDetectedValue":"0","zones":[]})"},
      {"voiceGateway",
       [&] {
         return written(h.voiceGateway.with(&VoiceGatewaySettings::alexaEnabled, true)
                            .with(&VoiceGatewaySettings::commandTimeoutSeconds, 20));
       },
       R"({"enabled":false,"label":"Voice Gateway","connectionMode":"cloud-relay","appVoiceEnabled":true,"alexaEnabled":true,"googleHomeEnabled":false,"appleHomeEnabled":false,"defaultLanguage":"en","confirmationRequiredForSensitiveCommands":true,"commandTimeoutSeconds":20})"},
      {"gensetManager",
       [&] {
         return written(h.gensetManager.with(&GensetManagerSettings::capacityKw, 75.0)
                            .with(&GensetManagerSettings::writePassword, "42"));
       },
       R"({"enabled":false,"label":"Genset Manager","modbusDeviceId":"","capacityKw":75.0,"driver":"mebay","writePassword":"42"})"},
      {"upsManager", [&] { return written(h.upsManager.with(&UpsManagerSettings::modbusDeviceId, "mb-2")); },
       R"({"enabled":false,"label":"UPS Manager","modbusDeviceId":"mb-2"})"},
      {"solarManager",
       [&] {
         return written(h.solarManager.with(&SolarManagerSettings::enabled, true)
                            .with(&SolarManagerSettings::capacityKw, 12.5));
       },
       R"({"enabled":true,"label":"Solar Manager","modbusDeviceId":"","capacityKw":12.5})"},
      {"switchSchedule",
       [&] { return written(h.switchSchedule.with(&SwitchScheduleSettings::enabled, true)); },
       R"({"enabled":true})"},
      {"waterTankPumpControl",
       [&] { return written(h.waterTankPumpControl.with(&WaterTankPumpControlSettings::enabled, true)); },
       R"({"enabled":true,"tanks":[]})"},
      {"networkMonitor",
       [&] { return written(h.networkMonitor.with(&NetworkMonitorSettings::internetEnabled, false)); },
       R"({"enabled":false,"intervalSec":15,"failThreshold":3,"internetEnabled":false,"internetTargets":["1.1.1.1","8.8.8.8"],"nodes":[]})"},
      {"hue",
       [&] { return written(h.hue.with(&HueSettings::enabled, true).with(&HueSettings::label, "Hue")); },
       R"({"enabled":true,"label":"Hue","bridges":[],"devices":[]})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.write(), c.expected) << c.name;
}

TEST(EngineSettings, ListsOfItemRecordsAreWrittenWithEveryKeyOfTheirItems) {
  // The first unit carries "vendor", a key without a field, and the second has nothing but its id.
  const AcManagerSettings held = AcManagerSettings::fromJson(parse(
      R"({"enabled":true,"units":[{"id":"ac-1","name":"Hall","group":2,"vendor":"x"},{"id":"ac-2"}]})"));
  std::vector<AcUnit> units = held.units();
  // Swapping shows that the written order follows the vector and that a foreign key moves with its
  // own unit.
  std::swap(units[0], units[1]);
  // The missing keys of both units are filled in, and "vendor" comes after the known ones.
  EXPECT_EQ(written(held.with(&AcManagerSettings::units, units)),
            R"({"enabled":true,"label":"AC Manager","driver":"daikin","modbusDeviceId":"","units":[)"
            R"({"id":"ac-2","name":"AC Unit","group":1,"unitInGroup":0,"location":""},)"
            R"({"id":"ac-1","name":"Hall","group":2,"unitInGroup":0,"location":"","vendor":"x"}]})");
}

TEST(EngineSettings, WrongKindsInsideABlockGiveDefaultsAndStayAsTheyWere) {
  // A block record does not throw on a wrong kind, unlike strictly read records such as AcUnit.
  // Each such field falls back to its own default: label to "Sample", channel to 11 and a null
  // devices to an empty list.
  const char* block = R"({"enabled":"yes","label":7,"channel":"big","devices":null})";
  const SampleBlock z = SampleBlock::fromJson(parse(block));
  EXPECT_FALSE(z.enabled());
  EXPECT_EQ(z.label(), "Sample");
  EXPECT_EQ(z.channel(), 11);
  EXPECT_EQ(z.devices(), Json::array());
  // The defaults are seen through the accessors only; the stored block keeps its wrong values, so
  // reading and saving does not rewrite them.
  EXPECT_EQ(written(z), block);
  // Changing the label replaces that one key, and the other wrong values stay.
  EXPECT_EQ(written(z.with(&SampleBlock::label, "Net 1")),
            R"({"enabled":"yes","label":"Net 1","channel":"big","devices":null})");
}

TEST(EngineSettings, EqualityIsTheBlock) {
  const auto a = SampleBlock::fromJson(parse(R"({"enabled":true,"label":"A"})"));
  EXPECT_EQ(a, SampleBlock::fromJson(parse(R"({"enabled":true,"label":"A"})")));
  EXPECT_NE(a, SampleBlock::fromJson(parse(R"({"enabled":true,"label":"B"})")));
  EXPECT_NE(a, SampleBlock::fromJson(parse(R"({"label":"A","enabled":true})")));  // order is content
}

TEST(AcUnit, NameAndBusPlaceWithClampsAndDefaults) {
  struct Case {
    const char* json;
    const char* name;
    int group;
    int unitInGroup;
  };
  // A null name counts as missing and gives "AC Unit". Numbers are cut and then held to 1..4 and
  // 0..15, so 15.9 gives 15 and 16 is pulled back to 15.
  const Case cases[] = {
      {R"({"id":"u"})", "AC Unit", 1, 0},
      {R"({"id":"u","name":"Bed","group":3,"unitInGroup":12})", "Bed", 3, 12},
      {R"({"id":"u","group":7,"unitInGroup":-2})", "AC Unit", 4, 0},
      {R"({"id":"u","group":2.9,"unitInGroup":15.9})", "AC Unit", 2, 15},
      {R"({"id":"u","group":0,"unitInGroup":16})", "AC Unit", 1, 15},
      {R"({"id":"u","name":null})", "AC Unit", 1, 0},
  };
  for (const Case& c : cases) {
    const AcUnit unit = AcUnit::fromJson(parse(c.json));
    EXPECT_EQ(unit.name(), c.name) << c.json;
    EXPECT_EQ(unit.group(), c.group) << c.json;
    EXPECT_EQ(unit.unitInGroup(), c.unitInGroup) << c.json;
    // Reading is stable: a value already cut and clamped, such as group 4 made from 7, is not
    // changed by a second pass.
    EXPECT_EQ(AcUnit::fromJson(unit.toJson()), unit) << c.json;
  }
  EXPECT_THROW(AcUnit::fromJson(parse(R"({"id":"u","group":"2"})")), JsonTypeError);
}

TEST(WateringManagerSettings, ZonesForThePreview) {
  // The three zones show a whole time, a fraction and a missing one: 15 stays, 7.8 is cut to 7,
  // and without a value the default of 10 applies.
  const WateringManagerSettings w = WateringManagerSettings::fromJson(parse(
      R"({"enabled":true,"zones":[{"id":"z1","name":"Lawn","defaultTime":15},{"id":"z2","defaultTime":7.8},{"id":"z3"}]})"));
  EXPECT_TRUE(w.enabled());
  ASSERT_EQ(w.zones().size(), 3u);
  EXPECT_EQ(w.zones()[0].name(), "Lawn");
  EXPECT_EQ(w.zones()[0].defaultTime(), 15);
  EXPECT_EQ(w.zones()[1].name(), "");
  EXPECT_EQ(w.zones()[1].defaultTime(), 7);
  EXPECT_EQ(w.zones()[2].defaultTime(), 10);
  EXPECT_EQ(w.toJson()["zones"].size(), 3u);
}

TEST(GateControllerSettings, GateByIdAndWhatThePreviewReads) {
  // Two gates share the id "gate-1", and the first one in the list must be found. Names are
  // trimmed for display, and one made of blanks becomes "Gate".
  const GateControllerSettings s = GateControllerSettings::fromJson(parse(R"({"gates":[
      {"id":"gate-1","name":"  Main gate ","pulseMode":"open-close","autoClose":{"enabled":true,"delaySec":60}},
      {"id":"gate-2","name":"   "},
      {"id":"gate-1","name":"Shadowed"}]})"));
  const GateConfig* main = s.gateById("gate-1");
  // The lookup gives null for an unknown id, so the test stops here before the pointer is used.
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->displayName(), "Main gate");
  EXPECT_EQ(main->pulseMode(), "open-close");
  EXPECT_TRUE(main->autoCloseEnabled());
  const GateConfig* side = s.gateById("gate-2");
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->displayName(), "Gate");
  // Without a pulseMode the gate toggles, and without an autoClose section closing by itself is
  // off.
  EXPECT_EQ(side->pulseMode(), "toggle");
  EXPECT_FALSE(side->autoCloseEnabled());
  EXPECT_EQ(s.gateById("gate-9"), nullptr);
  // The empty id matches no gate, so an unset reference finds nothing.
  EXPECT_EQ(s.gateById(""), nullptr);
}

TEST(SipGatewaySettings, IntercomDevicesForThePreview) {
  // The second device has nothing but an id; its label reads as empty, not as an error.
  const SipGatewaySettings s = SipGatewaySettings::fromJson(parse(
      R"({"intercomDevices":[{"id":"intercom-1","label":"Front door","extension":"201"},{"id":"intercom-2"}]})"));
  ASSERT_EQ(s.intercomDevices().size(), 2u);
  EXPECT_EQ(s.intercomDevices()[0].id(), "intercom-1");
  EXPECT_EQ(s.intercomDevices()[0].label(), "Front door");
  EXPECT_EQ(s.intercomDevices()[1].label(), "");
  // Looked up in the written item, which shows that the extension survives the read.
  EXPECT_EQ(s.intercomDevices()[0].toJson()["extension"], "201");
}

TEST(SunTimesEventsSettings, DefaultRecordHasTheTenBuiltInEvents) {
  const SunTimesEventsSettings s;
  const std::vector<TimeEvent>& events = s.timeEvents();
  ASSERT_EQ(events.size(), 10u);
  std::vector<std::string> ids;
  for (const TimeEvent& event : events) ids.push_back(event.eventId());
  // The order is fixed as well as the set; events[2] below relies on solar-noon being third.
  EXPECT_EQ(ids, (std::vector<std::string>{"sunrise", "sunset", "solar-noon", "dawn", "dusk", "fajr", "dhuhr",
                                           "asr", "maghrib", "isha"}));
  EXPECT_EQ(
      events[2].toJson().dump(),
      R"({"name":"Solar Noon","eventId":"solar-noon","offset":0,"actions":[],"sendEventTimeOnBus":false,"eventTimeGroupAddress":"","eventTimeDataType":"10.001"})");
  // The record is written as two nested objects: the four component switches in componentEnabled
  // and the remaining settings in systemFunction.
  const Json written = s.toJson();
  EXPECT_EQ(written["componentEnabled"].dump(),
            R"({"solar-engine":false,"solar-events":false,"prayer-times":false,"christian-events":false})");
  const Json& settings = written["systemFunction"];
  EXPECT_EQ(settings["label"], "Solar Engine");
  EXPECT_EQ(settings["useProjectLocation"], true);
  EXPECT_EQ(settings["calculationMethod"], "dubai");
  EXPECT_EQ(settings["asrMethod"], "Shafi");
  EXPECT_EQ(settings["ishaMethod"], "MethodDefault");
  EXPECT_EQ(settings["hijriOffsetDays"], 0);
  EXPECT_EQ(settings["christianEventsEnabled"], true);
  // The full written form must read back as the same record, the ten events included.
  EXPECT_EQ(SunTimesEventsSettings::fromJson(written), s);
}

TEST(SunTimesEventsSettings, StoredEventsAndComponentSwitches) {
  // Two of the four switches are given; a missing one, such as solar-events, reads as off.
  const SunTimesEventsSettings s = SunTimesEventsSettings::fromJson(parse(
      R"({"componentEnabled":{"solar-engine":true,"prayer-times":true},"systemFunction":{"label":"Sun","timeEvents":[]}})"));
  EXPECT_TRUE(s.solarEngineEnabled());
  EXPECT_FALSE(s.solarEventsEnabled());
  EXPECT_TRUE(s.prayerTimesComponentEnabled());
  EXPECT_EQ(s.label(), "Sun");
  EXPECT_TRUE(s.timeEvents().empty());  // a stored empty list stays empty
  const SunTimesEventsSettings withoutList =
      SunTimesEventsSettings::fromJson(parse(R"({"systemFunction":{"label":"Sun"}})"));
  // The ten built-in events stand in only when the timeEvents key is absent, in contrast to the
  // stored empty list above.
  EXPECT_EQ(withoutList.timeEvents().size(), 10u);
  // Every setting is written, in its fixed order, the defaults included.
  const Json written = withoutList.toJson()["systemFunction"];
  EXPECT_EQ(written["label"], "Sun");
  // The count covers every setting in systemFunction, label and timeEvents included, so a new
  // setting must raise it.
  EXPECT_EQ(written.size(), 13u);
  EXPECT_EQ(written["timeEvents"].size(), 10u);
}

TEST(SunTimesEventsSettings, CopyWithChangesTheNestedSwitch) {
  // "own" is a key the record does not know, and christian-events is a switch that the change
  // below must leave alone.
  const SunTimesEventsSettings s = SunTimesEventsSettings::fromJson(
      parse(R"({"systemFunction":{"timeEvents":[]},"componentEnabled":{"christian-events":true},"own":1})"));
  // The two fields live in different nested objects, and each change must reach its own.
  const SunTimesEventsSettings changed =
      s.with(&SunTimesEventsSettings::solarEngineEnabled, true).with(&SunTimesEventsSettings::label, "Sun");
  // The source held one switch; all four are written, in their fixed order, with the one that was
  // already on kept.
  EXPECT_EQ(changed.toJson()["componentEnabled"].dump(),
            R"({"solar-engine":true,"solar-events":false,"prayer-times":false,"christian-events":true})");
  EXPECT_EQ(changed.toJson()["systemFunction"]["label"], "Sun");
  // The unknown top-level key survives both copies.
  EXPECT_EQ(changed.toJson()["own"], 1);
  EXPECT_TRUE(changed.solarEngineEnabled());
  EXPECT_TRUE(changed.christianEventsComponentEnabled());
}

}  // namespace engine_settings_test
