// The KNX project check over small projects read as the project file holds them: which address uses
// it finds in objects, KNX commands and Logic Functions, how it judges them against the imported ETS
// list, the skip keys, the order of the findings and the summaries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/KnxDataTypes.h"
#include "models/KnxProjectCheck.h"
#include "models/ProjectDocument.h"

namespace knx_project_check_test {

using namespace orbisane;

namespace {

// The ETS list most cases check against: one address of each kind of type, one without a type.
constexpr const char* kImported = R"([
  {"address": "1/1/1", "name": "Hall light", "dpt": "1.001"},
  {"address": "2/2/2", "name": "Hall dimmer value", "dpt": "5.001"},
  {"address": "3/3/3", "name": "Evening scene", "dpt": "17.001"},
  {"address": "9/9/9", "name": "Living temperature", "dpt": "9.001"},
  {"address": "6/6/6", "name": "Pump", "dpt": "Unknown"}])";

// A project map with one panel "Villa" and its page "Ground" (id "pg").
Json projectMap(const std::string& objects, const std::string& sheets, const std::string& imported,
                const std::vector<std::string>& skipped) {
  // The ids link the levels: an object's pageId finds the page, and the page's panelId finds the
  // panel. Together they give places such as "Villa > Ground > Hall".
  Json map = Json::parse(R"({"name": "Check",
      "panels": [{"id": "pn", "name": "Villa"}],
      "pages": [{"id": "pg", "panelId": "pn", "name": "Ground"}]})");
  map["objects"] = Json::parse(objects);
  // An empty text selects the default list, so a case that wants no imported addresses at all must
  // pass "[]".
  map["knxGroupAddresses"] = Json::parse(imported.empty() ? kImported : imported.c_str());
  map["knxCheckSkipped"] = skipped;
  // The studio as a whole is always enabled here; a case switches off a single Logic Function
  // through the flag in its sheet.
  map["logicStudio"] = {{"enabled", true}, {"sheets", Json::parse(sheets.empty() ? "[]" : sheets.c_str())}};
  return map;
}

KnxCheckResult check(const std::string& objects, const std::string& sheets = "",
                     const std::string& imported = "", const std::vector<std::string>& skipped = {}) {
  // Going through ProjectDocument::fromJson means the check sees objects as a loaded project gives
  // them, including odd values such as a numeric protocol or a numeric address.
  const ProjectDocument d = ProjectDocument::fromJson(projectMap(objects, sheets, imported, skipped), {});
  return KnxProjectCheck::validateKnxProject(d.engines.knxGroupAddresses, d.engines.logicStudio, d.objects,
                                             d.pages, d.panels, d.engines.knxCheckSkipped);
}

// A skip key joins object id or place, field, address and kind, so comparing the keys checks all
// four, and their order, in one step.
std::vector<std::string> skipKeysOf(const KnxCheckResult& result) {
  std::vector<std::string> keys;
  for (const KnxIssue& issue : result.issues) keys.push_back(issue.skipKey());
  return keys;
}

// The cases fill this struct by position, so a member added or moved here shifts the meaning of
// every row in checkCases.
struct CheckCase {
  const char* name;
  std::string objects;
  std::string sheets;
  std::string imported;  // empty: kImported
  // Keys in the same form as the expected ones. A key that matches no finding has no effect.
  std::vector<std::string> skipped;
  // Findings removed by a skip key do not appear here; they show only in skippedCount.
  std::vector<std::string> expected;  // the skip keys of the findings, in order
  // Counts uses, not distinct addresses: a switch with 1/1/1 in two fields counts 2. Badly formed
  // addresses and skipped findings count too, while blank or non-text values do not.
  int checked;
  // Counts findings that were left out, not keys that were given. One case passes three keys and
  // expects 1, because one key names the wrong kind and another an object that does not exist.
  int skippedCount;
};

// A Logic Function "Rules" with the given blocks.
std::string rules(const std::string& nodes, bool enabled = true) {
  // All blocks share the single sheet "Rules", so their findings are placed at "Logic Studio >
  // Rules > " followed by the block's name, or by its type when the name is empty.
  return R"([{"id": "sheet-1", "name": "Rules", "enabled": )" + std::string(enabled ? "true" : "false") +
         R"(, "nodes": )" + nodes + "}]";
}

