// The Logic Studio records: the block catalogue, the readers that repair what they read, the
// writers with their key order, the ids, and a round trip of a Logic Function with one block of
// every type of the catalogue.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "data/LogicBlockCatalogue.h"
#include "models/LogicStudioSettings.h"
#include "support/TestProgramFolder.h"
#include "utils/JsonRead.h"

namespace logic_studio_test {

using namespace orbisane;

namespace {

// The name in the failure message tells which fixture could not be opened; the check does not stop
// the helper, so parsing then meets an empty text.
Json fixture(const std::string& name) {
  std::ifstream in(orbisane::testing::testProgramFolder() / "fixtures" / name);
  EXPECT_TRUE(in) << name;
  return Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

// The block is read by itself, outside a Logic Function, so it has no place in a list from which a
// slot could follow.
LogicNode nodeOf(const char* json) { return LogicNode::fromJson(Json::parse(json)); }

LogicSheet sheetOf(const char* json) { return LogicSheet::fromJson(Json::parse(json)); }

// The keys come out in the order the Json holds them. The writers' key order is part of what is
// tested, so the result is a vector and not a set.
std::vector<std::string> keysOf(const Json& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map.items()) keys.push_back(entry.key());
  return keys;
}

}  // namespace

TEST(LogicCatalogue, HoldsTheElevenCategoriesWithTheirSeventySevenTypesInOrder) {
  // The order of types carries meaning: the first type of a category is what a new block gets and
  // what replaces an unknown type. A type name alone is not unique, since Sheet Input is in
  // trigger and input, and Threshold Filter in condition and analog. Code must therefore look up
  // the pair.
  const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
      {"trigger", {"Sheet Input", "Time Schedule", "Manual Run", "KNX Telegram", "System Value Changed"}},
      {"input",
       {"Constant Value", "KNX Input", "Sheet Input", "System Value", "Value Store", "System Status"}},
      {"condition", {"Compare", "Range Check", "Changed", "Rising Edge", "Falling Edge", "Threshold Filter"}},
      {"action",
       {"Command", "KNX Output", "KNX Write", "Sheet Output", "Network Output", "Set Value Store",
        "Run Modbus Command", "Notification"}},
      {"logic",
       {"And", "Or", "Not", "Nand", "Nor", "Xor", "Xand", "XNOR", "Filter", "If", "Latching Relay",
        "Pulse Relay", "Logic Matrix"}},
      {"math",
       {"Abs", "Add", "Average", "Division", "Linear Combination", "Logarithm", "Math Expression", "Max",
        "Min", "Multiplication", "Pow", "Remainder", "Round", "Subtract"}},
      {"timer",
       {"Continuous Pulse Generator", "On/Off Delay", "Pulse Train Generator", "Random Generator",
        "Scheduled Pulse", "Stairwell Lighting Switch", "Stopwatch"}},
      {"analog",
       {"Comparator / 2 Points Regulator", "Multi Threshold Filter", "PID Controller",
        "Pulse Width Modulator", "Ramp", "Range Verifier", "Thermostat 4 pipes", "Thermostat setpoint",
        "Thermostat setpoint reverse", "Threshold Filter", "Time-based Filter", "Comparator", "Threshold"}},
      {"counter", {"Maintenance Counter", "Up/Down Counter", "Statistic Meter"}},
      {"script", {"Scripting"}},
      {"comment", {"Comment"}},
  };
  const auto& categories = logicCategories();
  // This must stop the test on a mismatch, because the loop below indexes categories by the places
  // of the expected list.
  ASSERT_EQ(categories.size(), 11u);
  std::size_t typeCount = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(categories[i].key, expected[i].first);
    // The catalogue holds its types as string views, so they are copied into strings to compare
    // whole lists, order included.
    EXPECT_EQ(std::vector<std::string>(categories[i].types.begin(), categories[i].types.end()),
              expected[i].second)
        << expected[i].first;
    typeCount += categories[i].types.size();
  }
  EXPECT_EQ(typeCount, 77u);
  // The palette shows the same eleven categories in an order of its own, starting with input
  // rather than trigger. A new category needs a place in both lists.
  EXPECT_EQ(std::vector<std::string>(logicPaletteOrder().begin(), logicPaletteOrder().end()),
            (std::vector<std::string>{"input", "action", "analog", "counter", "logic", "math", "timer",
                                      "script", "trigger", "condition", "comment"}));
  EXPECT_EQ(findLogicCategory("trigger")->title, "Logic Module Sheet");
  EXPECT_EQ(findLogicCategory("analog")->colour, 0x08979Cu);
  EXPECT_EQ(findLogicCategory("comment")->colour, 0x8C8C8Cu);
  // The lookup distinguishes upper and lower case and answers an unknown key with a null pointer,
  // which callers have to test before reading a title or colour.
  EXPECT_EQ(findLogicCategory("Trigger"), nullptr);
}

