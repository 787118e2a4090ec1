/*
 * Holds the record template's instantiation for request parameters, to link against.
 */
#include "models/NetworkRequestParameter.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<NetworkRequestParameter, UnknownKeys::KeptAfter>;

}  // namespace orbisane
