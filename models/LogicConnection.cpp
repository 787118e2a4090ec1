/*
 * Holds the single explicit instantiation of the wire's record base class.
 */
#include "models/LogicConnection.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<LogicConnection, UnknownKeys::KeptAfter>;

}  // namespace orbisane
