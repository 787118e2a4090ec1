// Where the Zigbee coordinator's form is registered: its "Configure Devices" button opens the devices
// dialog modally.
#include "views/forms/PropertyFormRegistry.h"
#include "views/zigbee/ZigbeeDevicesDialog.h"
#include "views/zigbee/ZigbeePropertiesForm.h"

namespace orbisane::views::zigbee {

namespace {

void openDevicesDialog(const ZigbeeDevicesRequest& request) {
  ZigbeeDevicesDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered =
    forms::registerPropertyForm("ZigbeePropertiesForm", zigbeePropertiesForm(openDevicesDialog));

}  // namespace

}  // namespace orbisane::views::zigbee
