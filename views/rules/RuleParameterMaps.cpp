/*
 * Builds and edits command parameters as ordered key and text pairs, handing each result back by
 * value.
 */
#include "views/rules/RuleParameterMaps.h"

#include <utility>

namespace orbisane::views::rules {

CommandParameters emptyParametersOf(const SystemCommandDefinition& command) {
  CommandParameters parameters;
  for (const std::string& key : command.parameterKeys) parameters.entries.emplace_back(key, std::string());
  return parameters;
}

CommandParameters withParameter(CommandParameters parameters, const std::string& key, std::string value) {
  // Only the first entry with the key takes the value, even an empty one; a later duplicate keeps
  // its text.
  for (auto& [held, text] : parameters.entries) {
    if (held == key) {
      text = std::move(value);
      return parameters;
    }
  }
  parameters.entries.emplace_back(key, std::move(value));
  return parameters;
}

}  // namespace orbisane::views::rules
