#include <memory>
#include <string>
#include <utility>

#include "data/VisualPanelVariants.h"
#include "models/CustomFieldBindingOptions.h"
#include "models/EngineBlockHolders.h"
#include "models/EngineValueOptions.h"
#include "models/FieldBindings.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DashboardItemsFormPart.h"
#include "views/devices/DashboardPropertiesForm.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

DashboardFormSpec visualPanelSpec(const VisualPanelVariant& variant) {
  return {std::string(variant.type), std::string(variant.defaultLabel) + " Properties", variant.helpMap,
          variant.intro};
}

ItemListSpec customFieldsSpec(const std::string& prefix) {
  ItemListSpec spec;
  spec.idPrefix = "cf-";
  spec.itemNames = prefix + "-properties-custom-field-";
  spec.texts = {{"label", "Field label", "-label"}};
  spec.bindings = {{"", "", "-value"}};
  spec.newItem = {{"label", ""}, {"valueId", ""}};
  spec.addText = "Add custom field";
  spec.addName = prefix + "-properties-add-custom-field";
  return spec;
}

forms::ObjectFormTable customFieldRows(const std::string& prefix,
                                       std::shared_ptr<const BindingOptionMap> options) {
  return {forms::section("Custom Fields"),
          forms::note(
              "Extra live readouts, each bound to a configured Modbus RTU datapoint, Zigbee device, Network "
              "I/O input, or System Value."),
          dashboardItemsRow(DashboardPanelProperties::customFields, customFieldsSpec(prefix),
                            std::move(options))};
}

// The engine values a variant offers first.
SystemObjectOptions leadingOptions(const VisualPanelVariant& variant, const EngineBlockHolders& engines) {
  switch (variant.extraOptions) {
    case VisualPanelExtraOptions::Ups:
      return EngineValueOptions::configuredUpsSystemObjectOptions(engines.upsManager);
    case VisualPanelExtraOptions::GridMeter:
      return EngineValueOptions::configuredGridMeterSystemObjectOptions(engines.gridMeter);
    case VisualPanelExtraOptions::Solar:
      return EngineValueOptions::configuredSolarSystemObjectOptions(engines.solarManager);
    case VisualPanelExtraOptions::None: break;
  }
  return {};
}

// The panel's own rows: the custom fields, whose choices are customFieldBindingOptions led by the
// panel's engine values, for a variant that has them.
forms::ObjectFormTable visualPanelTable(const VisualPanelVariant& variant,
                                        const EngineBlockHolders& engines) {
  const std::string prefix(variant.type);
  forms::ObjectFormTable own;
  if (variant.showCustomFields) {
    own = customFieldRows(prefix, sharedCustomFieldBindingOptions(CustomFieldBindingSources::of(
                                      engines, leadingOptions(variant, engines))));
  }
  return dashboardTable(prefix, std::move(own));
}

// The one form of the four dashboard panels that show a fixed gateway service (genset, UPS, grid meter,
// solar), told apart by their variant: heading, help and whether the panel has custom fields. The UPS,
// grid meter and solar panels also edit their "customFields", extra readouts each bound to a gateway
// value; the genset panel never shows or touches them. Showing it writes nothing.
const bool registered = forms::registerPropertyForm("VisualPanelPropertiesForm", [] {
  return [](const forms::PropertyFormSite& site) {
    const VisualPanelVariant* variant = visualPanelVariant(site.object->type);
    if (variant == nullptr) variant = &visualPanelVariants().front();
    return forms::objectForm(objectFormSpecOf(visualPanelSpec(*variant)),
                             visualPanelTable(*variant, site.engines))(site);
  };
});

}  // namespace

}  // namespace orbisane::views::devices
