/*
 * Builds the recorder's deploy block through the shared deployFields helper and instantiates its
 * TableRecord base.
 */
#include "models/HistoryRecorderSettings.h"

#include "models/DeployBlock.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

Json HistoryRecorderSettings::toDeployJson() const { return deployFields(*this); }

template class TableRecord<HistoryRecorderSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
