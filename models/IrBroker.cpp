/*
 * Instantiates the broker record's template members, for files including the header to link to.
 */
#include "models/IrBroker.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<IrBroker, UnknownKeys::KeptAfter>;

}  // namespace orbisane
