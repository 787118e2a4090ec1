// A project whose camera, intercom, gate and network objects were only shown in their forms saves
// byte for byte as it was, also where they hold values outside the forms' options or bindings to
// what is gone.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "views/DeviceFormPaneFixture.h"

namespace media_forms_saved_test {

using namespace orbisane;

namespace {

class MediaFormsSavedTest : public orbisane::testing::SavedDeviceFormPaneTest {};

Json placed(Json object) {
  object["pageId"] = "page-1";
  object.emplace("x", 40);
  object.emplace("y", 40);
  object.emplace("objectWidth", 150);
  object.emplace("objectHeight", 100);
  object.emplace("scale", 1.0);
  return object;
}

Json oddProject() {
  Json map = orbisane::testing::canvasProjectMap();
  map["gateController"] = {{"enabled", true}, {"gates", Json::array({{{"id", "g1"}, {"name", "Drive"}}})}};
  map["sipGateway"] = {{"enabled", true},
                       {"intercomDevices", Json::array({{{"id", "dev-1"}, {"label", "Door"}}})}};
  const Json objects = Json::array({
      placed({{"id", "cam"},
              {"type", "camera"},
              {"label", "Cam"},
              {"cameraType", "axis"},
              {"cameraStreamTransport", "rtsp-http"},
              {"cameraAudioMode", ""},
              {"cameraLocalPort", 554},
              {"cameraPassword", "stored-secret"}}),
      placed({{"id", "bare-cam"}, {"type", "camera"}, {"label", ""}}),
      placed({{"id", "door"},
              {"type", "intercom"},
              {"label", "Door"},
              {"intercomDeviceSipGatewayId", "removed"},
              {"intercomSnapshotCameraId", "gone"}}),
      placed({{"id", "bare-door"}, {"type", "intercom"}, {"label", "Door 2"}}),
      placed({{"id", "tile"},
              {"type", "gate"},
              {"label", "Drive"},
              {"gateStyle", "diamond"},
              {"gateId", "deleted"},
              {"fontFamily", "Papyrus"},
              {"fontSize", 14.5}}),
      placed({{"id", "bare-tile"}, {"type", "gate"}, {"label", "Gate"}}),
      placed(
          {{"id", "line"}, {"type", "network-status"}, {"label", "Net"}, {"valueTextAlignment", "Justify"}}),
      placed({{"id", "tree"}, {"type", "network-tree"}, {"label", "Tree"}}),
  });
  for (const Json& object : objects) map["objects"].push_back(object);
  return map;
}

}  // namespace

TEST_F(MediaFormsSavedTest, OnlyShowingTheFormsChangesNoByteOfTheSavedProject) {
  open(oddProject());
  const std::string before = bytes();
  ASSERT_FALSE(before.empty());
  for (const char* id : {"cam", "bare-cam", "door", "bare-door", "tile", "bare-tile", "line", "tree"}) {
    QWidget& form = select(id);
    EXPECT_NE(form.objectName(), "") << id;
    settle();
  }
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(savedProject(), ProjectFileService::parse(before));
  EXPECT_EQ(bytes(), before);
}

TEST_F(MediaFormsSavedTest, ATypedCameraPasswordIsSavedAsTyped) {
  open(oddProject());
  stem = "camera-properties";
  select("bare-cam");
  paste("password", "new secret ");
  EXPECT_EQ(saved("bare-cam")["cameraPassword"], "new secret ");
  EXPECT_EQ(saved("bare-cam").value("cameraUsername", Json()), Json())
      << "the shown user name is not written";
}

}  // namespace media_forms_saved_test
