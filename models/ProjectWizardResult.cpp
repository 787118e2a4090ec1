/*
 * Compiles the shared record code for wizard results.
 */
#include "models/ProjectWizardResult.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

// Without this, the header's users may not link.
template class TableRecord<ProjectWizardResult>;

}  // namespace orbisane
