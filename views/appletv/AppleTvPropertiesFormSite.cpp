// Where the Apple TV form is registered: its button opens the Apple TV dialog modally, whose "Create
// remote page" has the editing state make the page. That page then shows in the pane in place of the
// form, so what the dialog hands back afterwards goes to the editing state directly.
#include "document/EditorShellPageState.h"
#include "views/appletv/AppleTvDialog.h"
#include "views/appletv/AppleTvPropertiesForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::appletv {

namespace {

forms::PropertyForm makeForm(const forms::PropertyFormSite& site) {
  document::EditorShellPageState* state = &site.state;
  return appleTvPropertiesForm(
      [state](AppleTvDialogRequest request) {
        request.onCreateRemote = [state](const AppleTvDevice& device) { state->createAppletvRemote(device); };
        AppleTvDialog dialog(request, request.parent);
        dialog.exec();
      },
      [state](const AppleTvSettings& settings) {
        state->updateEngine(&EngineBlockHolders::appletv, settings);
      })(site);
}

const bool registered = forms::registerPropertyForm("AppleTvPropertiesForm", makeForm);

}  // namespace

}  // namespace orbisane::views::appletv
