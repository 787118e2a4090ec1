#include <vector>

#include "data/GenericPanelHelpTexts.h"
#include "models/EnergyMeterBindingOptions.h"
#include "models/EngineBlockHolders.h"
#include "models/ModbusDevice.h"
#include "models/ObjectTypeProperties.h"
#include "models/ValueSources.h"
#include "views/devices/DashboardPropertiesForm.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/GenericPanelFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

using D = DashboardPanelProperties;
constexpr JsonProperty kHistory = JsonProperty::map("energyHistorySource");

std::string historySourceOf(const SmartObject& object) {
  const Json* history = object.property(kHistory.key());
  if (history == nullptr || !history->is_object()) return {};
  const auto source = history->find("source");
  return source != history->end() && source->is_string() ? source->get<std::string>() : std::string();
}

std::function<bool(const SmartObject&)> historySourceIs(std::string source) {
  return
      [source = std::move(source)](const SmartObject& object) { return historySourceOf(object) == source; };
}

// Phase Type and Meter Description, which stand between Label and Access Control.
forms::ObjectFormTable meterRows() {
  const std::vector<forms::Option> phases = {{Json("single"), "Single-phase meter"},
                                             {Json("three"), "Three-phase meter"}};
  return {propertyRow(D::meterPhaseType, "Phase Type", forms::dropdown(phases), "").named("phase-type"),
          propertyRow(D::meterDescription, "Meter Description", forms::textField(), "")};
}

std::vector<forms::Option> historyDataTypes() {
  return {{Json("1.001"), "DPT 1.001 - Switch / boolean"}, {Json("5.001"), "DPT 5.001 - Percent"},
          {Json("7.001"), "DPT 7.001 - Unsigned 2 byte"},  {Json("8.001"), "DPT 8.001 - Signed 2 byte"},
          {Json("9.001"), "DPT 9.001 - 2 byte float"},     {Json("12.001"), "DPT 12.001 - Unsigned 4 byte"},
          {Json("13.001"), "DPT 13.001 - Signed 4 byte"},  {Json("14.001"), "DPT 14.001 - 4 byte float"}};
}

forms::ObjectFormTable historyRows(const OptionList& values) {
  using forms::Option;
  const std::vector<Option> sources = {{Json("knx"), "KNX"}, {Json("system"), "System Value / Modbus RTU"}};
  const std::vector<Option> modes = {
      {Json("lifetime-counter"), "Lifetime counter (compute monthly totals)"},
      {Json("previous-month-value"), "Meter already reports it (bind its own \"previous month\" value)"}};
  const auto notFound = [](const Json& id) {
    return (id.is_string() ? id.get<std::string>() : id.dump()) + " (not found)";
  };
  return {
      forms::section("Energy History Source"),
      mapEntryRow(kHistory, "source", "", "History Source", forms::dropdown(sources)).named("history-source"),
      mapEntryRow(kHistory, "groupAddress", "", "KNX Group Address", forms::knxAddressField())
          .hint("e.g., 1/1/1")
          .named("history-ga")
          .helpTitled("History KNX Group")
          .shownWhen(historySourceIs("knx")),
      mapEntryRow(kHistory, "dataType", "", "Data Type", forms::dropdown(historyDataTypes()))
          .named("history-datatype")
          .helpTitled("History Data Type")
          .shownWhen(historySourceIs("knx")),
      mapEntryRow(kHistory, "valueId", "", "System Value / Modbus RTU",
                  forms::dropdown(dropdownOptions(values), notFound, forms::EmptyStored::ShownAsFirst))
          .named("history-value")
          .helpTitled("History Value")
          .shownWhen(historySourceIs("system")),
      mapEntryRow(kHistory, "mode", "lifetime-counter", "Reading Type", forms::dropdown(modes))
          .named("history-mode")
          .shownWhen([](const SmartObject& object) { return !historySourceOf(object).empty(); }),
  };
}

DashboardFormSpec energyMeterSpec() {
  return {"energy-meter", "Energy Meter Properties", &energyMeterFieldHelp(),
          objectTypeHelp("energy-meter").text};
}

// Label, the meter's own head rows, then Access Control, the history source, the readouts and Geometry.
forms::ObjectFormTable energyMeterTable(const std::vector<ModbusDevice>& devices) {
  BindingOptionMap options;
  options.put(energyMeterBindingOptions(devices));
  const auto values = std::make_shared<const BindingOptionMap>(std::move(options));
  forms::ObjectFormTable head = dashboardHeadRows("energy-meter");
  const forms::ObjectFormTable meter = meterRows();
  head.insert(head.begin() + 1, meter.begin(), meter.end());
  return join({head, historyRows(values->entries()),
               fieldBindingRows(energyMeterReadouts(), values, D::meterPhaseType), objectGeometryRows()});
}

forms::ObjectFormTable energyMeterRows(const forms::PropertyFormSite& site) {
  return energyMeterTable(mergedModbusDevices(site.engines));
}

// The form of an energy meter: Label, Phase Type (a missing one reads as three-phase), Meter
// Description, Access Control, the Energy History Source (a KNX group address with its data type, or a
// Modbus datapoint, and the reading type once a source is chosen; each change sends the whole source
// map, the other source's keys kept), a binding row per readout of the phase type, and Geometry. The
// history value and the readouts choose among "Not mapped" and the Modbus datapoints. Showing it
// writes only what the shared drop-down reports for an empty value: a new meter's source, then its
// data type.
const bool registered = forms::registerPropertyForm("EnergyMeterPropertiesForm", [] {
  return forms::objectForm(objectFormSpecOf(energyMeterSpec()), forms::ObjectFormRows(energyMeterRows));
});

}  // namespace

}  // namespace orbisane::views::devices
