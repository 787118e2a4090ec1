#include "views/gateway/GatewayPropertiesFormSite.h"

#include "document/EditorShellPageState.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/gateway/UsersDialog.h"

namespace orbisane::views::gateway {

GatewayFormCallbacks gatewayFormCallbacks(document::EditorShellPageState& state, forms::HelpCallback onHelp) {
  GatewayFormCallbacks callbacks;
  callbacks.edited = [&state](const FieldEdits& edits) { state.gatewayFormEdited(edits); };
  callbacks.onHelp = std::move(onHelp);
  callbacks.editUsers = [&state](std::vector<SimpleUser>& users, QWidget* parent) {
    UsersDialog dialog(users, state.panels, state.pages, parent);
    dialog.exec();
  };
  return callbacks;
}

// The gateway form of the properties pane: made once for the pane and handed the project's gateway
// settings on refresh.
namespace {

std::optional<GatewaySeed> savedGateway(const document::EditorShellPageState& state) {
  if (!state.project) return std::nullopt;
  return state.project->gateway();
}

const bool registered =
    forms::registerPropertyForm("GatewayPropertiesForm", [](const forms::PropertyFormSite& site) {
      auto* form =
          new GatewayPropertiesForm(savedGateway(site.state), gatewayFormCallbacks(site.state, site.onHelp));
      return forms::PropertyForm{
          form, [form](const forms::PropertyFormSite& next) { form->showSeed(savedGateway(next.state)); }};
    });

}  // namespace

}  // namespace orbisane::views::gateway
