/*
 * Picks the rows of the configuration form for a logic node from its category and type.
 * buildNodeConfigFields sends five categories to blockFieldSet and the others to
 * processingFieldSet. blockFieldSet settles conditions, comments and the "Command" action itself
 * and finds the remaining types in typeTables, which maps them to functions that build the rows.
 * Those functions take their choices, such as addresses and stored values, from the sources handed
 * in, so the rows are built anew on each call.
 */
#include <map>
#include <string_view>

#include "views/logic/LogicConfigSources.h"
#include "views/logic/LogicConfigTables.h"

namespace orbisane::views::logic {

namespace {

using N = LogicNode;
using Sources = LogicConfigSources;
using Rows = ConfigTable (*)(const Sources&);

// Takes the first table by value, so a temporary can be extended without touching a caller's
// table; its rows stay ahead of the added ones.
ConfigTable append(ConfigTable rows, const ConfigTable& more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

ConfigTable knxTelegram(const Sources& s) {
  return {
      configKnxRow("Group address", s.knxAddresses),
      configDropdownRow("Data type", "dataType", "1.001", knxDataTypeOptions()),
      configDropdownRow(
          "Event", "event", "write-response",
          {{"write-response", "Write or response"}, {"write", "Write only"}, {"response", "Response only"}})};
}

ConfigTable systemValueChanged(const Sources&) {
  return {
      configTextRow("Reusable value ID", "valueId"),
      configDropdownRow("Edge", "edge", "changed",
                        {{"changed", "Any change"}, {"rising", "Rising edge"}, {"falling", "Falling edge"}})};
}

ConfigTable timeSchedule(const Sources&) {
  return {configTextRow("Time", "time", "08:00", "HH:MM"),
          configTextRow("Days", "days", "", "mon,tue,wed,thu,fri,sat,sun")};
}

// Shared by the types whose form is just the parameters box: sheet inputs and outputs, manual runs
// and notifications.
ConfigTable parameters(const Sources&) { return {parametersBox()}; }

ConfigTable knxInput(const Sources& s) {
  return {configKnxRow("KNX Group", s.knxAddresses),
          configDropdownRow("Input type", "dataType", "1.001", knxDataTypeOptions()),
          configDropdownRow("Value at startup", "startupValueMode", "read-current",
                            {{"read-current", "Read current value"},
                             {"wait-new", "Wait for a new telegram"},
                             {"zero-until-first", "0 until first telegram"},
                             {"one-until-first", "1 until first telegram"}})};
}

ConfigTable constantValue(const Sources&) {
  return {configDropdownRow("Value type", "valueType", "bit",
                            {{"bit", "Bit"}, {"number", "Number"}, {"string", "String"}}),
          configTextRow("Value", "value")};
}

// Serves "System Status", "System Value" and "Value Store" inputs alike, so all three offer the
// same list and use the same "valueId" field.
ConfigTable systemStatus(const Sources& s) {
  return {configDropdownRow("System status", "valueId", "", s.systemStatus)};
}

// One text row serves all six operators, so the two bounds of "between" share it, separated by a
// comma as in the hint "10,20".
ConfigTable condition(const Sources&) {
  return {configDropdownRow("Operator", "operator", "equals",
                            {{"equals", "Equals"},
                             {"not-equals", "Not equals"},
                             {"greater-than", "Greater than"},
                             {"less-than", "Less than"},
                             {"between", "Between"},
                             {"contains", "Contains"}}),
          configTextRow("Compare value", "compareValue", "", "Between: 10,20")};
}

ConfigTable knxWrite(const Sources& s) {
  return {configKnxRow("Group address", s.knxAddresses),
          configDropdownRow("Output type", "dataType", "1.001", knxDataTypeOptions()),
          configTextRow("Value", "value")};
}

// The caller chooses the value for a node without a trigger mode: "on-parameter-change" for
// setting a stored value, "on-trigger" for the other actions that use this row.
ConfigRow trigger(const char* missing) {
  return configDropdownRow("Trigger", "triggerMode", missing, triggerOptions());
}

ConfigTable modbusCommand(const Sources& s) {
  return {trigger("on-trigger"),
          configDropdownRow("Modbus command", "modbusCommandId", "", s.modbusCommands)};
}

ConfigTable setValueStore(const Sources& s) {
  return {trigger("on-parameter-change"), configDropdownRow("Stored value", "valueId", "", s.storedValues),
          configTextRow("Value (empty: the input value)", "value")};
}

ConfigTable networkOutput(const Sources& s) {
  return {trigger("on-trigger"), configDropdownRow("Network output", "outputId", "", s.networkOutputs)};
}

// The rows of a type of the category, by its exact type.
const std::map<std::string, std::map<std::string, Rows, std::less<>>, std::less<>>& typeTables() {
  // Built once, on the first call. It holds functions rather than finished rows because the rows
  // depend on the sources of each call. A new type needs an entry under its category, unless its
  // rows depend on the node too: the Rows signature passes only the sources.
  static const std::map<std::string, std::map<std::string, Rows, std::less<>>, std::less<>> tables = {
      {"trigger",
       {{"KNX Telegram", knxTelegram},
        {"System Value Changed", systemValueChanged},
        {"Time Schedule", timeSchedule},
        {"Sheet Input", parameters},
        {"Manual Run", parameters}}},
      {"input",
       {{"KNX Input", knxInput},
        {"Constant Value", constantValue},
        {"System Status", systemStatus},
        {"System Value", systemStatus},
        {"Value Store", systemStatus},
        {"Sheet Input", parameters}}},
      {"action",
       {{"KNX Write", knxWrite},
        {"KNX Output", knxWrite},
        {"Run Modbus Command", modbusCommand},
        {"Set Value Store", setValueStore},
        {"Network Output", networkOutput},
        {"Sheet Output", parameters},
        {"Notification", parameters}}},
  };
  return tables;
}

}  // namespace

// Conditions and comments have one form whatever their type, so they are answered before any
// lookup by type. "Command" is also handled ahead of the table, since its fields need the node as
// well as the sources. For the rest, an input of type "KNX Input" finds knxInput and gets three
// rows.
ConfigTable blockFieldSet(const LogicNode& node, const LogicConfigSources& sources) {
  const std::string& category = node.category();
  if (category == "condition") return condition(sources);
  if (category == "comment") return {commentRow()};
  if (category == "action" && node.type() == "Command") {
    return append({trigger("on-trigger")}, commandFields(node, sources));
  }
  const auto types = typeTables().find(category);
  // An unknown category or type gives an empty table, not an error. The match is exact, so "knx
  // input" would find no rows.
  if (types == typeTables().end()) return {};
  const auto rows = types->second.find(node.type());
  return rows == types->second.end() ? ConfigTable{} : rows->second(sources);
}

// The list must agree with blockFieldSet: a category given rows there but left out here would go
// to processingFieldSet instead, and one listed here without rows there would get an empty form.
ConfigTable buildNodeConfigFields(const LogicNode& node, const LogicConfigSources& sources) {
  static const std::string_view kOwnCategories[] = {"trigger", "input", "condition", "action", "comment"};
  for (std::string_view own : kOwnCategories) {
    if (node.category() == own) return blockFieldSet(node, sources);
  }
  return processingFieldSet(node);
}

}  // namespace orbisane::views::logic
