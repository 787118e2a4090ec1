#include <algorithm>
#include <string>

#include "models/ClimateControlProperties.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/RefilledFormField.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/RowRules.h"

namespace orbisane::views::devices {

namespace {

using C = CommonProperties;
using F = CeilingFanProperties;

std::vector<forms::Option> controllerTypes() {
  return {{Json("four-speed"), "4-speed regulator"},
          {Json("triac"), "TRIAC dimmer"},
          {Json("custom"), "Custom (all addresses)"}};
}

// The controller whose addresses the section lays out: one the form does not know lays out every
// address, as "custom" does, so that nothing stored is hidden.
std::string laidOutController(const SmartObject& object) {
  const std::string type = F::controllerType.read(object);
  return type == "four-speed" || type == "triac" ? type : "custom";
}

std::function<bool(const SmartObject&)> controllerIn(std::vector<std::string> types) {
  return [types](const SmartObject& object) {
    const std::string type = laidOutController(object);
    return std::find(types.begin(), types.end(), type) != types.end();
  };
}

forms::ObjectRow knx(const TextProperty& property, std::string caption, std::string hint, std::string name,
                     std::vector<std::string> controllers) {
  return forms::propertyRow(property, std::move(caption), forms::knxAddressField(), "")
      .hint(std::move(hint))
      .named(std::move(name))
      .shownWhen(controllerIn(std::move(controllers)));
}

// A KNX address field that shows the one text of its key with another field of the form.
forms::ObjectRow sharedKnx(forms::ObjectRow row) {
  row.info.control = refilledOnShow(row.info.control, RefillWhen::EveryShowing);
  return row;
}

// Choosing the controller the fan has already sends nothing.
forms::ObjectRow controllerRow() {
  return forms::unchangedReportsNothing(
      forms::propertyRow(F::controllerType, "Fan Controller", forms::dropdown(controllerTypes()), "")
          .named("controller"));
}

forms::ObjectFormSpec fanSpec() {
  return {"ceiling-fan-properties", "Ceiling Fan Properties", &ceilingFanFieldHelp(),
          objectTypeHelp("ceiling-fan").text};
}

forms::ObjectFormTable fanTable(const forms::ObjectFormSpec& spec) {
  using namespace forms;
  ProtocolBlock block;
  block.protocols = {"KNX", "Zigbee", "WiFi", "MQTT", "Internal"};
  block.deviceId = C::groupAddress;
  ObjectFormTable protocol = protocolRows(block);
  for (ObjectRow& row : protocol) {
    if (row.info.name != "device-id") continue;
    row = helpedAs(sharedKnx(row), spec, "deviceId");
  }
  const std::vector<std::string> all = {"four-speed", "triac", "custom"};
  const std::vector<std::string> triacOrCustom = {"triac", "custom"};
  const std::vector<std::string> fourSpeedOrCustom = {"four-speed", "custom"};
  const ObjectRow speedPercentage = helpedAs(
      knx(F::convertedSpeedAddress, "Speed Group (Percentage)", "0/3/69", "converted-speed", {"four-speed"}),
      spec, "speedPercentage");
  const ObjectFormTable section = {
      forms::section("Ceiling Fan"),
      controllerRow(),
      // Every controller under KNX, "custom" too: the KNX check reads the key of every KNX fan.
      sharedKnx(
          knx(C::groupAddress, "ON/OFF Group Address", "0/3/50", "group-address", all)
              .shownWhen([](const SmartObject& object) { return C::knxProtocol.read(object) == "KNX"; })),
      knx(C::feedbackAddress, "ON/OFF Group Feedback (Status Object)", "0/3/56", "feedback-address",
          triacOrCustom),
      knx(C::valueAddress, "Value Group", "0/3/58", "value-address", triacOrCustom),
      knx(C::valueFeedbackAddress, "Value Feedback Group", "0/3/59", "value-feedback-address", triacOrCustom),
      knx(F::statusIndicationAddress, "ON/OFF Status Indication", "0/3/51", "status-indication",
          fourSpeedOrCustom),
      sharedKnx(speedPercentage),
      knx(F::valueReceivedAddress, "Speed Status Indication", "0/3/70", "value-received", fourSpeedOrCustom),
      sharedKnx(
          knx(F::convertedSpeedAddress, "Converted Speed Address", "0/3/72", "converted-speed", {"custom"})),
      voiceCommandRow(),
  };
  return join(
      {frameHeadRows({onImageSlot(), offImageSlot(), thirdImageSlot("Low Speed Image", "low-speed-image")}),
       protocol, section, frameGeometryRows()});
}

}  // namespace

// The form of a ceiling fan: the device frame with a Low Speed image, the protocol block (the Zigbee
// pair, or a device id kept under `groupAddress`; nothing for KNX) and the "Ceiling Fan" section: the
// fan controller and the KNX addresses that its kind uses, then the voice command phrase. Device ID and
// ON/OFF Group Address show one text, and so do Speed Group (Percentage) and Converted Speed Address.
namespace {

const bool registered = forms::registerPropertyForm(
    "CeilingFanPropertiesForm", [] { return forms::objectForm(fanSpec(), fanTable(fanSpec())); });

}  // namespace

}  // namespace orbisane::views::devices
