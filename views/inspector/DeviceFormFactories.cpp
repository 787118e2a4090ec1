/*
 * Builds the switch form for the selected object from the project's Hue and Lutron settings; the
 * object is dereferenced at once, so the context must hold one.
 */
#include "views/devices/SwitchPropertiesForm.h"
#include "views/inspector/PaneFormFactories.h"

namespace orbisane::views::inspector {

PaneForm makeSwitchForm(const PaneFormContext& context, const FormDescription&) {
  auto* form = new devices::SwitchPropertiesForm(*context.object, context.state.engines.hue,
                                                 context.state.engines.lutron, objectChangeCallback(context),
                                                 context.onHelp);
  return {form, {}};
}

}  // namespace orbisane::views::inspector
