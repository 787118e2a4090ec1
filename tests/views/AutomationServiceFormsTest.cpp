// The engine forms of the formula engine, the automation service and the switch schedule master: what
// they show, their help, when each change reaches the file (a switch at once, a label after the
// autosave delay, with autosave on and off), a project that only shows them saving unchanged, the
// forms in the pane of the Server tree, and both editors run modally from the real forms.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "document/EditorShellPageState.h"
#include "support/FileBytes.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "support/WaitUntil.h"
#include "views/AutomationServicePanes.h"
#include "views/ModalDriver.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/inspector/PropertiesPane.h"

namespace automation_service_forms_test {

using namespace orbisane;
using orbisane::testing::AutomationPane;
using orbisane::testing::clickIn;
using orbisane::testing::driveModal;
using orbisane::testing::FormulaEnginePane;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;

namespace {

// One of the three forms, opened on a project whose block holds the label "Before" where it has one.
struct FormCase {
  const char* form;      // registered name
  const char* blockKey;  // in the project map
  const char* treeKey;   // the Server tree node
  const char* names;     // the form's names
  bool labelled;
};

// The order counts: the help cases pick an entry by its index here, and the modal test takes 0 for
// the formula engine and 1 for the automation service. Add a new form at the end.
const std::vector<FormCase> kForms = {
    {"FormulaEnginePropertiesForm", "formulaEngine", "internal-service:formula-engine",
     "formula-engine-properties", true},
    {"AutomationPropertiesForm", "automation", "internal-service:automation", "automation-properties", true},
    {"SwitchScheduleMasterPropertiesForm", "switchSchedule", "internal-service:switch-schedule",
     "switch-schedule-properties", false},
};

// A fixture made by hand as a local object, so that one TEST can loop over the forms and give each
// round a project of its own. GoogleTest does not run SetUp or TearDown for an object made this
// way.
class RegisteredForm : public orbisane::testing::EngineFormPane {
 public:
  explicit RegisteredForm(const FormCase& c) : EngineFormPane(c.blockKey, c.treeKey), case_(c) {}
  // The test base class leaves TestBody pure virtual, so this empty body is what lets the class be
  // instantiated outside TEST_F.
  void TestBody() override {}

  void open() {
    // A form without a label gets an empty object and not null, because automationProjectMap
    // leaves the key out of the project for a null block.
    Json block = case_.labelled ? Json{{"label", "Before"}} : Json::object();
    const forms::PropertyFormFactory* make = forms::registeredPropertyForm(case_.form);
    ASSERT_NE(make, nullptr) << case_.form;
    show(orbisane::testing::automationProjectMap(case_.blockKey, block), "Works", *make);
  }
  // Builds a widget's object name from the form's prefix, so "automation-properties" and "label"
  // give "automation-properties-label".
  QString name(const char* field) const { return QString(case_.names) + "-" + field; }

