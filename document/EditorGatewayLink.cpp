// The gateway link of the editing state.
#include "document/EditorShellPageState.h"
#include "services/GatewayLink.h"

namespace orbisane::document {

GatewayLink EditorShellPageState::gatewayLink() const { return GatewayLink::of(liveGatewaySettings()); }

}  // namespace orbisane::document
