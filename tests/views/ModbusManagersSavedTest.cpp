// The four Modbus managers through the properties pane of the Server tree, as the window shows them:
// a device picked in each, the genset switched to the DeepSea controller with its write password, and
// four indoor units configured in the units dialog (run modally) reach the saved file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/DueActions.h"
#include "support/TempHome.h"
#include "views/ModbusManagerFormPane.h"
#include "views/WidgetLookup.h"
#include "views/energy/AcUnitsDialog.h"
#include "views/inspector/PropertiesPane.h"

namespace modbus_managers_saved_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::ModbusManagerFormPane;
using orbisane::testing::typeOver;

namespace {

// Handling one event can post another, so a single pass may not be enough. The fixed three passes
// also end when events keep arriving.
void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Chooses an entry by its visible text. A missing entry gives -1, which would clear the box, so it
// is reported first. The assertion leaves only this helper; the calling test carries on with its
// next line.
void pick(QWidget& form, const QString& name, const QString& entry) {
  auto* box = childNamed<QComboBox>(form, name);
  ASSERT_NE(box->findText(entry), -1) << entry.toStdString();
  box->setCurrentIndex(box->findText(entry));
  settle();
}

// Looks for the dialog every 10 ms. The timer has to do this because the click that opens a modal
// dialog does not return until it closes, while timers still fire in the dialog's own event loop.
// Counting from 0 and stopping at 50 gives at most 51 looks.
void stepsWhenUp(int due, std::function<void(views::energy::AcUnitsDialog&)> steps, int tries) {
  QTimer::singleShot(10, [due, steps = std::move(steps), tries] {
    if (!orbisane::testing::isDue(due)) return;  // its test has ended
    // The cast gives null both when no modal window is up and when another kind of window is, and
    // either way the search goes on.
    auto* dialog = qobject_cast<views::energy::AcUnitsDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      if (tries < 50) stepsWhenUp(due, steps, tries + 1);
      return;
    }
    // Marked before the steps run, so the action counts as reached even if one of them fails a
    // check.
    orbisane::testing::markRan(due);
    steps(*dialog);
    // Closing the dialog ends its event loop and lets the test's click return.
    QTest::mouseClick(childNamed<QPushButton>(*dialog, "ac-units-save"), Qt::LeftButton);
  });
}

// Runs the steps in the units dialog once it is up, then closes it with "Save Changes"; the test fails
// when it ends before the dialog was up (support/DueActions.h).
void inUnitsDialog(std::function<void(views::energy::AcUnitsDialog&)> steps) {
  stepsWhenUp(orbisane::testing::dueAction("the steps in the units dialog"), std::move(steps), 0);
}

class ManagersInThePane : public ::testing::Test {
 public:
  void SetUp() override {
    // The project is saved and loaded again, so the state works on a real file that saved() can
    // read back.
    file = ProjectFileService::save(
        ModbusManagerFormPane::projectMap("acManager", Json::object(), ModbusManagerFormPane::Devices::All),
        "Villa");
    state.openProjectMap(ProjectFileService::load(file), file);
    // Ten minutes, so that the timer does not fire during the test and the file changes only when
    // something saves directly.
    state.autosaveDelayMs = 600'000;
    // Shows the same selection again after each change, so the pane follows the project.
    state.onChanged = [this] { pane.showSelection(selection); };
  }
  // The form belongs to the pane and may be replaced when the selection is shown again, which is
  // why later steps often ask for currentForm() afresh.
  QWidget& select(const char* node) {
    selection = {node, std::nullopt, std::nullopt};
    pane.showSelection(selection);
    settle();
    return *pane.currentForm();
  }
  // Reads the file from disk on each call, so it shows what was written and not what the state
  // holds.
  Json saved(const char* key) { return ProjectFileService::load(file)[key]; }

  // Members are destroyed in reverse order, so the pane goes before the state it refers to, and
  // the temporary home goes last.
  orbisane::testing::TempHome home;
  document::EditorShellPageState state{true};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  views::inspector::InspectorSelection selection;
  std::filesystem::path file;
};

TEST_F(ManagersInThePane, DevicesThePasswordAndFourIndoorUnitsReachTheSavedFile) {
  pick(select("internal-service:solar-manager"), "solar-manager-properties-modbus-device",
       "Netys (slave 4, RS232)");
  pick(select("internal-service:ups-manager"), "ups-manager-properties-modbus-device",
       "Gateway (unit 6, 10.0.0.9)");
  {
    QWidget& genset = select("internal-service:genset-manager");
    pick(genset, "genset-manager-properties-modbus-device", "Shared485 (slave 2)");
    pick(genset, "genset-manager-properties-controller", "DeepSea DSE 550 / 555 / 5210 / 5220 (GenComm)");
    // Typed after the DeepSea controller is chosen, into the form the pane shows by then.
    typeOver(*pane.currentForm(), "genset-manager-properties-write-password", "2468");
  }
  {
    QWidget& ac = select("internal-service:ac-manager");
    pick(ac, "ac-manager-properties-modbus-device", "Inverter (slave 1)");
    childNamed<QTabBar>(*pane.currentForm(), "ac-manager-properties-tabs")->setCurrentIndex(1);
    settle();
    // Must come before the click below, which does not return while the dialog is open.
    inUnitsDialog([](views::energy::AcUnitsDialog& dialog) {
      const char* names[] = {"Living", "Kitchen", "Bedroom", "Study"};
      for (const char* name : names) {
        childNamed<QToolButton>(dialog, "ac-units-add")->click();
        typeOver(dialog, "ac-unit-name", name);
      }
      // The unit added last is still the one being edited, so the location goes to "Study" alone,
      // the unit at index 3.
      typeOver(dialog, "ac-unit-location", "First floor");
    });
    QTest::mouseClick(childNamed<QPushButton>(*pane.currentForm(), "ac-manager-properties-configure-units"),
                      Qt::LeftButton);
    settle();
    EXPECT_EQ(childNamed<QPushButton>(*pane.currentForm(), "ac-manager-properties-configure-units")->text(),
              "Configure Units (4)");
  }
  // The autosave delay is far longer than the test, so the save is made here before the file is
  // read.
  state.autosaveNow();
  EXPECT_EQ(saved("solarManager")["modbusDeviceId"], "dev-ups");
  EXPECT_EQ(saved("upsManager")["modbusDeviceId"], "dev-gw");
  const Json genset = saved("gensetManager");
  EXPECT_EQ(genset["modbusDeviceId"], "dev-shared");
  EXPECT_EQ(genset["driver"], "deepsea");
  EXPECT_EQ(genset["writePassword"], "2468");
  const Json ac = saved("acManager");
  EXPECT_EQ(ac["modbusDeviceId"], "dev-inv");
  ASSERT_EQ(ac["units"].size(), 4U);
  EXPECT_EQ(ac["units"][0]["name"], "Living");
  EXPECT_EQ(ac["units"][3]["name"], "Study");
  EXPECT_EQ(ac["units"][3]["location"], "First floor");
  // Nobody typed this number: the fourth unit is given 3 because the count starts at 0.
  EXPECT_EQ(ac["units"][3]["unitInGroup"], 3);
  EXPECT_FALSE(state.isDirty);
}

}  // namespace

}  // namespace modbus_managers_saved_test
