#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormControls.h"
#include "views/devices/DeviceFormRows.h"
#include "views/forms/ObjectForm.h"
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

forms::ObjectFormSpec sceneSpec() {
  return {"scene-properties", "Scene Properties", &sceneFieldHelp(), clickAnyFieldText()};
}

}  // namespace

// The form of a scene: the device frame with five protocols and one address block (the KNX Group
// Address, the Zigbee device and value, or a Device ID). Group Address and Device ID are two fields
// over the scene's one "groupAddress": each shows the stored text when it first appears and keeps its
// own text after, and the stored text is the one typed last in either.
namespace {

const bool registered = forms::registerPropertyForm(
    "ScenePropertiesForm", [] { return forms::objectForm(sceneSpec(), sceneTable()); });

}  // namespace

}  // namespace orbisane::views::devices