TEST(LogicCatalogue, TypeKeysDefaultsAndPortCaptions) {
  // The key is the type in lower case without spaces, tabs, slashes, hyphens and underscores,
  // while digits stay: "Comparator / 2 Points Regulator" gives "comparator2pointsregulator".
  const std::pair<const char*, const char*> keys[] = {
      {"On/Off Delay", "onoffdelay"},
      {"Comparator / 2 Points Regulator", "comparator2pointsregulator"},
      {"Time-based Filter", "timebasedfilter"},
      {"Up/Down Counter", "updowncounter"},
      {"Snake_Case\tType", "snakecasetype"},
  };
  for (const auto& [type, key] : keys) EXPECT_EQ(getLogicTypeKey(type), key);

  // A type in two categories has the defaults of each pair.
  EXPECT_EQ(getDefaultInputCount("condition", "Threshold Filter"), 2);
  // Comparing the dumped text also fixes the key order and the kind of each value: here
  // compareValue is the text "1", while the analog thresholds below are numbers.
  EXPECT_EQ(getDefaultConfig("condition", "Threshold Filter").dump(),
            R"({"operator":"equals","compareValue":"1"})");
  EXPECT_EQ(getDefaultInputCount("analog", "Threshold Filter"), 1);
  EXPECT_EQ(getDefaultConfig("analog", "Threshold Filter").dump(),
            R"({"thresholdMin":0,"thresholdMax":100,"filterType":"min-max"})");
  EXPECT_EQ(getDefaultConfig("analog", "Comparator").dump(), R"({"thresholdOn":1,"thresholdOff":0.5})");
  EXPECT_EQ(getDefaultConfig("action", "Command")["commandParameters"], Json("{}"));  // a text, not an object
  // An unknown pair gives an empty object and not null, so the result can still be merged or
  // written as a config.
  EXPECT_EQ(getDefaultConfig("logic", "Nope"), Json::object());

  // Counting over the whole catalogue catches a type that gains a gate by mistake, which checking
  // single types would not. Scheduled Pulse and Continuous Pulse Generator are two of the three.
  int gates = 0;
  for (const LogicCategory& category : logicCategories()) {
    for (std::string_view type : category.types) gates += getDefaultGateEnabled(category.key, type) ? 1 : 0;
  }
  EXPECT_EQ(gates, 3);
  EXPECT_TRUE(getDefaultGateEnabled("timer", "Scheduled Pulse"));

  // The count sets the length of the list. Named captions fill the first ports and later ones show
  // their one-based number: If with 5 ports gives its three names, then "4" and "5".
  const std::tuple<const char*, int, std::vector<std::string>> captions[] = {
      {"If", 5, {"Condition", "Then", "Else", "4", "5"}},
      {"And", 3, {"1", "2", "3"}},
      {"On/Off Delay", 2, {"Input", "Reset"}},
      {"Up/Down Counter", 3, {"Up", "Down", "Reset"}},
      {"Pulse Relay", 1, {"Trigger"}},
      {"Comparator / 2 Points Regulator", 3, {"Input 1", "Input 2", "3"}},
  };
  for (const auto& [type, count, expected] : captions) {
    const LogicNode node = LogicNode{}.with(&LogicNode::type, type);
    EXPECT_EQ(logicInputPortLabels(node, count), expected) << type;
  }
}

