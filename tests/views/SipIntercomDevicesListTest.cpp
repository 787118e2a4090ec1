// The intercom devices editor's list and fields: the count and rows, adding and cloning (a fresh
// password, the fields without a control kept byte for byte), removing and moving with the saved
// file after each, the device form's values and drop-downs, the number rules, the camera fields' line
// with its password masked, and no password in any message.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QToolButton>

#include "views/ListEditorSteps.h"
#include "views/SecretWatch.h"
#include "views/SipGatewayPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/ListForm.h"

namespace sip_intercom_devices_list_test {

using namespace orbisane;
using orbisane::testing::idsOf;
using orbisane::testing::SipGatewayPane;

namespace {

// A door station with every field, those without a control set, and a key this tool does not know.
Json device(const std::string& id, const std::string& label) {
  return Json{{"id", id},
              {"label", label},
              {"deviceType", "2n-elios-ip"},
              {"sipUsername", "901"},
              {"sipPassword", "door-" + id},
              {"targetRingGroupId", "g1"},
              {"commandToExecute", ""},
              {"ipAddress", "10.0.0.9"},
              {"username", "admin"},
              {"password", "cam-" + id},
              {"rtspUrl", "rtsp://10.0.0.9/live"},
              {"snapshotUrl", "http://10.0.0.9/snap.jpg"},
              {"missedRingCaptureEnabled", false},
              {"missedRingDelaySeconds", 12},
              {"missedRingDisplayMode", "banner"},
              {"missedRingTargetPageId", "a-1"},
              {"ringtoneEnabled", true},
              {"ringtoneId", "ding-dong"},
              {"externalTriggerGroupAddress", "1/4/1"},
              {"externalTriggerValue", 7},
              {"externalTriggerPulseSeconds", 2.5},
              {"ringPageNavigationEnabled", false},
              {"ringPageFunctionId", nullptr},
              {"ringPageTargetPageId", nullptr},
              {"vendorExtra", {{"relay", 2}}}};
}

Json blockWith(Json devices) {
  return Json{
      {"enabled", true}, {"label", "SIP"}, {"sipPort", 5060}, {"intercomDevices", std::move(devices)}};
}

Json threeDevices() {
  return Json::array({device("d1", "Front"), device("d2", "Back"), device("d3", "Gate")});
}

const std::vector<const char*> kNoControl = {"targetRingGroupId",
                                             "ipAddress",
                                             "username",
                                             "password",
                                             "rtspUrl",
                                             "snapshotUrl",
                                             "missedRingCaptureEnabled",
                                             "missedRingDelaySeconds",
                                             "missedRingDisplayMode",
                                             "missedRingTargetPageId",
                                             "vendorExtra"};

void expectKept(const Json& saved, const Json& stored) {
  for (const char* key : kNoControl) EXPECT_EQ(saved[key].dump(), stored[key].dump()) << key;
}

class SipIntercomListTest : public SipGatewayPane {
 public:
  QWidget* field(const char* name) { return inDialog(QString("sip-intercom-") + name); }
  bool shown(const char* name) { return field(name) != nullptr && field(name)->isVisible(); }
  QString choice(const char* name) {
    return inDialog<QComboBox>(QString("sip-intercom-") + name)->currentText();
  }
  QStringList entries(const char* name) {
    QStringList texts;
    auto* box = inDialog<QComboBox>(QString("sip-intercom-") + name);
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
  }
};

TEST_F(SipIntercomListTest, TheEditorShowsItsTitleCountAndRows) {
  Json devices = threeDevices();
  devices[2]["label"] = "";
  open(blockWith(devices));
  auto& dialog = intercomDevices();
  EXPECT_EQ(dialog.windowTitle(), "Intercom Devices Editor");
  EXPECT_EQ(inDialog<QLabel>("sip-intercom-devices-heading")->text(), "DEVICES (3)");
  EXPECT_EQ(inDialog<QToolButton>("sip-intercom-devices-add")->toolTip(), "Add Device");
  EXPECT_EQ(inDialog<QListWidget>("sip-intercom-devices-list")->item(2)->text(), "(unnamed)");
  EXPECT_EQ(dialog.selectedId(), "d1");
  dialog.list().select(std::nullopt);
  EXPECT_EQ(inDialog<QLabel>("sip-intercom-devices-empty")->text(), "Select or add a device to edit.");
  expectUnchangedBySaving();
}

TEST_F(SipIntercomListTest, AddingGivesTheNextIntercomWithAFreshPassword) {
  struct Case {
    int count;
    const char* label;
    const char* user;
  };
  for (const Case& c : std::vector<Case>{{0, "Intercom 1", "901"}, {2, "Intercom 2", "902"}}) {
    SCOPED_TRACE(c.count);
    Json devices = Json::array();
    for (int i = 0; i < c.count; ++i) devices.push_back(device("d" + std::to_string(i + 1), "D"));
    if (c.count == 2) devices[1]["sipUsername"] = "903";
    open(blockWith(devices));
    auto& dialog = intercomDevices();
    click("sip-intercom-devices-add");
    const Json saved = savedList("intercomDevices");
    ASSERT_EQ(saved.size(), static_cast<std::size_t>(c.count + 1));
    const Json& added = saved.back();
    EXPECT_EQ(added["label"], c.label);
    EXPECT_EQ(added["sipUsername"], c.user);
    EXPECT_EQ(added["deviceType"], "generic-ip-doorstation");
    EXPECT_EQ(added["sipPassword"].get<std::string>().size(), 10U);
    EXPECT_EQ(added["ringPageTargetPageId"], nullptr);
    EXPECT_EQ(added.size(), 24U);
    EXPECT_EQ(dialog.selectedId(), added["id"].get<std::string>());
  }
}

TEST_F(SipIntercomListTest, ListOperationsHandOnTheListAndSaveIt) {
  struct Case {
    const char* button;
    int selected;
    std::vector<std::string> order;
    int selectedAfter;
  };
  const std::vector<Case> cases = {
      {"sip-intercom-devices-clone", 1, {"d1", "d2", "d3", "new"}, 3},
      {"sip-intercom-devices-remove", 2, {"d1", "d2"}, 0},
      {"sip-intercom-devices-move-up", 1, {"d2", "d1", "d3"}, 0},
      {"sip-intercom-devices-move-down", 1, {"d1", "d3", "d2"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open(blockWith(threeDevices()));
    auto& dialog = intercomDevices();
    dialog.list().select(static_cast<std::size_t>(c.selected));
    click(c.button);
    EXPECT_EQ(reports, 1);
    const std::vector<std::string> ids = idsOf(savedList("intercomDevices"));
    ASSERT_EQ(ids.size(), c.order.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (c.order[i] == "new") {
        EXPECT_TRUE(ids[i].starts_with("sip-intercom-")) << ids[i];
      } else {
        EXPECT_EQ(ids[i], c.order[i]);
      }
    }
    EXPECT_EQ(dialog.selectedId(), ids[static_cast<std::size_t>(c.selectedAfter)]);
  }
}

TEST_F(SipIntercomListTest, ACloneKeepsEveryFieldButItsIdNameAndPassword) {
  open(blockWith(threeDevices()));
  intercomDevices();
  click("sip-intercom-devices-clone");
  const Json saved = savedList("intercomDevices");
  ASSERT_EQ(saved.size(), 4U);
  Json copy = saved[3];
  EXPECT_EQ(copy["label"], "Front copy");
  EXPECT_NE(copy["id"], "d1");
  EXPECT_NE(copy["sipPassword"], "door-d1");
  EXPECT_EQ(copy["sipPassword"].get<std::string>().size(), 10U);
  copy["id"] = "d1";
  copy["label"] = "Front";
  copy["sipPassword"] = "door-d1";
  EXPECT_EQ(copy.dump(), device("d1", "Front").dump());
}

TEST_F(SipIntercomListTest, EditsKeepTheFieldsWithoutAControlByteForByte) {
  const Json stored = device("d1", "Front");
  open(blockWith(Json::array({stored})));
  intercomDevices();
  type("sip-intercom-label", "Porch");
  type("sip-intercom-sip-password", "n3w-pass");
  choose("sip-intercom-device-type", "Akuvox IP Doorphone");
  choose("sip-intercom-trigger", "Write KNX Unsigned Byte (DPT 5)");
  type("sip-intercom-value-to-send", "300");
  inDialog<views::ToggleSwitch>("sip-intercom-open-page-on-call")->click();
  settle();
  choose("sip-intercom-panel", "Upstairs");
  click("sip-intercom-devices-clone");
  const Json saved = savedList("intercomDevices");
  ASSERT_EQ(saved.size(), 2U);
  for (const Json& entry : saved) expectKept(entry, stored);
  EXPECT_EQ(saved[0]["label"], "Porch");
  EXPECT_EQ(saved[0]["sipPassword"], "n3w-pass");
  EXPECT_EQ(saved[0]["deviceType"], "akuvox");
  EXPECT_EQ(saved[0]["commandToExecute"], "knx-send-byte-unsigned-dpt-5");
  EXPECT_EQ(saved[0]["externalTriggerValue"], 255);
  EXPECT_EQ(saved[0]["ringPageFunctionId"], "panel-b");
  EXPECT_EQ(saved[0]["ringPageTargetPageId"], "b-first");
  EXPECT_EQ(saved[1]["label"], "Porch copy");
  EXPECT_NE(saved[1]["sipPassword"], "n3w-pass");
}

TEST_F(SipIntercomListTest, TheFormShowsTheDeviceAndItsOptions) {
  open(blockWith(threeDevices()));
  intercomDevices();
  EXPECT_EQ(inDialog<QLineEdit>("sip-intercom-label")->text(), "Front");
  EXPECT_EQ(inDialog<QLineEdit>("sip-intercom-label")->placeholderText(), "e.g. Front Door");
  EXPECT_EQ(inDialog<QLineEdit>("sip-intercom-sip-username")->text(), "901");
  EXPECT_EQ(inDialog<QLineEdit>("sip-intercom-sip-password")->echoMode(), QLineEdit::Password);
  EXPECT_EQ(entries("device-type"),
            (QStringList{"2N Elios IP", "Generic IP Doorstation", "Mobotix M24", "TCS gateway", "TCS Native",
                         "Akuvox IP Doorphone", "Fanvil SIP Doorphone", "Grandstream GDS Series",
                         "Hikvision IP Video Intercom", "Dahua IP Video Intercom"}));
  EXPECT_EQ(choice("device-type"), "2N Elios IP");
  EXPECT_EQ(entries("trigger"),
            (QStringList{"No action", "Write KNX Switch (DPT 1.001)", "Write KNX Unsigned Byte (DPT 5)"}));
  EXPECT_EQ(choice("ringtone"), "Ding-Dong Chime");
  EXPECT_FALSE(shown("group-address"));
  EXPECT_FALSE(shown("panel"));
  EXPECT_FALSE(shown("page"));
  expectUnchangedBySaving();
}

TEST_F(SipIntercomListTest, StoredTextsOutsideTheOptionsShowAsExtraEntriesAndStay) {
  Json stored = device("d1", "Front");
  stored["deviceType"] = "siedle";
  stored["commandToExecute"] = "change-ui-page-all";
  stored["ringtoneId"] = "chirp";
  open(blockWith(Json::array({stored})));
  intercomDevices();
  EXPECT_EQ(choice("device-type"), "siedle");
  EXPECT_EQ(choice("trigger"), "change-ui-page-all");
  EXPECT_EQ(choice("ringtone"), "chirp");
  expectUnchangedBySaving();
}

TEST_F(SipIntercomListTest, TheNumberFieldsKeepTheirRangesAndFallBack) {
  struct Case {
    const char* field;
    const char* typed;
    Json stored;
  };
  const std::vector<Case> cases = {
      {"value-to-send", "300", 255}, {"value-to-send", "-4", 0},     {"value-to-send", "x", 1},
      {"value-to-send", "", 1},      {"pulse-duration", "0", 0.1},   {"pulse-duration", "90", 60.0},
      {"pulse-duration", "", 2.0},   {"pulse-duration", "nan", 2.0}, {"pulse-duration", "0.5", 0.5},
  };
  const std::map<std::string, std::string> keys = {{"value-to-send", "externalTriggerValue"},
                                                   {"pulse-duration", "externalTriggerPulseSeconds"}};
  Json devices = Json::array({device("d1", "Byte"), device("d2", "Switch")});
  devices[0]["commandToExecute"] = "knx-send-byte-unsigned-dpt-5";
  devices[1]["commandToExecute"] = "knx-send-switch-dpt-1";
  open(blockWith(devices));
  auto& dialog = intercomDevices();
  EXPECT_EQ(inDialog<QLineEdit>("sip-intercom-value-to-send")->text(), "7");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    const std::size_t at = std::string(c.field) == "value-to-send" ? 0 : 1;
    dialog.list().select(at);
    const QString name = QString("sip-intercom-") + c.field;
    type(name, "7");
    type(name, c.typed);
    EXPECT_EQ(heldList("intercomDevices")[at][keys.at(c.field)], c.stored);
    EXPECT_EQ(inDialog<QLineEdit>(name)->text(), c.typed);
  }
}

TEST_F(SipIntercomListTest, TheCameraFieldsAreNamedWithThePasswordMasked) {
  Json bare = device("d2", "Bare");
  for (const char* key : {"ipAddress", "username", "password", "rtspUrl", "snapshotUrl"}) bare[key] = "";
  open(blockWith(Json::array({device("d1", "Front"), bare})));
  auto& dialog = intercomDevices();
  auto* line = inDialog<QLabel>("sip-intercom-kept-camera-fields");
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isVisible());
  EXPECT_TRUE(line->text().contains("10.0.0.9"));
  EXPECT_TRUE(line->text().contains("admin"));
  EXPECT_TRUE(line->text().contains("rtsp://10.0.0.9/live"));
  EXPECT_TRUE(line->text().contains("(set, 6 characters)"));
  EXPECT_FALSE(line->text().contains("cam-d1"));
  dialog.list().select(1);
  EXPECT_FALSE(inDialog<QLabel>("sip-intercom-kept-camera-fields")->isVisible());
}

// A stream or snapshot address that carries a password shows it masked; the address itself is kept.
// The camera's own password is masked also where an address carries it outside a user part: in the
// query of a snapshot address, or in a user part that a "#" cuts short.
TEST_F(SipIntercomListTest, TheCameraFieldsLineMasksAPasswordInsideAnAddress) {
  struct Case {
    const char* password;
    const char* rtspUrl;
    const char* snapshotUrl;
    std::vector<const char*> hidden;
    std::vector<const char*> shown;
  };
  const std::vector<Case> cases = {
      {"cam-d1",
       "rtsp://admin:stream-pw-1@10.0.0.9:554/live",
       "http://viewer:snap-pw-2@10.0.0.9/snap.jpg?x=a@b",
       {"stream-pw-1", "snap-pw-2"},
       {"rtsp://admin:****@10.0.0.9:554/live", "http://viewer:****@10.0.0.9/snap.jpg?x=a@b"}},
      {"Pa#s5-w0rd",
       "rtsp://admin:Pa#s5-w0rd@10.0.0.9:554/live",
       "http://10.0.0.9/cgi-bin/snapshot.cgi?user=admin&pwd=Pa#s5-w0rd",
       {"Pa#s5-w0rd", "s5-w0rd"},
       {"http://10.0.0.9/cgi-bin/snapshot.cgi?user=admin&pwd="}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password);
    Json withCredentials = device("d1", "Front");
    withCredentials["password"] = c.password;
    withCredentials["rtspUrl"] = c.rtspUrl;
    withCredentials["snapshotUrl"] = c.snapshotUrl;
    open(blockWith(Json::array({withCredentials})));
    intercomDevices();
    const QString line = inDialog<QLabel>("sip-intercom-kept-camera-fields")->text();
    for (const char* secret : c.hidden) EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    for (const char* part : c.shown) EXPECT_TRUE(line.contains(part)) << line.toStdString();
    EXPECT_EQ(heldList("intercomDevices")[0]["rtspUrl"], c.rtspUrl);
    EXPECT_EQ(heldList("intercomDevices")[0]["snapshotUrl"], c.snapshotUrl);
  }
}

// Every message while the dialog is used, and every text it shows, is free of the passwords.
TEST_F(SipIntercomListTest, NoPasswordShowsInAMessageOrATextOfTheDialog) {
  orbisane::testing::QtMessageCapture messages;
  open(blockWith(threeDevices()));
  auto& dialog = intercomDevices();
  type("sip-intercom-sip-password", "Sesame-42");
  click("sip-intercom-devices-clone");
  click("sip-intercom-devices-add");
  const Json saved = savedList("intercomDevices");
  messages.stop();
  std::vector<std::string> secrets = {"Sesame-42", "door-d2", "cam-d1", "cam-d2"};
  for (const Json& entry : saved) secrets.push_back(entry["sipPassword"].get<std::string>());
  for (const std::string& secret : secrets) {
    for (const QString& message : messages.lines())
      EXPECT_FALSE(message.contains(QString::fromStdString(secret))) << message.toStdString();
    for (const QLabel* label : dialog.findChildren<QLabel*>())
      EXPECT_FALSE(label->text().contains(QString::fromStdString(secret)))
          << label->objectName().toStdString();
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
      if (edit->echoMode() == QLineEdit::Normal)
        EXPECT_FALSE(edit->text().contains(QString::fromStdString(secret)))
            << edit->objectName().toStdString();
    }
  }
}

}  // namespace

}  // namespace sip_intercom_devices_list_test
