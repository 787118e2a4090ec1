#include "views/devices/RollerShutterPropertiesForm.h"

#include "models/ClimateControlProperties.h"
#include "models/EngineBlockHolders.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/RefilledFormField.h"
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

}  // namespace

RollerShutterPropertiesForm::RollerShutterPropertiesForm(const SmartObject& object,
                                                         const LutronSettings& lutron, Change onChange,
                                                         forms::HelpCallback onHelp, QWidget* parent)
    : forms::ObjectFormFrame(shutterSpec(), object, std::move(onChange), std::move(onHelp), parent) {
  showTable(table(lutron));
}

forms::ObjectFormTable RollerShutterPropertiesForm::table(const LutronSettings& lutron) const {
  using namespace forms;
  ProtocolBlock block;
  block.protocols = {"KNX", "Zigbee", "WiFi", "MQTT", "Internal", "Lutron"};
  block.knxRows = {ownText(knx(C::groupAddress, "Move Group Up/Down", "e.g., 1/1/1", "group-address"))};
  block.lutron = LutronPicker{lutron, true};
  block.deviceId = C::groupAddress;
  ObjectFormTable protocol = protocolRows(block);
  for (ObjectRow& row : protocol) {
    if (row.info.name != "device-id") continue;
    row = ownText(row);
    row.info.help = helpOf("deviceId");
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

// The roller shutter form of the properties pane, made with the project's Lutron settings and reporting
// each edit to the object.
namespace {

const bool registered = forms::registerPropertyForm("RollerShutterPropertiesForm", [] {
  return [](const forms::PropertyFormSite& site) {
    auto* form =
        new RollerShutterPropertiesForm(*site.object, site.engines.lutron, site.edit.object, site.onHelp);
    return forms::PropertyForm{form, {}};
  };
});

}  // namespace

}  // namespace orbisane::views::devices
