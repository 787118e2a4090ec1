#include "models/VoiceGatewaySettings.h"

#include "models/DeployBlock.h"

namespace orbisane {

Json VoiceGatewaySettings::toDeployJson() const { return deployFields(*this); }

}  // namespace orbisane
