// The options that the managers (solar, UPS, genset, AC, grid meter, watering, history recorder)
// offer to the value pickers: when they offer none, their key tables in order and their labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ValueOptionsFixtures.h"
#include "models/EngineValueOptions.h"

namespace engine_value_options_test {

using namespace orbisane;
using orbisane::testing::recordsFrom;
using orbisane::testing::valuesOf;

namespace {

using Options = SystemObjectOptions;
using Engines = EngineValueOptions;

// Reads through the record's own fromJson, so a key left out of the literal gets the record's
// default, which is not the same as a key given as an empty text.
template <class Record>
Record read(const char* json) {
  return Record::fromJson(Json::parse(json));
}

// The first and last options and the count, which pin a key table's order and size.
struct TableShape {
  const char* name;
  Options options;
  std::size_t count;
  SystemObjectOption first;
  SystemObjectOption last;
};

// A size mismatch ends this function before front() and back() are called on a list that may be
// empty, which would be undefined. The caller's loop still goes on to the next shape, and the
// streamed name tells which one failed.
void expectShape(const TableShape& shape) {
  ASSERT_EQ(shape.options.size(), shape.count) << shape.name;
  EXPECT_EQ(shape.options.front(), shape.first) << shape.name;
  EXPECT_EQ(shape.options.back(), shape.last) << shape.name;
}

}  // namespace

// The modbusDeviceId is what counts: neither the enabled flag, nor the genset driver, nor a listed
// AC unit brings up an option without it.
TEST(EngineValueOptions, ManagersWithoutAModbusDeviceOfferNothingEvenWhenEnabled) {
  EXPECT_TRUE(
      Engines::configuredSolarSystemObjectOptions(read<SolarManagerSettings>(R"({"enabled":true})")).empty());
  EXPECT_TRUE(
      Engines::configuredUpsSystemObjectOptions(read<UpsManagerSettings>(R"({"enabled":true})")).empty());
  EXPECT_TRUE(Engines::configuredGensetSystemObjectOptions(
                  read<GensetManagerSettings>(R"({"enabled":true,"driver":"deepsea"})"))
                  .empty());
  EXPECT_TRUE(Engines::configuredAcSystemObjectOptions(
                  read<AcManagerSettings>(R"({"enabled":true,"units":[{"id":"u","name":"Office"}]})"))
                  .empty());
}

TEST(EngineValueOptions, ManagersWithADeviceOfferTheirWholeTableSwitchedOnOrOff) {
  // The label is the prefix of the option texts, and its fallback depends on how it is absent: a
  // genset without a label key reads "Genset Manager - Mode", one with an empty label "Genset -
  // Mode". Solar offers 11 options whether it is switched on or off.
  const TableShape shapes[] = {
      {"solar, switched off",
       Engines::configuredSolarSystemObjectOptions(
           read<SolarManagerSettings>(R"({"enabled":false,"label":"Roof","modbusDeviceId":"m1"})")),
       11,
       {"system:solar:stateText", "Roof - State", "Solar Manager"},
       {"system:solar:mppt1DcPower", "Roof - MPPT1 DC power", "Solar Manager"}},
      {"solar, no label",
       Engines::configuredSolarSystemObjectOptions(
           read<SolarManagerSettings>(R"({"enabled":true,"label":"","modbusDeviceId":"m1"})")),
       11,
       {"system:solar:stateText", "Solar - State", "Solar Manager"},
       {"system:solar:mppt1DcPower", "Solar - MPPT1 DC power", "Solar Manager"}},
      {"UPS, no label",
       Engines::configuredUpsSystemObjectOptions(
           read<UpsManagerSettings>(R"({"label":"","modbusDeviceId":"m1"})")),
       14,
       {"system:ups:mode", "UPS - Mode", "UPS Manager"},
       {"system:ups:inputMainsFrequency", "UPS - Input mains frequency", "UPS Manager"}},
      {"genset with the default driver",
       Engines::configuredGensetSystemObjectOptions(
           read<GensetManagerSettings>(R"({"modbusDeviceId":"m1"})")),
       16,
       {"system:genset:mode", "Genset Manager - Mode", "Genset Manager"},
       {"system:genset:fuelLevel", "Genset Manager - Fuel level", "Genset Manager"}},
      {"genset with the DeepSea driver, no label",
       Engines::configuredGensetSystemObjectOptions(
           read<GensetManagerSettings>(R"({"label":"","modbusDeviceId":"m1","driver":"deepsea"})")),
       40,
       {"system:genset:mode", "Genset - Mode", "Genset Manager"},
       {"system:genset:warningAlarm", "Genset - Warning alarm (1 / 0)", "Genset Manager"}},
  };
  for (const TableShape& shape : shapes) expectShape(shape);

  // The DeepSea table continues the default one: the first 16 rows end at index 15 with fuelLevel,
  // and 24 more follow from index 16 to make 40. The first and last option alone would not show
  // this seam.
  const Options deepSea = Engines::configuredGensetSystemObjectOptions(
      read<GensetManagerSettings>(R"({"label":"G","modbusDeviceId":"m1","driver":"deepsea"})"));
  ASSERT_EQ(deepSea.size(), 40u);
  EXPECT_EQ(deepSea[15].value, "system:genset:fuelLevel");
  EXPECT_EQ(deepSea[16], (SystemObjectOption{"system:genset:coolantTemp", "G - Coolant temperature (degC)",
                                             "Genset Manager"}));
}

TEST(EngineValueOptions, AcUnitsTakeTheirBusIndexWithGroupAndUnitHeldAtTheEdges) {
  struct Case {
    int group;
    int unitInGroup;
    const char* idPrefix;
    const char* address;  // as stored, in the label
  };
  // The index in the key is (group - 1) * 16 + unit, with the group held to 1..4 and the unit to
  // 0..15. Group 2, unit 3 gives 16 + 3 = 19; group 5, unit 20 is held to 4 and 15 and gives 48 +
  // 15 = 63. So 4-15 and 5-20 share their keys, and only the label, which keeps the stored
  // numbers, tells them apart.
  const Case cases[] = {
      {1, 0, "system:ac:0:", "1-00"},   {1, 15, "system:ac:15:", "1-15"}, {2, 0, "system:ac:16:", "2-00"},
      {2, 3, "system:ac:19:", "2-03"},  {4, 15, "system:ac:63:", "4-15"}, {0, 3, "system:ac:3:", "0-03"},
      {7, 3, "system:ac:51:", "7-03"},  {3, 16, "system:ac:47:", "3-16"}, {5, 20, "system:ac:63:", "5-20"},
      {-1, 0, "system:ac:0:", "-1-00"},
  };
  for (const Case& c : cases) {
    // The numbers are set on the record directly, so the holding at the edges seen here comes from
    // building the options and not from reading JSON.
    const AcUnit unit = AcUnit{}
                            .with(&AcUnit::id, std::string("u"))
                            .with(&AcUnit::name, std::string("Office"))
                            .with(&AcUnit::group, c.group)
                            .with(&AcUnit::unitInGroup, c.unitInGroup);
    const auto settings = AcManagerSettings{}
                              .with(&AcManagerSettings::modbusDeviceId, std::string("m1"))
                              .with(&AcManagerSettings::units, std::vector<AcUnit>{unit});
    const Options options = Engines::configuredAcSystemObjectOptions(settings);
    const std::string prefix = c.idPrefix;
    const std::string label = std::string("Office (") + c.address + ") - ";
    ASSERT_EQ(options.size(), 8u) << prefix;
    EXPECT_EQ(options.front(), (SystemObjectOption{prefix + "onOff", label + "On/Off", "AC Manager"}));
    EXPECT_EQ(options.back(), (SystemObjectOption{prefix + "errorCode", label + "Error code", "AC Manager"}));
  }
}

TEST(EngineValueOptions, AcUnitsInListOrderWithEveryFieldAndTheDefaultName) {
  const auto settings = read<AcManagerSettings>(R"({"enabled":false,"modbusDeviceId":"m1","units":[
      {"id":"a","name":"","group":1,"unitInGroup":2},{"id":"b","name":"Lab","group":3,"unitInGroup":10}]})");
  const Options options = Engines::configuredAcSystemObjectOptions(settings);
  // Two units with eight fields each, so a unit's options start at its list position times eight.
  // The manager is switched off and still offers them.
  ASSERT_EQ(options.size(), 16u);
  const std::vector<std::string> values = valuesOf(options);
  EXPECT_EQ(
      std::vector<std::string>(values.begin(), values.begin() + 8),
      (std::vector<std::string>{"system:ac:2:onOff", "system:ac:2:mode", "system:ac:2:setpoint",
                                "system:ac:2:roomTemperature", "system:ac:2:fanVolume", "system:ac:2:warning",
                                "system:ac:2:malfunction", "system:ac:2:errorCode"}));
  // Index 3 is the fourth field of the first unit, whose empty name falls back to "AC Unit".
  EXPECT_EQ(options[3].label, "AC Unit (1-02) - Room temperature");
  // Index 12 is 8 + 4, the fifth field of the second unit, and its bus index is (3 - 1) * 16 + 10
  // = 42.
  EXPECT_EQ(options[12],
            (SystemObjectOption{"system:ac:42:fanVolume", "Lab (3-10) - Fan volume", "AC Manager"}));
}

