// The records of the network I/O gateway, the network monitor and the KNX engine: their own reading
// rules, the helpers built on them, and a round trip of a whole block of each, byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "models/KnxEngineSettings.h"
#include "models/NetworkIoGatewaySettings.h"
#include "models/NetworkMonitorSettings.h"
#include "models/ProjectDocument.h"
#include "support/TestProgramFolder.h"
#include "utils/JsonRead.h"
#include "utils/JsonWriter.h"
#include "support/FixtureText.h"

namespace network_records_test {

using namespace orbisane;

namespace {

// The literals handed in must be valid JSON. A malformed one throws a parse error here, before any
// record's reading rule is reached.
Json parse(const char* text) { return Json::parse(text); }

using orbisane::testing::expectRoundTrips;
using orbisane::testing::fixtureText;
using orbisane::testing::writtenBack;

// Turns the outcome of a read into text, so that a failing read and a succeeding one can both be
// compared with an expected message. An exception of another type is not caught and fails the
// calling test.
std::string messageOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const JsonTypeError& error) {
    // The text is copied into the returned string, which matters because what() points into an
    // exception that is gone once the handler ends.
    return error.what();
  }
  // A read that wrongly succeeds gives this text, so the comparison fails with something readable
  // in place of an empty string.
  return "no error";
}

}  // namespace

// ---- Round trips ---------------------------------------------------------------------------------

TEST(NetworkRecords, EveryFamilyReadsAndWritesItsFixtureByteForByte) {
  // The functions are passed, not called: each row pairs a fixture's name with the read-and-write
  // instance for its record type, and a mismatched pair would read one family's block by another's
  // rules.
  expectRoundTrips({
      {"network-io-gateway.json", writtenBack<NetworkIoGatewaySettings>},
      {"network-monitor.json", writtenBack<NetworkMonitorSettings>},
      {"knx-engine.json", writtenBack<KnxEngineSettings>},
  });
}

// A byte-for-byte round trip would also pass on a fixture holding nothing unusual. This test pins
// the odd values inside the gateway fixture, so that editing the fixture can't quietly empty the
// round trip of its meaning.
TEST(NetworkRecords, TheFixturesCarryWhatMustSurvive) {
  const auto io = NetworkIoGatewaySettings::fromJson(Json::parse(fixtureText("network-io-gateway.json")));
  // ASSERT and not EXPECT, because the lines below index into the list and must not run when it is
  // too short.
  ASSERT_EQ(io.inputs().size(), 2u);
  EXPECT_EQ(io.inputs()[0].previewValue(), Json(21.5));
  // An empty name in the block is a value of its own and is not replaced by the default "Virtual
  // input".
  EXPECT_EQ(io.inputs()[1].name(), "");
  EXPECT_EQ(io.inputs()[0].requestParameters()[0].value(), "metric");
  ASSERT_EQ(io.outputs().size(), 2u);
  EXPECT_EQ(io.outputs()[1].commandType(), "telnet-raw");  // none of the twelve, kept
  EXPECT_EQ(io.outputs()[1].timeoutMs(), 42);              // no clamp on read
  // "body" is not among the keys an output writes by default, so this shows an extra key kept
  // inside a list entry. Its value is a text that happens to hold JSON, not a nested object.
  EXPECT_EQ(io.toJson()["outputs"][0]["body"], "{\"ring\":true}");
}

// ---- Network input -------------------------------------------------------------------------------

TEST(NetworkInput, AnInputOfOnlyAnIdTakesTheCreateDefaultsAndWritesThirtySixKeys) {
  const NetworkInput input = NetworkInput::fromJson(parse(R"({"id":"nio-input-1"})"));
  EXPECT_EQ(input.name(), "Virtual input");
  EXPECT_EQ(input.valueId(), "network:virtual_input");
  EXPECT_EQ(input.mode(), "http-request");
  EXPECT_EQ(input.listenerPort(), 9000);
  EXPECT_EQ(input.timeoutMs(), 5000);
  EXPECT_EQ(input.retries(), 1);
  // The default is two characters, a backslash and an n, and not a line break.
  EXPECT_EQ(input.separator(), "\\n");
  EXPECT_FALSE(input.previewValue().has_value());
  const Json written = input.toJson();
  EXPECT_EQ(written.size(), 36u);
  EXPECT_FALSE(written.contains("previewValue"));
  // In JSON text the backslash is itself escaped, so the two characters appear as two backslashes
  // and an n. A real line break would be written with a single backslash.
  EXPECT_EQ(written["separator"].dump(), R"("\\n")");
}

