/*
 * Emits the table record code that the header's extern template only declares.
 */
#include "models/LutronKnxOutput.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<LutronKnxOutput, UnknownKeys::KeptAfter>;

}  // namespace orbisane
