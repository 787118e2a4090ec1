// The form of the RS485 and RS232 ports: the defaults by port, each field and what it stores, the
// switch saving at once every time, settings outside the menus kept, help, the devices button and its
// count, and a project that only shows the form saving unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "models/ModbusDeviceProfile.h"
#include "support/FileBytes.h"
#include "views/EngineFormPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/modbus/ModbusDevicesDialog.h"
#include "views/modbus/SerialInterfacePropertiesForm.h"

namespace serial_interface_properties_form_test {

using namespace orbisane;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
using orbisane::views::modbus::ModbusDevicesRequest;

namespace {

// A null block leaves the port key out of the project, so the form has to fall back on its
// defaults; an object is stored under the key as given. The gateway address is the one the devices
// request has to hand on.
Json projectMap(const std::string& port, Json block) {
  Json map = Json{{"name", "Plant"},
                  {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                  {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
                  {"gateway", Json{{"localIp", "127.0.0.1:8080"}, {"deployToken", "tok-9"}}}};
  if (!block.is_null()) map[port] = std::move(block);
  return map;
}

// The form of one port on an open project, wired as the pane wires it; the devices button hands its
// request to the test.
class SerialPortFormTest : public orbisane::testing::EngineFormPane {
 public:
  // The base is initialized before port_, so it still reads the full port name; only then is the
  // text moved.
  explicit SerialPortFormTest(std::string port)
      : EngineFormPane(port, "server-interface:" + port), port_(std::move(port)) {}

  // Can be called again within a test: it drops the last request and shows a fresh project. The
  // callback holds a pointer to this fixture and copies the request into asked, so a test can look
  // at it after the click.
  void open(Json block = nullptr) {
    asked.reset();
    show(projectMap(port_, std::move(block)), "Plant",
         views::modbus::serialInterfacePropertiesForm(
             [this](const ModbusDevicesRequest& request) { asked = request; }));
  }
  // For rs485 and -label this gives serial-properties-rs485-label. The string is a temporary, so
  // callers use its c_str() within the same expression.
  std::string control(const char* suffix) const { return "serial-properties-" + port_ + suffix; }
  QString boxText() {
    return form->findChild<QFrame*>(QString::fromStdString(control("-enabled-box")))
        ->findChild<QLabel*>()
        ->text();
  }

  std::optional<ModbusDevicesRequest> asked;

 private:
  std::string port_;
};

class Rs485FormTest : public SerialPortFormTest {
 public:
  Rs485FormTest() : SerialPortFormTest("rs485") {}
};

class Rs232FormTest : public SerialPortFormTest {
 public:
  Rs232FormTest() : SerialPortFormTest("rs232") {}
};

// Shared by both ports, whose forms differ in the title, the control names and the device hint.
// The hint is the placeholder of the device field, not a value in it.
void expectDefaults(SerialPortFormTest& t, const char* title, const char* hint) {
  EXPECT_EQ(t.named<QLabel>(t.control("-heading").c_str())->text(), QString(title) + " Interface");
  EXPECT_EQ(t.form->objectName().toStdString(), t.control("-list"));
  EXPECT_FALSE(t.named<views::ToggleSwitch>(t.control("-enabled").c_str())->isChecked());
  EXPECT_EQ(t.boxText(), QString(title) + " Disabled");
  EXPECT_EQ(t.named<QLineEdit>(t.control("-label").c_str())->text(), "");
  EXPECT_EQ(t.named<QLineEdit>(t.control("-device-path").c_str())->placeholderText(), hint);
  EXPECT_EQ(t.named<QComboBox>(t.control("-baud-rate").c_str())->currentText(), "9600");
  EXPECT_EQ(t.named<QComboBox>(t.control("-baud-rate").c_str())->count(), 7);
  EXPECT_EQ(t.named<QComboBox>(t.control("-baud-rate").c_str())->itemText(6), "1500000");
  EXPECT_EQ(t.named<QComboBox>(t.control("-data-bits").c_str())->currentText(), "8");
  EXPECT_EQ(t.named<QComboBox>(t.control("-parity").c_str())->currentText(), "None");
  EXPECT_EQ(t.named<QComboBox>(t.control("-stop-bits").c_str())->currentText(), "1");
  EXPECT_EQ(t.named<QPushButton>(t.control("-configure-devices").c_str())->text(), "Configure Devices (0)");
  QStringList texts;
  for (QLabel* label : t.form->findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains("SERIAL PORT"));
}

TEST_F(Rs485FormTest, TheDefaultsAsShown) {
  open();
  expectDefaults(*this, "RS485", "/dev/ttyS0");
  // With no block stored the switch starts off, so one click turns it on and the box text has to
  // follow.
  named<views::ToggleSwitch>(control("-enabled").c_str())->click();
  EXPECT_EQ(boxText(), "RS485 Enabled");
}

TEST_F(Rs232FormTest, TheDefaultsAsShown) {
  open();
  expectDefaults(*this, "RS232", "/dev/ttyS3");
}

TEST_F(Rs485FormTest, EachFieldStoresItsValueAndWaitsForTheAutosave) {
  struct Case {
    const char* why;
    // Takes the fixture as an argument, so the table can be built before a form is open and each
    // edit acts on the form of its own round.
    std::function<void(Rs485FormTest&)> edit;
    const char* key;
    Json value;
  };
  const auto typed = [](const char* suffix, const char* text) {
    // Captured by value: the returned function runs after this call has ended, when references to
    // suffix and text would be gone.
    return [=](Rs485FormTest& t) { typeOver(*t.form, QString::fromStdString(t.control(suffix)), text); };
  };
  const auto picked = [](const char* suffix, const char* entry) {
    return [=](Rs485FormTest& t) { t.pick(t.control(suffix).c_str(), entry); };
  };
  // Texts are stored as typed, with spaces at either end kept. Menu entries are translated: Even
  // is stored as even, and the 2400 entry as a number, not as text.
  const std::vector<Case> cases = {
      {"label as typed", typed("-label", " Bus A "), "label", " Bus A "},
      {"device as typed", typed("-device-path", " /dev/ttyS1"), "devicePath", " /dev/ttyS1"},
      {"device cleared", typed("-device-path", ""), "devicePath", ""},
      {"baud 2400", picked("-baud-rate", "2400"), "baudRate", 2400},
      {"baud 1500000", picked("-baud-rate", "1500000"), "baudRate", 1500000},
      {"data bits 7", picked("-data-bits", "7"), "dataBits", 7},
      {"parity even", picked("-parity", "Even"), "parity", "even"},
      {"parity odd", picked("-parity", "Odd"), "parity", "odd"},
      {"stop bits 2", picked("-stop-bits", "2"), "stopBits", 2},
  };
  // Comparing the whole block after an edit, not just the edited key, also finds a second key that
  // changed or was added.
  const Json before = Json{{"enabled", true},
                           {"label", "Bus"},
                           {"devicePath", "/dev/ttyS0"},
                           {"baudRate", 9600},
                           {"dataBits", 8},
                           {"parity", "none"},
                           {"stopBits", 1},
                           {"modbusDevices", Json::array()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Opened afresh, so the edit of one case does not show up in the next.
    open(before);
    c.edit(*this);
    Json expected = before;
    expected[c.key] = c.value;
    // The edit is held in memory while the file still has its old bytes; after the autosave the
    // file has to hold the same block.
    EXPECT_EQ(held(), expected);
    EXPECT_EQ(readBytes(file), fileBefore);  // none of these saves at once
    state.autosaveNow();
    EXPECT_EQ(saved(), expected);
  }
}

TEST_F(Rs485FormTest, TheSwitchSavesAtOnceEveryTimeItIsUsed) {
  open(Json{{"label", "Bus"}});
  auto* toggle = named<views::ToggleSwitch>(control("-enabled").c_str());
  // The block has no enabled key, so the switch starts off and three clicks give on, off, on. The
  // file is read after each one, as a form that saved only the first time would pass with a single
  // click.
  for (const bool on : {true, false, true}) {
    toggle->click();
    EXPECT_EQ(saved()["enabled"], on);
    EXPECT_FALSE(state.isDirty);
  }
  typeOver(*form, QString::fromStdString(control("-label")), "Bus 2");
  EXPECT_TRUE(state.isDirty);
  EXPECT_EQ(saved()["label"], "Bus");
}

TEST_F(Rs232FormTest, SettingsOutsideTheMenusShowAsTheyAreAndStayInTheFile) {
  // Four values the menus do not offer. Each has to show as it is, since falling back to a menu
  // entry could change the file at the next save.
  open(Json{{"baudRate", 4800}, {"dataBits", 5}, {"parity", "mark"}, {"stopBits", 3}});
  settle();
  EXPECT_EQ(named<QComboBox>(control("-baud-rate").c_str())->currentText(), "4800");
  EXPECT_EQ(named<QComboBox>(control("-data-bits").c_str())->currentText(), "5");
  EXPECT_EQ(named<QComboBox>(control("-parity").c_str())->currentText(), "mark");
  EXPECT_EQ(named<QComboBox>(control("-stop-bits").c_str())->currentText(), "3");
  EXPECT_FALSE(state.isDirty);
  // Compares the text of the whole project, so a change outside the serial block would show too.
  EXPECT_EQ(state.buildProjectJson(*state.project, state.project->gateway()).dump(), heldBefore);
  state.autosaveNow();
  EXPECT_EQ(saved()["baudRate"], 4800);
  EXPECT_EQ(saved()["parity"], "mark");
  // Picking a listed rate replaces that one key; the unlisted 5 data bits stay.
  pick(control("-baud-rate").c_str(), "115200");
  EXPECT_EQ(held()["baudRate"], 115200);
  EXPECT_EQ(held()["dataBits"], 5);
}

TEST_F(Rs485FormTest, AnEmptyParityIsKeptToo) {
  // An empty parity is not the same as a missing one: missing shows None, empty has to stay empty.
  open(Json{{"parity", ""}});
  settle();
  EXPECT_EQ(named<QComboBox>(control("-parity").c_str())->currentText(), "");
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(readBytes(file), fileBefore);
}

TEST_F(Rs485FormTest, PressingARowShowsItsHelp) {
  open();
  struct HelpCase {
    const char* suffix;
    const char* title;
    const char* textStart;
  };
  const HelpCase cases[] = {
      {"-label", "Label", "Click any field below to see what it does - this configurator doesn't run"},
      {"-device-path", "Linux Device", "The serial device of this bus on the deployed gateway"},
      {"-baud-rate", "Baud Rate", "The Modbus RTU baud rate of this bus."},
      {"-data-bits", "Data Bits", "The Modbus RTU data bits of this bus."},
      {"-parity", "Parity", "The Modbus RTU parity of this bus."},
      {"-stop-bits", "Stop Bits", "The Modbus RTU stop bits of this bus."},
      {"-configure-devices", "Configure Devices", "Opens the Modbus configuration of each device"},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.suffix);
    // Cleared so that the last entry can only come from this press.
    helps.clear();
    // A press and release on the devices button is a click as well, so it also fills asked, which
    // is dropped after the loop.
    QTest::mousePress(named(control(c.suffix).c_str()), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(named(control(c.suffix).c_str()), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title, c.title);
    EXPECT_TRUE(helps.back().text.startsWith(c.textStart)) << helps.back().text.toStdString();
  }
  asked.reset();
}

TEST_F(Rs232FormTest, TheDevicesButtonHandsItsPortAndTakesEachNewListWhileTheDialogIsOpen) {
  open(Json{{"label", "Bus"}});
  QTest::mouseClick(named(control("-configure-devices").c_str()), Qt::LeftButton);
  ASSERT_TRUE(asked.has_value());
  EXPECT_EQ(asked->interfaceKey, "rs232");
  EXPECT_TRUE(asked->devices.empty());
  EXPECT_EQ(asked->gateway.address(), "127.0.0.1:8080");
  // The test calls onChanged as the dialog would, with the form still open. Index 0 gives the name
  // RTU Device-1, and the one device raises the count on the button from 0 to 1.
  std::vector<ModbusDevice> list = {createModbusDevice(0)};
  asked->onChanged(list);
  EXPECT_EQ(named<QPushButton>(control("-configure-devices").c_str())->text(), "Configure Devices (1)");
  EXPECT_EQ(held()["modbusDevices"][0]["name"], "RTU Device-1");
  // The new list goes in beside the other keys of the block and does not replace them.
  EXPECT_EQ(held()["label"], "Bus");
  EXPECT_EQ(readBytes(file), fileBefore);  // the devices wait for the autosave
}

}  // namespace

}  // namespace serial_interface_properties_form_test
