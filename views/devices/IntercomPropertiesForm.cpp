#include "views/devices/IntercomPropertiesForm.h"

#include "data/MediaFormHelpTexts.h"
#include "models/EngineBlockHolders.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/devices/StoredChoiceFormDropdown.h"
#include "views/forms/Controls.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

struct Intercom {
  static constexpr FlagProperty useSipGateway{"systemSipGateway", true};
  static constexpr TextProperty device = IntercomProperties::deviceId;
  static constexpr FlagProperty showUi{"intercomShowUi", true};
  static constexpr FlagProperty snapshots{"intercomMissedCallSnapshotsEnabled", true};
  static constexpr TextProperty camera{"intercomSnapshotCameraId", ""};
};

std::string notFound(const Json& id) {
  return (id.is_string() ? id.get<std::string>() : id.dump()) + " (not found)";
}

// "None", then each door station by its label ("(unnamed)" without one).
ChoiceOptions deviceOptions(IntercomPropertiesForm::Devices devices) {
  return [devices = std::move(devices)] {
    std::vector<forms::Option> options = {{Json(""), "None"}};
    for (const SipIntercomDevice& device : devices ? devices() : std::vector<SipIntercomDevice>{}) {
      options.push_back({Json(device.id()), device.label().empty() ? "(unnamed)" : device.label()});
    }
    return options;
  };
}

// "Auto - camera on this page", then the cameras of the page in the project's order ("Camera" without a
// label).
ChoiceOptions cameraOptions(IntercomPropertiesForm::Objects objects, std::string pageId) {
  return [objects = std::move(objects), pageId = std::move(pageId)] {
    std::vector<forms::Option> options = {{Json(""), "Auto - camera on this page"}};
    for (const SmartObjectPtr& object : objects ? objects() : SmartObjectList{}) {
      if (!object || object->type != "camera" || object->pageId != pageId) continue;
      options.push_back({Json(object->id), object->label.empty() ? "Camera" : object->label});
    }
    return options;
  };
}

forms::ObjectRow toggleRow(const FlagProperty& property, std::string caption, std::string name) {
  std::string text = caption;
  return forms::propertyRow(property, std::move(caption), forms::toggle(std::move(text)), "")
      .named(std::move(name));
}

forms::ObjectRow choiceRow(const TextProperty& property, std::string caption, ChoiceOptions options,
                           std::string name) {
  const StoredChoice choice{std::move(options), OtherChoice::ExtraEntry, notFound};
  return forms::propertyRow(property, std::move(caption), storedChoiceDropdown(choice), "")
      .named(std::move(name));
}

forms::ObjectFormTable intercomTable(const SmartObject& object, IntercomPropertiesForm::Devices devices,
                                     IntercomPropertiesForm::Objects objects) {
  using namespace forms;
  return join({{objectLabelRow(), section("Device"),
                toggleRow(Intercom::useSipGateway, "Use SIP Gateway", "use-sip-gateway"),
                choiceRow(Intercom::device, "Intercom device", deviceOptions(std::move(devices)), "device")
                    .shownWhen([](const SmartObject& o) { return Intercom::useSipGateway.read(o); }),
                toggleRow(Intercom::showUi, "Show UI", "show-ui"),
                toggleRow(Intercom::snapshots, "Missed Call Snapshots", "missed-call-snapshots"),
                choiceRow(Intercom::camera, "Snapshot camera",
                          cameraOptions(std::move(objects), object.pageId), "snapshot-camera")
                    .shownWhen([](const SmartObject& o) { return Intercom::snapshots.read(o); })},
               objectGeometryRows()});
}

forms::ObjectFormSpec intercomSpec() {
  return {"intercom-properties", "Intercom Properties", &intercomFieldHelp(),
          objectTypeHelp("intercom").text};
}

}  // namespace

IntercomPropertiesForm::IntercomPropertiesForm(const SmartObject& object, Devices devices, Objects objects,
                                               Change onChange, forms::HelpCallback onHelp, QWidget* parent)
    : forms::ObjectFormFrame(intercomSpec(), object, std::move(onChange), std::move(onHelp), parent) {
  showTable(intercomTable(object, std::move(devices), std::move(objects)));
}

void IntercomPropertiesForm::relist() { relistStoredChoices(form()); }

namespace {

const bool registered = forms::registerPropertyForm("IntercomPropertiesForm", [] {
  return [](const forms::PropertyFormSite& site) {
    auto* form = new IntercomPropertiesForm(
        *site.object, [&engines = site.engines] { return engines.sipGateway.intercomDevices(); },
        [&objects = site.objects] { return objects; }, site.edit.object, site.onHelp);
    return forms::PropertyForm{form, [form](const forms::PropertyFormSite&) { form->relist(); }};
  };
});

}  // namespace

}  // namespace orbisane::views::devices
