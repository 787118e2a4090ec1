/*
 * Turns the project's engines into the lists that block settings offer, all made in one call of
 * LogicConfigSources::of. The result is shared and const, and it holds the engines too, so they
 * live at least as long as the lists made from them.
 */
#include "views/logic/LogicConfigSources.h"

#include "models/EngineBlockHolders.h"
#include "models/ModbusDeviceRules.h"
#include "models/SystemObjectPickers.h"
#include "models/ValueSources.h"

namespace orbisane::views::logic {

namespace {

// The empty key with the prompt, then each record's id with its name, in list order.
template <class Record>
OptionList namedRecords(std::string prompt, const std::vector<Record>& records) {
  OptionList options = {{"", std::move(prompt)}};
  for (const Record& record : records) putOption(options, record.id(), record.name());
  return options;
}

}  // namespace

std::shared_ptr<const LogicConfigSources> LogicConfigSources::of(
    std::shared_ptr<const EngineBlockHolders> engines) {
  if (!engines) engines = std::make_shared<const EngineBlockHolders>();
  auto sources = std::make_shared<LogicConfigSources>();
  // Merged once, as both the status values and the commands are made from these devices.
  const std::vector<ModbusDevice> modbus = mergedModbusDevices(*engines);
  sources->systemStatus = SystemObjectPickers::mqttSystemValueOptions(
      modbus, pickableInputs(*engines), engines->ruleGateway.rules(), engines->valueStore.values());
  sources->modbusCommands = modbusActionOptions(modbus, true);
  sources->storedValues = namedRecords("Choose a stored value", engines->valueStore.values());
  sources->networkOutputs = namedRecords("Choose a network output", engines->networkIoGateway.outputs());
  sources->knxAddresses = std::make_shared<const std::vector<KnxGroupAddress>>(engines->knxGroupAddresses);
  // Moved last, because every list above still reads from the engines.
  sources->engines = std::move(engines);
  return sources;
}

}  // namespace orbisane::views::logic
