#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace orbisane {

// Which phase type shows a readout of a dashboard panel.
enum class PhaseGroup {
  Common,  // always
  Three,   // only while the panel is three-phase
};

// One readout of a dashboard panel whose readouts are each bound to a gateway value: its key in the
// panel's "fieldBindings", its caption, the manager reading that auto-map binds it to (empty: none,
// auto-map leaves it as it is), the genset reading used instead when the row has none and the genset
// runs the "deepsea" driver, and the phase type that shows it.
struct PanelReadout {
  std::string_view fieldKey;
  std::string_view caption;
  std::string_view reading = {};
  std::string_view deepseaReading = {};
  PhaseGroup group = PhaseGroup::Common;
};

using PanelReadouts = std::span<const PanelReadout>;

// The readouts of the generator panel, the generic UPS panel, the generic solar panel and the energy
// meter, in the order their forms show them.
PanelReadouts generatorPanelReadouts();
PanelReadouts upsGenericPanelReadouts();
PanelReadouts solarGenericPanelReadouts();
PanelReadouts energyMeterReadouts();

// The readouts that a panel of the phase type shows: all of them for "three", else those of the common
// group, in table order.
std::vector<PanelReadout> readoutsShownFor(PanelReadouts readouts, std::string_view phaseType);

}  // namespace orbisane
