#pragma once

#include <vector>

#include "models/AcManagerSettings.h"
#include "models/GensetManagerSettings.h"
#include "models/GridMeterSettings.h"
#include "models/OptionList.h"
#include "models/RecorderChannel.h"
#include "models/SolarManagerSettings.h"
#include "models/SystemObjectOption.h"
#include "models/UpsManagerSettings.h"
#include "models/WateringManagerSettings.h"

namespace orbisane {

// The values that the gateway's managers publish under "system:<manager>:<field>", as options for the
// pickers. An engine switched off still offers its values; each builder says when it offers none.
class EngineValueOptions {
 public:
  // Without a Modbus device nothing; else the 11 inverter values, "system:solar:<key>", labelled
  // "<label or Solar> - <text>", group "Solar Manager".
  static SystemObjectOptions configuredSolarSystemObjectOptions(const SolarManagerSettings& settings);
  // Without a Modbus device nothing; else the 14 UPS values, "system:ups:<key>", labelled
  // "<label or UPS> - <text>", group "UPS Manager".
  static SystemObjectOptions configuredUpsSystemObjectOptions(const UpsManagerSettings& settings);
  // Without a Modbus device nothing; else the 16 values of every controller, and 24 more for the
  // "deepsea" driver, "system:genset:<key>", labelled "<label or Genset> - <text>", group
  // "Genset Manager".
  static SystemObjectOptions configuredGensetSystemObjectOptions(const GensetManagerSettings& settings);
  // Without a Modbus device nothing; else 8 values per indoor unit, "system:ac:<index>:<key>" where
  // the index is the unit's place on the bus (group and unit held within 1 to 4 and 0 to 15),
  // labelled "<name or AC Unit> (<group>-<unit, two digits>) - <text>" with the numbers as stored,
  // group "AC Manager".
  static SystemObjectOptions configuredAcSystemObjectOptions(const AcManagerSettings& settings);
  // Nothing when no row at all is mapped; else every shown and mapped row, "system:grid:<key>", then
  // import and export power when active power is mapped; labelled "<label or Grid Meter> - <text>",
  // group "Grid Meter".
  static SystemObjectOptions configuredGridMeterSystemObjectOptions(const GridMeterSettings& settings);
  // "system:watering:active_zone" ("Watering - Active zone", group "Watering") when the manager has a
  // zone or an active-zone status address; else nothing.
  static SystemObjectOptions configuredWateringSystemObjectOptions(const WateringManagerSettings& settings);
  // Each channel's id to its name (or "Recorded value") and " (<unit>)" when it has a unit.
  static OptionList configuredHistoryRecorderSystemObjectOptions(
      const std::vector<RecorderChannel>& channels);
};

}  // namespace orbisane