// The list is built on the first call, so it does not depend on the order in which static objects
// of different source files are initialised.
const std::vector<CheckCase>& checkCases() {
  // A use gives one finding at most in these cases. A malformed address is only badFormat, and a
  // well-formed one missing from the list is notInFile. That second finding is dropped when the
  // address is internal, meaning one use sends to it and a field or Logic input also uses it: a
  // command and a feedback field on 4/4/4 give nothing, two sending uses give two findings. Type
  // tests need a numbered type somewhere in the list and a type required by the field, so a
  // command id without a type suffix is never a mismatch.
  static const std::vector<CheckCase> cases = {
      {"switch without protocol on a 1.001 address",
       R"([{"id": "sw", "pageId": "pg", "type": "switch", "label": "Hall", "groupAddress": "1/1/1"}])",
       "",
       "",
       {},
       {},
       1,
       0},
      {"switch on a 5.001 address needs DPT 1",
       R"([{"id": "sw", "pageId": "pg", "type": "switch", "groupAddress": "2/2/2"}])",
       "",
       "",
       {},
       {"sw|Group Address|2/2/2|typeMismatch"},
       1,
       0},
      {"address without a type while others have one",
       R"([{"id": "sw", "pageId": "pg", "type": "switch", "protocol": "KNX", "groupAddress": "6/6/6"}])",
       "",
       "",
       {},
       {"sw|Group Address|6/6/6|noTypeInFile"},
       1,
       0},
      {"file without any numbered type examines no type",
       R"([{"id": "sw", "pageId": "pg", "type": "switch", "groupAddress": "2/2/2", "feedbackAddress": "4/4/4"}])",
       "",
       R"([{"address": "2/2/2", "name": "A", "dpt": "Unknown"}, {"address": "1/1/1", "name": "B", "dpt": "switching"}])",
       {},
       {"sw|Feedback Group Address|4/4/4|notInFile"},
       2,
       0},
      {"Zigbee switch: fields not examined, its KNX command is",
       R"([{"id": "zb", "pageId": "pg", "type": "switch", "protocol": "Zigbee", "groupAddress": "1/1",
            "systemCommandId": "knx-send-bit-dpt-1", "commandParameters": {"groupAddress": "4/4/4"}}])",
       "",
       "",
       {},
       {"zb|Command Group Address|4/4/4|notInFile"},
       1,
       0},
      {"other protocol text or kind is not KNX",
       R"([{"id": "a", "type": "switch", "protocol": "knx", "groupAddress": "1/1"},
           {"id": "b", "type": "switch", "protocol": 7, "groupAddress": "1/1"}])",
       "",
       "",
       {},
       {},
       0,
       0},
      {"address with two levels",
       R"([{"id": "sw", "type": "switch", "groupAddress": "1/1"}])",
       "",
       "",
       {},
       {"sw|Group Address|1/1|badFormat"},
       1,
       0},
      {"address with dashes",
       R"([{"id": "sw", "type": "switch", "groupAddress": "1-1-1"}])",
       "",
       "",
       {},
       {"sw|Group Address|1-1-1|badFormat"},
       1,
       0},
      {"address out of the digit counts",
       R"([{"id": "sw", "type": "switch", "groupAddress": "123/1/1"}])",
       "",
       "",
       {},
       {"sw|Group Address|123/1/1|badFormat"},
       1,
       0},
      {"padded address is trimmed first",
       R"([{"id": "sw", "type": "switch", "groupAddress": "  1/1/1 \t"}])",
       "",
       "",
       {},
       {},
       1,
       0},
      {"padded bad address is named trimmed",
       R"([{"id": "sw", "type": "switch", "groupAddress": " 1/1 "}])",
       "",
       "",
       {},
       {"sw|Group Address|1/1|badFormat"},
       1,
       0},
      {"empty, blank and non-text addresses are no use",
       R"([{"id": "sw", "type": "switch", "groupAddress": "", "feedbackAddress": "   "},
           {"id": "n", "type": "switch", "groupAddress": 5, "feedbackAddress": null}])",
       "",
       "",
       {},
       {},
       0,
       0},
      {"action button command on an address not imported",
       R"([{"id": "btn", "pageId": "pg", "type": "action-button", "systemCommandId": "knx-send-bit-dpt-1",
            "commandParameters": {"groupAddress": " 4/4/4 "}}])",
       "",
       "",
       {},
       {"btn|Command Group Address|4/4/4|notInFile"},
       1,
       0},
      {"command address that a KNX field also uses is internal",
       R"([{"id": "btn", "type": "action-button", "systemCommandId": "knx-send-bit-dpt-1",
            "commandParameters": {"groupAddress": "4/4/4"}},
           {"id": "sw", "type": "switch", "feedbackAddress": "4/4/4"}])",
       "",
       "",
       {},
       {},
       2,
       0},
      {"command address that a Logic KNX Input also uses is internal",
       R"([{"id": "btn", "type": "action-button", "systemCommandId": "knx-send-bit-dpt-1",
            "commandParameters": {"groupAddress": "4/4/4"}}])",
       rules(
           R"([{"id": "n1", "type": "KNX Input", "category": "input", "config": {"groupAddress": "4/4/4"}}])"),
       "",
       {},
       {},
       2,
       0},
      {"Logic output and telegram on one address are internal",
       "[]",
       rules(
           R"([{"id": "n1", "type": "KNX Output", "category": "action", "config": {"groupAddress": "4/4/4"}},
                 {"id": "n2", "type": "KNX Telegram", "category": "trigger", "config": {"groupAddress": "4/4/4"}}])"),
       "",
       {},
       {},
       2,
       0},
      {"only sending uses of an address are not internal",
       R"([{"id": "btn", "type": "action-button", "systemCommandId": "knx-send-bit-dpt-1",
            "commandParameters": {"groupAddress": "4/4/4"}}])",
       rules(
           R"([{"id": "n1", "name": "Write", "type": "KNX Write", "category": "action", "config": {"groupAddress": "4/4/4"}}])"),
       "",
       {},
       {"Logic Studio > Rules > Write|Group Address|4/4/4|notInFile",
        "btn|Command Group Address|4/4/4|notInFile"},
       2,
       0},
      {"internal addresses keep their type test",
       R"([{"id": "btn", "type": "action-button", "systemCommandId": "knx-send-bit-dpt-1",
            "commandParameters": {"groupAddress": "2/2/2"}},
           {"id": "sw", "type": "switch", "feedbackAddress": "2/2/2"}])",
       "",
       "",
       {},
       {"btn|Command Group Address|2/2/2|typeMismatch", "sw|Feedback Group Address|2/2/2|typeMismatch"},
       2,
       0},
      {"command id without a type suffix is not type-tested",
       R"([{"id": "btn", "type": "action-button", "systemCommandId": "knx-send-value",
            "commandParameters": {"groupAddress": "2/2/2"}}])",
       "",
       "",
       {},
       {},
       1,
       0},
      {"commands that are not KNX, or without a parameter map, are no use",
       R"([{"id": "a", "type": "action-button", "systemCommandId": "change-ui-page-all", "commandParameters": {"groupAddress": "4/4/4"}},
           {"id": "b", "type": "action-button", "systemCommandId": "knx-send-bit-dpt-1", "commandParameters": "{\"groupAddress\": \"4/4/4\"}"},
           {"id": "c", "type": "action-button", "systemCommandId": "knx-send-bit-dpt-1", "commandParameters": "{not json"},
           {"id": "d", "type": "action-button", "systemCommandId": 12, "commandParameters": {"groupAddress": "4/4/4"}},
           {"id": "e", "type": "action-button", "systemCommandId": "knx-send-bit-dpt-1", "commandParameters": {"groupAddress": 4}}])",
       "",
       "",
       {},
       {},
       0,
       0},
      {"graph object is examined with the switch labels",
       R"([{"id": "gr", "type": "graph", "groupAddress": "2/2/2"}])",
       "",
       "",
       {},
       {"gr|Group Address|2/2/2|typeMismatch"},
       1,
       0},
      {"dimmer fields with their own types",
       R"([{"id": "dm", "type": "dimmer-light", "groupAddress": "1/1/1", "dimmingControlAddress": "1/1/1",
            "valueAddress": "2/2/2", "valueFeedbackAddress": "9/9/9"}])",
       "",
       "",
       {},
       {"dm|Dimming Control Group Address|1/1/1|typeMismatch",
        "dm|Value Feedback Group Address|9/9/9|typeMismatch"},
       4,
       0},
      {"RGB colour addresses have no type test",
       R"([{"id": "rgb", "type": "rgb-lamp", "redAddress": "9/9/9", "whiteFeedbackAddress": "6/6/6"}])",
       "",
       "",
       {},
       {},
       2,
       0},
      {"HVAC temperatures need DPT 9",
       R"([{"id": "ac", "type": "hvac", "actualTempFeedbackAddress": "9/9/9", "setpointAddress": "2/2/2"}])",
       "",
       "",
       {},
       {"ac|Setpoint Group Address|2/2/2|typeMismatch"},
       2,
       0},
      {"value object takes its type from its DPT text",
       R"([{"id": "av", "type": "analog-value", "knxDataType": "1 byte (unsigned) - DPT 5", "valueAddress": "1/1/1"},
           {"id": "sa", "type": "state-action", "knxDataType": "dpt9", "valueAddress": "9/9/9"},
           {"id": "fl", "type": "energy-flow-line", "valueAddress": "1/1/1"},
           {"id": "nv", "type": "analog-value", "knxDataType": "1 Bit", "valueAddress": "2/2/2"}])",
       "",
       "",
       {},
       {"av|Value Group Address|1/1/1|typeMismatch"},
       4,
       0},
      {"value object's group address field is not in its row",
       R"([{"id": "av", "type": "analog-value", "groupAddress": "4/4/4"}])",
       "",
       "",
       {},
       {},
       0,
       0},
      {"scene on a DPT 17 address",
       R"([{"id": "sc", "type": "scene", "groupAddress": "3/3/3"}])",
       "",
       "",
       {},
       {},
       1,
       0},
      {"scene on a DPT 5 address",
       R"([{"id": "sc", "type": "scene", "groupAddress": "2/2/2"}])",
       "",
       "",
       {},
       {"sc|Group Address|2/2/2|typeMismatch"},
       1,
       0},
      {"new scene storing 1 Bit on a DPT 1 address",
       R"([{"id": "sc", "type": "scene", "protocol": "KNX", "knxDataType": "1 Bit", "groupAddress": "1/1/1"}])",
       "",
       "",
       {},
       {},
       1,
       0},
      {"scene without a stored type on a DPT 1 address",
       R"([{"id": "sc", "type": "scene", "groupAddress": "1/1/1"}])",
       "",
       "",
       {},
       {"sc|Group Address|1/1/1|typeMismatch"},
       1,
       0},
      {"Logic KNX Input with a type from its data type",
       "[]",
       rules(
           R"([{"id": "n1", "name": "Temp", "type": "KNX Input", "category": "input", "config": {"groupAddress": "1/1/1", "dataType": "9.001"}},
                 {"id": "n2", "name": "Raw", "type": "KNX Input", "category": "input", "config": {"groupAddress": "1/1/1", "dataType": "raw"}}])"),
       "",
       {},
       {"Logic Studio > Rules > Temp|Group Address|1/1/1|typeMismatch"},
       2,
       0},
      {"Logic Command block with parameters as JSON text",
       "[]",
       rules(R"([{"id": "n1", "name": "Send", "type": "Command", "category": "action",
                  "config": {"commandId": "knx-send-bit-dpt-1", "commandParameters": "{\"groupAddress\": \"4/4/4\"}"}}])"),
       "",
       {},
       {"Logic Studio > Rules > Send|Command Group Address|4/4/4|notInFile"},
       1,
       0},
      {"Logic Command block with a parameter map, named by its type",
       "[]",
       rules(R"([{"id": "n1", "name": "", "type": "Command", "category": "action",
                  "config": {"commandId": "knx-send-value-dpt-9", "commandParameters": {"groupAddress": "1/1/1"}}}])"),
       "",
       {},
       {"Logic Studio > Rules > Command|Command Group Address|1/1/1|typeMismatch"},
       1,
       0},
      {"Logic Command block parameters that are no map give no address",
       "[]",
       rules(
           R"([{"id": "n1", "type": "Command", "category": "action", "config": {"commandId": "knx-send-bit-dpt-1", "commandParameters": "{groupAddress: 4/4/4"}},
                 {"id": "n2", "type": "Command", "category": "action", "config": {"commandId": "knx-send-bit-dpt-1", "commandParameters": "[\"4/4/4\"]"}},
                 {"id": "n3", "type": "Command", "category": "action", "config": {"commandId": "knx-send-bit-dpt-1", "commandParameters": "   "}},
                 {"id": "n4", "type": "Command", "category": "action", "config": {"commandId": "knx-send-bit-dpt-1", "commandParameters": 17}},
                 {"id": "n5", "type": "Command", "category": "action", "config": {"commandId": "modbus-write", "commandParameters": {"groupAddress": "4/4/4"}}}])"),
       "",
       {},
       {},
       0,
       0},
      {"disabled Logic Function gives no use",
       "[]",
       rules(
           R"([{"id": "n1", "type": "KNX Input", "category": "input", "config": {"groupAddress": "4/4/4"}}])",
           false),
       "",
       {},
       {},
       0,
       0},
      {"skipped finding is left out and counted",
       R"([{"id": "sw", "type": "switch", "groupAddress": "4/4/4", "feedbackAddress": "4/4/5"}])",
       "",
       "",
       {"sw|Group Address|4/4/4|notInFile", "sw|Feedback Group Address|4/4/5|badFormat",
        "gone|x|1/1/1|notInFile"},
       {"sw|Feedback Group Address|4/4/5|notInFile"},
       2,
       1},
      {"skipped Logic finding is keyed by its place",
       "[]",
       rules(
           R"([{"id": "n1", "name": "In", "type": "KNX Input", "category": "input", "config": {"groupAddress": "4/4/4"}}])"),
       "",
       {"Logic Studio > Rules > In|Group Address|4/4/4|notInFile"},
       {},
       1,
       1},
      {"a later imported record with the same address wins",
       R"([{"id": "sw", "type": "switch", "groupAddress": "1/1/1"}])",
       "",
       R"([{"address": "1/1/1", "name": "Old", "dpt": "5.001"}, {"address": "1/1/1", "name": "New", "dpt": "DPST-1-1"}])",
       {},
       {},
       1,
       0},
      {"several fields with one address count each",
       R"([{"id": "sw", "type": "switch", "groupAddress": "1/1/1", "feedbackAddress": "1/1/1"}])",
       "",
       "",
       {},
       {},
       2,
       0},
  };
  // Returning a reference is sound because the vector is static and lives until the program ends.
  return cases;
}

