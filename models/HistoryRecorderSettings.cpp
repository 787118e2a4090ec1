#include "models/HistoryRecorderSettings.h"

#include "models/DeployBlock.h"

namespace orbisane {

Json HistoryRecorderSettings::toDeployJson() const { return deployFields(*this); }

}  // namespace orbisane
