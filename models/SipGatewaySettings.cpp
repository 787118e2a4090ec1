/*
 * Builds the SIP server's deploy block in two steps: the record's own fields, then the door
 * stations completed from the navigation pages.
 */
#include "models/SipGatewaySettings.h"

#include "models/DeployBlock.h"
#include "models/IntercomRingPage.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

Json SipGatewaySettings::toDeployJson(const Json& navigationPages) const {
  Json block = deployFields(*this);
  // Set after deployFields, so it replaces any list already under this key.
  block["intercomDevices"] = intercomDevicesJson(intercomDevices(), navigationPages);
  return block;
}

template class TableRecord<SipGatewaySettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
