#include <limits>

#include "data/GenericPanelHelpTexts.h"
#include "models/EngineBlockHolders.h"
#include "models/GenericPanelBindingOptions.h"
#include "models/ObjectTypeProperties.h"
#include "models/ValueSources.h"
#include "views/devices/DashboardPropertiesForm.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/GenericPanelFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/RowRules.h"

namespace orbisane::views::devices {

namespace {

constexpr TextProperty kUnit{"powerFlowUnit", "W"};
constexpr double kNoLimit = std::numeric_limits<double>::max();

forms::ObjectFormTable liveValueRows(const OptionList& sources) {
  struct Source {
    const char* fieldKey;
    const char* caption;
    const char* helpTitle;
  };
  const Source table[] = {{"production", "Production", "Production source"},
                          {"consuming", "Consuming", "Consuming source"},
                          {"fromGrid", "From grid", "From Grid source"},
                          {"toGrid", "To grid", "To Grid source"}};
  forms::ObjectFormTable rows = {forms::section("Live Values")};
  for (const Source& source : table) {
    rows.push_back(sourcePickerRow(source.fieldKey, source.caption, sources)
                       .named(std::string("source-") + source.fieldKey)
                       .helpTitled(source.helpTitle));
  }
  const std::vector<forms::Option> units = {{Json("W"), "Watts (W)"}, {Json("kW"), "Kilowatts (kW)"}};
  rows.push_back(propertyRow(kUnit, "Mapped values are in", forms::dropdown(units), "")
                     .named("source-unit")
                     .helpTitled("Source unit"));
  return rows;
}

forms::ObjectFormTable previewRows() {
  using P = PowerFlowProperties;
  const std::vector<forms::Option> views = {{Json("now"), "Now"},
                                            {Json("day"), "Day"},
                                            {Json("week"), "Week"},
                                            {Json("month"), "Month"},
                                            {Json("year"), "Year"}};
  const auto preview = [](const NumberProperty& property, const char* caption, const char* name,
                          const char* helpTitle) {
    // A missing number shows the property's default; a typed text that is no number sends 0.
    return forms::shownAs(clampedDecimalRow(property, caption, name, 0, 0, kNoLimit).helpTitled(helpTitle),
                          [property](const SmartObject& object, const Json&) {
                            const Json* stored = object.property(property.key());
                            const bool shownAsStored =
                                stored != nullptr && (stored->is_number() || stored->is_string());
                            return shownAsStored ? *stored : Json(property.initial());
                          });
  };
  return {forms::section("Preview Values"),
          propertyRow(P::view, "View", forms::dropdown(views), "").named("view"),
          preview(P::productionPower, "Production (W)", "production", "Production"),
          preview(P::consumingPower, "Consuming (W)", "consuming", "Consuming"),
          preview(P::fromGridPower, "From grid (W)", "from-grid", "From Grid"),
          preview(P::toGridPower, "To grid (W)", "to-grid", "To Grid")};
}

DashboardFormSpec powerFlowSpec() {
  return {"power-flow-panel", "Power Flow Panel Properties", &powerFlowPanelFieldHelp(),
          objectTypeHelp("power-flow-panel").text};
}

forms::ObjectFormTable powerFlowTable(const forms::PropertyFormSite& site) {
  const BindingOptionMap sources = GenericPanelBindingOptions::solarGenericPanel(
      site.engines.solarManager, mergedModbusDevices(site.engines));
  return dashboardTable("power-flow-panel", join({liveValueRows(sources.entries()), previewRows()}));
}

// The form of a power-flow panel: Label, Access Control, the four live sources (Production, Consuming,
// From grid, To grid) over the generic solar panel's choices, the unit of the mapped values, the view
// and the four typed preview numbers, and Geometry. A source picked again sends nothing, "Not mapped"
// removes the binding, and a bound id that is not offered shows as "<id> (not found)" and stays.
// Showing it writes nothing.
const bool registered = forms::registerPropertyForm("PowerFlowPanelPropertiesForm", [] {
  return forms::objectForm(objectFormSpecOf(powerFlowSpec()), forms::ObjectFormRows(powerFlowTable));
});

}  // namespace

}  // namespace orbisane::views::devices
