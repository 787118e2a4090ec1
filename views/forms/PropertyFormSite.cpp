/*
 * Binds a form's callbacks to the editing state, so that a form calls plain functions and does not
 * handle the state itself. The callbacks hold the state by reference, so it must outlive them.
 */
#include "views/forms/PropertyFormSite.h"

#include "document/EditorShellPageState.h"
#include "utils/KnxCsvReader.h"

namespace orbisane::forms {

FormContext formContext(const PropertyFormSite& site) {
  document::EditorShellPageState& state = site.state;
  return {
      state.engines,
      site.gatewaySettings ? site.gatewaySettings->knxAddress() : std::string(),
      site.onHelp,
      [&state](const std::string& text, int milliseconds) { state.showMessage(text, milliseconds); },
      [&state](const std::string& address) { state.updateKnxAddress(address); },
      [&state](const std::optional<std::string>& exportText) { state.importKnxGroupAddresses(exportText); },
      [&state] { state.clearKnxGroupAddresses(); },
      [&state](KnxExportTable&& table) { state.importKnxExport(std::move(table)); },
      site.gatewaySettings,
  };
}

std::function<void(const FieldEdits&)> pageChangeCallback(const PropertyFormSite& site) {
  if (site.page == nullptr) return {};
  // The id is copied, so the callback does not depend on the page pointer staying valid after the
  // selection changes.
  return [&state = site.state, pageId = site.page->id()](const FieldEdits& edits) {
    state.updatePage(pageId, edits);
  };
}

std::function<void(const FieldEdits&)> objectChangeCallback(const PropertyFormSite& site) {
  // Without an object the returned function is empty, and a caller has to test it before calling.
  if (!site.object) return {};
  return [&state = site.state, objectId = site.object->id](const FieldEdits& edits) {
    state.updateObject(objectId, edits);
  };
}

}  // namespace orbisane::forms
