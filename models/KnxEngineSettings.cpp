/*
 * Provides the record template's compiled code, which files including the header link against.
 */
#include "models/KnxEngineSettings.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<KnxEngineSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
