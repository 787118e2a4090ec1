/*
 * Creates the KNX engine form and the function that refreshes it in place from a later context.
 */
#include "views/inspector/PaneFormFactories.h"
#include "views/knx/KnxEnginePropertiesForm.h"

namespace orbisane::views::inspector {

PaneForm makeKnxEngineForm(const PaneFormContext& context, const FormDescription&) {
  const EngineBlockHolders& engines = context.state.engines;
  const std::string knxAddress =
      context.gatewaySettings ? context.gatewaySettings->knxAddress : std::string();
  // The gateway's KNX address, empty without gateway settings, is handed over only here; a refresh
  // passes the engine record and the address count.
  auto* form =
      new knx::KnxEnginePropertiesForm(engines.knxEngine, knxAddress, engines.knxGroupAddresses.size(),
                                       knx::knxEngineFormCallbacks(context.state, context.onHelp));
  return {form, [form](const PaneFormContext& next) {
            form->showSettings(next.state.engines.knxEngine, next.state.engines.knxGroupAddresses.size());
          }};
}

}  // namespace orbisane::views::inspector
