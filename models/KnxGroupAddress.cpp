/*
 * Provides the group address record's compiled code for files including its header.
 */
#include "models/KnxGroupAddress.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<KnxGroupAddress, UnknownKeys::KeptAfter>;

}  // namespace orbisane
