#include "views/devices/DimmerLightPropertiesForm.h"

#include "models/EngineBlockHolders.h"
#include "models/LightProperties.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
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

DeviceFormSpec dimmerSpec() {
  return {"dimmer-properties", "Dimmer Light Properties", &dimmerFieldHelp(),
          objectTypeHelp("dimmer-light").text};
}

}  // namespace

DimmerLightPropertiesForm::DimmerLightPropertiesForm(const SmartObject& object, const HueSettings& hue,
                                                     const LutronSettings& lutron, Change onChange,
                                                     forms::HelpCallback onHelp, QWidget* parent)
    : DevicePropertiesForm(dimmerSpec(), object, std::move(onChange), std::move(onHelp), parent) {
  showTable(dimmerTable(hue, lutron));
}

// The dimmer form of the properties pane, made with the project's Hue and Lutron settings and
// reporting each edit to the object. It reads the object once: a refresh while its key stays leaves
// every field as typed.
namespace {

const bool registered =
    forms::registerPropertyForm("DimmerLightPropertiesForm", [](const forms::PropertyFormSite& site) {
      auto* form = new DimmerLightPropertiesForm(*site.object, site.engines.hue, site.engines.lutron,
                                                 site.edit.object, site.onHelp);
      return forms::PropertyForm{form, {}};
    });

}  // namespace

}  // namespace orbisane::views::devices
