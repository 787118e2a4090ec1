// The records of the gate controller, the water tank pump control and the watering manager: their
// readers, writers, deploy blocks, ids and helpers, and a round trip of a whole block of each.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "models/GateControllerSettings.h"
#include "models/WaterTankPumpControlSettings.h"
#include "models/WateringManagerSettings.h"
#include "support/FixtureText.h"
#include "utils/JsonRead.h"
#include "utils/JsonWriter.h"

namespace utility_manager_records_test {

using namespace orbisane;
using orbisane::testing::expectRoundTrips;
using orbisane::testing::fixtureText;
using orbisane::testing::keysOf;
using orbisane::testing::writtenBack;

namespace {

Json parse(const char* text) { return Json::parse(text); }

using Keys = std::vector<std::string>;

GateConfig gate(const char* json) { return GateConfig::fromJson(Json::parse(json)); }

// Reads the gates through the whole controller and not one by one, because replacing a missing or
// repeated id needs the ids of the other gates.
std::vector<std::string> gateIds(const char* json) {
  std::vector<std::string> ids;
  const GateControllerSettings settings = GateControllerSettings::fromJson(Json::parse(json));
  for (const GateConfig& g : settings.gates()) ids.push_back(g.id());
  return ids;
}

}  // namespace

TEST(UtilityManagerRecords, EveryBlockReadsAndWritesItsFixtureByteForByte) {
  expectRoundTrips({
      {"gate-controller.json", writtenBack<GateControllerSettings>},
      {"water-tank-pump-control.json", writtenBack<WaterTankPumpControlSettings>},
      {"watering-manager.json", writtenBack<WateringManagerSettings>},
  });
  // The defaults are compared as dumped text, so a changed default and a changed key order both
  // show up here.
  EXPECT_EQ(GateControllerSettings().toJson().dump(),
            R"({"enabled":false,"label":"Gate Controller","gates":[]})");
  EXPECT_EQ(WaterTankPumpControlSettings().toJson().dump(), R"({"enabled":false,"tanks":[]})");
  EXPECT_EQ(WateringManagerSettings().toJson().dump(),
            R"({"enabled":false,"label":"Watering Manager","safetyDelaySeconds":2,"usePumpControl":false,)"
            R"("pumpGroupAddress":"","pumpFeedbackGroupAddress":"","activeZoneStatusGroupAddress":"",)"
            R"("useRainDetection":false,"rainDetectionGroupAddress":"","rainDetectedValue":"1","zones":[]})");
}

// ---- Gate controller -----------------------------------------------------------------------------

TEST(GateControllerSettings, TheServiceReaderForgivesAllButALabelOfTheWrongKind) {
  struct Case {
    const char* json;
    bool enabled;
    const char* label;
    std::size_t gates;
  };
  // The switch is on for a real true and not for the text "true". A null label gives the default,
  // while an empty one is kept. Gates that are not in a list are ignored, and list entries that
  // are not objects are dropped, which leaves two of the four in the last case.
  const Case cases[] = {
      {R"({})", false, "Gate Controller", 0},
      {R"({"enabled":"true","label":null})", false, "Gate Controller", 0},
      {R"({"enabled":true,"label":"","gates":{"id":"gate-1"}})", true, "", 0},
      {R"({"gates":[{"id":"gate-1"},"junk",7,{"id":"gate-2"}]})", false, "Gate Controller", 2},
  };
  for (const Case& c : cases) {
    const auto s = GateControllerSettings::fromJson(parse(c.json));
    EXPECT_EQ(s.enabled(), c.enabled) << c.json;
    EXPECT_EQ(s.label(), c.label) << c.json;
    EXPECT_EQ(s.gates().size(), c.gates) << c.json;
  }
  // Text fields are the limit of the leniency: a number as the label, or false as a gate's name,
  // makes the whole read throw instead of falling back to a default.
  EXPECT_THROW(GateControllerSettings::fromJson(parse(R"({"label":7})")), JsonTypeError);
  EXPECT_THROW(GateControllerSettings::fromJson(parse(R"({"gates":[{"name":false}]})")), JsonTypeError);
}

TEST(GateConfig, NumberRuleClampsAndRoundsHalvesAwayFromZero) {
  struct Case {
    const char* json;
    std::int64_t pulseMs;
    std::int64_t travelOpenSec;
    std::int64_t marginSec;
  };
  // Numbers may come as text, also with spaces around them, and are rounded and held within
  // bounds: 7000 becomes 5000, 2 becomes 3 and "1e9" becomes 600. Anything that does not give a
  // usable number, including "NaN", takes the default. The value 2.5 shows the rounding rule: it
  // gives 3, where rounding halves to even would give 2.
  const Case cases[] = {
      {R"({})", 500, 30, 5},
      {R"({"pulseMs":7000,"travelOpenSec":2,"marginSec":-4})", 5000, 3, 0},
      {R"({"pulseMs":"250","travelOpenSec":" 45 ","marginSec":"x"})", 250, 45, 5},
      {R"({"pulseMs":"fast","travelOpenSec":true,"marginSec":{}})", 500, 30, 5},
      {R"({"pulseMs":null,"travelOpenSec":599.5,"marginSec":2.5})", 500, 600, 3},
      {R"({"pulseMs":250.5,"travelOpenSec":"1e9","marginSec":"NaN"})", 251, 600, 5},
  };
  for (const Case& c : cases) {
    const GateConfig g = gate(c.json);
    EXPECT_EQ(g.pulseMs(), c.pulseMs) << c.json;
    EXPECT_EQ(g.travelOpenSec(), c.travelOpenSec) << c.json;
    EXPECT_EQ(g.marginSec(), c.marginSec) << c.json;
  }
  // An autoClose that is not an object is treated as missing, so each of its fields takes the
  // default.
  const GateConfig noAutoClose = gate(R"({"autoClose":"later"})");
  EXPECT_FALSE(noAutoClose.autoCloseEnabled());
  EXPECT_EQ(noAutoClose.autoCloseDelaySec(), 300);
  EXPECT_EQ(noAutoClose.warnSec(), 0);
  EXPECT_EQ(noAutoClose.retrySec(), 10);
  EXPECT_EQ(noAutoClose.maxAttempts(), 2);
  // The same number rule holds inside autoClose: 1 is raised to 5, "700" is lowered to 600, 2 is
  // raised to 3 and 10.4 is rounded to 10. The text "true" does not switch it on.
  const GateConfig autoClose = gate(
      R"({"autoClose":{"enabled":"true","delaySec":1,"warnSec":"700","retrySec":2,"maxAttempts":10.4}})");
  EXPECT_FALSE(autoClose.autoCloseEnabled());
  EXPECT_EQ(autoClose.autoCloseDelaySec(), 5);
  EXPECT_EQ(autoClose.warnSec(), 600);
  EXPECT_EQ(autoClose.retrySec(), 3);
  EXPECT_EQ(autoClose.maxAttempts(), 10);
}

TEST(GateConfig, TextAndOptionRules) {
  // Nearly every field here holds something slightly wrong, so one record shows how each kind is
  // mended. Ids are trimmed, while the name is stored as typed and trimmed just for display.
  const GateConfig g = gate(R"({"id":"  gate-9 ","name":"  Main ","enabled":"false","pulseMode":"swing",
      "afterStop":"SAME","closedInput":{"source":"system","valueId":" system:system:zigbee:x ","contact":"NC"},
      "openInput":{},"commands":{"open":{"commandId":"bogus","parameters":{"groupAddress":5,"n":null}},"swing":{}}})");
  EXPECT_EQ(g.id(), "gate-9");
  EXPECT_EQ(g.name(), "  Main ");
  EXPECT_EQ(g.displayName(), "Main");
  // A gate counts as enabled unless the value is a real false, so the text "false" leaves it on.
  // This is the reverse of the controller's own switch, which needs a real true.
  EXPECT_TRUE(g.enabled());
  EXPECT_EQ(g.pulseMode(), "toggle");
  // Option texts must match exactly, including case: "SAME" falls back to "reverse", just as "NC"
  // falls back to "no" for the contact below.
  EXPECT_EQ(g.afterStop(), "reverse");
  EXPECT_EQ(g.closedInput().source(), "system");
  EXPECT_EQ(g.closedInput().valueId(), "system:zigbee:x");  // one prefix removed
  EXPECT_EQ(g.closedInput().contact(), "no");
  // Having an open switch is decided by the presence of an openInput object, even an empty one. A
  // text in its place, as in the check further down, does not count.
  EXPECT_TRUE(g.hasOpenSwitch());
  EXPECT_EQ(g.openInput(), GateInput());
  EXPECT_EQ(g.commandFor("open").commandId(), "knx-send-bit-dpt-1");
  // Parameter values are turned into text on read: the number 5 becomes "5" and null becomes an
  // empty string.
  EXPECT_EQ(g.commandFor("open").parameters().toJson().dump(), R"({"groupAddress":"5","n":""})");
  EXPECT_EQ(g.commands().entries.size(), 1u);  // only the four buttons are read
  EXPECT_FALSE(gate(R"({"enabled":false})").enabled());
  EXPECT_FALSE(gate(R"({"openInput":"1/1/1"})").hasOpenSwitch());
  EXPECT_EQ(gate(R"({"name":"   "})").displayName(), "Gate");
  EXPECT_EQ(gate(R"({"id":"   "})").id(), "gate-1");
}

