// The settings fields of every block type of the catalogue, each block selected on the canvas of the
// real Logic Studio editor: captions and keys in order, against the tables of the block fields.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/LogicBlockCatalogue.h"
#include "views/LogicConfigPane.h"
#include "views/LogicStudioPane.h"

namespace logic_config_field_sets_test {

using namespace orbisane;
using Fields = std::vector<std::pair<std::string, std::string>>;

namespace {

// One expected row of the settings form. Category and type are needed together to name a block,
// because type names repeat: "Sheet Input" is both a trigger and an input, and "Threshold Filter"
// is both a condition and an analog block with different fields.
struct Case {
  const char* category;
  const char* type;
  // Caption first, key second, in display order. The vectors are compared as a whole, so a
  // swapped, missing or extra field fails. A pair may occur twice: Random Generator lists "Time
  // base for ON" with timeBaseOn after the minimum and again after the maximum factor.
  Fields fields;
};

// Expects no visible field at all. shownFields() also returns an empty list when the form is
// absent or hidden, so a row with kNone accepts either of these as well as a form without visible
// rows.
const Fields kNone;
const Fields kParameters = {{"Parameters", "rawConfig"}};
// Expected of all six condition types, including those like "Changed" and "Rising Edge" whose
// names suggest no compare value. A type that gets fields of its own needs its own list rather
// than an edit here.
const Fields kCondition = {{"Operator", "operator"}, {"Compare value", "compareValue"}};
const Fields kThresholds = {{"Threshold Min.", "thresholdMin"}, {"Threshold Max.", "thresholdMax"}};
const Fields kTwoPoints = {{"Threshold for ON", "thresholdOn"}, {"Threshold for OFF", "thresholdOff"}};
// Used whole by Continuous Pulse Generator only. Pulse Train Generator repeats these four in its
// row because a fifth field follows them, so a change to the shared captions has to be made in
// both places.
const Fields kOnOff = {{"Factor for ON", "factorOn"},
                       {"Time base for ON", "timeBaseOn"},
                       {"Factor for OFF", "factorOff"},
                       {"Time base for OFF", "timeBaseOff"}};
const Fields kRelay = {{"Behaviour", "dominance"}};
// The two entries of kThresholds with the filter type in front, for the analog types "Threshold
// Filter" and "Threshold". The condition of the same name uses kCondition instead.
const Fields kThresholdFilter = {
    {"Filter type", "filterType"}, {"Threshold Min.", "thresholdMin"}, {"Threshold Max.", "thresholdMax"}};

// The single table behind the coverage test, the field test and the saving test. The order of its
// rows is free, since blocks are found by category and type; only the order of the fields within a
// row is checked.
const std::vector<Case>& cases() {
  // Built on the first call and kept for the whole run, so the loops can hold references to its
  // rows. The shared lists above are copied into it at that moment.
  static const std::vector<Case> table = {
      {"trigger", "Sheet Input", kParameters},
      {"trigger", "Time Schedule", {{"Time", "time"}, {"Days", "days"}}},
      {"trigger", "Manual Run", kParameters},
      {"trigger",
       "KNX Telegram",
       {{"Group address", "groupAddress"}, {"Data type", "dataType"}, {"Event", "event"}}},
      {"trigger", "System Value Changed", {{"Reusable value ID", "valueId"}, {"Edge", "edge"}}},
      {"input", "Constant Value", {{"Value type", "valueType"}, {"Value", "value"}}},
      {"input",
       "KNX Input",
       {{"KNX Group", "groupAddress"}, {"Input type", "dataType"}, {"Value at startup", "startupValueMode"}}},
      {"input", "Sheet Input", kParameters},
      {"input", "System Value", {{"System status", "valueId"}}},
      {"input", "Value Store", {{"System status", "valueId"}}},
      {"input", "System Status", {{"System status", "valueId"}}},
      {"condition", "Compare", kCondition},
      {"condition", "Range Check", kCondition},
      {"condition", "Changed", kCondition},
      {"condition", "Rising Edge", kCondition},
      {"condition", "Falling Edge", kCondition},
      {"condition", "Threshold Filter", kCondition},
      {"action",
       "Command",
       {{"Trigger", "triggerMode"},
        {"Command", "commandId"},
        {"Group address", "groupAddress"},
        {"Value", "value"}}},
      {"action",
       "KNX Output",
       {{"Group address", "groupAddress"}, {"Output type", "dataType"}, {"Value", "value"}}},
      {"action",
       "KNX Write",
       {{"Group address", "groupAddress"}, {"Output type", "dataType"}, {"Value", "value"}}},
      {"action", "Sheet Output", kParameters},
      {"action", "Network Output", {{"Trigger", "triggerMode"}, {"Network output", "outputId"}}},
      {"action",
       "Set Value Store",
       {{"Trigger", "triggerMode"},
        {"Stored value", "valueId"},
        {"Value (empty: the input value)", "value"}}},
      {"action", "Run Modbus Command", {{"Trigger", "triggerMode"}, {"Modbus command", "modbusCommandId"}}},
      {"action", "Notification", kParameters},
      {"logic", "And", kNone},
      {"logic", "Or", kNone},
      {"logic", "Not", kNone},
      {"logic", "Nand", kNone},
      {"logic", "Nor", kNone},
      {"logic", "Xor", kNone},
      {"logic", "Xand", kNone},
      {"logic", "XNOR", kNone},
      {"logic",
       "Filter",
       {{"Filter type", "filterType"},
        {"Delay", "delayPolicy"},
        {"Delay base time", "delayBaseTime"},
        {"Delay factor", "delayFactor"}}},
      {"logic", "If", kNone},
      {"logic", "Latching Relay", kRelay},
      {"logic", "Pulse Relay", kRelay},
      {"logic",
       "Logic Matrix",
       {{"Data type", "dataType"},
        {"Default input", "defaultInputIndex"},
        {"Update every control value", "updateEveryControlValue"}}},
      {"math", "Abs", kNone},
      {"math", "Add", kNone},
      {"math", "Average", kNone},
      {"math", "Division", kNone},
      {"math", "Linear Combination", {{"Loads", "loads"}}},
      {"math", "Logarithm", kNone},
      {"math", "Math Expression", {{"Variables", "variables"}, {"Expression", "expression"}}},
      {"math", "Max", kNone},
      {"math", "Min", kNone},
      {"math", "Multiplication", kNone},
      {"math", "Pow", kNone},
      {"math", "Remainder", kNone},
      {"math", "Round", {{"Decimals", "decimals"}}},
      {"math", "Subtract", kNone},
      {"timer", "Continuous Pulse Generator", kOnOff},
      {"timer",
       "On/Off Delay",
       {{"Factor for ON delay", "factorOnDelay"},
        {"Time base for ON delay", "timeBaseOnDelay"},
        {"Factor for OFF delay", "factorOffDelay"},
        {"Time base for OFF delay", "timeBaseOffDelay"}}},
      {"timer",
       "Pulse Train Generator",
       {{"Factor for ON", "factorOn"},
        {"Time base for ON", "timeBaseOn"},
        {"Factor for OFF", "factorOff"},
        {"Time base for OFF", "timeBaseOff"},
        {"Pulse number", "pulseNumber"}}},
      {"timer",
       "Random Generator",
       {{"Minimum factor for ON", "minFactorOn"},
        {"Time base for ON", "timeBaseOn"},
        {"Maximum factor for ON", "maxFactorOn"},
        {"Time base for ON", "timeBaseOn"},
        {"Minimum factor for OFF", "minFactorOff"},
        {"Time base for OFF", "timeBaseOff"},
        {"Maximum factor for OFF", "maxFactorOff"},
        {"Time base for OFF", "timeBaseOff"}}},
      {"timer",
       "Scheduled Pulse",
       {{"Scheduled Time", "scheduledTime"},
        {"Factor for pulse duration", "factorPulseDuration"},
        {"Time base for pulse duration", "timeBasePulseDuration"}}},
      {"timer",
       "Stairwell Lighting Switch",
       {{"Time for ON", "timeForOnFactor"},
        {"Time base for ON", "timeBaseForOn"},
        {"Warning before OFF", "warningBeforeOffFactor"},
        {"Time base for warning", "timeBaseWarningBeforeOff"},
        {"Retriggerable", "retriggerable"},
        {"Manual OFF", "manualOff"},
        {"Output connector", "timerOutput"}}},
      {"timer",
       "Stopwatch",
       {{"Trigger policy", "triggerPolicy"}, {"Time UoM", "timeUnit"}, {"Output connector", "timerOutput"}}},
      {"analog", "Comparator / 2 Points Regulator", kTwoPoints},
      {"analog", "Multi Threshold Filter", {{"Zone thresholds (ascending, comma-separated)", "thresholds"}}},
      {"analog",
       "PID Controller",
       {{"Sampling time (s)", "samplingTimeSeconds"},
        {"Deadband threshold", "threshold"},
        {"Kp", "kp"},
        {"Ki", "ki"},
        {"Kd", "kd"},
        {"Output Min.", "min"},
        {"Output Max.", "max"}}},
      {"analog",
       "Pulse Width Modulator",
       {{"Input Min.", "inputMin"}, {"Input Max.", "inputMax"}, {"Period (ms)", "periodMs"}}},
      {"analog", "Ramp", {{"Step size", "stepSize"}, {"Time step (ms)", "timeStepMs"}}},
      {"analog", "Range Verifier", kThresholds},
      {"analog", "Thermostat 4 pipes", kNone},
      {"analog", "Thermostat setpoint", kNone},
      {"analog", "Thermostat setpoint reverse", kNone},
      {"analog", "Threshold Filter", kThresholdFilter},
      {"analog",
       "Time-based Filter",
       {{"Computation", "computation"}, {"Window", "windowMode"}, {"Sample count", "sampleCount"}}},
      {"analog", "Comparator", kTwoPoints},
      {"analog", "Threshold", kThresholdFilter},
      {"counter", "Maintenance Counter", {{"Time UoM", "timeUnit"}, {"Reboot survive", "rebootSurvive"}}},
      {"counter", "Up/Down Counter", {{"Reboot survive", "rebootSurvive"}}},
      {"counter",
       "Statistic Meter",
       {{"Statistic output", "statisticOutput"}, {"Reboot survive", "rebootSurvive"}}},
      {"script",
       "Scripting",
       {{"Parameters", "parameters"},
        {"Script", "code"},
        {"Output property", "outputProperty"},
        {"Timeout (ms)", "timeoutMs"}}},
      {"comment", "Comment", {{"Comment", "notes"}}},
  };
  return table;
}

class LogicConfigFieldSetsTest : public orbisane::testing::LogicConfigPane {};

// Guards the other tests that loop over the table: a type missing from it would simply not be
// visited there. It needs no open editor, as it compares the table with the catalogue alone.
TEST_F(LogicConfigFieldSetsTest, TheTablesCoverEveryTypeOfTheCatalogueOnce) {
  std::set<std::pair<std::string, std::string>> listed;
  // emplace reports false in second when the pair is already in the set, so a row entered twice
  // fails here with its type as the message.
  for (const Case& c : cases()) EXPECT_TRUE(listed.emplace(c.category, c.type).second) << c.type;
  std::size_t types = 0;
  for (const LogicCategory& category : logicCategories()) {
    for (std::string_view type : category.types) {
      ++types;
      // The set holds strings, so the catalogue's views are turned into strings for the lookup.
      // This direction finds catalogue types without a row; the counts below catch the opposite
      // case.
      EXPECT_TRUE(listed.count({std::string(category.key), std::string(type)})) << type;
    }
  }
  // With each catalogue type found in the table, equal counts leave no room for a row the
  // catalogue lacks, provided the catalogue repeats no pair. A new block type therefore needs a
  // new row and both numbers raised to 78.
  EXPECT_EQ(types, 77U);
  EXPECT_EQ(listed.size(), 77U);
}

TEST_F(LogicConfigFieldSetsTest, EveryBlockShowsTheFieldsOfItsType) {
  // One sheet holds a block of each type, so the editor is opened once and the loop only moves the
  // selection. Each step thus also checks that the fields of the block selected before are gone.
  openConfigured(everyBlock());
  for (const Case& c : cases()) {
    SCOPED_TRACE(std::string(c.category) + " / " + c.type);
    select(everyBlockId(c.category, c.type));
    // Checked before the fields, because a click that missed would leave the preceding block's
    // form in place. Between neighbours with equal lists, such as "And" and "Or", the comparison
    // below would then pass without testing anything.
    ASSERT_EQ(selectedNode(), everyBlockId(c.category, c.type));
    EXPECT_EQ(shownFields(), c.fields);
  }
}

// Selecting every block shows every field set and writes nothing: the file saved afterwards is the file
// the project was opened from, byte for byte.
TEST_F(LogicConfigFieldSetsTest, SelectingEveryBlockSavesTheFunctionUnchanged) {
  openConfigured(everyBlock());
  // The return values are of no interest here; the point is that building and filling each form
  // must not write a default or a reformatted value back into its block.
  for (const Case& c : cases()) select(everyBlockId(c.category, c.type));
  settle();
  expectUnchangedBySaving();
}

// A stored text beyond 32,767 characters in a one-line field, shown after another block of the same
// type: shown whole, kept by a change beside it and by an edit of its own end.
TEST_F(LogicConfigFieldSetsTest, ALongStoredTextIsShownWholeAndEditedWhole) {
  // 40,001 characters, with a different last one: a text cut short loses the "z", and a Backspace
  // at the true end must remove exactly that letter.
  const std::string stored = std::string(40000, 'a') + "z";
  Json longOne = orbisane::testing::logicNodeJson("long", "input", "Constant Value", 300, 40);
  longOne["config"] = Json{{"value", stored}, {"valueType", "string"}};
  openConfigured(
      Json::array({orbisane::testing::logicNodeJson("short", "input", "Constant Value", 40, 40), longOne}));
  select("short");
  select("long");
  auto* value = field<QLineEdit>("value");
  // An assertion that stops the test, since the pointer is dereferenced from the next line on.
  ASSERT_NE(value, nullptr);
  // The text is plain ASCII, so its count of bytes equals the count of QChar units that size()
  // returns. The cast keeps both sides signed.
  EXPECT_EQ(value->text().size(), qsizetype(stored.size()));
  // Changes a neighbouring key of the same config, from "string" to "number". The long text must
  // come through that write in full and still as a string.
  choose("value-type", "number");
  EXPECT_EQ(config("long")["valueType"], "number");
  // Compared inside EXPECT_TRUE so that a failure prints the stored length instead of two texts of
  // 40,000 characters.
  EXPECT_TRUE(config("long")["value"] == stored) << config("long")["value"].get<std::string>().size();
  // Real key presses instead of type(), so the edit starts from the text the field already holds.
  // The pointer is the one fetched before choose(), which relies on the form keeping this widget
  // when another value changes.
  value->setFocus();
  QTest::keyClick(value, Qt::Key_End);
  QTest::keyClick(value, Qt::Key_Backspace);
  settle();
  // Exactly the 40,000 letters "a" must remain. Had the field held only a shortened text, this
  // edit would have written the shortened text back to the block.
  EXPECT_TRUE(config("long")["value"] == stored.substr(0, stored.size() - 1))
      << config("long")["value"].get<std::string>().size();
}

}  // namespace

}  // namespace logic_config_field_sets_test
