// The BACnet engine form: each field writing into the engine record and the saved project, the number
// fields taking only whole numbers in their ranges, the MS/TP block, the device summary, the save rules
// and a project that only shows the form saving unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "views/EngineFormPane.h"
#include "views/WidgetLookup.h"
#include "views/bacnet/BacnetFormDevicesButton.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/PropertyFormRegistry.h"

namespace bacnet_properties_form_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
using orbisane::views::bacnet::BacnetDevicesRequest;
using orbisane::views::bacnet::BacnetFormDevicesButton;
namespace fs = std::filesystem;

namespace {

Json device(const char* id, bool enabled, const char* address, int points) {
  Json list = Json::array();
  for (int i = 1; i <= points; ++i) {
    list.push_back(Json{{"id", std::string(id) + "-" + std::to_string(i)},
                        {"key", "p" + std::to_string(i)},
                        {"name", "P" + std::to_string(i)},
                        {"type", "analog-input"},
                        {"instance", i}});
  }
  return Json{{"id", id},           {"name", id},         {"key", id},
              {"enabled", enabled}, {"address", address}, {"deviceInstance", 100},
              {"points", list}};
}

Json projectMap(Json bacnet) {
  return Json{{"name", "Plant"},
              {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
              {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
              {"gateway", Json{{"localIp", "127.0.0.1:8080"}, {"deployToken", "t"}}},
              {"bacnet", std::move(bacnet)}};
}

Json plainBacnet() { return Json{{"enabled", false}, {"label", "BACnet"}, {"port", 47808}, {"pollSec", 10}}; }

// The form on an open project, wired as the properties pane wires it.
class BacnetFormTest : public orbisane::testing::EngineFormPane {
 protected:
  BacnetFormTest() : EngineFormPane("bacnet", "server-interface:bacnet") {}

  void TearDown() override {
    BacnetFormDevicesButton::opener() = realOpener;
    EngineFormPane::TearDown();
  }

  void open(Json bacnet = plainBacnet()) {
    // Pressing the Devices button opens nothing unless a test hands its own dialog.
    BacnetFormDevicesButton::opener() = [](const BacnetDevicesRequest&) {};
    const forms::PropertyFormFactory* make = forms::registeredPropertyForm("BacnetPropertiesForm");
    ASSERT_NE(make, nullptr);
    show(projectMap(std::move(bacnet)), "Plant", *make);
    form->resize(520, 1000);
  }

  QLineEdit* field(const char* name) { return childNamed<QLineEdit>(*form, name); }
  QPushButton* devicesButton() { return childNamed<QPushButton>(*form, "bacnet-properties-open"); }
  void toggle(const char* name) { childNamed<views::ToggleSwitch>(*form, name)->click(); }

  const BacnetFormDevicesButton::Opener realOpener = BacnetFormDevicesButton::opener();
};

struct FieldCase {
  const char* why;
  bool lineOn;  // the MS/TP line switched on first
  std::function<void(QWidget&)> edit;
  Json::json_pointer where;  // in the "bacnet" block
  Json value;                // what the record holds after the edit
};

void pickIn(QWidget& form, const char* name, const QString& entry) {
  auto* box = childNamed<QComboBox>(form, name);
  ASSERT_NE(box->findText(entry), -1) << entry.toStdString();
  box->setCurrentIndex(box->findText(entry));
}

// Each keystroke applies on its own, so the last valid text on the way stays: typing 70000 leaves
// 7000, the last whole number within the range, and the final 0 changes nothing.

TEST_F(BacnetFormTest, EachFieldStoresOnlyAValidValueAndKeepsTheTypedText) {
  const auto typed = [](const char* name, const char* text) {
    return [=](QWidget& f) { typeOver(f, name, text); };
  };
  using P = Json::json_pointer;
  const std::vector<FieldCase> cases = {
      {"label as typed", false, typed("bacnet-properties-label", "  Plant room "), P("/label"),
       "  Plant room "},
      {"label cleared", false, typed("bacnet-properties-label", ""), P("/label"), ""},
      {"port in range", false, typed("bacnet-properties-port", "47809"), P("/port"), 47809},
      {"port trimmed", false, typed("bacnet-properties-port", " 50000 "), P("/port"), 50000},
      {"port below 1024", false, typed("bacnet-properties-port", "80"), P("/port"), 47808},
      {"port above 65535", false, typed("bacnet-properties-port", "70000"), P("/port"), 7000},
      {"port not whole", false, typed("bacnet-properties-port", "4780.5"), P("/port"), 4780},
      {"port hexadecimal", false, typed("bacnet-properties-port", "0x1000"), P("/port"), 47808},
      {"poll time", false, [](QWidget& f) { pickIn(f, "bacnet-properties-poll", "1 minute"); }, P("/pollSec"),
       60},
      {"serial device trimmed", true, typed("bacnet-mstp-device", " /dev/ttyS3 "), P("/mstp/device"),
       "/dev/ttyS3"},
      {"baud rate", true, [](QWidget& f) { pickIn(f, "bacnet-mstp-baud", "76800"); }, P("/mstp/baudRate"),
       76800},
      {"MAC 0", true, typed("bacnet-mstp-mac", "0"), P("/mstp/mac"), 0},
      {"MAC 127", true, typed("bacnet-mstp-mac", "127"), P("/mstp/mac"), 127},
      {"MAC 128", true, typed("bacnet-mstp-mac", "128"), P("/mstp/mac"), 12},
      {"MAC text", true, typed("bacnet-mstp-mac", "twelve"), P("/mstp/mac"), 1},
      {"highest master 1", true, typed("bacnet-mstp-max", "1"), P("/mstp/maxMaster"), 1},
      {"highest master 0", true, typed("bacnet-mstp-max", "0"), P("/mstp/maxMaster"), 127},
      {"highest master 200", true, typed("bacnet-mstp-max", "200"), P("/mstp/maxMaster"), 20},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.why);
    open();
    if (c.lineOn) toggle("bacnet-mstp-enabled");
    const std::string fileAfterSwitch = readBytes(file);
    c.edit(*form);
    EXPECT_EQ(held()[c.where], c.value);
    EXPECT_EQ(readBytes(file), fileAfterSwitch);  // none of these saves at once
    state.autosaveNow();
    EXPECT_EQ(saved()[c.where], c.value);
  }
}

TEST_F(BacnetFormTest, NumberFieldsKeepTextThatWasNotTaken) {
  open();
  typeOver(*form, "bacnet-properties-port", "80");
  EXPECT_EQ(field("bacnet-properties-port")->text(), "80");
  EXPECT_EQ(state.engines.bacnet.port(), 47808);
  EXPECT_FALSE(state.isDirty);
}

// A port outside 1024 to 65535 is not stored at all, so the mark at the field must not name a limit
// as stored in its place.
TEST_F(BacnetFormTest, APortOutsideTheRangeIsMarkedAsNotStored) {
  const std::pair<const char*, int> cases[] = {{"80", 47808},
                                               {"70000", 7000}};  // 7000 from the keystroke before
  for (const auto& [typed, stored] : cases) {
    SCOPED_TRACE(typed);
    open();
    typeOver(*form, "bacnet-properties-port", typed);
    QLineEdit* port = field("bacnet-properties-port");
    EXPECT_TRUE(port->property("notANumber").toBool());
    EXPECT_TRUE(port->toolTip().endsWith("this number is not stored.")) << port->toolTip().toStdString();
    EXPECT_EQ(state.engines.bacnet.port(), stored);
  }
}

TEST_F(BacnetFormTest, SwitchingTheEngineSavesAtOnceAndAPortEditWaitsForTheAutosave) {
  open();
  toggle("bacnet-properties-enabled");
  EXPECT_EQ(saved()["enabled"], true);
  EXPECT_FALSE(state.isDirty);
  const std::string afterSwitch = readBytes(file);
  typeOver(*form, "bacnet-properties-port", "47810");
  EXPECT_TRUE(state.isDirty);
  EXPECT_EQ(readBytes(file), afterSwitch);
  state.autosaveNow();
  EXPECT_EQ(saved()["port"], 47810);
  // The line's switch is no engine switch: it waits for the autosave.
  const std::string afterPort = readBytes(file);
  toggle("bacnet-mstp-enabled");
  EXPECT_EQ(held()["mstp"]["enabled"], true);
  EXPECT_EQ(readBytes(file), afterPort);
}

// Each port edit drops the countdown that was running and starts the whole delay again, so a save
// waits for the user to stop typing.
TEST_F(BacnetFormTest, EachPortEditRestartsTheAutosaveDelay) {
  open();
  const std::string before = readBytes(file);
  typeOver(*form, "bacnet-properties-port", "47811");
  ASSERT_TRUE(state.autosaveTimer && state.autosaveTimer->isActive());
  QPointer<QTimer> first = state.autosaveTimer.get();
  typeOver(*form, "bacnet-properties-port", "47812");
  EXPECT_TRUE(first.isNull());  // the earlier countdown can no longer fire
  ASSERT_TRUE(state.autosaveTimer && state.autosaveTimer->isActive());
  EXPECT_EQ(state.autosaveTimer->interval(), state.autosaveDelayMs);
  EXPECT_EQ(readBytes(file), before);
  EXPECT_EQ(held()["port"], 47812);
  state.autosaveNow();
  EXPECT_EQ(saved()["port"], 47812);
  EXPECT_FALSE(state.isDirty);
}

TEST_F(BacnetFormTest, TheLineFieldsShowOnlyWhileTheLineIsOnAndKeepTheirValues) {
  open(Json{{"mstp", Json{{"enabled", false}, {"device", ""}, {"mac", 9}}}});
  const char* lineFields[] = {"bacnet-mstp-device", "bacnet-mstp-baud", "bacnet-mstp-mac", "bacnet-mstp-max",
                              "bacnet-mstp-problem"};
  for (const char* name : lineFields) EXPECT_FALSE(childNamed<QWidget>(*form, name)->isVisible()) << name;
  toggle("bacnet-mstp-enabled");
  for (const char* name : lineFields) EXPECT_TRUE(childNamed<QWidget>(*form, name)->isVisible()) << name;
  EXPECT_EQ(childNamed<QLabel>(*form, "bacnet-mstp-problem")->text(), "The serial device is not set.");
  EXPECT_EQ(field("bacnet-mstp-mac")->text(), "9");
  typeOver(*form, "bacnet-mstp-device", "/dev/ttyS3");
  EXPECT_FALSE(childNamed<QWidget>(*form, "bacnet-mstp-problem")->isVisible());
  toggle("bacnet-mstp-enabled");
  EXPECT_FALSE(childNamed<QWidget>(*form, "bacnet-mstp-device")->isVisible());
  EXPECT_EQ(held()["mstp"]["device"], "/dev/ttyS3");
  EXPECT_EQ(held()["mstp"]["mac"], 9);
  toggle("bacnet-mstp-enabled");
  EXPECT_EQ(field("bacnet-mstp-device")->text(), "/dev/ttyS3");
}

TEST_F(BacnetFormTest, TheDevicesButtonSumsUpTheDevices) {
  struct SummaryCase {
    const char* why;
    Json devices;
    const char* text;
  };
  const std::vector<SummaryCase> cases = {
      {"none", Json::array(), "Devices (No devices yet)"},
      {"one finished", Json::array({device("bacnet-1", true, "10.0.0.5", 2)}), "Devices (1 device)"},
      {"an enabled device without address and a switched-off one without points",
       Json::array({device("bacnet-1", true, "10.0.0.5", 2), device("bacnet-2", true, "", 1),
                    device("bacnet-3", false, "10.0.0.7", 0)}),
       "Devices (3 devices, 1 not finished)"},
      {"two unfinished",
       Json::array({device("bacnet-1", true, "10.0.0.5", 0), device("bacnet-2", true, "", 1)}),
       "Devices (2 devices, 2 not finished)"},
  };
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE(c.why);
    open(Json{{"devices", c.devices}});
    EXPECT_EQ(devicesButton()->text(), c.text);
  }
}

TEST_F(BacnetFormTest, TheDialogsListsReachTheProjectAndTheSummary) {
  open();
  std::optional<BacnetDevicesRequest> asked;
  BacnetFormDevicesButton::opener() = [&asked](const BacnetDevicesRequest& request) { asked = request; };
  devicesButton()->click();
  ASSERT_TRUE(asked.has_value());
  EXPECT_TRUE(asked->devices.empty());
  ASSERT_TRUE(asked->gateway.has_value());
  EXPECT_EQ(asked->gateway->deployToken(), "t");
  asked->onChanged({BacnetDevice::fromJson(device("bacnet-1", true, "10.0.0.5", 1))});
  EXPECT_EQ(held()["devices"][0]["address"], "10.0.0.5");
  EXPECT_EQ(devicesButton()->text(), "Devices (1 device)");
  state.autosaveNow();
  EXPECT_EQ(saved()["devices"][0]["points"][0]["id"], "bacnet-1-1");
}

TEST_F(BacnetFormTest, ShowingTheFormChangesNothingEvenWithValuesOutsideTheMenus) {
  open(Json{{"enabled", true},
            {"label", " x "},
            {"port", 47808},
            {"pollSec", 15},
            {"mstp", Json{{"enabled", true}, {"device", ""}, {"baudRate", 38400}}},
            {"devices", Json::array({device("bacnet-1", true, "", 0)})}});
  settle();
  EXPECT_EQ(childNamed<QComboBox>(*form, "bacnet-properties-poll")->currentText(), "15 seconds");
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(state.engines.bacnet.pollSec(), 15);
  EXPECT_EQ(state.buildProjectJson(*state.project, state.project->gateway()).dump(), heldBefore);
  EXPECT_EQ(readBytes(file), fileBefore);
  pick("bacnet-properties-poll", "5 seconds");
  EXPECT_EQ(held()["pollSec"], 5);
}

TEST_F(BacnetFormTest, TouchingAGroupShowsItsHelp) {
  open(Json{{"mstp", Json{{"enabled", true}}}});
  struct HelpCase {
    const char* control;
    const char* title;
    const char* textStart;
  };
  const HelpCase cases[] = {
      {"bacnet-properties-label", "Label", "The name of this BACnet service, kept in the project file only"},
      {"bacnet-properties-port", "UDP port", "The port the gateway uses for BACnet/IP."},
      {"bacnet-mstp-device", "Serial device", "The gateway serial port the MS/TP line is wired to"},
      {"bacnet-mstp-mac", "Gateway MAC address", "The gateway's own address on the line (0 to 127)."},
      {"bacnet-mstp-max", "Highest master", "The highest master address on the line."},
      {"bacnet-properties-open", "Devices", "The BACnet devices of the project and their points."},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.control);
    helps.clear();
    QTest::mouseClick(childNamed<QWidget>(*form, c.control), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title, c.title);
    EXPECT_TRUE(helps.back().text.startsWith(c.textStart)) << helps.back().text.toStdString();
  }
}

}  // namespace

}  // namespace bacnet_properties_form_test
