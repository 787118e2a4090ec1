// The camera, intercom, gate and network status and tree forms in the real properties pane.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "models/ClipartCatalogue.h"
#include "models/SipGatewaySettings.h"
#include "views/DeviceFormPane.h"
#include "views/ProjectManagerTestSupport.h"
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/controls/ToggleSwitch.h"

namespace media_object_forms_test {

using namespace orbisane;
using orbisane::testing::onNextDialog;

namespace {

// The canvas project with the objects and service settings given, the objects on the page "Lights"
// unless they name another.
Json projectWith(const std::vector<Json>& objects, const Json& services = Json::object()) {
  Json project = orbisane::testing::deviceFormProjectMap();
  for (Json object : objects) {
    if (!object.contains("pageId")) object["pageId"] = "page-1";
    object.emplace("x", 40);
    object.emplace("y", 40);
    object.emplace("objectWidth", 300);
    object.emplace("objectHeight", 120);
    object.emplace("scale", 1.0);
    project["objects"].push_back(object);
  }
  for (const auto& [key, value] : services.items()) project[key] = value;
  return project;
}

Json objectOf(const char* id, const char* type, Json properties = Json::object()) {
  properties["id"] = id;
  properties["type"] = type;
  properties.emplace("label", id);
  return properties;
}

class MediaFormsTest : public orbisane::testing::DeviceFormPaneTest {
 protected:
  // Opens the project and shows the object's form.
  void showIn(const Json& project, const std::string& id, const std::string& formStem) {
    open(project);
    state.isDirty = false;
    before = bag(id);
    stem = formStem;
    select(id);
    ASSERT_NE(form, nullptr) << id;
  }
  void toggle(const std::string& suffix) {
    QTest::mouseClick(control<views::ToggleSwitch>(suffix), Qt::LeftButton);
    settle();
  }
  bool on(const std::string& suffix) const { return control<views::ToggleSwitch>(suffix)->isChecked(); }
  QString text(const std::string& suffix) const { return control<QLineEdit>(suffix)->text(); }
  QString choice(const std::string& suffix) const { return control<QComboBox>(suffix)->currentText(); }
  // The whole stream address the box holds (its text may be cut with an ellipsis).
  QString streamUrl() const { return control<QLabel>("generated-url")->toolTip(); }
  // The number of changes the editing state takes from here on.
  int* countChanges() {
    changes = 0;
    state.onChanged = [this] { ++changes; };
    return &changes;
  }
  // Every text a label of the form shows.
  QStringList labelTexts() const {
    QStringList all;
    for (QLabel* label : form->findChildren<QLabel*>()) all << label->text() << label->toolTip();
    return all;
  }

  // The object holds the values and nothing else changed since it was shown.
  void expectUnchanged(const std::string& id, const Json& stored) const {
    EXPECT_EQ(bag(id), before);
    for (const auto& [key, value] : stored.items()) EXPECT_EQ(bag(id)[key], value) << key;
  }