// The index is the block's zero-based place, four to a row: x is 120 + 220 * (index % 4) and y is
// 100 + 130 * (index / 4). Index 9 gives column 1 and row 2, so 340 and 360. Nothing is snapped to
// a grid here, so index 6 keeps y 230.
TEST(LogicCatalogue, NewBlocksTakeTheirCategorysFirstTypeAndGridSlot) {
  struct Case {
    const char* category;
    int index;
    const char* type;
    double x, y;
    int inputs;
    const char* sending;
    bool triggers;
    const char* config;
  };
  const Case cases[] = {
      {"logic", 0, "And", 120, 100, 2, "on-change", false, "{}"},
      {"logic", 3, "And", 780, 100, 2, "on-change", false, "{}"},
      {"input", 6, "Constant Value", 560, 230, 1, "on-change", false, R"({"value":"0","valueType":"bit"})"},
      {"counter", 4, "Maintenance Counter", 120, 230, 2, "on-update", false,
       R"({"timeUnit":"hours","rebootSurvive":true})"},
      {"action", 9, "Command", 340, 360, 1, "on-change", true,
       R"({"triggerMode":"on-trigger","commandId":"knx-send-bit-dpt-1","commandParameters":"{}"})"},
      {"timer", 1, "Continuous Pulse Generator", 340, 100, 1, "on-change", false,
       R"({"factorOn":1,"timeBaseOn":"seconds","factorOff":1,"timeBaseOff":"seconds"})"},
  };
  for (const Case& c : cases) {
    const LogicNode node = createLogicNode(c.category, c.index);
    EXPECT_EQ(node.type(), c.type);
    EXPECT_EQ(node.name(), c.type);
    EXPECT_EQ(node.category(), c.category);
    EXPECT_EQ(node.x(), c.x) << c.category << c.index;
    EXPECT_EQ(node.y(), c.y) << c.category << c.index;
    EXPECT_EQ(node.inputCount(), c.inputs);
    // The cast to std::string is needed, since comparing two char pointers would compare addresses
    // and not text.
    EXPECT_EQ(node.gateEnabled(), std::string(c.type) == "Continuous Pulse Generator");
    EXPECT_FALSE(node.gateInverted() || node.forceOutputOnGateOpen() || node.awaitAllInputs());
    EXPECT_EQ(node.outputSending(), c.sending);
    EXPECT_EQ(node.triggerOnInput(), c.triggers);
    EXPECT_EQ(node.config().values.dump(), c.config);
    EXPECT_EQ(node.notes(), "");
  }
}

TEST(LogicCatalogue, CaptionsOfBlocks) {
  // An address gives "GA" and the address, but only for the KNX types: the same key on Add is
  // ignored. Without an address, KNX Input asks for one, while KNX Write falls back to its type.
  // An empty address counts as none, as the KNX Telegram case shows.
  const std::tuple<const char*, const char*> cases[] = {
      {R"({"category":"input","type":"KNX Input"})", "Set KNX Group"},
      {R"({"category":"input","type":"KNX Input","config":{"groupAddress":"1/2/3"}})", "GA 1/2/3"},
      {R"({"category":"action","type":"KNX Write"})", "KNX Write"},
      {R"({"category":"action","type":"KNX Write","config":{"groupAddress":"1/2/3"}})", "GA 1/2/3"},
      {R"({"category":"action","type":"KNX Output","config":{"groupAddress":"4/0/1"}})", "GA 4/0/1"},
      {R"({"category":"trigger","type":"KNX Telegram","config":{"groupAddress":""}})", "KNX Telegram"},
      {R"({"category":"math","type":"Add","config":{"groupAddress":"1/1/1"}})", "Add"},
  };
  for (const auto& [json, technical] : cases)
    EXPECT_EQ(getLogicNodeTechnicalLabel(nodeOf(json)), technical) << json;

  // The name is emptied after the read because the reader would already replace an empty name with
  // the type, and the fallback of the display label would go untested.
  LogicNode unnamed = nodeOf(R"({"category":"logic","type":"Or"})");
  unnamed = unnamed.with(&LogicNode::name, "");
  EXPECT_EQ(getLogicNodeDisplayLabel(unnamed), "Or");
  EXPECT_EQ(getLogicNodeDisplayLabel(nodeOf(R"({"category":"logic","type":"Or","name":"Either"})")),
            "Either");
}

