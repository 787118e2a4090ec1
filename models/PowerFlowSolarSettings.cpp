/*
 * Holds the one compiled copy of the solar record's table-driven code.
 */
#include "models/PowerFlowSolarSettings.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<PowerFlowSolarSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
