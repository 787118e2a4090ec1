// What the gate controller's dialog and form say of gates (durations, the summary, the short mode
// labels) and the water-level sources a tank offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/GateTexts.h"
#include "models/WaterLevelSources.h"

namespace gate_texts_test {

using namespace orbisane;

namespace {

// Pins the texts that the gate functions return and the option list built from Modbus and Zigbee
// devices. The helpers gate, meter and sensor build the smallest records each rule needs, and the
// tests compare the results with literal expectations. Durations leave out zero parts, so 3601
// gives "1 h 1 s" with no minutes between.
TEST(GateDurationText, SecondsBelowAMinuteElseTheHoursMinutesAndSecondsAboveZero) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  // Zero has no part above zero and still gives "0 s". Hours are the largest unit, so 86400 is "24
  // h" and not a day.
  const Case cases[] = {
      {0, "0 s"},          {5, "5 s"},
      {59, "59 s"},        {60, "1 min"},
      {90, "1 min 30 s"},  {300, "5 min"},
      {3600, "1 h"},       {3601, "1 h 1 s"},
      {3660, "1 h 1 min"}, {3725, "1 h 2 min 5 s"},
      {86400, "24 h"},     {86399, "23 h 59 min 59 s"},
  };
  for (const Case& c : cases) EXPECT_EQ(gateDurationText(c.seconds), c.text) << c.seconds;
}

// Builds a gate that counts as finished or not. An incomplete one has only its id and enabled
// flag; a complete one also has a group address for its closed input and one for its toggle
// command.
GateConfig gate(const char* id, bool enabled, bool complete) {
  GateConfig gate = GateConfig{}.with(&GateConfig::id, std::string(id)).with(&GateConfig::enabled, enabled);
  if (!complete) return gate;
  return gate.with(&GateConfig::closedInput, GateInput{}.with(&GateInput::groupAddress, std::string("1/1/1")))
      .with(&GateConfig::commands,
            gate.commands().with("toggle", GateCommand{}.with(&GateCommand::parameters,
                                                              TextMap{}.with("groupAddress", "1/1/2"))));
}

TEST(GateSummaryText, CountsTheGatesAndTheEnabledOnesNotFinished) {
  struct Case {
    std::vector<GateConfig> gates;
    const char* text;
  };
  // Only gates that are both enabled and incomplete count as not finished. In the row of three,
  // gate-1 counts, gate-2 is incomplete but disabled and gate-3 is complete, so the text says 1.
  const Case cases[] = {
      {{}, "No gates yet"},
      {{gate("gate-1", true, true)}, "1 gate"},
      {{gate("gate-1", true, false)}, "1 gate, 1 not finished"},
      {{gate("gate-1", false, false)}, "1 gate"},
      {{gate("gate-1", true, true), gate("gate-2", true, true)}, "2 gates"},
      {{gate("gate-1", true, false), gate("gate-2", false, false), gate("gate-3", true, true)},
       "3 gates, 1 not finished"},
      {{gate("gate-1", true, false), gate("gate-2", true, false)}, "2 gates, 2 not finished"},
  };
  for (const Case& c : cases) {
    const GateControllerSettings settings =
        GateControllerSettings{}.with(&GateControllerSettings::gates, c.gates);
    EXPECT_EQ(gateSummaryText(settings), c.text);
  }
}

TEST(GateModeShortLabel, TheLabelUpToItsParenthesis) {
  EXPECT_EQ(gateModeShortLabel("toggle"), "One button: open, stop, close, stop");
  EXPECT_EQ(gateModeShortLabel("toggle-open-close"), "One button: open, close");
  EXPECT_EQ(gateModeShortLabel("open-close"), "Two buttons: open and close");
  EXPECT_EQ(gateModeShortLabel("open-stop-close"), "Three buttons: open, stop and close");
}

// The value id is made from the point's id alone, without the meter's name, so two meters with a
// point "level" deliver the same id. The test of repeated ids below depends on this.
ModbusDevice meter(const char* name, std::vector<std::pair<const char*, const char*>> points) {
  Json datapoints = Json::array();
  for (const auto& [id, pointName] : points)
    datapoints.push_back(Json{{"id", id}, {"name", pointName}, {"valueId", std::string("modbus:") + id}});
  return ModbusDevice::fromJson(Json{
      {"id", name}, {"name", name}, {"slaveId", 1}, {"datapoints", datapoints}, {"commands", Json::array()}});
}

ZigbeeDevice sensor(const char* name, const char* valueId) {
  return ZigbeeDevice::fromJson(
      Json{{"id", name}, {"name", name}, {"kind", "temp-humidity-sensor"}, {"temperatureValueId", valueId}});
}

TEST(WaterLevelSourceOptions, ModbusThenZigbeeOneEntryPerIdAtItsFirstPlaceWithItsLastLabel) {
  const OptionList none = waterLevelSourceOptions({}, {});
  EXPECT_TRUE(none.empty());
  // "modbus:level" comes first from Tank meter and again from Spare meter. The entry stays at
  // index 0 but takes the later label, and the three Modbus points and one Zigbee value give three
  // options.
  const OptionList options =
      waterLevelSourceOptions({meter("Tank meter", {{"level", "Level"}, {"flow", "Flow"}}),
                               meter("Spare meter", {{"level", "Level again"}})},
                              {sensor("Cellar", "zigbee:cellar.temperature")});
  ASSERT_EQ(options.size(), 3U);
  EXPECT_EQ(options[0].first, "system:modbus:level");
  EXPECT_EQ(options[0].second, "Spare meter - Level again");
  EXPECT_EQ(options[1].first, "system:modbus:flow");
  EXPECT_EQ(options[1].second, "Tank meter - Flow");
  EXPECT_EQ(options[2].first, "system:zigbee:cellar.temperature");
  // rfind from position 0 is a test of the prefix only. The rest of the label is left open and is
  // printed if the check fails.
  EXPECT_EQ(options[2].second.rfind("Cellar - ", 0), 0U) << options[2].second;
}

}  // namespace

}  // namespace gate_texts_test
