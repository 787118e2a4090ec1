// Where the water tank pump control's form is registered, with the tanks editor its button opens
// modally.
#include "views/forms/PropertyFormRegistry.h"
#include "views/utility/TanksDialog.h"
#include "views/utility/WaterTankPumpControlPropertiesForm.h"

namespace orbisane::views::utility {

namespace {

void openTanksDialog(const TanksRequest& request) {
  TanksDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered = forms::registerPropertyForm("WaterTankPumpControlPropertiesForm",
                                                    waterTankPumpControlPropertiesForm(openTanksDialog));

}  // namespace

}  // namespace orbisane::views::utility
