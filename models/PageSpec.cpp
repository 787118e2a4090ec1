/*
 * Holds the one explicit instantiation of the page's table record.
 */
#include "models/PageSpec.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<PageSpec>;

}  // namespace orbisane
