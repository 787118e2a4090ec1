/*
 * Instantiates the record base of RetentionPolicy from the included template definitions.
 */
#include "models/RetentionPolicy.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<RetentionPolicy, UnknownKeys::KeptAfter>;

}  // namespace orbisane
