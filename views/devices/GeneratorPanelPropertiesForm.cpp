// The generator panel's form: the generic panel form over the generator's readouts and the Genset
// Manager's readings (the DeepSea driver's readings fill the readouts that others leave unbound).
#include "data/GenericPanelHelpTexts.h"
#include "models/EngineBlockHolders.h"
#include "models/EngineValueOptions.h"
#include "models/ObjectTypeProperties.h"
#include "models/PanelAutoMap.h"
#include "views/devices/GenericPanelFormRows.h"
#include "views/devices/GenericPanelPropertiesForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

GenericPanelSpec generatorPanelSpec(const GensetManagerSettings& genset) {
  return {{"generator-panel", "Generator Panel Properties", &generatorPanelFieldHelp(),
           objectTypeHelp("generator-panel").text},
          "Generator",
          {clampedDecimalRow(DashboardPanelProperties::generatorCapacityKw, "Capacity (kW)", "capacity", 15,
                             1, 5000)},
          "Auto-map to Genset Manager",
          [genset](const Json& bindings) { return PanelAutoMap::toGenset(bindings, genset); },
          generatorPanelReadouts()};
}

const bool registered = forms::registerPropertyForm("GeneratorPanelPropertiesForm", [] {
  return genericPanelForm(
      [](const forms::PropertyFormSite& site) { return generatorPanelSpec(site.engines.gensetManager); },
      [](const forms::PropertyFormSite& site) {
        return EngineValueOptions::configuredGensetSystemObjectOptions(site.engines.gensetManager);
      });
});

}  // namespace

}  // namespace orbisane::views::devices
