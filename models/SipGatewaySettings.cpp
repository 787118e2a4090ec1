#include "models/SipGatewaySettings.h"

#include "models/DeployBlock.h"
#include "models/IntercomRingPage.h"

namespace orbisane {

Json SipGatewaySettings::toDeployJson(const Json& navigationPages) const {
  Json block = deployFields(*this);
  block["intercomDevices"] = intercomDevicesJson(intercomDevices(), navigationPages);
  return block;
}

}  // namespace orbisane