// A stored null reads like an empty object, so neither a missing nor a nulled block fails the
// settings. The written form always has its three keys, even when they hold defaults.
TEST(LogicStudioSettings, AMissingBlockIsTheDefaultAndWritesItsThreeKeys) {
  for (const char* json : {"{}", "null"}) {
    const LogicStudioSettings read = LogicStudioSettings::fromJson(Json::parse(json));
    EXPECT_EQ(read, LogicStudioSettings()) << json;
    EXPECT_EQ(read.toJson().dump(), R"({"enabled":false,"label":"Logic Studio","sheets":[]})");
  }
  // The deployed form leaves out enabled even when it is true, so whoever deploys must decide on
  // that flag beforehand.
  const LogicStudioSettings on = LogicStudioSettings().with(&LogicStudioSettings::enabled, true);
  EXPECT_EQ(on.toDeployJson().dump(), R"({"label":"Logic Studio","sheets":[]})");
}

// The comparison is on dumped text, so a changed key order fails it as well as a changed value,
// and so does a number written as 20 instead of 20.0. A new type or default in the catalogue needs
// the fixture updated with it.
TEST(LogicStudioSettings, EveryBlockOfTheCatalogueMakesTheRoundTripByteForByte) {
  const Json stored = fixture("logic-studio-every-block.json");
  const LogicStudioSettings read = LogicStudioSettings::fromJson(stored);
  // Stops here unless there is exactly one Logic Function, as the next line takes a reference to
  // the first.
  ASSERT_EQ(read.sheets().size(), 1u);
  const LogicSheet& sheet = read.sheets()[0];
  ASSERT_EQ(sheet.nodes().size(), 77u);
  EXPECT_EQ(read.toJson().dump(), stored.dump());

  // Each pair of the catalogue appears once.
  std::set<std::pair<std::string, std::string>> pairs;
  for (const LogicNode& node : sheet.nodes()) pairs.insert({node.category(), node.type()});
  EXPECT_EQ(pairs.size(), 77u);

  // Blocks stored with only their id and pair read with every default of the pair and their slot.
  Json bare = stored;
  // The loop variable is a reference, so the assignment replaces the block inside bare while
  // stored stays whole for the comparison. The new object is built from the old block's values
  // before it takes its place.
  for (Json& node : bare["sheets"][0]["nodes"]) {
    node = Json{{"id", node["id"]}, {"category", node["category"]}, {"type", node["type"]}};
  }
  // This holds only while the fixture stores pure defaults and slot positions: a block given a
  // custom value there would pass the first round trip and fail this one.
  EXPECT_EQ(LogicStudioSettings::fromJson(bare).toJson().dump(), stored.dump());

  // The deploy carries the label and the Logic Functions as written.
  EXPECT_EQ(read.toDeployJson().dump(),
            Json({{"label", stored["label"]}, {"sheets", stored["sheets"]}}).dump());
}

// Absent keys are filled in on read and then written, so an empty object comes back with eleven
// keys. The id is made up during the read and differs from run to run.
TEST(LogicStudioSettings, ALogicFunctionStoredEmptyReadsWithItsDefaults) {
  const LogicSheet sheet = sheetOf("{}");
  EXPECT_TRUE(sheet.id().starts_with("logic-"));
  const Json written = sheet.toJson();
  EXPECT_EQ(keysOf(written),
            (std::vector<std::string>{"id", "name", "enabled", "description", "simulationMode", "gridEnabled",
                                      "gridSize", "forceConnectorValueLabels", "valueLabelFadeMs", "nodes",
                                      "connections"}));
  // The id is removed from a copy because its random value cannot be part of a fixed text.
  Json rest = written;
  rest.erase("id");
  // gridSize is a floating number and is written as 20.0, while valueLabelFadeMs is a whole number
  // and is written as 1200. Changing either field's type would change the stored text.
  EXPECT_EQ(
      rest.dump(),
      R"({"name":"Logic Function","enabled":true,"description":"","simulationMode":"live","gridEnabled":true,)"
      R"("gridSize":20.0,"forceConnectorValueLabels":true,"valueLabelFadeMs":1200,"nodes":[],"connections":[]})");
  // simulationMode is never read: whatever is stored, "live" is written.
  EXPECT_EQ(sheetOf(R"({"id":"s","simulationMode":"replay"})").toJson()["simulationMode"], "live");
  // A number would fail the read if the key were looked at, so this also shows that a wrong kind
  // does no harm here.
  EXPECT_EQ(sheetOf(R"({"id":"s","simulationMode":7})").toJson()["simulationMode"], "live");
  // A Logic Function keeps a stored empty name, unlike a block, whose empty name becomes its type.
  // The list and the clone supply their own wording for it.
  EXPECT_EQ(sheetOf(R"({"id":"s","name":""})").name(), "");
}

