// The drop-downs, switches and text fields of the block settings in the real Logic Studio editor: a
// stored value outside the options shows the first one and nothing is written until a pick; a change
// writes its one key (an existing key in its place, a new one last); rows that follow other settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "views/LogicConfigPane.h"
#include "views/controls/ToggleSwitch.h"

namespace logic_config_choices_test {

using namespace orbisane;

namespace {

// Opens blocks of many types, works their drop-downs, switches and text fields, and compares the
// stored config, often as dumped text so that the order of keys counts too. node() makes the
// blocks; a null config leaves the block as logicNodeJson() made it, which is how tests start from
// a type's own defaults. After opening, a test selects a block, since the fields shown belong to
// the selected one, then picks or types, and reads the stored result through config() or block().
Json node(const std::string& id, const std::string& category, const std::string& type, double x,
          Json config) {
  Json made = orbisane::testing::logicNodeJson(id, category, type, x, 40);
  if (!config.is_null()) made["config"] = std::move(config);
  return made;
}

class LogicConfigChoicesTest : public orbisane::testing::LogicConfigPane {};

struct ShownCase {
  const char* category;
  const char* type;
  Json config;      // stored (null: the type's defaults)
  const char* box;  // the drop-down's name
  const char* shown;
};

// What a drop-down shows for a stored value it has no option for, and that showing writes nothing.
TEST_F(LogicConfigChoicesTest, AValueOutsideTheOptionsShowsTheFirstAndStaysStored) {
  // The rows mix ids that match nothing, values of the wrong kind such as the number 4 for event,
  // missing keys, and, for contrast, values that do match.
  const std::vector<ShownCase> cases = {
      {"trigger", "KNX Telegram", Json{{"dataType", "99.999"}}, "data-type", "DPT 1.001 - Switch / boolean"},
      {"trigger", "KNX Telegram", Json{{"dataType", "9.001"}}, "data-type",
       "DPT 9.001 - Temperature / 2 byte float"},
      {"trigger", "KNX Telegram", Json{{"event", 4}}, "event", "Write or response"},
      {"action", "Set Value Store", Json{{"valueId", "sv-gone"}}, "value-id", "Choose a stored value"},
      {"action", "Set Value Store", Json{{"valueId", "sv-2"}}, "value-id", "Mode"},
      {"action", "Set Value Store", Json::object(), "trigger-mode", "On parameter value change"},
      {"action", "Network Output", Json::object(), "trigger-mode", "On trigger"},
      {"action", "Network Output", Json{{"outputId", "no-1"}}, "output-id", "Doorbell hook"},
      {"action", "Network Output", Json{{"outputId", "no-9"}}, "output-id", "Choose a network output"},
      {"action", "Run Modbus Command", Json::object(), "modbus-command-id", "Select a command"},
      {"action", "Run Modbus Command", Json{{"modbusCommandId", "modbus_cmd:heat_pump.defrost"}},
       "modbus-command-id", "Heat pump - Defrost"},
      {"input", "System Value", Json{{"valueId", "value-store:sv-1"}}, "value-id", "Value Store - Setpoint"},
      {"condition", "Compare", Json{{"operator", "near"}}, "operator", "Equals"},
      {"analog", "Time-based Filter", Json{{"windowMode", "minutes"}}, "window-mode", "Last N samples"},
  };
  Json nodes = Json::array();
  // Lays the blocks out in rows of six, 220 apart, so that none covers another: block 7 gets x =
  // 40 + 220 * 1 = 260, and the next loop moves it to y = 40 + 130 * 1 = 170, as node() puts its
  // blocks at y = 40.
  for (std::size_t i = 0; i < cases.size(); ++i)
    nodes.push_back(node("n" + std::to_string(i), cases[i].category, cases[i].type,
                         40.0 + 220.0 * double(i % 6), cases[i].config));
  for (std::size_t i = 0; i < cases.size(); ++i) nodes[i]["y"] = 40.0 + 130.0 * double(i / 6);
  openConfigured(nodes);
  // Taken after opening, so that the comparison at the end covers just the selecting and showing.
  const Json before = function();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(std::string(cases[i].type) + " " + cases[i].box);
    select("n" + std::to_string(i));
    EXPECT_EQ(shownIn(cases[i].box), cases[i].shown);
  }
  settle();
  EXPECT_EQ(function(), before);
}

TEST_F(LogicConfigChoicesTest, TheSystemStatusListsTheCatalogThenTheStoredValues) {
  openConfigured(Json::array({node("v", "input", "System Value", 40, nullptr)}));
  select("v");
  const std::vector<std::string> entries = entriesOf("value-id");
  // size() is unsigned, so size() - 2 on too short a list would wrap to a huge index; this stops
  // the test first.
  ASSERT_GE(entries.size(), 3U);
  EXPECT_EQ(entries[entries.size() - 2], "Value Store - Setpoint");
  EXPECT_EQ(entries.back(), "Value Store - Mode");
  EXPECT_EQ(shownIn("value-id"), entries.front());  // the empty stored id shows the first entry
  EXPECT_EQ(config("v")["valueId"], "");
  // Stored values are written with the prefix value-store: here, while Set Value Store keeps the
  // bare id such as sv-1.
  choose("value-id", Json("value-store:sv-2"));
  EXPECT_EQ(config("v")["valueId"], "value-store:sv-2");
}

TEST_F(LogicConfigChoicesTest, APickWritesOnlyItsKeyInItsPlaceOrLast) {
  openConfigured(Json::array({node("s", "action", "Set Value Store", 40, nullptr),
                              node("k", "trigger", "KNX Telegram", 260, nullptr)}));
  select("s");
  // The drop-down shows a mode although the config has no such key; the key appears with the first
  // pick, even of the entry already shown, and goes last.
  EXPECT_FALSE(config("s").contains("triggerMode"));
  choose("trigger-mode", Json("on-parameter-change"));  // the entry already shown
  EXPECT_EQ(config("s").dump(), R"({"valueId":"","value":"","triggerMode":"on-parameter-change"})");
  choose("value-id", Json("sv-1"));
  // valueId exists already, so it is changed where it stands and the order of the keys stays the
  // same.
  EXPECT_EQ(config("s").dump(), R"({"valueId":"sv-1","value":"","triggerMode":"on-parameter-change"})");
  select("k");
  choose("data-type", Json("232.600"));
  EXPECT_EQ(config("k").dump(),
            R"({"groupAddress":"","dataType":"232.600","event":"write-response","edge":"any"})");
  EXPECT_EQ(entriesOf("data-type").size(), 44U);
  EXPECT_EQ(entriesOf("data-type").front(), "DPT 1.001 - Switch / boolean");
  EXPECT_EQ(entriesOf("data-type").back(), "DPT 232.600 - RGB color");
}

TEST_F(LogicConfigChoicesTest, TextsAreStoredAsTypedAndTheCommentWritesTheNotes) {
  openConfigured(Json::array({node("t", "trigger", "Time Schedule", 40, nullptr),
                              node("c", "comment", "Comment", 260, nullptr),
                              node("x", "script", "Scripting", 480, nullptr)}));
  select("t");
  // The blanks and the short form 7:5 are stored as they are, with no trimming and no padding to
  // two digits.
  type("time", " 7:5 ");
  EXPECT_EQ(config("t").dump(), R"({"time":" 7:5 ","days":"sun,mon,tue,wed,thu,fri,sat"})");
  select("c");
  typeInBox("notes", "Pumps\nrun at night");
  EXPECT_EQ(block("c")["notes"], "Pumps\nrun at night");
  // A comment's text goes to the block's own notes, beside the config, which stays empty.
  EXPECT_EQ(config("c"), Json::object());
  select("x");
  typeInBox("code", "while (true) {}");
  EXPECT_EQ(config("x")["code"], "while (true) {}");
}

TEST_F(LogicConfigChoicesTest, SwitchesShowTheirStateAndWriteIt) {
  openConfigured(Json::array({node("m", "logic", "Logic Matrix", 40, nullptr)}));
  select("m");
  auto* toggle = dialog->findChild<views::ToggleSwitch*>("logic-studio-config-update-every-control-value");
  ASSERT_NE(toggle, nullptr);
  EXPECT_TRUE(toggle->isChecked());
  toggle->click();
  settle();
  EXPECT_EQ(config("m")["updateEveryControlValue"], false);
}

TEST_F(LogicConfigChoicesTest, TheParametersBoxShowsTheSettingsAndStoresNothing) {
  openConfigured(Json::array(
      {node("i", "trigger", "Sheet Input", 40, nullptr),
       node("o", "action", "Notification", 260, Json{{"title", "Hi"}, {"level", 2}, {"on", true}})}));
  select("i");
  auto* box = field<QPlainTextEdit>("raw-config");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->toPlainText(), "");
  EXPECT_TRUE(box->isReadOnly());
  EXPECT_EQ(box->placeholderText(), "Optional JSON parameters");
  select("o");
  // Keys and texts stand without quotes, so this is a form for reading and not JSON to be parsed
  // back, in keeping with the read-only box.
  EXPECT_EQ(field<QPlainTextEdit>("raw-config")->toPlainText(), "{title: Hi, level: 2, on: true}");
}

