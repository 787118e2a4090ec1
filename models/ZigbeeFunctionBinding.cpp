/*
 * Holds the explicit instantiation of the learned function binding's record template.
 */
#include "models/ZigbeeFunctionBinding.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<ZigbeeFunctionBinding, UnknownKeys::KeptAfter>;

}  // namespace orbisane