TEST(GateConfig, ProblemsInTheirOrder) {
  struct Case {
    const char* json;
    const char* problem;
  };
  // One problem is reported at a time, in a fixed order: the closed switch, then the open switch
  // if the gate has one, then the commands its pulse mode needs. An empty text means the gate is
  // finished. The second case shows that a group address does not help an input whose source is
  // "system".
  const Case cases[] = {
      {R"({})", "The closed limit switch is not set."},
      {R"({"closedInput":{"source":"system","groupAddress":"1/1/1"}})",
       "The closed limit switch is not set."},
      {R"({"closedInput":{"groupAddress":"1/1/1"},"openInput":{}})", "The open limit switch is not set."},
      {R"({"closedInput":{"groupAddress":"1/1/1"}})", "Not set: pulse (the one button)."},
      {R"({"closedInput":{"groupAddress":"1/1/1"},"pulseMode":"open-stop-close"})",
       "Not set: open pulse, stop pulse, close pulse."},
      {R"({"closedInput":{"groupAddress":"1/1/1"},"pulseMode":"open-close",
           "commands":{"open":{"parameters":{"groupAddress":""}},"close":{"commandId":"modbus-write-value","parameters":{"groupAddress":"1/1/2"}}}})",
       "Not set: open pulse, close pulse."},
      {R"({"closedInput":{"source":"system","valueId":"system:x"},"pulseMode":"open-close",
           "commands":{"open":{"parameters":{"groupAddress":"1/2/1"}},"close":{"commandId":"modbus-run-command","parameters":{"modbusCommandId":"c"}}}})",
       ""},
  };
  // Whether a command is set depends on the parameters its kind needs. In the sixth case
  // "modbus-write-value" has a group address and still counts as missing, while in the last one
  // "modbus-run-command" is complete with its modbusCommandId.
  for (const Case& c : cases) EXPECT_EQ(gate(c.json).problem(), c.problem) << c.json;
}

