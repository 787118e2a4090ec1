#include "views/devices/VisualPanelPropertiesForm.h"

#include <string>
#include <utility>

#include "models/CustomFieldBindingOptions.h"
#include "models/EngineBlockHolders.h"
#include "models/EngineValueOptions.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DashboardItemsFormPart.h"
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

}  // namespace

VisualPanelPropertiesForm::VisualPanelPropertiesForm(
    const SmartObject& object, const VisualPanelVariant& variant,
    std::shared_ptr<const BindingOptionMap> customFieldOptions, Change onChange, forms::HelpCallback onHelp,
    QWidget* parent)
    : DashboardPropertiesForm(visualPanelSpec(variant), object, std::move(onChange), std::move(onHelp),
                              parent) {
  const std::string prefix(variant.type);
  forms::ObjectFormTable own;
  if (variant.showCustomFields && customFieldOptions)
    own = customFieldRows(prefix, std::move(customFieldOptions));
  showTable(dashboardTable(prefix, std::move(own)));
}

namespace {

const bool registered = forms::registerPropertyForm("VisualPanelPropertiesForm", [] {
  return dashboardFormFactory([](const forms::PropertyFormSite& site) {
    const VisualPanelVariant* variant = visualPanelVariant(site.object->type);
    if (variant == nullptr) variant = &visualPanelVariants().front();
    std::shared_ptr<const BindingOptionMap> options;
    if (variant->showCustomFields) {
      const EngineBlockHolders& engines = site.engines;
      options = sharedCustomFieldBindingOptions(
          CustomFieldBindingSources::of(engines, leadingOptions(*variant, engines)));
    }
    return new VisualPanelPropertiesForm(*site.object, *variant, std::move(options), site.edit.object,
                                         site.onHelp);
  });
});

}  // namespace

}  // namespace orbisane::views::devices
