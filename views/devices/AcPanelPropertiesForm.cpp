#include <memory>
#include <utility>

#include "data/DashboardFormHelpTexts.h"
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

DashboardFormSpec acPanelSpec() {
  return {"ac-panel", "AC Panel Properties", &acPanelFieldHelp(), objectTypeHelp("ac-panel").text};
}

ItemListSpec additionalUnitsSpec() {
  ItemListSpec spec;
  spec.idPrefix = "au-";
  spec.itemNames = "ac-panel-additional-unit-";
  spec.texts = {{"name", "Unit name", "-name"}, {"location", "Location (optional)", "-location", true}};
  for (const auto& [key, caption] :
       std::vector<std::pair<std::string, std::string>>{{"onOff", "On/Off"},
                                                        {"mode", "Mode"},
                                                        {"setpoint", "Setpoint"},
                                                        {"roomTemperature", "Room Temperature"},
                                                        {"fanVolume", "Fan Volume"}}) {
    spec.bindings.push_back({key, caption, "-field-" + key});
  }
  spec.newItem = {{"name", ""}, {"location", ""}, {"fieldBindings", Json::object()}};
  spec.addText = "Add unit";
  spec.addName = "ac-panel-properties-add-unit";
  return spec;
}

forms::ObjectFormTable additionalUnitRows(std::shared_ptr<const BindingOptionMap> options) {
  return {forms::section("Additional Units"),
          forms::note(
              "Extra indoor units shown alongside AC Manager's own built-in Daikin units - read-only, each "
              "field bound to any configured System Object (an AC Manager reading, or a plain Modbus "
              "RTU/Zigbee/Network I/O datapoint for a different brand)."),
          dashboardItemsRow(DashboardPanelProperties::additionalUnits, additionalUnitsSpec(),
                            std::move(options))};
}

// The readings' choices: customFieldBindingOptions led by the AC Manager's values.
forms::ObjectFormTable acPanelTable(const forms::PropertyFormSite& site) {
  const EngineBlockHolders& engines = site.engines;
  auto options = sharedCustomFieldBindingOptions(CustomFieldBindingSources::of(
      engines, EngineValueOptions::configuredAcSystemObjectOptions(engines.acManager)));
  return dashboardTable("ac-panel", additionalUnitRows(std::move(options)));
}

// The form of the AC panel: beside the AC Manager's own units, which the panel always shows, a list of
// additional units of its own ("additionalUnits"), each with a name, a location and its five readings
// (on/off, mode, setpoint, room temperature, fan volume) bound to any gateway value. Showing it writes
// nothing.
const bool registered = forms::registerPropertyForm("AcPanelPropertiesForm", [] {
  return forms::objectForm(objectFormSpecOf(acPanelSpec()), forms::ObjectFormRows(acPanelTable));
});

}  // namespace

}  // namespace orbisane::views::devices
