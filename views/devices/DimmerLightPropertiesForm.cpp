#include "models/EngineBlockHolders.h"
#include "models/HueSettings.h"
#include "models/LightProperties.h"
#include "models/LutronSettings.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

forms::ObjectFormTable dimmerTable(const HueSettings& hue, const LutronSettings& lutron) {
  using namespace forms;
  using C = CommonProperties;
  using L = DimmerLightProperties;
  ProtocolBlock block;
  block.protocols = {"KNX", "Zigbee", "WiFi", "MQTT", "Internal", "Lutron", "Hue"};
  block.knxRows = {propertyRow(C::groupAddress, "Group Address", knxAddressField(), "").hint("e.g., 1/1/1")};
  block.zigbeeValueHint = "e.g., brightness";
  block.hue = HuePicker{hue, true};  // the level binds the brightness
  block.lutron = LutronPicker{lutron};
  return join(
      {frameHeadRows({onImageSlot(), offImageSlot(), thirdImageSlot("Dim Image", "dim-image")}),
       protocolRows(block),
       {
           propertyRow(L::usePopup, "Use Popup", enabledDropdown(), ""),
           propertyRow(C::feedbackAddress, "ON/OFF Group Feedback (Status Object)", knxAddressField(), "")
               .hint("e.g., 0/3/56"),
           propertyRow(L::dimmingControlAddress, "4-bit Dimming Group", knxAddressField(), "")
               .hint("e.g., 0/3/57"),
           propertyRow(C::valueAddress, "Value Group", knxAddressField(), "").hint("e.g., 0/3/58"),
           propertyRow(C::valueFeedbackAddress, "Value Feedback Group", knxAddressField(), "")
               .hint("e.g., 0/3/59"),
           timeScheduleRow(),
           voiceCommandRow(),
       },
       frameGeometryRows()});
}

forms::ObjectFormSpec dimmerSpec() {
  return {"dimmer-properties", "Dimmer Light Properties", &dimmerFieldHelp(),
          objectTypeHelp("dimmer-light").text};
}

}  // namespace

// The form of a dimmer light: the device frame with a Dim Image, the protocol block (the on/off group
// address under KNX, Zigbee, the Hue picker binding the brightness, the Lutron outputs, a device id for
// the other protocols), then Use Popup, the four KNX feedback, dimming and value addresses, Time
// Schedule and the voice command phrase, shown under every protocol.
namespace {

const bool registered = forms::registerPropertyForm("DimmerLightPropertiesForm", [] {
  return forms::objectForm(dimmerSpec(), [](const forms::PropertyFormSite& site) {
    return dimmerTable(site.engines.hue, site.engines.lutron);
  });
});

}  // namespace

}  // namespace orbisane::views::devices
