// The field rules of every record with a field table (RecordFieldsChecks.h), over the automations, rules,
// formulas, Logic Studio, schedules and sun-times events.
#include <string>
#include <tuple>
#include <vector>

#include "core/RecordFieldsChecks.h"
#include "models/EngineBlockHolders.h"

namespace record_fields_automation_test {

using namespace orbisane;
using orbisane::testing::record_fields::engine;
using orbisane::testing::record_fields::RecordCase;

namespace {

// The return type is deduced because the tuple's type spells out every `RecordCase`, each a type
// of its own. This function must therefore be defined before the line that uses it at the end. The
// unnamed namespace keeps it local, so another source file can have its own `records`. The table
// is handed out by reference, which spares every test a copy of all the key lists and sample maps.
const auto& records() {
  // A record whose `base` holds an `id` cannot be read without one, so each probe is laid over
  // that map: a null name is tried as {"id":"automation-item-1","name":null}. For the same reason
  // a list of such records needs a sample. The generic sample would build an element from a map
  // with only the key "sample", which has no `id`; `steps` therefore supplies
  // [{"id":"automation-step-1"}]. The names in braces must follow the order of the members in
  // `RecordCase`, and members left out keep their defaults.
  static const auto table = std::tuple{
      RecordCase<SunTimesEventsSettings>{.name = "SunTimesEventsSettings",
                                         .mode = ReadMode::Strict,
                                         .written = {"componentEnabled", "systemFunction"},
                                         .samples = {{"timeEvents", Json::array({{{"eventId", "dusk"}}})}}},
      RecordCase<TimeEvent>{.name = "TimeEvent",
                            .mode = ReadMode::Strict,
                            .written = {"name", "eventId", "offset", "actions", "sendEventTimeOnBus",
                                        "eventTimeGroupAddress", "eventTimeDataType"},
                            .samples = {{"actions", Json::array({{{"id", "action-1"}}})}},
                            .ownRules = {"eventId"}},
      RecordCase<AutomationStep>{.name = "AutomationStep",
                                 .mode = ReadMode::Strict,
                                 .written = {"id", "kind", "groupAddress", "dataType", "value",
                                             "durationFactor", "durationTimeBase"},
                                 .base = {{"id", "automation-step-1"}},
                                 .ownRules = {"id"}},
      RecordCase<AutomationItem>{.name = "AutomationItem",
                                 .mode = ReadMode::Strict,
                                 .written = {"id", "name", "enabled", "triggerGroupAddress", "dataType",
                                             "triggerValue", "onRetrigger", "steps"},
                                 .base = {{"id", "automation-item-1"}},
                                 .samples = {{"steps", Json::array({{{"id", "automation-step-1"}}})}},
                                 .ownRules = {"id"}},
      RecordCase<AutomationSettings>{
          .name = "AutomationSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "automations"},
          .samples = {{"automations", Json::array({{{"id", "automation-item-1"}}})}}},
      RecordCase<RuleCondition>{
          .name = "RuleCondition",
          .mode = ReadMode::Strict,
          .written = {"id", "enabled", "commandId", "operator", "compareValue", "commandParameters"},
          .base = {{"id", "rule-condition-1"}},
          .ownRules = {"id"}},
      RecordCase<RuleGatewayItem>{
          .name = "RuleGatewayItem",
          .mode = ReadMode::Strict,
          .written = {"id", "name", "valueId", "groupAddress", "dataType", "conditions"},
          .base = {{"id", "rule-item-1"}},
          .samples = {{"conditions", Json::array({{{"id", "rule-condition-1"}}})}},
          .ownRules = {"id"}},
      RecordCase<RuleGatewaySettings>{.name = "RuleGatewaySettings",
                                      .mode = ReadMode::Strict,
                                      .written = {"enabled", "label", "evaluationMode", "rules"},
                                      .samples = {{"rules", Json::array({{{"id", "rule-item-1"}}})}}},
      RecordCase<FormulaVariable>{.name = "FormulaVariable",
                                  .mode = ReadMode::Strict,
                                  .written = {"id", "name", "label", "groupAddress", "dataType",
                                              "startupValueMode", "triggerComputation"},
                                  .base = {{"id", "formula-variable-1"}},
                                  .ownRules = {"id"}},
      RecordCase<FormulaExpression>{.name = "FormulaExpression",
                                    .mode = ReadMode::Strict,
                                    .written = {"id", "name", "enabled", "expression", "outputSending",
                                                "outputGroup", "outputDataType", "variables"},
                                    .base = {{"id", "formula-expression-1"}},
                                    .samples = {{"variables", Json::array({{{"id", "formula-variable-1"}}})}},
                                    .ownRules = {"id"}},
      RecordCase<FormulaEngineSettings>{
          .name = "FormulaEngineSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "expressions"},
          .samples = {{"expressions", Json::array({{{"id", "formula-expression-1"}}})}}},
      RecordCase<LogicConnection>{.name = "LogicConnection",
                                  .mode = ReadMode::Strict,
                                  .written = {"id", "name", "sourceNodeId", "sourceConnector", "targetNodeId",
                                              "targetConnector", "targetPort", "enabled"},
                                  .base = {{"id", "logic-wire-1"}},
                                  .ownRules = {"id"}},
      // The pair is repaired to one of the catalogue, and an empty name becomes the type.
      RecordCase<LogicNode>{.name = "LogicNode",
                            .mode = ReadMode::Strict,
                            .written = {"id", "name", "type", "category", "x", "y", "gateEnabled",
                                        "gateInverted", "forceOutputOnGateOpen", "awaitAllInputs",
                                        "inputCount", "outputSending", "triggerOnInput", "config", "notes"},
                            .samples = {{"category", "timer"},
                                        {"type", "Random Generator"},
                                        {"config",
                                         {{"minFactorOn", 2},
                                          {"maxFactorOn", 5},
                                          {"timeBaseOn", "minutes"},
                                          {"minFactorOff", 1},
                                          {"maxFactorOff", 5},
                                          {"timeBaseOff", "seconds"}}}},
                            .ownRules = {"id", "name", "type", "category"}},
      RecordCase<LogicSheet>{
          .name = "LogicSheet",
          .mode = ReadMode::Strict,
          .written = {"id", "name", "enabled", "description", "simulationMode", "gridEnabled", "gridSize",
                      "forceConnectorValueLabels", "valueLabelFadeMs", "nodes", "connections"},
          .samples = {{"nodes", Json::array({{{"id", "logic-node-1"}}})},
                      {"connections", Json::array({{{"id", "logic-wire-1"}}})}},
          .ownRules = {"id", "simulationMode"},
          .writtenAs = {{"simulationMode", "live"}}},
      RecordCase<LogicStudioSettings>{.name = "LogicStudioSettings",
                                      .mode = ReadMode::Strict,
                                      .written = {"enabled", "label", "sheets"},
                                      .samples = {{"sheets", Json::array({{{"id", "logic-sheet-1"}}})}}},
      RecordCase<SwitchScheduleSettings>{"SwitchScheduleSettings", ReadMode::Strict, {"enabled"}},
  };
  // The reference stays valid because the table is static: it is built on the first call and
  // shared by the later ones. The checks walk the whole tuple, so a new case above is tested
  // without further code. Keys in `ownRules` are skipped by the checks for missing, null,
  // wrong-kind and out-of-range values. They still take part in the round trip, where their sample
  // must differ from the default, and in the check of key order.
  return table;
}

}  // namespace

// Expands to five complete tests, so no semicolon follows. The function's name is passed, not a
// table, and each test calls it while running; the records are thus built inside a test and not
// during program start. A failure is traced to its record, and in the checks that go field by
// field also to the key, such as "AutomationStep.value". The list in `written` must match the
// default record's keys exactly, so a field added to a record or moved within it has to be changed
// there too.
RECORD_FIELD_RULE_TESTS(RecordFieldsOfAutomation, records)

}  // namespace record_fields_automation_test
