/*
 * Builds the voice gateway's deploy block and holds the instantiation that the header declares
 * extern.
 */
#include "models/VoiceGatewaySettings.h"

#include "models/DeployBlock.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

Json VoiceGatewaySettings::toDeployJson() const { return deployFields(*this); }

template class TableRecord<VoiceGatewaySettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
