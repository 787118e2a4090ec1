/*
 * Compiles the shared record code for Lutron buttons in one place.
 */
#include "models/LutronButton.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<LutronButton, UnknownKeys::KeptAfter>;

}  // namespace orbisane
