#pragma once

#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::energy {

// The grid meter's form of the Server tree ("grid-meter-properties"): its switch, label, meter type,
// phase type and power unit, the count of mapped values, a row per value the meter delivers (a KNX
// group address for a KNX meter, a Modbus datapoint for a Modbus meter) and, for a KNX meter, the
// value formats.
ORBISANE_APP_EXPORT forms::PropertyFormFactory gridMeterPropertiesForm();

}  // namespace orbisane::views::energy
