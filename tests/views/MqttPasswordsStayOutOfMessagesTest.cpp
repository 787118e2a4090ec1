// The MQTT client's and the MQTT broker's passwords, typed in their forms in the editor window, are
// saved and deployed to the gateway as typed, and shown nowhere else: in no log line, message or
// plain text of any window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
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
#include "views/deploy/DeployDialog.h"
#include "views/inspector/RightPanel.h"
#include "views/inspector/ServerTree.h"
#include "views/inspector/TreePane.h"
#include "views/inspector/TreeRowList.h"

namespace mqtt_passwords_stay_out_of_messages_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;
using orbisane::views::inspector::RightPanel;
using orbisane::views::inspector::TreePane;
using orbisane::views::inspector::TreeRowList;

namespace {

// Two different texts, so a leak can be traced to its field. They hold only letters, digits and
// hyphens, which JSON writes unescaped, so they can be searched for in the raw request body.
constexpr const char* kClientPassword = "Cl1ent-Mqtt-Secret-77";
constexpr const char* kBrokerPassword = "Br0ker-Mqtt-Secret-88";

// Points the project at the fake gateway's address, so the deploy goes there. Both MQTT blocks
// hold only "enabled"; the test has to choose the external broker and turn on the credentials in
// the forms before it types the passwords.
Json projectFor(const FakeGateway& gateway) {
  return Json{
      {"name", "Villa"},
      {"gateway", {{"localIp", gateway.address().toStdString()}, {"deployToken", "tok"}}},
      {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}, {"resolutionProfile", "balanced"}}})},
      {"pages",
       Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}, {"name", "Door"}, {"index", 0}}})},
      {"mqttClient", Json{{"enabled", true}}},
      {"mqttBroker", Json{{"enabled", true}}}};
}

class Window {
 public:
  explicit Window(const std::filesystem::path& file)
      : page(file, std::make_unique<document::EditorShellPageState>(true)) {
    page.resize(1400, 900);
    page.show();
  }

  // Null until the page has built the column, which is why the test waits for it before the first
  // select().
  RightPanel* column() { return page.findChild<RightPanel*>("right-panel"); }

  // Taps the Server tree's row of the node, opening its group first when it is closed.
  void select(const std::string& nodeId, const std::string& groupId) {
    TreePane* trees = column()->treePane();
    trees->setCurrentIndex(TreePane::kServerTab);
    TreeRowList* list = trees->serverTree()->list();
    // A node inside a closed group has no row, which rowOf() reports as a negative number.
    if (list->rowOf(nodeId) < 0) {
      const int group = list->rowOf(groupId);
      ASSERT_GE(group, 0) << groupId;
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->expanderRect(group).center());
    }
    // Asked again, because opening the group adds rows and the earlier answer no longer holds.
    const int row = list->rowOf(nodeId);
    ASSERT_GE(row, 0) << nodeId;
    list->scrollToCentre(row);
    // Waits up to five seconds for the row to be in view, reading its rectangle anew on each try.
    // Two pixels are taken off the top and bottom, so a row that sticks out by that much still
    // counts as visible.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return list->viewport()->rect().contains(list->rowRect(row).adjusted(0, 2, 0, -2)); }, 5000));
    // Read only after the scrolling, since the row's place in the viewport has changed.
    const QRect box = list->rowRect(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.right() - 10, box.center().y()));
  }
  template <class T>
  T* waitFor(const char* name) {
    // Looks again until the widget exists, for up to ten seconds, because the form appears some
    // time after the tree row was clicked. Returns null when it never does, so callers check the
    // result.
    T* found = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (found = page.findChild<T*>(name)) != nullptr; }, 10000))
        << name;
    return found;
  }
  void pick(const char* name, const QString& entry) {
    auto* box = waitFor<QComboBox>(name);
    ASSERT_NE(box, nullptr);
    box->setCurrentIndex(box->findText(entry));
  }
  void type(const char* name, const char* text) {
    QLineEdit* field = waitFor<QLineEdit>(name);
    ASSERT_NE(field, nullptr);
    // Makes sure the field masks its text before the password goes in.
    ASSERT_EQ(field->echoMode(), QLineEdit::Password);
    field->setFocus();
    QTest::keyClicks(field, text);
  }

  app::EditorShellPage page;
};

}  // namespace

