/*
 * Hands out tables that pair a stored value with its shown text, and tests one operator by its
 * stored value. Each table is a function-local static: the first call builds it, later calls
 * return the same object, and a caller may keep the reference while the program runs.
 */
#include "data/RuleGatewayTexts.h"

namespace orbisane {

const std::vector<StoredAndShown>& ruleEvaluationModes() {
  static const std::vector<StoredAndShown> modes = {
      {"on-telegram", "When a KNX telegram is received"},
      {"on-change", "Only when the value changes"},
  };
  return modes;
}

const std::vector<StoredAndShown>& ruleConditionOperators() {
  static const std::vector<StoredAndShown> operators = {
      {"any", "Send always"},
      {"equals", "Send if equal"},
      {"not-equals", "Send if not equal"},
      {"greater-than", "Send if greater than"},
      {"greater-or-equal", "Send if greater or equal"},
      {"less-than", "Send if less than"},
      {"less-or-equal", "Send if less or equal"},
      {"contains", "Send if contains"},
      {"changed", "Send if changed"},
  };
  return operators;
}

// The match is exact and case-sensitive: "changed" gives true, while "equals", an empty text or an
// unknown operator gives false. Both literals must stay equal to the stored values in
// ruleConditionOperators.
bool ruleOperatorIgnoresCompareValue(std::string_view op) { return op == "any" || op == "changed"; }

const std::vector<StoredAndShown>& knxValueDatapointTypes() {
  static const std::vector<StoredAndShown> types = {
      {"1.001", "1.001 - Switch (boolean)"},  {"5.001", "5.001 - Percent"},
      {"5.010", "5.010 - Counter pulses"},    {"7.001", "7.001 - Unsigned 2-byte"},
      {"8.001", "8.001 - Signed 2-byte"},     {"9.001", "9.001 - 2-byte float"},
      {"12.001", "12.001 - Unsigned 4-byte"}, {"13.001", "13.001 - Signed 4-byte"},
      {"14.001", "14.001 - 4-byte float"},    {"16.001", "16.001 - Text"},
  };
  return types;
}

}  // namespace orbisane