// Carries no state of its own; it only binds the table rows to the parameterised test below.
class KnxCheckCases : public ::testing::TestWithParam<CheckCase> {};

}  // namespace

TEST_P(KnxCheckCases, FindsWhatTheProjectGetsWrong) {
  const CheckCase& c = GetParam();
  const KnxCheckResult result = check(c.objects, c.sheets, c.imported, c.skipped);
  // Each row has at least one imported address, so the check must run even where it finds nothing
  // to examine.
  EXPECT_TRUE(result.ran);
  // The order matters as well as the content. An object without a label is placed by its type, so
  // "Logic Studio > Rules > Write" precedes "action-button": capital L has a lower character code
  // than small a.
  EXPECT_EQ(skipKeysOf(result), c.expected);
  // This count guards the rows that expect no findings. Without it, a use that was overlooked
  // would look the same as one that was examined and found correct.
  EXPECT_EQ(result.checkedCount, c.checked);
  EXPECT_EQ(result.skippedCount, c.skippedCount);
}

// The third argument turns each row's description into the name of its test, so a failure can be
// traced to a row without counting indexes.
INSTANTIATE_TEST_SUITE_P(Projects, KnxCheckCases, ::testing::ValuesIn(checkCases()),
                         [](const ::testing::TestParamInfo<CheckCase>& info) {
                           std::string name;
                           // Test names may not hold spaces or punctuation, so only letters and
                           // digits are kept: "address with two levels" becomes
                           // "addresswithtwolevels". Descriptions must therefore differ in more
                           // than punctuation, since equal names are refused by the framework.
                           for (char c : std::string(info.param.name)) {
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char may hold for bytes above 0x7F.
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

TEST(KnxCheck, WithoutImportedAddressesExaminesNothing) {
  // Both addresses are malformed and would be findings in a normal run, which shows that an empty
  // import stops even the format test.
  const KnxCheckResult result = check(
      R"([{"id": "sw", "type": "switch", "groupAddress": "1/1"}])",
      rules(R"([{"id": "n1", "type": "KNX Input", "category": "input", "config": {"groupAddress": "x"}}])"),
      "[]");
  // Equality with notRun() also rules out leftover counts or findings.
  EXPECT_EQ(result, KnxCheckResult::notRun());
  EXPECT_FALSE(result.ran);
  // No findings is not enough to pass: a check that did not run must not look like a success.
  EXPECT_FALSE(result.passed());
  EXPECT_EQ(
      result.summary(),
      "KNX check not run: no ETS group address file is imported (Server > Engines > KNX > Import GA CSV).");
}

TEST(KnxCheck, SaysWhetherTheFileHasTypes) {
  // The default list mixes numbered types with one "Unknown"; a single numbered type is enough.
  EXPECT_TRUE(check("[]").fileHasTypes);
  // With no numbered type in the list the flag is false, and then the check reports neither
  // noTypeInFile nor typeMismatch.
  EXPECT_FALSE(check("[]", "", R"([{"address": "1/1/1", "name": "A", "dpt": "Unknown"}])").fileHasTypes);
}

TEST(KnxCheck, WritesEachFindingWithPlaceFieldAndMessage) {
  // One object for each kind of finding, all on the same page, so only severity and label decide
  // the order. The spaces around "Hall" must be gone from the reported place.
  const KnxCheckResult result = check(R"([
      {"id": "a", "pageId": "pg", "type": "switch", "label": "  Hall  ", "groupAddress": "1-1-1"},
      {"id": "b", "pageId": "pg", "type": "switch", "label": "Porch", "groupAddress": "4/4/4"},
      {"id": "c", "pageId": "pg", "type": "scene", "label": "Evening", "groupAddress": "2/2/2"},
      {"id": "d", "pageId": "pg", "type": "switch", "label": "Pump", "groupAddress": "6/6/6"}])");
  struct Expected {
    KnxIssueSeverity severity;
    KnxIssueKind kind;
    const char* where;
    const char* message;
  };
  // Sorted order, not project order: the errors Evening, Hall and Porch come first and the warning
  // for Pump last. The scene message names two types because a scene field accepts either DPT 17
  // or DPT 18.
  const std::vector<Expected> expected = {
      {KnxIssueSeverity::error, KnxIssueKind::typeMismatch, "Villa > Ground > Evening",
       "2/2/2 (\"Hall dimmer value\") is DPT 5.001 in the KNX file, but this field needs DPT 17 or DPT 18."},
      {KnxIssueSeverity::error, KnxIssueKind::badFormat, "Villa > Ground > Hall",
       "\"1-1-1\" is not a group address. Write it as main/middle/sub, for example 1/2/3."},
      {KnxIssueSeverity::error, KnxIssueKind::notInFile, "Villa > Ground > Porch",
       "The group address 4/4/4 is not in the imported KNX file."},
      {KnxIssueSeverity::warning, KnxIssueKind::noTypeInFile, "Villa > Ground > Pump",
       "6/6/6 (\"Pump\") has no data type in the KNX file, so its type could not be checked."},
  };
  // Must stop the test on a mismatch, because the loop indexes result.issues by the expected
  // length and could read past its end.
  ASSERT_EQ(result.issues.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Adds the index to every failure inside the loop, since the expectations themselves do not
    // say which finding they concern.
    SCOPED_TRACE(i);
    EXPECT_EQ(result.issues[i].severity, expected[i].severity);
    EXPECT_EQ(result.issues[i].kind, expected[i].kind);
    EXPECT_EQ(result.issues[i].where, expected[i].where);
    EXPECT_EQ(result.issues[i].message, expected[i].message);
    EXPECT_EQ(result.issues[i].field, "Group Address");
  }
  // The scene is third in the project but first in the result, so the id shows that each finding
  // keeps its own object after sorting.
  EXPECT_EQ(result.issues[0].objectId, "c");
}

TEST(KnxCheck, NamesThePlaceAsFarAsItIsFound) {
  // Neither page id exists in the project, so no page or panel can be named and only the object
  // itself remains.
  const KnxCheckResult result = check(R"([
      {"id": "a", "pageId": "lost", "type": "switch", "label": "A", "groupAddress": "4/4/1"},
      {"id": "b", "pageId": "orphan", "type": "dimmer-light", "label": " ", "groupAddress": "4/4/2"}])",
                                      "", "", {});
  ASSERT_EQ(result.issues.size(), 2u);
  EXPECT_EQ(result.issues[0].where, "A");
  // A blank label counts as none, and the object's type takes its place.
  EXPECT_EQ(result.issues[1].where, "dimmer-light");

  Json map =
      projectMap(R"([{"id": "c", "pageId": "pg2", "type": "switch", "label": "C", "groupAddress": "4/4/3"}])",
                 "", "", {});
  // The page exists but its panel does not. The place then starts at the page name instead of
  // dropping both levels.
  map["pages"].push_back({{"id", "pg2"}, {"panelId", "gone"}, {"name", "Upstairs"}});
  const ProjectDocument d = ProjectDocument::fromJson(map, {});
  // Called directly, not through check(), because the map was changed after projectMap built it.
  const KnxCheckResult partial = KnxProjectCheck::validateKnxProject(
      d.engines.knxGroupAddresses, d.engines.logicStudio, d.objects, d.pages, d.panels, {});
  // Stops here if the finding is absent, as the next line reads the first element.
  ASSERT_EQ(partial.issues.size(), 1u);
  EXPECT_EQ(partial.issues[0].where, "Upstairs > C");
  EXPECT_FALSE(partial.issues[0].where.empty());
}

