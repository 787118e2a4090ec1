// The gate controller's form from the Server tree: its summary following the Gates dialog while it is
// open (a new gate, its problem line and row icon), its help, the saved file after each edit, and a
// project whose form and dialog were only looked at saved byte for byte as before.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "theme/Icons.h"
#include "views/UtilityFormPanes.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/ListForm.h"
#include "views/inspector/PropertiesPane.h"

namespace gate_controller_form_test {

using namespace orbisane;
using orbisane::testing::GateControllerPane;

namespace {

// Adds readings of the gates list to the shared pane fixture. Both look the list up again in the
// open dialog on every call, so they need an open dialog and a row that exists: item() gives null
// past the last row.
class GateControllerForm : public GateControllerPane {
 public:
  // "check" or "warning" by the icon of the gate's entry, "?" for any other.
  QString rowGlyph(int row) {
    QListWidgetItem* entry = inDialog<QListWidget>("gates-list")->item(row);
    // An icon carries no name to ask for, so the entry's icon and the two candidates are rendered
    // at the same 18 x 18 size and compared pixel by pixel. A change of colour, size or icon name
    // in the dialog therefore shows up here as "?".
    const QImage shown = entry->icon().pixmap(QSize(18, 18)).toImage();
    if (shown == theme::icon("check_circle", QColor("#2E7D32"), 18).pixmap(QSize(18, 18)).toImage())
      return "check";
    if (shown == theme::icon("warning", QColor("#B26A00"), 18).pixmap(QSize(18, 18)).toImage())
      return "warning";
    return "?";
  }
  QString rowText(int row) { return inDialog<QListWidget>("gates-list")->item(row)->text(); }
};

// Follows one gate from nothing to finished, checking after each edit that the dialog, the
// settings held in memory, the form's button and the saved file agree. The steps build on each
// other: each expects the problem that the previous one left.
TEST_F(GateControllerForm, AGateAddedInTheDialogShowsItsProblemAndTheSummaryFollows) {
  openDialog(nullptr);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->size(), QSize(980, 700));
  EXPECT_EQ(buttonText(), "Configure Gates (No gates yet)");
  EXPECT_EQ(labelText("gates-heading"), "Gates (0)");
  EXPECT_TRUE(shownInDialog("gates-empty"));
  EXPECT_EQ(labelText("gates-empty"), "No gates yet.");

  clickInDialog("gates-add-first");
  EXPECT_EQ(labelText("gates-heading"), "Gates (1)");
  EXPECT_EQ(held()["gates"][0]["id"], "gate-1");
  EXPECT_EQ(held()["gates"][0]["name"], "Gate 1");
  EXPECT_EQ(lineText("gate-name"), "Gate 1");
  EXPECT_EQ(labelText("gate-problem"), "The closed limit switch is not set.");
  EXPECT_EQ(rowGlyph(0), "warning");
  // The entry's second line is the caption of the pulse mode, here the one a new gate starts with.
  EXPECT_EQ(rowText(0), "Gate 1\nOne button: open, stop, close, stop");
  EXPECT_EQ(buttonText(), "Configure Gates (1 gate, 1 not finished)");
  // An unfinished gate is written to the file as well; the problem line warns but does not hold
  // the saving back.
  EXPECT_EQ(savedNow()["gates"][0]["closedInput"]["groupAddress"], "");

  // The spaces around the address are typed on purpose: the settings and the file must get it
  // trimmed.
  typeInDialog("gate-closed-input-group-address", " 4/1/2 ");
  EXPECT_EQ(held()["gates"][0]["closedInput"]["groupAddress"], "4/1/2");
  // Only one problem is told at a time. With the limit switch set, the missing pulse command comes
  // up next, and the line goes away once that is set too.
  EXPECT_EQ(labelText("gate-problem"), "Not set: pulse (the one button).");
  EXPECT_EQ(savedNow()["gates"][0]["closedInput"]["groupAddress"], "4/1/2");

  typeInDialog("gate-command-toggle-group-address", "4/1/1");
  EXPECT_FALSE(shownInDialog("gate-problem"));
  EXPECT_EQ(rowGlyph(0), "check");
  EXPECT_EQ(buttonText(), "Configure Gates (1 gate)");
  EXPECT_EQ(savedNow()["gates"][0]["commands"]["toggle"]["parameters"]["groupAddress"], "4/1/1");

