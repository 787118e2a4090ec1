// The number fields of the block settings, typed into in the real Logic Studio editor: an integer
// text stored as an integer, any other number as a real, each field's fallback for text that is no
// finite number, and the four rounded fields' bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLineEdit>

#include "views/LogicConfigPane.h"

namespace logic_config_numbers_test {

using namespace orbisane;

namespace {

struct Case {
  const char* category;
  const char* type;
  const char* key;
  const char* text;
  const char* stored;  // the JSON text of what the key holds afterwards
};

const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      // A plain number field: fallback 0, nothing rounded.
      {"logic", "Filter", "delayFactor", "7", "7"},
      {"logic", "Filter", "delayFactor", "7.0", "7.0"},
      {"logic", "Filter", "delayFactor", "1e3", "1000.0"},
      {"logic", "Filter", "delayFactor", "-2.5", "-2.5"},
      {"logic", "Filter", "delayFactor", " 12 ", "12"},
      {"logic", "Filter", "delayFactor", "+3", "3"},
      {"logic", "Filter", "delayFactor", ".5", "0.5"},
      {"logic", "Filter", "delayFactor", "abc", "0"},
      {"logic", "Filter", "delayFactor", "", "0"},
      {"logic", "Filter", "delayFactor", "Infinity", "0"},
      {"logic", "Filter", "delayFactor", "NaN", "0"},
      {"logic", "Filter", "delayFactor", "1e999", "0"},
      {"logic", "Filter", "delayFactor", "1,5", "0"},
      {"analog", "PID Controller", "kp", "0.25", "0.25"},
      {"analog", "Pulse Width Modulator", "periodMs", "", "0"},
      {"analog", "Pulse Width Modulator", "periodMs", "30000", "30000"},
      // Fields with their own fallback.
      {"timer", "Pulse Train Generator", "pulseNumber", "", "2"},
      {"timer", "Pulse Train Generator", "pulseNumber", "x", "2"},
      {"timer", "Random Generator", "maxFactorOn", "", "5"},
      {"timer", "Random Generator", "maxFactorOff", "-", "5"},
      {"timer", "Random Generator", "minFactorOn", "", "1"},
      {"timer", "Stairwell Lighting Switch", "timeForOnFactor", "", "60"},
      {"timer", "Stairwell Lighting Switch", "warningBeforeOffFactor", "", "10"},
      {"timer", "Continuous Pulse Generator", "factorOn", "", "1"},
      {"timer", "Continuous Pulse Generator", "factorOn", "2.5", "2.5"},
      // Rounded (halves away from zero) and clamped.
      {"math", "Round", "decimals", "12.6", "10"},
      {"math", "Round", "decimals", "-3", "0"},
      {"math", "Round", "decimals", "4.5", "5"},
      {"math", "Round", "decimals", "abc", "0"},
      {"script", "Scripting", "timeoutMs", "20", "50"},
      {"script", "Scripting", "timeoutMs", "99999", "10000"},
      {"script", "Scripting", "timeoutMs", "", "50"},
      {"script", "Scripting", "timeoutMs", "2500.5", "2501"},
      {"analog", "Time-based Filter", "sampleCount", "1", "2"},
      {"analog", "Time-based Filter", "sampleCount", "2.5", "3"},
      {"analog", "Time-based Filter", "sampleCount", "", "2"},
      {"logic", "Logic Matrix", "defaultInputIndex", "300", "255"},
      {"logic", "Logic Matrix", "defaultInputIndex", "-0.5", "0"},
      {"logic", "Logic Matrix", "defaultInputIndex", "7", "7"},
  };
  return table;
}

std::string fieldName(const std::string& key) {
  std::string name;
  for (const char c : key) {
    if (c >= 'A' && c <= 'Z') {
      name += '-';
      name += static_cast<char>(c - 'A' + 'a');
    } else {
      name += c;
    }
  }
  return name;
}

class LogicConfigNumbersTest : public orbisane::testing::LogicConfigPane {};

TEST_F(LogicConfigNumbersTest, TypedNumbersAreStoredByTheirKindOrTheFieldsFallback) {
  openConfigured(everyBlock());
  for (const Case& c : cases()) {
    SCOPED_TRACE(std::string(c.type) + " " + c.key + " \"" + c.text + "\"");
    const std::string id = everyBlockId(c.category, c.type);
    select(id);
    type(fieldName(c.key), QString::fromUtf8(c.text));
    EXPECT_EQ(config(id)[c.key].dump(), c.stored);
  }
}

// A number shows as it is stored: an integer without a point, a real in decimal form with ".0" after a
// whole one; the counters' fields that their defaults lack show 60000 and 5 without writing them.
TEST_F(LogicConfigNumbersTest, NumbersShowAsStoredAndMissingOnesShowTheirDefaults) {
  Json blocks = everyBlock();
  for (Json& node : blocks) {
    if (node["type"] == "Ramp") node["config"] = Json{{"stepSize", 1.0}, {"timeStepMs", 0.5}};
    if (node["type"] == "Statistic Meter") node["outputSending"] = "threshold-or-interval";
  }
  openConfigured(blocks);
  select(everyBlockId("analog", "Ramp"));
  EXPECT_EQ(field<QLineEdit>("step-size")->text(), "1.0");
  EXPECT_EQ(field<QLineEdit>("time-step-ms")->text(), "0.5");
  const std::string meter = everyBlockId("counter", "Statistic Meter");
  select(meter);
  EXPECT_EQ(field<QLineEdit>("store-interval-ms")->text(), "60000");
  EXPECT_EQ(field<QLineEdit>("change-percentage")->text(), "5");
  EXPECT_FALSE(config(meter).contains("storeIntervalMs"));
  select(everyBlockId("analog", "Comparator"));
  EXPECT_EQ(field<QLineEdit>("threshold-on")->text(), "1");
  EXPECT_EQ(field<QLineEdit>("threshold-off")->text(), "0.5");
}

}  // namespace

}  // namespace logic_config_numbers_test
