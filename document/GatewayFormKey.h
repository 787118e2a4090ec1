#pragma once

#include <functional>

#include "models/GatewaySeed.h"

namespace orbisane::document {

// The editor's handle on the gateway properties form. While the form exists (the inspector keeps it
// built, hidden unless the gateway node is selected) it puts here the reader of its live settings,
// so that a save writes what the user is typing.
struct GatewayFormKey {
  std::function<GatewaySeed()> currentSnapshot;  // empty while there is no form
};

}  // namespace orbisane::document
