// Where the power flow manager's form is registered, with the loads dialog its button opens modally.
#include "views/energy/PowerFlowLoadsDialog.h"
#include "views/energy/PowerFlowManagerPropertiesForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::energy {

namespace {

void openLoadsDialog(const PowerFlowLoadsRequest& request) {
  PowerFlowLoadsDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered = forms::registerPropertyForm("PowerFlowManagerPropertiesForm",
                                                    powerFlowManagerPropertiesForm(openLoadsDialog));

}  // namespace

}  // namespace orbisane::views::energy
