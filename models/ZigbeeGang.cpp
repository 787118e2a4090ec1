/*
 * Holds the explicit instantiation of the extra gang's record template.
 */
#include "models/ZigbeeGang.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<ZigbeeGang, UnknownKeys::KeptAfter>;

}  // namespace orbisane
