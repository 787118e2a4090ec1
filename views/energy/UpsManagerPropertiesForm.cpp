// The form of the UPS manager: the uninterruptible power supply it reads over Modbus.
#include "views/energy/UpsManagerPropertiesForm.h"

#include "models/UpsManagerSettings.h"
#include "views/energy/ModbusManagerFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/EngineForm.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/ServiceLabelRow.h"

namespace orbisane::views::energy {

namespace {

using U = UpsManagerSettings;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The gateway looks up the configured Modbus device across "
    "the RS232 and RS485 interfaces, polls the UPS's registers on every poll cycle and publishes its live "
    "values as system values.";
constexpr const char* kDeviceHelp =
    "The configured Modbus device (on RS232 or RS485) that this service reads and controls; RS232 devices "
    "are listed first, then RS485, the other way round from the Solar, AC and genset forms. The gateway "
    "polls the UPS's JBUS/Modbus registers (Socomec Netys, Itys and Masterys) on every poll cycle, "
    "publishes the live UPS values (load percentage, battery capacity, output power and more) as system "
    "values, and sends UPS control commands to it.";
constexpr const char* kNote =
    "Note: Alarm Reset and UPS Off commands are only supported on Masterys units per the JBUS protocol - "
    "Netys/Itys use a different Stand-by command range. Buzzer and Battery Test commands work on all three "
    "ranges.";
// Repeats kNote without its leading "Note:" and adds that the gateway does not enforce the limit,
// so a change to the supported commands has to be made in both texts.
constexpr const char* kNoteHelp =
    "Alarm Reset and UPS Off commands are only supported on Masterys units per the JBUS protocol - "
    "Netys/Itys use a different Stand-by command range. Buzzer and Battery Test commands work on all three "
    "ranges. The gateway does not enforce this: nothing stops Alarm Reset or UPS Off from being sent to a "
    "unit that is not a Masterys.";
constexpr const char* kNoDevice =
    "Configure the UPS (e.g. Socomec Netys/Itys/Masterys) as a Modbus RTU device on the RS232 or RS485 "
    "interface first. Most Netys/Itys/Masterys units use the standard RS232 DB9 port - RS485 is only "
    "available with the optional Masterys RS485 board.";

// Builds the rows in display order: switch, label, device rows, note. The context goes to the
// device rows alone, as the other rows do not depend on it.
forms::FormTable<U> upsTable(const forms::LiveFormContext& context) {
  using namespace forms;
  // RS232 stands before RS485 here, which is the order kDeviceHelp describes to the user; reorder
  // the two together. The serial texts end in a parenthesis opened elsewhere, and Tcp has none.
  const OfferedPorts ports = {{OfferedPort::Port::Rs232, ", RS232)"},
                              {OfferedPort::Port::Rs485, ", RS485)"},
                              {OfferedPort::Port::Tcp}};
  FormTable<U> table = {
      row(&U::enabled, "Enabled", enabledBox(), "").named("enabled"),
      forms::serviceLabelRow<U>(),
  };
  // Moves each row out of the returned list, which lives until the loop ends. The text for a
  // missing device is fixed, so its lambda takes the settings without reading them.
  for (FormRow<U>& device : deviceChoiceRows<U>(
           &U::modbusDeviceId, context, ports, [](const U&) { return kNoDevice; }, kDeviceHelp))
    table.push_back(std::move(device));
  // This row names no member of the settings, unlike the switch, so it only informs. The short
  // text goes in as the hint and the longer one as the help.
  table.push_back(FormRow<U>(part("note", "Note", followingNote(), kNoteHelp)).hint(kNote));
  return table;
}

// The registration happens during static initialization, through the call that gives this constant
// its value; nothing in this code reads the constant afterwards.
const bool registered =
    forms::registerPropertyForm("UpsManagerPropertiesForm", [] { return upsManagerPropertiesForm(); });

}  // namespace

// The template argument selects the holder of the UPS settings, and upsTable is passed uncalled so
// that the rows can be built for a given context.
forms::PropertyFormFactory upsManagerPropertiesForm() {
  return forms::engineForm<&EngineBlockHolders::upsManager>(
      {"ups-manager-properties", "UPS Manager", kGeneralHelp}, forms::EngineFormTable<U>(upsTable));
}

}  // namespace orbisane::views::energy