  int changes = 0;
  Json before;  // the object as showIn opened it
};

// ---- Camera --------------------------------------------------------------------------------------

const std::vector<std::string> kCameraControls = {"label",
                                                  "type",
                                                  "use-rtsp",
                                                  "stream-transport",
                                                  "audio-mode",
                                                  "image-path",
                                                  "use-local-connection",
                                                  "local-address",
                                                  "local-port",
                                                  "external-address",
                                                  "external-port",
                                                  "username",
                                                  "password",
                                                  "image-dimension",
                                                  "add-timestamp",
                                                  "view-in-portrait",
                                                  "generated-url",
                                                  "width",
                                                  "height",
                                                  "position-x",
                                                  "position-y",
                                                  "scale"};

TEST_F(MediaFormsTest, ANewCameraShowsItsFormAndShowingWritesNothing) {
  const std::string id = add("camera");
  state.isDirty = false;
  const Json before = bag(id);
  stem = "camera-properties";
  select(id);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->objectName(), QString::fromStdString("camera-properties-" + id));
  EXPECT_EQ(form->findChild<QLabel*>(name("title"))->text(), "Camera Properties");
  EXPECT_NE(form->findChild<QWidget*>(name("list")), nullptr);
  for (const std::string& c : kCameraControls) EXPECT_TRUE(has(c)) << c;
  EXPECT_EQ(choice("type"), "Generic");
  EXPECT_EQ(entries("type"), (QStringList{"Generic", "Dahua", "Hikvision", "Reolink"}));
  EXPECT_EQ(entries("stream-transport"), (QStringList{"RTSP over TCP", "RTSP over UDP"}));
  EXPECT_EQ(entries("audio-mode"), (QStringList{"Disabled", "Enabled"}));
  EXPECT_EQ(entries("image-dimension"), (QStringList{"640 x 480", "1280 x 720", "1920 x 1080"}));
  EXPECT_EQ(entries("add-timestamp"), (QStringList{"Advanced", "Basic"}));
  EXPECT_EQ(text("image-path"), "Streaming/Channels/101");
  EXPECT_EQ(control<QLineEdit>("local-address")->placeholderText(), "192.168.1.16");
  EXPECT_EQ(control<QLineEdit>("local-port")->placeholderText(), "554");
  EXPECT_EQ(control<QLineEdit>("external-address")->placeholderText(), "your-public-ip-or-hostname");
  EXPECT_EQ(control<QLineEdit>("external-port")->placeholderText(), "81");
  EXPECT_EQ(control<QLineEdit>("username")->placeholderText(), "admin");
  EXPECT_TRUE(texts().contains("Stream codec must be H.264."));
  EXPECT_EQ(streamUrl(), "(unavailable)");
  EXPECT_FALSE(has("font-size"));
  EXPECT_FALSE(has("require-pin"));
  EXPECT_EQ(bag(id), before);
  EXPECT_FALSE(state.isDirty);
}

// Missing keys show the table's defaults without writing them; the stream address does not use them.
TEST_F(MediaFormsTest, ACameraWithoutKeysShowsTheDefaultsAndWritesNothing) {
  showIn(projectWith({objectOf("cam", "camera", {{"cameraLocalAddress", "10.0.0.5"}})}), "cam",
         "camera-properties");
  EXPECT_EQ(choice("type"), "Generic");
  EXPECT_TRUE(on("use-rtsp"));
  EXPECT_EQ(choice("stream-transport"), "RTSP over TCP");
  EXPECT_EQ(choice("audio-mode"), "Disabled");
  EXPECT_EQ(text("image-path"), "");
  EXPECT_TRUE(on("use-local-connection"));
  EXPECT_EQ(text("local-port"), "554");
  EXPECT_EQ(text("username"), "admin");
  EXPECT_EQ(text("password"), "");
  EXPECT_EQ(choice("image-dimension"), "640 x 480");
  EXPECT_EQ(choice("add-timestamp"), "Advanced");
  EXPECT_TRUE(on("view-in-portrait"));
  EXPECT_EQ(streamUrl(), "rtsp://10.0.0.5") << "no port and no user until they are stored";
  EXPECT_EQ(bag("cam"), before);
  EXPECT_FALSE(bag("cam").contains("cameraUsername"));
  EXPECT_FALSE(bag("cam").contains("cameraLocalPort"));
  EXPECT_FALSE(state.isDirty);
  paste("username", "admin");
  EXPECT_EQ(bag("cam")["cameraUsername"], "admin") << "written once edited";
  EXPECT_EQ(streamUrl(), "rtsp://admin@10.0.0.5");
}

TEST_F(MediaFormsTest, TheStreamAddressFollowsEachKeystrokeWithThePasswordMasked) {
  const std::string id = add("camera");
  stem = "camera-properties";
  select(id);
  struct Step {
    const char* field;
    const char* typed;
    const char* url;
  };
  const Step steps[] = {
      {"local-address", "192.168.1.20", "rtsp://admin@192.168.1.20:554/Streaming/Channels/101"},
      {"password", "pa ss", "rtsp://admin:****@192.168.1.20:554/Streaming/Channels/101"},
      {"password", "   ", "rtsp://admin:****@192.168.1.20:554/Streaming/Channels/101"},
      {"local-port", " 8554 ", "rtsp://admin:****@192.168.1.20:8554/Streaming/Channels/101"},
      {"image-path", "live", "rtsp://admin:****@192.168.1.20:8554/live"},
      {"username", "", "rtsp://192.168.1.20:8554/live"},
      {"username", "root", "rtsp://root:****@192.168.1.20:8554/live"},
      {"password", "", "rtsp://root@192.168.1.20:8554/live"},
      {"local-port", "", "rtsp://root@192.168.1.20/live"},
      {"image-path", "", "rtsp://root@192.168.1.20"},
      {"local-address", "  ", "(unavailable)"},
      {"local-address", "cam.local", "rtsp://root@cam.local"},
  };
  for (const Step& s : steps) {
    paste(s.field, s.typed);
    EXPECT_EQ(streamUrl(), s.url) << s.field << " '" << s.typed << "'";
  }
  toggle("use-rtsp");
  EXPECT_EQ(streamUrl(), "(unavailable)");
  toggle("use-rtsp");
  toggle("use-local-connection");
  EXPECT_EQ(streamUrl(), "(unavailable)") << "the external address is empty";
  paste("external-address", "cam.example.net");
  EXPECT_EQ(streamUrl(), "rtsp://root@cam.example.net:81");
}

TEST_F(MediaFormsTest, ATypeChoiceWritesTheBrandAndItsPathInOneChangeAndTheFieldFollows) {
  const std::string id = add("camera");
  stem = "camera-properties";
  select(id);
  paste("image-path", "my/own/path");
  ASSERT_EQ(bag(id)["cameraImagePath"], "my/own/path");
  struct Case {
    const char* shown;
    const char* type;
    const char* path;
  };
  const Case cases[] = {{"Dahua", "dahua", "cam/realmonitor?channel=1&subtype=0"},
                        {"Reolink", "reolink", "Preview_01_sub"},
                        {"Hikvision", "hikvision", "Streaming/Channels/101"},
                        {"Generic", "generic", "Streaming/Channels/101"}};
  for (const Case& c : cases) {
    const int* count = countChanges();
    choose("type", c.shown);
    EXPECT_EQ(*count, 1) << c.shown << ": one change";
    EXPECT_EQ(bag(id)["cameraType"], c.type);
    EXPECT_EQ(bag(id)["cameraImagePath"], c.path);
    EXPECT_EQ(text("image-path"), c.path) << "the field's text follows";
    paste("image-path", "typed/again");
  }
}

TEST_F(MediaFormsTest, RtspAndTheConnectionChooseTheShownFieldsAndHiddenOnesKeepTheirValues) {
  const std::string id = add("camera");
  stem = "camera-properties";
  select(id);
  choose("stream-transport", "RTSP over UDP");
  choose("audio-mode", "Enabled");
  paste("local-address", "10.0.0.7");
  paste("local-port", "10554");
  toggle("use-rtsp");
  EXPECT_EQ(bag(id)["cameraUseRtsp"], false);
  EXPECT_EQ(shownOf({"stream-transport", "audio-mode", "image-path"}),
            (std::vector<std::string>{"image-path"}));
  EXPECT_FALSE(texts().contains("Stream codec must be H.264."));
  EXPECT_EQ(bag(id)["cameraStreamTransport"], "rtsp-udp");
  EXPECT_EQ(bag(id)["cameraAudioMode"], "Enabled");
  toggle("use-rtsp");
  EXPECT_EQ(choice("stream-transport"), "RTSP over UDP");

  toggle("use-local-connection");
  EXPECT_EQ(bag(id)["cameraUseLocalConnection"], false);
  EXPECT_EQ(shownOf({"local-address", "local-port", "external-address", "external-port"}),
            (std::vector<std::string>{"external-address", "external-port"}));
  EXPECT_EQ(text("external-port"), "81");
  paste("external-port", "8081");
  EXPECT_EQ(bag(id)["cameraExternalPort"], "8081") << "ports are stored as typed texts";
  EXPECT_EQ(bag(id)["cameraLocalAddress"], "10.0.0.7");
  EXPECT_EQ(bag(id)["cameraLocalPort"], "10554");
  toggle("use-local-connection");
  EXPECT_EQ(text("local-address"), "10.0.0.7") << "the hidden pair keeps its text";
  EXPECT_EQ(text("local-port"), "10554");
}

// Values outside the options show as extra entries; nothing is written, so no preset path either.
TEST_F(MediaFormsTest, UnknownCameraValuesShowAsTheyAreAndAreNotRewritten) {
  const Json stored = {{"cameraType", "axis"},
                       {"cameraImagePath", "axis-media/media.amp"},
                       {"cameraStreamTransport", "rtsp-http"},
                       {"cameraAudioMode", "Mono"},
                       {"cameraImageDimension", "800 x 600"},
                       {"cameraAddTimestamp", ""},
                       {"cameraLocalPort", 8554}};
  showIn(projectWith({objectOf("cam", "camera", stored)}), "cam", "camera-properties");
  EXPECT_EQ(choice("type"), "axis");
  EXPECT_EQ(choice("stream-transport"), "rtsp-http");
  EXPECT_EQ(choice("audio-mode"), "Mono");
  EXPECT_EQ(choice("image-dimension"), "800 x 600");
  EXPECT_EQ(choice("add-timestamp"), "");
  EXPECT_EQ(text("local-port"), "8554") << "a port stored as a number shows as its digits";
  EXPECT_EQ(text("image-path"), "axis-media/media.amp");
  expectUnchanged("cam", stored);
  EXPECT_FALSE(state.isDirty);
  // Picking the stored value's own entry changes nothing either.
  QComboBox* type = control<QComboBox>("type");
  type->setCurrentIndex(type->count() - 1);
  type->activated(type->count() - 1);
  settle();
  expectUnchanged("cam", stored);
}

// The password is masked, cannot be revealed, copied or dragged out, and shows nowhere in the form.
TEST_F(MediaFormsTest, TheCameraPasswordIsMaskedAndNeverShownBack) {
  const std::string id = add("camera");
  stem = "camera-properties";
  select(id);
  paste("local-address", "10.0.0.5");
  QLineEdit* field = control<QLineEdit>("password");
  EXPECT_EQ(field->echoMode(), QLineEdit::Password);
  EXPECT_EQ(field->contextMenuPolicy(), Qt::NoContextMenu);
  EXPECT_FALSE(field->dragEnabled());
  EXPECT_TRUE(field->inputMethodHints() & Qt::ImhSensitiveData);
  EXPECT_TRUE(field->findChildren<QAction*>().isEmpty()) << "no reveal action";
  field->setFocus();
  QTest::keyClicks(field, "Hunter2-Secret");
  settle();
  EXPECT_EQ(bag(id)["cameraPassword"], "Hunter2-Secret") << "kept in the object for the gateway";
  EXPECT_NE(field->displayText(), "Hunter2-Secret");
  QApplication::clipboard()->setText("before");
  field->selectAll();
  QTest::keySequence(field, QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), "before");
  EXPECT_EQ(bag(id)["cameraPassword"], "Hunter2-Secret");
  EXPECT_EQ(streamUrl(), "rtsp://admin:****@10.0.0.5:554/Streaming/Channels/101");
  for (const QString& shown : labelTexts()) EXPECT_FALSE(shown.contains("Hunter2")) << shown.toStdString();
  for (QLineEdit* line : form->findChildren<QLineEdit*>()) {
    if (line != field) EXPECT_FALSE(line->text().contains("Hunter2")) << line->objectName().toStdString();
  }
  const views::inspector::ReportedHelp help = touch("password");
  EXPECT_EQ(help.title, "Security Password");
  EXPECT_EQ(help.text,
            "This camera's own real login password - masked in the generated URL below, never shown back in "
            "plain text once saved.");
}