TEST(LogicStudioSettings, BlocksAreRepairedAndCompletedOnRead) {
  struct Case {
    const char* json;
    const char* category;
    const char* type;
    const char* name;
    int inputs;
    bool gate;
    const char* config;
  };
  // An unknown category turns the whole pair into trigger and Sheet Input, even though Add is a
  // real type elsewhere. A known category with a foreign type takes its own first type, so math
  // with Sheet Input becomes Abs. In the config the defaults come first in their order, stored
  // values replace them, and extra keys follow: decimals 2 stands before extra although it was
  // stored after it.
  const Case cases[] = {
      {R"({"category":"logic","type":"Not"})", "logic", "Not", "Not", 1, false, "{}"},
      {R"({"category":"timer","type":"On/Off Delay"})", "timer", "On/Off Delay", "On/Off Delay", 2, false,
       R"({"factorOnDelay":1,"timeBaseOnDelay":"seconds","factorOffDelay":1,"timeBaseOffDelay":"seconds"})"},
      {R"({"category":"nonsense","type":"Add"})", "trigger", "Sheet Input", "Sheet Input", 1, false, "{}"},
      {R"({"category":"math","type":"Sheet Input","name":""})", "math", "Abs", "Abs", 1, false, "{}"},
      {R"({"category":"math","type":"Round","config":{"extra":"x","decimals":2}})", "math", "Round", "Round",
       1, false, R"({"decimals":2,"extra":"x"})"},
      {R"({"category":"math","type":"Round","config":{}})", "math", "Round", "Round", 1, false,
       R"({"decimals":0})"},
      {R"({"category":"timer","type":"Random Generator","gateEnabled":false,"inputCount":200,"name":"R"})",
       "timer", "Random Generator", "R", 200, false,
       R"({"minFactorOn":1,"maxFactorOn":5,"timeBaseOn":"seconds","minFactorOff":1,"maxFactorOff":5,"timeBaseOff":"seconds"})"},
      {R"({"category":"timer","type":"Scheduled Pulse","gateEnabled":null})", "timer", "Scheduled Pulse",
       "Scheduled Pulse", 1, true,
       R"({"scheduledTime":"08:00","factorPulseDuration":1,"timeBasePulseDuration":"seconds"})"},
  };
  for (const Case& c : cases) {
    // Adds the stored text to a failure in this pass, since the checks below do not say which case
    // they belong to.
    SCOPED_TRACE(c.json);
    const LogicNode node = nodeOf(c.json);
    EXPECT_EQ(node.category(), c.category);
    EXPECT_EQ(node.type(), c.type);
    EXPECT_EQ(node.name(), c.name);
    // The stored count is taken as it is: 200 stays 200, although a wire's port is held at 64 or
    // below.
    EXPECT_EQ(node.inputCount(), c.inputs);
    // A null gate counts as missing and takes the default of the pair, so Scheduled Pulse gets
    // true. A stored false is kept, as Random Generator shows.
    EXPECT_EQ(node.gateEnabled(), c.gate);
    EXPECT_EQ(node.config().values.dump(), c.config);
    EXPECT_TRUE(node.id().starts_with("logic-"));
  }
  // Sending rules when missing follow the category; stored ones stay.
  EXPECT_EQ(nodeOf(R"({"category":"counter"})").outputSending(), "on-update");
  EXPECT_TRUE(nodeOf(R"({"category":"action"})").triggerOnInput());
  // The reader has to tell a stored false from a missing key: taking the category's default
  // whenever the value is false would turn this one on again.
  EXPECT_FALSE(nodeOf(R"({"category":"action","triggerOnInput":false})").triggerOnInput());
  EXPECT_EQ(nodeOf(R"({"category":"counter","outputSending":"on-change"})").outputSending(), "on-change");
  // A position is read as stored, negative too.
  EXPECT_EQ(nodeOf(R"({"x":-40.5,"y":3})").x(), -40.5);

  // In a Logic Function, a block without a position takes the slot of its place in the list.
  const LogicSheet sheet = sheetOf(
      R"({"nodes":[{"id":"a"},{"id":"b"},{"id":"c"},{"id":"d"},{"id":"e"},{"id":"f","category":"logic","type":"Not"}]})");
  // Place 5 is column 1 of row 1, so 120 + 220 and 100 + 130. The 230 is not moved to the grid of
  // 20, although the grid is on by default; snapping belongs to placing a new block in the editor.
  EXPECT_EQ(sheet.nodes()[5].x(), 340);
  EXPECT_EQ(sheet.nodes()[5].y(), 230);
  EXPECT_EQ(sheet.nodes()[3].x(), 780);
}

