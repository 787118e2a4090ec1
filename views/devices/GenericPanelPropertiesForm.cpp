/*
 * Makes the property form of a panel whose readouts are bound to gateway values. The factory asks
 * both callbacks about the site, gathers the Modbus devices and gives copies of all three to a row
 * builder, which puts the panel's section together and passes it to dashboardTable. After an edit,
 * a hook has the form show the stored record again.
 */
#include "views/devices/GenericPanelPropertiesForm.h"

#include <memory>
#include <utility>
#include <vector>

#include "models/EngineBlockHolders.h"
#include "models/GenericPanelBindingOptions.h"
#include "models/ModbusDevice.h"
#include "models/ValueSources.h"
#include "views/devices/GenericPanelFormRows.h"
#include "views/forms/ObjectFormParts.h"

namespace orbisane::views::devices {

namespace {

forms::ObjectFormTable genericPanelRows(const GenericPanelSpec& spec,
                                        const SystemObjectOptions& managerReadings,
                                        const std::vector<ModbusDevice>& devices) {
  forms::ObjectFormTable panel = {forms::section(spec.section)};
  panel.insert(panel.end(), spec.ownRows.begin(), spec.ownRows.end());
  // Without readings there is nothing to map to, so the button is left out; the binding rows below
  // are added either way.
  if (!managerReadings.empty()) panel.push_back(autoMapRow(spec.autoMapCaption, spec.autoMap));
  // Built once and held by shared pointer, so the binding rows work over one map.
  const auto options = std::make_shared<const BindingOptionMap>(
      GenericPanelBindingOptions::withManagerReadings(managerReadings, devices));
  const forms::ObjectFormTable bindings = fieldBindingRows(spec.readouts, options);
  panel.insert(panel.end(), bindings.begin(), bindings.end());
  return dashboardTable(spec.frame.prefix, std::move(panel));
}

// After every change the rows show the bindings the record holds (an auto-map binds many).
void showBindings(forms::ObjectFormFrame& frame, const FieldEdits&) {
  // form() may be null, and then there is nothing to redraw.
  if (frame.form() != nullptr) frame.form()->showStoredChanges();
}

}  // namespace

forms::PropertyFormFactory genericPanelForm(
    std::function<GenericPanelSpec(const forms::PropertyFormSite& site)> spec,
    std::function<SystemObjectOptions(const forms::PropertyFormSite& site)> managerReadings) {
  return [spec = std::move(spec),
          managerReadings = std::move(managerReadings)](const forms::PropertyFormSite& site) {
    const GenericPanelSpec panel = spec(site);
    const SystemObjectOptions readings = managerReadings(site);
    const std::vector<ModbusDevice> devices = mergedModbusDevices(site.engines);
    // The row builder captures by value, because these locals end when the factory returns.
    forms::ObjectFormParts parts{
        .rows = [panel, readings, devices](
                    const forms::PropertyFormSite&,
                    forms::ObjectFormFrame&) { return genericPanelRows(panel, readings, devices); },
        .edited = showBindings,
        .refreshed = {}};
    return forms::objectForm(objectFormSpecOf(panel.frame), std::move(parts))(site);
  };
}

}  // namespace orbisane::views::devices