TEST_F(MediaFormsTest, CameraHelpFollowsTheFieldPressed) {
  const std::string id = add("camera");
  stem = "camera-properties";
  select(id);
  EXPECT_EQ(touch("label").text,
            "This object's own name, shown in the Project tree and this camera's own canvas toolbar.");
  EXPECT_EQ(touch("local-port").title, "Local port");
  EXPECT_EQ(touch("audio-mode").text,
            "Whether this camera's own audio track (if it has one) is included in the stream.");
  EXPECT_EQ(touch("height").text, "This object's own on-canvas height, in design pixels.");
  EXPECT_TRUE(touch("generated-url").text.contains("MJPEG"));
}

// ---- Intercom -------------------------------------------------------------------------------------

Json sipDevices(const Json& devices) {
  return {{"sipGateway", {{"enabled", true}, {"intercomDevices", devices}}}};
}

Json intercomProject(const Json& intercomProperties) {
  return projectWith({objectOf("porch", "camera", {{"label", "Porch"}}),
                      objectOf("garden", "camera", {{"pageId", "page-2"}, {"label", "Garden"}}),
                      objectOf("door", "intercom", intercomProperties),
                      objectOf("plain-cam", "camera", {{"label", ""}}), objectOf("switch-x", "switch")},
                     sipDevices(Json::array(
                         {{{"id", "dev-1"}, {"label", "Front door"}}, {{"id", "dev-2"}, {"label", ""}}})));
}

