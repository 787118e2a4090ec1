/*
 * Holds the one instantiation that the header's extern declaration relies on at link time.
 */
#include "models/SwitchScheduleSettings.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<SwitchScheduleSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
