#pragma once

#include <functional>
#include <string>
#include <vector>

#include "models/PanelReadout.h"
#include "models/SystemObjectOption.h"
#include "views/devices/DashboardPropertiesForm.h"

namespace orbisane::views::devices {

// What tells the generator, generic UPS and generic solar panels' forms apart.
struct GenericPanelSpec {
  DashboardFormSpec frame;         // "generator-panel", "Generator Panel Properties", help by title
  std::string section;             // "Generator": the section of the panel's own fields and readouts
  forms::ObjectFormTable ownRows;  // the capacity, and the phase type or description where the panel has one
  std::string autoMapCaption;      // "Auto-map to Genset Manager"
  std::function<Json(const Json& fieldBindings)> autoMap;
  PanelReadouts readouts;
};

// The form of a dashboard panel whose readouts are each bound to any gateway value: Label, Access
// Control, the panel's section with its own fields, the auto-map button (only while the manager offers
// readings, that is while it has a Modbus device) and a binding row per readout, then Geometry. Every
// binding row shares one option map: "Not mapped", the manager's readings, the Modbus datapoints; after
// every change the rows show the bindings the object holds. Showing it writes nothing. `spec` and
// `managerReadings` are read from the site each time the form is made.
ORBISANE_APP_EXPORT forms::PropertyFormFactory genericPanelForm(
    std::function<GenericPanelSpec(const forms::PropertyFormSite& site)> spec,
    std::function<SystemObjectOptions(const forms::PropertyFormSite& site)> managerReadings);

}  // namespace orbisane::views::devices