 private:
  FormCase case_;
};

// Each edit is looked at in two places: held() for the project being edited and saved() or the raw
// bytes for the file. The edited state changes with or without autosave; only the file and the
// dirty flag tell the two apart.
TEST(AutomationServiceForms, AFlipOfTheSwitchSavesAtOnceAndALabelKeystrokeAfterTheDelay) {
  for (const FormCase& c : kForms) {
    for (const bool autosave : {true, false}) {
      SCOPED_TRACE(std::string(c.form) + (autosave ? " autosave on" : " autosave off"));
      RegisteredForm pane(c);
      pane.open();
      // Set after open(), which makes the form, and before the first edit, so that both edits
      // below run under the chosen mode.
      pane.state.autosaveOn = autosave;
      pane.named<views::ToggleSwitch>(pane.name("enabled").toUtf8().constData())->click();
      EXPECT_EQ(pane.held()["enabled"], true);
      if (autosave) {
        EXPECT_EQ(pane.saved()["enabled"], true);
        EXPECT_FALSE(pane.state.isDirty);
      } else {
        // With autosave off the file has to match byte for byte what it was before the flip, while
        // the change waits as dirty state.
        EXPECT_EQ(readBytes(pane.file), pane.fileBefore);
        EXPECT_TRUE(pane.state.isDirty);
      }
      if (!c.labelled) continue;
      // Taken anew because with autosave on the flip has already rewritten the file, so fileBefore
      // would no longer do for the label checks.
      const std::string afterFlip = readBytes(pane.file);
      // Shortened before typing, so that the label's delayed save falls due after 20 ms and the
      // wait below stays brief.
      pane.state.autosaveDelayMs = 20;
      typeOver(*pane.form, pane.name("label"), "After");
      EXPECT_EQ(pane.held()["label"], "After");
      // The keystrokes have reached the edited state but not the file, which still holds what the
      // flip left there.
      EXPECT_EQ(readBytes(pane.file), afterFlip);
      EXPECT_TRUE(pane.state.isDirty);
      if (autosave) {
        ORBISANE_WAIT_UNTIL(pane.saved()["label"] == Json("After"));
        EXPECT_FALSE(pane.state.isDirty);
      } else {
        // The timer may not exist at all when nothing was ever scheduled, so the pointer is tested
        // first. No timer and an idle timer both pass.
        EXPECT_FALSE(pane.state.autosaveTimer && pane.state.autosaveTimer->isActive());
        EXPECT_EQ(readBytes(pane.file), afterFlip);
      }
    }
  }
}

TEST(AutomationServiceForms, ShowingTheFormsChangesNothing) {
  for (const FormCase& c : kForms) {
    SCOPED_TRACE(c.form);
    RegisteredForm pane(c);
    pane.open();
    // The stored label has to be on show before the save is checked; otherwise a form that failed
    // to read its block would pass as well.
    if (c.labelled)
      EXPECT_EQ(pane.named<QLineEdit>(pane.name("label").toUtf8().constData())->text(), "Before");
    pane.expectUnchangedBySaving();
  }
}

TEST(AutomationServiceForms, PressingARowShowsItsHelp) {
  struct HelpCase {
    // Index into kForms, not a form's name.
    std::size_t form;
    const char* field;
    const char* title;
    // Only the beginning is compared, so the rest of a help text can be reworded without touching
    // this table.
    const char* textStart;
  };
  const std::vector<HelpCase> cases = {
      {0, "enabled", "Enabled",
       "Click any field to see what it does. The gateway evaluates every configured"},
      {0, "label", "Label", "The name of this service"},
      {0, "configure", "Configure Formula Engine",
       "Each formula evaluates a plain arithmetic expression such as"},
      {1, "enabled", "Enabled", "Click any field to see what it does. Once deployed, a KNX telegram"},
      {1, "label", "Label", "The name of this service"},
      {1, "configure", "Configure Automations", "Each automation is triggered by a KNX telegram"},
      {2, "enabled", "Enabled", "The master enable for the weekly timers of every switch, dimmer-light"},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(std::string(kForms[c.form].form) + " " + c.field);
    RegisteredForm pane(kForms[c.form]);
    pane.open();
    QWidget* row = pane.named(pane.name(c.field).toUtf8().constData());
    ASSERT_NE(row, nullptr);
    // Let go beside the row, so that the press shows the help and clicks nothing.
    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(4, 4));
    // The point (-20, -20) lies outside the row. A button or switch counts a click only when the
    // mouse is let go over it, so "configure" opens nothing and "enabled" does not flip.
    QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(-20, -20));
    ASSERT_FALSE(pane.helps.empty());
    // The newest report is the one that counts, since opening the form may have reported help
    // before the press.
    EXPECT_EQ(pane.helps.back().title, c.title);
    EXPECT_TRUE(pane.helps.back().text.startsWith(c.textStart)) << pane.helps.back().text.toStdString();
  }
}

using FormulaButtonTest = FormulaEnginePane;
using AutomationButtonTest = AutomationPane;