TEST(NetworkInput, ReadingRules) {
  // Each row brings its own predicate because the fields under test differ in type. The rows
  // separate rules that are easy to mix up: fractions are cut toward zero (-2.7 gives -2, where
  // rounding down would give -3), null counts as absent and takes the default, while an empty text
  // is kept.
  const struct {
    const char* json;
    std::function<bool(const NetworkInput&)> holds;
    const char* what;
  } cases[] = {
      {R"({"id":"a","listenerPort":8080.9})", [](auto& i) { return i.listenerPort() == 8080; }, "cut"},
      {R"({"id":"a","timeoutMs":-2.7})", [](auto& i) { return i.timeoutMs() == -2; }, "toward zero"},
      {R"({"id":"a","retries":99})", [](auto& i) { return i.retries() == 99; }, "no clamp"},
      {R"({"id":"a","name":""})", [](auto& i) { return i.name().empty(); }, "empty name stays"},
      {R"({"id":"a","name":null})", [](auto& i) { return i.name() == "Virtual input"; }, "null name"},
      {R"({"id":"a","previewValue":[1,"x"]})",
       [](auto& i) { return i.previewValue() == parse(R"([1,"x"])"); }, "any kind"},
  };
  // EXPECT lets the remaining rows run after a failure, and the row's label says which rule broke.
  for (const auto& c : cases) EXPECT_TRUE(c.holds(NetworkInput::fromJson(parse(c.json)))) << c.what;
}

TEST(NetworkInput, PreviewValueStaysInItsPlaceAndThroughCopies) {
  // The preview value is given between its two neighbours, one of which must directly precede it
  // and the other directly follow it in the written text.
  const NetworkInput input = NetworkInput::fromJson(
      parse(R"({"id":"a","trimResponse":true,"previewValue":21.5,"updateCondition":"always"})"));
  // with() returns a changed copy, so writing after a rename checks that an optional value not
  // named in the change is carried over too.
  const Json written = input.with(&NetworkInput::name, "Outdoor").toJson();
  std::vector<std::string> keys;
  for (const auto& item : written.items()) keys.push_back(item.key());
  const auto at = std::find(keys.begin(), keys.end(), "previewValue");
  // Stops the test when the key is absent, since the iterator is dereferenced around its position
  // below.
  ASSERT_NE(at, keys.end());
  EXPECT_EQ(*(at - 1), "trimResponse");
  EXPECT_EQ(*(at + 1), "updateCondition");
  EXPECT_EQ(written["previewValue"].dump(), "21.5");
}

TEST(NetworkInput, WrongKindsAndMissingIdsFailNamingTheKey) {
  // Null and absent both count as a missing id, while a value of the wrong kind is reported with
  // the expected and the actual kind. The message holds only the innermost key and no path: a
  // request parameter without an id gives the same text as an input without one.
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"name":"x"})", R"(The value of "id" is missing.)"},
      {R"({"id":null})", R"(The value of "id" is missing.)"},
      {R"({"id":5})", R"(The value of "id" must be a text, not a number.)"},
      {R"({"id":"a","listenerPort":"80"})", R"(The value of "listenerPort" must be a number, not a text.)"},
      {R"({"id":"a","trimResponse":1})",
       R"(The value of "trimResponse" must be true or false, not a number.)"},
      {R"({"id":"a","requestParameters":[1]})",
       R"(Every entry of "requestParameters" must be an object, not a number.)"},
      {R"({"id":"a","requestParameters":[{"name":"x"}]})", R"(The value of "id" is missing.)"},
  };
  for (const auto& c : cases) {
    // The record that is read gets discarded; only the message counts. The row's JSON is appended
    // on failure because several rows share one message.
    EXPECT_EQ(messageOf([&] { NetworkInput::fromJson(parse(c.json)); }), c.message) << c.json;
  }
}

