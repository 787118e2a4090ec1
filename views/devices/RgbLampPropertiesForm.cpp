#include <algorithm>
#include <utility>

#include "models/EngineBlockHolders.h"
#include "models/HueSettings.h"
#include "models/IntegrationValueOptions.h"
#include "models/LightProperties.h"
#include "models/LutronSettings.h"
#include "models/ObjectEdits.h"
#include "models/ObjectTypeProperties.h"
#include "models/ZigbeeDevice.h"
#include "views/devices/DeviceFormControls.h"
#include "views/devices/DeviceFormRows.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

using C = CommonProperties;
using D = DeviceFormProperties;
using L = RgbLampProperties;

constexpr const char* kStem = "rgb-lamp-properties";

QStringList dataTypes() {
  return {"RGB 1 byte per color",
          "RGB 3 bytes (DPT 232.600)",
          "RGBW 1 byte per color",
          "RGBW 6 bytes (DPT 251.600)",
          "WHITE (Temperature 1 byte)",
          "HSV 1 byte per color",
          "YX 6 bytes (DPT 242.600)",
          "WHITE (Temperature 2 bytes float)",
          "WHITE (Temperature 2 bytes int DPT 7.600)"};
}

// The coarse kind kept beside the data type, case-sensitive: "RGBW 6 bytes" is one, "rgbw" is not.
std::string rgbTypeOf(const std::string& dataType) { return dataType.starts_with("RGBW") ? "RGBW" : "RGB"; }

bool hasWhite(const SmartObject& object) { return L::rgbDataType.read(object).starts_with("RGBW"); }

// ---- Zigbee Light ----------------------------------------------------------------------------------