TEST(KnxCheck, SortsErrorsFirstThenByPlaceInCharacterCodeOrder) {
  // "Z" < "a" by character code; U+FF21 (a fullwidth letter) sorts after an emoji in UTF-16 units.
  const KnxCheckResult result = check(R"([
      {"id": "w", "type": "switch", "label": "aaa", "groupAddress": "6/6/6"},
      {"id": "x", "type": "switch", "label": "b", "groupAddress": "4/4/4"},
      {"id": "y", "type": "switch", "label": "Z", "groupAddress": "4/4/4"},
      {"id": "f", "type": "switch", "label": "\uFF21", "groupAddress": "4/4/4"},
      {"id": "e", "type": "switch", "label": "\uD83D\uDE00", "groupAddress": "4/4/4"},
      {"id": "v", "type": "switch", "label": "A", "groupAddress": "6/6/6"}])");
  // Ids are collected instead of places, so the expected order stays readable despite the emoji
  // and the fullwidth letter.
  std::vector<std::string> order;
  // The id is optional, as findings from Logic Functions have none. Every finding here comes from
  // an object, so a "-" in the result would be a failure.
  for (const KnxIssue& issue : result.issues) order.push_back(issue.objectId.value_or("-"));
  // Errors come first by place: Z (0x5A), b (0x62), the emoji (0xD83D), then U+FF21. The warnings
  // A and aaa follow, although "A" alone would sort before all the errors.
  EXPECT_EQ(order, (std::vector<std::string>{"y", "x", "e", "f", "v", "w"}));
}

