// Every form of the properties pane, written or still a stand-in, shown over a project with a secret
// planted in every record that holds one: no label ever shows a secret.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "document/EditorShellPageState.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "utils/SecretValues.h"
#include "views/FormSiteSpy.h"
#include "views/inspector/PropertiesPane.h"
#include "views/inspector/PropertiesPaneDerivations.h"
#include "views/inspector/PropertiesPaneRows.h"

namespace placeholder_secrets_test {

using namespace orbisane;
using namespace orbisane::views::inspector;
using orbisane::document::EditorShellPageState;

namespace {

// Plants a recognisable secret for each label in a table, opens the resulting project in a
// properties pane and searches the displayed text for those values. The table is the shared
// source: plantedProject() writes its values into the project map, and the checks look for the
// same values afterwards. Nodes to visit come from the pane's own form tables, so a row added
// there is covered without an edit here. The two leak tests go through expectNoSecretShown(),
// which selects a node and scans what shownTexts() collects; the last test checks the other side,
// that masked fields are still filled.
struct Planted {
  // Both the lookup key for secret() and the wording of the failure message, so a label changed
  // here must change in the calls too.
  const char* where;
  std::string secret;
};

// One distinct secret per place a record keeps one.
const std::vector<Planted> kPlanted = {
    {"MQTT client password", "Planted-MqttClient-7f3a"},
    {"MQTT broker password", "Planted-MqttBroker-9c1d"},
    {"Lutron password", "Planted-Lutron-2b8e"},
    {"IR broker password", "Planted-IrBroker-4d6f"},
    {"SIP account password", "Planted-SipAccount-1a2b"},
    {"SIP intercom SIP password", "Planted-SipDevice-3c4d"},
    {"SIP intercom camera password", "Planted-SipCamera-5e6f"},
    {"genset write password", "918273645546372819"},
    {"network input password", "Planted-NetInput-8a9b"},
    {"network output password", "Planted-NetOutput-0c1d"},
    {"deploy token", "Planted-DeployToken-2e3f"},
    {"user password", "Planted-UserPassword-4a5b"},
    {"user PIN", "Planted-UserPin-6c7d"},
};

// Finds a planted value by exact match on its label, so the project and the checks can't drift
// apart.
std::string secret(const char* where) {
  for (const Planted& p : kPlanted)
    if (std::string(where) == p.where) return p.secret;
  // An unknown label throws, so a misspelt one stops the test instead of planting nothing and
  // letting the leak checks pass.
  throw std::logic_error(where);
}

// The rich project with the secrets planted and one object of every type that has a form of its own.
Json plantedProject() {
  // Assigning a block below replaces whatever the rich project held under that key, while gateway
  // keeps its other fields and gains a token and one more user.
  Json map = orbisane::testing::richProjectMap();
  map["mqttClient"] = {{"enabled", true},
                       {"host", "broker.local"},
                       {"useCredentials", true},
                       {"username", "mqtt"},
                       {"password", secret("MQTT client password")}};
  map["mqttBroker"] = {{"enabled", true},
                       {"requireAuthentication", true},
                       {"username", "broker"},
                       {"password", secret("MQTT broker password")}};
  map["lutron"] = {{"enabled", true},
                   {"host", "10.0.0.40"},
                   {"username", "lutron"},
                   {"password", secret("Lutron password")}};
  map["ir"] = {
      {"enabled", true},
      {"broker", {{"host", "10.0.0.41"}, {"username", "ir"}, {"password", secret("IR broker password")}}}};
  map["sipGateway"] = {
      {"enabled", true},
      {"sipAccounts",
       Json::array({{{"id", "acc-1"}, {"label", "Door"}, {"password", secret("SIP account password")}}})},
      {"intercomDevices", Json::array({{{"id", "dev-1"},
                                        {"label", "Gate"},
                                        {"sipUsername", "gate"},
                                        {"sipPassword", secret("SIP intercom SIP password")},
                                        {"username", "admin"},
                                        {"password", secret("SIP intercom camera password")}}})}};
  map["gensetManager"] = {{"enabled", true}, {"writePassword", secret("genset write password")}};
  map["networkIoGateway"] = {{"enabled", true},
                             {"inputs", Json::array({{{"id", "in-1"},
                                                      {"name", "Door contact"},
                                                      {"useCredentials", true},
                                                      {"password", secret("network input password")}}})},
                             {"outputs", Json::array({{{"id", "out-1"},
                                                       {"name", "Siren"},
                                                       {"useCredentials", true},
                                                       {"password", secret("network output password")}}})}};
  map["gateway"]["deployToken"] = secret("deploy token");
  map["gateway"]["users"].push_back({{"id", "user-planted"},
                                     {"username", "planted"},
                                     {"password", secret("user password")},
                                     {"pin", secret("user PIN")}});
  // The planted objects go on the first page, so the rich project must have at least one.
  const std::string page = map["pages"][0]["id"];
  // One type is put in by hand; the others come from the form table, so a new row there gets its
  // planted object by itself.
  std::vector<std::string> types = {"switch"};
  for (const ObjectFormRow& row : objectFormRows())
    for (std::string_view type : row.types) types.emplace_back(type);
  for (const std::string& type : types) {
    // NoObjectFormShowsASecret picks these objects out by the id prefix: type switch becomes
    // planted-switch. The camera password is set whatever the type, and it is one literal outside
    // the table, which is why expectNoSecretShown() tests for it separately.
    map["objects"].push_back({{"id", "planted-" + type},
                              {"pageId", page},
                              {"type", type},
                              {"label", type},
                              {"cameraPassword", "Planted-Camera-Object"}});
  }
  return map;
}

// Every text the pane shows: its labels, and what its plain (not masked) fields hold.
std::vector<QString> shownTexts(const QWidget& pane) {
  std::vector<QString> texts;
  // findChildren() searches the whole widget tree below the pane, so nested and hidden labels
  // count too.
  for (const QLabel* label : pane.findChildren<QLabel*>()) texts.push_back(label->text());
  // text() returns the real value even when the field masks it on screen, so without the echo mode
  // test a correctly masked password would count as a leak.
  for (const QLineEdit* field : pane.findChildren<QLineEdit*>())
    if (field->echoMode() == QLineEdit::Normal) texts.push_back(field->text());
  return texts;
}

class PlaceholderSecretsTest : public ::testing::Test {
 protected:
  void SetUp() override { state.openProjectMap(plantedProject(), home.path() / "planted.json"); }

