#pragma once

#include "core/Json.h"
#include "models/EngineBlockHolders.h"

namespace orbisane {

// What the gateway runs and how: "serverComponents", the 38 switches of its engines and services,
// and "systemFunctions", the 33 blocks that configure them, each from the engine's settings record.
class DeployEngineBlocks {
 public:
  // {"<component>": {"enabled": bool}} for the 38 components in their fixed order.
  static Json buildServerComponents(const EngineBlockHolders& engines);

  // The 33 blocks in their fixed order; every block whatever its engine's switch, none with an
  // "enabled" key of its own. The intercom devices of the SIP gateway open the pages of the
  // navigation entries.
  static Json buildSystemFunctions(const EngineBlockHolders& engines, const Json& navigationPages);
};

}  // namespace orbisane
