#include "views/devices/EnergyMeterPropertiesForm.h"

#include "data/GenericPanelHelpTexts.h"
#include "models/EnergyMeterBindingOptions.h"
#include "models/EngineBlockHolders.h"
#include "models/ObjectTypeProperties.h"
#include "models/ValueSources.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/GenericPanelFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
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

}  // namespace

EnergyMeterPropertiesForm::EnergyMeterPropertiesForm(const SmartObject& object,
                                                     const std::vector<ModbusDevice>& devices,
                                                     Change onChange, forms::HelpCallback onHelp,
                                                     QWidget* parent)
    : DashboardPropertiesForm(energyMeterSpec(), object, std::move(onChange), std::move(onHelp), parent) {
  showTable(energyMeterTable(devices));
}

namespace {

const bool registered = forms::registerPropertyForm("EnergyMeterPropertiesForm", [] {
  return dashboardFormFactory([](const forms::PropertyFormSite& site) {
    return new EnergyMeterPropertiesForm(*site.object, mergedModbusDevices(site.engines), site.edit.object,
                                         site.onHelp);
  });
});

}  // namespace

}  // namespace orbisane::views::devices