TEST(LogicStudioSettings, WrongKindsFailTheRead) {
  // One wrong kind deep inside fails the whole settings, not just its block or wire. A wire
  // without an id fails too, whereas a Logic Function or block without one is given a new id. A
  // gate wire's port must be a number if it is stored.
  const char* failing[] = {
      R"({"sheets":{}})",
      R"({"sheets":[7]})",
      R"({"enabled":"yes"})",
      R"({"sheets":[{"nodes":{}}]})",
      R"({"sheets":[{"nodes":[{"config":"{}"}]}]})",
      R"({"sheets":[{"nodes":[{"name":5}]}]})",
      R"({"sheets":[{"nodes":[{"x":"10"}]}]})",
      R"({"sheets":[{"gridSize":"20"}]})",
      R"({"sheets":[{"connections":[{"targetNodeId":"b"}]}]})",
      R"({"sheets":[{"connections":[{"id":5}]}]})",
      R"({"sheets":[{"connections":[{"id":"w","targetConnector":"gate","targetPort":"2"}]}]})",
  };
  for (const char* json : failing)
    EXPECT_THROW(LogicStudioSettings::fromJson(Json::parse(json)), JsonTypeError) << json;
  // An input wire's port that is not a number is numbered instead.
  EXPECT_NO_THROW(LogicStudioSettings::fromJson(
      Json::parse(R"({"sheets":[{"connections":[{"id":"w","targetConnector":"in","targetPort":"2"}]}]})")));
}

// An input wire without a usable port takes the lowest one not used by earlier wires to the same
// block. Stored numbers are cut to whole ones and held within 1 to 64, so 2.7 gives 2, 0 gives 1
// and 99 gives 64. A null connector reads as "in".
TEST(LogicStudioSettings, InputPortsAreNumberedAndClamped) {
  const LogicSheet sheet = sheetOf(R"({"connections":[
      {"id":"w1","targetNodeId":"B"},
      {"id":"w2","targetNodeId":"B","targetPort":2},
      {"id":"w3","targetNodeId":"B","targetConnector":null},
      {"id":"w4","targetNodeId":"C","targetPort":"x"},
      {"id":"w5","targetNodeId":"B","targetConnector":"gate"},
      {"id":"w6","targetNodeId":"C","targetPort":0},
      {"id":"w7","targetNodeId":"C","targetPort":99},
      {"id":"w8","targetNodeId":"C","targetPort":2.7},
      {"id":"w9","targetNodeId":"C"}]})");
  // For block C, w4 takes 1, w6 is held at 1, w7 at 64 and w8 at 2, so w9 gets 3, the lowest free
  // port. Two wires may share a port, as w4 and w6 do, because a stored number is not moved. The
  // gate wire w5 gets 1 although w1 already has input 1 of B.
  const std::vector<int> ports = {1, 2, 3, 1, 1, 1, 64, 2, 3};
  ASSERT_EQ(sheet.connections().size(), ports.size());
  for (std::size_t i = 0; i < ports.size(); ++i)
    EXPECT_EQ(sheet.connections()[i].targetPort(), ports[i]) << i;
  EXPECT_EQ(sheet.connections()[0].sourceConnector(), "out");
  EXPECT_EQ(sheet.connections()[0].targetConnector(), "in");
  EXPECT_TRUE(sheet.connections()[0].enabled());
}

