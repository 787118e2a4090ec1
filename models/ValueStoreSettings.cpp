#include "models/ValueStoreSettings.h"

#include "models/DeployBlock.h"

namespace orbisane {

Json ValueStoreSettings::toDeployJson() const { return deployFields(*this); }

}  // namespace orbisane