TEST_F(MediaFormsTest, TheIntercomOffersTheDoorStationsAndTheCamerasOfItsOwnPage) {
  showIn(intercomProject(Json::object()), "door", "intercom-properties");
  EXPECT_EQ(form->findChild<QLabel*>(name("title"))->text(), "Intercom Properties");
  for (const char* c : {"label", "use-sip-gateway", "device", "show-ui", "missed-call-snapshots",
                        "snapshot-camera", "width", "height", "position-x", "position-y", "scale"}) {
    EXPECT_TRUE(has(c)) << c;
  }
  EXPECT_EQ(entries("device"), (QStringList{"None", "Front door", "(unnamed)"}));
  EXPECT_EQ(choice("device"), "None");
  EXPECT_EQ(entries("snapshot-camera"), (QStringList{"Auto - camera on this page", "Porch", "Camera"}))
      << "cameras of this page only, in project order";
  EXPECT_EQ(choice("snapshot-camera"), "Auto - camera on this page");
  EXPECT_TRUE(on("use-sip-gateway"));
  EXPECT_TRUE(on("show-ui"));
  EXPECT_TRUE(on("missed-call-snapshots"));
  expectUnchanged("door", Json::object());
  for (const char* key : {"systemSipGateway", "intercomDeviceSipGatewayId", "intercomShowUi",
                          "intercomMissedCallSnapshotsEnabled", "intercomSnapshotCameraId"}) {
    EXPECT_FALSE(bag("door").contains(key)) << key << ": missing keys are shown, not written";
  }
  EXPECT_FALSE(state.isDirty);

  choose("device", "(unnamed)");
  EXPECT_EQ(bag("door")["intercomDeviceSipGatewayId"], "dev-2");
  choose("snapshot-camera", "Camera");
  EXPECT_EQ(bag("door")["intercomSnapshotCameraId"], "plain-cam");
  choose("device", "None");
  EXPECT_EQ(bag("door")["intercomDeviceSipGatewayId"], "");
  toggle("show-ui");
  EXPECT_EQ(bag("door")["intercomShowUi"], false);
}