TEST(GateConfig, WrittenWithTheInputsOfTheirSourceAndTheCommandsOfTheirMode) {
  // The input deliberately holds both a group address and a value id, and the commands are stored
  // with "close" first, so the written form shows what is selected and in which order.
  const GateConfig g = gate(R"({"id":"gate-4","pulseMode":"open-close",
      "closedInput":{"source":"system","groupAddress":"1/1/1","valueId":"x","dataType":"1.001"},
      "commands":{"close":{"parameters":{"groupAddress":"1/2/2"}},"open":{"parameters":{"groupAddress":"1/2/1"}}}})");
  const Json written = g.toJson();
  EXPECT_EQ(keysOf(written),
            (Keys{"id", "name", "enabled", "pulseMode", "closedInput", "commands", "pulseMs", "travelOpenSec",
                  "travelCloseSec", "marginSec", "afterStop", "autoClose"}));
  EXPECT_EQ(written["closedInput"].dump(), R"({"source":"system","valueId":"x","contact":"no"})");
  // Commands are written in the order of the mode, not in the order they were read.
  EXPECT_EQ(keysOf(written["commands"]), (Keys{"open", "close"}));
  EXPECT_EQ(written["autoClose"].dump(),
            R"({"enabled":false,"delaySec":300,"warnSec":0,"retrySec":10,"maxAttempts":2})");
  // Switched to toggle: both commands stay in memory, the file holds only the default toggle command.
  const GateConfig toggle = g.with(&GateConfig::pulseMode, "toggle");
  EXPECT_EQ(toggle.commands().entries.size(), 2u);
  EXPECT_EQ(toggle.toJson()["commands"].dump(),
            R"({"toggle":{"commandId":"knx-send-bit-dpt-1","parameters":{}}})");
  // The open and close commands last as long as the record is in memory. Once the toggle form is
  // saved and read again they are gone, so switching the mode back then no longer restores them.
  EXPECT_EQ(GateConfig::fromJson(toggle.toJson()).commands().entries.size(), 1u);
  // The source decides which address is written; both stay in the record.
  const GateInput knx = g.closedInput();
  EXPECT_EQ(knx.toJson().dump(), R"({"source":"system","valueId":"x","contact":"no"})");
  GateInput asKnx = knx;
  // The group address was read while the source was "system", so changing the source brings back
  // 1/1/1 without it being typed again.
  asKnx = asKnx.with(&GateInput::source, "knx");
  EXPECT_EQ(asKnx.toJson().dump(),
            R"({"source":"knx","groupAddress":"1/1/1","dataType":"1.001","contact":"no"})");
  // The open switch is written only while the gate has one.
  EXPECT_TRUE(g.with(&GateConfig::hasOpenSwitch, true).toJson().contains("openInput"));
  // The open-switch flag takes part in the comparison, so turning it on counts as a change even
  // while the input itself is empty.
  EXPECT_NE(g.with(&GateConfig::hasOpenSwitch, true), g);
}

