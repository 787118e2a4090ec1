#pragma once

#include <functional>
#include <vector>

#include "models/KnxGroupAddress.h"
#include "models/ZigbeeDevice.h"
#include "orbisane_app_export.h"
#include "services/GatewayLink.h"
#include "views/forms/PropertyFormSite.h"

class QWidget;

namespace orbisane::views::zigbee {

// What the devices dialog is opened with: the coordinator's devices as the project holds them, the
// project's imported group addresses, the gateway as edited, the window to sit over and the callback
// that takes every new list.
struct ZigbeeDevicesRequest {
  std::vector<ZigbeeDevice> devices;
  std::vector<KnxGroupAddress> knxGroupAddresses;
  GatewayLink gateway;
  QWidget* parent = nullptr;
  std::function<void(const std::vector<ZigbeeDevice>&)> onChanged;
};

// Opens the devices dialog (modally) for the request.
using OpenZigbeeDevices = std::function<void(const ZigbeeDevicesRequest&)>;

// The Zigbee coordinator's form of the Server tree ("zigbee-properties"), its "Configure Devices"
// button opening the devices dialog through `openDevices` (wired where the form is registered).
ORBISANE_APP_EXPORT forms::PropertyFormFactory zigbeePropertiesForm(OpenZigbeeDevices openDevices);

}  // namespace orbisane::views::zigbee
