#include "views/forms/PropertyFormRegistry.h"

#include <map>
#include <string>
#include <utility>

namespace orbisane::forms {

namespace {

std::map<std::string, PropertyFormFactory, std::less<>>& registry() {
  static std::map<std::string, PropertyFormFactory, std::less<>> forms;
  return forms;
}

}  // namespace

bool registerPropertyForm(std::string_view form, PropertyFormFactory make) {
  registry().insert_or_assign(std::string(form), std::move(make));
  return true;
}

const PropertyFormFactory* registeredPropertyForm(std::string_view form) {
  const auto& forms = registry();
  const auto found = forms.find(form);
  return found == forms.end() || !found->second ? nullptr : &found->second;
}

std::vector<std::string> registeredPropertyForms() {
  std::vector<std::string> names;
  for (const auto& [name, make] : registry()) {
    if (make) names.push_back(name);
  }
  return names;
}

}  // namespace orbisane::forms