// Creating differs from reading defaults: a block with only an id gets the plain value id
// "network:virtual_input", whereas a created input gets that stem plus a suffix, so two new inputs
// don't share one value.
TEST(NetworkInput, NewInputsAndClonesGetIdsAndValueIdsOfTheirOwn) {
  const NetworkInput first = createNetworkInput();
  const NetworkInput second = createNetworkInput();
  EXPECT_NE(first.id(), second.id());
  // rfind with position 0 can match only at the very start, so a result of 0 means "starts with".
  // A prefix found further along would give npos.
  EXPECT_EQ(first.id().rfind("nio-input-", 0), 0u);
  EXPECT_NE(first.valueId(), second.valueId());
  EXPECT_EQ(first.valueId().rfind("network:virtual_input_", 0), 0u);
  EXPECT_EQ(first.name(), "Virtual input");

  // The source carries one of each thing a clone might lose: a preview value, a request parameter
  // and a key the record doesn't know.
  const NetworkInput stored = NetworkInput::fromJson(parse(
      R"({"id":"in-1","name":"Outdoor temp","valueId":"network:virtual_input","previewValue":3,"requestParameters":[{"id":"p-1"}],"extra":1})"));
  const NetworkInput clone = cloneNetworkInput(stored);
  EXPECT_NE(clone.id(), stored.id());
  EXPECT_EQ(clone.name(), "Outdoor temp copy");
  // The new value id is built from the clone's name, not from the stored value id: "Outdoor temp
  // copy" becomes "outdoor_temp_copy", followed by a suffix.
  EXPECT_EQ(clone.valueId().rfind("network:outdoor_temp_copy_", 0), 0u);
  EXPECT_EQ(clone.previewValue(), Json(3));
  // Only the input's own id and value id are renewed. Its parameters keep theirs, so a parameter
  // id is not unique across an input and its clone.
  EXPECT_EQ(clone.requestParameters()[0].id(), "p-1");
  EXPECT_EQ(clone.toJson()["extra"], 1);
  // Renaming never touches the value id: bindings point to it.
  EXPECT_EQ(stored.with(&NetworkInput::name, "Renamed").valueId(), "network:virtual_input");
}

TEST(NetworkRequestParameter, IdsAndDefaults) {
  const NetworkRequestParameter made = createNetworkRequestParameter();
  EXPECT_EQ(made.id().rfind("nio-param-", 0), 0u);
  EXPECT_NE(made.id(), createNetworkRequestParameter().id());
  // The generated id differs on each call, so it is spliced into the expected text. Comparing the
  // whole dump also pins the order of the three keys.
  EXPECT_EQ(made.toJson().dump(), R"({"id":")" + made.id() + R"(","name":"","value":""})");
}

// ---- Network output ------------------------------------------------------------------------------

TEST(NetworkOutput, AnOutputOfOnlyAnIdAndItsRules) {
  const NetworkOutput output = NetworkOutput::fromJson(parse(R"({"id":"o"})"));
  // Comparing the dump as one text fixes the default values, the set of keys and their order
  // together. A new field, or a moved one, has to be entered here as well.
  EXPECT_EQ(
      output.toJson().dump(),
      R"({"id":"o","name":"Network command","commandType":"http-get","target":"","payload":"","timeoutMs":5000,"retries":1,"refreshSeconds":0,"useCredentials":false,"username":"","password":"","customHeaders":"","useKnxGateway":false,"triggerGroupAddress":"","dataFormatOutput":""})");
  EXPECT_EQ(NetworkOutput::fromJson(parse(R"({"id":"o","timeoutMs":7.9})")).timeoutMs(), 7);
  EXPECT_EQ(NetworkOutput::fromJson(parse(R"({"id":"o","name":null})")).name(), "Network command");
  EXPECT_THROW(NetworkOutput::fromJson(parse(R"({"id":"o","name":5})")), JsonTypeError);
  EXPECT_THROW(NetworkOutput::fromJson(parse(R"({"name":"x"})")), JsonTypeError);
  const NetworkOutput renamed = output.with(&NetworkOutput::name, "Ring");
  EXPECT_EQ(renamed.id(), "o");
  // Renaming there and back must give an equal record, which shows that with() changes the named
  // field and leaves the rest of what equality compares alone.
  EXPECT_EQ(renamed.with(&NetworkOutput::name, "Network command"), output);
}

