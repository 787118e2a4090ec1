// A camera password typed in the camera form is saved, sent to the gateway for the live preview and
// with the deploy, and shown nowhere else: in no log line, message, error text or label of any window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "DeployTestSupport.h"
#include "app/EditorShellPage.h"
#include "services/ProjectFileService.h"
#include "support/FakeGateway.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "views/SecretWatch.h"
#include "views/canvas/CanvasStage.h"
#include "views/controls/MessageBar.h"
#include "views/deploy/DeployDialog.h"
#include "views/previews/CameraObjectBox.h"
#include "views/previews/CameraPlayButton.h"

namespace camera_password_stays_out_of_messages_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;
using orbisane::views::previews::CameraObjectBox;
using orbisane::views::previews::CameraPreviewStatus;

namespace {

constexpr const char* kPassword = "Tr0ub4dor-Camera-Pass";
constexpr const char* kSessionPath = "/api/cameras/preview-session";

std::string part(const QByteArray& jpeg) {
  return "--frame\r\nContent-Type: image/jpeg\r\nContent-Length: " + std::to_string(jpeg.size()) +
         "\r\n\r\n" + jpeg.toStdString() + "\r\n";
}

QByteArray jpeg() {
  QImage image(32, 24, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  return bytes;
}

Json projectFor(const FakeGateway& gateway) {
  return Json{
      {"name", "Villa"},
      {"gateway", {{"localIp", gateway.address().toStdString()}, {"deployToken", "tok"}}},
      {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}, {"resolutionProfile", "balanced"}}})},
      {"pages",
       Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}, {"name", "Door"}, {"index", 0}}})},
      {"objects", Json::array({Json{{"id", "cam-1"},
                                    {"pageId", "page-1"},
                                    {"type", "camera"},
                                    {"label", "Front door"},
                                    {"x", 200},
                                    {"y", 200},
                                    {"objectWidth", 360},
                                    {"objectHeight", 230},
                                    {"scale", 1.0},
                                    {"cameraLocalAddress", "10.0.0.5"},
                                    {"cameraUsername", "admin"}}})}};
}

}  // namespace

TEST(CameraPassword, GoesOnlyIntoTheRequestsThatNeedItAndIntoNoLogLineOrMessage) {
  orbisane::testing::TempHome home;
  FakeGateway gateway;
  orbisane::testing::scriptHealthyGateway(gateway);
  gateway.on("POST", kSessionPath, {500, R"({"success":false,"error":"Camera offline"})"});
  orbisane::testing::QtMessageCapture log;
  orbisane::testing::ShownTexts shown;
  QStringList messages;

  const auto file = ProjectFileService::save(projectFor(gateway), "Villa");
  app::EditorShellPage page(file, std::make_unique<document::EditorShellPageState>(true));
  page.resize(1400, 900);
  page.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return page.state().project.has_value(); }, 10000));
  auto* stage = page.findChild<views::canvas::CanvasStage*>("canvas-stage");
  ASSERT_TRUE(QTest::qWaitFor([&] { return stage != nullptr && stage->isVisible(); }, 10000));
  const auto relay = page.state().onMessage;
  page.state().onMessage = [&messages, relay](const std::string& text, int ms) {
    messages << QString::fromStdString(text);
    if (relay) relay(text, ms);
  };

  // The camera selected on the canvas shows its form; the password is typed into it.
  QTest::mouseClick(stage, Qt::LeftButton, {}, stage->frameRect("cam-1").value().center().toPoint());
  QLineEdit* password = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return (password = page.findChild<QLineEdit*>("camera-properties-password")) != nullptr; },
      10000));
  ASSERT_EQ(password->echoMode(), QLineEdit::Password);
  password->setFocus();
  QTest::keyClicks(password, kPassword);
  page.state().saveNow();
  const std::string saved = orbisane::testing::readBytes(file);
  ASSERT_NE(saved.find(kPassword), std::string::npos) << "the project keeps it for the gateway";

  // The live preview: first refused by the gateway, then played.
  auto* tile = page.findChild<CameraObjectBox*>();
  ASSERT_NE(tile, nullptr);
  QObject::connect(tile, &CameraObjectBox::messageShown,
                   [&messages](const QString& text) { messages << text; });
  QTest::mouseClick(tile->playButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return tile->status() == CameraPreviewStatus::error; }, 10000));
  const std::string stream = gateway.baseUri().toString().toStdString() + "/stream/1";
  gateway.on("POST", kSessionPath, {200, R"({"success":true,"mjpegUrl":")" + stream + R"(","id":"s-1"})"});
  FakeGateway::Reply frames{200, "", "multipart/x-mixed-replace; boundary=frame", {}, {}};
  for (int i = 0; i < 20; ++i) frames.chunks.push_back(part(jpeg()));
  gateway.on("GET", "/stream/1", frames);
  QTest::mouseClick(tile->playButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return tile->status() == CameraPreviewStatus::playing; }, 10000));
  QTest::mouseClick(tile->playButton(), Qt::LeftButton);

  // The deploy.
  page.handleToolbarAction("Deploy");
  auto* dialog = page.findChild<views::DeployDialog*>();
  ASSERT_NE(dialog, nullptr);
  orbisane::testing::deployAndWait(*dialog);
  ASSERT_EQ(dialog->state().state, views::DeployState::success)
      << dialog->state().errorText.value_or("").toStdString();
  shown.read();

  // Where the gateway needs it.
  int sessions = 0;
  bool deployed = false;
  for (const FakeGateway::Request& request : gateway.requests()) {
    if (request.path == kSessionPath) {
      ++sessions;
      EXPECT_EQ(Json::parse(request.body)["cameraPassword"], kPassword);
    }
    if (request.path == "/api/project") deployed = request.body.find(kPassword) != std::string::npos;
  }
  EXPECT_EQ(sessions, 2);
  EXPECT_TRUE(deployed) << "the deploy carries the password";

  // And nowhere else.
  EXPECT_FALSE(messages.isEmpty()) << "the refused preview was told";
  for (const QString& line : log.lines()) EXPECT_FALSE(line.contains(kPassword)) << line.toStdString();
  for (const QString& message : messages) EXPECT_FALSE(message.contains(kPassword)) << message.toStdString();
  for (const QString& text : shown.seen()) EXPECT_FALSE(text.contains(kPassword)) << text.toStdString();
  EXPECT_TRUE(shown.seen().contains("rtsp://admin:****@10.0.0.5:554/Streaming/Channels/101") ||
              shown.seen().contains("rtsp://admin:****@10.0.0.5"))
      << "the generated address masks it";
  EXPECT_FALSE(dialog->state().successText.value_or("").contains(kPassword));
}

}  // namespace camera_password_stays_out_of_messages_test
