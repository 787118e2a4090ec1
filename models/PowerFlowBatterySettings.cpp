/*
 * Holds the one compiled copy of the battery record's table-driven code.
 */
#include "models/PowerFlowBatterySettings.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<PowerFlowBatterySettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
