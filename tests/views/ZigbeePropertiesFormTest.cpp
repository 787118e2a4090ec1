// The Zigbee coordinator's form: its fields and what each stores, the PAN ID text, the channel kept
// outside the four until picked, the save rules, help, a project that only shows the form and its
// dialog saving unchanged, and the whole way from the Server tree through a scan of the test's gateway
// to the saved project and the value pickers.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "document/EditorShellPageState.h"
#include "models/SystemObjectPickers.h"
#include "services/ProjectFileService.h"
#include "support/FakeGateway.h"
#include "support/FileBytes.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/EngineFormPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/inspector/PropertiesPane.h"
#include "views/zigbee/ZigbeeDevicesDialog.h"
#include "views/zigbee/ZigbeePropertiesForm.h"
#include "views/zigbee/ZigbeeScanSection.h"

namespace zigbee_properties_form_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
using orbisane::views::zigbee::ZigbeeDevicesDialog;
using orbisane::views::zigbee::ZigbeeDevicesRequest;
namespace fs = std::filesystem;

namespace {

// A null zigbee leaves the key out altogether, so the form has to show its defaults; any other
// value is stored as it stands. The gateway address decides where a scan started from the form's
// dialog sends its calls.
Json projectMap(Json zigbee, const std::string& gatewayAddress = "127.0.0.1:8080") {
  Json map = Json{{"name", "Villa"},
                  {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                  {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
                  {"gateway", Json{{"localIp", gatewayAddress}, {"deployToken", "tok-9"}}},
                  {"knxGroupAddresses", Json::array({Json{{"address", "1/1/1"}, {"name", "Hall light"}}})}};
  if (!zigbee.is_null()) map["zigbee"] = std::move(zigbee);
  return map;
}

Json storedDevice() {
  ZigbeeDevice device = createZigbeeDevice(0).withName("Porch");
  device = device.with(&ZigbeeDevice::ieeeAddr, "0x00aa");
  return device.toJson();
}

// The form on an open project, wired as the properties pane wires it; its devices button opens the
// real dialog, kept by the test instead of run modally.
class ZigbeeFormTest : public orbisane::testing::EngineFormPane {
 protected:
  ZigbeeFormTest() : EngineFormPane("zigbee", "server-interface:zigbee") {}

  // The dialog was built from a request the form made, so it is destroyed before the base class
  // takes down its own part.
  void TearDown() override {
    dialog.reset();
    EngineFormPane::TearDown();
  }

  // The callback returns as soon as the dialog is shown. Running it modally would block inside the
  // button press, and the test could not go on to drive it. A dialog left from an earlier open is
  // dropped first.
  void open(Json zigbee = nullptr, const std::string& gatewayAddress = "127.0.0.1:8080") {
    dialog.reset();
    show(projectMap(std::move(zigbee), gatewayAddress), "Villa",
         views::zigbee::zigbeePropertiesForm([this](const ZigbeeDevicesRequest& request) {
           dialog = std::make_unique<ZigbeeDevicesDialog>(request);
           dialog->show();
           QApplication::setActiveWindow(dialog.get());
         }));
  }

  // Null until the devices button is pressed, so a test asserts that it is set before using it.
  std::unique_ptr<ZigbeeDevicesDialog> dialog;
};

// The project has no zigbee entry here, so each value comes from the defaults. The PAN ID is
// stored as a number and shown in hexadecimal: 6754 is 0x1a62.
TEST_F(ZigbeeFormTest, TheDefaultsAsShown) {
  open();
  EXPECT_EQ(named<QLabel>("zigbee-properties-heading")->text(), "Zigbee");
  EXPECT_FALSE(named<views::ToggleSwitch>("zigbee-properties-enabled")->isChecked());
  EXPECT_NE(form->findChild<QFrame*>("zigbee-properties-enabled-box")->findChild<QLabel*>(), nullptr);
  EXPECT_EQ(form->findChild<QFrame*>("zigbee-properties-enabled-box")->findChild<QLabel*>()->text(),
            "Zigbee Coordinator Disabled");
  EXPECT_EQ(named<QLineEdit>("zigbee-properties-label")->text(), "Zigbee");
  EXPECT_EQ(named<QLineEdit>("zigbee-properties-pan-id")->text(), "0x1a62");
  EXPECT_EQ(named<QLineEdit>("zigbee-properties-pan-id")->placeholderText(), "0x1a62");
  EXPECT_EQ(named<QComboBox>("zigbee-properties-channel")->currentText(), "Channel 11");
  EXPECT_EQ(named<QComboBox>("zigbee-properties-channel")->count(), 4);
  EXPECT_EQ(named<QLabel>("zigbee-properties-hardware")->text(), "Silicon Labs EmberZNet (MG24-based)");
  EXPECT_EQ(named<QPushButton>("zigbee-properties-configure-devices")->text(), "Configure Devices (0)");
  EXPECT_EQ(form->objectName(), "zigbee-properties-list");
}

// Accepted text is hexadecimal digits with an optional 0x in either case, an optional single sign
// before it, and blanks around it: "0X1A63" and "  0x1a63  " both store 6755, "-0x10" stores -16.
// Anything else, such as a prefix without digits, a second prefix or an inner blank, leaves the
// stored 6754 alone while the field keeps the text.
TEST_F(ZigbeeFormTest, ThePanIdTextIsStoredOnlyWhenItReadsAsHexadecimal) {
  struct Case {
    const char* typed;
    std::int64_t stored;  // 6754 is the stored value left as it was
  };
  const std::vector<Case> cases = {
      {"0X1A63", 6755},
      {"1a63", 6755},
      {"  0x1a63  ", 6755},
      {"ff", 255},
      {"+0x10", 16},
      {"-0x10", -16},
      {"7fffffffffffffff", INT64_MAX},
      {"", 6754},
      {"0x", 6754},
      {"0x1g", 6754},
      {"0x0x1", 6754},
      {"1 2", 6754},
      {"10000000000000000", 6754},  // beyond 64 bits: ignored, not wrapped
      {"--1", 6754},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A fresh project for each case, so 6754 really is the value before the edit and not a
    // leftover of the case before.
    open();
    // The whole text in one edit, as a paste puts it.
    auto* field = named<QLineEdit>("zigbee-properties-pan-id");
    // Typing key by key would store the valid beginnings on the way: "0x1g" would leave 1 behind
    // from "0x1", and the check for an untouched 6754 would fail.
    field->selectAll();
    if (std::string(c.typed).empty())
      QTest::keyClick(field, Qt::Key_Backspace);
    else
      field->insert(c.typed);
    EXPECT_EQ(held()["panId"], c.stored);
    EXPECT_EQ(named<QLineEdit>("zigbee-properties-pan-id")->text(), c.typed);  // kept as typed
  }
}

// Two ways of saving are told apart here. The switch and the channel write the file at once and
// leave the project clean; the typed fields change the project in memory, mark it dirty and leave
// the file alone.
TEST_F(ZigbeeFormTest, TheSwitchAndTheChannelSaveAtOnceTheOthersWaitForTheAutosave) {
  open();
  named<views::ToggleSwitch>("zigbee-properties-enabled")->click();
  EXPECT_EQ(saved()["enabled"], true);
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(form->findChild<QFrame*>("zigbee-properties-enabled-box")->findChild<QLabel*>()->text(),
            "Zigbee Coordinator Enabled");
  // Taken after the switch has saved, so the comparison below shows that typing alone wrote
  // nothing.
  const std::string afterSwitch = readBytes(file);
  typeOver(*form, "zigbee-properties-label", " Radio ");
  typeOver(*form, "zigbee-properties-pan-id", "0x1b00");
  EXPECT_TRUE(state.isDirty);
  EXPECT_EQ(readBytes(file), afterSwitch);
  EXPECT_EQ(held()["label"], " Radio ");  // as typed
  EXPECT_EQ(held()["panId"], 0x1b00);
  // The immediate save writes the whole project, so the label typed before goes to the file with
  // the channel and nothing is left dirty.
  pick("zigbee-properties-channel", "Channel 20");
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(saved()["channel"], 20);
  EXPECT_EQ(saved()["label"], " Radio ");
}

// Neither stored value is one the form would offer: 13 is not among the four channels, and 70000
// (0x11170) is wider than 16 bits. Both must be shown as they are, since a form that corrected
// them on opening would change a project the user only looked at.
TEST_F(ZigbeeFormTest, AStoredChannelOutsideTheFourStaysUntilTheUserPicks) {
  open(
      Json{{"enabled", true}, {"label", "Z"}, {"panId", 70000}, {"channel", 13}, {"devices", Json::array()}});
  settle();
  EXPECT_EQ(named<QComboBox>("zigbee-properties-channel")->currentText(), "Channel 13");
  EXPECT_EQ(named<QLineEdit>("zigbee-properties-pan-id")->text(), "0x11170");
  EXPECT_FALSE(state.isDirty);
  // Compares the project as it would be written now, then the file itself, so a silent change in
  // either place is caught.
  EXPECT_EQ(state.buildProjectJson(*state.project, state.project->gateway()).dump(), heldBefore);
  EXPECT_EQ(readBytes(file), fileBefore);
  pick("zigbee-properties-channel", "Channel 25");
  EXPECT_EQ(saved()["channel"], 25);
}

// Only the start of each help text is compared, so the rest can be reworded without touching this
// test. The recorded helps are cleared before each press; otherwise the entry left by the previous
// control could pass for this one's.
TEST_F(ZigbeeFormTest, PressingAGroupShowsItsHelp) {
  open();
  struct HelpCase {
    const char* control;
    const char* title;
    const char* textStart;
  };
  const HelpCase cases[] = {
      {"zigbee-properties-enabled", "Zigbee Coordinator Enabled", "The master switch for this gateway's own"},
      {"zigbee-properties-label", "Label", "This Zigbee interface node's own display name"},
      {"zigbee-properties-pan-id", "PAN ID", "The coordinator's own Personal Area Network ID"},
      {"zigbee-properties-channel", "Channel", "The 2.4GHz radio channel the coordinator operates on"},
      {"zigbee-properties-hardware", "Coordinator hardware", "The physical radio chip"},
      {"zigbee-properties-configure-devices", "Configure Devices", "Opens the real device-pairing dialog"},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.control);
    helps.clear();
    dialog.reset();
    QTest::mouseClick(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title, c.title);
    EXPECT_TRUE(helps.back().text.startsWith(c.textStart)) << helps.back().text.toStdString();
  }
}

// Picking the second row makes the dialog show another device, so a field that wrote itself back
// while being filled would show up as a changed project after the dialog is accepted.
TEST_F(ZigbeeFormTest, OpeningTheFormAndTheDialogChangesNothing) {
  open(Json{{"enabled", false},
            {"label", "Zigbee"},
            {"panId", 6754},
            {"channel", 15},
            {"devices", Json::array({storedDevice(), storedDevice()})}});
  QTest::mouseClick(named("zigbee-properties-configure-devices"), Qt::LeftButton);
  ASSERT_NE(dialog, nullptr);
  // The row's object name ends in the device's id, which the test does not choose, so it is read
  // from the dialog.
  const QString second = QString::fromStdString("zigbee-devices-row-" + dialog->devices()[1].id());
  QTest::mouseClick(childNamed<QPushButton>(*dialog, second), Qt::LeftButton);
  dialog->accept();
  expectUnchangedBySaving();
}

TEST_F(ZigbeeFormTest, AScannedDeviceReachesTheSavedFileAndTheValuePickers) {
  orbisane::testing::FakeGateway gateway;
  gateway.on("POST", "/api/gateway/zigbee/start", {200, R"({"success":true})"});
  gateway.on("POST", "/api/gateway/zigbee/permit-join", {200, R"({"success":true})"});
  // Two datapoints are what makes the added device a two-gang switch further down, and the model
  // ID becomes its name.
  gateway.on("GET", "/api/gateway/zigbee/devices",
             {200, R"({"success":true,"devices":[{"ieeeAddr":"0x00124b0001","modelID":"TS0002",
               "interviewCompleted":true,"tuyaDatapoints":[1,2]}]})"});
  // The timing is static and this fixture does not look after it, so the test keeps the old values
  // and puts them back at its end.
  const views::zigbee::ZigbeeScanTiming pace = views::zigbee::ZigbeeScanSection::timing();
  // The countdown ticks only every 600,000 ms, so the join window cannot run out during the test;
  // polls come every 50 ms, and the gateway is asked for 60 seconds.
  views::zigbee::ZigbeeScanSection::timing() = {600'000, 50, 60};
  open(nullptr, gateway.address().toStdString());
  QTest::mouseClick(named("zigbee-properties-configure-devices"), Qt::LeftButton);
  ASSERT_NE(dialog, nullptr);
  QTest::mouseClick(childNamed<QPushButton>(*dialog, "zigbee-devices-scan"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return dialog->findChild<QWidget*>("zigbee-devices-scan-add-0x00124b0001"); }, 30'000));
  QTest::mouseClick(childNamed<QPushButton>(*dialog, "zigbee-devices-scan-add-0x00124b0001"), Qt::LeftButton);
  // The second gang's functions are there because the device was guessed to have two gangs.
  childNamed<views::ToggleSwitch>(*dialog, "zigbee-device-publish-On/Off - Gang 2")->click();
  typeOver(*dialog, "zigbee-device-onoff2-ga", "1/1/2");
  QTest::mouseClick(childNamed<QPushButton>(*dialog, "zigbee-devices-stop"), Qt::LeftButton);
  QTest::mouseClick(childNamed<QWidget>(*dialog, "zigbee-devices-close"), Qt::LeftButton);
  // Stop sends one more join call to close the window. It has to finish while the gateway, a local
  // of this test, still exists.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->scanSection()->callsInFlight() == 0; }, 30'000));
  EXPECT_EQ(named<QPushButton>("zigbee-properties-configure-devices")->text(), "Configure Devices (1)");
  // Changes to the devices wait for the autosave, so it is run now rather than waited for.
  state.autosaveNow();
  const Json devices = saved()["devices"];
  ASSERT_EQ(devices.size(), 1u);
  EXPECT_EQ(devices[0]["ieeeAddr"], "0x00124b0001");
  EXPECT_EQ(devices[0]["name"], "TS0002");
  EXPECT_EQ(devices[0]["twoGang"], true);
  EXPECT_EQ(devices[0]["publishOnOff2ToKnx"], true);
  EXPECT_EQ(devices[0]["onOff2KnxGroupAddress"], "1/1/2");
  // The pickers read the devices held by the open project, not the saved file, so this checks the
  // other half of the way.
  const GroupedOptionList offered =
      SystemObjectPickers::zigbeePickerOptionsGrouped(state.engines.zigbee.devices());
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].first, "TS0002");
  bool offersGang2 = false;
  for (const auto& [value, shown] : offered[0].second) {
    // A picker entry's value is the device's value id behind "system:", which ties the offered
    // option to the id that was saved.
    offersGang2 = offersGang2 || value == "system:" + devices[0]["onOff2ValueId"].get<std::string>();
  }
  EXPECT_TRUE(offersGang2) << Json(offered).dump();
  views::zigbee::ZigbeeScanSection::timing() = pace;
}

