// The form of the solar manager: the inverter it reads over Modbus and the inverter's capacity.
#include "views/energy/SolarManagerPropertiesForm.h"

#include "models/SolarManagerSettings.h"
#include "views/energy/ModbusManagerFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/EngineForm.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/ServiceLabelRow.h"

namespace orbisane::views::energy {

namespace {

using S = SolarManagerSettings;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The gateway looks up the configured Modbus device across "
    "the RS485 and RS232 interfaces, polls the inverter on every poll cycle and publishes its live values "
    "as system values. Only the capacity is not used by the gateway: it is for the dashboards.";
constexpr const char* kDeviceHelp =
    "The configured Modbus device (on RS485 or RS232) that this service reads and controls. The gateway "
    "looks its id up across both serial interfaces, polls the inverter's SunSpec registers on every poll "
    "cycle, publishes the live inverter values (AC power, DC power, lifetime energy and more) as system "
    "values, and sends power-limit commands back to the inverter.";
constexpr const char* kCapacityHelp =
    "The inverter's rated capacity, meant to scale a live production-power gauge to a percentage of rated "
    "output. The gateway's service does not read it: a gauge that shows such a percentage computes it "
    "from the published AC power value.";
constexpr const char* kCapacityNote =
    "Used to scale the live production power gauge (percentage of rated capacity).";
constexpr const char* kNoDevice =
    "Configure the inverter (e.g. Fronius Tauro ECO) as a Modbus RTU device on the RS485 or RS232 "
    "interface first.";

// Builds the rows in display order: switch, label, device rows, capacity and its note. Only the
// device rows need `context`.
forms::FormTable<S> solarTable(const forms::LiveFormContext& context) {
  using namespace forms;
  // The texts of the two serial ports close a parenthesis that they do not open, so the text they
  // are joined to has to open it. The Tcp entry carries no text.
  const OfferedPorts ports = {{OfferedPort::Port::Rs485, ", RS485)"},
                              {OfferedPort::Port::Rs232, ", RS232)"},
                              {OfferedPort::Port::Tcp}};
  FormTable<S> table = {
      row(&S::enabled, "Enabled", enabledBox(), "").named("enabled"),
      forms::serviceLabelRow<S>(),
  };
  // The helper returns a list of rows, which are moved one by one into the table. Its lambda
  // ignores the settings, so the same kNoDevice text applies whatever they hold.
  for (FormRow<S>& device : deviceChoiceRows<S>(
           &S::modbusDeviceId, context, ports, [](const S&) { return kNoDevice; }, kDeviceHelp))
    table.push_back(std::move(device));
  table.push_back(capacityRow<S>("Inverter Capacity (kW)", kCapacityHelp));
  // Repeats the caption and help of the capacity row above, so a change of the caption has to be
  // made in both calls.
  table.push_back(groupNote<S>("capacity-note", kCapacityNote, "Inverter Capacity (kW)", kCapacityHelp));
  return table;
}

// Initializing this constant performs the registration as a side effect while the program loads.
// The lambda puts off the call of solarManagerPropertiesForm until it is run.
const bool registered =
    forms::registerPropertyForm("SolarManagerPropertiesForm", [] { return solarManagerPropertiesForm(); });

}  // namespace

// Hands over solarTable as a function rather than a finished table, because the rows depend on a
// context that does not exist yet at this point.
forms::PropertyFormFactory solarManagerPropertiesForm() {
  return forms::engineForm<&EngineBlockHolders::solarManager>(
      {"solar-manager-properties", "Solar Manager", kGeneralHelp}, forms::EngineFormTable<S>(solarTable));
}

}  // namespace orbisane::views::energy
