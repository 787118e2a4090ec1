// Where the watering manager's form is registered: its Configure Zones button opens the zones editor
// modally.
#include "views/forms/PropertyFormRegistry.h"
#include "views/utility/WateringManagerPropertiesForm.h"
#include "views/utility/WateringZonesDialog.h"

namespace orbisane::views::utility {

namespace {

void openZones(const ConfigureListRequest<WateringZone>& request) {
  WateringZonesDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered =
    forms::registerPropertyForm("WateringManagerPropertiesForm", wateringManagerPropertiesForm(openZones));

}  // namespace

}  // namespace orbisane::views::utility