TEST(EngineValueOptions, GridMeterOffersTheShownMappedRowsAndImportExportWithActivePower) {
  struct Case {
    const char* name;
    const char* settings;
    Options expected;
  };
  // A row is offered when it is mapped and the phase type shows it: an address of spaces counts as
  // unmapped, and voltageL2 stays hidden on a single-phase meter. Mapping activePower brings
  // import and export power right behind it. With the modbus source the bindings decide, so the
  // activePower address there brings nothing. The order is the table's: voltageL3 precedes
  // frequency although the JSON names frequency first.
  const Case cases[] = {
      {"nothing mapped", R"({"phaseType":"three","addresses":{"voltageL1":"  "}})", {}},
      {"single phase with only a hidden row mapped",
       R"({"phaseType":"single","addresses":{"voltageL2":"1/1/2"}})",
       {}},
      {"only active power mapped",
       R"({"label":"Main","addresses":{"activePower":"1/2/3"}})",
       {{"system:grid:activePower", "Main - Active power (consumption +, generation -)", "Grid Meter"},
        {"system:grid:importPowerKw", "Main - Import power (from grid)", "Grid Meter"},
        {"system:grid:exportPowerKw", "Main - Export power (to grid)", "Grid Meter"}}},
      {"three phase, table order, no label",
       R"({"label":"","phaseType":"three","addresses":{"frequency":"1/0/7","voltageL3":"1/0/3"}})",
       {{"system:grid:voltageL3", "Grid Meter - Voltage L3", "Grid Meter"},
        {"system:grid:frequency", "Grid Meter - Frequency", "Grid Meter"}}},
      {"Modbus meter reads bindings, not addresses",
       R"({"label":"M","source":"modbus","addresses":{"activePower":"1/2/3"},
           "bindings":{"generatedPrevMonth":"modbus:m.gen"}})",
       {{"system:grid:generatedPrevMonth", "M - Generated energy - last month", "Grid Meter"}}},
      {"single phase keeps the shown rows around a hidden one",
       R"({"label":"S","phaseType":"single","addresses":{"voltageL1":"1/0/1","voltageL2":"1/0/2","currentL1":"1/0/4"}})",
       {{"system:grid:voltageL1", "S - Voltage L1", "Grid Meter"},
        {"system:grid:currentL1", "S - Current L1", "Grid Meter"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Engines::configuredGridMeterSystemObjectOptions(read<GridMeterSettings>(c.settings)),
              c.expected)
        << c.name;
  }
}

