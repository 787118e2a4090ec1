// The CAN settings with their signals and commands: reading, ids, value ids and the deploy block.
#include <gtest/gtest.h>

#include <regex>

#include "models/CanSettings.h"
#include "models/CanSignalRules.h"
#include "utils/JsonRead.h"

namespace can_settings_test {

using namespace orbisane;

namespace {
Json parse(const char* text) { return Json::parse(text); }
long long sequenceOf(const std::string& id) { return std::stoll(id.substr(id.rfind('-') + 1)); }
}  // namespace

TEST(CanSettings, AMissingBlockGivesTheDefaults) {
  const CanSettings s = CanSettings::fromJson(Json());
  EXPECT_FALSE(s.enabled());
  EXPECT_EQ(s.label(), "CAN");
  EXPECT_EQ(s.device(), "can0");
  EXPECT_EQ(s.bitrate(), 250000);
  EXPECT_FALSE(s.listenOnly());
  EXPECT_TRUE(s.canSignals().empty() && s.commands().empty());
  EXPECT_EQ(
      s.toJson().dump(),
      R"({"enabled":false,"label":"CAN","device":"can0","bitrate":250000,"listenOnly":false,"signals":[],"commands":[]})");
  EXPECT_EQ(CanSettings::fromJson(parse(R"({"bitrate":83333.9})")).bitrate(), 83333);
}

TEST(CanSignal, StartByteAndBitAreCutAndClamped) {
  struct Case {
    Json stored;
    int expected;
  };
  const Case cases[] = {{9, 7}, {-2, 0}, {3.7, 3}, {7, 7}, {0, 0}, {-0.5, 0}, {1e12, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(CanSignal::fromJson(Json{{"startByte", c.stored}}).startByte(), c.expected) << c.stored;
    EXPECT_EQ(CanSignal::fromJson(Json{{"bitIndex", c.stored}}).bitIndex(), c.expected) << c.stored;
  }
}

TEST(CanSettings, AValueOfTheWrongKindFailsTheRead) {
  const char* cases[] = {
      R"({"enabled":1})",
      R"({"bitrate":"250000"})",
      R"({"signals":{}})",
      R"({"commands":[7]})",
      R"({"signals":[{"canId":351}]})",
      R"({"signals":[{"scale":"1"}]})",
      R"({"signals":[{"publishToKnx":"no"}]})",
      R"({"commands":[{"data":[1,2]}]})",
      R"({"label":false})",
  };
  for (const char* json : cases) EXPECT_THROW(CanSettings::fromJson(parse(json)), JsonTypeError) << json;
}

TEST(CanSettings, ItemsWithoutAnIdGetAFreshOneFromTheSharedSequence) {
  const CanSettings s = CanSettings::fromJson(parse(R"({"signals":[{"name":"SoC"}],"commands":[{}]})"));
  const std::string signalId = s.canSignals().at(0).id();
  const std::string commandId = s.commands().at(0).id();
  EXPECT_TRUE(std::regex_match(signalId, std::regex("can-signal-[0-9]{16,}-[0-9]+"))) << signalId;
  EXPECT_TRUE(std::regex_match(commandId, std::regex("can-command-[0-9]{16,}-[0-9]+"))) << commandId;
  EXPECT_EQ(sequenceOf(commandId), sequenceOf(signalId) + 1);
  EXPECT_EQ(sequenceOf(newCanSignalId()), sequenceOf(commandId) + 1);
  // Saving writes the id, so it stays from then on.
  EXPECT_EQ(CanSettings::fromJson(s.toJson()).canSignals().at(0).id(), signalId);
  EXPECT_EQ(s.commands()[0].name(), "CAN command");
}

TEST(CanSignal, TheEffectiveValueIdAndTheSlugRule) {
  struct Case {
    const char* name;
    const char* id;
    const char* valueId;
    const char* expected;
  };
  const Case cases[] = {
      {"Battery Voltage", "s-1", "", "can:battery_voltage"},
      {"  Motor RPM (x10)  ", "s-1", "", "can:motor_rpm_x10"},
      {"SOC %", "s-1", "", "can:soc"},
      {"Température °C", "s-1", "", "can:temp_rature_c"},
      {"___", "s-1", "", "can:"},
      {"", "can-signal-17-3", "", "can:can_signal_17_3"},
      {"Battery Voltage", "s-1", " my:id ", " my:id "},
  };
  for (const Case& c : cases) {
    const CanSignal signal =
        CanSignal::fromJson(Json{{"id", c.id}, {"name", c.name}, {"valueId", c.valueId}});
    EXPECT_EQ(signal.effectiveValueId(), c.expected) << c.name;
  }
}

TEST(CanSettings, TheDeployBlockLeavesOutEnabledAndKeepsItemsAsStored) {
  const char* stored =
      R"({"enabled":false,"label":"Bus","device":"can1","bitrate":500000,"listenOnly":true,)"
      R"("signals":[{"id":"s-1","name":"SoC","canId":"","dataType":"uint8","startByte":2,"bitIndex":0,"byteOrder":"big",)"
      R"("scale":0.5,"offset":-40.0,"unit":"%","valueId":"","publishToKnx":false,"knxGroupAddress":"","knxDpt":"5.001"}],)"
      R"("commands":[{"id":"c-1","name":"Wake","canId":"7DF","data":"01 {u16}","triggerGroupAddress":"1/1/1"}]})";
  const CanSettings s = CanSettings::fromJson(parse(stored));
  EXPECT_EQ(s.toJson().dump(), stored);
  Json expected = parse(stored);
  expected.erase("enabled");
  EXPECT_EQ(s.toDeployJson().dump(), expected.dump());
}

TEST(CanSignalRules, ANewSignalTakesTheFirstNameWhoseValueIdIsNotBound) {
  std::vector<CanSignal> signals;
  EXPECT_EQ(newCanSignal(signals).name(), "CAN signal 1");
  // Two signals left after removing the first of three: "CAN signal 3" would repeat a value id.
  signals = {CanSignal::fromJson(Json{{"name", "CAN signal 2"}}),
             CanSignal::fromJson(Json{{"name", "CAN signal 3"}})};
  const CanSignal next = newCanSignal(signals);
  EXPECT_EQ(next.name(), "CAN signal 4");
  EXPECT_EQ(next.effectiveValueId(), "can:can_signal_4");
  EXPECT_EQ(next.dataType(), "uint16");
  EXPECT_EQ(next.knxDpt(), "9.001");
  EXPECT_TRUE(next.id().starts_with("can-signal-"));
  // A value id chosen by the user counts as bound too.
  signals = {CanSignal::fromJson(Json{{"name", "Pack"}, {"valueId", "can:can_signal_2"}})};
  EXPECT_EQ(newCanSignal(signals).name(), "CAN signal 3");

  const CanCommand command = newCanCommand({CanCommand::fromJson(Json::object())});
  EXPECT_EQ(command.name(), "CAN command 2");
  EXPECT_TRUE(command.id().starts_with("can-command-"));
}

TEST(CanSettings, SignalsWithACanIdArePickableInputs) {
  const CanSettings s = CanSettings::fromJson(Json::parse(
      R"({"signals":[{"id":"s-1","name":"Battery SoC","canId":"355"},{"id":"s-2","name":"Spare","canId":""},)"
      R"({"id":"s-3","name":"","canId":"356","valueId":"bms:pack"},{"id":"s-4","name":"Battery SoC","canId":"357"}]})"));
  const std::vector<NetworkInput> inputs = canSignalsAsPickerInputs(s.canSignals());
  ASSERT_EQ(inputs.size(), 3u);
  EXPECT_EQ(inputs[0].id(), "s-1");
  EXPECT_EQ(inputs[0].name(), "CAN - Battery SoC");
  EXPECT_EQ(inputs[0].valueId(), "can:battery_soc");
  EXPECT_EQ(inputs[1].name(), "CAN - ");
  EXPECT_EQ(inputs[1].valueId(), "bms:pack");
  EXPECT_EQ(inputs[2].valueId(), "can:battery_soc");  // nothing makes them unique
  EXPECT_EQ(inputs[0].mode(), NetworkInput().mode());
}

}  // namespace can_settings_test