TEST(KnxCheck, SkipKeyNamesObjectOrPlaceFieldAddressAndKind) {
  // Filled by position: severity, kind, place, field, address, message and object id. The severity
  // and the message take no part in the key, so rewording a message leaves stored skips valid.
  KnxIssue issue{KnxIssueSeverity::error,
                 KnxIssueKind::notInFile,
                 "Villa > Ground > Hall",
                 "Group Address",
                 "1/1/1",
                 "m",
                 "object-7"};
  EXPECT_EQ(issue.skipKey(), "object-7|Group Address|1/1/1|notInFile");
  // Without an object id the place takes over the first part. Renaming a Logic Function or a block
  // therefore changes the key, whereas relabelling an object with an id does not.
  issue.objectId.reset();
  // The kind's name is part of keys saved in the project under knxCheckSkipped, so a changed
  // spelling would stop older saved keys from matching.
  issue.kind = KnxIssueKind::noTypeInFile;
  EXPECT_EQ(issue.skipKey(), "Villa > Ground > Hall|Group Address|1/1/1|noTypeInFile");
  issue.kind = KnxIssueKind::badFormat;
  EXPECT_EQ(issue.skipKey(), "Villa > Ground > Hall|Group Address|1/1/1|badFormat");
  issue.kind = KnxIssueKind::typeMismatch;
  EXPECT_EQ(issue.skipKey(), "Villa > Ground > Hall|Group Address|1/1/1|typeMismatch");
}

