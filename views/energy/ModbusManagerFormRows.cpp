/*
 * Collects the Modbus devices of the requested interfaces into drop-down entries and supplies the
 * drop-down that shows them, with a text for a stored id that no entry holds.
 */
#include "views/energy/ModbusManagerFormRows.h"

#include "models/EngineBlockHolders.h"
#include "models/ManagerDeviceChoice.h"
#include "views/forms/Controls.h"
#include "views/forms/LiveFormContext.h"

namespace orbisane::views::energy {

namespace {

// The result points into `engines`, so it is good only while that object lives unchanged.
OfferedDeviceList listOf(const EngineBlockHolders& engines, const OfferedPort& offered) {
  switch (offered.port) {
    case OfferedPort::Port::Rs485:
      return {&engines.rs485.modbusDevices(), OfferedDeviceList::Kind::Serial, offered.serialEnding};
    case OfferedPort::Port::Rs232:
      return {&engines.rs232.modbusDevices(), OfferedDeviceList::Kind::Serial, offered.serialEnding};
    case OfferedPort::Port::Tcp: break;
  }
  // Reached for Tcp, whose labels take no serial ending.
  return {&engines.modbusTcp.modbusDevices(), OfferedDeviceList::Kind::Tcp, {}};
}

// A stored "m7" reads "m7 (not found)"; a stored number 7 is dumped to text first and reads "7
// (not found)".
std::string shownForUnknown(const Json& stored) {
  const std::string id = stored.is_string() ? stored.get<std::string>() : stored.dump();
  return id.empty() ? std::string("Select a device") : id + " (not found)";
}

}  // namespace

std::vector<forms::Option> offeredDevices(const forms::LiveFormContext& context, const OfferedPorts& ports,
                                          bool placeholder) {
  std::vector<OfferedDeviceList> lists;
  for (const OfferedPort& offered : ports) lists.push_back(listOf(context.current().engines, offered));
  std::vector<forms::Option> options;
  const OptionList devices = deviceChoiceOptions(lists);
  // Without devices the list stays empty, placeholder or not, so empty() still means that nothing
  // is offered.
  if (placeholder && !devices.empty()) options.push_back({Json(""), "Select a device"});
  for (const auto& [id, label] : devices) options.push_back({Json(id), label});
  return options;
}

forms::Control deviceChoiceDropdown() {
  return forms::dropdown({}, shownForUnknown, forms::EmptyStored::KeptAsOther);
}

}  // namespace orbisane::views::energy
