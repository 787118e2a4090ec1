/*
 * Chooses the setting rows that a processing block shows, by its category and type key.
 * processingFieldSet looks up a row builder in keyTables and runs it, while two cases also depend
 * on the block's stored values: the time-based filter on its window mode and the counters on their
 * output sending. configFieldSetKey names the resulting set as a string, so that a caller can tell
 * whether the rows are still the same ones. The two functions have to agree: a setting that
 * changes which rows appear must also change the key.
 */
#include <map>

#include "data/LogicBlockCatalogue.h"
#include "views/logic/LogicConfigTables.h"

namespace orbisane::views::logic {

namespace {

using N = LogicNode;
using Rows = ConfigTable (*)();

// Appends the parts in the order given. The rows are copied, because the elements of an
// initializer_list are const and cannot be moved out.
ConfigTable joined(std::initializer_list<ConfigTable> parts) {
  ConfigTable rows;
  for (const ConfigTable& part : parts) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

// ---- logic ----

ConfigTable filter() {
  // Each label tells what a 1 and a 0 at the input turn into; the default "pass-all" leaves both
  // as they are. The delay rows are shown whatever the delay policy is, since this builder does
  // not see the block.
  return joined(
      {{configDropdownRow("Filter type", "filterType", "pass-all",
                          {{"disabled", "1 -> - / 0 -> -"},
                           {"zero-to-zero", "1 -> - / 0 -> 0"},
                           {"zero-to-one", "1 -> - / 0 -> 1"},
                           {"zero-to-toggle", "1 -> - / 0 -> Toggle"},
                           {"one-to-zero", "1 -> 0 / 0 -> -"},
                           {"invert", "1 -> 0 / 0 -> 1"},
                           {"one-to-one", "1 -> 1 / 0 -> -"},
                           {"pass-all", "1 -> 1 / 0 -> 0"},
                           {"one-to-toggle", "1 -> Toggle / 0 -> -"},
                           {"always-toggle", "1 -> Toggle / 0 -> Toggle"}}),
        configDropdownRow("Delay", "delayPolicy", "none",
                          {{"none", "Do not use"},
                           {"input-1", "Use if input is 1"},
                           {"input-0", "Use if input is 0"},
                           {"always", "Use always"}})},
       sideBySide({configDropdownRow("Delay base time", "delayBaseTime", "seconds", timeUnitOptions()),
                   configNumberRow("Delay factor", "delayFactor", Json(0))})});
}

// Serves both the latching and the pulse relay, so a change here reaches both types.
ConfigTable relay() {
  return {configDropdownRow("Behaviour", "dominance", "reset",
                            {{"set", "Set input dominant"}, {"reset", "Reset input dominant"}})};
}

ConfigTable logicMatrix() {
  return {configDropdownRow("Data type", "dataType", "1.001", knxDataTypeOptions()),
          configRoundedRow("Default input", "defaultInputIndex", Json(0), 0, 255),
          configSwitchRow("Update every control value", "updateEveryControlValue", true)};
}

// ---- math ----

ConfigTable linearCombination() { return {configTextRow("Loads", "loads", "1,1", "1,1,1")}; }

// The sample expression "a + b" uses names from the sample variables "a,b,c"; keep the two in step
// when changing either.
ConfigTable mathExpression() {
  return {configTextRow("Variables", "variables", "a,b,c", "a,b,c"),
          configTextRow("Expression", "expression", "", "a + b", 3)};
}

// The entry "round" in keyTables means this function: name lookup stops in this namespace before
// it reaches a global round.
ConfigTable round() { return {configRoundedRow("Decimals", "decimals", Json(0), 0, 10)}; }

// ---- timer ----

ConfigTable onOffFactors(const char* on, const char* onBase, const char* off, const char* offBase) {
  // The labels are fixed and only the setting keys vary; each factor key is followed by the key of
  // its time base.
  return joined({factorRow(on, onBase, "Factor for ON", "Time base for ON"),
                 factorRow(off, offBase, "Factor for OFF", "Time base for OFF")});
}

ConfigTable continuousPulse() { return onOffFactors("factorOn", "timeBaseOn", "factorOff", "timeBaseOff"); }

// Has its own labels with the word "delay", which is why it does not go through onOffFactors.
ConfigTable onOffDelay() {
  return joined(
      {factorRow("factorOnDelay", "timeBaseOnDelay", "Factor for ON delay", "Time base for ON delay"),
       factorRow("factorOffDelay", "timeBaseOffDelay", "Factor for OFF delay", "Time base for OFF delay")});
}

// Takes over the rows of the continuous pulse, so a new row or key there appears here too.
ConfigTable pulseTrain() {
  return joined({continuousPulse(), {configNumberRow("Pulse number", "pulseNumber", Json(2), Json(2))}});
}

// Both rows of a phase show and write the phase's one time base.
ConfigTable randomGenerator() {
  // The maximum rows pass 5 as their last argument, while the minimum rows leave factorRow its own
  // default.
  return joined({factorRow("minFactorOn", "timeBaseOn", "Minimum factor for ON", "Time base for ON"),
                 factorRow("maxFactorOn", "timeBaseOn", "Maximum factor for ON", "Time base for ON", 5),
                 factorRow("minFactorOff", "timeBaseOff", "Minimum factor for OFF", "Time base for OFF"),
                 factorRow("maxFactorOff", "timeBaseOff", "Maximum factor for OFF", "Time base for OFF", 5)});
}

ConfigTable scheduledPulse() {
  return joined({{configTextRow("Scheduled Time", "scheduledTime", "08:00", "HH:MM")},
                 factorRow("factorPulseDuration", "timeBasePulseDuration", "Factor for pulse duration",
                           "Time base for pulse duration")});
}

// The two times have separate time bases, so 60 and 10 can be compared only when both bases name
// the same unit.
ConfigTable stairwell() {
  return joined(
      {factorRow("timeForOnFactor", "timeBaseForOn", "Time for ON", "Time base for ON", 60),
       factorRow("warningBeforeOffFactor", "timeBaseWarningBeforeOff", "Warning before OFF",
                 "Time base for warning", 10),
       {configSwitchRow("Retriggerable", "retriggerable", true),
        configSwitchRow("Manual OFF", "manualOff", false),
        configDropdownRow(
            "Output connector", "timerOutput", "output",
            {{"output", "Output"}, {"warning", "Warning"}, {"remaining", "Remaining time (seconds)"}})}});
}

// The key "timerOutput" is also used by the stairwell switch, but the two share no option:
// "partial" and "total" here, "output", "warning" and "remaining" there. A value stored for one
// type is therefore not among the choices of the other.
ConfigTable stopwatch() {
  return {configDropdownRow("Trigger policy", "triggerPolicy", "switch",
                            {{"switch", "Switch"}, {"toggle", "Toggle"}}),
          configDropdownRow("Time UoM", "timeUnit", "seconds", timeUnitOptions()),
          configDropdownRow("Output connector", "timerOutput", "total",
                            {{"partial", "Partial time"}, {"total", "Total time"}})};
}

// ---- analog ----

ConfigTable pair(ConfigRow left, ConfigRow right) { return sideBySide({std::move(left), std::move(right)}); }

// The defaults 1 and 0.5 leave a gap between switching on and switching off.
ConfigTable comparator() {
  return pair(configNumberRow("Threshold for ON", "thresholdOn", Json(1)),
              configNumberRow("Threshold for OFF", "thresholdOff", Json(0.5)));
}

// The period is a plain number of milliseconds without a time base row; the default 60000 is one
// minute.
ConfigTable pulseWidth() {
  return joined({pair(configNumberRow("Input Min.", "inputMin", Json(0)),
                      configNumberRow("Input Max.", "inputMax", Json(100))),
                 {configNumberRow("Period (ms)", "periodMs", Json(60000))}});
}

ConfigTable ramp() {
  return pair(configNumberRow("Step size", "stepSize", Json(1)),
              configNumberRow("Time step (ms)", "timeStepMs", Json(1000)));
}

// Used by the range verifier directly and by thresholdFilter as its second part.
ConfigTable thresholds() {
  return pair(configNumberRow("Threshold Min.", "thresholdMin", Json(0)),
              configNumberRow("Threshold Max.", "thresholdMax", Json(100)));
}

// Both thresholds stay visible for every filter type, even "min-only", so the choice does not
// change the field set and configFieldSetKey needs no case for it.
ConfigTable thresholdFilter() {
  return joined({{configDropdownRow("Filter type", "filterType", "min-max",
                                    {{"min-max", "Minimum and maximum thresholds"},
                                     {"min-only", "Minimum threshold only"},
                                     {"max-only", "Maximum threshold only"}})},
                 thresholds()});
}

// All thresholds share one text; the sample 10,20,30 has three limits, which divide a scale into
// four zones.
ConfigTable multiThreshold() {
  return {
      configTextRow("Zone thresholds (ascending, comma-separated)", "thresholds", "10,20,30", "10,20,30")};
}

// Whether the Time-based Filter counts samples: its stored window is "count", or none.
bool countsSamples(const N& node) {
  // Nothing stored counts as "count" because that is the default of the Window dropdown; otherwise
  // a new block would show one mode and the fields of the other.
  const Json mode = configValueOf(node, "windowMode");
  return mode.is_null() || mode == Json("count");
}

ConfigTable timeBasedFilterRows(const N& node) {
  ConfigTable rows = {configDropdownRow("Computation", "computation", "avg",
                                        {{"avg", "Average"}, {"min", "Minimum"}, {"max", "Maximum"}}),
                      configDropdownRow("Window", "windowMode", "count",
                                        {{"count", "Last N samples"}, {"time", "Sliding time window"}})};
  // The sample count and the window duration exclude each other, so switching the window mode
  // replaces the rows below it.
  if (countsSamples(node))
    return joined({rows, {configRoundedRow("Sample count", "sampleCount", Json(30), 2, 100)}});
  return joined(
      {rows, pair(configNumberRow("Window duration", "windowFactor", Json(60)),
                  configDropdownRow("Unit", "windowTimeBase", "seconds",
                                    {{"seconds", "Seconds"}, {"minutes", "Minutes"}, {"hours", "Hours"}}))});
}

// The sampling time is in seconds, unlike the millisecond fields of the ramp and the pulse width
// modulator. The deadband is stored under "threshold" and the output limits under plain "min" and
// "max".
ConfigTable pid() {
  return joined({pair(configNumberRow("Sampling time (s)", "samplingTimeSeconds", Json(10)),
                      configNumberRow("Deadband threshold", "threshold", Json(1))),
                 sideBySide({configNumberRow("Kp", "kp", Json(1)), configNumberRow("Ki", "ki", Json(1)),
                             configNumberRow("Kd", "kd", Json(1))}),
                 pair(configNumberRow("Output Min.", "min", Json(0)),
                      configNumberRow("Output Max.", "max", Json(100)))});
}

// ---- counter ----

ConfigRow rebootSurvive() { return configSwitchRow("Reboot survive", "rebootSurvive", true); }

// The same "timeUnit" key as the stopwatch uses, but with hours as the default instead of seconds.
ConfigTable maintenanceCounter() {
  return {configDropdownRow("Time UoM", "timeUnit", "hours", timeUnitOptions()), rebootSurvive()};
}

ConfigTable upDownCounter() { return {rebootSurvive()}; }

// One setting picks which statistic is put out; "start-date" is the only choice that is not a
// total.
ConfigTable statisticMeter() {
  return {configDropdownRow("Statistic output", "statisticOutput", "current-day",
                            {{"current-day", "Current day total"},
                             {"current-week", "Current week total"},
                             {"current-month", "Current month total"},
                             {"current-year", "Current year total"},
                             {"previous-day", "Previous day total"},
                             {"previous-week", "Previous week total"},
                             {"previous-month", "Previous month total"},
                             {"previous-year", "Previous year total"},
                             {"start-date", "Start date"}}),
          rebootSurvive()};
}

// The rows the counter's Output setting adds after its type's rows.
ConfigTable outputRows(const N& node) {
  // The values overlap on purpose of the combined mode: "interval" adds the store time,
  // "threshold" the percentage, and "threshold-or-interval" both, in that order. Any other value
  // adds no row.
  const std::string& sending = node.outputSending();
  ConfigTable rows;
  if (sending == "interval" || sending == "threshold-or-interval")
    rows.push_back(configNumberRow("Store time interval (ms)", "storeIntervalMs", Json(60000)));
  if (sending == "threshold" || sending == "threshold-or-interval")
    rows.push_back(configNumberRow("Change percentage", "changePercentage", Json(5)));
  return rows;
}

// ---- script ----

ConfigTable scripting() {
  // The last argument of the script row is 8, against 3 for the math expression, as code needs
  // more room.
  return {configTextRow("Parameters", "parameters", "parameter1,parameter2"),
          configTextRow("Script", "code", "", "", 8),
          configTextRow("Output property", "outputProperty", "output"),
          configRoundedRow("Timeout (ms)", "timeoutMs", Json(1000), 50, 10000)};
}

// The rows by category and type key; types not listed have none.
const std::map<std::string, std::map<std::string, Rows>>& keyTables() {
  // Built at the first call and kept. It holds functions, not rows, so each lookup makes fresh
  // rows. Keys must be spelt as getLogicTypeKey returns them, or the type is treated as having no
  // settings. Some types share a builder, such as "threshold" and "thresholdfilter".
  static const std::map<std::string, std::map<std::string, Rows>> tables = {
      {"logic",
       {{"filter", filter}, {"latchingrelay", relay}, {"pulserelay", relay}, {"logicmatrix", logicMatrix}}},
      {"math",
       {{"linearcombination", linearCombination}, {"mathexpression", mathExpression}, {"round", round}}},
      {"timer",
       {{"continuouspulsegenerator", continuousPulse},
        {"onoffdelay", onOffDelay},
        {"pulsetraingenerator", pulseTrain},
        {"randomgenerator", randomGenerator},
        {"scheduledpulse", scheduledPulse},
        {"stairwelllightingswitch", stairwell},
        {"stopwatch", stopwatch}}},
      {"analog",
       {{"comparator2pointsregulator", comparator},
        {"comparator", comparator},
        {"pulsewidthmodulator", pulseWidth},
        {"ramp", ramp},
        {"rangeverifier", thresholds},
        {"thresholdfilter", thresholdFilter},
        {"threshold", thresholdFilter},
        {"multithresholdfilter", multiThreshold},
        {"pidcontroller", pid}}},
      {"counter",
       {{"maintenancecounter", maintenanceCounter},
        {"updowncounter", upDownCounter},
        {"statisticmeter", statisticMeter}}},
      {"script", {{"scripting", scripting}}},
  };
  return tables;
}

}  // namespace

// An unlisted category or type gives an empty table, not an error. For example, an "updowncounter"
// block whose output sending is "threshold" gets the Reboot survive row and then Change
// percentage.
ConfigTable processingFieldSet(const LogicNode& node) {
  const std::string key = getLogicTypeKey(node.type());
  // Handled ahead of the table because the builders there take no arguments, and this one must
  // read the block's window mode.
  if (node.category() == "analog" && key == "timebasedfilter") return timeBasedFilterRows(node);
  const auto category = keyTables().find(node.category());
  if (category == keyTables().end()) return {};
  const auto rows = category->second.find(key);
  if (rows == category->second.end()) return {};
  // Reached only by listed types, so a counter of an unlisted type gets no output rows either.
  if (node.category() == "counter") return joined({rows->second(), outputRows(node)});
  return rows->second();
}

// Starts from the type as stored, not its type key, so two spellings with the same rows still give
// different keys. Values that leave the rows alone, such as a changed threshold, must stay out of
// the key, or the fields would count as a new set on each edit.
std::string configFieldSetKey(const LogicNode& node) {
  std::string key = node.category() + "/" + node.type();
  if (node.category() == "action" && node.type() == "Command") return key + "/" + commandFieldSetKey(node);
  if (node.category() == "counter") return key + "/" + node.outputSending();
  if (node.category() == "analog" && getLogicTypeKey(node.type()) == "timebasedfilter") {
    // Has to give the same answer as countsSamples: a missing mode or "count" ends in "/count",
    // any other value in "/time". If the two differed, the key could stay the same while the rows
    // changed.
    Json probe = configValueOf(node, "windowMode");
    return key + (probe.is_null() || probe == Json("count") ? "/count" : "/time");
  }
  return key;
}

}  // namespace orbisane::views::logic
