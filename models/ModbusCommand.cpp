/*
 * Holds the single instantiation that the extern template declaration relies on.
 */
#include "models/ModbusCommand.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<ModbusCommand, UnknownKeys::KeptAfter>;

}  // namespace orbisane