TEST(MqttPasswords, GoIntoTheSavedFileAndTheDeployAndIntoNoLogLineOrMessage) {
  orbisane::testing::TempHome home;
  FakeGateway gateway;
  orbisane::testing::scriptHealthyGateway(gateway);
  // The log capture and the text watch are set up before the window is made, so they cover its
  // opening too.
  orbisane::testing::QtMessageCapture log;
  orbisane::testing::ShownTexts shown;
  // Declared before the window, so it outlives the page whose message callback refers to it.
  QStringList messages;

  const auto file = ProjectFileService::save(projectFor(gateway), "Villa");
  Window window(file);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.page.state().project.has_value(); }, 10000));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return window.column() != nullptr && window.column()->isVisible(); }, 10000));
  // The page's own handler is kept and called after recording, so messages still reach the screen,
  // where the text watch can look for the passwords as well.
  const auto relay = window.page.state().onMessage;
  window.page.state().onMessage = [&messages, relay](const std::string& text, int ms) {
    messages << QString::fromStdString(text);
    if (relay) relay(text, ms);
  };

  window.select("server-interface:mqtt", "server-group:interfaces");
  window.pick("mqtt-client-properties-broker-mode", "External Broker");
  window.pick("mqtt-client-properties-use-credentials", "Enabled");
  window.type("mqtt-client-properties-password", kClientPassword);
  // Leaves the client's form with its password typed but not yet saved; the file check below shows
  // that it was kept.
  window.select("server-interface:mqtt-broker", "server-group:interfaces");
  window.pick("mqtt-broker-properties-require-authentication", "Enabled");
  window.type("mqtt-broker-properties-password", kBrokerPassword);
  window.page.state().saveProject();
  // Read back from disk, so the passwords are proven to be in the file and not only in memory.
  const Json saved = ProjectFileService::load(file);
  EXPECT_EQ(saved["mqttClient"]["password"], kClientPassword);
  EXPECT_EQ(saved["mqttBroker"]["password"], kBrokerPassword);

  window.page.handleToolbarAction("Deploy");
  auto* dialog = window.page.findChild<views::DeployDialog*>();
  ASSERT_NE(dialog, nullptr);
  orbisane::testing::deployAndWait(*dialog);
  ASSERT_EQ(dialog->state().state, views::DeployState::success)
      << dialog->state().errorText.value_or("").toStdString();
  // Called while the window and the deploy dialog still exist, so their texts can be read.
  shown.read();

  bool deployed = false;
  for (const FakeGateway::Request& request : gateway.requests()) {
    if (request.path != "/api/project") continue;
    // Both passwords must be in the same body. Each further project request overwrites the result,
    // so the last one decides.
    deployed = request.body.find(kClientPassword) != std::string::npos &&
               request.body.find(kBrokerPassword) != std::string::npos;
  }
  EXPECT_TRUE(deployed) << "the deploy carries both passwords as typed";

  // Without this, an empty list would let the message check below pass without looking at
  // anything.
  EXPECT_FALSE(messages.isEmpty()) << "the save was confirmed";
  for (const char* secret : {kClientPassword, kBrokerPassword}) {
    for (const QString& line : log.lines()) EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    for (const QString& message : messages) EXPECT_FALSE(message.contains(secret)) << message.toStdString();
    for (const QString& text : shown.seen()) EXPECT_FALSE(text.contains(secret)) << text.toStdString();
    // The dialog's success text is checked directly as well; when there is none, an empty text
    // takes its place.
    EXPECT_FALSE(dialog->state().successText.value_or("").contains(secret));
  }
}

}  // namespace mqtt_passwords_stay_out_of_messages_test
