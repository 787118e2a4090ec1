/*
 * Holds the explicit instantiation of the water tank pump control's record template.
 */
#include "models/WaterTankPumpControlSettings.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

template class TableRecord<WaterTankPumpControlSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
