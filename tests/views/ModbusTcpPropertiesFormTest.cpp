// The Modbus TCP form and the whole way through the real devices dialog: the switch, label, help and
// devices button; a device added from a profile, edited and test-read against the fake gateway reaching
// the saved file; Cancel keeping the edits; a project whose form and dialog were only opened saving
// unchanged; and the forms of the three interfaces in the pane of the Server tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/FakeGateway.h"
#include "support/FileBytes.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/EngineFormPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/inspector/PropertiesPane.h"
#include "views/modbus/ModbusDevicesDialog.h"
#include "views/modbus/ModbusTcpPropertiesForm.h"

namespace modbus_tcp_properties_form_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
using orbisane::views::modbus::ModbusDevicesDialog;
using orbisane::views::modbus::ModbusDevicesRequest;
namespace fs = std::filesystem;

namespace {

// Builds a small project around the given Modbus TCP block. A null block leaves the key out
// altogether instead of storing a null. The group address 1/1/1 is there for a datapoint to be
// linked to, and the gateway address lets a test point the project at its fake gateway.
Json projectMap(Json tcp, const std::string& gatewayAddress) {
  Json map = Json{{"name", "Plant"},
                  {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                  {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
                  {"gateway", Json{{"localIp", gatewayAddress}, {"deployToken", "tok-9"}}},
                  {"knxGroupAddresses", Json::array({Json{{"address", "1/1/1"}, {"name", "Hall light"}}})}};
  if (!tcp.is_null()) map["modbusTcp"] = std::move(tcp);
  return map;
}

// A stored device with details that a rewrite would lose: a register address kept as hexadecimal
// text, an empty text, and the key "legacy", which must survive both viewing and editing.
Json storedDevice() {
  return Json{{"id", "m1"},
              {"name", "PV"},
              {"driverId", "acme"},
              {"slaveId", 1},
              {"enabled", true},
              {"timeoutMs", 1000},
              {"retries", 2},
              {"datapoints", Json::array({Json{{"id", "p1"},
                                               {"name", "Power"},
                                               {"address", "0x0012"},
                                               {"readFunction", "9"},
                                               {"dataType", "float64"},
                                               {"registerCount", 2},
                                               {"scale", 0.1},
                                               {"knxDpt", ""},
                                               {"legacy", 1}}})},
              {"commands", Json::array({Json{{"id", "c1"}, {"name", "Off"}, {"functionCode", "none"}}})},
              {"host", "10.0.0.40"},
              {"port", 502}};
}

// Two saves made at different moments differ in this one entry, so it is cut from both texts
// before they are compared. The pattern relies on the file having exactly one space after the
// colon and stops at the closing quote; whatever follows the entry stays in place.
std::string withoutSaveTime(const std::string& bytes) {
  return QString::fromStdString(bytes).replace(QRegularExpression(R"("savedAt": "[^"]*")"), "").toStdString();
}

// The form on an open project, wired as the pane wires it; its devices button opens the real dialog,
// kept by the test instead of run modally.
class ModbusTcpFormTest : public orbisane::testing::EngineFormPane {
 public:
  ModbusTcpFormTest() : EngineFormPane("modbusTcp", "server-interface:modbus-tcp") {}

  // The dialog was made from the form's request, so it is destroyed before the base class takes
  // down the rest.
  void TearDown() override {
    dialog.reset();
    EngineFormPane::TearDown();
  }

  // Opens a project with the given block; the default, nullptr, becomes a null Json, so the
  // project has no Modbus TCP block at all. A dialog left from an earlier project is destroyed
  // first.
  void open(Json tcp = nullptr, const std::string& gatewayAddress = "127.0.0.1:8080") {
    dialog.reset();
    show(projectMap(std::move(tcp), gatewayAddress), "Plant",
         views::modbus::modbusTcpPropertiesForm([this](const ModbusDevicesRequest& request) {
           // The dialog is shown and not run modally, so the click that opens it returns at once
           // and the test can work its controls directly. A dialog still held from before is
           // replaced.
           dialog = std::make_unique<ModbusDevicesDialog>(request);
           dialog->show();
         }));
  }
  // The form's callback fills the pointer during the click, so it can be checked straight away.
  // The assertion leaves only this helper, not the test that called it.
  void openDialog() {
    QTest::mouseClick(named("modbus-tcp-properties-configure-devices"), Qt::LeftButton);
    ASSERT_NE(dialog, nullptr);
  }

  std::unique_ptr<ModbusDevicesDialog> dialog;
};

TEST_F(ModbusTcpFormTest, TheDefaultsAsShown) {
  // The project has no Modbus TCP block here, so everything checked below comes from defaults.
  open();
  EXPECT_EQ(named<QLabel>("modbus-tcp-properties-heading")->text(), "Modbus TCP");
  EXPECT_EQ(form->objectName(), "modbus-tcp-properties-list");
  EXPECT_FALSE(named<views::ToggleSwitch>("modbus-tcp-properties-enabled")->isChecked());
  EXPECT_EQ(form->findChild<QFrame*>("modbus-tcp-properties-enabled-box")->findChild<QLabel*>()->text(),
            "Modbus TCP Disabled");
  EXPECT_EQ(named<QLineEdit>("modbus-tcp-properties-label")->text(), "");
  EXPECT_EQ(named<QPushButton>("modbus-tcp-properties-configure-devices")->text(), "Configure Devices (0)");
}

TEST_F(ModbusTcpFormTest, TheSwitchSavesAtOnceEveryTimeAndTheLabelWaitsForTheAutosave) {
  open(Json{{"label", "Inverters"}});
  auto* toggle = named<views::ToggleSwitch>("modbus-tcp-properties-enabled");
  // Two clicks turn the switch on and then off again. Each must reach the file by itself without
  // autosaveNow, which shows that the second change is saved at once as well as the first.
  for (const bool on : {true, false}) {
    toggle->click();
    EXPECT_EQ(saved()["enabled"], on);
    EXPECT_FALSE(state.isDirty);
  }
  EXPECT_EQ(form->findChild<QFrame*>("modbus-tcp-properties-enabled-box")->findChild<QLabel*>()->text(),
            "Modbus TCP Disabled");
  typeOver(*form, "modbus-tcp-properties-label", " Roof ");
  // The label keeps its outer spaces, unlike the host address of a device. Until the autosave the
  // new text is only in memory and the file still says "Inverters".
  EXPECT_EQ(held()["label"], " Roof ");
  EXPECT_EQ(saved()["label"], "Inverters");
  state.autosaveNow();
  EXPECT_EQ(saved()["label"], " Roof ");
}

TEST_F(ModbusTcpFormTest, PressingARowShowsItsHelp) {
  open();
  struct HelpCase {
    const char* control;
    const char* title;
    const char* text;
  };
  const HelpCase cases[] = {
      {"modbus-tcp-properties-enabled", "Enabled",
       "Turns Modbus TCP polling on or off for the whole project. Off: no TCP device is contacted."},
      {"modbus-tcp-properties-label", "Label",
       "A name for this interface in the Configurator. It is not used by the gateway."},
      {"modbus-tcp-properties-configure-devices", "Configure Devices",
       "Add each Modbus TCP device with its IP address (Host), TCP port (502 unless the device says "
       "otherwise), "
       "Unit ID, timeout and retries, then give it datapoints. The Test Read button asks the gateway to read "
       "one register from the device right now."},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.control);
    // Emptied for each case, so that a report from the previous press cannot satisfy this one.
    helps.clear();
    QTest::mousePress(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    // The release completes a click, so pressing the devices button also opens the dialog; it is
    // destroyed next so that it does not stay open for the following case.
    QTest::mouseRelease(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    dialog.reset();
    // Calling back() on an empty list is undefined, so a missing report ends the test here.
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title, c.title);
    EXPECT_EQ(helps.back().text, c.text);
  }
}

TEST_F(ModbusTcpFormTest, ADeviceFromAProfileEditedAndTestReadReachesTheSavedFile) {
  orbisane::testing::FakeGateway gateway;
  // The reply is registered before the form opens, so it is ready when the test read is sent. The
  // raw bytes 00 2A are the number 42 in hexadecimal, which agrees with the register list.
  gateway.on("POST", "/api/gateway/modbus/test-read",
             {200, R"({"success":true,"raw":"00 2A","registers":[42]})"});
  // The fake gateway's address becomes the project's gateway address, and that is how the test
  // read finds its way to it.
  open(nullptr, gateway.address().toStdString());
  openDialog();
  QTest::mouseClick(childNamed<QWidget>(*dialog, "modbus-devices-add"), Qt::LeftButton);
  // The count changes while the dialog is still open and before anything is saved in it, so the
  // project takes each edit as it is made.
  EXPECT_EQ(named<QPushButton>("modbus-tcp-properties-configure-devices")->text(), "Configure Devices (1)");
  auto* profile = childNamed<QComboBox>(*dialog, "modbus-device-profile");
  // Choosing the profile sets the driver and brings its eight datapoints, both checked again in
  // the saved file.
  profile->setCurrentIndex(profile->findText("CrownWinTop - CWT-XTPM-1P-S"));
  typeOver(*dialog, "modbus-device-name", "Main meter");
  typeOver(*dialog, "modbus-device-host", " 10.0.0.7 ");
  const ModbusDevice& device = dialog->devices()[0];
  ASSERT_EQ(device.datapoints().size(), 8U);
  // A copy of the id, because the edits below change the device while the names of the controls
  // must stay the same.
  const std::string point = device.datapoints()[0].id();
  // Each control of a datapoint is named by this text plus an ending, so "-unit" and "-test-read"
  // belong to the same point.
  const QString control = QString::fromStdString("modbus-datapoint-" + point);
  typeOver(*dialog, control + "-unit", "V");
  childNamed<views::ToggleSwitch>(*dialog, control + "-publish")->click();
  typeOver(*dialog, control + "-ga", "1/1/1");
  QTest::mouseClick(childNamed<QWidget>(*dialog, control + "-test-read"), Qt::LeftButton);
  auto* line = childNamed<QLabel>(*dialog, control + "-test-read-result");
  // The reply arrives through the event loop some time after the click, so the test waits for the
  // text, for up to ten seconds, instead of checking it once.
  ASSERT_TRUE(QTest::qWaitFor([&] { return line->text() == "Registers: 42 (raw 00 2A)"; }, 10000));
  const Json body = Json::parse(gateway.requests().at(0).body);
  // The host was typed with a space on each side; the request must carry it trimmed.
  EXPECT_EQ(body["host"], "10.0.0.7");
  // No port was typed, so 502 is the port a new device starts with.
  EXPECT_EQ(body["port"], 502);
  EXPECT_EQ(body["interfaceKey"], "modbus-tcp");
  QTest::mouseClick(childNamed<QWidget>(*dialog, "modbus-devices-save"), Qt::LeftButton);
  EXPECT_EQ(readBytes(file), fileBefore);  // the devices wait for the autosave
  state.autosaveNow();
  const Json stored = saved()["modbusDevices"];
  ASSERT_EQ(stored.size(), 1U);
  EXPECT_EQ(stored[0]["name"], "Main meter");
  EXPECT_EQ(stored[0]["driverId"], "crownwintop-cwt-xtpm-1p-s");
  EXPECT_EQ(stored[0]["host"], "10.0.0.7");
  EXPECT_EQ(stored[0]["datapoints"].size(), 8U);
  EXPECT_EQ(stored[0]["datapoints"][0]["unit"], "V");
  EXPECT_EQ(stored[0]["datapoints"][0]["publishToKnx"], true);
  EXPECT_EQ(stored[0]["datapoints"][0]["knxGroupAddress"], "1/1/1");
}

// Cancel closes the dialog but takes nothing back: the edits had already gone into the project,
// including the device added just before.
TEST_F(ModbusTcpFormTest, CancelAfterEditsKeepsThemInTheSavedProject) {
  open(Json{{"modbusDevices", Json::array({storedDevice()})}});
  openDialog();
  typeOver(*dialog, "modbus-device-name", "PV roof");
  typeOver(*dialog, "modbus-device-retries", "4");
  QTest::mouseClick(childNamed<QWidget>(*dialog, "modbus-devices-add"), Qt::LeftButton);
  QTest::mouseClick(childNamed<QWidget>(*dialog, "modbus-devices-cancel"), Qt::LeftButton);
  // The test owns the dialog, so it still exists after Cancel and can be asked whether it is
  // visible.
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(named<QPushButton>("modbus-tcp-properties-configure-devices")->text(), "Configure Devices (2)");
  state.autosaveNow();
  const Json stored = saved()["modbusDevices"];
  ASSERT_EQ(stored.size(), 2U);
  EXPECT_EQ(stored[0]["name"], "PV roof");
  // Typed as text over a stored 2, and saved as a number.
  EXPECT_EQ(stored[0]["retries"], 4);
  EXPECT_EQ(stored[0]["datapoints"][0]["legacy"], 1) << "keys the tool does not know stay";
  // The added device was not renamed, so it still has the name it was given when added.
  EXPECT_EQ(stored[1]["name"], "RTU Device-2");
}

TEST_F(ModbusTcpFormTest, OpeningTheFormAndTheDialogChangesNothing) {
  // Both devices are copies with the same id, "m1", so this also checks that showing a project
  // leaves repeated ids as they are.
  open(Json{{"enabled", true},
            {"label", "Inverters"},
            {"modbusDevices", Json::array({storedDevice(), storedDevice()})},
            {"extra", 1}});
  openDialog();
  settle();
  QTest::mouseClick(childNamed<QPushButton>(*dialog, "modbus-devices-row-m1"), Qt::LeftButton);
  settle();
  QTest::mouseClick(childNamed<QWidget>(*dialog, "modbus-devices-close"), Qt::LeftButton);
  settle();
  // Three separate checks that nothing changed: the dirty flag, the project as it would be written
  // now, and the bytes in the file.
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(state.buildProjectJson(*state.project, state.project->gateway()).dump(), heldBefore);
  EXPECT_EQ(readBytes(file), fileBefore);
  // Saved, it is what the same project saves as when nothing was shown (the save time aside).
  const fs::path untouchedFile = home.path() / "untouched.orbix";
  // Copied before the shown project is saved below. A later copy would hold the result of that
  // save and the comparison would prove nothing.
  fs::copy_file(file, untouchedFile);
  // A second state that no form ever sees gives the baseline. Both are saved the same way, so a
  // difference can only come from having shown the form and dialog.
  EditorShellPageState untouched{true};
  untouched.openProjectMap(ProjectFileService::load(untouchedFile), untouchedFile);
  untouched.autosaveNow();
  state.autosaveNow();
  EXPECT_EQ(withoutSaveTime(readBytes(file)), withoutSaveTime(readBytes(untouchedFile)));
}

// The pane of the inspector shows the form of each Modbus interface of the Server tree.
TEST(ModbusFormsInThePane, TheServerTreesModbusNodesShowTheirForms) {
  // Declared first and so destroyed last, after the pane and the state that work on the project.
  orbisane::testing::TempHome home;
  EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  struct Case {
    const char* node;
    const char* key;
    const char* control;
  };
  const Case cases[] = {
      {"server-interface:rs485", "serial-interface-properties-server-interface:rs485",
       "serial-properties-rs485-configure-devices"},
      {"server-interface:rs232", "serial-interface-properties-server-interface:rs232",
       "serial-properties-rs232-configure-devices"},
      {"server-interface:modbus-tcp", "modbus-tcp-properties", "modbus-tcp-properties-configure-devices"},
  };
  // One pane serves all three nodes in turn, so each form also has to replace the one before it.
  for (const Case& c : cases) {
    pane.showSelection({c.node, std::nullopt, std::nullopt});
    // The checks below use the form, so a node without one ends the test here.
    ASSERT_NE(pane.currentForm(), nullptr) << c.node;
    EXPECT_EQ(pane.currentFormKey(), c.key);
    EXPECT_NE(pane.currentForm()->findChild<QPushButton*>(c.control), nullptr) << c.node;
    // A placeholder would have a label with this name, so its absence confirms that the node has a
    // form of its own.
    EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr) << c.node;
  }
}

}  // namespace

}  // namespace modbus_tcp_properties_form_test
