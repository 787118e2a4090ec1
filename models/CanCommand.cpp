/*
 * Compiles the template members of the CanCommand record here.
 */
#include "models/CanCommand.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<CanCommand, UnknownKeys::KeptAfter>;

}  // namespace orbisane
