// Where the AC manager's form is registered, with the units dialog its button opens modally.
#include "views/energy/AcManagerPropertiesForm.h"
#include "views/energy/AcUnitsDialog.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::energy {

namespace {

void openUnitsDialog(const AcUnitsRequest& request) {
  AcUnitsDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered =
    forms::registerPropertyForm("AcManagerPropertiesForm", acManagerPropertiesForm(openUnitsDialog));

}  // namespace

}  // namespace orbisane::views::energy
