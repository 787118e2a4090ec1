/*
 * Builds the pickers by pouring options from the catalog, the integrations and the engines into
 * maps keyed by value id. Flat pickers put the group's name into each text, while grouped ones
 * carry it as a heading and keep the entries short. Nothing is held between calls: each method
 * works only from its arguments and the catalog. The order in which the sources are added is the
 * order the user sees, and it also decides which text wins when two sources give the same id.
 */
#include "models/SystemObjectPickers.h"

#include <string>
#include <unordered_map>

#include "models/EngineValueOptions.h"
#include "models/IndexedOptions.h"
#include "models/IntegrationValueOptions.h"
#include "models/ValueCatalog.h"

namespace orbisane {

namespace {

using Integrations = IntegrationValueOptions;

// Each option as its value id to "<group>: <label>".
void putGroupedTexts(IndexedOptions& picker, const SystemObjectOptions& options) {
  // The group goes into the text because a flat list has no headings: group "Modbus RTU" and label
  // "Boiler" give "Modbus RTU: Boiler".
  for (const SystemObjectOption& option : options)
    picker.put(option.value, option.group + ": " + option.label);
}

// Each option as its value id to its label alone.
OptionList labelsOf(const SystemObjectOptions& options) {
  // The group is dropped here because the caller sets the result under a heading that already
  // names the source.
  IndexedOptions picker;
  for (const SystemObjectOption& option : options) picker.put(option.value, option.label);
  return picker.take();
}

OptionList textsOf(const std::vector<DeviceValue>& values) {
  OptionList picker;
  for (const DeviceValue& value : values) putOption(picker, value.valueId, value.text);
  return picker;
}

// One group per device with values, named by its label, with the values' short texts.
template <class Device, class LabelOf, class ValuesOf>
GroupedOptionList groupedByDevice(const std::vector<Device>& devices, LabelOf labelOf, ValuesOf valuesOf) {
  // Devices are added in list order, and one whose values come out empty gets no heading. The
  // label and value functions are parameters so that Modbus and Zigbee devices can share this
  // loop.
  GroupedOptionList groups;
  for (const Device& device : devices) putGroup(groups, labelOf(device), textsOf(valuesOf(device)));
  return groups;
}

// The catalog entries of one category, each as "<category label>: <label>".
void putCatalogCategory(IndexedOptions& picker, const SystemObjectCategory& category) {
  // Gives catalog entries the same "<group>: <label>" form as putGroupedTexts, with the category's
  // label as the group, so both kinds can be mixed in one picker.
  ValueCatalog::forEachInCategory(category.id, [&](const SystemObjectDefinition& definition) {
    picker.put(ValueCatalog::valueIdOf(definition),
               std::string(category.label) + ": " + std::string(definition.label));
  });
}

}  // namespace

OptionList SystemObjectPickers::systemObjectPickerOptions(const std::vector<ModbusDevice>& modbusDevices,
                                                          const std::vector<NetworkInput>& inputs,
                                                          const std::vector<RuleGatewayItem>& rules) {
  IndexedOptions picker;
  // The catalog goes in first, so an id that a rule gives as well keeps its catalog place but
  // shows the rule's text. Reordering these calls changes both the list and the texts.
  putGroupedTexts(picker, ValueCatalog::systemObjectCatalogOptions());
  putGroupedTexts(picker, Integrations::configuredModbusSystemObjectOptions(modbusDevices));
  putGroupedTexts(picker, Integrations::configuredNetworkIoSystemObjectOptions(inputs));
  putGroupedTexts(picker, Integrations::configuredRuleGatewaySystemObjectOptions(rules));
  return picker.take();
}

OptionList SystemObjectPickers::mqttSystemValueOptions(const std::vector<ModbusDevice>& modbusDevices,
                                                       const std::vector<NetworkInput>& inputs,
                                                       const std::vector<RuleGatewayItem>& rules,
                                                       const std::vector<StoredValue>& storedValues) {
  // Starts from the finished flat list, so stored values follow all other sources. Their texts use
  // a dash, not a colon: a stored value named "Counter" reads "Value Store - Counter".
  OptionList picker = systemObjectPickerOptions(modbusDevices, inputs, rules);
  for (const StoredValue& value : storedValues)
    putOption(picker, value.valueId(), "Value Store - " + value.name());
  return picker;
}

OptionList SystemObjectPickers::energyFlowLineSystemObjectPickerOptions(
    const std::vector<ModbusDevice>& modbusDevices, const std::vector<NetworkInput>& inputs,
    const std::vector<RuleGatewayItem>& rules, const WateringManagerSettings& watering) {
  IndexedOptions picker;
  for (const SystemObjectCategory& category : ValueCatalog::categories()) {
    // Only these two categories are let through, so systemObjectPickerOptions, which adds the
    // whole catalog, can't be reused here. They appear in the catalog's order, not in the order of
    // this test.
    if (category.id == "solar-values" || category.id == "prayer-times") putCatalogCategory(picker, category);
  }
  putGroupedTexts(picker, Integrations::configuredModbusSystemObjectOptions(modbusDevices));
  putGroupedTexts(picker, Integrations::configuredNetworkIoSystemObjectOptions(inputs));
  // Watering stands between the inputs and the rules, so on a shared id its text replaces that of
  // an earlier source and gives way to that of a rule.
  putGroupedTexts(picker, EngineValueOptions::configuredWateringSystemObjectOptions(watering));
  putGroupedTexts(picker, Integrations::configuredRuleGatewaySystemObjectOptions(rules));
  return picker.take();
}

GroupedOptionList SystemObjectPickers::analogValueSystemObjectPickerOptionsGrouped(
    const std::vector<NetworkInput>& inputs, const std::vector<RuleGatewayItem>& rules) {
  GroupedOptionList groups;
  for (const SystemObjectCategory& category : ValueCatalog::categories()) {
    // A fresh list for each category, so ids are merged only within one heading; being local to
    // the loop, it can be moved into the group below.
    OptionList shortNames;
    ValueCatalog::forEachInCategory(category.id, [&](const SystemObjectDefinition& definition) {
      putOption(shortNames, ValueCatalog::valueIdOf(definition), std::string(definition.shortName));
    });
    putGroup(groups, std::string(category.label), std::move(shortNames));
  }
  // These two come after the catalog's headings, and with no inputs or no rules configured their
  // heading is missing altogether.
  putGroup(groups, "Network I/O", labelsOf(Integrations::configuredNetworkIoSystemObjectOptions(inputs)));
  putGroup(groups, "Rule Gateway", labelsOf(Integrations::configuredRuleGatewaySystemObjectOptions(rules)));
  return groups;
}

GroupedOptionList SystemObjectPickers::modbusPickerOptionsGrouped(const std::vector<ModbusDevice>& devices) {
  // Both functions are called once for each device, so a replacement must still accept a single
  // device of this type.
  return groupedByDevice(devices, Integrations::modbusDeviceLabel, Integrations::modbusDeviceValues);
}

GroupedOptionList SystemObjectPickers::zigbeePickerOptionsGrouped(const std::vector<ZigbeeDevice>& devices) {
  return groupedByDevice(devices, Integrations::zigbeeDeviceLabel, Integrations::zigbeeDeviceValues);
}

}  // namespace orbisane
