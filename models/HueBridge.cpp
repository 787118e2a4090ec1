/*
 * Provides the one instantiation of HueBridge's TableRecord base.
 */
#include "models/HueBridge.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<HueBridge, UnknownKeys::KeptAfter>;

}  // namespace orbisane
