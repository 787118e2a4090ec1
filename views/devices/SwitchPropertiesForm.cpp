#include "models/EngineBlockHolders.h"
#include "models/HueSettings.h"
#include "models/LutronSettings.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

std::vector<forms::Option> switchingTypes() {
  const std::pair<const char*, const char*> types[] = {
      {"on-off-normal-open", "ON/OFF norm. open"},
      {"on-off-normal-closed", "ON/OFF norm. closed"},
      {"off-on-press", "Off -> On (Press)"},
      {"off-on-press-on-release", "Off -> On (Press), On (Release)"},
      {"on-press", "On (Press)"},
      {"on-press-off-release", "On (Press), Off (Release)"},
      {"value-on-press", "Send Value (Press)"},
      {"value-on-press-release", "Send Value (Press + Release)"},
      {"value-on-release", "Send Value (Release)"},
  };
  std::vector<forms::Option> options;
  for (const auto& [id, shown] : types) options.push_back({Json(id), shown});
  return options;
}

forms::ObjectFormTable switchTable(const HueSettings& hue, const LutronSettings& lutron) {
  using namespace forms;
  using C = CommonProperties;
  using S = SwitchProperties;
  ProtocolBlock block;
  block.protocols = {"KNX", "Zigbee", "WiFi", "MQTT", "Internal", "Lutron", "Hue"};
  block.knxRows = {
      propertyRow(C::groupAddress, "Group Address", knxAddressField(), "").hint("e.g., 1/1/1"),
      propertyRow(C::feedbackAddress, "Feedback GA", knxAddressField(), "").hint("e.g., 1/1/2"),
  };
  block.hue = HuePicker{hue};
  block.lutron = LutronPicker{lutron};
  return join({frameHeadRows({onImageSlot(), offImageSlot()}),
               {propertyRow(S::switchingType, "Switching Type", dropdown(switchingTypes()), ""),
                propertyRow(S::usePopup, "Use Popup", enabledDropdown(), ""), timeScheduleRow()},
               protocolRows(block),
               {voiceCommandRow()},
               frameGeometryRows()});
}

forms::ObjectFormSpec switchSpec() {
  return {"switch-properties", "Switch Properties", &switchFieldHelp(), switchObjectHelp().text};
}

}  // namespace

// The form of a switch, and of every object type without a form of its own (which keeps its type and
// gains only the keys the user edits): the device frame with the switching type, Use Popup, Time
// Schedule, the protocol block (KNX group and feedback addresses, Zigbee, the Hue and Lutron pickers,
// a device id for the other protocols) and the voice command phrase.
namespace {

const bool registered = forms::registerPropertyForm("SwitchPropertiesForm", [] {
  return forms::objectForm(switchSpec(), [](const forms::PropertyFormSite& site) {
    return switchTable(site.engines.hue, site.engines.lutron);
  });
});

}  // namespace

}  // namespace orbisane::views::devices