TEST(KnxCheck, SkippedFindingComesBackWhenItsKeyChanges) {
  // One stored key for all the calls below, each of which changes something the key is made of.
  const std::vector<std::string> skipped = {"sw|Group Address|4/4/4|notInFile"};
  // Only the objects vary from call to call; the Logic Functions stay empty and the imported list
  // stays the default one.
  const auto keysFor = [&](const std::string& objects) {
    return skipKeysOf(check(objects, "", "", skipped));
  };
  // The unchanged use is the control: it shows that the stored key really does suppress the
  // finding.
  EXPECT_TRUE(keysFor(R"([{"id": "sw", "type": "switch", "groupAddress": "4/4/4"}])").empty());
  // Another object id with the same address and field is a different finding, so one skip never
  // hides the same mistake elsewhere.
  EXPECT_EQ(keysFor(R"([{"id": "sw2", "type": "switch", "groupAddress": "4/4/4"}])"),
            std::vector<std::string>{"sw2|Group Address|4/4/4|notInFile"});
  // The same object and address in another field also counts as new.
  EXPECT_EQ(keysFor(R"([{"id": "sw", "type": "switch", "feedbackAddress": "4/4/4"}])"),
            std::vector<std::string>{"sw|Feedback Group Address|4/4/4|notInFile"});
  EXPECT_EQ(keysFor(R"([{"id": "sw", "type": "switch", "groupAddress": "4/4/5"}])"),
            std::vector<std::string>{"sw|Group Address|4/4/5|notInFile"});
  // A malformed address changes two parts at once, the address text and the kind.
  EXPECT_EQ(keysFor(R"([{"id": "sw", "type": "switch", "groupAddress": "4/4"}])"),
            std::vector<std::string>{"sw|Group Address|4/4|badFormat"});
}

