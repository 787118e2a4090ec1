// The IR Control form: its fields and what each stores, the summary of the dialog's button, help, the
// switch and label laid over what the dialog hands back, a project that only shows the form and its
// dialog saving unchanged, the whole way from the Server tree through learning a code on the test's
// gateway to the saved project with its remote page, and in the editor window the edits made in the
// dialog after "Create remote page" took the form out of the pane.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "app/EditorShellPage.h"
#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/FakeGateway.h"
#include "support/FileBytes.h"
#include "support/RichProjectFixture.h"
#include "support/SettleEvents.h"
#include "support/WaitUntil.h"
#include "views/EngineFormPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/inspector/PropertiesPane.h"
#include "views/inspector/RightPanel.h"
#include "views/inspector/ServerTree.h"
#include "views/inspector/TreePane.h"
#include "views/inspector/TreeRowList.h"
#include "views/ir/IrDialog.h"
#include "views/ir/IrPropertiesForm.h"

namespace ir_properties_form_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
using orbisane::views::ir::IrDialog;
using orbisane::views::ir::IrDialogRequest;
namespace fs = std::filesystem;

namespace {

// Builds the smallest project these tests need: one panel, one page on it and a gateway. The ids
// are fixed because tests select "panel-1" by name, and the gateway address is a parameter so that
// a test can point the project at its own gateway.
Json projectMap(Json ir, const std::string& gatewayAddress = "127.0.0.1:8080") {
  Json map = Json{{"name", "Villa"},
                  {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                  {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
                  {"gateway", Json{{"localIp", gatewayAddress}, {"deployToken", "tok-9"}}}};
  // A null argument leaves the "ir" key out altogether, so the form has to come up from its
  // defaults, which is not the same as reading a stored null.
  if (!ir.is_null()) map["ir"] = std::move(ir);
  return map;
}

// A filled record whose values all differ from the defaults. The device points at blaster "ir-9"
// while the blasters are "ir-1" and "ir-2", so the dialog has a dangling reference to show and
// must not repair or drop it unasked.
Json storedIr() {
  return Json::parse(R"({"enabled":true,"label":"Remotes","broker":{"mode":"external","host":"10.0.0.5",
    "port":1884,"username":"ir","password":"pw"},
    "blasters":[{"id":"ir-1","name":"Bed","key":"bed","driver":"gscu1b","mac":"10b41d1a2f40"},
                {"id":"ir-2","name":"Den","key":"den","driver":"itach","host":"10.0.0.8"}],
    "devices":[{"id":"irdev-1","name":"TV","key":"tv","blasterId":"ir-9",
                "buttons":[{"id":"irdev-1-b1","name":"Power","function":"power","slot":1,"irData":"JgB"}]}]})");
}

// Blanks the one value that differs between two saves of equal content, so files written at
// different moments can be compared whole. The pattern expects exactly one space after the colon,
// so it depends on how the project file is laid out.
std::string withoutSaveTime(const std::string& bytes) {
  return QString::fromStdString(bytes).replace(QRegularExpression(R"("savedAt": "[^"]*")"), "").toStdString();
}

// The form on an open project, wired as the properties pane wires it; its button opens the real
// dialog, kept by the test instead of run modally.
class IrFormTest : public orbisane::testing::EngineFormPane {
 protected:
  IrFormTest() : EngineFormPane("ir", "server-interface:ir") {}

  // The dialog goes before the base class takes its own things down, because it was built from a
  // request that came out of the form.
  void TearDown() override {
    dialog.reset();
    EngineFormPane::TearDown();
  }

  // Shows the form on a new project, and may be called several times in one test. A dialog left
  // from an earlier call is dropped first, since it belongs to the form being replaced.
  void open(Json ir = nullptr, const std::string& gatewayAddress = "127.0.0.1:8080") {
    dialog.reset();
    show(projectMap(std::move(ir), gatewayAddress), "Villa",
         views::ir::irPropertiesForm([this](IrDialogRequest request) {
           // The hook is looked up when the button is pressed, not when the form is built, so a
           // test may set it after open(). It runs before the dialog is constructed, so the dialog
           // starts with the altered request.
           if (alter) alter(request);
           dialog = std::make_unique<IrDialog>(request);
           dialog->show();
         }));
  }
  // The form's callback runs inside the click and shows the dialog without blocking, so the
  // pointer is already set on the next line and the test can go on working with an open dialog.
  void openDialog() {
    QTest::mouseClick(named("ir-properties-open"), Qt::LeftButton);
    ASSERT_NE(dialog, nullptr);
  }
  template <class T = QWidget>
  T* inDialog(const std::string& name) {
    // Dereferences the dialog, so openDialog() must have succeeded before this is used.
    return childNamed<T>(*dialog, QString::fromStdString(name));
  }

  std::unique_ptr<IrDialog> dialog;
  std::function<void(IrDialogRequest&)> alter;  // changes what the dialog is given
};

TEST_F(IrFormTest, TheDefaultsAsShown) {
  // No "ir" key is stored here, so each value checked below is a default of the form or of the
  // settings record.
  open();
  EXPECT_EQ(form->objectName(), "ir-properties-list");
  EXPECT_EQ(named<QLabel>("ir-properties-heading")->text(), "IR Control");
  EXPECT_FALSE(named<views::ToggleSwitch>("ir-properties-enabled")->isChecked());
  // The label is looked up without a name, so the text next to the switch is whichever label
  // findChild meets first in the box. A second label added there could change what this reads.
  EXPECT_EQ(form->findChild<QFrame*>("ir-properties-enabled-box")->findChild<QLabel*>()->text(), "Disabled");
  EXPECT_EQ(named<QLineEdit>("ir-properties-label")->text(), "IR Control");
  EXPECT_EQ(named<QPushButton>("ir-properties-open")->text(), "Blasters and devices (0 blasters, 0 devices)");
}

// Only the number one takes the singular, for each of the two counts separately; zero takes the
// plural, as in "2 blasters, 0 devices".
TEST_F(IrFormTest, TheSummaryCountsInTheSingularAndThePlural) {
  struct Case {
    int blasters;
    int devices;
    const char* text;
  };
  const Case cases[] = {
      {1, 1, "Blasters and devices (1 blaster, 1 device)"},
      {2, 0, "Blasters and devices (2 blasters, 0 devices)"},
      {0, 3, "Blasters and devices (0 blasters, 3 devices)"},
  };
  for (const Case& c : cases) {
    Json ir = Json::object();
    ir["blasters"] = Json::array();
    ir["devices"] = Json::array();
    // An id alone is enough for a record to be counted. With blasters = 2 the loop stores "ir-1"
    // and "ir-2".
    for (int i = 1; i <= c.blasters; ++i) ir["blasters"].push_back({{"id", "ir-" + std::to_string(i)}});
    for (int i = 1; i <= c.devices; ++i) ir["devices"].push_back({{"id", "irdev-" + std::to_string(i)}});
    open(ir);
    EXPECT_EQ(named<QPushButton>("ir-properties-open")->text(), c.text);
  }
}

// Two ways of saving side by side: the switch is in the file as soon as it is clicked, while the
// label only changes the project in memory and leaves it dirty until the next save.
TEST_F(IrFormTest, TheSwitchSavesAtOnceTheLabelIsStoredAsTypedEvenEmpty) {
  open();
  named<views::ToggleSwitch>("ir-properties-enabled")->click();
  EXPECT_EQ(saved()["enabled"], true);
  // Must be checked before the label is typed, because typing makes the state dirty again.
  EXPECT_FALSE(state.isDirty);
  // The blanks at both ends are there to show that the text is not trimmed on its way to the
  // project.
  typeOver(*form, "ir-properties-label", " Remotes ");
  EXPECT_EQ(held()["label"], " Remotes ");
  // An emptied label stays empty and does not fall back to "IR Control".
  typeOver(*form, "ir-properties-label", "");
  EXPECT_EQ(held()["label"], "");
  EXPECT_TRUE(state.isDirty);
  // Saves now instead of waiting for the autosave delay; the empty label can be read from the file
  // only after this.
  state.autosaveNow();
  EXPECT_EQ(saved()["label"], "");
}

TEST_F(IrFormTest, PressingAGroupShowsItsHelp) {
  open();
  // Only the beginning of each help text is compared, so the rest of the wording can change
  // without touching this test.
  struct HelpCase {
    const char* control;
    const char* title;
    const char* textStart;
  };
  const HelpCase cases[] = {
      {"ir-properties-enabled", "Enabled", "Turns the IR Control service on or off."},
      {"ir-properties-label", "Label", "This service's own name, shown in the Server tree."},
      {"ir-properties-open", "Blasters and devices", "Add the WiFi infrared blasters"},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.control);
    // Both are reset for each control: the helps so that an earlier report can't pass for this
    // one, the dialog because the last case opens one.
    helps.clear();
    dialog.reset();
    QTest::mouseClick(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title, c.title);
    EXPECT_TRUE(helps.back().text.startsWith(c.textStart)) << helps.back().text.toStdString();
  }
  // The heading belongs to no group, so pressing it has to report nothing at all.
  helps.clear();
  QTest::mouseClick(named("ir-properties-heading"), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_TRUE(helps.empty());
}

TEST_F(IrFormTest, TheDialogsRecordsTakeTheSwitchAndLabelOfTheForm) {
  open(storedIr());
  // A dialog whose records carry another switch and label: the form lays its own over them.
  alter = [](IrDialogRequest& request) {
    // The project holds true and "Remotes", the dialog is given false and "Other". Had the form
    // stored the dialog's record as it came, the checks below would find the second pair.
    request.settings = request.settings.with(&IrSettings::enabled, false).with(&IrSettings::label, "Other");
  };
  openDialog();
  // An edit inside the dialog reaches the project at once, without the dialog being closed: the
  // two stored blasters become three, and the button of the form behind it is relabelled.
  inDialog<QPushButton>("ir-add-blaster")->click();
  EXPECT_EQ(held()["enabled"], true);
  EXPECT_EQ(held()["label"], "Remotes");
  EXPECT_EQ(held()["blasters"].size(), 3u);
  EXPECT_EQ(named<QPushButton>("ir-properties-open")->text(), "Blasters and devices (3 blasters, 1 device)");
}

TEST_F(IrFormTest, OpeningTheFormAndTheDialogChangesNothing) {
  open(storedIr());
  openDialog();
  dialog->showDevicesTab(true);
  // Lets queued work run, so that a change made late by the form or the dialog would still be
  // caught by the checks below.
  orbisane::testing::settleEvents();
  // The unknown blaster is shown by its id and marked. Showing it must not write the marked text,
  // or another blaster, into the project.
  EXPECT_EQ(inDialog<QComboBox>("ir-device-blaster-irdev-1")->currentText(), "ir-9 (not found)");
  inDialog<QAbstractButton>("ir-blaster-setup-ir-1")->click();
  // Accepting a dialog in which nothing was edited must count as no change, just like leaving it
  // open.
  dialog->accept();
  settle();
  EXPECT_FALSE(state.isDirty);
  // Three levels are compared: the dirty flag, the project as it would be built for saving, and
  // the bytes on disk, which shows that no save took place either.
  EXPECT_EQ(state.buildProjectJson(*state.project, state.project->gateway()).dump(), heldBefore);
  EXPECT_EQ(readBytes(file), fileBefore);
  // Saving may by itself rewrite a loaded file, so the saved result is not compared with the
  // original bytes. A copy is opened in a second state that never showed the form, both are told
  // to save, and the two results must agree. The copy has to be taken before the first state
  // saves.
  const fs::path untouchedFile = home.path() / "untouched.orbix";
  fs::copy_file(file, untouchedFile);
  EditorShellPageState untouched{true};
  untouched.openProjectMap(ProjectFileService::load(untouchedFile), untouchedFile);
  untouched.autosaveNow();
  state.autosaveNow();
  EXPECT_EQ(withoutSaveTime(readBytes(file)), withoutSaveTime(readBytes(untouchedFile)));
}

TEST_F(IrFormTest, ALearnedCodeAndARemotePageReachTheSavedFile) {
  orbisane::testing::FakeGateway gateway;
  // The learn reply is held back until release(), so the test can see the request arrive while the
  // dialog is still waiting for its answer.
  gateway.on("POST", "/api/gateway/ir/learn",
             {.body = R"({"success":true,"irData":"JgBQAAAB"})", .held = true});
  gateway.on("POST", "/api/gateway/ir/emit", {200, R"({"success":true})"});
  // The project's gateway address is the fake gateway's, so the requests of the dialog end up
  // there.
  open(nullptr, gateway.address().toStdString());
  state.selectPanel("panel-1");
  openDialog();
  inDialog<QPushButton>("ir-add-blaster")->click();
  typeOver(*dialog, "ir-blaster-host-ir-1", "10.0.0.9");
  dialog->showDevicesTab(true);
  inDialog<QPushButton>("ir-add-device")->click();
  // The entries are triggered in menu order. The rest of the test relies on Power coming first, as
  // button "irdev-1-b1", and Mute second, which is why slot 2 is expected for the second button.
  for (QAction* action : inDialog<QMenu>("ir-add-button-menu-irdev-1")->actions()) {
    if (action->text() == "Power (toggle)" || action->text() == "Mute") action->trigger();
  }
  inDialog<QPushButton>("ir-button-learn-irdev-1-b1")->click();
  // The reply is released only after the request has been counted. The long limit costs nothing in
  // a normal run, as the wait ends as soon as its condition holds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return gateway.requests().size() == 1; }, 30'000));
  gateway.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->busy(); }, 30'000));
  EXPECT_EQ(dialog->message(), "Learned \"Power (toggle)\".");
  inDialog<QPushButton>("ir-button-send-irdev-1-b1")->click();
  // This wait works only because the dialog is busy by the time click() returns. Otherwise it
  // would end at once and the message below would still be the one about learning.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->busy(); }, 30'000));
  EXPECT_EQ(dialog->message(), "Sent \"Power (toggle)\".");
  const std::size_t pagesBefore = state.pages.size();
  inDialog<QPushButton>("ir-create-remote-irdev-1")->click();
  // Creating the remote page must not close the dialog, which is accepted separately below.
  EXPECT_TRUE(dialog->isVisible());
  ASSERT_EQ(state.pages.size(), pagesBefore + 1);
  // The name is the device's own name followed by "remote"; the device was never renamed, so its
  // default name shows here.
  EXPECT_EQ(state.pages.back().name(), "IR device 1 remote");
  dialog->accept();
  state.autosaveNow();
  const Json ir = saved();
  EXPECT_EQ(ir["blasters"][0]["host"], "10.0.0.9");
  EXPECT_EQ(ir["devices"][0]["buttons"][0]["irData"], "JgBQAAAB");
  EXPECT_EQ(ir["devices"][0]["buttons"][1]["slot"], 2);
  const Json project = ProjectFileService::load(file);
  bool remotePage = false;
  for (const Json& page : project["pages"]) remotePage = remotePage || page["name"] == "IR device 1 remote";
  EXPECT_TRUE(remotePage);
  std::size_t keys = 0;
  // Counts the objects placed on the new page. Two buttons with two objects each make four, so
  // Mute gets its key although no code was learned for it. An object without a page id compares as
  // an empty string and is not counted.
  for (const Json& object : project["objects"])
    keys += object.value("pageId", "") == state.pages.back().id() ? 1 : 0;
  EXPECT_EQ(keys, 4u);  // a key cap and an action button per button
}

// The pane of the inspector shows the form for the Server tree's IR node.
TEST(IrFormInThePane, TheServerTreesIrNodeShowsTheForm) {
  // Declared first and so destroyed last, after the state and the pane that work with a file below
  // it.
  orbisane::testing::TempHome home;
  EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  // Only the node's key is given; the two other parts of the selection stay empty, and the key
  // alone must be enough to choose the form.
  pane.showSelection({"server-interface:ir", std::nullopt, std::nullopt});
  ASSERT_NE(pane.currentForm(), nullptr);
  EXPECT_EQ(pane.currentFormKey(), "ir-properties");
  EXPECT_NE(pane.currentForm()->findChild<QPushButton*>("ir-properties-open"), nullptr);
  // The pane has a placeholder form as well. Its title being absent shows that the real form was
  // built.
  EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr);
}

// The editor window, its inspector and the form and dialog as they are registered: "Create remote page"
// makes the remote's page the active one, so the pane drops the IR form while the modal dialog stays
// open. What the dialog hands back afterwards still reaches the project, with the form's switch and
// label.
TEST(IrDialogInTheEditorWindow, EditsAfterCreateRemotePageReachTheProject) {
  orbisane::testing::TempHome home;
  Json ir = storedIr();
  // Replaces the dangling "ir-9" with a blaster that exists.
  ir["devices"][0]["blasterId"] = "ir-1";
  const fs::path file = ProjectFileService::save(projectMap(ir), "Villa");
  app::EditorShellPage page(file, std::make_unique<EditorShellPageState>(true));
  page.resize(1400, 900);
  page.show();
  // The window takes only a path and has its project some time later, so nothing in its state may
  // be touched before this wait is over.
  ORBISANE_WAIT_UNTIL(page.state().project.has_value());
  // Ten minutes, far longer than the test runs, so a timed save can't get in between and the file
  // changes at the explicit save at the end.
  page.state().autosaveDelayMs = 600'000;
  page.state().selectPanel("panel-1");
  auto* column = page.findChild<views::inspector::RightPanel*>("right-panel");
  views::inspector::TreePane* trees = column->treePane();
  trees->setCurrentIndex(views::inspector::TreePane::kServerTab);
  views::inspector::TreeRowList* list = trees->serverTree()->list();
  // A negative row means that the node is not listed because its group is closed. The group's
  // expander is clicked then, after which the node must have a row.
  if (list->rowOf("server-interface:ir") < 0) {
    const int group = list->rowOf("server-group:interfaces");
    ASSERT_GE(group, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->expanderRect(group).center());
  }
  const int row = list->rowOf("server-interface:ir");
  ASSERT_GE(row, 0);
  // A click is sent to a point of the viewport, so the row has to be scrolled into it first. Two
  // pixels at the top and bottom are left out of the check, so a row that touches the edge still
  // counts as visible.
  list->scrollToCentre(row);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return list->viewport()->rect().contains(list->rowRect(row).adjusted(0, 2, 0, -2)); }, 5000));
  // Read only after the scrolling has settled, since scrolling moves the row's rectangle.
  const QRect box = list->rowRect(row);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.right() - 10, box.center().y()));
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return column->propertiesPane()->currentFormKey() == std::optional<std::string>("ir-properties");
  }));
  // A QPointer becomes null when its widget is destroyed. That is how the test learns that the
  // form is gone; a plain pointer would dangle.
  const QPointer<QWidget> irForm = page.findChild<QWidget*>("ir-properties-list");
  ASSERT_FALSE(irForm.isNull());
  const std::size_t pagesBefore = page.state().pages.size();

  bool driven = false;
  // Queued before the click below, because that click does not return while the modal dialog is
  // open. The timer fires in the dialog's own event loop and drives it from there. The locals
  // captured by reference are still alive, as the click ends before the test leaves their scope.
  QTimer::singleShot(0, [&] {
    // The timer may fire before the dialog has become the active modal widget, so its first step
    // is to wait for that.
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<IrDialog*>(QApplication::activeModalWidget()); }));
    auto* dialog = qobject_cast<IrDialog*>(QApplication::activeModalWidget());
    dialog->showDevicesTab(true);
    childNamed<QPushButton>(*dialog, "ir-create-remote-irdev-1")->click();
    // The pane shows the new page; the form it showed is gone once the events have run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return irForm.isNull(); }));
    // One key is added to the name, which turns "TV" into "TV2". The form that opened the dialog
    // no longer exists at this point, which is the case under test.
    QTest::keyClicks(childNamed<QLineEdit>(*dialog, "ir-device-name-irdev-1"), "2");
    dialog->showDevicesTab(false);
    childNamed<QPushButton>(*dialog, "ir-add-blaster")->click();
    // Reached only if no assertion in the lambda returned early; such a return leaves just the
    // lambda, so the test checks the flag after the click.
    driven = true;
    dialog->accept();
  });
  QTest::mouseClick(page.findChild<QPushButton*>("ir-properties-open"), Qt::LeftButton);
  ASSERT_TRUE(driven);

  EditorShellPageState& state = page.state();
  ASSERT_EQ(state.pages.size(), pagesBefore + 1);
  // The page was named when it was created, before the rename, so it keeps "TV" and not "TV2".
  EXPECT_EQ(state.pages.back().name(), "TV remote");
  const Json held = state.buildProjectJson(*state.project, state.project->gateway())["ir"];
  EXPECT_EQ(held["devices"][0]["name"], "TV2");
  // Two stored blasters and the one added after the form was gone.
  EXPECT_EQ(held["blasters"].size(), 3u);
  EXPECT_EQ(held["enabled"], true);
  EXPECT_EQ(held["label"], "Remotes");
  state.autosaveNow();
  EXPECT_EQ(ProjectFileService::load(file)["ir"]["devices"][0]["name"], "TV2");
}

}  // namespace

}  // namespace ir_properties_form_test
