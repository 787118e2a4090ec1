/*
 * Builds the page and gateway forms and pairs each with a function that refreshes it from a later
 * context.
 */
#include "views/inspector/PaneFormFactories.h"

#include <optional>

#include "views/forms/PagePropertiesForm.h"
#include "views/gateway/GatewayPropertiesForm.h"

namespace orbisane::views::inspector {

namespace {

// Without an open project there is no seed, which the form receives as an empty optional.
std::optional<GatewaySeed> savedGateway(const document::EditorShellPageState& state) {
  if (!state.project) return std::nullopt;
  return state.project->gateway;
}

// The gateway form's edits go to the editing state; its users dialog offers the project's pages.
gateway::GatewayFormCallbacks gatewayCallbacks(const PaneFormContext& context) {
  document::EditorShellPageState& state = context.state;
  gateway::GatewayFormCallbacks callbacks;
  // The callbacks capture the editing state by reference, so it must outlive the form.
  callbacks.edited = [&state](GatewaySeed values) { state.gatewayFormEdited(std::move(values)); };
  callbacks.onHelp = context.onHelp;
  // The list is looked up at each call, so later changes show; the explicit return type avoids
  // returning a copy.
  callbacks.panels = [&state]() -> const std::vector<PanelSpec>& { return state.panels; };
  callbacks.pages = [&state]() -> const std::vector<PageSpec>& { return state.pages; };
  return callbacks;
}

}  // namespace

PaneForm makePageForm(const PaneFormContext& context, const FormDescription&) {
  auto* form = new PagePropertiesForm(*context.page, pageChangeCallback(context));
  return {form, [form](const PaneFormContext& next) {
            // A refresh may come with no page selected; the form then keeps what it shows.
            if (next.page != nullptr) form->showPage(*next.page);
          }};
}

PaneForm makeGatewayForm(const PaneFormContext& context, const FormDescription&) {
  auto* form = new gateway::GatewayPropertiesForm(savedGateway(context.state), gatewayCallbacks(context));
  return {form, [form](const PaneFormContext& next) { form->showSeed(savedGateway(next.state)); }};
}

}  // namespace orbisane::views::inspector
