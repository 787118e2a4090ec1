#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"

// The written property forms by name. Each form registers itself when the application library loads,
// at namespace scope in its own source file, under the name by which the properties pane's dispatch
// knows it:
//
//   const bool registered = registerPropertyForm(
//       "ModbusTcpPropertiesForm",
//       engineForm<&EngineBlockHolders::modbusTcp>({"modbus-tcp-properties", "Modbus TCP", kHelp}, table));
//
// A form that is not registered shows as the pane's stand-in for a form still to come.
namespace orbisane::forms {

ORBISANE_APP_EXPORT bool registerPropertyForm(std::string_view form, PropertyFormFactory make);
// The factory of the form; nullptr while the form is still to come (an empty factory counts as none).
ORBISANE_APP_EXPORT const PropertyFormFactory* registeredPropertyForm(std::string_view form);
// The names of every registered form, in name order.
ORBISANE_APP_EXPORT std::vector<std::string> registeredPropertyForms();

}  // namespace orbisane::forms
