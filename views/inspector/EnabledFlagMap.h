#pragma once

#include "models/EngineBlockHolders.h"
#include "orbisane_app_export.h"
#include "views/inspector/GatewayTreeRows.h"

namespace orbisane::views::inspector {

// The badges of the gateway tree from the engine records of the open project: 38 entries, one per
// interface, engine, sun-times section and internal service.
ORBISANE_APP_EXPORT EnabledFlags enabledFlagMap(const EngineBlockHolders& engines);

}  // namespace orbisane::views::inspector
