// The generic solar panel's form: the generic panel form over the solar readouts and the Solar
// Manager's readings, with the panel's description.
#include "data/GenericPanelHelpTexts.h"
#include "models/EngineBlockHolders.h"
#include "models/EngineValueOptions.h"
#include "models/ObjectTypeProperties.h"
#include "models/PanelAutoMap.h"
#include "views/devices/GenericPanelFormRows.h"
#include "views/devices/GenericPanelPropertiesForm.h"
#include "views/forms/Controls.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

// The braces fill the spec by position, so an entry that is added or moved must keep the order in
// which GenericPanelSpec takes its parts.
GenericPanelSpec solarGenericPanelSpec() {
  using D = DashboardPanelProperties;
  // The help text is looked up by the object type's own id, the same text that names the form
  // here.
  return {{"solar-generic-panel", "Solar Panel (Generic) Properties", &solarGenericPanelFieldHelp(),
           objectTypeHelp("solar-generic-panel").text},
          "Solar",
          {clampedDecimalRow(D::solarCapacityKw, "Capacity (kW)", "capacity", 10, 0.5, 5000),
           propertyRow(D::panelDescription, "Panel Description", forms::textField(), "")},
          "Auto-map to Solar Manager",
          [](const Json& bindings) { return PanelAutoMap::toSolar(bindings); },
          solarGenericPanelReadouts()};
}

// Initialising this constant is what registers the form, so nothing has to refer to it by name.
const bool registered = forms::registerPropertyForm("SolarGenericPanelPropertiesForm", [] {
  return genericPanelForm(
      [](const forms::PropertyFormSite& site) { return solarGenericPanelSpec(); },
      [](const forms::PropertyFormSite& site) {
        // Only the options depend on the project: they are read from the Solar Manager settings of
        // the site passed in, while the spec above ignores its site.
        return EngineValueOptions::configuredSolarSystemObjectOptions(site.engines.solarManager);
      });
});

}  // namespace

}  // namespace orbisane::views::devices
