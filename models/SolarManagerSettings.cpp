/*
 * Holds the one instantiation of the solar manager's record template.
 */
#include "models/SolarManagerSettings.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<SolarManagerSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
