/*
 * Holds the record template instantiation that the header declares extern.
 */
#include "models/UpsManagerSettings.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<UpsManagerSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
