#pragma once

#include <string_view>

#include "models/CloudPolicies.h"
#include "models/RecordFields.h"

namespace orbisane {

// The gateway's fields that the new-project wizard fills as well, each declared once for the gateway
// settings (GatewaySeed), the wizard's result and the wizard's own values.
struct GatewayFields {
  // The cloud connection policy: "Local" until chosen, one of the four policies.
  static constexpr SharedField<std::string_view> cloudPolicy{"cloudPolicy", kCloudPolicies[0],
                                                             kCloudPolicies};
  // Whether the gateway sends its date and time on the bus: on until switched off.
  static constexpr SharedField<bool> timeServerEnabled{"timeServerEnabled", true};
};

}  // namespace orbisane