TEST(KnxCheckSummary, SpeaksOfTheCountsInOneLine) {
  // The numbers are set by hand, so the wording is tested apart from the check that normally
  // produces them.
  struct Case {
    int checked;
    int issues;
    int skipped;
    // Changes the wording only when there are findings; a result without any reads the same either
    // way.
    bool leftAsIs;
    const char* expected;
  };
  // The singular is used for exactly 1, so zero reads "0 group addresses". The skipped part
  // appears only when its count is above zero.
  const std::vector<Case> cases = {
      {1, 0, 0, false, "KNX check passed: 1 group address checked, no problems."},
      {12, 0, 0, false, "KNX check passed: 12 group addresses checked, no problems."},
      {0, 0, 0, false, "KNX check passed: 0 group addresses checked, no problems."},
      {5, 0, 2, false, "KNX check passed: 5 group addresses checked, no problems (2 skipped)."},
      {5, 1, 0, false, "KNX check: 1 problem found."},
      {5, 2, 1, false, "KNX check: 2 problems found (1 skipped)."},
      {5, 2, 1, true, "KNX check: 2 problems left as they are (1 skipped)."},
      {5, 1, 0, true, "KNX check: 1 problem left as they are."},
      {5, 0, 1, true, "KNX check passed: 5 group addresses checked, no problems (1 skipped)."},
  };
  for (const Case& c : cases) {
    KnxCheckResult result;
    // Needed because a result that did not run gives the "not run" sentence and never passes.
    result.ran = true;
    result.checkedCount = c.checked;
    result.skippedCount = c.skipped;
    // Fills the list with default findings, which is enough because the summary depends on how
    // many there are and not on their content.
    result.issues.resize(c.issues);
    EXPECT_EQ(result.summary(c.leftAsIs), c.expected);
    // Skipped findings do not prevent a pass; only those still in the list do.
    EXPECT_EQ(result.passed(), c.issues == 0);
  }
}