TEST(GateControllerSettings, GatesReadWithoutOrWithARepeatedIdGetAFreshOne) {
  struct Case {
    const char* json;
    std::vector<std::string> ids;
  };
  // Fresh ids count up from the number of gates plus one and pass over ids in use. Three gates
  // start at 4, so the repeated "gate-1" becomes "gate-4" and the blank id "gate-5". The first
  // gate with a given id keeps it, and an id that is a number, such as 7, is replaced as if it
  // were missing.
  const Case cases[] = {
      {R"({"gates":[{},{}]})", {"gate-3", "gate-4"}},
      {R"({"gates":[{"id":"gate-1"},{"id":"gate-1"},{"id":" "}]})", {"gate-1", "gate-4", "gate-5"}},
      {R"({"gates":[{},{"id":"gate-3"},{"id":"gate-3"}]})", {"gate-4", "gate-3", "gate-5"}},
      {R"({"gates":[{"id":"gate-7"},{"id":"gate-2"}]})", {"gate-7", "gate-2"}},
      {R"({"gates":[{"id":7},{"id":"gate-1"}]})", {"gate-3", "gate-1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(gateIds(c.json), c.ids) << c.json;
}

TEST(GateControllerSettings, NextGateIdGateByIdAndTheNotFinishedCount) {
  struct Case {
    const char* json;
    const char* next;
  };
  // The same counting gives the next id: gates 1 and 3 make a count of two, so 3 is tried, found
  // taken, and 4 is used. A lone "gate-7" gives "gate-2", so the number does not continue from the
  // highest one.
  const Case cases[] = {
      {R"({})", "gate-1"},
      {R"({"gates":[{"id":"gate-1"},{"id":"gate-3"}]})", "gate-4"},
      {R"({"gates":[{"id":"gate-2"}]})", "gate-3"},
      {R"({"gates":[{"id":"gate-7"}]})", "gate-2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GateControllerSettings::fromJson(parse(c.json)).nextGateId(), c.next) << c.json;

  const auto s = GateControllerSettings::fromJson(Json::parse(fixtureText("gate-controller.json")));
  // A lookup gives a pointer, null for an unknown id. The assertion stops the test before the next
  // line would follow a null pointer.
  ASSERT_NE(s.gateById("gate-2"), nullptr);
  EXPECT_EQ(s.gateById("gate-2")->displayName(), "Gate");
  EXPECT_EQ(s.gateById("gate-1")->displayName(), "Main gate");
  EXPECT_EQ(s.gateById("gate-9"), nullptr);
  EXPECT_EQ(s.notFinishedCount(), 0);  // the unfinished gate is disabled
  // Enabling the second gate is the single change, so the count rising from 0 to 1 shows that
  // disabled gates are left out of it however incomplete they are.
  const auto both =
      s.with(&GateControllerSettings::gates,
             std::vector<GateConfig>{s.gates()[0], s.gates()[1].with(&GateConfig::enabled, true)});
  EXPECT_EQ(both.notFinishedCount(), 1);
}

TEST(GateControllerSettings, DeployBlockHasTheEnabledGatesAsInTheFile) {
  const auto s = GateControllerSettings::fromJson(Json::parse(fixtureText("gate-controller.json")));
  const Json deploy = s.toDeployJson();
  EXPECT_EQ(keysOf(deploy), (Keys{"gates"}));
  // The fixture has two gates and one is disabled, so one is sent. The controller's own label and
  // enabled flag are not part of the deploy block.
  ASSERT_EQ(deploy["gates"].size(), 1u);
  EXPECT_EQ(deploy["gates"][0], s.toJson()["gates"][0]);
}

TEST(GateControllerSettings, EveryGatePublishesSixPickableValues) {
  const auto s = GateControllerSettings::fromJson(Json::parse(fixtureText("gate-controller.json")));
  const std::vector<NetworkInput> inputs = gateControllerAsPickerInputs(s);
  // Two gates with six values each make twelve, so the disabled gate is offered too. The values of
  // one gate stand together, which puts the second gate's at index 6 onwards.
  ASSERT_EQ(inputs.size(), 12u);
  EXPECT_EQ(inputs[0].id(), "gate-gate-1-state");
  EXPECT_EQ(inputs[0].valueId(), "gate:gate-1:state");
  EXPECT_EQ(inputs[0].name(), "Gate - Main gate (state)");
  const char* names[] = {" (state)",
                         " (moving 1 / 0)",
                         " (seconds to auto-close)",
                         " (pressed: opening / closing / stopping)",
                         " (closing warning 1 / 0)",
                         " (fault text)"};
  // These keys run parallel to the names above: entry i of both describes the same value, so a new
  // value has to be added at the same place in each.
  const char* keys[] = {"state", "moving", "countdown", "pending", "warning", "fault"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(inputs[6 + i].name(), std::string("Gate - Gate") + names[i]);
    EXPECT_EQ(inputs[6 + i].id(), std::string("gate-gate-2-") + keys[i]);
    EXPECT_EQ(inputs[6 + i].valueId(), std::string("gate:gate-2:") + keys[i]);
  }
}

// ---- Water tank pump control ---------------------------------------------------------------------

TEST(WaterTankPumpControlSettings, TanksReadStrictlyWithoutBounds) {
  // Tank sizes are not clamped the way gate numbers are: a start height of -1 comes back as -1.
  const auto s = WaterTankPumpControlSettings::fromJson(
      parse(R"({"tanks":[{"id":"t-1","lengthM":3,"startPumpHeightM":-1},{"id":"t-2","name":null}]})"));
  ASSERT_EQ(s.tanks().size(), 2u);
  EXPECT_EQ(s.tanks()[0].lengthM(), 3.0);
  // The length was given as the integer 3 and is held as a floating-point number, so it is written
  // back as 3.0. A file with whole numbers therefore changes its text when saved.
  EXPECT_EQ(s.tanks()[0].toJson()["lengthM"].dump(), "3.0");
  EXPECT_EQ(s.tanks()[0].startPumpHeightM(), -1.0);
  EXPECT_EQ(s.tanks()[1].name(), "Tank");
  // Tanks are read more strictly than gates. A tank without an id throws instead of getting a
  // fresh one, and an entry that is not an object throws instead of being dropped.
  const char* wrong[] = {R"({"enabled":"yes"})",
                         R"({"tanks":{}})",
                         R"({"tanks":["t-1"]})",
                         R"({"tanks":[{"name":"no id"}]})",
                         R"({"tanks":[{"id":"t","lengthM":"2"}]})",
                         R"({"tanks":[{"id":"t","enabled":1}]})"};
  for (const char* json : wrong)
    EXPECT_THROW(WaterTankPumpControlSettings::fromJson(parse(json)), JsonTypeError) << json;
}

TEST(WaterTankPumpControlSettings, NewTanksCapacityAndTheDeployBlock) {
  std::vector<Tank> tanks;
  // Each tank is made with its index and the tanks so far. The name counts from one, so index 2
  // gives "Tank-3", and the ids must differ even when the tanks are made one right after another.
  for (int i = 0; i < 3; ++i) tanks.push_back(createTank(i, tanks));
  EXPECT_EQ(tanks[2].name(), "Tank-3");
  EXPECT_TRUE(tanks[2].id().starts_with("tank-")) << tanks[2].id();
  EXPECT_EQ((std::set<std::string>{tanks[0].id(), tanks[1].id(), tanks[2].id()}).size(), 3u);
  EXPECT_EQ(tanks[0].capacityLitres(), 2000);
  Tank odd = tanks[0];
  odd = odd.with(&Tank::lengthM, 1.2345).with(&Tank::widthM, 0.5).with(&Tank::heightM, 1.0);
  // 1.2345 x 0.5 x 1.0 cubic metres is 617.25 litres, shown as whole litres.
  EXPECT_EQ(odd.capacityLitres(), 617);

  const auto s =
      WaterTankPumpControlSettings::fromJson(Json::parse(fixtureText("water-tank-pump-control.json")));
  const Json deploy = s.toDeployJson();
  EXPECT_EQ(keysOf(deploy), (Keys{"tanks"}));
  EXPECT_EQ(deploy["tanks"], s.toJson()["tanks"]);  // disabled tanks too, every key as stored
  EXPECT_EQ(
      keysOf(deploy["tanks"][0]),
      (Keys{"id", "name", "waterLevelValueId", "lengthM", "widthM", "heightM", "pumpGroupAddress",
            "pumpFeedbackAddress", "startPumpHeightM", "stopPumpHeightM", "cleaningGateAddress", "enabled"}));
}

// ---- Watering manager ----------------------------------------------------------------------------

TEST(Tank, CapacityNeverWrapsAndShowsAnAbsurdSizeAsItIs) {
  struct Case {
    double lengthM;
    double widthM;
    double heightM;
    const char* text;
  };
  // Litres are length x width x height x 1000, so 1 x 1 x 2 gives 2000 and a negative side gives a
  // negative result. Two sides of 1e200 overflow to infinity, and infinity times a height of 0 is
  // not a number, which is why the last case reads "NaN" and not "0".
  const Case cases[] = {
      {1, 1, 2, "2000"},        {1.2345, 0.5, 1, "617"},       {0, 5, 5, "0"},
      {0.0004, 1, 1, "0"},      {-1, 2, 3, "-6000"},           {1e6, 1e6, 1e6, "1e+21"},
      {1e200, 1, 1, "1e+203"},  {1e200, 1e200, 1, "Infinity"}, {-1e200, 1e200, 1, "-Infinity"},
      {1e200, 1e200, 0, "NaN"},
  };
  for (const Case& c : cases) {
    Tank tank =
        Tank{}.with(&Tank::lengthM, c.lengthM).with(&Tank::widthM, c.widthM).with(&Tank::heightM, c.heightM);
    EXPECT_EQ(tank.capacityText(), c.text) << c.lengthM << " " << c.widthM << " " << c.heightM;
    // Written as "not below zero" on purpose: NaN fails every ordering comparison, so a check for
    // zero or more would fail on the last case.
    if (c.lengthM >= 0 && c.widthM >= 0 && c.heightM >= 0) EXPECT_FALSE(tank.capacityLitres() < 0);
  }
  Tank large = Tank{}.with(&Tank::lengthM, 3e6).with(&Tank::widthM, 1e6).with(&Tank::heightM, 1e6);
  EXPECT_EQ(large.capacityLitres(), 3e21);  // far past 64 bits, and still positive
}

TEST(WateringManagerSettings, ReadsStrictlyCutsNumbersAndKeepsAnyRainValue) {
  const auto w = WateringManagerSettings::fromJson(parse(
      R"({"safetyDelaySeconds":2.9,"rainDetectedValue":"maybe","zones":[{"id":"z1","defaultTime":12.7},{"id":"z2"}]})"));
  // Fractions are cut here, so 2.9 gives 2 and 12.7 gives 12; the gate settings would round them
  // up. The rain value is free text and is not checked against a list.
  EXPECT_EQ(w.safetyDelaySeconds(), 2);
  EXPECT_EQ(w.rainDetectedValue(), "maybe");
  EXPECT_EQ(w.zones()[0].defaultTime(), 12);
  EXPECT_EQ(w.zones()[1].defaultTime(), 10);
  EXPECT_EQ(w.zones()[1].name(), "");
  // As with tanks, a zone needs an id and must be an object. Numbers given as text are refused,
  // although the gate reader accepts them.
  const char* wrong[] = {R"({"usePumpControl":"on"})", R"({"zones":{}})",
                         R"({"zones":["z"]})",         R"({"zones":[{"name":"no id"}]})",
                         R"({"rainDetectedValue":1})", R"({"zones":[{"id":"z","defaultTime":"10"}]})"};
  for (const char* json : wrong)
    EXPECT_THROW(WateringManagerSettings::fromJson(parse(json)), JsonTypeError) << json;
}

TEST(WateringManagerSettings, NewZonesAndTheDeployBlock) {
  std::vector<WateringZone> zones;
  // New zones follow the same pattern as new tanks: the index sets the name, and the list so far
  // is passed along.
  for (int i = 0; i < 3; ++i) zones.push_back(createWateringZone(i, zones));
  EXPECT_EQ(zones[0].name(), "Zone-1");
  EXPECT_EQ(zones[2].name(), "Zone-3");
  EXPECT_EQ(zones[2].defaultTime(), 10);
  EXPECT_TRUE(zones[2].id().starts_with("zone-")) << zones[2].id();
  EXPECT_EQ((std::set<std::string>{zones[0].id(), zones[1].id(), zones[2].id()}).size(), 3u);

  const auto w = WateringManagerSettings::fromJson(Json::parse(fixtureText("watering-manager.json")));
  EXPECT_EQ(w.numberOfZones(), 2);
  const Json deploy = w.toDeployJson();
  // The block's own enabled flag is not sent, but the label is. The number of zones is added at
  // the end; the saved form has no such key.
  EXPECT_EQ(keysOf(deploy),
            (Keys{"label", "safetyDelaySeconds", "usePumpControl", "pumpGroupAddress",
                  "pumpFeedbackGroupAddress", "activeZoneStatusGroupAddress", "useRainDetection",
                  "rainDetectionGroupAddress", "rainDetectedValue", "zones", "numberOfZones"}));
  EXPECT_EQ(deploy["numberOfZones"], 2);
  EXPECT_EQ(deploy["pumpGroupAddress"], "6/0/1");  // sent also while the pump is off
  EXPECT_EQ(deploy["zones"], w.toJson()["zones"]);
  // The number is taken from the zones at the time of writing, so replacing the fixture's two
  // zones with three changes it without a separate edit.
  EXPECT_EQ(w.with(&WateringManagerSettings::zones, zones).toDeployJson()["numberOfZones"], 3);
}

}  // namespace utility_manager_records_test
