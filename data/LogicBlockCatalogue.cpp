/*
 * Serves the fixed block catalogue from a single table whose rows hold a block's category, type,
 * port count, gate and settings text. The default getters and the membership test search that
 * table by pair, while the category list is derived from it once by grouping the rows under a
 * second, smaller table of titles and colours. Lookups return pointers or references into
 * function-local statics that are built on first use and not changed afterwards. Port captions
 * take a separate path: they depend on the type text alone, reduced to a normal form before the
 * search.
 */
#include "data/LogicBlockCatalogue.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace orbisane {

namespace {

// One block type: its pair, its input ports, its gate and its default settings as JSON text.
struct LogicBlockDefaults {
  std::string_view category;
  std::string_view type;
  int inputCount;
  bool gate;
  // Kept as text and parsed when a caller asks for it, so a typing error in a row's JSON shows up
  // only when that block's defaults are requested. Long rows join two adjacent raw literals, and
  // the comma between two keys has to sit inside one of them.
  std::string_view config;
};

// Parses to an empty object, so a listed block without settings gives the same result as an
// unknown pair; logicCategoryHasType() tells the two apart.
constexpr std::string_view kNone = "{}";
// Shared by the six condition types, so a change here alters the defaults of them all. The
// compareValue is a JSON string, not a number.
constexpr std::string_view kCompare = R"({"operator":"equals","compareValue":"1"})";
constexpr std::string_view kKnxValue = R"({"groupAddress":"","dataType":"1.001","value":"1"})";
constexpr std::string_view kValueId = R"({"valueId":""})";
constexpr std::string_view kDominance = R"({"dominance":"reset"})";
constexpr std::string_view kTwoPoints = R"({"thresholdOn":1,"thresholdOff":0.5})";
// Common to the analog types "Threshold Filter" and "Threshold"; the condition type that is also
// called "Threshold Filter" uses kCompare instead.
constexpr std::string_view kMinMax = R"({"thresholdMin":0,"thresholdMax":100,"filterType":"min-max"})";

// Row order matters, because logicCategories() copies a category's types in the order found here.
// The pair must be unique: a search stops at the first match, and a second row would only add a
// duplicate name to the category. A row's category also has to be one of the keys in
// logicCategories(), or its defaults are found but the type appears in no category.
const std::vector<LogicBlockDefaults>& blockDefaults() {
  // The Command block starts with "knx-send-bit-dpt-1", an id from knxSystemCommandSpecs(), and
  // its commandParameters is a string that itself holds JSON text.
  static const std::vector<LogicBlockDefaults> table = {
      {"trigger", "Sheet Input", 1, false, kNone},
      {"trigger", "Time Schedule", 1, false, R"({"time":"08:00","days":"sun,mon,tue,wed,thu,fri,sat"})"},
      {"trigger", "Manual Run", 1, false, kNone},
      {"trigger", "KNX Telegram", 1, false,
       R"({"groupAddress":"","dataType":"1.001","event":"write-response","edge":"any"})"},
      {"trigger", "System Value Changed", 1, false, R"({"valueId":"","edge":"changed"})"},
      {"input", "Constant Value", 1, false, R"({"value":"0","valueType":"bit"})"},
      {"input", "KNX Input", 1, false,
       R"({"groupAddress":"","dataType":"1.001","startupValueMode":"read-current"})"},
      {"input", "Sheet Input", 1, false, kNone},
      {"input", "System Value", 1, false, kValueId},
      {"input", "Value Store", 1, false, kValueId},
      {"input", "System Status", 1, false, kValueId},
      {"condition", "Compare", 2, false, kCompare},
      {"condition", "Range Check", 2, false, kCompare},
      {"condition", "Changed", 2, false, kCompare},
      {"condition", "Rising Edge", 2, false, kCompare},
      {"condition", "Falling Edge", 2, false, kCompare},
      {"condition", "Threshold Filter", 2, false, kCompare},
      {"action", "Command", 1, false,
       R"({"triggerMode":"on-trigger","commandId":"knx-send-bit-dpt-1","commandParameters":"{}"})"},
      {"action", "KNX Output", 1, false, kKnxValue},
      {"action", "KNX Write", 1, false, kKnxValue},
      {"action", "Sheet Output", 1, false, kNone},
      {"action", "Network Output", 1, false, R"({"outputId":""})"},
      {"action", "Set Value Store", 1, false, R"({"valueId":"","value":""})"},
      {"action", "Run Modbus Command", 1, false, kNone},
      {"action", "Notification", 1, false, kNone},
      {"logic", "And", 2, false, kNone},
      {"logic", "Or", 2, false, kNone},
      {"logic", "Not", 1, false, kNone},
      {"logic", "Nand", 2, false, kNone},
      {"logic", "Nor", 2, false, kNone},
      {"logic", "Xor", 2, false, kNone},
      {"logic", "Xand", 2, false, kNone},
      {"logic", "XNOR", 2, false, kNone},
      {"logic", "Filter", 1, false,
       R"({"filterType":"pass-all","delayPolicy":"none","delayBaseTime":"seconds","delayFactor":0})"},
      {"logic", "If", 3, false, kNone},
      {"logic", "Latching Relay", 2, false, kDominance},
      {"logic", "Pulse Relay", 3, false, kDominance},
      {"logic", "Logic Matrix", 3, false,
       R"({"dataType":"1.001","defaultInputIndex":0,"updateEveryControlValue":true})"},
      {"math", "Abs", 1, false, kNone},
      {"math", "Add", 2, false, kNone},
      {"math", "Average", 2, false, kNone},
      {"math", "Division", 2, false, kNone},
      {"math", "Linear Combination", 2, false, R"({"loads":"1,1"})"},
      {"math", "Logarithm", 2, false, kNone},
      {"math", "Math Expression", 3, false, R"({"expression":"a + b","variables":"a,b,c"})"},
      {"math", "Max", 2, false, kNone},
      {"math", "Min", 2, false, kNone},
      {"math", "Multiplication", 2, false, kNone},
      {"math", "Pow", 2, false, kNone},
      {"math", "Remainder", 2, false, kNone},
      {"math", "Round", 1, false, R"({"decimals":0})"},
      {"math", "Subtract", 2, false, kNone},
      {"timer", "Continuous Pulse Generator", 1, true,
       R"({"factorOn":1,"timeBaseOn":"seconds","factorOff":1,"timeBaseOff":"seconds"})"},
      {"timer", "On/Off Delay", 2, false,
       R"({"factorOnDelay":1,"timeBaseOnDelay":"seconds","factorOffDelay":1,"timeBaseOffDelay":"seconds"})"},
      {"timer", "Pulse Train Generator", 2, false,
       R"({"factorOn":1,"timeBaseOn":"seconds","factorOff":1,"timeBaseOff":"seconds","pulseNumber":2})"},
      {"timer", "Random Generator", 1, true,
       R"({"minFactorOn":1,"maxFactorOn":5,"timeBaseOn":"seconds","minFactorOff":1,"maxFactorOff":5,)"
       R"("timeBaseOff":"seconds"})"},
      {"timer", "Scheduled Pulse", 1, true,
       R"({"scheduledTime":"08:00","factorPulseDuration":1,"timeBasePulseDuration":"seconds"})"},
      {"timer", "Stairwell Lighting Switch", 1, false,
       R"({"timeForOnFactor":60,"timeBaseForOn":"seconds","retriggerable":true,"manualOff":false,)"
       R"("warningBeforeOffFactor":10,"timeBaseWarningBeforeOff":"seconds","timerOutput":"output"})"},
      {"timer", "Stopwatch", 2, false,
       R"({"triggerPolicy":"switch","timeUnit":"seconds","timerOutput":"total"})"},
      {"analog", "Comparator / 2 Points Regulator", 2, false, kTwoPoints},
      {"analog", "Multi Threshold Filter", 1, false, R"({"thresholds":"10,20,30"})"},
      {"analog", "PID Controller", 2, false,
       R"({"samplingTimeSeconds":10,"threshold":1,"kp":1,"ki":1,"kd":1,"min":0,"max":100})"},
      {"analog", "Pulse Width Modulator", 1, false, R"({"inputMin":0,"inputMax":100,"periodMs":60000})"},
      {"analog", "Ramp", 1, false, R"({"stepSize":1,"timeStepMs":1000})"},
      {"analog", "Range Verifier", 1, false, R"({"thresholdMin":0,"thresholdMax":100})"},
      {"analog", "Thermostat 4 pipes", 1, false, kNone},
      {"analog", "Thermostat setpoint", 1, false, kNone},
      {"analog", "Thermostat setpoint reverse", 1, false, kNone},
      {"analog", "Threshold Filter", 1, false, kMinMax},
      {"analog", "Time-based Filter", 1, false,
       R"({"computation":"avg","windowMode":"count","sampleCount":30,"windowFactor":60,)"
       R"("windowTimeBase":"seconds"})"},
      {"analog", "Comparator", 2, false, kTwoPoints},
      {"analog", "Threshold", 1, false, kMinMax},
      {"counter", "Maintenance Counter", 2, false, R"({"timeUnit":"hours","rebootSurvive":true})"},
      {"counter", "Up/Down Counter", 3, false, R"({"rebootSurvive":true})"},
      {"counter", "Statistic Meter", 3, false, R"({"statisticOutput":"current-day","rebootSurvive":true})"},
      {"script", "Scripting", 2, false,
       R"({"parameters":"parameter1,parameter2",)"
       R"("code":"return Number(parameter1 || 0) + Number(parameter2 || 0);",)"
       R"("outputProperty":"output","timeoutMs":1000})"},
      {"comment", "Comment", 1, false, kNone},
  };
  return table;
}

// Compares both halves of the pair exactly, including case and spaces. The category is needed
// because "Threshold Filter" has 2 ports as a condition and 1 as an analog block. The pointer
// refers to a row of the static table, so callers must not free it; nullptr marks an unknown pair.
const LogicBlockDefaults* findDefaults(std::string_view category, std::string_view type) {
  const auto& table = blockDefaults();
  const auto it = std::find_if(table.begin(), table.end(), [&](const LogicBlockDefaults& entry) {
    return entry.category == category && entry.type == type;
  });
  return it == table.end() ? nullptr : &*it;
}

struct CategoryLook {
  std::string_view key;
  std::string_view title;
  std::uint32_t colour;
};

}  // namespace