TEST(KnxCheckSummary, CountsWarningsAsProblems) {
  // 6/6/6 has no type in the list and gives a warning, while 4/4/4 is missing from it and gives an
  // error. Both count, hence two problems.
  const KnxCheckResult result = check(R"([{"id": "a", "type": "switch", "groupAddress": "6/6/6"},
                                          {"id": "b", "type": "switch", "groupAddress": "4/4/4"}])");
  EXPECT_EQ(result.summary(), "KNX check: 2 problems found.");
}

TEST(KnxDataTypes, ReadTheMainNumbers) {
  // The main number is the part before the dot, so 9.001 and a plain 9 would give the same answer.
  EXPECT_EQ(knxMainType("9.001"), 9);
  EXPECT_EQ(knxMainType("1"), 1);
  EXPECT_EQ(knxMainType("DPST-17-1"), 17);
  // No digits means no number, which is how a record without a known type is told apart from a
  // typed one.
  EXPECT_EQ(knxMainType("Unknown"), std::nullopt);
  EXPECT_EQ(knxMainType(""), std::nullopt);
  EXPECT_EQ(knxMainType("\xD9\xA3"), std::nullopt);  // an Arabic-Indic three is no decimal digit here

  // Wraps a value as an object's stored knxDataType, so that wrong kinds of value can be tried as
  // easily as texts.
  const auto stated = [](const Json& value) { return dataTypeOf(Json{{"knxDataType", value}}); };
  // The number must follow "DPT": the leading 1 of "1 byte" is not taken for a type.
  EXPECT_EQ(stated("1 byte (unsigned) - DPT 5"), KnxMainTypes{5});
  EXPECT_EQ(stated("dpt\t9"), KnxMainTypes{9});
  // The colon after the first DPT breaks the match, and the search goes on to the next one that is
  // followed by a number.
  EXPECT_EQ(stated("DPT: 5 then DPT 7"), KnxMainTypes{7});
  EXPECT_EQ(stated("4 bytes floating point - DPT 14"), KnxMainTypes{14});
  // An empty result means the type is not tested, which is why an analog value stored as "1 Bit"
  // may use the 5.001 address in the cases above.
  EXPECT_EQ(stated("1 Bit"), KnxMainTypes{});
  EXPECT_EQ(stated(5), KnxMainTypes{});
  EXPECT_EQ(dataTypeOf(Json::object()), KnxMainTypes{});
  // Unlike dataTypeOf, this one also reads "1 Bit", in any case and with spaces around it, as type
  // 1. That is what lets a scene storing "1 Bit" use a DPT 1 address.
  EXPECT_EQ(storedDataTypeOf(Json{{"knxDataType", " 1 bit "}}), KnxMainTypes{1});
  // Only the bit form has this special reading; a byte size alone could belong to several types
  // and gives none.
  EXPECT_EQ(storedDataTypeOf(Json{{"knxDataType", "1 Byte"}}), KnxMainTypes{});
  EXPECT_EQ(storedDataTypeOf(Json{{"knxDataType", "DPT 18"}}), KnxMainTypes{18});

  EXPECT_EQ(commandDataType("knx-send-bit-dpt-1"), KnxMainTypes{1});
  EXPECT_EQ(commandDataType("knx-send-scene-dpt-17"), KnxMainTypes{17});
  EXPECT_EQ(commandDataType("knx-send-value"), KnxMainTypes{});
  // The suffix must end in digits, so a missing number or a trailing letter, as in "dpt-5x",
  // leaves the command without a type.
  EXPECT_EQ(commandDataType("knx-send-dpt-"), KnxMainTypes{});
  EXPECT_EQ(commandDataType("knx-send-dpt-5x"), KnxMainTypes{});
  // Nothing is required before "dpt-", unlike the word boundary that the CSV reader asks for in
  // front of DPT.
  EXPECT_EQ(commandDataType("knx-send-xdpt-5"), KnxMainTypes{5});
}

}  // namespace knx_project_check_test
