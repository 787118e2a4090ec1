#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/ObjectProperty.h"
#include "views/forms/Controls.h"
#include "views/forms/PropertyRows.h"

// The rows of the HVAC form that no other device form has.
namespace orbisane::views::devices {

// A number of the HVAC section. It shows the stored number in its own kind (a whole number "3", a real
// "3.0" or "0.5"); every edit writes the typed text as a real, 0 when the text is empty or no finite
// number, raised to atLeast when given. Decimal fields ask for a keyboard with a decimal point.
forms::ObjectRow realNumberRow(const NumberProperty& property, std::string caption, bool decimal,
                               std::optional<double> atLeast = std::nullopt);

// A switch without a caption above it, followed by onText while the flag is on and offText while off;
// touching it shows its help under helpCaption.
forms::ObjectRow flagToggleRow(const FlagProperty& property, std::string helpCaption, std::string onText,
                               std::string offText);

// A setting of the whole project shown among the object's fields (the HVAC system type): the
// drop-down shows the project's value (a value outside the options as an extra entry, written only
// when the user picks), and a pick of another value sets it through `set` and in `held`, which the
// visibility rules of the form read. The object itself changes nothing.
forms::ObjectRow projectSettingRow(std::string key, std::string caption, std::vector<forms::Option> options,
                                   std::shared_ptr<std::string> held,
                                   std::function<void(const std::string&)> set);

}  // namespace orbisane::views::devices