// A binding to a removed device or camera (or a camera of another page) is shown, kept, and only
// replaced when the user picks.
TEST_F(MediaFormsTest, AnIntercomBoundToWhatIsGoneShowsItAsNotFoundAndKeepsIt) {
  const Json stored = {{"systemSipGateway", true},
                       {"intercomDeviceSipGatewayId", "dev-removed"},
                       {"intercomMissedCallSnapshotsEnabled", true},
                       {"intercomSnapshotCameraId", "garden"}};
  showIn(intercomProject(stored), "door", "intercom-properties");
  EXPECT_EQ(entries("device"), (QStringList{"None", "Front door", "(unnamed)", "dev-removed (not found)"}));
  EXPECT_EQ(choice("device"), "dev-removed (not found)");
  EXPECT_EQ(choice("snapshot-camera"), "garden (not found)");
  expectUnchanged("door", stored);
  EXPECT_FALSE(state.isDirty);
  choose("device", "Front door");
  EXPECT_EQ(bag("door")["intercomDeviceSipGatewayId"], "dev-1");
  EXPECT_EQ(bag("door")["intercomSnapshotCameraId"], "garden");
}

TEST_F(MediaFormsTest, HiddenIntercomDropDownsKeepTheirValues) {
  showIn(intercomProject({{"intercomDeviceSipGatewayId", "dev-1"}, {"intercomSnapshotCameraId", "porch"}}),
         "door", "intercom-properties");
  toggle("use-sip-gateway");
  EXPECT_EQ(bag("door")["systemSipGateway"], false);
  EXPECT_FALSE(shown("device"));
  EXPECT_EQ(bag("door")["intercomDeviceSipGatewayId"], "dev-1");
  toggle("use-sip-gateway");
  EXPECT_EQ(choice("device"), "Front door");
  toggle("missed-call-snapshots");
  EXPECT_FALSE(shown("snapshot-camera"));
  EXPECT_EQ(bag("door")["intercomSnapshotCameraId"], "porch");
}

// The option lists are made whenever the pane shows the form again.
TEST_F(MediaFormsTest, TheIntercomListsDevicesAddedSinceItWasShown) {
  Json project = intercomProject(Json::object());
  project["sipGateway"]["intercomDevices"] = Json::array();
  showIn(project, "door", "intercom-properties");
  EXPECT_EQ(entries("device"), (QStringList{"None"}));
  state.engines.sipGateway = SipGatewaySettings::fromJson(
      sipDevices(Json::array({{{"id", "dev-9"}, {"label", "Side gate"}}}))["sipGateway"]);
  select("door");
  EXPECT_EQ(entries("device"), (QStringList{"None", "Side gate"}));
  EXPECT_EQ(choice("device"), "None");
  EXPECT_FALSE(state.isDirty);
}

// ---- Gate -----------------------------------------------------------------------------------------

Json gates(const Json& list) { return {{"gateController", {{"enabled", true}, {"gates", list}}}}; }

