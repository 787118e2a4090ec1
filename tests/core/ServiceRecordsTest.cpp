// The records of the formula engine, the automations, the rule gateway and the switch-schedule
// master: their reading rules, the key order they write, the ids and factories, and the deploy
// entries.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "models/AutomationSettings.h"
#include "models/FormulaEngineSettings.h"
#include "models/RuleGatewaySettings.h"
#include "models/SwitchScheduleSettings.h"
#include "utils/JsonRead.h"

namespace service_records_test {

using namespace orbisane;

namespace {

Json parse(const char* text) { return Json::parse(text); }

template <class Record>
std::string roundTrip(const char* json) {
  return Record::fromJson(parse(json)).toJson().dump();
}

}  // namespace

TEST(ServiceRecords, MissingBlocksReadAsTheDefaults) {
  const std::pair<std::string, std::string> cases[] = {
      {roundTrip<FormulaEngineSettings>("{}"),
       R"({"enabled":false,"label":"Formula Engine","expressions":[]})"},
      {roundTrip<AutomationSettings>("{}"), R"({"enabled":false,"label":"Automation","automations":[]})"},
      {roundTrip<RuleGatewaySettings>("{}"),
       R"({"enabled":false,"label":"Rule Gateway","evaluationMode":"on-telegram","rules":[]})"},
      {roundTrip<SwitchScheduleSettings>("{}"), R"({"enabled":false})"},
      {roundTrip<RuleGatewaySettings>(R"({"label":null,"rules":null})"),
       R"({"enabled":false,"label":"Rule Gateway","evaluationMode":"on-telegram","rules":[]})"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(ServiceRecords, ItemsWithOnlyAnIdReadWithTheirDefaultsInKeyOrder) {
  const std::pair<std::string, std::string> cases[] = {
      {roundTrip<FormulaExpression>(R"({"id":"f"})"),
       R"({"id":"f","name":"Formula 1","enabled":true,"expression":"a","outputSending":"on-change",)"
       R"("outputGroup":"","outputDataType":"14.001","variables":[]})"},
      {roundTrip<FormulaVariable>(R"({"id":"v","name":""})"),
       R"({"id":"v","name":"","label":"Variable 1","groupAddress":"","dataType":"14.001",)"
       R"("startupValueMode":"read-current","triggerComputation":true})"},
      {roundTrip<AutomationItem>(R"({"id":"a"})"),
       R"({"id":"a","name":"Automation","enabled":true,"triggerGroupAddress":"","dataType":"1.001",)"
       R"("triggerValue":"1","onRetrigger":"restart","steps":[]})"},
      {roundTrip<AutomationStep>(R"({"id":"s"})"),
       R"({"id":"s","kind":"send-knx-value","groupAddress":"","dataType":"1.001","value":"1",)"
       R"("durationFactor":1.0,"durationTimeBase":"seconds"})"},
      {roundTrip<AutomationStep>(R"({"durationTimeBase":"hours","durationFactor":2,"id":"s"})"),
       R"({"id":"s","kind":"send-knx-value","groupAddress":"","dataType":"1.001","value":"1",)"
       R"("durationFactor":2.0,"durationTimeBase":"hours"})"},
      {roundTrip<RuleGatewayItem>(R"({"id":"r","dataType":"99.9"})"),
       R"({"id":"r","name":"KNX rule","valueId":"rule:knx_rule","groupAddress":"","dataType":"99.9","conditions":[]})"},
      {roundTrip<RuleCondition>(
           R"({"id":"c","operator":"between","commandParameters":{"value":5,"groupAddress":null,"on":true}})"),
       R"({"id":"c","enabled":false,"commandId":"knx-send-bit-dpt-1","operator":"between","compareValue":"",)"
       R"("commandParameters":{"value":"5","groupAddress":"","on":"true"}})"},
      {roundTrip<RuleGatewaySettings>(R"({"evaluationMode":"sometimes","own":[1]})"),
       R"({"enabled":false,"label":"Rule Gateway","evaluationMode":"sometimes","rules":[],"own":[1]})"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(ServiceRecords, WrongKindsAndMissingIdsFailTheRead) {
  const std::vector<std::function<void()>> failing = {
      [] { FormulaEngineSettings::fromJson(parse(R"({"expressions":[{"name":"x"}]})")); },
      [] {
        FormulaEngineSettings::fromJson(parse(R"({"expressions":[{"id":"f","variables":[{"id":7}]}]})"));
      },
      [] { FormulaEngineSettings::fromJson(parse(R"({"expressions":[{"id":"f","variables":[{}]}]})")); },
      [] { FormulaEngineSettings::fromJson(parse(R"({"expressions":{}})")); },
      [] {
        AutomationSettings::fromJson(
            parse(R"({"automations":[{"id":"a","steps":[{"id":"s","durationFactor":"2"}]}]})"));
      },
      [] {
        AutomationSettings::fromJson(parse(R"({"automations":[{"id":"a","steps":[{"kind":"pause"}]}]})"));
      },
      [] { AutomationSettings::fromJson(parse(R"({"automations":[3]})")); },
      [] { RuleGatewaySettings::fromJson(parse(R"({"enabled":"true"})")); },
      [] { RuleGatewaySettings::fromJson(parse(R"({"rules":{}})")); },
      [] {
        RuleGatewaySettings::fromJson(parse(R"({"rules":[{"id":"r","conditions":[{"enabled":true}]}]})"));
      },
      [] {
        RuleGatewaySettings::fromJson(
            parse(R"({"rules":[{"id":"r","conditions":[{"id":"c","commandParameters":[]}]}]})"));
      },
      [] { SwitchScheduleSettings::fromJson(parse(R"({"enabled":1})")); },
  };
  for (std::size_t i = 0; i < failing.size(); ++i) EXPECT_THROW(failing[i](), JsonTypeError) << i;
}

TEST(ServiceRecords, FactoriesAndIds) {
  const FormulaExpression formula = createFormulaExpression(2);
  EXPECT_TRUE(formula.id().starts_with("formula-expression-"));
  EXPECT_EQ(formula.name(), "Formula 3");
  ASSERT_EQ(formula.variables().size(), 1u);
  EXPECT_EQ(formula.variables()[0].name(), "a");
  EXPECT_EQ(formula.variables()[0].label(), "Variable 1");
  const std::tuple<int, const char*, const char*> variables[] = {
      {1, "b", "Variable 2"}, {25, "z", "Variable 26"}, {30, "z", "Variable 31"}};
  for (const auto& [index, name, label] : variables) {
    const FormulaVariable v = createFormulaVariable(index);
    EXPECT_TRUE(v.id().starts_with("formula-variable-"));
    EXPECT_EQ(v.name(), name);
    EXPECT_EQ(v.label(), label);
  }

  const AutomationItem automation = createAutomationItem(3);
  EXPECT_TRUE(automation.id().starts_with("automation-item-"));
  EXPECT_EQ(automation.name(), "Automation 3");
  ASSERT_EQ(automation.steps().size(), 1u);
  EXPECT_TRUE(automation.steps()[0].id().starts_with("automation-step-"));

  std::set<std::string> ids;
  for (int i = 0; i < 20; ++i) {
    ids.insert(newFormulaExpressionId());
    ids.insert(newFormulaVariableId());
    ids.insert(newAutomationItemId());
    ids.insert(newAutomationStepId());
    ids.insert(newRuleGatewayItemId());
    ids.insert(newRuleConditionId());
  }
  EXPECT_EQ(ids.size(), 120u);
}

TEST(ServiceRecords, StepDescriptions) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"id":"s","kind":"pause","durationFactor":2})", "Pause 2 s"},
      {R"({"id":"s","kind":"pause","durationFactor":0.5,"durationTimeBase":"minutes"})", "Pause 0.5 min"},
      {R"({"id":"s","kind":"pause","durationFactor":1.5,"durationTimeBase":"milliseconds"})", "Pause 1.5 ms"},
      {R"({"id":"s","kind":"pause","durationFactor":3,"durationTimeBase":"hours"})", "Pause 3 hours"},
      {R"({"id":"s","value":"0","groupAddress":"1/2/3"})", "Send 0 -> 1/2/3"},
      {R"({"id":"s","value":"0"})", "Send 0 -> (no group)"},
      {R"({"id":"s","kind":"wait","value":"7","groupAddress":"2/2/2"})", "Send 7 -> 2/2/2"},
  };
  for (const auto& [json, text] : cases)
    EXPECT_EQ(AutomationStep::fromJson(parse(json)).describe(), text) << json;
}

TEST(ServiceRecords, NewRulesGetThreeSlotsAndAValueIdNoOtherRuleHas) {
  std::vector<RuleGatewayItem> rules = {createRuleGatewayItem({})};
  EXPECT_EQ(rules[0].name(), "KNX rule 1");
  EXPECT_EQ(rules[0].valueId(), "rule:knx_rule_1");
  EXPECT_EQ(ruleSystemValueId(rules[0]), "system:rule:knx_rule_1");
  rules.push_back(createRuleGatewayItem(rules));
  const RuleGatewayItem third = createRuleGatewayItem(rules);
  EXPECT_EQ(third.name(), "KNX rule 3");
  EXPECT_EQ(third.valueId(), "rule:knx_rule_3");
  Json conditions = third.toJson()["conditions"];
  for (Json& slot : conditions) {
    EXPECT_TRUE(slot["id"].get<std::string>().starts_with("rule-condition-"));
    slot.erase("id");
  }
  EXPECT_EQ(conditions.dump(),
            R"([{"enabled":true,"commandId":"knx-send-bit-dpt-1","operator":"any","compareValue":"",)"
            R"("commandParameters":{"groupAddress":"","value":"1"}},)"
            R"({"enabled":false,"commandId":"knx-send-bit-dpt-1","operator":"equals","compareValue":"1",)"
            R"("commandParameters":{"groupAddress":"","value":"1"}},)"
            R"({"enabled":false,"commandId":"knx-send-bit-dpt-1","operator":"equals","compareValue":"2",)"
            R"("commandParameters":{"groupAddress":"","value":"2"}}])");

  // Two rules, the first removed: the next count would repeat rule 2's value id, so it is skipped.
  rules.erase(rules.begin());
  const RuleGatewayItem next = createRuleGatewayItem(rules);
  EXPECT_EQ(next.valueId(), "rule:knx_rule_3");
  EXPECT_EQ(next.name(), "KNX rule 3");
  rules[0] = rules[0].with(&RuleGatewayItem::valueId, "rule:knx_rule_3");
  rules.push_back(createRuleGatewayItem({}));  // rule:knx_rule_1
  rules.back() = rules.back().with(&RuleGatewayItem::valueId, "rule:knx_rule_4");
  EXPECT_EQ(createRuleGatewayItem(rules).valueId(), "rule:knx_rule_5");

  const RuleGatewayItem prefixed = RuleGatewayItem{}.with(&RuleGatewayItem::valueId, "system:rule:x");
  EXPECT_EQ(ruleSystemValueId(prefixed), "system:rule:x");
}

TEST(ServiceRecords, DeployEntriesCarryTheItemsButNotTheServicesFlag) {
  const char* formulas = R"({"enabled":true,"label":"F","expressions":[{"id":"f","enabled":false}]})";
  EXPECT_EQ(FormulaEngineSettings::fromJson(parse(formulas)).toDeployJson().dump(),
            R"({"label":"F","expressions":[{"id":"f","name":"Formula 1","enabled":false,"expression":"a",)"
            R"("outputSending":"on-change","outputGroup":"","outputDataType":"14.001","variables":[]}]})");
  const AutomationSettings automation =
      AutomationSettings::fromJson(parse(R"({"enabled":true,"label":"A","automations":[{"id":"a"}]})"));
  EXPECT_EQ(automation.toDeployJson().dump(),
            Json({{"label", "A"}, {"automations", automation.toJson()["automations"]}}).dump());
  const RuleGatewaySettings rules = RuleGatewaySettings::fromJson(
      parse(R"({"enabled":true,"evaluationMode":"on-change","rules":[{"id":"r"}]})"));
  EXPECT_EQ(rules.toDeployJson().dump(),
            R"({"label":"Rule Gateway","evaluationMode":"on-change","rules":[{"id":"r","name":"KNX rule",)"
            R"("valueId":"rule:knx_rule","groupAddress":"","dataType":"1.001","conditions":[]}]})");
}

TEST(ServiceRecords, SwitchingAServiceSavesAtOnceAndOtherEditsWait) {
  const RuleGatewaySettings held;
  EXPECT_EQ(RuleGatewaySettings::saveRuleOfReplacing(held, held.with(&RuleGatewaySettings::enabled, true)),
            SaveRule::AtOnce);
  EXPECT_EQ(RuleGatewaySettings::saveRuleOfReplacing(
                held, held.with(&RuleGatewaySettings::rules, {createRuleGatewayItem({})})),
            SaveRule::Autosave);
  EXPECT_EQ(SwitchScheduleSettings::saveRuleOf(&SwitchScheduleSettings::enabled), SaveRule::AtOnce);
  EXPECT_EQ(FormulaEngineSettings::saveRuleOf(&FormulaEngineSettings::label), SaveRule::Autosave);
  EXPECT_EQ(AutomationSettings::saveRuleOf(&AutomationSettings::enabled), SaveRule::AtOnce);
}

}  // namespace service_records_test
