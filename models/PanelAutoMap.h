#pragma once

#include "core/Json.h"
#include "models/GensetManagerSettings.h"
#include "models/PanelReadout.h"

namespace orbisane {

// What an auto-map button of a dashboard panel makes of the panel's "fieldBindings": every readout of
// the panel's table that its manager decodes is bound to "system:<manager>:<reading>", whatever the
// readout was bound to and whatever the phase type shows; every other binding stays as stored. The ids
// are written whether or not the manager offers them now. A missing map, or one of another JSON kind,
// counts as empty.
class PanelAutoMap {
 public:
  // The generator panel: a readout without a genset reading takes its second reading when the driver
  // is exactly "deepsea" (15 readouts for every other driver, 22 for "deepsea").
  static Json toGenset(const Json& fieldBindings, const GensetManagerSettings& genset);
  // The generic UPS panel: 14 readouts of the 23.
  static Json toUps(const Json& fieldBindings);
  // The generic solar panel: production and production till date.
  static Json toSolar(const Json& fieldBindings);

  // The map with each readout that has a reading bound to prefix + reading; with deepseaReadings, a
  // readout without one takes its "deepsea" reading.
  static Json mapped(const Json& fieldBindings, PanelReadouts readouts, std::string_view prefix,
                     bool deepseaReadings);
};

}  // namespace orbisane