TEST(NetworkOutput, FreshIdsAndTheTwelveCommandTypes) {
  const NetworkOutput a = createNetworkOutput();
  const NetworkOutput b = createNetworkOutput();
  EXPECT_NE(a.id(), b.id());
  EXPECT_EQ(a.id().rfind("nio-output-", 0), 0u);
  // Samples the first, the fifth and the last entry, so inserting or reordering types near them
  // shows up. The first is also the default command type of an output.
  EXPECT_EQ(kNetworkCommandTypes.front().key, "http-get");
  EXPECT_EQ(kNetworkCommandTypes[4].label, "SOAP request");
  EXPECT_EQ(kNetworkCommandTypes.back().label, "Wake-on-LAN");
}

// ---- Network I/O gateway -------------------------------------------------------------------------

TEST(NetworkIoGatewaySettings, DefaultsNoClampAndTheDeployEntry) {
  // A default-constructed Json is null, and a null block reads like an empty one.
  const NetworkIoGatewaySettings empty = NetworkIoGatewaySettings::fromJson(Json());
  EXPECT_EQ(
      empty.toJson().dump(),
      R"({"enabled":false,"label":"Network I/O Gateway","defaultTimeoutMs":5000,"useKnxGateway":false,"inputs":[],"outputs":[]})");
  // The block holds the switch and an unknown key "x", neither of which may reach the deploy
  // entry, and a timeout of 42 that has to stay as it is.
  const NetworkIoGatewaySettings s = NetworkIoGatewaySettings::fromJson(parse(
      R"({"enabled":true,"defaultTimeoutMs":42,"inputs":[{"id":"i1"},{"id":"i2"}],"outputs":[{"id":"o1"}],"x":1})"));
  EXPECT_EQ(s.defaultTimeoutMs(), 42);
  const Json deploy = s.toDeployJson();
  std::vector<std::string> keys;
  for (const auto& item : deploy.items()) keys.push_back(item.key());
  // The exact list proves both what is sent and what is left out: "enabled" and "x" are in the
  // block but not here. The order counts too.
  EXPECT_EQ(keys,
            (std::vector<std::string>{"label", "defaultTimeoutMs", "useKnxGateway", "inputs", "outputs"}));
  // Inputs and outputs go into the deploy entry in the same form as they are stored, with no
  // filtering by this step.
  EXPECT_EQ(deploy["inputs"], s.toJson()["inputs"]);
  EXPECT_EQ(deploy["outputs"], s.toJson()["outputs"]);
  EXPECT_EQ(deploy["inputs"][1]["id"], "i2");
  // One bad entry in a list fails the read of the whole block; it is not skipped. In the next line
  // an empty object where a list belongs fails as well, although it holds no entries.
  EXPECT_THROW(NetworkIoGatewaySettings::fromJson(parse(R"({"outputs":[{"name":"no id"}]})")), JsonTypeError);
  EXPECT_THROW(NetworkIoGatewaySettings::fromJson(parse(R"({"inputs":{}})")), JsonTypeError);
  EXPECT_THROW(NetworkIoGatewaySettings::fromJson(parse(R"({"label":false})")), JsonTypeError);
}

TEST(NetworkIoGatewaySettings, OnlyTheSwitchSavesAtOnce) {
  const NetworkIoGatewaySettings held;
  // The rule is found by comparing the held record with its replacement. The default has the
  // switch off, so setting it to true is a real change.
  EXPECT_EQ(NetworkIoGatewaySettings::saveRuleOfReplacing(
                held, held.with(&NetworkIoGatewaySettings::enabled, true)),
            SaveRule::AtOnce);
  EXPECT_EQ(
      NetworkIoGatewaySettings::saveRuleOfReplacing(held, held.with(&NetworkIoGatewaySettings::label, "IO")),
      SaveRule::Autosave);
}

// ---- Network monitor -----------------------------------------------------------------------------

