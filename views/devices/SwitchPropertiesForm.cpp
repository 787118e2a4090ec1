#include "views/devices/SwitchPropertiesForm.h"

#include "models/TableRecord.h"
#include "views/devices/DeviceFormRows.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

// The switch's own properties beside those of the frame.
struct SwitchRecord : DeviceFrame, TableRecord<SwitchRecord> {
  static constexpr ReadMode readMode = ReadMode::Tolerant;
  std::string switchingType{"on-off-normal-open"};
  bool usePopup = false;
  std::string feedbackAddress{CommonProperties::feedbackAddress.initial()};

  static const auto& fields() {
    using R = SwitchRecord;
    static const auto table =
        std::tuple_cat(deviceFrameFields<R>(),
                       std::tuple{field("switchingType", &R::switchingType), field("usePopup", &R::usePopup),
                                  field("feedbackAddress", &R::feedbackAddress)});
    return table;
  }
};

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

forms::FormTable<SwitchRecord> switchTable(const HueSettings& hue, const LutronSettings& lutron) {
  using R = SwitchRecord;
  using namespace forms;
  ProtocolBlock<R> block;
  block.protocols = {"KNX", "Zigbee", "WiFi", "MQTT", "Internal", "Lutron", "Hue"};
  block.knxRows = {
      row<R>(&DeviceFrame::groupAddress, "Group Address", knxAddressField(), "").hint("e.g., 1/1/1"),
      row(&R::feedbackAddress, "Feedback GA", knxAddressField(), "").hint("e.g., 1/1/2"),
  };
  block.hue = HuePicker{hue};
  block.lutron = LutronPicker{lutron};
  return join<R>({frameHeadRows<R>({onImageSlot(), offImageSlot()}),
                  {row(&R::switchingType, "Switching Type", dropdown(switchingTypes()), ""),
                   row(&R::usePopup, "Use Popup", enabledDropdown(), ""), timeScheduleRow<R>()},
                  protocolRows<R>(block),
                  {voiceCommandRow<R>()},
                  frameGeometryRows<R>()});
}

DeviceFormSpec switchSpec() {
  return {"switch-properties", "Switch Properties", &switchFieldHelp(), switchObjectHelp().text};
}

}  // namespace

SwitchPropertiesForm::SwitchPropertiesForm(const SmartObject& object, const HueSettings& hue,
                                           const LutronSettings& lutron, Change onChange,
                                           forms::HelpCallback onHelp, QWidget* parent)
    : DevicePropertiesForm(switchSpec(), object, std::move(onChange), std::move(onHelp), parent) {
  showRecord(switchTable(hue, lutron));
}

// The switch form of the properties pane (for every object type without a form of its own), made with
// the project's Hue and Lutron settings and reporting each edit to the object. It reads the object
// once: a refresh while its key stays leaves every field as typed.
namespace {

const bool registered =
    forms::registerPropertyForm("SwitchPropertiesForm", [](const forms::PropertyFormSite& site) {
      auto* form = new SwitchPropertiesForm(*site.object, site.state.engines.hue, site.state.engines.lutron,
                                            forms::objectChangeCallback(site), site.onHelp);
      return forms::PropertyForm{form, {}};
    });

}  // namespace

}  // namespace orbisane::views::devices