TEST(EngineValueOptions, WateringOffersTheActiveZoneWithAZoneOrAStatusAddress) {
  struct Case {
    const char* settings;
    bool offered;
  };
  // Either a zone or a status address is enough, and the enabled flag alone is not. The zone in
  // the last case counts although the manager is switched off.
  const Case cases[] = {
      {R"({"enabled":true})", false},
      {R"({"activeZoneStatusGroupAddress":"5/1/1"})", true},
      {R"({"enabled":false,"zones":[{"id":"z1","name":"Lawn"}]})", true},
  };
  const Options option = {{"system:watering:active_zone", "Watering - Active zone", "Watering"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Engines::configuredWateringSystemObjectOptions(read<WateringManagerSettings>(c.settings)),
              c.offered ? option : Options{})
        << c.settings;
  }
}

TEST(EngineValueOptions, HistoryChannelsByIdWithNameAndUnit) {
  const auto channels = recordsFrom<RecorderChannel>(R"([
      {"id":"c1","name":"Boiler","unit":"degC"},
      {"id":"c2","name":"","unit":""},
      {"id":"c3","name":"Meter"},
      {"id":"c1","name":"Boiler flow","unit":"m3/h"}])");
  // The value is the bare channel id. An id that comes twice leaves one entry with the later
  // label, so "Boiler (degC)" is gone. An empty name becomes "Recorded value", and an empty or
  // missing unit leaves out the parentheses.
  const OptionList expected = {{"c1", "Boiler flow (m3/h)"}, {"c2", "Recorded value"}, {"c3", "Meter"}};
  EXPECT_EQ(Engines::configuredHistoryRecorderSystemObjectOptions(channels), expected);
}

}  // namespace engine_value_options_test