// Each key hands a new device list to the project. The field must survive that: the same widget,
// still focused, with its cursor at 7, the end of "Porch 2". A device form rebuilt on each change
// would lose the cursor after the first key.
TEST_F(ZigbeeFormTest, TypingANameReachesTheProjectWhileTheFieldKeepsItsText) {
  open(Json{{"devices", Json::array({storedDevice()})}});
  QTest::mouseClick(named("zigbee-properties-configure-devices"), Qt::LeftButton);
  ASSERT_NE(dialog, nullptr);
  auto* name = childNamed<QLineEdit>(*dialog, "zigbee-device-name");
  name->setFocus();
  // Moves to the end without selecting, so the keys append to "Porch" instead of replacing it.
  name->end(false);
  QTest::keyClicks(name, " 2");
  EXPECT_EQ(name->text(), "Porch 2");
  EXPECT_EQ(name->cursorPosition(), 7);
  EXPECT_TRUE(name->hasFocus());
  EXPECT_EQ(childNamed<QLineEdit>(*dialog, "zigbee-device-name"), name);
  EXPECT_EQ(held()["devices"][0]["name"], "Porch 2");
  const std::string id = held()["devices"][0]["id"];
  // Renaming a device by hand moves its value ids along, as the slug is made from the new name and
  // the device's id.
  EXPECT_EQ(held()["devices"][0]["onOffValueId"], "zigbee:" + deviceValueSlug("Porch 2", id) + ".onOff");
  EXPECT_TRUE(state.isDirty);
  EXPECT_EQ(readBytes(file), fileBefore);  // the devices wait for the autosave
  // The button's count follows the dialog while it is still open, without waiting for it to be
  // accepted.
  QTest::mouseClick(childNamed<QWidget>(*dialog, "zigbee-devices-add"), Qt::LeftButton);
  EXPECT_EQ(named<QPushButton>("zigbee-properties-configure-devices")->text(), "Configure Devices (2)");
}

// The pane of the inspector shows the form for the Server tree's Zigbee node.
TEST(ZigbeeFormInThePane, TheServerTreesZigbeeNodeShowsTheForm) {
  orbisane::testing::TempHome home;
  EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  pane.showSelection({"server-interface:zigbee", std::nullopt, std::nullopt});
  // The lines below look inside the form, so a missing one has to end the test here.
  ASSERT_NE(pane.currentForm(), nullptr);
  EXPECT_EQ(pane.currentFormKey(), "zigbee-properties");
  EXPECT_NE(pane.currentForm()->findChild<QLineEdit*>("zigbee-properties-pan-id"), nullptr);
  EXPECT_NE(pane.currentForm()->findChild<QPushButton*>("zigbee-properties-configure-devices"), nullptr);
  EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr);
}

}  // namespace

}  // namespace zigbee_properties_form_test