TEST(NetworkMonitorSettings, EmptyBlockClampsAndTargets) {
  const NetworkMonitorSettings empty = NetworkMonitorSettings::fromJson(Json::object());
  EXPECT_FALSE(empty.enabled());
  EXPECT_EQ(empty.intervalSec(), 15);
  EXPECT_EQ(empty.failThreshold(), 3);
  EXPECT_TRUE(empty.internetEnabled());
  EXPECT_EQ(empty.internetTargets(), (std::vector<std::string>{"1.1.1.1", "8.8.8.8"}));
  EXPECT_TRUE(empty.nodes().empty());

  // Unlike the gateway's timeouts, these two are limited on read: the interval to 5 through 300
  // and the threshold to 1 through 10. Values inside the range only lose their fraction, so 7.9
  // gives 7 and 4.9 gives 4.
  const struct {
    const char* json;
    int interval;
    int threshold;
  } clamps[] = {{R"({"intervalSec":2,"failThreshold":0})", 5, 1},
                {R"({"intervalSec":1000,"failThreshold":25})", 300, 10},
                {R"({"intervalSec":7.9,"failThreshold":4.9})", 7, 4}};
  for (const auto& c : clamps) {
    const NetworkMonitorSettings s = NetworkMonitorSettings::fromJson(parse(c.json));
    EXPECT_EQ(s.intervalSec(), c.interval) << c.json;
    EXPECT_EQ(s.failThreshold(), c.threshold) << c.json;
  }
  // Target entries of another kind are turned into text (5 becomes "5", true becomes "true"),
  // whereas a node that is not an object, or an interval given as text, fails the read.
  const NetworkMonitorSettings texts =
      NetworkMonitorSettings::fromJson(parse(R"({"internetTargets":[5,"a",true]})"));
  EXPECT_EQ(texts.internetTargets(), (std::vector<std::string>{"5", "a", "true"}));
  EXPECT_THROW(NetworkMonitorSettings::fromJson(parse(R"({"intervalSec":"15"})")), JsonTypeError);
  EXPECT_THROW(NetworkMonitorSettings::fromJson(parse(R"({"nodes":["n"]})")), JsonTypeError);
}

TEST(NetworkMonitorSettings, DeployEntryFiltersTargetsAndKeepsEveryNode) {
  // The stored list and the deployed one may differ. Deploying trims spaces, drops host names and
  // addresses with a part above 255, and puts the two default targets in place of an empty list.
  // Leading zeros pass unchanged, so they are not normalised.
  const struct {
    const char* targets;
    const char* deployed;
  } cases[] = {
      {"[]", R"(["1.1.1.1","8.8.8.8"])"},
      {R"([" 192.0.2.1 ","router.local","256.1.1.1"])", R"(["192.0.2.1"])"},
      {R"(["010.001.000.255","9.9.9.9"])", R"(["010.001.000.255","9.9.9.9"])"},
  };
  for (const auto& c : cases) {
    // The doubled braces matter: a list of pairs whose first item is a text becomes a JSON object,
    // here with the single key "internetTargets".
    Json block = {{"internetTargets", parse(c.targets)}};
    const NetworkMonitorSettings s = NetworkMonitorSettings::fromJson(block);
    // Writing the block back must give the list exactly as it came, so the filtering has to stay
    // out of reading and of toJson().
    EXPECT_EQ(s.toJson()["internetTargets"].dump(), parse(c.targets).dump()) << "stored as read";
    EXPECT_EQ(s.toDeployJson()["internet"]["targets"].dump(), c.deployed) << c.targets;
  }
  // Node addresses are not filtered like targets: the first node keeps its host name, and being
  // disabled doesn't remove it. With the internet check off, its default targets are still sent.
  const NetworkMonitorSettings s = NetworkMonitorSettings::fromJson(parse(
      R"({"intervalSec":60,"internetEnabled":false,"nodes":[{"id":"a","ip":"host.lan","enabled":false},{"id":"b"}]})"));
  EXPECT_EQ(
      s.toDeployJson().dump(),
      R"({"intervalSec":60,"failThreshold":3,"internet":{"enabled":false,"targets":["1.1.1.1","8.8.8.8"]},"nodes":[{"id":"a","name":"","type":"other","ip":"host.lan","mac":"","parentId":null,"port":0,"enabled":false},{"id":"b","name":"","type":"other","ip":"","mac":"","parentId":null,"port":0,"enabled":true}]})");
}