TEST_F(LogicConfigChoicesTest, TheRandomGeneratorsRowsOfAPhaseShareOneTimeBase) {
  openConfigured(Json::array({node("r", "timer", "Random Generator", 40, nullptr)}));
  select("r");
  // The drop-down beside the maximum writes timeBaseOn, the one key both rows of the on phase
  // read, so the minimum row follows. The off phase has a setting of its own and stays at seconds.
  choose("max-factor-on-time-base", Json("minutes"));
  EXPECT_EQ(config("r")["timeBaseOn"], "minutes");
  EXPECT_EQ(shownIn("min-factor-on-time-base"), "Minutes");
  EXPECT_EQ(shownIn("min-factor-off-time-base"), "Seconds");
}

TEST_F(LogicConfigChoicesTest, TheTimeBasedFilterChoosesItsRowsByTheStoredWindow) {
  openConfigured(
      Json::array({node("f", "analog", "Time-based Filter", 40, nullptr),
                   node("g", "analog", "Time-based Filter", 260, Json{{"windowMode", "minutes"}})}));
  select("f");
  choose("window-mode", Json("time"));
  const std::vector<std::pair<std::string, std::string>> timeRows = {{"Computation", "computation"},
                                                                     {"Window", "windowMode"},
                                                                     {"Window duration", "windowFactor"},
                                                                     {"Unit", "windowTimeBase"}};
  EXPECT_EQ(shownFields(), timeRows);
  // The stored "minutes" is not an option, so the drop-down falls back to showing "Last N
  // samples", while the rows are chosen from the stored value and are those of a time window. The
  // shown entry and the rows therefore differ until a pick.
  select("g");
  EXPECT_EQ(shownFields(), timeRows);
  EXPECT_EQ(shownIn("window-mode"), "Last N samples");
}

