// Where the gate controller's form is registered, with the Gates dialog its button opens modally.
#include "views/forms/PropertyFormRegistry.h"
#include "views/utility/GateControllerDialog.h"
#include "views/utility/GateControllerPropertiesForm.h"

namespace orbisane::views::utility {

namespace {

void openGatesDialog(const GatesRequest& request) {
  GateControllerDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered = forms::registerPropertyForm("GateControllerPropertiesForm",
                                                    gateControllerPropertiesForm(openGatesDialog));

}  // namespace

}  // namespace orbisane::views::utility
