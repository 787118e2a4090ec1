/*
 * Holds the explicit instantiation of the record template for Apple TVs.
 */
#include "models/AppleTvDevice.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<AppleTvDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
