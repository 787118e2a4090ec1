#include "views/devices/ScenePropertiesForm.h"

#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormControls.h"
#include "views/devices/DeviceFormRows.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

forms::ObjectFormTable sceneTable() {
  using namespace forms;
  using C = CommonProperties;
  ProtocolBlock block;
  block.protocols = {"KNX", "Zigbee", "WiFi", "MQTT", "Internal"};
  block.knxRows = {propertyRow(C::groupAddress, "Group Address", filledWhenFirstShown(knxAddressField()), "")
                       .hint("e.g., 1/1/1")};
  block.deviceId = C::groupAddress;
  return join({frameHeadRows({onImageSlot(), offImageSlot()}), protocolRows(block), frameGeometryRows()});
}

DeviceFormSpec sceneSpec() {
  return {"scene-properties", "Scene Properties", &sceneFieldHelp(), clickAnyFieldText()};
}

}  // namespace

ScenePropertiesForm::ScenePropertiesForm(const SmartObject& object, Change onChange,
                                         forms::HelpCallback onHelp, QWidget* parent)
    : DevicePropertiesForm(sceneSpec(), object, std::move(onChange), std::move(onHelp), parent) {
  showTable(sceneTable());
}

// The scene form of the properties pane, reporting each edit to the object. It reads the object once:
// a refresh while its key stays leaves every field as typed.
namespace {

const bool registered =
    forms::registerPropertyForm("ScenePropertiesForm", [](const forms::PropertyFormSite& site) {
      auto* form = new ScenePropertiesForm(*site.object, site.edit.object, site.onHelp);
      return forms::PropertyForm{form, {}};
    });

}  // namespace

}  // namespace orbisane::views::devices