TEST_F(MediaFormsTest, ANewGateShowsItsFormAndShowingWritesNothing) {
  open(projectWith({}, gates(Json::array({{{"id", "g1"}, {"name", "Drive"}}}))));
  const std::string id = add("gate");
  state.isDirty = false;
  const Json before = bag(id);
  stem = "gate-object-properties";
  select(id);
  EXPECT_EQ(form->findChild<QLabel*>(name("title"))->text(), "Gate Properties");
  for (const char* c : {"label", "gate", "style", "font-size", "text-color", "text-color-swatch",
                        "font-family", "show-label", "show-state", "show-countdown", "show-buttons", "width",
                        "height", "position-x", "position-y", "scale"}) {
    EXPECT_TRUE(has(c)) << c;
  }
  EXPECT_EQ(entries("style"), (QStringList{"Full (icon, state, countdown, buttons)",
                                           "Round button (name and state in a circle)",
                                           "Your pictures (open and closed), text below"}));
  EXPECT_FALSE(shown("open-image"));
  EXPECT_FALSE(shown("no-gates"));
  EXPECT_EQ(bag(id), before);
  EXPECT_FALSE(state.isDirty);
}

// The style reads the size the project holds when it is picked: round and pictures shrink a tile
// wider or taller than 160 to 112 x 112, full widens one narrower than 200 to 300 x 120; the bounds
// are strict and the height plays no part for full.
TEST_F(MediaFormsTest, TheGateStyleResizesByItsBoundsInOneChange) {
  struct Case {
    double width;
    double height;
    const char* from;
    const char* to;
    double writtenWidth;
    double writtenHeight;
  };
  const Case cases[] = {
      {300, 120, "full", "round", 112, 112}, {161, 100, "full", "round", 112, 112},
      {160, 160, "full", "round", 160, 160}, {100, 161, "full", "image", 112, 112},
      {150, 160, "full", "image", 150, 160}, {160, 100, "round", "image", 160, 100},
      {112, 112, "round", "full", 300, 120}, {199, 80, "image", "full", 300, 120},
      {200, 80, "round", "full", 200, 80},   {250, 80, "round", "full", 250, 80},
      {199, 500, "round", "full", 300, 120},
  };
  const std::map<std::string, QString> shownStyle = {
      {"full", "Full (icon, state, countdown, buttons)"},
      {"round", "Round button (name and state in a circle)"},
      {"image", "Your pictures (open and closed), text below"}};
  for (const Case& c : cases) {
    const std::string what = std::string(c.from) + " to " + c.to + " at " + std::to_string(int(c.width)) +
                             "x" + std::to_string(int(c.height));
    showIn(projectWith({objectOf("tile", "gate",
                                 {{"gateStyle", c.from}, {"objectWidth", 40}, {"objectHeight", 40}})}),
           "tile", "gate-object-properties");
    // The size the canvas gave the tile since the form was shown.
    state.updateObject("tile", {{"objectWidth", c.width}, {"objectHeight", c.height}});
    const int* count = countChanges();
    choose("style", shownStyle.at(c.to));
    EXPECT_EQ(*count, 1) << what;
    EXPECT_EQ(bag("tile")["gateStyle"], c.to) << what;
    EXPECT_EQ(object("tile").objectWidth, c.writtenWidth) << what;
    EXPECT_EQ(object("tile").objectHeight, c.writtenHeight) << what;
    const bool resized = c.writtenWidth != c.width || c.writtenHeight != c.height;
    EXPECT_EQ(text("width"), resized ? QString::number(c.writtenWidth) : QString("40")) << what;
    EXPECT_EQ(text("height"), resized ? QString::number(c.writtenHeight) : QString("40")) << what;
    EXPECT_EQ(shown("open-image"), std::string(c.to) == "image") << what;
  }
}

TEST_F(MediaFormsTest, AnUnknownGateStyleShowsAsItIsAndResizesNothing) {
  const Json stored = {
      {"gateStyle", "diamond"}, {"gateId", "gone"}, {"fontFamily", "Comic Sans"}, {"fontSize", 14.5}};
  showIn(projectWith({objectOf("tile", "gate", stored)},
                     gates(Json::array({{{"id", "g1"}, {"name", "Drive"}}}))),
         "tile", "gate-object-properties");
  EXPECT_EQ(choice("style"), "diamond");
  EXPECT_EQ(choice("gate"), "Choose a gate") << "a gate that is gone";
  EXPECT_EQ(entries("gate"), (QStringList{"Choose a gate", "Drive"}));
  EXPECT_EQ(choice("font-family"), "Comic Sans");
  EXPECT_EQ(text("font-size"), "15") << "rounded";
  expectUnchanged("tile", stored);
  EXPECT_EQ(object("tile").objectWidth, 300);
  EXPECT_FALSE(state.isDirty);
  paste("font-size", "300");
  EXPECT_EQ(bag("tile")["fontSize"], 200);
}

