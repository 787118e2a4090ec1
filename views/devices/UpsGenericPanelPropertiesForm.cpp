// The generic UPS panel's form: the generic panel form over the UPS readouts and the UPS Manager's
// readings, with the phase type that shows the three-phase readouts.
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

// The 12 is repeated in the capacity row of the spec below, so the two are changed together.
constexpr NumberProperty kUpsCapacityKw{"upsCapacityKw", 12};

// Puts together what sets this panel apart from the generic one: its help, its two own rows, the
// mapping behind the "Auto-map to UPS Manager" text and its readouts. The phase choices are
// matched by the JSON strings "single" and "three", so rewording a caption leaves saved objects
// alone, while changing a string does not.
GenericPanelSpec upsGenericPanelSpec() {
  const std::vector<forms::Option> phases = {{Json("single"), "Single-phase output"},
                                             {Json("three"), "Three-phase output"}};
  return {{"ups-generic-panel", "UPS Panel Properties", &upsGenericPanelFieldHelp(),
           objectTypeHelp("ups-generic-panel").text},
          "UPS",
          {propertyRow(DashboardPanelProperties::upsPhaseType, "Phase Type", forms::dropdown(phases), "")
               .named("phase-type"),
           clampedDecimalRow(kUpsCapacityKw, "Capacity (kW)", "capacity", 12, 0.5, 5000)},
          "Auto-map to UPS Manager",
          [](const Json& bindings) { return PanelAutoMap::toUps(bindings); },
          upsGenericPanelReadouts()};
}

// Initialising this constant is what registers the form, under the given name, as the program
// loads. The UPS options are looked up from the site handed to the second function, because no
// engines are at hand at registration.
const bool registered = forms::registerPropertyForm("UpsGenericPanelPropertiesForm", [] {
  return genericPanelForm(
      [](const forms::PropertyFormSite& site) { return upsGenericPanelSpec(); },
      [](const forms::PropertyFormSite& site) {
        return EngineValueOptions::configuredUpsSystemObjectOptions(site.engines.upsManager);
      });
});

}  // namespace

}  // namespace orbisane::views::devices