  // The new gate becomes the selected one, so the switch clicked next belongs to gates[1].
  // Switched off, it no longer counts as not finished although nothing in it was filled in: "2
  // gates, 1 not finished" becomes "2 gates".
  clickInDialog("gates-add");
  EXPECT_EQ(buttonText(), "Configure Gates (2 gates, 1 not finished)");
  inDialog<views::ToggleSwitch>("gate-enabled")->click();
  settle();
  EXPECT_EQ(held()["gates"][1]["enabled"], false);
  EXPECT_EQ(inDialog<QListWidget>("gates-list")->item(1)->foreground().color(), QColor(0x6B, 0x70, 0x80));
  EXPECT_EQ(buttonText(), "Configure Gates (2 gates)");
  EXPECT_EQ(savedNow()["gates"].size(), 2U);
}

// Starts with three gates and removes the last, then the first, which leaves gate-2 alone before a
// new one is added. Both ends matter, as the selection has to land on the first gate left
// whichever row went away.
TEST_F(GateControllerForm, RemovingSelectsTheFirstGateLeftAndTheNextIdIsTheNextFree) {
  openDialog(Json{{"gates", Json::array({Json{{"id", "gate-1"}, {"name", "Gate 1"}},
                                         Json{{"id", "gate-2"}, {"name", "Gate 2"}},
                                         Json{{"id", "gate-3"}, {"name", "Gate 3"}}})}});
  // The fixture holds the dialog by a more general type, and the cast is unchecked: it relies on
  // openDialog having made a GateControllerDialog. The reference is good only until the dialog is
  // reset.
  auto& list = static_cast<views::utility::GateControllerDialog&>(*dialog);
  list.list().select(2);
  settle();
  clickInDialog("gate-remove");
  EXPECT_EQ(list.selectedId(), "gate-1");
  list.list().select(0);
  clickInDialog("gate-remove");
  EXPECT_EQ(list.selectedId(), "gate-2");
  EXPECT_EQ(held()["gates"].size(), 1U);
  clickInDialog("gates-add");
  // gate-1 is free again at this point, yet the new gate gets gate-3, the free id after gate-2.
  // The name matches the new count of two gates instead, so two gates are called "Gate 2" and only
  // the id tells them apart.
  EXPECT_EQ(held()["gates"][1]["id"], "gate-3");
  EXPECT_EQ(held()["gates"][1]["name"], "Gate 2");
  EXPECT_EQ(list.selectedId(), "gate-3");
  EXPECT_EQ(savedNow()["gates"][1]["id"], "gate-3");
}

// The first gate has no id and the second already holds gate-1. If the missing id were filled in
// with gate-1 too, an edit or a removal going by id could hit the wrong gate, so the test changes
// and then removes the second and checks that "East" is untouched.
TEST_F(GateControllerForm, GatesReadWithoutOrWithARepeatedIdAreEditedOneAtATime) {
  openDialog(
      Json{{"gates", Json::array({Json{{"name", "East"}}, Json{{"id", "gate-1"}, {"name", "West"}}})}});
  auto& gates = static_cast<views::utility::GateControllerDialog&>(*dialog);
  ASSERT_EQ(gates.list().items().size(), 2U);
  EXPECT_NE(gates.list().items()[0].id(), gates.list().items()[1].id());
  gates.list().select(1);
  settle();
  typeInDialog("gate-name", "North");
  EXPECT_EQ(held()["gates"][0]["name"], "East");
  EXPECT_EQ(held()["gates"][1]["name"], "North");
  clickInDialog("gate-remove");
  ASSERT_EQ(held()["gates"].size(), 1U);
  EXPECT_EQ(held()["gates"][0]["name"], "East");
}

TEST_F(GateControllerForm, AGateObjectsFormOffersTheGateAddedInTheDialog) {
  openDialog(nullptr);
  clickInDialog("gates-add-first");
  typeInDialog("gate-name", "Drive");
  // The dialog goes away without its save button being clicked. The gate is still offered below
  // because edits reach the project as they are made.
  dialog.reset();
  state.addObject("gate", QPointF(480, 320));
  const std::string id = state.selectedObject()->id;
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  // The pane finds an object by "function:" followed by its id, the id being the one just given to
  // the added object, which addObject leaves selected.
  pane.showSelection({QString::fromStdString("function:" + id), std::nullopt, std::nullopt});
  settle();
  ASSERT_NE(pane.currentForm(), nullptr);
  auto* gates = pane.currentForm()->findChild<QComboBox*>("gate-object-properties-gate");
  ASSERT_NE(gates, nullptr);
  QStringList entries;
  for (int i = 0; i < gates->count(); ++i) entries << gates->itemText(i);
  EXPECT_EQ(entries, (QStringList{"Choose a gate", "Drive"}));
  // Entry 0 is the "Choose a gate" prompt, so 1 is the gate. What gets stored is its id, gate-1,
  // and not the name "Drive" that the entry shows.
  gates->setCurrentIndex(1);
  settle();
  // The file is read right after this, so the save has to be forced here instead of waited for.
  state.autosaveNow();
  const Json objects = ProjectFileService::load(file)["objects"];
  bool found = false;
  // The object is looked for by id, so its place in the array does not matter; if it is not in the
  // file at all, found stays false and the test fails with the whole array printed.
  for (const Json& object : objects)
    if (object["id"] == id) found = object["gateId"] == "gate-1";
  EXPECT_TRUE(found) << objects.dump();
}

TEST_F(GateControllerForm, TheFormsRowsReportTheirHelp) {
  // Called for the form it sets up; the dialog itself is not needed and is dropped at once.
  openDialog(nullptr);
  dialog.reset();
  struct Case {
    const char* name;
    const char* title;
    const char* start;
  };
  const Case cases[] = {
      {"gate-controller-properties-label", "Label", "This service's own name"},
      {"gate-controller-properties-configure-gates", "Gates", "Each gate: how its motor is driven"},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that front() below is the first help reported by this press and
    // not one left from the row before.
    helps.clear();
    QWidget* widget = named(c.name);
    ASSERT_NE(widget, nullptr);
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
    settle();
    // Press and release on the Configure Gates button make a click, which opens the dialog again;
    // it is closed before the next row is pressed.
    dialog.reset();
    ASSERT_FALSE(helps.empty()) << c.name;
    EXPECT_EQ(helps.front().title, c.title);
    EXPECT_TRUE(helps.front().text.startsWith(c.start)) << helps.front().text.toStdString();
  }
}

TEST_F(GateControllerForm, ClearingTheLabelStoresItEmpty) {
  openDialog(nullptr);
  dialog.reset();
  orbisane::testing::typeOver(*form, "gate-controller-properties-label", "");
  settle();
  // A key that was dropped would read as null and fail here: the cleared label has to stay in the
  // settings as an empty string.
  EXPECT_EQ(held()["label"], "");
  EXPECT_EQ(savedNow()["label"], "");
}

TEST_F(GateControllerForm, OpeningTheDialogAndLookingAtEveryGateChangesNothing) {
  Json project = orbisane::testing::richProjectMap();
  // The request handler stores the dialog in the fixture's member, so it outlives the click that
  // opens it and inDialog() and clickInDialog() can find it.
  show(project, "Rich",
       views::utility::gateControllerPropertiesForm([this](const views::utility::GatesRequest& r) {
         dialog = std::make_unique<views::utility::GateControllerDialog>(r);
         dialog->show();
       }));
  named<QPushButton>("gate-controller-properties-configure-gates")->click();
  settle();
  auto& gates = static_cast<views::utility::GateControllerDialog&>(*dialog);
  // With fewer than two gates the loop below would never move from one gate's settings to
  // another's, and the test would prove little.
  ASSERT_GE(gates.list().items().size(), 2U);
  for (std::size_t i = 0; i < gates.list().items().size(); ++i) {
    gates.list().select(i);
    settle();
  }
  clickInDialog("gates-cancel");
  expectUnchangedBySaving();
}

// Goes through the real PropertiesPane instead of the form fixture, to check that the node's key
// leads to this form. The home folder is declared first and so destroyed last, after the state and
// the pane that work with a file in it.
TEST(GateControllerFormInThePane, TheServerTreesGateControllerNodeShowsTheForm) {
  orbisane::testing::TempHome home;
  document::EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  pane.showSelection({"internal-service:gate-controller", std::nullopt, std::nullopt});
  ASSERT_NE(pane.currentForm(), nullptr);
  EXPECT_EQ(pane.currentFormKey(), "gate-controller-properties");
  auto* button = pane.currentForm()->findChild<QPushButton*>("gate-controller-properties-configure-gates");
  ASSERT_NE(button, nullptr);
  // Only the start is compared, because the rest depends on the gates of the rich project.
  EXPECT_TRUE(button->text().startsWith("Configure Gates ("));
  EXPECT_NE(pane.currentForm()->findChild<QLineEdit*>("gate-controller-properties-label"), nullptr);
  EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr);
}

}  // namespace

}  // namespace gate_controller_form_test