TEST_F(MediaFormsTest, TheGateListHoldsEveryGateByItsDisplayName) {
  const Json list = Json::array({{{"id", "g1"}, {"name", "  Drive  "}},
                                 {{"id", "g2"}, {"name", " "}, {"enabled", false}},
                                 {{"id", "g1"}, {"name", "Drive again"}},
                                 {{"id", "g3"}, {"name", "Garage"}}});
  showIn(projectWith({objectOf("tile", "gate")}, gates(list)), "tile", "gate-object-properties");
  // A disabled gate is listed too, a blank name as "Gate"; a repeated id was given a free one on reading.
  EXPECT_EQ(entries("gate"), (QStringList{"Choose a gate", "Drive", "Gate", "Drive again", "Garage"}));
  EXPECT_EQ(choice("gate"), "Choose a gate");
  EXPECT_FALSE(state.isDirty);
  choose("gate", "Garage");
  EXPECT_EQ(bag("tile")["gateId"], "g3");
  QComboBox* box = control<QComboBox>("gate");
  box->setCurrentIndex(0);
  settle();
  EXPECT_EQ(bag("tile")["gateId"], "") << "picking Choose a gate writes the empty text";
}

TEST_F(MediaFormsTest, WithoutGatesTheGateRowSaysWhereToAddThem) {
  showIn(projectWith({objectOf("tile", "gate", {{"gateId", "old"}})}), "tile", "gate-object-properties");
  EXPECT_TRUE(shown("no-gates"));
  EXPECT_FALSE(shown("gate"));
  EXPECT_EQ(control<QLabel>("no-gates")->text(),
            "No gates yet. Add them under Server > Internal services > Gate Controller.");
  EXPECT_EQ(bag("tile")["gateId"], "old");
  EXPECT_FALSE(state.isDirty);
}

// The gallery opens on the stored picture (found by its path first) and a pick writes the label and
// the path together; closing it changes nothing.
TEST_F(MediaFormsTest, TheGatePicturesComeFromTheGalleryMarkedByTheirStoredPath) {
  const std::string rain = builtInClipartForId("default:weather-rain")->assetPath();
  showIn(projectWith({objectOf("tile", "gate",
                               {{"gateStyle", "image"},
                                {"objectWidth", 112},
                                {"objectHeight", 112},
                                {"onImageLabel", "renamed picture"},
                                {"onImageAssetPath", rain}})}),
         "tile", "gate-object-properties");
  EXPECT_EQ(control<QPushButton>("open-image")->text(), "Open Image: renamed picture");
  EXPECT_EQ(control<QPushButton>("closed-image")->text(), "Choose Closed Image");
  std::optional<std::string> marked;
  onNextDialog("clipart-gallery-dialog", [&marked](QDialog& dialog) {
    marked = static_cast<views::ClipartGalleryDialog&>(dialog).selectedId();
    QTest::mouseClick(dialog.findChild<QWidget*>("clipart-card-default:bulb-on"), Qt::LeftButton, {},
                      QPoint(10, 10));
  });
  control<QPushButton>("open-image")->click();
  settle();
  EXPECT_EQ(marked, "default:weather-rain");
  const ClipartEntry* bulb = builtInClipartForId("default:bulb-on");
  EXPECT_EQ(bag("tile")["onImageLabel"], std::string(bulb->name));
  EXPECT_EQ(bag("tile")["onImageAssetPath"], bulb->assetPath());
  EXPECT_EQ(control<QPushButton>("open-image")->toolTip().toStdString(),
            "Open Image: " + std::string(bulb->name));

  const Json before = bag("tile");
  onNextDialog("clipart-gallery-dialog", [](QDialog& dialog) { dialog.reject(); });
  control<QPushButton>("closed-image")->click();
  settle();
  EXPECT_EQ(bag("tile"), before);
  EXPECT_EQ(control<QPushButton>("closed-image")->text(), "Choose Closed Image");
}