TEST(LogicStudioSettings, IdsAreFreshAndLogicFunctionIdsUnique) {
  std::set<std::string> ids;
  // The ids are made within moments of each other, so an id built from the clock alone would
  // repeat and shrink the set.
  for (int i = 0; i < 50; ++i) {
    const std::string id = createLogicId();
    EXPECT_TRUE(id.starts_with("logic-")) << id;
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 50u);

  // The first Logic Function with an id keeps it and later ones with the same id get a new one, so
  // a reference to "s1" still means A. The order and the names stay as stored, and the one without
  // an id gets its own.
  const LogicStudioSettings read = LogicStudioSettings::fromJson(Json::parse(
      R"({"sheets":[{"id":"s1","name":"A"},{"id":"s1","name":"B"},{"id":"s2"},{"id":"s1","name":"C"},{"name":"D"}],"extra":1})"));
  const auto& sheets = read.sheets();
  EXPECT_EQ(sheets[0].id(), "s1");
  EXPECT_NE(sheets[1].id(), "s1");
  EXPECT_EQ(sheets[1].name(), "B");
  EXPECT_EQ(sheets[2].id(), "s2");
  std::set<std::string> unique;
  for (const LogicSheet& sheet : sheets) unique.insert(sheet.id());
  EXPECT_EQ(unique.size(), 5u);
  EXPECT_EQ(read.toJson()["extra"], 1);  // unknown keys are kept

  // Block ids are not made unique.
  const LogicSheet twins = sheetOf(R"({"nodes":[{"id":"n"},{"id":"n"}]})");
  // Code that looks up blocks by id must therefore expect twins; cloning, for one, joins the wires
  // of both to the later copy.
  EXPECT_EQ(twins.nodes()[1].id(), "n");

  // The argument is the number before the new one, and the name shows it plus one: 3 gives "Logic
  // Function 4".
  EXPECT_EQ(createAddedLogicSheet(0).name(), "Logic Function 1");
  EXPECT_EQ(createAddedLogicSheet(3).name(), "Logic Function 4");
  const LogicSheet fresh = createLogicSheet();
  EXPECT_EQ(fresh.name(), "Logic Function");
  EXPECT_NE(fresh.id(), createLogicSheet().id());
}

TEST(LogicStudioSettings, ScriptCodeIsKeptAndDeployedAsTyped) {
  // The code of a Scripting block is only text to the tool: stored and sent, whatever it holds.
  const char* code = "while (true) {} /* never run here */ return process.exit(1);";
  // The config is added after parsing, so the script text needs no escaping inside a JSON literal.
  Json block =
      Json::parse(R"({"sheets":[{"id":"s","nodes":[{"id":"n","category":"script","type":"Scripting"}]}]})");
  block["sheets"][0]["nodes"][0]["config"] = Json{{"code", code}, {"timeoutMs", -1}};
  const LogicStudioSettings read = LogicStudioSettings::fromJson(block);
  // This has to be a copy: the Json returned by toDeployJson is gone at the end of the statement,
  // and a reference into it would dangle.
  const Json config = read.toDeployJson()["sheets"][0]["nodes"][0]["config"];
  // The stored code and timeoutMs take the places of their defaults, between the two untouched
  // ones, so the key order is that of the catalogue. The -1 is passed on without being held to a
  // limit.
  EXPECT_EQ(config.dump(), Json({{"parameters", "parameter1,parameter2"},
                                 {"code", code},
                                 {"outputProperty", "output"},
                                 {"timeoutMs", -1}})
                               .dump());
}

}  // namespace logic_studio_test