  // Shows the node and checks that no planted secret is in any text of the pane.
  void expectNoSecretShown(const QString& nodeId) {
    pane.showSelection({nodeId, std::nullopt, std::nullopt});
    // Without this, a node that opens no form could pass simply by having no text to scan; the
    // gateway node is the one exception. A failed ASSERT returns from this helper alone, so the
    // caller's loop carries on with the next node.
    ASSERT_TRUE(pane.currentForm() != nullptr || nodeId == "server-gateway:main") << nodeId.toStdString();
    for (const QString& text : shownTexts(pane)) {
      for (const Planted& planted : kPlanted) {
        // A substring match, so a secret inside a longer sentence is caught as well.
        EXPECT_FALSE(text.contains(QString::fromStdString(planted.secret)))
            << nodeId.toStdString() << " shows the " << planted.where << " in: " << text.toStdString();
      }
      EXPECT_FALSE(text.contains("Planted-Camera-Object")) << nodeId.toStdString();
    }
  }

  orbisane::testing::TempHome home;
  // Must stay declared before pane, whose constructor takes it: members are built in declaration
  // order.
  EditorShellPageState state{false};
  PropertiesPane pane{state, [](const ReportedHelp&) {}};
};

}  // namespace

TEST_F(PlaceholderSecretsTest, NoEngineFormShowsASecret) {
  for (const EngineFormRow& row : engineFormRows()) {
    for (std::string_view id : row.nodeIds) {
      // A string_view need not end in a null character, so its length is passed along.
      expectNoSecretShown(QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size())));
    }
  }
  expectNoSecretShown("server-gateway:main");
}

TEST_F(PlaceholderSecretsTest, NoObjectFormShowsASecret) {
  for (const SmartObjectPtr& object : state.objects) {
    // Skips the rich project's own objects; rfind() from position 0 is a starts-with test.
    if (object->id.rfind("planted-", 0) != 0) continue;
    // An object's node id is its own id behind "function:", as in function:planted-switch.
    expectNoSecretShown(QString::fromStdString("function:" + object->id));
  }
}

// The forms still say whether each secret is set: a form that shows a secret shows it in a masked field,
// and the serial form is handed the deploy token it reaches the gateway with.
TEST_F(PlaceholderSecretsTest, FormsShowEachSecretMasked) {
  struct Case {
    const char* node;
    const char* field;
    const char* where;
  };
  const std::vector<Case> cases = {
      {"server-interface:mqtt", "mqtt-client-properties-password", "MQTT client password"},
      {"server-interface:mqtt-broker", "mqtt-broker-properties-password", "MQTT broker password"},
      {"internal-service:genset-manager", "genset-manager-properties-write-password",
       "genset write password"},
  };
  for (const Case& c : cases) {
    pane.showSelection({c.node, std::nullopt, std::nullopt});
    // Looked up by object name and widget type, so a renamed field gives null and the next
    // assertion names the node.
    const auto* field = pane.currentForm()->findChild<QLineEdit*>(c.field);
    ASSERT_NE(field, nullptr) << c.node;
    EXPECT_EQ(field->echoMode(), QLineEdit::Password) << c.node;
    // As much of the secret as the field takes.
    EXPECT_FALSE(field->text().isEmpty()) << c.node;
    // The field may cut a long value, so its text need only be a beginning of the secret. The
    // emptiness check before this matters, since every string starts with the empty string.
    EXPECT_TRUE(QString::fromStdString(secret(c.where)).startsWith(field->text())) << c.node;
  }
  const orbisane::testing::FormSiteSpy serial("SerialInterfacePropertiesForm");
  pane.showSelection({"server-interface:rs485", std::nullopt, std::nullopt});
  // Shows that selecting the node really opened the serial form, and guards the dereference that
  // follows.
  ASSERT_TRUE(serial.site().has_value());
  // The count is the length of the planted deploy token: 8 for "Planted-", 12 for "DeployToken-"
  // and 4 for the ending make 24. Planting a token of another length means changing this text.
  EXPECT_EQ(maskedSecret(deployToken(serial.site()->gatewaySettings)), "(set, 24 characters)");
}

}  // namespace placeholder_secrets_test