TEST(NetworkNode, ReadingRules) {
  // Nodes are read more leniently than inputs and outputs: a missing id is generated, an unknown
  // type becomes "other", and an empty parent id means no parent. An unknown command type of an
  // output, by contrast, is kept.
  const NetworkNode made = NetworkNode::fromJson(parse(R"({"type":"toaster","parentId":""})"));
  EXPECT_EQ(made.type(), "other");
  EXPECT_FALSE(made.parentId().has_value());
  EXPECT_EQ(made.id().rfind("net-node-", 0), 0u);
  EXPECT_TRUE(made.enabled());
  // The same text read twice gives two different ids, so a node without a stored id can't be
  // matched to an earlier read of that text.
  EXPECT_NE(NetworkNode::fromJson(parse(R"({"name":"x"})")).id(),
            NetworkNode::fromJson(parse(R"({"name":"x"})")).id());
  // A parent id of the wrong kind is treated as no parent, while a type of the wrong kind, a few
  // lines below, fails the read.
  EXPECT_FALSE(NetworkNode::fromJson(parse(R"({"id":"n","parentId":7})")).parentId().has_value());
  EXPECT_EQ(NetworkNode::fromJson(parse(R"({"id":"n","parentId":"r"})")).parentId(), "r");
  EXPECT_EQ(NetworkNode::fromJson(parse(R"({"id":"n","port":443.7})")).port(), 443);
  EXPECT_THROW(NetworkNode::fromJson(parse(R"({"id":"n","type":3})")), JsonTypeError);
  const NetworkNode child = NetworkNode::fromJson(parse(R"({"id":"n","parentId":"r"})"));
  // Passing nullopt is how a node is detached from its parent and becomes a root again.
  EXPECT_FALSE(child.with(&NetworkNode::parentId, std::nullopt).parentId().has_value());
  EXPECT_EQ(child.with(&NetworkNode::parentId, std::nullopt).toJson()["parentId"], nullptr);
}

TEST(NetworkNode, DisplayNameTypesAndIcons) {
  // The rows walk down the fallbacks in order: the trimmed name, then the address when the name is
  // blank, then the label of the type. A node with nothing set has the type "other" and so shows
  // "Other device".
  const struct {
    const char* json;
    const char* name;
  } cases[] = {
      {R"({"name":"  Core  ","ip":"10.0.0.1"})", "Core"},
      {R"({"name":"  ","ip":"10.0.0.2"})", "10.0.0.2"},
      {R"({"type":"nas"})", "NAS storage"},
      {R"({})", "Other device"},
  };
  for (const auto& c : cases) EXPECT_EQ(NetworkNode::fromJson(parse(c.json)).displayName(), c.name) << c.json;
  // with() stores the type as given and doesn't map it to "other" as reading does. That is how an
  // unknown type gets to displayName(), where no label is found and "Node" is the last resort.
  EXPECT_EQ(NetworkNode().with(&NetworkNode::type, "toaster").displayName(), "Node");
  EXPECT_EQ(kNetworkNodeTypes.size(), 16u);
  EXPECT_EQ(kNetworkNodeTypes[0].shortLabel(), "Router");
  EXPECT_EQ(kNetworkNodeTypes[1].shortLabel(), "Network switch");
  EXPECT_EQ(networkNodeIcon("switch"), "hub");
  // An unknown type borrows the icon of "other", so a caller needs no check of its own before
  // asking.
  EXPECT_EQ(networkNodeIcon("toaster"), networkNodeIcon("other"));
  // A set drops duplicates, so its size equals the table's only if the keys are all different. A
  // repeated key would make a lookup by key ambiguous.
  std::set<std::string_view> keys;
  for (const NetworkNodeType& type : kNetworkNodeTypes) keys.insert(type.key);
  EXPECT_EQ(keys.size(), 16u);
}

