// The Command block's command and parameters in the real Logic Studio editor: the parameters text
// after each edit, the "Command parameters" box, and the pickers over the fixture integrations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "views/LogicConfigPane.h"

namespace logic_command_fields_test {

using namespace orbisane;
using Fields = std::vector<std::pair<std::string, std::string>>;

namespace {

// Edits Command blocks through the settings fields and compares the parameters text stored in the
// block. commandBlock() makes such a block with a command id and that text; a test opens the
// editor with it, selects it, and then types or picks in its fields. commandParameters is a string
// holding JSON, not a nested object, so it may also hold text that does not parse. While it can be
// read as an object, the command's keys get fields of their own; otherwise, or for a command
// without keys, one box shows the raw text.
Json commandBlock(const std::string& id, double x, const std::string& command,
                  const std::string& parameters) {
  Json made = orbisane::testing::logicNodeJson(id, "action", "Command", x, 40);
  made["config"] =
      Json{{"triggerMode", "on-trigger"}, {"commandId", command}, {"commandParameters", parameters}};
  return made;
}

class LogicCommandFieldsTest : public orbisane::testing::LogicConfigPane {
 public:
  // Gives the text itself and not a parsed value, so the tests also pin the order of the keys and
  // the spacing.
  std::string parameters(const std::string& id) { return config(id)["commandParameters"].get<std::string>(); }
};

TEST_F(LogicCommandFieldsTest, ANewCommandBlockWritesEachParameterItsTurn) {
  openConfigured(Json::array({commandBlock("c", 40, "knx-send-bit-dpt-1", "{}")}));
  select("c");
  EXPECT_EQ(shownIn("command-id"), "KNX Actions: Write KNX Bit (DPT 1)");
  EXPECT_EQ(entriesOf("command-id").size(), 82U);
  // A key missing from "{}" shows as an empty field, and showing it doesn't write it: after the
  // next edit the text holds just the group address.
  EXPECT_EQ(field<QLineEdit>("parameter-group-address")->text(), "");
  type("parameter-group-address", "1/2/3");
  EXPECT_EQ(parameters("c"), R"({"groupAddress":"1/2/3"})");
  type("parameter-value", "1");
  EXPECT_EQ(parameters("c"), R"({"groupAddress":"1/2/3","value":"1"})");
  EXPECT_EQ(config("c")["commandId"], "knx-send-bit-dpt-1");
}

struct EditCase {
  const char* stored;
  const char* field;
  const char* typed;
  const char* after;
};

TEST_F(LogicCommandFieldsTest, AParameterEditKeepsOtherKeysAndWritesTexts) {
  // The first case turns the number 5 into the text "6", as a field writes texts. The second
  // leaves the array and the true of the other keys as they are. The third clears a field, which
  // stores "" and keeps the key in its place.
  const std::vector<EditCase> cases = {
      {R"({"value": 5})", "parameter-value", "6", R"({"value":"6"})"},
      {R"({"extra":[1,2],"groupAddress":"1/1/1","value":true})", "parameter-group-address", "2/2/2",
       R"({"extra":[1,2],"groupAddress":"2/2/2","value":true})"},
      {R"({"value":"x","note":"kept"})", "parameter-value", "", R"({"value":"","note":"kept"})"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.stored);
    openConfigured(Json::array({commandBlock("c", 40, "knx-send-bit-dpt-1", c.stored)}));
    select("c");
    type(c.field, c.typed);
    EXPECT_EQ(parameters("c"), c.after);
    dialog.reset();
  }
}

TEST_F(LogicCommandFieldsTest, OtherKindsShowAsText) {
  openConfigured(
      Json::array({commandBlock("c", 40, "knx-send-bit-dpt-1", R"({"value":5,"groupAddress":null})")}));
  select("c");
  EXPECT_EQ(field<QLineEdit>("parameter-value")->text(), "5");
  EXPECT_EQ(field<QLineEdit>("parameter-group-address")->text(), "");
}

TEST_F(LogicCommandFieldsTest, ChoosingACommandWritesItWithFreshParameters) {
  openConfigured(
      Json::array({commandBlock("c", 40, "knx-send-bit-dpt-1", R"({"groupAddress":"1/1/1","value":"1"})")}));
  select("c");
  choose("command-id", Json("appletv-button"));
  // The picked command replaces commandId in its place and the parameters start afresh: the old
  // group address is gone and the new command's two keys are there with empty texts. The inner
  // quotes are escaped because the parameters are a string within the config.
  EXPECT_EQ(
      config("c").dump(),
      R"({"triggerMode":"on-trigger","commandId":"appletv-button","commandParameters":"{\"appletvDeviceId\":\"\",\"button\":\"\"}"})");
  EXPECT_EQ(shownFields(), (Fields{{"Trigger", "triggerMode"},
                                   {"Command", "commandId"},
                                   {"Appletv device id", "appletvDeviceId"},
                                   {"Button", "button"}}));
  EXPECT_EQ(shownIn("parameter-appletv-device-id"), "Choose an Apple TV");
  EXPECT_EQ(shownIn("parameter-button"), "Choose a button");
  EXPECT_EQ(entriesOf("parameter-button").size(), 22U);
  // This command has no keys, so its parameters become "{}" and the box takes the place of the
  // fields.
  choose("command-id", Json("navigate-back-previous-page"));
  EXPECT_EQ(parameters("c"), "{}");
  EXPECT_EQ(field<QPlainTextEdit>("command-parameters")->toPlainText(), "{}");
}

TEST_F(LogicCommandFieldsTest, TextThatIsNoObjectStaysInTheBox) {
  openConfigured(Json::array({commandBlock("c", 40, "knx-send-bit-dpt-1", "{}")}));
  select("c");
  choose("command-id", Json("navigate-back-previous-page"));
  // A lone brace is no JSON; it is stored as typed, and the box stays so that typing can go on.
  typeInBox("command-parameters", "{");
  EXPECT_EQ(parameters("c"), "{");
  ASSERT_NE(field<QPlainTextEdit>("command-parameters"), nullptr);
  choose("command-id", Json("knx-send-bit-dpt-1"));
  // findChild() also finds hidden widgets, so this shows that the box is gone and not merely
  // hidden.
  EXPECT_EQ(dialog->findChild<QPlainTextEdit*>("logic-studio-config-command-parameters"), nullptr);
  EXPECT_NE(dialog->findChild<QLineEdit*>("logic-studio-config-parameter-value"), nullptr);
}

TEST_F(LogicCommandFieldsTest, ABrokenTextOfACommandWithKeysShowsTheBoxUntilItIsAnObject) {
  openConfigured(Json::array({commandBlock("c", 40, "knx-send-bit-dpt-1", "[1]")}));
  select("c");
  EXPECT_EQ(shownFields(), (Fields{{"Trigger", "triggerMode"},
                                   {"Command", "commandId"},
                                   {"Command parameters", "commandParameters"}}));
  typeInBox("command-parameters", R"({"value":"0"})");
  EXPECT_EQ(parameters("c"), R"({"value":"0"})");
  // Trigger and command plus one row for each of the two keys: groupAddress gets its row although
  // the text lacks it.
  EXPECT_EQ(shownFields().size(), 4U);
  EXPECT_EQ(field<QLineEdit>("parameter-value")->text(), "0");
}

// A text pasted into the box may come from anywhere. One whose value is nested deeper than any real
// parameters are is kept as pasted and stays in the box; showing its entries in fields must not take
// the editor down.
TEST_F(LogicCommandFieldsTest, APastedTextNestedTooDeepStaysInTheBox) {
  openConfigured(Json::array({commandBlock("c", 40, "knx-send-bit-dpt-1", "[1]")}));
  select("c");
  const int depth = 100'000;
  // The brackets are balanced, so the text is well-formed JSON and its depth of 100,000 is what
  // keeps it out of the fields.
  const QString pasted =
      R"({"value":)" + QString("[\n").repeated(depth) + "0" + QString("]\n").repeated(depth) + "}";
  typeInBox("command-parameters", pasted);
  EXPECT_EQ(parameters("c"), pasted.toStdString());
  EXPECT_EQ(shownFields(), (Fields{{"Trigger", "triggerMode"},
                                   {"Command", "commandId"},
                                   {"Command parameters", "commandParameters"}}));
}

struct PickerCase {
  const char* command;
  const char* key;
  std::vector<std::string> entries;
};

TEST_F(LogicCommandFieldsTest, ThePickersListTheFixtureIntegrations) {
  // Commands sharing a key can still list different things: lutron-device-id offers two keypads
  // for pressing a button, but the dining lights for setting a level.
  const std::vector<PickerCase> cases = {
      {"hue-recall-scene", "hue-device-id", {"Choose a Hue scene", "Evening"}},
      {"hue-light-toggle", "hue-device-id", {"Choose a Hue light or room", "Sofa lamp", "Lounge"}},
      {"bacnet-write-point",
       "bacnet-point-id",
       {"Choose a BACnet point", "Chiller - Setpoint", "Chiller - Valve"}},
      {"lutron-press-button", "lutron-device-id", {"Choose a Lutron device", "Hall keypad", "Bed keypad"}},
      {"lutron-recall-scene", "lutron-device-id", {"Choose a Lutron device", "Lounge"}},
      {"lutron-set-level", "lutron-device-id", {"Choose a Lutron device", "Dining lights"}},
      {"appletv-button", "appletv-device-id", {"Choose an Apple TV", "Den", "Bedroom"}},
      {"ir-send", "ir-device-id", {"Choose an IR device", "Lounge TV"}},
  };
  Json nodes = Json::array();
  for (std::size_t i = 0; i < cases.size(); ++i)
    nodes.push_back(commandBlock("c" + std::to_string(i), 40.0 + 220.0 * double(i), cases[i].command, "{}"));
  openConfigured(nodes);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].command);
    select("c" + std::to_string(i));
    EXPECT_EQ(entriesOf(std::string("parameter-") + cases[i].key), cases[i].entries);
  }
}

TEST_F(LogicCommandFieldsTest, AButtonPickerFollowsItsDeviceWithoutLosingTheButton) {
  openConfigured(Json::array(
      {commandBlock("l", 40, "lutron-press-button", "{}"), commandBlock("i", 260, "ir-send", "{}")}));
  select("l");
  choose("parameter-lutron-device-id", Json("lutron-2"));
  // A button without a name still gets an entry, its number followed by the dash.
  EXPECT_EQ(entriesOf("parameter-button"),
            (std::vector<std::string>{"Choose a button", "1 - Welcome", "3 - "}));
  choose("parameter-button", Json("3"));
  EXPECT_EQ(parameters("l"), R"({"lutronDeviceId":"lutron-2","button":"3"})");
  choose("parameter-lutron-device-id", Json("lutron-6"));
  // Changing the device rewrites its own key alone: button 3 stays stored.
  EXPECT_EQ(parameters("l"), R"({"lutronDeviceId":"lutron-6","button":"3"})");
  select("i");
  // No IR device is chosen yet, so the list holds the prompt and no buttons.
  EXPECT_EQ(entriesOf("parameter-ir-button-id"), (std::vector<std::string>{"Choose a button"}));
}

}  // namespace

}  // namespace logic_command_fields_test
