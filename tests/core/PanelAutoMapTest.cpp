// The auto-map buttons of the generator, generic UPS and generic solar panels: which readouts each
// manager's readings bind, which bindings stay, and the readouts each phase type shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Json.h"
#include "models/PanelAutoMap.h"

namespace panel_auto_map_test {

using namespace orbisane;

namespace {

GensetManagerSettings gensetWith(const char* json) {
  return GensetManagerSettings::fromJson(Json::parse(json));
}

// The field keys whose binding differs between the two maps, or that only one of them holds.
std::vector<std::string> changedKeys(const Json& before, const Json& after) {
  // The result follows the key order of the after map, because only its keys are visited; tests
  // that compare whole lists rely on that order.
  std::vector<std::string> keys;
  for (const auto& [key, value] : after.items()) {
    // The is_object test has to come first: a null before map counts as holding nothing, and
    // contains and at then run only on a real map.
    if (!before.is_object() || !before.contains(key) || before.at(key) != value) keys.push_back(key);
  }
  return keys;
}

std::vector<std::string> fieldKeysOf(const std::vector<PanelReadout>& readouts) {
  std::vector<std::string> keys;
  for (const PanelReadout& readout : readouts) keys.emplace_back(readout.fieldKey);
  return keys;
}

// The order matters as well as the names, since the last test of this file compares the list with
// the keys of a freshly mapped panel one by one.
const std::vector<std::string> kMebayGensetKeys = {
    "mode",      "alarmText", "processStatusText", "voltageL1",        "voltageL2",
    "voltageL3", "currentL1", "currentL2",         "currentL3",        "currentTotal",
    "frequency", "speed",     "batteryVoltage",    "activePowerTotal", "fuelLevel"};

}  // namespace

// Mapping starts from a null map, so the size of the result is the number of readouts that
// auto-map itself binds. The deepsea driver adds 7 to the common 15, which makes 22. Driver names
// are matched exactly: "DeepSea" is not "deepsea" and gets the common 15.
TEST(PanelAutoMap, GensetBindsItsReadingsAndTheDeepSeaReadingsOnlyForThatDriver) {
  struct Case {
    const char* name;
    const char* genset;
    std::size_t bound;  // readouts auto-map binds
  };
  const Case cases[] = {
      {"the default driver", R"({"modbusDeviceId":"m1"})", 15},
      {"mebay", R"({"modbusDeviceId":"m1","driver":"mebay"})", 15},
      {"deepsea", R"({"modbusDeviceId":"m1","driver":"deepsea"})", 22},
      {"an unknown driver reads as mebay", R"({"driver":"DeepSea"})", 15},
      {"no device: the ids are written all the same", R"({"driver":"deepsea"})", 22},
  };
  for (const Case& c : cases) {
    const Json mapped = PanelAutoMap::toGenset(Json(), gensetWith(c.genset));
    EXPECT_EQ(mapped.size(), c.bound) << c.name;
    // No driver here supplies this readout, so it must stay out of the map even for deepsea.
    EXPECT_FALSE(mapped.contains("engineTemp")) << c.name;
  }
}

// A readout's field key and the reading it is bound to can have different names, as with waterTemp
// and coolantTemp or crankTimes and starts, so the pairs are spelled out here instead of being
// derived from the key.
TEST(PanelAutoMap, GensetIdsFollowTheTableAndItsSecondReadings) {
  struct Case {
    const char* driver;
    const char* fieldKey;
    const char* bound;  // nullptr: left as it was
  };
  const Case cases[] = {
      {"mebay", "mode", "system:genset:mode"},
      {"mebay", "currentTotal", "system:genset:currentTotal"},
      {"mebay", "activePowerTotal", "system:genset:activePowerTotal"},
      {"mebay", "gridVoltageL1", nullptr},
      {"mebay", "waterTemp", nullptr},
      {"mebay", "runningTime", nullptr},
      {"deepsea", "mode", "system:genset:mode"},
      {"deepsea", "gridVoltageL1", "system:genset:mainsVoltageL1"},
      {"deepsea", "gridVoltageL3", "system:genset:mainsVoltageL3"},
      {"deepsea", "waterTemp", "system:genset:coolantTemp"},
      {"deepsea", "oilPressure", "system:genset:oilPressureBar"},
      {"deepsea", "crankTimes", "system:genset:starts"},
      {"deepsea", "runningTime", "system:genset:runHours"},
      {"deepsea", "engineTemp", nullptr},
  };
  // These old bindings give the nullptr cases something to lose. With mebay, waterTemp must still
  // read system:modbus:m.water afterwards, while deepsea replaces it with
  // system:genset:coolantTemp.
  const Json before = {{"gridVoltageL1", "system:modbus:m.grid"},
                       {"waterTemp", "system:modbus:m.water"},
                       {"runningTime", "system:modbus:m.hours"},
                       {"engineTemp", "system:modbus:m.engine"}};
  for (const Case& c : cases) {
    const GensetManagerSettings genset =
        GensetManagerSettings{}.with(&GensetManagerSettings::driver, std::string(c.driver));
    const Json mapped = PanelAutoMap::toGenset(before, genset);
    // A nullptr case expects the binding found in the before map, so the test fails if auto-map
    // clears a readout it has no reading for.
    const Json expected = c.bound ? Json(c.bound) : before.value(c.fieldKey, Json());
    EXPECT_EQ(mapped.value(c.fieldKey, Json()), expected) << c.driver << " " << c.fieldKey;
  }
}

// A key stored with a null value still has its place in the map: fuelLevel is bound where it
// stands and is not appended. Keys that auto-map doesn't know, such as someOldKey, are kept.
TEST(PanelAutoMap, GensetRebindsReadoutsBoundElsewhereAndKeepsOthersInPlace) {
  const Json before = {{"voltageL1", "system:modbus:m.v1"},
                       {"engineTemp", "system:modbus:m.engine"},
                       {"fuelLevel", nullptr},
                       {"someOldKey", "system:modbus:m.old"}};
  const Json mapped = PanelAutoMap::toGenset(before, gensetWith(R"({"driver":"mebay"})"));
  EXPECT_EQ(mapped.at("voltageL1"), "system:genset:voltageL1");
  EXPECT_EQ(mapped.at("fuelLevel"), "system:genset:fuelLevel");
  EXPECT_EQ(mapped.at("engineTemp"), "system:modbus:m.engine");
  EXPECT_EQ(mapped.at("someOldKey"), "system:modbus:m.old");
  // The stored keys keep their places; the new ones follow in table order.
  std::vector<std::string> order;
  for (const auto& [key, value] : mapped.items()) order.push_back(key);
  // The first four keys are the stored ones in their old order; mode is the first key that
  // auto-map had to add.
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 5),
            (std::vector<std::string>{"voltageL1", "engineTemp", "fuelLevel", "someOldKey", "mode"}));
  // Two stored keys change, voltageL1 and fuelLevel, and 13 are new, which gives the 15 mebay
  // bindings.
  EXPECT_EQ(changedKeys(before, mapped).size(), 15u);
}

