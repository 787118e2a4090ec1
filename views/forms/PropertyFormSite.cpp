#include "views/forms/PropertyFormSite.h"

namespace orbisane::forms {

FormContext formContext(const PropertyFormSite& site) {
  document::EditorShellPageState& state = site.state;
  return {
      state.engines,
      site.gatewaySettings ? site.gatewaySettings->knxAddress : std::string(),
      site.onHelp,
      [&state](const std::string& text, int milliseconds) { state.showMessage(text, milliseconds); },
      [&state](const std::string& address) { state.updateKnxAddress(address); },
      [&state](const std::optional<std::string>& exportText) { state.importKnxGroupAddresses(exportText); },
      [&state] { state.clearKnxGroupAddresses(); },
  };
}

std::function<void(const PageChanges&)> pageChangeCallback(const PropertyFormSite& site) {
  if (site.page == nullptr) return {};
  return [&state = site.state, pageId = site.page->id](const PageChanges& changes) {
    state.updatePage(pageId, changes);
  };
}

std::function<void(const document::EditorShellPageState::ObjectChanges&)> objectChangeCallback(
    const PropertyFormSite& site) {
  if (!site.object) return {};
  return [&state = site.state,
          objectId = site.object->id](const document::EditorShellPageState::ObjectChanges& changes) {
    state.updateObject(objectId, changes);
  };
}

}  // namespace orbisane::forms
