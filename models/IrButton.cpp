/*
 * Instantiates the button record's template members, for files including the header to link to.
 */
#include "models/IrButton.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<IrButton, UnknownKeys::KeptAfter>;

}  // namespace orbisane