TEST_F(FormulaButtonTest, TheButtonCountsTheFormulasAndFollowsWhatTheEditorHandsBack) {
  // Two formulas with nothing but an id are enough, as the number in the button's text is the
  // length of the list.
  open(Json{{"expressions", Json::array({Json{{"id", "f1"}}, Json{{"id", "f2"}}})}});
  // This pointer is used again after the edit, so the form has to change the text of the same
  // button instead of making a new one.
  auto* button = named<QPushButton>("formula-engine-properties-configure");
  EXPECT_EQ(button->text(), "Configure Formula Engine (2)");
  configure();
  // The two addresses come from automationProjectMap, which shows that the request carries the
  // project's imported addresses along with the formulas.
  ASSERT_EQ(asked->knxGroupAddresses.size(), 2U);
  EXPECT_EQ(asked->items.size(), 2U);
  // The new list travels from the dialog through the counting callback into the form's own
  // onChanged, which updates the project and the button's text.
  click("formulas-add");
  EXPECT_EQ(button->text(), "Configure Formula Engine (3)");
  EXPECT_EQ(readBytes(file), fileBefore);  // the lists wait for the autosave
}

TEST_F(AutomationButtonTest, TheButtonCountsTheAutomationsAndFollowsWhatTheEditorHandsBack) {
  // Without an argument the project has no automation block at all, and the button has to show 0
  // for it.
  open();
  auto* button = named<QPushButton>("automation-properties-configure");
  EXPECT_EQ(button->text(), "Configure Automations (0)");
  configure();
  click("automations-add-first");
  click("automations-add");
  EXPECT_EQ(button->text(), "Configure Automations (2)");
  EXPECT_EQ(readBytes(file), fileBefore);
}

// Goes through PropertiesPane by tree key instead of calling the registered factory, so it covers
// the step from a tree node to its form. One pane serves all three nodes in turn, and each
// selection has to replace the form before it.
TEST(AutomationServiceForms, TheServerTreeNodesShowTheirForms) {
  orbisane::testing::TempHome home;
  document::EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  for (const FormCase& c : kForms) {
    SCOPED_TRACE(c.treeKey);
    pane.showSelection({QString(c.treeKey), std::nullopt, std::nullopt});
    ASSERT_NE(pane.currentForm(), nullptr);
    EXPECT_EQ(pane.currentFormKey(), c.names);
    EXPECT_NE(pane.currentForm()->findChild<QWidget*>(QString(c.names) + "-enabled"), nullptr);
    // A node without a form of its own would show the placeholder, so its title must not be found.
    EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr);
  }
}

TEST(AutomationServiceForms, TheRealFormsOpenTheirEditorsModally) {
  RegisteredForm formulas(kForms[0]);
  formulas.open();
  // The driver has to be set up before the click: the click does not return while the dialog runs
  // modally, so the edits and the final button press must already be waiting.
  driveModal(
      "formulas",
      [](QWidget& dialog) {
        clickIn(dialog, "formulas-add-first");
        clickIn(dialog, "formula-variables-add");
        typeOver(dialog, "formula-name", "Sum");
      },
      "formulas-save");
  QTest::mouseClick(formulas.named("formula-engine-properties-configure"), Qt::LeftButton);
  // Writes the pending edit now instead of waiting for the autosave delay, so that saved() reads
  // the new list from the file.
  formulas.state.autosaveNow();
  const Json saved = formulas.saved()["expressions"];
  ASSERT_EQ(saved.size(), 1U);
  EXPECT_EQ(saved[0]["name"], "Sum");
  // One variable comes with the new formula and the second from the add button.
  EXPECT_EQ(saved[0]["variables"].size(), 2U);

  RegisteredForm automations(kForms[1]);
  automations.open();
  // Left by the close button and not by a save button: the edits are kept all the same, because
  // each was handed back when it was made.
  driveModal(
      "automations",
      [](QWidget& dialog) {
        clickIn(dialog, "automations-add-first");
        clickIn(dialog, "automation-steps-add");
      },
      "automations-close");
  QTest::mouseClick(automations.named("automation-properties-configure"), Qt::LeftButton);
  automations.state.autosaveNow();
  const Json made = automations.saved()["automations"];
  ASSERT_EQ(made.size(), 1U);
  EXPECT_EQ(made[0]["steps"].size(), 2U);
}

}  // namespace

}  // namespace automation_service_forms_test