TEST_F(MediaFormsTest, GateSwitchesWriteTheirKeys) {
  showIn(projectWith({objectOf("tile", "gate")}), "tile", "gate-object-properties");
  for (const char* c : {"show-label", "show-state", "show-countdown", "show-buttons"})
    EXPECT_TRUE(on(c)) << c;
  toggle("show-state");
  toggle("show-countdown");
  EXPECT_EQ(bag("tile")["gateShowState"], false);
  EXPECT_EQ(bag("tile")["gateShowCountdown"], false);
  toggle("show-label");
  EXPECT_EQ(bag("tile")["showLabel"], false);
  EXPECT_EQ(touch("show-buttons").title, "Show Buttons");
  EXPECT_EQ(touch("style").title, "Style");
}

// ---- Network status and tree ---------------------------------------------------------------------

TEST_F(MediaFormsTest, TheNetworkFormShowsTheDisplayFieldsOfItsTypeUnderItsTypesKeys) {
  struct Case {
    const char* type;
    const char* stem;
    const char* title;
    std::vector<std::string> shown;
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {"network-status",
       "network-status-properties",
       "Network Status Properties",
       {"show-dot", "color-text", "alignment"},
       {"show-label", "show-log"}},
      {"network-tree",
       "network-tree-properties",
       "Network Tree Properties",
       {"show-label", "show-log"},
       {"show-dot", "color-text", "alignment"}},
  };
  for (const Case& c : cases) {
    open(orbisane::testing::deviceFormProjectMap());
    const std::string id = add(c.type);
    state.isDirty = false;
    const Json before = bag(id);
    stem = c.stem;
    select(id);
    ASSERT_NE(form, nullptr) << c.type;
    EXPECT_EQ(form->findChild<QLabel*>(name("title"))->text(), c.title);
    EXPECT_EQ(pane->currentFormKey(), "network-object-properties-" + id);
    for (const char* common : {"label", "font-size", "text-color", "text-color-swatch", "font-family",
                               "width", "height", "position-x", "position-y", "scale", "list"}) {
      EXPECT_TRUE(has(common)) << c.type << " " << common;
    }
    for (const std::string& s : c.shown) EXPECT_TRUE(has(s)) << c.type << " " << s;
    for (const std::string& s : c.absent) EXPECT_FALSE(has(s)) << c.type << " " << s;
    EXPECT_EQ(bag(id), before);
    EXPECT_FALSE(state.isDirty);
  }
}

TEST_F(MediaFormsTest, NetworkSwitchesShowTheirDefaultsAndWriteTheirKeys) {
  showIn(projectWith({objectOf("tree", "network-tree"), objectOf("line", "network-status")}), "tree",
         "network-tree-properties");
  EXPECT_TRUE(on("show-label")) << "on for a tree without the key";
  EXPECT_TRUE(on("show-log"));
  toggle("show-label");
  EXPECT_EQ(bag("tree")["showLabel"], false);
  toggle("show-log");
  EXPECT_EQ(bag("tree")["networkShowLog"], false);
  EXPECT_EQ(touch("show-log").text,
            "Show a Log tab with the failures and recoveries of the last 30 days next to the tree.");

  stem = "network-status-properties";
  select("line");
  EXPECT_TRUE(on("show-dot"));
  EXPECT_FALSE(on("color-text"));
  EXPECT_EQ(choice("alignment"), "Left");
  EXPECT_EQ(entries("alignment"), (QStringList{"Left", "Center", "Right"}));
  toggle("show-dot");
  toggle("color-text");
  choose("alignment", "Right");
  EXPECT_EQ(bag("line")["networkShowDot"], false);
  EXPECT_EQ(bag("line")["networkColorText"], true);
  EXPECT_EQ(bag("line")["valueTextAlignment"], "Right");
  EXPECT_FALSE(bag("line").contains("showLabel"));
}

TEST_F(MediaFormsTest, NetworkTextStyleRoundsAndClampsAndKeepsUnknownValues) {
  const Json stored = {{"fontSize", 14.5}, {"valueTextAlignment", "Justify"}, {"fontFamily", "Papyrus"}};
  showIn(projectWith({objectOf("line", "network-status", stored)}), "line", "network-status-properties");
  EXPECT_EQ(text("font-size"), "15");
  EXPECT_EQ(choice("alignment"), "Justify");
  EXPECT_EQ(choice("font-family"), "Papyrus");
  expectUnchanged("line", stored);
  EXPECT_FALSE(state.isDirty);
  paste("font-size", "300");
  EXPECT_EQ(bag("line")["fontSize"], 200);
  paste("font-size", "abc");
  EXPECT_EQ(bag("line")["fontSize"], 15);
  paste("width", "500");
  EXPECT_EQ(object("line").objectWidth, 500);
}

}  // namespace

}  // namespace media_object_forms_test
