/*
 * Describes the camera form as a table of rows and registers it under its name. Each row ties a
 * stored property to a control, and some are shown only while a flag of the object is on or off.
 * The stream address is computed from the object's properties and has no stored value of its own
 * here. After an edit, a hook brings the two fields that other rows can change up to date: the
 * image path and that address.
 */
#include <algorithm>

#include <QLineEdit>
#include <QSignalBlocker>

#include "data/MediaFormHelpTexts.h"
#include "models/CameraStreamUrl.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/CameraFormStreamUrlBox.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/devices/StoredChoiceFormDropdown.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectFormParts.h"
#include "views/forms/PartRow.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

constexpr const char* kStem = "camera-properties";

// What the form shows for a missing key; a shown default is never written back.
struct Camera {
  static constexpr TextProperty type{"cameraType", "generic"};
  // A camera without this key reads as using RTSP, so the transport, audio and codec rows are
  // shown for it.
  static constexpr FlagProperty useRtsp{"cameraUseRtsp", true};
  static constexpr TextProperty transport{"cameraStreamTransport", "rtsp-tcp"};
  static constexpr TextProperty audio{"cameraAudioMode", "Disabled"};
  static constexpr TextProperty imagePath{"cameraImagePath", ""};
  // Taken from CameraProperties, so the form reads the same key and default as other users of that
  // property.
  static constexpr FlagProperty useLocal = CameraProperties::useLocalConnection;
  static constexpr TextProperty localAddress{"cameraLocalAddress", ""};
  static constexpr TextProperty localPort{"cameraLocalPort", "554"};
  static constexpr TextProperty externalAddress{"cameraExternalAddress", ""};
  static constexpr TextProperty externalPort{"cameraExternalPort", "81"};
  static constexpr TextProperty username{"cameraUsername", "admin"};
  static constexpr TextProperty password{"cameraPassword", ""};
  // The default has to be one of the texts that imageRows offers, or a camera without the key
  // would show a choice missing from the list. The same holds for the other dropdown defaults and
  // their rows.
  static constexpr TextProperty dimension{"cameraImageDimension", "640 x 480"};
  static constexpr TextProperty timestamp{"cameraAddTimestamp", "Advanced"};
  static constexpr FlagProperty portrait{"cameraViewInPortrait", true};
};

// The RTSP path each brand's preset writes.
std::string presetPathOf(const Json& brand) {
  static const std::vector<std::pair<std::string, std::string>> presets = {
      {"generic", "Streaming/Channels/101"},
      {"hikvision", "Streaming/Channels/101"},
      {"dahua", "cam/realmonitor?channel=1&subtype=0"},
      {"reolink", "Preview_01_sub"},
  };
  // Compares the stored values, not the captions: "dahua" gives
  // "cam/realmonitor?channel=1&subtype=0", while "Dahua" matches nothing.
  for (const auto& [type, path] : presets) {
    if (brand == type) return path;
  }
  // A brand without a preset gives an empty path, which typeRow would then write over the image
  // path.
  return {};
}

bool rtspOn(const SmartObject& object) { return Camera::useRtsp.read(object); }
bool localOn(const SmartObject& object) { return Camera::useLocal.read(object); }
// The exact opposite of localOn, so one address and port pair is shown at a time, never both or
// neither. The hidden pair's stored values are not touched by the switch.
bool externalOn(const SmartObject& object) { return !Camera::useLocal.read(object); }

forms::ObjectRow choiceRow(const TextProperty& property, std::string caption,
                           std::vector<forms::Option> options, std::string name) {
  return forms::propertyRow(property, std::move(caption), storedChoiceDropdown(std::move(options)), "")
      .named(std::move(name));
}

forms::ObjectRow textRow(const TextProperty& property, std::string caption, std::string name,
                         forms::TextOptions options = {}) {
  return numbersShownAsText(forms::propertyRow(property, std::move(caption), forms::textField(options), ""))
      .named(std::move(name));
}

forms::ObjectRow toggleRow(const FlagProperty& property, std::string caption, std::string name) {
  // Copied before the caption is moved from: the row and the toggle both need the text, and the
  // order in which call arguments are evaluated is not fixed.
  std::string text = caption;
  return forms::propertyRow(property, std::move(caption), forms::toggle(std::move(text)), "")
      .named(std::move(name));
}

// Type writes the brand and its preset path as one change.
forms::ObjectRow typeRow() {
  using forms::Option;
  const std::vector<Option> brands = {{Json("generic"), "Generic"},
                                      {Json("dahua"), "Dahua"},
                                      {Json("hikvision"), "Hikvision"},
                                      {Json("reolink"), "Reolink"}};
  return forms::pairRow(Camera::type, Camera::imagePath, "Type", storedChoiceDropdown(brands), "",
                        [](const Json& brand) {
                          // The pair follows the order of the properties given above, brand first
                          // and path second. Choosing Reolink gives "reolink" and
                          // "Preview_01_sub", replacing a path typed by hand.
                          return std::pair{brand, Json(presetPathOf(brand))};
                        })
      .named("type");
}

forms::ObjectRow streamUrlRow() {
  // The key "generatedUrl" and the name "generated-url" are both looked up again in
  // showWhatTheEditSet; changing one here without the other there stops the address from following
  // edits.
  return forms::followerRow<SmartObject>(
             "generatedUrl", "Generated Stream URL", cameraStreamUrlBox(),
             [](const SmartObject& object) { return Json(buildCameraStreamUrl(*object.properties)); })
      .named("generated-url");
}

