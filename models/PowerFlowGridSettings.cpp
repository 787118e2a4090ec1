/*
 * Holds the one compiled copy of the grid record's table-driven code.
 */
#include "models/PowerFlowGridSettings.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<PowerFlowGridSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