const std::vector<LogicCategory>& logicCategories() {
  static const std::vector<LogicCategory> categories = [] {
    const CategoryLook looks[] = {
        {"trigger", "Logic Module Sheet", 0x845D3A},
        {"input", "Inputs", 0x13A8A8},
        {"condition", "Conditions", 0xFA8C16},
        {"action", "Outputs", 0x52C41A},
        {"logic", "Logic", 0x722ED1},
        {"math", "Math", 0xEB2F96},
        {"timer", "Timers", 0x2F54EB},
        {"analog", "Analog", 0x08979C},
        {"counter", "Counters", 0xAD6800},
        {"script", "Scripting", 0x595959},
        {"comment", "Comment", 0x8C8C8C},
    };
    std::vector<LogicCategory> list;
    for (const CategoryLook& look : looks) {
      LogicCategory category{look.key, look.title, look.colour, {}};
      // Scans the whole table for each category, so the rows of one category need not be adjacent.
      // For "counter" this collects Maintenance Counter, Up/Down Counter and Statistic Meter.
      for (const LogicBlockDefaults& entry : blockDefaults()) {
        if (entry.category == look.key) category.types.push_back(entry.type);
      }
      list.push_back(std::move(category));
    }
    return list;
  }();
  return categories;
}

// Lists the same eleven keys as logicCategories() in another order. A new category needs an entry
// in both places, as nothing here checks that they agree.
const std::vector<std::string_view>& logicPaletteOrder() {
  static const std::vector<std::string_view> order = {"input",   "action",    "analog", "counter",
                                                      "logic",   "math",      "timer",  "script",
                                                      "trigger", "condition", "comment"};
  return order;
}