TEST(PanelAutoMap, UpsBindsFourteenReadoutsWhateverThePhaseAndKeepsTheRest) {
  Json before = Json::object();
  // Each readout first gets a binding of its own outside system:ups, so any key that auto-map
  // writes shows up as changed and any key it skips can be compared with its old value.
  for (const PanelReadout& readout : upsGenericPanelReadouts())
    before[std::string(readout.fieldKey)] = "system:modbus:ups." + std::string(readout.fieldKey);
  const Json mapped = PanelAutoMap::toUps(before);
  // The keys come out in readout table order because the before map was filled in that order. The
  // 14 listed here and the 9 kept below add up to the 23 readouts of the three-phase view.
  EXPECT_EQ(changedKeys(before, mapped),
            (std::vector<std::string>{
                "mode", "alarmText", "loadPowerTotal", "batteryVoltage", "batteryCapacity",
                "backupTimeRemaining", "temperature", "outputVoltageL1", "loadPercentL1", "loadPercentTotal",
                "inputMainsVoltageL1", "outputCurrentL1", "outputFrequency", "inputMainsFrequency"}));
  EXPECT_EQ(mapped.at("loadPowerTotal"), "system:ups:outputActivePower");
  EXPECT_EQ(mapped.at("batteryCapacity"), "system:ups:batteryCapacity");
  for (const char* kept :
       {"statusText", "outputVoltageL2", "outputVoltageL3", "loadPercentL2", "loadPercentL3",
        "inputMainsVoltageL2", "inputMainsVoltageL3", "outputCurrentL2", "outputCurrentL3"}) {
    EXPECT_EQ(mapped.at(kept), before.at(kept)) << kept;
  }
}

