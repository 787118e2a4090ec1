#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"

// The written property forms by name. Each form registers itself when the application library loads,
// at namespace scope in its own source file, under the name by which the properties pane's dispatch
// knows it, with what makes its factory:
//
//   const bool registered = registerPropertyForm("ModbusTcpPropertiesForm", [] {
//     return engineForm<&EngineBlockHolders::modbusTcp>({"modbus-tcp-properties", "Modbus TCP", kHelp},
//     table);
//   });
//
// The factory, with the form's table, is made when the form is first asked for: the start builds none
// of the tables, and a session builds only those of the forms it shows. A form that is not registered
// shows as the pane's stand-in for a form still to come.
namespace orbisane::forms {

using PropertyFormMaker = std::function<PropertyFormFactory()>;

ORBISANE_APP_EXPORT bool registerPropertyForm(std::string_view form, PropertyFormMaker make);
// The factory of the form, made at the first call; nullptr while the form is still to come (an empty
// maker or factory counts as none).
ORBISANE_APP_EXPORT const PropertyFormFactory* registeredPropertyForm(std::string_view form);
// The names of every registered form, in name order.
ORBISANE_APP_EXPORT std::vector<std::string> registeredPropertyForms();

}  // namespace orbisane::forms
