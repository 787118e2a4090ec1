/*
 * Connects the property forms to the editing state. paneFormSite packs the values a form reads
 * together with the callbacks it writes through, and makePaneForm passes that context to the
 * factory registered for the form or falls back to a placeholder. The callbacks hold the state by
 * reference, so it must outlive whatever keeps a context.
 */
#include "views/inspector/PropertiesPaneForms.h"

#include "document/EditorShellPageState.h"
#include "utils/KnxCsvReader.h"
#include "views/commands/CommandPickerDialog.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/inspector/PaneCommandPickerInputs.h"
#include "views/inspector/PropertiesPanePlaceholder.h"

namespace orbisane::views::inspector {

namespace {

// The page and object callbacks are set only when there is a page or an object to edit; the others
// are set every time.
forms::FormEditing editingOf(document::EditorShellPageState& state, const PageSpec* page,
                             const SmartObjectPtr& object) {
  forms::FormEditing edit;
  edit.engines = [&state](const std::function<void(EngineBlockHolders&)>& store, SaveRule rule) {
    state.updateEngines(store, rule);
  };
  // The id is copied into the callback because the page pointer may no longer be valid when an
  // edit arrives.
  if (page != nullptr)
    edit.page = [&state, id = page->id()](const FieldEdits& edits) { state.updatePage(id, edits); };
  if (object)
    edit.object = [&state, id = object->id](const FieldEdits& edits) { state.updateObject(id, edits); };
  edit.gateway = [&state](const FieldEdits& edits) { state.gatewayFormEdited(edits); };
  edit.defaultHvacSystemType = [&state](const std::string& type) { state.updateDefaultHvacSystemType(type); };
  edit.createIrRemote = [&state](const IrDevice& device) { state.createIrRemote(device); };
  edit.createAppletvRemote = [&state](const AppleTvDevice& device) { state.createAppletvRemote(device); };
  return edit;
}

}  // namespace

PaneFormContext paneFormSite(document::EditorShellPageState& state, forms::HelpCallback onHelp,
                             QString nodeId, const PageSpec* page, SmartObjectPtr object,
                             std::optional<GatewaySeed> gatewaySettings) {
  // The values are matched to the members of FormContext by position, so their order here must
  // follow the order there.
  forms::FormContext context{
      state.engines,
      state.panels,
      state.pages,
      state.objects,
      gatewaySettings ? gatewaySettings->knxAddress() : std::string(),
      onHelp,
      [&state](const std::string& text, int milliseconds) { state.showMessage(text, milliseconds); },
      [&state](const std::string& address) { state.updateKnxAddress(address); },
      [&state](const std::optional<std::string>& exportText) { state.importKnxGroupAddresses(exportText); },
      [&state] { state.clearKnxGroupAddresses(); },
      // Bound to the project open now: an export that is read after another project was opened,
      // created or closed is dropped.
      [&state, generation = state.projectGeneration](KnxExportTable&& table) {
        // A read started at generation 4 that ends when the state is at 5 is dropped, so its table
        // cannot land in the wrong project.
        if (state.projectGeneration == generation) state.importKnxExport(std::move(table));
      },
      gatewaySettings,
  };
  PaneFormContext site{std::move(context)};
  site.nodeId = nodeId;
  site.page = page;
  site.object = object;
  // Taken from the project itself, whereas gatewaySettings comes from the caller, so the two can
  // differ. It keeps its default when no project is open.
  if (state.project) site.savedGateway = state.project->gateway();
  site.edit = editingOf(state, page, object);
  // The picker's inputs are made when it opens, from the project as it is then.
  site.pickCommand = [&state, onHelp, nodeId, object](const CommandPickRequest& request, bool objectsAndUsers,
                                                      QWidget* parent) {
    // Node id and object are the ones this context was made with; the lists and gateway settings
    // are read anew. The inner paneFormSite call only stores another pickCommand without running
    // it, so this does not recurse endlessly.
    const auto inputs = [&state, onHelp, nodeId, object, objectsAndUsers] {
      const PaneFormContext now =
          paneFormSite(state, onHelp, nodeId, nullptr, object, state.liveGatewaySettings());
      return paneCommandPickerInputs(now, objectsAndUsers);
    };
    commands::commandPickerOpener(inputs, parent)(request);
  };
  return site;
}

// Uses the same lookup as makePaneForm: false means that the description would get the
// placeholder.
bool isWritten(const FormDescription& description) {
  return forms::registeredPropertyForm(description.form) != nullptr;
}

PaneForm makePaneForm(const PaneFormContext& context, const FormDescription& description) {
  if (const forms::PropertyFormFactory* make = forms::registeredPropertyForm(description.form)) {
    return (*make)(context);
  }
  return placeholderForm(description);
}

}  // namespace orbisane::views::inspector
