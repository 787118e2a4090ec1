/*
 * Keeps one entry per form name: a maker, run when the form is first looked up, and the factory it
 * made, reused by later lookups.
 */
#include "views/forms/PropertyFormRegistry.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace orbisane::forms {

namespace {

// A registered form: what makes its factory, and the factory once made.
struct Registration {
  PropertyFormMaker make;
  std::optional<PropertyFormFactory> factory;
};

std::map<std::string, Registration, std::less<>>& registry() {
  // Built at the first call, so a registration that runs while another source file's globals are
  // set up finds the map ready.
  static std::map<std::string, Registration, std::less<>> forms;
  return forms;
}

}  // namespace

bool registerPropertyForm(std::string_view form, PropertyFormMaker make) {
  // A second registration of a name replaces the first and drops its factory, so a pointer
  // returned for it earlier is no longer valid.
  registry().insert_or_assign(std::string(form), Registration{std::move(make), std::nullopt});
  return true;
}

const PropertyFormFactory* registeredPropertyForm(std::string_view form) {
  auto& forms = registry();
  const auto found = forms.find(form);
  if (found == forms.end() || !found->second.make) return nullptr;
  Registration& registration = found->second;
  // An empty factory is kept as well, so the maker is not run again.
  if (!registration.factory) registration.factory = registration.make();
  return *registration.factory ? &*registration.factory : nullptr;
}

std::vector<std::string> registeredPropertyForms() {
  std::vector<std::string> names;
  for (const auto& [name, registration] : registry()) {
    if (registration.make) names.push_back(name);
  }
  return names;
}

}  // namespace orbisane::forms
