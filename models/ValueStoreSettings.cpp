/*
 * Builds the value store's deploy block through deployFields and instantiates its record template.
 */
#include "models/ValueStoreSettings.h"

#include "models/DeployBlock.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

Json ValueStoreSettings::toDeployJson() const { return deployFields(*this); }

template class TableRecord<ValueStoreSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
