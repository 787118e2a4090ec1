#include <functional>
#include <vector>

#include "data/MediaFormHelpTexts.h"
#include "models/EngineBlockHolders.h"
#include "models/ObjectTypeProperties.h"
#include "models/SipIntercomDevice.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/devices/StoredChoiceFormDropdown.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectFormParts.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

// The SIP gateway's door stations, and every object of the project in its order, as they are now.
using Devices = std::function<std::vector<SipIntercomDevice>()>;
using Objects = std::function<SmartObjectList()>;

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
ChoiceOptions deviceOptions(Devices devices) {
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
ChoiceOptions cameraOptions(Objects objects, std::string pageId) {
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

forms::ObjectFormTable intercomTable(const SmartObject& object, Devices devices, Objects objects) {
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

// The device and camera lists are read anew whenever the form is shown again.
forms::ObjectFormTable intercomRows(const forms::PropertyFormSite& site, forms::ObjectFormFrame&) {
  return intercomTable(
      *site.object, [&engines = site.engines] { return engines.sipGateway.intercomDevices(); },
      [&objects = site.objects] { return objects; });
}

void relist(forms::ObjectFormFrame& frame, const forms::PropertyFormSite&) {
  relistStoredChoices(frame.form());
}

// The form of an intercom: whether it goes through the SIP gateway and which of the gateway's door
// stations it answers, whether it shows its buttons, whether a missed call gets a still and from which
// camera of its own page, and the geometry. A binding whose device or camera is gone shows as
// "<id> (not found)" and stays stored until the user picks; showing the form writes nothing.
const bool registered = forms::registerPropertyForm("IntercomPropertiesForm", [] {
  return forms::objectForm(intercomSpec(), {.rows = intercomRows, .edited = {}, .refreshed = relist});
});

}  // namespace

}  // namespace orbisane::views::devices
