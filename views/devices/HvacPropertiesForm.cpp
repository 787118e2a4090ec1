#include "models/ClimateControlProperties.h"
#include "models/EngineBlockHolders.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/HvacFormRows.h"
#include "views/devices/RefilledFormField.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

using C = CommonProperties;
using H = HvacProperties;

constexpr const char* kCoolingHeating = "cooling-heating";

std::vector<forms::Option> systemTypes() {
  return {{Json(kCoolingHeating), "Cooling & Heating"}, {Json("cooling-only"), "Cooling Only"}};
}

std::vector<forms::Option> setpointActions() {
  return {{Json("switch-off"), "Switch Off"}, {Json("fan-only"), "Change Mode to Fan Only"}};
}

forms::ObjectRow knx(const TextProperty& property, std::string caption, std::string hint, std::string name) {
  return forms::propertyRow(property, std::move(caption), forms::knxAddressField(), "")
      .hint(std::move(hint))
      .named(std::move(name));
}

forms::ObjectRow number(const NumberProperty& property, std::string caption) {
  return realNumberRow(property, std::move(caption), false);
}

forms::ObjectFormSpec hvacSpec() {
  return {"hvac-properties", "HVAC Properties", &hvacFieldHelp(), objectTypeHelp("hvac").text};
}

// The system type is the project's, not the object's: the table shows `systemType` and sets it through
// setSystemType.
forms::ObjectFormTable hvacTable(const forms::ObjectFormSpec& spec, std::shared_ptr<std::string> systemType,
                                 std::function<void(const std::string&)> setSystemType) {
  using namespace forms;
  ProtocolBlock block;
  block.protocols = {"KNX", "Zigbee", "WiFi", "MQTT", "Internal"};
  block.knxRows = {knx(C::groupAddress, "ON/OFF Group Address", "e.g., 1/1/1", "group-address")};
  block.deviceId = C::groupAddress;
  block.deviceIdFilledWhenMade = true;  // each of the two fields over the key keeps what it was made with
  ObjectFormTable protocol = protocolRows(block);
  for (ObjectRow& row : protocol) {
    // ON/OFF Group Address and Device ID are two fields over the one key, each with its own help.
    if (row.info.name == "device-id") row = helpedAs(row, spec, "deviceId");
  }
  const std::shared_ptr<const std::string> type = systemType;
  const auto heating = [type](const SmartObject&) { return *type == kCoolingHeating; };
  const auto noHeating = [type](const SmartObject&) { return *type != kCoolingHeating; };
  const ObjectFormTable section = {
      knx(C::feedbackAddress, "ON/OFF Status", "1/1/2", "feedback-address"),
      knx(H::actualTempFeedbackAddress, "Actual Temperature Feedback Group", "1/2/1", "actual-temp-feedback"),
      knx(H::setpointAddress, "Setpoint Group", "1/2/10", "setpoint-address"),
      knx(H::setpointFeedbackAddress, "Setpoint Feedback Group", "1/2/11", "setpoint-feedback"),
      realNumberRow(H::setpointOffset, "Setpoint Offset (°)", true).named("setpoint-offset"),
      knx(H::modeAddress, "Mode Group", "1/2/20", "mode-address"),
      knx(H::modeFeedbackAddress, "Mode Feedback Group", "1/2/21", "mode-feedback"),
      number(H::modeValueAuto, "Value - Auto Mode"),
      number(H::modeValueCool, "Value - Cool Mode"),
      number(H::modeValueHeat, "Value - Heat Mode").shownWhen(heating),
      number(H::modeValueDry, "Value - Dry Mode"),
      number(H::modeValueFan, "Value - Fan Mode"),
      knx(H::fanSpeedAddress, "Fan Speed Group", "1/2/30", "fan-speed-address"),
      knx(H::fanSpeedFeedbackAddress, "Fan Speed Feedback Group", "1/2/31", "fan-speed-feedback"),
      number(H::fanValueAuto, "Value - Fan Auto"),
      number(H::fanValueMin, "Value - Fan Min"),
      number(H::fanValueMiddle, "Value - Fan Middle"),
      number(H::fanValueMax, "Value - Fan Max"),
      flagToggleRow(H::enabled, "Enable HVAC", "On", "Off").named("enabled"),
      realNumberRow(H::hysteresis, "Hysteresis (°)", true, 0.1).named("hysteresis"),
      projectSettingRow("systemType", "System Type", systemTypes(), systemType, std::move(setSystemType)),
      propertyRow(H::onSetpointReachedAction, "When Setpoint Reached", dropdown(setpointActions()), "")
          .named("on-setpoint-reached")
          .shownWhen(noHeating),
  };
  return join({frameHeadRows({onImageSlot(), offImageSlot()}),
               {protocol.front(), forms::section("HVAC")},
               ObjectFormTable(protocol.begin() + 1, protocol.end()),
               section,
               frameGeometryRows()});
}

}  // namespace

// The form of an HVAC unit: the device frame with the ON/OFF command by protocol (a KNX address, the
// Zigbee pair or a device id, the last kept under `groupAddress`), the KNX addresses of status,
// temperature, setpoint, mode and fan speed with their encodings, the enable toggle, the hysteresis,
// the project's system type (set through its setter, which saves the project at once) and the setpoint
// action of a site without heating.
namespace {

const bool registered = forms::registerPropertyForm("HvacPropertiesForm", [] {
  return forms::objectForm(hvacSpec(), [](const forms::PropertyFormSite& site) {
    return hvacTable(hvacSpec(), std::make_shared<std::string>(site.engines.defaultHvacSystemType),
                     site.edit.defaultHvacSystemType);
  });
});

}  // namespace

}  // namespace orbisane::views::devices