// Whatever the map held before, the two production keys end up bound to system:solar. The list
// case shows that a stored value which is not an object is replaced by a new map and does not
// cause an error.
TEST(PanelAutoMap, SolarBindsProductionAndProductionTillDateOnly) {
  struct Case {
    const char* name;
    Json before;
    Json expected;
  };
  const Case cases[] = {
      {"no map",
       Json(),
       {{"productionInstantKw", "system:solar:acPowerKw"},
        {"productionTillDate", "system:solar:lifetimeActiveEnergyKwh"}}},
      {"a map of another kind counts as empty",
       Json::array({"x"}),
       {{"productionInstantKw", "system:solar:acPowerKw"},
        {"productionTillDate", "system:solar:lifetimeActiveEnergyKwh"}}},
      {"other bindings kept, a bound production replaced",
       {{"irradiance", "system:modbus:s.irr"}, {"productionInstantKw", "system:modbus:s.ac"}},
       {{"irradiance", "system:modbus:s.irr"},
        {"productionInstantKw", "system:solar:acPowerKw"},
        {"productionTillDate", "system:solar:lifetimeActiveEnergyKwh"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(PanelAutoMap::toSolar(c.before), c.expected) << c.name;
}

TEST(PanelReadouts, PhaseTypesShowTheirRows) {
  struct Case {
    const char* name;
    PanelReadouts readouts;
    const char* phaseType;
    std::size_t shown;
  };
  // An unknown phase type falls back to the single-phase rows, so "split" shows 15 like "single".
  // The three-phase UPS view has 8 rows more, L2 and L3 for each of four quantities. The generator
  // and solar tables are asked with an empty phase type.
  const Case cases[] = {
      {"generator", generatorPanelReadouts(), "", 23},
      {"UPS single", upsGenericPanelReadouts(), "single", 15},
      {"UPS three", upsGenericPanelReadouts(), "three", 23},
      {"UPS unknown", upsGenericPanelReadouts(), "split", 15},
      {"solar", solarGenericPanelReadouts(), "", 24},
      {"meter single", energyMeterReadouts(), "single", 10},
      {"meter three", energyMeterReadouts(), "three", 16},
  };
  for (const Case& c : cases) EXPECT_EQ(readoutsShownFor(c.readouts, c.phaseType).size(), c.shown) << c.name;

  // The single-phase meter view drops the L2 and L3 rows but keeps the totals, in table order.
  EXPECT_EQ(fieldKeysOf(readoutsShownFor(energyMeterReadouts(), "single")),
            (std::vector<std::string>{"voltageL1", "currentL1", "loadL1", "totalVoltage", "totalCurrent",
                                      "totalLoad", "frequency", "powerFactor", "currentMonthKwhOverride",
                                      "totalTillDateKwhOverride"}));
  EXPECT_EQ(fieldKeysOf(readoutsShownFor(generatorPanelReadouts(), "")).back(), "runningTime");
  // Index 4 pins the caption to the fifth solar row, so inserting a row before it breaks this
  // check.
  EXPECT_EQ(std::string(solarGenericPanelReadouts()[4].caption),
            "Solar production till date (also drives daily/monthly history)");
}

// Starting from an empty map, the key order is purely the order in which auto-map adds its
// bindings. Default settings stand for mebay here, so a change of the default driver would show up
// in this test.
TEST(PanelAutoMap, MebayKeysAreTheGensetsCommonReadings) {
  const Json mapped = PanelAutoMap::toGenset(Json::object(), GensetManagerSettings{});
  std::vector<std::string> keys;
  for (const auto& [key, value] : mapped.items()) keys.push_back(key);
  EXPECT_EQ(keys, kMebayGensetKeys);
}

}  // namespace panel_auto_map_test