TEST(NetworkNode, SubtreeIds) {
  // The order is deliberately awkward: "cam" comes before its parent "sw", so one pass down the
  // list would miss it, and "loop1" and "loop2" name each other as parent.
  const NetworkMonitorSettings s = NetworkMonitorSettings::fromJson(parse(
      R"({"nodes":[{"id":"cam","parentId":"sw"},{"id":"router"},{"id":"sw","parentId":"router"},{"id":"loop1","parentId":"loop2"},{"id":"loop2","parentId":"loop1"}]})"));
  EXPECT_EQ(networkSubtreeIds(s.nodes(), "cam"), (std::vector<std::string>{"cam"}));
  // The asked id comes first and children follow their parents: "router" leads to "sw", and "sw"
  // to "cam", whatever their places in the list.
  EXPECT_EQ(networkSubtreeIds(s.nodes(), "router"), (std::vector<std::string>{"router", "sw", "cam"}));
  // An id that matches no node still comes back as the only entry, so the result is not proof that
  // the node exists.
  EXPECT_EQ(networkSubtreeIds(s.nodes(), "ghost"), (std::vector<std::string>{"ghost"}));
  // The loop ends because an id already collected is not taken again: "loop2" is a child of
  // "loop1", and its own child "loop1" is already there.
  EXPECT_EQ(networkSubtreeIds(s.nodes(), "loop1"), (std::vector<std::string>{"loop1", "loop2"}));
}