const LogicCategory* findLogicCategory(std::string_view key) {
  const auto& categories = logicCategories();
  const auto it = std::find_if(categories.begin(), categories.end(),
                               [&](const LogicCategory& category) { return category.key == key; });
  return it == categories.end() ? nullptr : &*it;
}

bool logicCategoryHasType(std::string_view category, std::string_view type) {
  return findDefaults(category, type) != nullptr;
}

std::string getLogicTypeKey(std::string_view type) {
  std::string key;
  for (const char c : type) {
    // Other characters such as digits are kept, so "Comparator / 2 Points Regulator" becomes
    // "comparator2pointsregulator". The cast to unsigned char is needed because passing a negative
    // char to std::isspace or std::tolower is undefined behaviour.
    if (std::isspace(static_cast<unsigned char>(c)) || c == '_' || c == '/' || c == '-') continue;
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

Json getDefaultConfig(std::string_view category, std::string_view type) {
  const LogicBlockDefaults* entry = findDefaults(category, type);
  // Parses the text anew on each call, so filling in the returned settings leaves the table's
  // defaults as they are.
  return entry ? Json::parse(entry->config) : Json::object();
}

int getDefaultInputCount(std::string_view category, std::string_view type) {
  const LogicBlockDefaults* entry = findDefaults(category, type);
  return entry ? entry->inputCount : 1;
}

bool getDefaultGateEnabled(std::string_view category, std::string_view type) {
  const LogicBlockDefaults* entry = findDefaults(category, type);
  return entry != nullptr && entry->gate;
}

std::vector<std::string> logicPortCaptions(std::string_view type, int count) {
  // Keys must be in the form getLogicTypeKey() gives, otherwise a row is never found. The category
  // is not part of the key, so a type text that stands in two categories would get the same
  // captions in both.
  static const std::map<std::string, std::vector<std::string>, std::less<>> captions = {
      {"onoffdelay", {"Input", "Reset"}},
      {"if", {"Condition", "Then", "Else"}},
      {"comparator2pointsregulator", {"Input 1", "Input 2"}},
      {"comparator", {"Input 1", "Input 2"}},
      {"latchingrelay", {"Set", "Reset"}},
      {"pulserelay", {"Trigger", "Set", "Reset"}},
      {"updowncounter", {"Up", "Down", "Reset"}},
  };
  const auto own = captions.find(getLogicTypeKey(type));
  std::vector<std::string> labels;
  for (int port = 1; port <= count; ++port) {
    const auto index = static_cast<std::size_t>(port - 1);
    // Ports count from 1 and captions from 0. A block with more ports than captions gets numbers
    // for the rest: "On/Off Delay" with count 3 gives Input, Reset, 3. The end test must come
    // first, since own may not be dereferenced when the type has no captions. A count of 0 or less
    // skips the loop and gives an empty list.
    const bool named = own != captions.end() && index < own->second.size();
    labels.push_back(named ? own->second[index] : std::to_string(port));
  }
  return labels;
}

}  // namespace orbisane
