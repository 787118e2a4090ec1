#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbisane {

// The fixed list of commands the gateway runs on request. Constant data, never stored in a project:
// an object that uses a command stores "systemCommandId", "systemCommandCategory" and
// "commandParameters".
struct SystemCommandCategory {
  std::string id;
  std::string title;
};

struct SystemCommandDefinition {
  std::string id;
  std::string category;  // the id of its category
  std::string title;
  std::string description;
  std::vector<std::string> parameterKeys;
};

// The 18 categories in picker order.
const std::vector<SystemCommandCategory>& systemCommandCategories();

// The 82 commands in catalogue order.
const std::vector<SystemCommandDefinition>& systemCommandDefinitions();

// The first command whose id equals the given text exactly (case counts), or nullptr.
const SystemCommandDefinition* getSystemCommandDefinition(std::optional<std::string_view> id);

}  // namespace orbisane
