// The form of the genset manager: the generator controller it reads over Modbus, its make and write
// password, and the genset's capacity.
#include "views/energy/GensetManagerPropertiesForm.h"

#include "models/GensetManagerSettings.h"
#include "views/energy/EnergyFormControls.h"
#include "views/energy/ModbusManagerFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/EngineForm.h"
#include "views/forms/OptionsOf.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/RowRules.h"
#include "views/forms/ServiceLabelRow.h"

namespace orbisane::views::energy {

namespace {

using G = GensetManagerSettings;

// Limits the characters typed into the field; the digits are picked out afterwards, in
// `passwordRow`.
constexpr int kPasswordLength = 4;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The gateway finds the configured Modbus device, polls the "
    "genset controller on every poll cycle and publishes its live values as system values. Only the "
    "capacity is not used by the gateway's service: it is for the dashboards.";
constexpr const char* kControllerHelp =
    "The make of the generator controller on the RS485 line: Mebay (DC6xD MK2) or DeepSea (DSE 550, 555, "
    "5210 and 5220, GenComm). The Genset panel is the same for both. A DeepSea controller shows more: oil "
    "pressure, coolant temperature, run hours, kWh, starts and every active alarm by name.";
constexpr const char* kPasswordHelp =
    "The write password of a DeepSea controller, 4 digits, set with DeepSea's own configuration software. "
    "Reading needs none. Commands (start, stop, auto...) need it unless the controller has none; leave the "
    "field empty then. The gateway tries a rejected password only once, because three wrong ones lock the "
    "controller's password entry for a minute and then longer.";
constexpr const char* kDeviceHelp =
    "The configured Modbus device on the RS485 interface (no RS232 here, unlike the Solar and UPS "
    "Managers) that this service reads and controls. The gateway polls the genset controller on every "
    "poll cycle, publishes the live genset values (speed, power, fuel level and more) as system values, "
    "and sends genset control commands to it.";
constexpr const char* kCapacityHelp =
    "The genset's rated capacity, meant to scale a live power-consumption gauge to a percentage of rated "
    "output. The gateway's service does not read it; only the dashboard does, to scale that gauge against "
    "the live power reading.";
// The note texts stand in the form as rows of their own, while the help texts belong to a field
// and are passed along with it. A note gets the same help as the field it explains.
constexpr const char* kDeepSeaNote =
    "DeepSea talks 8 data bits, no parity and 2 STOP BITS: set the RS485 interface to that and to the baud "
    "rate of the controller (its slave ID is the one set in the controller).";
constexpr const char* kPasswordNote =
    "The 4-digit write password of the controller. Leave it empty if the controller has none. A wrong "
    "password is tried only once: three wrong ones lock the controller.";
constexpr const char* kCapacityNote =
    "Used to scale the live power consumption gauge (percentage of rated capacity).";
constexpr const char* kNoDevice =
    "Configure the genset controller (e.g. Mebay DC6xD or DeepSea DSE) as a Modbus RTU device on the "
    "RS485 interface first.";

// An exact match on the stored driver value. The password row and both DeepSea notes share this
// test, so they appear and disappear together; an empty driver counts as not DeepSea.
bool isDeepSea(const G& genset) { return genset.driver() == "deepsea"; }

// Made from the table of drivers, value for storing and label for showing, so a driver added there
// is offered here without a change.
std::vector<forms::Option> controllers() {
  return forms::optionsOf(kGensetDrivers, &GensetDriver::value, &GensetDriver::label);
}

// The password keeps only the digits typed; the field shows what was typed.
forms::FormRow<G> passwordRow() {
  // `takenAs` stands between field and record, because the masked field reports its text as typed.
  // Typing "12a4" stores "124" while the field goes on holding four characters.
  return forms::takenAs(forms::row(&G::writePassword, "Write Password", maskedDigitsField(kPasswordLength),
                                   kPasswordHelp),
                        [](const G&, const Json& value) { return Json(G::digitsOnly(forms::textOf(value))); })
      .named("write-password")
      .shownWhen(isDeepSea);
}

// Built for a given context, not kept as a static table, because the device rows depend on it. The
// order of the rows here is their order in the form.
forms::FormTable<G> gensetTable(const forms::LiveFormContext& context) {
  using namespace forms;
  // Decides whose devices the choice below offers: those on RS485 and those on Modbus TCP.
  const OfferedPorts ports = {{OfferedPort::Port::Rs485}, {OfferedPort::Port::Tcp}};
  FormTable<G> table = {
      row(&G::enabled, "Enabled", enabledBox(), "").named("enabled"),
      forms::serviceLabelRow<G>(),
      row(&G::driver, "Controller", dropdown(controllers()), kControllerHelp).named("controller"),
      groupNote<G>("deepsea-note", kDeepSeaNote, "Controller", kControllerHelp).shownWhen(isDeepSea),
      passwordRow(),
      groupNote<G>("write-password-note", kPasswordNote, "Write Password", kPasswordHelp)
          .shownWhen(isDeepSea),
  };
  // The device choice comes as a list of rows, which the braces above cannot take in, so they are
  // appended one by one. The returned list lives until the loop ends, so its rows can be moved
  // out.
  for (FormRow<G>& device : deviceChoiceRows<G>(
           &G::modbusDeviceId, context, ports, [](const G&) { return kNoDevice; }, kDeviceHelp))
    table.push_back(std::move(device));
  // Appended after the loop to keep the capacity and its note below the device rows.
  table.push_back(capacityRow<G>("Genset Capacity (kW)", kCapacityHelp));
  table.push_back(groupNote<G>("capacity-note", kCapacityNote, "Genset Capacity (kW)", kCapacityHelp));
  return table;
}

// Initialising this constant is what registers the form, while the program or its library is being
// loaded; its value is not read. The lambda puts off the making of the factory until it is called,
// so this line itself builds nothing of the form.
const bool registered =
    forms::registerPropertyForm("GensetManagerPropertiesForm", [] { return gensetManagerPropertiesForm(); });

}  // namespace

forms::PropertyFormFactory gensetManagerPropertiesForm() {
  // The template argument names the member of the engine blocks whose settings the form edits.
  // `gensetTable` is passed as a function, not called here, because it needs the live context of
  // the form being opened.
  return forms::engineForm<&EngineBlockHolders::gensetManager>(
      {"genset-manager-properties", "Genset Manager", kGeneralHelp}, forms::EngineFormTable<G>(gensetTable));
}

}  // namespace orbisane::views::energy