TEST(NetworkNode, IPv4Addresses) {
  // Accepted are four parts of plain digits up to 255, with spaces allowed around the whole and
  // leading zeros within a part. A missing, extra or empty part, a sign, a prefix length or a
  // range is refused.
  const struct {
    const char* text;
    bool ok;
  } cases[] = {
      {"192.168.1.1", true}, {" 10.0.0.2 ", true}, {"010.001.000.255", true}, {"0.0.0.0", true},
      {"256.1.1.1", false},  {"1.1.1", false},     {"1.1.1.1.1", false},      {"1..1.1", false},
      {"1.1.1.1/24", false}, {"host.lan", false},  {"1.1.1.1-9", false},      {"", false},
      {"1234.1.1.1", false}, {"1.1.1.", false},    {".1.1.1", false},         {"+1.1.1.1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isIPv4Address(c.text), c.ok) << c.text;
}

TEST(NetworkMonitorSettings, PickerInputsFiveFixedThenOnePerNode) {
  // The monitor is switched off and so is one node, yet the full list is expected: what can be
  // picked doesn't depend on either switch.
  const NetworkMonitorSettings s = NetworkMonitorSettings::fromJson(parse(
      R"({"enabled":false,"nodes":[{"id":"r","name":"Router"},{"id":"s","ip":"10.0.0.3","enabled":false},{"id":"c","type":"camera"}]})"));
  const std::vector<NetworkInput> inputs = networkMonitorAsPickerInputs(s);
  // Five fixed entries and three nodes make eight. The check stops the test before the loop
  // indexes a shorter list.
  ASSERT_EQ(inputs.size(), 8u);
  // Each row holds id, name and value id. The node rows use the display name, so the three nodes
  // show its fallbacks: a name, an address, and the label of the type. Their ids and value ids are
  // built from the node's id, so renaming a node leaves both unchanged.
  const std::vector<std::array<std::string, 3>> expected = {
      {"network-monitor-summary", "Network Monitor - Status line", "network:summary"},
      {"network-monitor-status", "Network Monitor - Health (ok / warning / down)", "network:status"},
      {"network-monitor-internet", "Network Monitor - Internet (up / down)", "network:internet"},
      {"network-monitor-down-count", "Network Monitor - Devices down", "network:downCount"},
      {"network-monitor-total-count", "Network Monitor - Devices watched", "network:totalCount"},
      {"network-monitor-node-r", "Network Monitor - Router", "network:node:r"},
      {"network-monitor-node-s", "Network Monitor - 10.0.0.3", "network:node:s"},
      {"network-monitor-node-c", "Network Monitor - IP camera", "network:node:c"},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(inputs[i].id(), expected[i][0]);
    EXPECT_EQ(inputs[i].name(), expected[i][1]);
    EXPECT_EQ(inputs[i].valueId(), expected[i][2]);
    // Everything else at the create defaults.
    EXPECT_EQ(inputs[i], NetworkInput()
                             .with(&NetworkInput::id, expected[i][0])
                             .with(&NetworkInput::name, expected[i][1])
                             .with(&NetworkInput::valueId, expected[i][2]));
  }
}

// ---- KNX engine ----------------------------------------------------------------------------------

TEST(KnxEngineSettings, ReadingAndWriting) {
  EXPECT_EQ(
      KnxEngineSettings().toJson().dump(),
      R"({"enabled":false,"label":"KNX","knxNetIpInterfaceEnabled":true,"knxNetIpRoutingEnabled":true,"knxNetIpDiscoveryEnabled":true,"knxNetIpClientCount":4})");
  // An absent or null count gives 4, and 6.7 is cut to 6. A count of 50 is kept, as this record
  // sets no such limit on read.
  const struct {
    const char* json;
    int count;
  } counts[] = {{"{}", 4},
                {R"({"knxNetIpClientCount":6.7})", 6},
                {R"({"knxNetIpClientCount":50})", 50},
                {R"({"knxNetIpClientCount":null})", 4}};
  for (const auto& c : counts)
    EXPECT_EQ(KnxEngineSettings::fromJson(parse(c.json)).knxNetIpClientCount(), c.count);
  EXPECT_EQ(messageOf([] { KnxEngineSettings::fromJson(parse(R"({"label":1})")); }),
            R"(The value of "label" must be a text, not a number.)");
  // The unknown "vendor" object comes first in the block but is expected last after writing: known
  // keys are written in their fixed order, and the unknown ones follow with their content intact.
  const KnxEngineSettings held = KnxEngineSettings::fromJson(parse(R"({"vendor":{"a":1},"label":"Line 1"})"));
  EXPECT_EQ(
      held.with(&KnxEngineSettings::knxNetIpClientCount, 8).toJson().dump(),
      R"({"enabled":false,"label":"Line 1","knxNetIpInterfaceEnabled":true,"knxNetIpRoutingEnabled":true,"knxNetIpDiscoveryEnabled":true,"knxNetIpClientCount":8,"vendor":{"a":1}})");
  // Here the rule is asked for by field, without two records to compare. A KNX switch saves at
  // once, while the typed label waits for the autosave.
  EXPECT_EQ(KnxEngineSettings::saveRuleOf(&KnxEngineSettings::knxNetIpRoutingEnabled), SaveRule::AtOnce);
  EXPECT_EQ(KnxEngineSettings::saveRuleOf(&KnxEngineSettings::label), SaveRule::Autosave);
}

// ---- In the project file -------------------------------------------------------------------------

TEST(NetworkRecords, AWrongKindInTheirBlocksFailsTheOpenNamingTheKey) {
  // Each row puts the fault in a different block or depth, and the error comes out of the project
  // read unchanged. It names the key itself, not the block or list around it, so "id" alone
  // doesn't tell which list was meant.
  const struct {
    const char* project;
    const char* message;
  } cases[] = {
      {R"({"knxEngine":{"enabled":"yes"}})", R"(The value of "enabled" must be true or false, not a text.)"},
      {R"({"networkMonitor":{"intervalSec":"15"}})",
       R"(The value of "intervalSec" must be a number, not a text.)"},
      {R"({"networkMonitor":{"nodes":[{"id":"n","name":5}]}})",
       R"(The value of "name" must be a text, not a number.)"},
      {R"({"networkIoGateway":{"inputs":[{"id":"i","timeoutMs":"5"}]}})",
       R"(The value of "timeoutMs" must be a number, not a text.)"},
      {R"({"networkIoGateway":{"outputs":[{"name":"no id"}]}})", R"(The value of "id" is missing.)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(messageOf([&] { ProjectDocument::fromJson(parse(c.project), {}); }), c.message) << c.project;
  }
}

TEST(NetworkRecords, AProjectWithoutTheirBlocksOpensWithTheDefaults) {
  // Covers both ways a block can be lacking: the gateway's is null and the other two are absent.
  // Each must equal a default-constructed record, so the defaults of reading and of construction
  // have to be kept the same.
  const ProjectDocument d = ProjectDocument::fromJson(parse(R"({"networkIoGateway":null})"), {});
  EXPECT_EQ(d.engines.networkIoGateway, NetworkIoGatewaySettings());
  EXPECT_EQ(d.engines.networkIoGateway.label(), "Network I/O Gateway");
  EXPECT_EQ(d.engines.networkMonitor, NetworkMonitorSettings());
  EXPECT_EQ(d.engines.knxEngine, KnxEngineSettings());
}

}  // namespace network_records_test