TEST_F(LogicConfigChoicesTest, ACountersFieldsFollowItsOutputSetting) {
  openConfigured(Json::array({node("c", "counter", "Up/Down Counter", 40, nullptr)}));
  select("c");
  auto* output = dialog->findChild<QComboBox*>("logic-studio-node-output-sending");
  ASSERT_NE(output, nullptr);
  const auto sendAs = [&](const char* value) {
    // The entries carry their values as JSON text, so "on-change" is looked up with its quotes
    // included.
    const int index = output->findData(QString::fromStdString(Json(value).dump()));
    output->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // signal is sent by hand.
    emit output->activated(index);
    settle();
  };
  sendAs("on-change");
  EXPECT_EQ(shownFields(),
            (std::vector<std::pair<std::string, std::string>>{{"Reboot survive", "rebootSurvive"}}));
  // This setting brings both extra rows; interval, tried next, ends with the store interval and
  // has no percentage after it, and on-change above has neither.
  sendAs("threshold-or-interval");
  EXPECT_EQ(shownFields(),
            (std::vector<std::pair<std::string, std::string>>{{"Reboot survive", "rebootSurvive"},
                                                              {"Store time interval (ms)", "storeIntervalMs"},
                                                              {"Change percentage", "changePercentage"}}));
  sendAs("interval");
  EXPECT_EQ(shownFields().back().second, "storeIntervalMs");
}

}  // namespace

}  // namespace logic_config_choices_test
