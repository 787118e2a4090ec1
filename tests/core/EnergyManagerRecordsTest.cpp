// The records of the energy managers: power flow with its signals and loads, solar, UPS, genset, AC
// and grid meter. Their readers, writers, deploy blocks, ids and helpers, and a round trip of a whole
// block of each, byte for byte.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Identifiers.h"
#include "models/AcManagerSettings.h"
#include "models/GensetManagerSettings.h"
#include "models/GridMeterSettings.h"
#include "models/PowerFlowManagerSettings.h"
#include "models/SolarManagerSettings.h"
#include "models/UpsManagerSettings.h"
#include "support/FixtureText.h"
#include "utils/JsonRead.h"
#include "utils/JsonWriter.h"

namespace energy_manager_records_test {

using namespace orbisane;
using orbisane::testing::expectRoundTrips;
using orbisane::testing::fixtureText;
using orbisane::testing::keysOf;
using orbisane::testing::writtenBack;

namespace {

Json parse(const char* text) { return Json::parse(text); }

using Keys = std::vector<std::string>;

}  // namespace

// ---- Round trips ---------------------------------------------------------------------------------

TEST(EnergyManagerRecords, EveryBlockReadsAndWritesItsFixtureByteForByte) {
  // Pairs each fixture with the reader and writer of its record type. A new manager block is
  // covered only once it has both a fixture and an entry here.
  expectRoundTrips({
      {"power-flow-manager.json", writtenBack<PowerFlowManagerSettings>},
      {"solar-manager.json", writtenBack<SolarManagerSettings>},
      {"ups-manager.json", writtenBack<UpsManagerSettings>},
      {"genset-manager.json", writtenBack<GensetManagerSettings>},
      {"ac-manager.json", writtenBack<AcManagerSettings>},
      {"grid-meter.json", writtenBack<GridMeterSettings>},
  });
}

TEST(EnergyManagerRecords, EmptyBlocksReadAsTheDefaultsWrittenWhole) {
  // The comparison is of text, so key order and number form count as well as values: a whole
  // double is written as 0.0 or 50.0, not as 0 or 50. Adding, moving or renaming a field changes
  // these strings.
  EXPECT_EQ(
      PowerFlowManagerSettings().toJson().dump(),
      R"({"enabled":false,"label":"Power Flow Manager","balancingLimitW":0.0,"loadBalancingEnabled":false,)"
      R"("grid":{"consumedPower":{"protocol":"knx","groupAddress":"","modbusRegister":"","mqttTopic":"","gewissAddress":"","unit":"W"},)"
      R"("consumedEnergy":{"protocol":"knx","groupAddress":"","modbusRegister":"","mqttTopic":"","gewissAddress":"","unit":"kWh"},)"
      R"("exportedEnergy":{"protocol":"knx","groupAddress":"","modbusRegister":"","mqttTopic":"","gewissAddress":"","unit":"kWh"}},)"
      R"("solar":{"source":"generic","inverterIp":"","inverterPort":502,)"
      R"("productionPower":{"protocol":"knx","groupAddress":"","modbusRegister":"","mqttTopic":"","gewissAddress":"","unit":"W"},)"
      R"("producedEnergy":{"protocol":"knx","groupAddress":"","modbusRegister":"","mqttTopic":"","gewissAddress":"","unit":"kWh"}},)"
      R"("battery":{"enabled":false,)"
      R"("stateOfCharge":{"protocol":"knx","groupAddress":"","modbusRegister":"","mqttTopic":"","gewissAddress":"","unit":"%"},)"
      R"("storedEnergy":{"protocol":"knx","groupAddress":"","modbusRegister":"","mqttTopic":"","gewissAddress":"","unit":"kWh"},)"
      R"("flowPower":{"protocol":"knx","groupAddress":"","modbusRegister":"","mqttTopic":"","gewissAddress":"","unit":"W"}},)"
      R"("dashboardSections":["home","solar","grid","battery","loads"],"dashboardRanges":["now","day","week","month","year"],"loads":[]})");
  // Ties the two sources of defaults together: what the reader fills in for missing keys must
  // equal what a default-constructed record holds.
  EXPECT_EQ(PowerFlowManagerSettings::fromJson(Json::object()), PowerFlowManagerSettings());
  EXPECT_EQ(SolarManagerSettings().toJson().dump(),
            R"({"enabled":false,"label":"Solar Manager","modbusDeviceId":"","capacityKw":50.0})");
  EXPECT_EQ(UpsManagerSettings().toJson().dump(),
            R"({"enabled":false,"label":"UPS Manager","modbusDeviceId":""})");
  EXPECT_EQ(
      GensetManagerSettings().toJson().dump(),
      R"({"enabled":false,"label":"Genset Manager","modbusDeviceId":"","capacityKw":100.0,"driver":"mebay","writePassword":""})");
  EXPECT_EQ(AcManagerSettings().toJson().dump(),
            R"({"enabled":false,"label":"AC Manager","driver":"daikin","modbusDeviceId":"","units":[]})");
  EXPECT_EQ(
      GridMeterSettings().toJson().dump(),
      R"({"enabled":false,"label":"Grid Meter","source":"knx","phaseType":"three","powerUnit":"kW","addresses":{},"dpts":{},"bindings":{}})");
}

// ---- Power flow manager --------------------------------------------------------------------------

TEST(PowerFlowManagerSettings, SignalsTakeTheirSlotUnitAndKeepWhatTheyRead) {
  // A signal without a unit takes the one of the slot it sits in: % for stateOfCharge, kWh for the
  // energies, W for flowPower. That holds when the signal is missing, as in the battery, and when
  // it is given without a unit, as exportedEnergy is. A unit that is present wins, even the empty
  // text of producedEnergy.
  const auto s = PowerFlowManagerSettings::fromJson(parse(R"({
      "battery": {"enabled": true},
      "grid": {"exportedEnergy": {"protocol": "gewiss"}, "consumedPower": null},
      "solar": {"producedEnergy": {"unit": ""}, "inverterPort": 502.9, "source": "sunspec"},
      "balancingLimitW": 1500})"));
  EXPECT_TRUE(s.battery().enabled());
  EXPECT_EQ(s.battery().stateOfCharge().unit(), "%");
  EXPECT_EQ(s.battery().storedEnergy().unit(), "kWh");
  EXPECT_EQ(s.battery().flowPower().unit(), "W");
  EXPECT_EQ(s.grid().exportedEnergy().unit(), "kWh");
  EXPECT_EQ(s.grid().exportedEnergy().protocol(), "gewiss");
  // A null signal counts as a missing one and gives the whole slot default, not an error.
  EXPECT_EQ(s.grid().consumedPower(), FlowSignal::slot("W"));
  EXPECT_EQ(s.solar().producedEnergy().unit(), "");
  // 502.9 is cut to 502, not rounded to 503.
  EXPECT_EQ(s.solar().inverterPort(), 502);
  EXPECT_EQ(s.solar().source(), "sunspec");
  EXPECT_EQ(s.balancingLimitW(), 1500.0);
  // The limit is held as a double, so the 1500 that was read is written back as 1500.0.
  EXPECT_EQ(s.toJson()["balancingLimitW"].dump(), "1500.0");
  // The second argument is the unit to use when the JSON has none.
  EXPECT_EQ(FlowSignal::fromJson(parse(R"({"groupAddress":"1/1/1"})"), "%").unit(), "%");
}

TEST(PowerFlowManagerSettings, AValueOfTheWrongKindFailsTheRead) {
  // Puts a wrong kind at different depths: the block itself, a nested signal, a list element and a
  // field of a list element. The error must come up through the nested readers instead of turning
  // into a default. A load without an id raises the same error, because the id is required.
  const char* wrong[] = {
      R"({"grid": "none"})",
      R"({"grid": 3})",
      R"({"grid": {"consumedPower": "1/1/1"}})",
      R"({"battery": {"enabled": "yes"}})",
      R"({"label": 5})",
      R"({"balancingLimitW": "1500"})",
      R"({"dashboardSections": ["home", 3]})",
      R"({"dashboardRanges": "day"})",
      R"({"loads": [{"name": "no id"}]})",
      R"({"loads": ["load-1"]})",
      R"({"loads": [{"id": "load-1", "priority": "high"}]})",
      R"({"solar": {"inverterPort": "502"}})",
  };
  for (const char* json : wrong)
    EXPECT_THROW(PowerFlowManagerSettings::fromJson(parse(json)), JsonTypeError) << json;
  // null is the exception to the strict reading: it stands for a missing section and gives its
  // defaults.
  EXPECT_EQ(PowerFlowManagerSettings::fromJson(parse(R"({"grid": null})")).grid(), PowerFlowGridSettings());
}

TEST(PowerFlowManagerSettings, TheDeployEntryIsTheBlockWithoutEnabled) {
  const auto s = PowerFlowManagerSettings::fromJson(Json::parse(fixtureText("power-flow-manager.json")));
  const Json deploy = s.toDeployJson();
  // The list fixes both which keys are deployed and their order.
  EXPECT_EQ(keysOf(deploy), (Keys{"label", "balancingLimitW", "loadBalancingEnabled", "grid", "solar",
                                  "battery", "dashboardSections", "dashboardRanges", "loads"}));
  // The sections must be deployed exactly as they are stored. The two balancing settings are
  // checked by key alone, in the list above.
  Json block = s.toJson();
  for (const char* key :
       {"label", "grid", "solar", "battery", "dashboardSections", "dashboardRanges", "loads"}) {
    EXPECT_EQ(deploy[key], block[key]) << key;
  }
  // The fixture's empty list stays empty; the five default ranges stand in only when the key is
  // missing.
  EXPECT_EQ(deploy["dashboardRanges"], Json::array());
  EXPECT_EQ(deploy["loads"].size(), 2u);
}

TEST(LoadItem, ReadsStrictlyAndNewLoadsHaveTheirDefaultsAndFreshIds) {
  // The reader sets no bounds: a priority of 150 and a negative power both pass through.
  const LoadItem read = LoadItem::fromJson(parse(R"({"id":"load-7","priority":150.9,"nominalPowerW":-5})"));
  EXPECT_EQ(read.priority(), 150);  // cut, not clamped
  EXPECT_EQ(read.nominalPowerW(), -5.0);
  EXPECT_EQ(read.toJson()["nominalPowerW"].dump(), "-5.0");
  EXPECT_THROW(LoadItem::fromJson(parse(R"({"name":"no id"})")), JsonTypeError);
  EXPECT_THROW(LoadItem::fromJson(parse(R"({"id":7})")), JsonTypeError);

  const LoadItem fresh = createLoadItem();
  EXPECT_TRUE(fresh.id().starts_with("load-")) << fresh.id();
  Json written = fresh.toJson();
  // The id must be the first key written. It differs on each run, so it is taken out before the
  // rest is compared as text.
  EXPECT_EQ(written.front(), fresh.id());
  written.erase("id");
  EXPECT_EQ(
      written.dump(),
      R"x({"name":"Managed load","color":"var(--qx-color-brand)","icon":"bolt","nominalPowerW":1000.0,)x"
      R"x("protocol":"knx","controlAddress":"","meteringEnabled":false,"meteringAddress":"","priority":1,"shedEnabled":true})x");
}

TEST(Identifiers, ItemsMadeInOneClockTickNeverShareAnId) {
  std::vector<LoadItem> loads;
  std::vector<AcUnit> units;
  std::set<std::string> ids;
  for (int i = 0; i < 200; ++i) {
    // Passing the list made so far lets the new id be checked against those already in it. Loads
    // and units go into one set, so an id shared across the two kinds would show as well.
    loads.push_back(createLoadItem(loads));
    // i % 64 keeps the index within the 64 bus places, 4 groups of 16 units.
    units.push_back(createAcUnit(i % 64, units));
    ids.insert(loads.back().id());
    ids.insert(units.back().id());
  }
  EXPECT_EQ(ids.size(), 400u);
  // An id that a list read from a file already holds is never given again.
  int calls = 0;
  // The callback answers whether a candidate is taken: true on calls one and two, false on call
  // three because 3 < 3 fails. So two candidates are thrown away and the third is returned.
  const std::string id = makeIdentifierNotIn("load", [&](const std::string&) { return ++calls < 3; });
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(id.starts_with("load-"));
}

// ---- Solar, UPS and genset -----------------------------------------------------------------------

TEST(GensetManagerSettings, DriverAndWritePasswordRules) {
  struct Case {
    Json driver;
    const char* expected;
  };
  // Only an exact name is taken. Another case, the empty text, a number or null gives "mebay"
  // without an error, unlike the strictly read fields. The driver is held as Json so that the
  // table can carry those other kinds.
  const Case drivers[] = {{"deepsea", "deepsea"}, {"mebay", "mebay"}, {"DeepSea", "mebay"},
                          {"", "mebay"},          {3, "mebay"},       {nullptr, "mebay"}};
  for (const Case& c : drivers) {
    EXPECT_EQ(GensetManagerSettings::fromJson(Json{{"driver", c.driver}}).driver(), c.expected) << c.driver;
  }
  struct Password {
    const char* stored;
    const char* expected;
  };
  // Everything but digits is dropped on reading: "12a4" becomes "124" and " 9-9 " becomes "99".
  const Password passwords[] = {{"12a4", "124"}, {"123456", "123456"}, {" 9-9 ", "99"}, {"", ""}};
  for (const Password& p : passwords) {
    EXPECT_EQ(GensetManagerSettings::fromJson(Json{{"writePassword", p.stored}}).writePassword(), p.expected);
  }
  // The filter works on text alone; a bare number is not converted and fails the read.
  EXPECT_THROW(GensetManagerSettings::fromJson(parse(R"({"writePassword":1234})")), JsonTypeError);
  // A change of controller keeps the password; it is still written and deployed.
  const auto g = GensetManagerSettings::fromJson(parse(R"({"driver":"deepsea","writePassword":"42"})"))
                     .with(&GensetManagerSettings::driver, "mebay");
  EXPECT_EQ(g.toJson()["writePassword"], "42");
  EXPECT_EQ(g.toDeployJson()["writePassword"], "42");
}

TEST(EnergyManagerRecords, SolarUpsAndGensetReadStrictlyWithoutBounds) {
  // Solar and genset share these four keys, so one table serves both. UPS has no capacityKw and
  // gets its own case below.
  const char* wrong[] = {R"({"enabled":"true"})", R"({"label":7})", R"({"modbusDeviceId":3})",
                         R"({"capacityKw":"big"})"};
  for (const char* json : wrong) {
    EXPECT_THROW(SolarManagerSettings::fromJson(parse(json)), JsonTypeError) << json;
    EXPECT_THROW(GensetManagerSettings::fromJson(parse(json)), JsonTypeError) << json;
  }
  EXPECT_THROW(UpsManagerSettings::fromJson(parse(R"({"label":[]})")), JsonTypeError);
  // Zero, a negative and a very large capacity come back unchanged, so code that uses the value
  // cannot count on a positive one.
  for (const double kw : {0.0, -5.0, 12000.0}) {
    EXPECT_EQ(SolarManagerSettings::fromJson(Json{{"capacityKw", kw}}).capacityKw(), kw);
  }
  EXPECT_EQ(SolarManagerSettings::fromJson(parse(R"({"capacityKw":75})")).toJson()["capacityKw"].dump(),
            "75.0");
  // An empty label is a stored value and is not replaced by "UPS Manager".
  EXPECT_EQ(UpsManagerSettings::fromJson(parse(R"({"label":""})")).label(), "");
}

TEST(EnergyManagerRecords, DeployBlocksOfSolarUpsAndGensetInKeyOrder) {
  // The deployed text leaves out enabled and passes the other values on as they were read,
  // including an empty label and, for the genset, a capacity of -5.0.
  const auto solar = SolarManagerSettings::fromJson(Json::parse(fixtureText("solar-manager.json")));
  EXPECT_EQ(solar.toDeployJson().dump(), R"({"label":"","modbusDeviceId":"mb-gone","capacityKw":12000.0})");
  const auto ups = UpsManagerSettings::fromJson(Json::parse(fixtureText("ups-manager.json")));
  EXPECT_EQ(ups.toDeployJson().dump(), R"({"label":"UPS","modbusDeviceId":"mb-2"})");
  const auto genset = GensetManagerSettings::fromJson(Json::parse(fixtureText("genset-manager.json")));
  EXPECT_EQ(
      genset.toDeployJson().dump(),
      R"({"label":"Genset","modbusDeviceId":"mb-1","capacityKw":-5.0,"driver":"deepsea","writePassword":"123456"})");
}

// ---- AC manager ----------------------------------------------------------------------------------

TEST(AcManagerSettings, UnitsReadCutClampedAndWithTheirAddresses) {
  struct Case {
    const char* json;
    int group;
    int unitInGroup;
    const char* address;
    int flatIndex;
  };
  // Fractions are cut, then group is held to 1..4 and unitInGroup to 0..15. The address is the
  // group and the unit in two digits, and flatIndex is (group - 1) * 16 + unitInGroup: group 7
  // with unit -2 becomes 4 and 0, so "4-00" and 3 * 16 = 48; group 2.9 with unit 5 becomes "2-05"
  // and 16 + 5 = 21.
  const Case cases[] = {
      {R"({"id":"u"})", 1, 0, "1-00", 0},
      {R"({"id":"u","group":7,"unitInGroup":-2})", 4, 0, "4-00", 48},
      {R"({"id":"u","group":2.9,"unitInGroup":5})", 2, 5, "2-05", 21},
      {R"({"id":"u","group":0,"unitInGroup":16})", 1, 15, "1-15", 15},
      {R"({"id":"u","group":4,"unitInGroup":15.7})", 4, 15, "4-15", 63},
  };
  for (const Case& c : cases) {
    const AcUnit unit = AcUnit::fromJson(parse(c.json));
    EXPECT_EQ(unit.group(), c.group) << c.json;
    EXPECT_EQ(unit.unitInGroup(), c.unitInGroup) << c.json;
    EXPECT_EQ(unit.address(), c.address) << c.json;
    EXPECT_EQ(unit.flatIndex(), c.flatIndex) << c.json;
  }
  // Clamping helps numbers only. A missing id, an object in place of the list or a group given as
  // text still fails the whole block.
  EXPECT_THROW(AcManagerSettings::fromJson(parse(R"({"units":[{"name":"no id"}]})")), JsonTypeError);
  EXPECT_THROW(AcManagerSettings::fromJson(parse(R"({"units":{"id":"u"}})")), JsonTypeError);
  EXPECT_THROW(AcManagerSettings::fromJson(parse(R"({"units":[{"id":"u","group":"2"}]})")), JsonTypeError);
  EXPECT_THROW(AcManagerSettings::fromJson(parse(R"({"enabled":"on"})")), JsonTypeError);
  // These are pieces of JSON pasted into the object as they stand, so 3 arrives as a number and
  // Samsung as quoted text. Driver names are matched by case; whatever is not known becomes
  // "daikin".
  for (const char* driver : {R"("Samsung")", "3", R"("")"}) {
    EXPECT_EQ(
        AcManagerSettings::fromJson(parse((std::string(R"({"driver":)") + driver + "}").c_str())).driver(),
        "daikin")
        << driver;
  }
  EXPECT_EQ(AcManagerSettings::fromJson(parse(R"({"driver":"toshiba"})")).driver(), "toshiba");
}

TEST(AcManagerSettings, NewUnitsByPositionAndTheUnitCountRule) {
  struct Case {
    int index;
    const char* name;
    int group;
    int unitInGroup;
  };
  // The position fills one group after another: the group is index / 16 + 1 and the unit index %
  // 16, so 16 gives group 2, unit 0 and 63 gives group 4, unit 15. The name counts from one.
  const Case cases[] = {
      {0, "AC Unit-1", 1, 0}, {15, "AC Unit-16", 1, 15}, {16, "AC Unit-17", 2, 0}, {63, "AC Unit-64", 4, 15}};
  for (const Case& c : cases) {
    const AcUnit unit = createAcUnit(c.index);
    EXPECT_EQ(unit.name(), c.name);
    EXPECT_EQ(unit.group(), c.group);
    EXPECT_EQ(unit.unitInGroup(), c.unitInGroup);
    EXPECT_EQ(unit.location(), "");
    EXPECT_TRUE(unit.id().starts_with("ac-unit-")) << unit.id();
  }
  const AcManagerSettings none;
  // withUnitCount returns a new record and leaves its source alone, so none is still empty when it
  // is used again below.
  const AcManagerSettings twenty = none.withUnitCount(20);
  ASSERT_EQ(twenty.units().size(), 20u);
  EXPECT_EQ(twenty.units()[15].address(), "1-15");
  // Index 19 is the fourth place of the second group: 19 / 16 + 1 = 2 and 19 % 16 = 3.
  EXPECT_EQ(twenty.units()[19].address(), "2-03");
  EXPECT_EQ(twenty.units()[19].name(), "AC Unit-20");
  EXPECT_EQ(none.withUnitCount(100).units().back().address(), "4-15");
  // The count is held to 0..64, the number of places on the bus, so 100 gives 64 units and -1
  // gives none.
  EXPECT_EQ(none.withUnitCount(100).units().size(), 64u);
  EXPECT_TRUE(twenty.withUnitCount(-1).units().empty());
  const AcManagerSettings five = twenty.withUnitCount(5);
  // Shrinking cuts from the end. The units that stay are compared whole, ids included, so they may
  // not be made anew.
  EXPECT_EQ(five.units(), std::vector<AcUnit>(twenty.units().begin(), twenty.units().begin() + 5));
  // Asking for the count already held changes nothing.
  EXPECT_EQ(five.withUnitCount(5), five);
}

TEST(AcManagerSettings, DeployBlockInKeyOrderWithEveryUnit) {
  const auto ac = AcManagerSettings::fromJson(Json::parse(fixtureText("ac-manager.json")));
  const Json deploy = ac.toDeployJson();
  EXPECT_EQ(keysOf(deploy), (Keys{"label", "driver", "modbusDeviceId", "units"}));
  // Units are deployed just as they are stored, with no key left out.
  EXPECT_EQ(deploy["units"], ac.toJson()["units"]);
  // "vane" is not among the five keys a plain unit writes; a further key read from the file is
  // deployed with its unit.
  EXPECT_EQ(keysOf(deploy["units"][0]), (Keys{"id", "name", "group", "unitInGroup", "location", "vane"}));
}

// ---- Grid meter ----------------------------------------------------------------------------------

TEST(GridMeterSettings, ReaderRules) {
  struct Case {
    const char* json;
    const char* source;
    const char* phaseType;
    const char* powerUnit;
  };
  // source and powerUnit take exact known names only, and anything else, of whatever kind, gives
  // "knx" and "kW". phaseType keeps a text such as "split", but a number there fails the read, as
  // the last loop shows.
  const Case cases[] = {
      {R"({})", "knx", "three", "kW"},
      {R"({"source":"modbus","phaseType":"single","powerUnit":"W"})", "modbus", "single", "W"},
      {R"({"source":"MODBUS","powerUnit":"w"})", "knx", "three", "kW"},
      {R"({"source":3,"powerUnit":true,"phaseType":"split"})", "knx", "split", "kW"},
  };
  for (const Case& c : cases) {
    const auto g = GridMeterSettings::fromJson(parse(c.json));
    EXPECT_EQ(g.source(), c.source) << c.json;
    EXPECT_EQ(g.phaseType(), c.phaseType) << c.json;
    EXPECT_EQ(g.powerUnit(), c.powerUnit) << c.json;
  }
  // The maps are lenient: text or a list in place of an object reads as an empty map, and inside
  // an object each value becomes text, 5 as "5" and null as "".
  const auto maps = GridMeterSettings::fromJson(
      parse(R"({"addresses":"0/4/1","dpts":[1],"bindings":{"a":5,"b":null,"c":"x"}})"));
  EXPECT_TRUE(maps.addresses().entries.empty());
  EXPECT_TRUE(maps.dpts().entries.empty());
  EXPECT_EQ(maps.bindings().toJson().dump(), R"({"a":"5","b":"","c":"x"})");
  for (const char* json : {R"({"enabled":1})", R"({"label":false})", R"({"phaseType":3})"}) {
    EXPECT_THROW(GridMeterSettings::fromJson(parse(json)), JsonTypeError) << json;
  }
}

TEST(GridMeterSettings, VisibleAndMappedRows) {
  struct Case {
    const char* json;
    std::size_t visible;
    std::size_t mappedVisible;
    bool anyMapping;
  };
  // Three phases show 19 rows, single and split 15. The source decides which map counts: addresses
  // for knx, bindings for modbus. Blank text is no mapping, so the fourth case counts voltageL2
  // alone, while frequency is blank and the binding is ignored. hasAnyMapping also sees hidden
  // rows: with "split", voltageL2 is mapped but not visible, which gives 0 and true.
  const Case cases[] = {
      {R"({"phaseType":"single"})", 15, 0, false},
      {R"({})", 19, 0, false},
      {R"({"phaseType":"split","addresses":{"voltageL2":"0/4/2"}})", 15, 0, true},
      {R"({"addresses":{"voltageL2":"0/4/2","frequency":"  "},"bindings":{"voltageL1":"m"}})", 19, 1, true},
      {R"({"source":"modbus","addresses":{"voltageL2":"0/4/2"},"bindings":{"voltageL1":" m ","currentL3":""}})",
       19, 1, true},
      {R"({"source":"modbus","addresses":{"voltageL2":"0/4/2"}})", 19, 0, false},
  };
  for (const Case& c : cases) {
    const auto g = GridMeterSettings::fromJson(parse(c.json));
    const std::vector<GridMeterField> rows = g.visibleFields();
    EXPECT_EQ(rows.size(), c.visible) << c.json;
    std::size_t mapped = 0;
    for (const GridMeterField& row : rows) mapped += g.isMapped(row.key) ? 1 : 0;
    EXPECT_EQ(mapped, c.mappedVisible) << c.json;
    EXPECT_EQ(g.hasAnyMapping(), c.anyMapping) << c.json;
  }
  const auto single = GridMeterSettings::fromJson(parse(R"({"phaseType":"single"})")).visibleFields();
  // Rows of hidden phases are left out and the others close up, so frequency follows straight
  // after currentL1.
  EXPECT_EQ(single[1].key, "currentL1");
  EXPECT_EQ(single[2].key, "frequency");
}

TEST(GridMeterSettings, DptsGroupsAndValueFormats) {
  // These positions tie the test to the table order: 0 must stay the voltageL1 row and 7 the
  // activePower row.
  const GridMeterField& voltage = kGridMeterFields[0];
  const GridMeterField& power = kGridMeterFields[7];
  struct Case {
    const char* json;
    const GridMeterField& row;
    const char* dpt;
  };
  // A stored, non-empty type wins. Otherwise the row's own default applies, which for active power
  // follows the unit: 9.024 for kW and 14.056 for W. An empty stored type counts as none.
  const Case cases[] = {
      {R"({})", power, "9.024"},
      {R"({"powerUnit":"W"})", power, "14.056"},
      {R"({"powerUnit":"W","dpts":{"activePower":"9.024"}})", power, "9.024"},
      {R"({"powerUnit":"W","dpts":{"activePower":""}})", power, "14.056"},
      {R"({})", voltage, "14.027"},
      {R"({"dpts":{"voltageL1":"14.056"}})", voltage, "14.056"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GridMeterSettings::fromJson(parse(c.json)).dptOf(c.row), c.dpt) << c.json;
  // The number before the dot picks the option: 9.001 and a bare 9 give 9.024, and 14.027 gives
  // 14.056. Text without a known main number, such as "x.1", also gives 14.056.
  const std::pair<const char*, const char*> options[] = {
      {"9.024", "9.024"},   {"9.001", "9.024"}, {"12.001", "12.001"}, {"13.013", "13.013"},
      {"14.027", "14.056"}, {"", "14.056"},     {"9", "9.024"},       {"x.1", "14.056"}};
  for (const auto& [dpt, option] : options) EXPECT_EQ(gridMeterDptOption(dpt), option) << dpt;
  std::vector<std::string> groups;
  // A heading is added only when it differs from the row before, so neighbouring rows share one.
  // The energy headings repeat because import and export rows alternate through the table.
  for (const GridMeterField& row : kGridMeterFields) {
    if (groups.empty() || groups.back() != row.formGroup()) groups.emplace_back(row.formGroup());
  }
  EXPECT_EQ(groups,
            (Keys{"Voltage and current", "Power", "Energy consumed (import)", "Energy generated (export)",
                  "Energy consumed (import)", "Energy generated (export)", "Energy consumed (import)",
                  "Energy generated (export)", "Energy consumed (import)", "Energy generated (export)",
                  "Energy consumed (import)", "Energy generated (export)"}));
}

TEST(GridMeterSettings, DeployBlockHasTheTrimmedMappedVisibleRowsOfItsKind) {
  // A row is deployed when it is both visible and mapped, with the type that applies to it. The
  // fixture is "split", so its voltageL2 address is held in the record but left out here.
  const auto knx = GridMeterSettings::fromJson(Json::parse(fixtureText("grid-meter.json")));
  EXPECT_EQ(knx.toDeployJson().dump(),
            R"({"label":"","source":"knx","phaseType":"split","powerUnit":"W",)"
            R"("addresses":{"voltageL1":{"groupAddress":"0/4/1","dpt":"14.027"},)"
            R"("activePower":{"groupAddress":"0/4/40","dpt":"14.056"}},"bindings":{}})");
  const auto threePhase = knx.with(&GridMeterSettings::phaseType, "three");
  // Switching to three phases brings voltageL2 back, which shows that hiding a row does not delete
  // its address.
  EXPECT_EQ(keysOf(threePhase.toDeployJson()["addresses"]), (Keys{"voltageL1", "voltageL2", "activePower"}));
  // Both maps stay in the record and the source picks the one that is deployed, the other being
  // written as an empty object. Changing the source therefore loses no addresses.
  const auto modbus = threePhase.with(&GridMeterSettings::source, "modbus");
  EXPECT_EQ(modbus.toDeployJson().dump(),
            R"({"label":"","source":"modbus","phaseType":"three","powerUnit":"W","addresses":{},)"
            R"("bindings":{"voltageL1":"system:modbus:meter.u1"}})");
}

}  // namespace energy_manager_records_test
