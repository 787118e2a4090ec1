// The network monitor's form in the editor window: its menus with a stored value outside them, the
// internet addresses and their note, the save at once of the switch, and the tree dialog opened from
// it, whose node lists reach the project and the saved file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/EditorShellPage.h"
#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/DueActions.h"
#include "support/FakeGateway.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "support/WaitUntil.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/inspector/RightPanel.h"
#include "views/inspector/ServerTree.h"
#include "views/inspector/TreePane.h"
#include "views/inspector/TreeRowList.h"
#include "views/network/NetworkMonitorDialog.h"

namespace network_monitor_properties_form_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
namespace fs = std::filesystem;

namespace {

// Every node gets the same eight keys, so a test differs from another only in what it passes. A
// parent left out becomes a JSON null, as for the router at the root; a child passes its parent's
// id instead.
Json node(const char* id, const char* name, const char* type, Json parent = nullptr) {
  return Json{{"id", id},  {"name", name},       {"type", type}, {"ip", ""},
              {"mac", ""}, {"parentId", parent}, {"port", 0},    {"enabled", true}};
}

// A monitor as a hand-edited file may hold it: an interval (7) and a threshold (9) outside the menus.
// Its gateway is the test's own, on 127.0.0.1.
Json projectMap(const QString& gatewayAddress) {
  // Later tests compare with these values: "r" is the parent that added devices get, "tok-9" is
  // the token expected in the scan request's header, and "enabled" starts false so that one click
  // on the switch gives true.
  return Json{{"name", "Villa"},
              {"gateway", Json{{"localIp", gatewayAddress.toStdString()}, {"deployToken", "tok-9"}}},
              {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
              {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
              {"networkMonitor", Json{{"enabled", false},
                                      {"intervalSec", 7},
                                      {"failThreshold", 9},
                                      {"internetEnabled", true},
                                      {"internetTargets", Json::array({"1.1.1.1", "8.8.8.8"})},
                                      {"nodes", Json::array({node("r", "Router", "router")})}}}};
}

// Runs a few passes because handling one event can post another. It does not wait for timers or
// network answers; those need a wait on a condition.
void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The ASSERT ends this helper alone, so after a missing entry the calling test goes on with the
// old choice. Picking the entry already shown changes no index, and Qt then sends no
// currentIndexChanged.
void pick(QWidget& form, const char* name, const QString& entry) {
  auto* box = childNamed<QComboBox>(form, name);
  ASSERT_NE(box->findText(entry), -1) << entry.toStdString();
  box->setCurrentIndex(box->findText(entry));
}

// Returns the texts in menu order, so comparing the list checks the order as well as the content.
QStringList entries(QWidget& form, const char* name) {
  QStringList texts;
  auto* box = childNamed<QComboBox>(form, name);
  for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
  return texts;
}

class NetworkMonitorFormTest : public ::testing::Test {
 protected:
  // The menu test calls this again for each of its cases, so every step has to work with a page
  // left over from the previous run: the file is written anew, then the page and the baseline
  // bytes are replaced.
  void SetUp() override {
    file = ProjectFileService::save(projectMap(gateway.address()), "Villa");
    // On a repeated run the new page is built first, and the assignment then destroys the old one.
    // Pointers to widgets of the old page are invalid from here on.
    page = std::make_unique<app::EditorShellPage>(file, std::make_unique<EditorShellPageState>(true));
    page->resize(1400, 900);
    page->show();
    // The project is an empty optional until the page has loaded the file. held() dereferences it,
    // so nothing may go on before this holds.
    ORBISANE_WAIT_UNTIL(page->state().project.has_value());
    // The delay is ten minutes, far longer than a test. A test that wants an ordinary edit in the
    // file calls autosaveNow() or saveNow() itself.
    page->state().autosaveDelayMs = 600'000;  // only the saves at once reach the file during a test
    settle();
    // Taken after loading and before the form is opened: a write caused by loading is part of the
    // baseline, while a write caused by showing the form makes the bytes differ.
    fileBefore = readBytes(file);
    showMonitorRow();
    settle();
  }

  // Opens the Server tab and taps the network monitor's row.
  void showMonitorRow() {
    auto* column = page->findChild<views::inspector::RightPanel*>("right-panel");
    column->treePane()->setCurrentIndex(views::inspector::TreePane::kServerTab);
    views::inspector::TreeRowList* list = column->treePane()->serverTree()->list();
    // The row is found by its key rather than by a fixed position, and the check below stops a
    // negative row from being used for the rectangle.
    const int row = list->rowOf("internal-service:network-monitor");
    ASSERT_GE(row, 0);
    const QRect box = list->rowRect(row);
    // A scroll area takes its mouse events on the viewport, so the click is sent there, 10 pixels
    // in from the row's right edge and at half its height.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.right() - 10, box.center().y()));
    // The null test has to come first, because form() finds nothing until the tap has been
    // handled.
    ORBISANE_WAIT_UNTIL(form() != nullptr && form()->isVisible());
  }
  // Looked up on each call instead of being stored, since SetUp() can replace the page within one
  // test.
  QWidget* form() { return page->findChild<QWidget*>("network-monitor-properties-list"); }
  EditorShellPageState& state() { return page->state(); }
  // Reads the file from disk each time, so it shows what was really written and leaves out edits
  // still waiting for the autosave.
  Json saved() { return ProjectFileService::load(file)["networkMonitor"]; }
  // Builds the map from the state in memory, so an edit shows here before any save. Comparing it
  // with saved() tells a stored edit from a written one.
  Json held() {
    return state().buildProjectJson(*state().project, state().project->gateway())["networkMonitor"];
  }

  // Members are destroyed in reverse order: the page goes first, while the gateway it may call and
  // the home directory still exist.
  orbisane::testing::TempHome home;
  orbisane::testing::FakeGateway gateway;
  fs::path file;
  std::string fileBefore;
  std::unique_ptr<app::EditorShellPage> page;
};

TEST_F(NetworkMonitorFormTest, ShowingTheFormKeepsValuesOutsideTheMenusAndWritesNothing) {
  EXPECT_EQ(childNamed<QLabel>(*form(), "network-monitor-properties-heading")->text(), "Network Monitor");
  // The stored 7 is added after the seven fixed entries, not sorted in between 5 and 10 seconds,
  // and it is the current entry.
  EXPECT_EQ(entries(*form(), "network-monitor-properties-interval-sec"),
            QStringList({"5 seconds", "10 seconds", "15 seconds", "30 seconds", "1 minute", "2 minutes",
                         "5 minutes", "7 seconds"}));
  EXPECT_EQ(childNamed<QComboBox>(*form(), "network-monitor-properties-interval-sec")->currentText(),
            "7 seconds");
  // The fixed entries skip 7 and 9, so the stored 9 comes last, after 10. The singular "check" is
  // used for 1 alone.
  EXPECT_EQ(
      entries(*form(), "network-monitor-properties-fail-threshold"),
      QStringList({"1 failed check", "2 failed checks in a row", "3 failed checks in a row",
                   "4 failed checks in a row", "5 failed checks in a row", "6 failed checks in a row",
                   "8 failed checks in a row", "10 failed checks in a row", "9 failed checks in a row"}));
  EXPECT_EQ(childNamed<QLineEdit>(*form(), "network-monitor-properties-internet-targets")->text(),
            "1.1.1.1, 8.8.8.8");
  EXPECT_EQ(childNamed<QPushButton>(*form(), "network-monitor-properties-tree")->text(),
            "Network tree and devices (1)");
  // Filling the controls must not count as an edit: the bytes are the same and the project is not
  // dirty.
  EXPECT_EQ(readBytes(file), fileBefore);
  EXPECT_FALSE(state().isDirty);
  // A forced save writes what the project holds. If the form had moved 7 or 9 to a menu entry, the
  // new value would show up here.
  state().saveNow();
  EXPECT_EQ(saved()["intervalSec"], 7);
  EXPECT_EQ(saved()["failThreshold"], 9);
}

TEST_F(NetworkMonitorFormTest, EachMenuStoresItsChoiceAndOnlyTheSwitchSavesAtOnce) {
  // One edit through the form, the key it should change, the value expected there, and whether the
  // file has it without an autosave.
  struct Case {
    const char* why;
    std::function<void(QWidget&)> edit;
    const char* key;
    Json value;
    bool savedAtOnce;
  };
  // Each expected value differs from the one in projectMap (7 to 120, 9 to 1, true to false, false
  // to true), so an edit that does nothing cannot pass. "2 minutes" is stored in seconds: 2 * 60 =
  // 120.
  const std::vector<Case> cases = {
      {"check every", [](QWidget& f) { pick(f, "network-monitor-properties-interval-sec", "2 minutes"); },
       "intervalSec", 120, false},
      {"down after",
       [](QWidget& f) { pick(f, "network-monitor-properties-fail-threshold", "1 failed check"); },
       "failThreshold", 1, false},
      {"internet check",
       [](QWidget& f) { pick(f, "network-monitor-properties-internet-enabled", "Disabled"); },
       "internetEnabled", false, false},
      {"the switch",
       [](QWidget& f) { childNamed<views::ToggleSwitch>(f, "network-monitor-properties-enabled")->click(); },
       "enabled", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Starts each case from a fresh file and page, so an earlier edit cannot be written along with
    // this one. The first case repeats the run that the test framework has already made.
    SetUp();
    c.edit(*form());
    EXPECT_EQ(held()[c.key], c.value);
    // The file is read straight after the click, with no wait in between, so the switch has to
    // save before its click returns.
    if (c.savedAtOnce) {
      EXPECT_EQ(saved()[c.key], c.value);
    } else {
      // The edit is in memory but the file is untouched, as the autosave is ten minutes away.
      // autosaveNow() then writes it without the wait.
      EXPECT_EQ(readBytes(file), fileBefore);
      state().autosaveNow();
      EXPECT_EQ(saved()[c.key], c.value);
    }
  }
}

TEST_F(NetworkMonitorFormTest, TheAddressesAreSplitAtRunsOfCommasAndBlanksAndMarkedWhenNotIPv4) {
  struct Case {
    const char* typed;
    Json stored;
    bool note;
  };
  const std::vector<Case> cases = {
      {"1.1.1.1, 8.8.8.8", Json::array({"1.1.1.1", "8.8.8.8"}), false},
      {"1.1.1.1;8.8.8.8", Json::array({"1.1.1.1;8.8.8.8"}), true},
      {"", Json::array(), false},
      {"9.9.9.9   1.0.0.1", Json::array({"9.9.9.9", "1.0.0.1"}), false},
      {" ,, 9.9.9.9 ,  ,one.one ,", Json::array({"9.9.9.9", "one.one"}), true},
      {"010.001.000.255", Json::array({"010.001.000.255"}), false},
  };
  // Found once and used for all the cases, so the form has to show and hide this widget rather
  // than build a new one on each edit.
  QWidget* note = form()->findChild<QWidget*>("network-monitor-properties-internet-targets-note");
  ASSERT_NE(note, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    typeOver(*form(), "network-monitor-properties-internet-targets", c.typed);
    EXPECT_EQ(held()["internetTargets"], c.stored);
    // isVisibleTo asks whether the note is hidden within the form, whatever the state of the
    // window around it.
    EXPECT_EQ(note->isVisibleTo(form()), c.note);
    // The field keeps the text as typed. Writing the cleaned list back would change it under the
    // user's cursor.
    EXPECT_EQ(childNamed<QLineEdit>(*form(), "network-monitor-properties-internet-targets")->text(), c.typed);
  }
}

TEST_F(NetworkMonitorFormTest, TheAddressTextSurvivesSwitchingTheCheckOffAndOn) {
  // The trailing commas and blank are the point: they are lost in the stored list, so the text
  // cannot be rebuilt from it.
  typeOver(*form(), "network-monitor-properties-internet-targets", "9.9.9.9,, ");
  auto* field = childNamed<QLineEdit>(*form(), "network-monitor-properties-internet-targets");
  pick(*form(), "network-monitor-properties-internet-enabled", "Disabled");
  EXPECT_FALSE(field->isVisibleTo(form()));
  pick(*form(), "network-monitor-properties-internet-enabled", "Enabled");
  EXPECT_TRUE(field->isVisibleTo(form()));
  EXPECT_EQ(field->text(), "9.9.9.9,, ");
  EXPECT_EQ(held()["internetTargets"], Json::array({"9.9.9.9"}));
}

// The click that opens the dialog returns once the dialog is closed, so the check has to run from
// a timer inside the dialog's event loop. While no dialog is up, the function arms itself again
// every 10 ms. The timer copies the function but keeps the bare pointer of the button name, which
// must outlive it.
void driveWhenUp(int due, const std::function<void(views::network::NetworkMonitorDialog&)>& check,
                 const char* close) {
  QTimer::singleShot(10, [due, check, close] {
    if (!orbisane::testing::isDue(due)) return;  // its test has ended
    // The cast gives null both when no modal widget is up and when it is of another type; either
    // way the next round tries again.
    auto* dialog = qobject_cast<views::network::NetworkMonitorDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      driveWhenUp(due, check, close);
      return;
    }
    // Marked before the check runs, so a failing check is not reported as a dialog that did not
    // come up as well.
    orbisane::testing::markRan(due);
    check(*dialog);
    // An ASSERT inside the check leaves the check alone, so this click still comes and the test is
    // not left waiting in the dialog.
    dialog->findChild<QPushButton*>(close)->click();
  });
}

// Runs the check on the tree dialog once it is up, then closes it by the named button; the test fails
// when it ends before the dialog was up (support/DueActions.h).
void driveDialog(const std::function<void(views::network::NetworkMonitorDialog&)>& check, const char* close) {
  // Call this before the click on the tree button, because that click does not return while the
  // dialog is open.
  driveWhenUp(orbisane::testing::dueAction("the check on the tree dialog"), check, close);
}

TEST_F(NetworkMonitorFormTest, TheTreeDialogHandsItsNodesToTheProject) {
  auto* button = childNamed<QPushButton>(*form(), "network-monitor-properties-tree");
  // mouseClick aims at the centre of the button, which means nothing until the layout has given it
  // a size.
  ORBISANE_WAIT_UNTIL(button->isVisible() && !button->rect().isEmpty());
  // The dialog is closed with Cancel and the new node is still expected below: edits reach the
  // project while the dialog is open, and Cancel does not take them back.
  driveDialog(
      [](views::network::NetworkMonitorDialog& dialog) {
        dialog.findChild<QAction*>("network-monitor-dialog-add-switch")->trigger();
        typeOver(dialog, "network-monitor-dialog-ip", " 192.168.1.2 ");
      },
      "network-monitor-dialog-cancel");
  QTest::mouseClick(button, Qt::LeftButton);
  const auto& nodes = state().engines.networkMonitor.nodes();
  // Guards nodes[1]. Index 0 is the router from the file; the new switch follows with "r" as its
  // parent, and the blanks typed around its address are gone.
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[1].name(), "Network switch 1");
  EXPECT_EQ(nodes[1].ip(), "192.168.1.2");
  EXPECT_EQ(nodes[1].parentId(), std::optional<std::string>("r"));
  EXPECT_EQ(button->text(), "Network tree and devices (2)");
  // The rest of the settings is as it was: the interval outside the menu is still there.
  state().autosaveNow();
  EXPECT_EQ(saved()["intervalSec"], 7);
  EXPECT_EQ(saved()["nodes"].size(), 2u);
  EXPECT_EQ(saved()["nodes"][1]["ip"], "192.168.1.2");
}

TEST_F(NetworkMonitorFormTest, OpeningTheDialogAndClosingItChangesNothing) {
  auto* button = childNamed<QPushButton>(*form(), "network-monitor-properties-tree");
  ORBISANE_WAIT_UNTIL(button->isVisible() && !button->rect().isEmpty());
  // No edit is made, so closing with the save button must neither mark the project dirty nor write
  // the file.
  driveDialog([](views::network::NetworkMonitorDialog&) {}, "network-monitor-dialog-save");
  QTest::mouseClick(button, Qt::LeftButton);
  settle();
  EXPECT_FALSE(state().isDirty);
  EXPECT_EQ(readBytes(file), fileBefore);
}

// The devices that the gateway's scan found, ticked on the Discover tab, reach the tree, the project
// and the saved file, under the parents their types give.
TEST_F(NetworkMonitorFormTest, DiscoveredDevicesReachTheProjectAndTheFile) {
  // The answer is already "done", so one reply is enough. The switch has a host name and no port,
  // giving "core-switch" and port 0; the camera has no host name, so it is named "IP camera 23"
  // after the last part of its address and takes port 554 from its list.
  gateway.on("GET", "/api/gateway/network/scan",
             {200, R"({"scan":{"running":false,"phase":"done","ranges":["192.168.1.0/24"],"devices":[
                   {"ip":"192.168.1.2","type":"switch","hostname":"core-switch"},
                   {"ip":"192.168.1.23","type":"camera","ports":[{"port":554,"service":"rtsp"}],"via":"tcp"}]}})"});
  auto* button = childNamed<QPushButton>(*form(), "network-monitor-properties-tree");
  ORBISANE_WAIT_UNTIL(button->isVisible() && !button->rect().isEmpty());
  driveDialog(
      [](views::network::NetworkMonitorDialog& dialog) {
        dialog.findChild<QPushButton*>("network-monitor-dialog-tab-discover")->click();
        // The tick boxes appear once the scan's answer has been handled, so the wait is for the
        // camera's own box, up to 30 seconds.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return dialog.findChild<QCheckBox*>("network-monitor-dialog-discover-tick-192.168.1.23"); },
            30'000));
        dialog.findChild<QPushButton*>("network-monitor-dialog-discover-tick-all-new")->click();
        dialog.findChild<QPushButton*>("network-monitor-dialog-discover-add-ticked")->click();
      },
      "network-monitor-dialog-save");
  QTest::mouseClick(button, Qt::LeftButton);
  const auto& nodes = state().engines.networkMonitor.nodes();
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(
      std::tuple(nodes[1].name(), nodes[1].type(), nodes[1].parentId(), nodes[1].port()),
      std::tuple(std::string("core-switch"), std::string("switch"), std::optional<std::string>("r"), 0));
  // The automatic parent looks at the tree as it was before the add: the router, not the new switch.
  EXPECT_EQ(
      std::tuple(nodes[2].name(), nodes[2].type(), nodes[2].parentId(), nodes[2].port()),
      std::tuple(std::string("IP camera 23"), std::string("camera"), std::optional<std::string>("r"), 554));
  EXPECT_EQ(button->text(), "Network tree and devices (3)");
  state().autosaveNow();
  ASSERT_EQ(saved()["nodes"].size(), 3u);
  EXPECT_EQ(saved()["nodes"][2]["ip"], "192.168.1.23");
  EXPECT_EQ(saved()["nodes"][2]["port"], 554);
  // The scan went to the project's gateway with its deploy token.
  const auto seen = gateway.requests();
  // Guards seen[0], the first request the gateway received; its header must carry the token from
  // projectMap.
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0].headers.at("x-orbisane-deploy-token"), "tok-9");
}

}  // namespace

}  // namespace network_monitor_properties_form_test
