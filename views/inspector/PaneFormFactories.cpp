#include "views/inspector/PaneFormFactories.h"

#include <optional>

#include "views/forms/PagePropertiesForm.h"
#include "views/gateway/GatewayPropertiesForm.h"

namespace orbisane::views::inspector {

namespace {

std::optional<GatewaySeed> savedGateway(const document::EditorShellPageState& state) {
  if (!state.project) return std::nullopt;
  return state.project->gateway;
}

}  // namespace

PaneForm makePageForm(const PaneFormContext& context, const FormDescription&) {
  auto* form = new PagePropertiesForm(*context.page, pageChangeCallback(context));
  return {form, [form](const PaneFormContext& next) {
            if (next.page != nullptr) form->showPage(*next.page);
          }};
}

PaneForm makeGatewayForm(const PaneFormContext& context, const FormDescription&) {
  auto* form = new gateway::GatewayPropertiesForm(context.state, savedGateway(context.state), context.onHelp,
                                                  context.state.panels, context.state.pages);
  return {form, [form](const PaneFormContext& next) { form->showSeed(savedGateway(next.state)); }};
}

}  // namespace orbisane::views::inspector