std::string boundZigbeeLight(const SmartObject& object) {
  const Json* bindings = D::fieldBindings.read(object);
  if (bindings == nullptr || !bindings->is_object()) return {};
  const auto found = bindings->find("deviceId");
  return found != bindings->end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The lamp's whole bindings for the light: its on/off, brightness and colour values and its id; none for
// an id of no light offered. A device that is not offered (disabled, or no RGB light) never lends its
// values to a light of the same id.
Json zigbeeLightBindings(const std::vector<ZigbeeDevice>& devices, const std::string& id) {
  const auto found = std::find_if(devices.begin(), devices.end(), [&](const ZigbeeDevice& device) {
    return device.id() == id && device.kind() == ZigbeeDeviceKind::rgbLight && device.enabled();
  });
  if (found == devices.end()) return Json::object();
  Json bindings = Json::object();
  bindings["onOff"] = found->onOffValueId();
  bindings["brightness"] = found->brightnessValueId();
  bindings["color"] = found->colorValueId();
  bindings["deviceId"] = found->id();
  return bindings;
}

// The drop-down over the enabled RGB lights. An unbound lamp shows the first light and is bound to it
// once the row is shown; a lamp bound to a light no longer offered shows "<id> (not found)" and keeps
// its bindings until the user picks. Picking the light it is bound to writes nothing.
forms::ObjectRow zigbeeLightRow(const std::vector<ZigbeeDevice>& devices) {
  std::vector<forms::Option> options;
  for (const auto& [id, name] : IntegrationValueOptions::configuredZigbeeRgbLightOptions(devices)) {
    options.push_back({Json(id), name});
  }
  if (options.empty()) {
    forms::ObjectRow none =
        forms::part("zigbeeLight", "Zigbee Light", greyText("No Zigbee RGB lights configured yet."));
    return none.named("zigbee-light");
  }
  forms::ObjectRow row;
  row.info.key = std::string(D::fieldBindings.key());
  row.info.name = "zigbee-light";
  row.info.caption = "Zigbee Light";
  row.info.control = forms::dropdown(std::move(options), notFound);
  row.read = [](const SmartObject& object) { return Json(boundZigbeeLight(object)); };
  row.write = [devices](const SmartObject& object, const Json& picked) {
    const std::string id = picked.is_string() ? picked.get<std::string>() : std::string();
    if (id == boundZigbeeLight(object)) return object;
    return withEdits(object, {{std::string(D::fieldBindings.key()), zigbeeLightBindings(devices, id)}});
  };
  row.edits = [](const SmartObject& before, const SmartObject& next) {
    const Json* was = D::fieldBindings.read(before);
    const Json* now = D::fieldBindings.read(next);
    if (now == nullptr || (was != nullptr && *was == *now)) return FieldEdits{};
    return FieldEdits{{std::string(D::fieldBindings.key()), *now}};
  };
  return row;
}

// ---- The colour block ------------------------------------------------------------------------------

forms::ObjectRow channelRow(const TextProperty& key, std::string caption, std::string hint) {
  return forms::propertyRow(key, std::move(caption), forms::knxAddressField(), "").hint(std::move(hint));
}

forms::ObjectFormTable colourRows() {
  using namespace forms;
  ObjectFormTable rows = shownUnder(
      {propertyRow(C::groupAddress, "Switch Group Address", filledWhenFirstShown(knxAddressField()), "")
           .hint("e.g., 1/1/1")
           .named("switch-group-address")},
      protocolIs("KNX"));
  const ObjectFormTable rest = {
      pairRow(L::rgbDataType, L::rgbType, "RGB Data Type", dropdown(textOptions(dataTypes())), "",
              [](const Json& picked) {
                const std::string label = picked.is_string() ? picked.get<std::string>() : std::string();
                return std::pair{Json(label), Json(rgbTypeOf(label))};
              }),
      propertyRow(L::graphicType, "Graphic Type", dropdown(textOptions({"Color wheel", "Color wheel (HSV)"})),
                  ""),
      channelRow(L::redAddress, "Red group", "0/3/0"),
      channelRow(L::redFeedbackAddress, "Red fb group", "0/3/4"),
      channelRow(L::greenAddress, "Green group", "0/3/1"),
      channelRow(L::greenFeedbackAddress, "Green fb group", "0/3/5"),
      channelRow(L::blueAddress, "Blue group", "0/3/2"),
      channelRow(L::blueFeedbackAddress, "Blue fb group", "0/3/6"),
      channelRow(L::whiteAddress, "White group", "0/3/3").shownWhen(hasWhite),
      channelRow(L::whiteFeedbackAddress, "White fb group", "0/3/7").shownWhen(hasWhite),
      propertyRow(L::externalSwitch, "External switch", enabledToggle(), ""),
  };
  rows.insert(rows.end(), rest.begin(), rest.end());
  return rows;
}

forms::ObjectFormTable rgbLampTable(const std::vector<ZigbeeDevice>& zigbee, const HueSettings& hue,
                                    const LutronSettings& lutron) {
  using namespace forms;
  const QStringList protocols = {"KNX", "Zigbee", "WiFi", "MQTT", "Internal", "Hue", "Lutron"};
  ObjectRow busType = part("busType", "Bus type", protocolEcho(std::string(kStem) + "-protocol"));
  return join({frameHeadRows({onImageSlot(), offImageSlot()}),
               {propertyRow(C::knxProtocol, "Protocol", dropdown(textOptions(protocols)), "")},
               shownUnder({deviceIdRow(C::groupAddress)}, protocolIsNone({"KNX", "Zigbee", "Hue", "Lutron"})),
               {busType},
               shownUnder({zigbeeLightRow(zigbee)}, protocolIs("Zigbee")),
               shownUnder(huePickerRows(HuePicker{hue, false, true}), protocolIs("Hue")),
               shownUnder(lutronPickerRows(LutronPicker{lutron}), protocolIs("Lutron")),
               shownUnder(colourRows(), protocolIsNone({"Zigbee", "Hue", "Lutron"})),
               {voiceCommandRow()},
               frameGeometryRows()});
}

forms::ObjectFormSpec rgbLampSpec() {
  return {kStem, "RGB Lamp Properties", &rgbLampFieldHelp(), clickAnyFieldText()};
}

}  // namespace

// The form of an RGB lamp: the device frame with seven protocols, a Device ID (kept under
// "groupAddress") for WiFi, MQTT, Internal and unknown protocols, the read-only Bus type echo, then one
// block by the exact protocol: the Zigbee Light picker, the Hue picker (lights only, with brightness,
// colour and colour temperature bound), the Lutron outputs, or the colour block (the switching group
// address under KNX, the data type, the graphic type, the channel addresses with the white pair for
// RGBW types only, and the external switch).
namespace {

const bool registered = forms::registerPropertyForm("RgbLampPropertiesForm", [] {
  return forms::objectForm(rgbLampSpec(), [](const forms::PropertyFormSite& site) {
    return rgbLampTable(site.engines.zigbee.devices(), site.engines.hue, site.engines.lutron);
  });
});

}  // namespace

}  // namespace orbisane::views::devices
