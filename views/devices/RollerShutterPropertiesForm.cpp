#include "models/ClimateControlProperties.h"
#include "models/EngineBlockHolders.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/RefilledFormField.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

using C = CommonProperties;
using R = RollerShutterProperties;

std::vector<forms::Option> visualStyles() {
  return {{Json("roller"), "Roller Blind (moves up/down)"}, {Json("curtain"), "Curtain (slides left/right)"}};
}

forms::ObjectRow knx(const TextProperty& property, std::string caption, std::string hint, std::string name) {
  return forms::propertyRow(property, std::move(caption), forms::knxAddressField(), "")
      .hint(std::move(hint))
      .named(std::move(name));
}

// A field with a text of its own over a key that another field also edits.
forms::ObjectRow ownText(forms::ObjectRow row) {
  row.info.control = refilledOnShow(row.info.control, RefillWhen::FirstShowing);
  return row;
}

forms::ObjectFormSpec shutterSpec() {
  return {"roller-shutter-properties", "Roller Shutter Properties", &rollerShutterFieldHelp(),
          objectTypeHelp("roller-shutter").text};
}

forms::ObjectFormTable shutterTable(const forms::ObjectFormSpec& spec, const LutronSettings& lutron) {
  using namespace forms;
  ProtocolBlock block;
  block.protocols = {"KNX", "Zigbee", "WiFi", "MQTT", "Internal", "Lutron"};
  block.knxRows = {ownText(knx(C::groupAddress, "Move Group Up/Down", "e.g., 1/1/1", "group-address"))};
  block.lutron = LutronPicker{lutron, true};
  block.deviceId = C::groupAddress;
  ObjectFormTable protocol = protocolRows(block);
  for (ObjectRow& row : protocol) {
    if (row.info.name != "device-id") continue;
    row = helpedAs(ownText(row), spec, "deviceId");
  }
  const ObjectFormTable section = {
      forms::section("Roller Shutter"),
      propertyRow(R::visualType, "Visual Style", dropdown(visualStyles()), "").named("visual-style"),
      timeScheduleRow(),
  };
  // Hidden for a Lutron shade, whose position the gateway reads from the shade itself; kept meanwhile.
  const ObjectFormTable positions = shownUnder(
      {
          knx(R::stopAddress, "Stop / Step Group", "0/6/1", "stop-address"),
          knx(C::valueAddress, "Value Group (Position)", "0/6/3", "value-address"),
          knx(C::valueFeedbackAddress, "Value Feedback Group (Position Feedback)", "0/6/2",
              "value-feedback-address"),
      },
      [](const SmartObject& object) { return C::knxProtocol.read(object) != "Lutron"; });
  return join(
      {frameHeadRows({onImageSlot(), offImageSlot(), thirdImageSlot("Partial Image", "partial-image")}),
       {protocol.front()},
       section,
       ObjectFormTable(protocol.begin() + 1, protocol.end()),
       positions,
       frameGeometryRows()});
}

}  // namespace

// The form of a roller shutter or curtain: the device frame with a Partial image and the "Roller
// Shutter" section: the visual style, the time schedule, the protocol block (the Move address under
// KNX, the Zigbee pair, the Lutron shade picker, or a device id kept under `groupAddress`) and, under
// every protocol but Lutron, the Stop/Step, position and position feedback addresses. Move Group
// Up/Down and Device ID each keep their own text, taken from the object when first shown. The Lutron
// shades offered are the project's.
namespace {

const bool registered = forms::registerPropertyForm("RollerShutterPropertiesForm", [] {
  return forms::objectForm(shutterSpec(), [](const forms::PropertyFormSite& site) {
    return shutterTable(shutterSpec(), site.engines.lutron);
  });
});

}  // namespace

}  // namespace orbisane::views::devices