forms::ObjectFormTable streamRows() {
  using namespace forms;
  // Switching RTSP off hides the transport, the audio choice and the codec note, but not the image
  // path, which stays editable either way.
  return {section("Stream"),
          typeRow(),
          toggleRow(Camera::useRtsp, "Use RTSP", "use-rtsp"),
          choiceRow(Camera::transport, "Stream transport",
                    {{Json("rtsp-tcp"), "RTSP over TCP"}, {Json("rtsp-udp"), "RTSP over UDP"}},
                    "stream-transport")
              .shownWhen(rtspOn),
          choiceRow(Camera::audio, "Audio stream", textOptions({"Disabled", "Enabled"}), "audio-mode")
              .shownWhen(rtspOn),
          ObjectRow(note("Stream codec must be H.264.")).shownWhen(rtspOn),
          textRow(Camera::imagePath, "Image path", "image-path")};
}

forms::ObjectFormTable connectionRows() {
  using namespace forms;
  // Ports are text properties, with defaults such as "554" and not 554; the option concerns the
  // field, not the type of the property.
  const TextOptions numeric{.numeric = true};
  return {
      section("Connection"), toggleRow(Camera::useLocal, "Use Local Connection", "use-local-connection"),
      textRow(Camera::localAddress, "Local address", "local-address").hint("192.168.1.16").shownWhen(localOn),
      textRow(Camera::localPort, "Local port", "local-port", numeric).hint("554").shownWhen(localOn),
      textRow(Camera::externalAddress, "External address", "external-address")
          .hint("your-public-ip-or-hostname")
          .shownWhen(externalOn),
      textRow(Camera::externalPort, "External port", "external-port", numeric)
          .hint("81")
          .shownWhen(externalOn),
      textRow(Camera::username, "Username", "username").hint("admin"),
      // Masked, with nothing to reveal, copy or drag it out.
      textRow(Camera::password, "Security Password", "password", {.obscure = true})};
}

forms::ObjectFormTable imageRows() {
  using namespace forms;
  // The stream address comes last in this section although it depends on the stream and connection
  // rows above it.
  return {section("Image"),
          choiceRow(Camera::dimension, "Image dimension",
                    textOptions({"640 x 480", "1280 x 720", "1920 x 1080"}), "image-dimension"),
          choiceRow(Camera::timestamp, "Add timestamp", textOptions({"Advanced", "Basic"}), "add-timestamp"),
          toggleRow(Camera::portrait, "View in portrait", "view-in-portrait"), streamUrlRow()};
}

forms::ObjectFormTable cameraTable() {
  return join({{objectLabelRow()}, streamRows(), connectionRows(), imageRows(), objectGeometryRows()});
}

forms::ObjectFormSpec cameraSpec() {
  return {kStem, "Camera Properties", &cameraFieldHelp(), objectTypeHelp("camera").text};
}

// After an edit: the Image path field shows a path the Type set, and the address box follows.
void showWhatTheEditSet(forms::ObjectFormFrame& frame, const FieldEdits& edits) {
  // Widget names are the form's stem, a dash and the row's name, as in
  // "camera-properties-image-path". The lookups below depend on the names given in the row tables.
  const QString names = QString::fromLatin1(kStem) + QLatin1Char('-');
  // A path edit without a type edit comes from the path field itself, which shows the text
  // already; setting it again would move the cursor to the end while the user types.
  const bool typeChosen = std::any_of(edits.begin(), edits.end(),
                                      [](const FieldEdit& edit) { return edit.key == Camera::type.key(); });
  for (const FieldEdit& edit : edits) {
    if (!typeChosen || edit.key != Camera::imagePath.key()) continue;
    // The path a Type choice set: shown in the field without being sent again.
    if (auto* path = frame.form()->findChild<QLineEdit*>(names + "image-path")) {
      // Setting the text would otherwise emit textChanged, and a listener could take the preset
      // for a new edit.
      const QSignalBlocker quiet(path);
      path->setText(QString::fromStdString(edit.value.is_string() ? edit.value.get<std::string>() : ""));
    }
  }
  // Without a source there is no object to compute the address from, so the box keeps what it
  // shows.
  if (frame.form()->source() == nullptr) return;
  // Asked for after each edit, whichever key changed, because many of the rows can alter the
  // address.
  const Json url = frame.form()->source()->valueOf("generatedUrl");
  showCameraStreamUrl(frame.form()->findChild<QWidget*>(names + "generated-url"),
                      url.is_string() ? url.get<std::string>() : std::string());
}

// The form of a camera: its brand preset (which also sets the RTSP path, in the same change), the
// stream, the local or the external address and port, the login with its password masked, three image
// options, the stream address these assemble into (for diagnosis, the password masked) and the
// geometry. Every value is stored as typed or picked; showing the form writes nothing.
const bool registered = forms::registerPropertyForm("CameraPropertiesForm", [] {
  // Registration happens while this constant is initialized, and the lambda makes the form's
  // description when it is called. The rows ignore the site and the frame, since the table is the
  // same for every camera; what depends on the object is decided by the rows' own conditions.
  return forms::objectForm(cameraSpec(), {.rows = [](const forms::PropertyFormSite&,
                                                     forms::ObjectFormFrame&) { return cameraTable(); },
                                          .edited = showWhatTheEditSet,
                                          .refreshed = {}});
});

}  // namespace

}  // namespace orbisane::views::devices
