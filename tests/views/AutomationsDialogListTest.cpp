// The automations editor's list and its selection of steps, opened from the automation service's form
// on a saved project: adding at several counts with the new step selected, clones with every id new,
// removals in the middle and at the end, moves that keep both selections, a row's first step selected
// with it, and the saved file after each.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "views/AutomationServicePanes.h"
#include "views/ListEditorSteps.h"
#include "views/WidgetLookup.h"
#include "views/forms/ListForm.h"

namespace automations_dialog_list_test {

using namespace orbisane;
using orbisane::testing::AutomationPane;
using orbisane::testing::idsOf;

namespace {

// Fills in the duration fields too, although the step sends a value, so that the clone test
// compares a complete step.
Json stepJson(const std::string& id, const std::string& value) {
  return Json{
      {"id", id},       {"kind", "send-knx-value"}, {"groupAddress", "1/1/1"},      {"dataType", "1.001"},
      {"value", value}, {"durationFactor", 1.0},    {"durationTimeBase", "seconds"}};
}

// Step ids are built from the automation's id, so "a2" gets "a2-s1" and "a2-s2" and a test can
// tell from a step's id whose it is. With 0 steps the list is present but empty.
Json automationJson(const std::string& id, const std::string& name, int steps = 2) {
  Json list = Json::array();
  for (int i = 1; i <= steps; ++i) list.push_back(stepJson(id + "-s" + std::to_string(i), std::to_string(i)));
  return Json{{"id", id},
              {"name", name},
              {"enabled", true},
              {"triggerGroupAddress", "1/1/1"},
              {"dataType", "1.001"},
              {"triggerValue", "1"},
              {"onRetrigger", "ignore"},
              {"steps", list}};
}

// Automations a1 to aN, named A1 to AN. The short names cannot be mistaken for the "Automation N"
// the editor gives to new ones.
Json serviceWith(int count) {
  Json automations = Json::array();
  for (int i = 1; i <= count; ++i)
    automations.push_back(automationJson("a" + std::to_string(i), "A" + std::to_string(i)));
  return Json{{"enabled", true}, {"label", "Automation"}, {"automations", automations}};
}

using AutomationsListTest = AutomationPane;

TEST_F(AutomationsListTest, AnEmptyListShowsTheCountAndTheButtonThatAddsTheFirstAutomation) {
  open();
  configure();
  EXPECT_EQ(inDialog<QLabel>("automations-heading")->text(), "AUTOMATIONS (0)");
  EXPECT_EQ(inDialog<QListWidget>("automations-list")->count(), 0);
  EXPECT_TRUE(inDialog("automations-add-first")->isVisible());
  // With no automation there is no step either, and the selection is an empty optional instead of
  // an empty id.
  EXPECT_FALSE(dialog->selectedStepId().has_value());
  click("automations-add-first");
  EXPECT_EQ(reports, 1);
  const Json saved = savedList();
  ASSERT_EQ(saved.size(), 1U);
  EXPECT_EQ(saved[0]["name"], "Automation 1");
  // The new automation brings one step of its own, which is selected without a further click.
  EXPECT_EQ(dialog->selectedStepId(), saved[0]["steps"][0]["id"].get<std::string>());
}

TEST_F(AutomationsListTest, AddingAppendsTheNextNumberWithItsStepSelected) {
  // With 2 automations the new one is "Automation 3". The number comes from the length of the
  // list, not from the names, which are A1 and A2 here.
  for (const int count : {0, 2, 4}) {
    SCOPED_TRACE(count);
    open(serviceWith(count));
    configure();
    click("automations-add");
    // Adding the automation together with its first step is a single change, so the list is handed
    // back once and not twice.
    EXPECT_EQ(reports, 1);
    const Json saved = savedList();
    ASSERT_EQ(saved.size(), static_cast<std::size_t>(count + 1));
    const Json& added = saved.back();
    EXPECT_EQ(added["name"], "Automation " + std::to_string(count + 1));
    ASSERT_EQ(added["steps"].size(), 1U);
    EXPECT_EQ(dialog->selectedId(), added["id"].get<std::string>());
    EXPECT_EQ(dialog->selectedStepId(), added["steps"][0]["id"].get<std::string>());
    EXPECT_EQ(chipTexts(), std::vector<std::string>{"1. Send 1 -> (no group)"});
    EXPECT_TRUE(inDialog<QPushButton>("automation-steps-chip-0")->isChecked());
    // The rows count from 0 and their texts from 1, so item(count) is the row just added.
    EXPECT_EQ(inDialog<QListWidget>("automations-list")->item(count)->text().toStdString(),
              std::to_string(count + 1) + " - Automation " + std::to_string(count + 1));
  }
}

TEST_F(AutomationsListTest, ACloneFollowsItsSourceWithNewIdsAndItsFirstStepSelected) {
  Json service = serviceWith(3);
  service["automations"][1]["name"] = "Lights";
  open(service);
  configure();
  dialog->list().select(1);
  // The second step of the source is selected first. Otherwise the check at the end could not tell
  // a selection reset to the first step from one that was carried over.
  click("automation-steps-chip-1");
  EXPECT_EQ(dialog->selectedStepId(), "a2-s2");
  click("automations-clone");
  EXPECT_EQ(reports, 1);
  const Json saved = savedList();
  // The copy sits at index 2, directly behind its source, and pushes a3 from index 2 to 3.
  EXPECT_EQ(idsOf(saved)[1], "a2");
  EXPECT_EQ(idsOf(saved)[3], "a3");
  const Json& copy = saved[2];
  EXPECT_EQ(copy["name"], "Lights Copy");
  // Holds every id the project had before. insert() reports false in second for an id already
  // present, so the copy's ids are checked against these and against each other.
  std::set<std::string> ids = {"a1", "a2", "a3", "a1-s1", "a1-s2", "a2-s1", "a2-s2", "a3-s1", "a3-s2"};
  EXPECT_TRUE(ids.insert(copy["id"].get<std::string>()).second);
  ASSERT_EQ(copy["steps"].size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    Json step = copy["steps"][i];
    EXPECT_TRUE(ids.insert(step["id"].get<std::string>()).second);
    // Once the source's id is put back, the two steps have to be equal in every other field.
    step["id"] = saved[1]["steps"][i]["id"];
    EXPECT_EQ(step, saved[1]["steps"][i]);
  }
  EXPECT_EQ(dialog->selectedId(), copy["id"].get<std::string>());
  EXPECT_EQ(dialog->selectedStepId(), copy["steps"][0]["id"].get<std::string>());
}

TEST_F(AutomationsListTest, RemovingSelectsTheAutomationNowAtItsPlaceOrTheNewLastWithItsFirstStep) {
  using Case = orbisane::testing::ListRemovalCase;
  // Removing index 1 of 3 moves a3 up into that place, so a3 is selected. Removing index 2 leaves
  // nothing there, so the new last one, a2, is. After the only automation goes, nothing is
  // selected.
  const std::vector<Case> cases = {
      {3, 1, {"a1", "a3"}, "a3"},
      {3, 2, {"a1", "a2"}, "a2"},
      {1, 0, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trace());
    open(serviceWith(c.count));
    configure();
    // The automation that will be selected shows its second step first.
    if (c.selected != nullptr) {
      // Turns the id into its index before the removal: "a3" has the digit '3' at position 1, and
      // '3' - '1' is 2.
      const auto next = static_cast<std::size_t>(std::string(c.selected)[1] - '1');
      dialog->list().select(next);
      click("automation-steps-chip-1");
    }
    dialog->list().select(static_cast<std::size_t>(c.removed));
    click("automations-remove");
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(idsOf(savedList()), c.left);
    if (c.selected == nullptr) {
      EXPECT_FALSE(dialog->selectedId().has_value());
      EXPECT_FALSE(dialog->selectedStepId().has_value());
    } else {
      EXPECT_EQ(dialog->selectedId(), c.selected);
      // The first step is expected although the second was selected earlier, so a remembered step
      // selection would fail here.
      EXPECT_EQ(dialog->selectedStepId(), std::string(c.selected) + "-s1");
    }
  }
}

TEST_F(AutomationsListTest, MovesKeepTheAutomationAndTheStepSelectedAndStopAtTheEdges) {
  struct Case {
    int selected;
    const char* button;
    std::vector<std::string> order;
    bool upEnabled;
    bool downEnabled;
  };
  // The two flags describe the buttons at the starting place, before the move: the first
  // automation cannot go up and the last cannot go down.
  const std::vector<Case> cases = {
      {0, "automations-move-down", {"a2", "a1", "a3"}, false, true},
      {2, "automations-move-up", {"a1", "a3", "a2"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open(serviceWith(3));
    configure();
    dialog->list().select(static_cast<std::size_t>(c.selected));
    click("automation-steps-chip-1");
    // Checked before the click below, which takes the automation away from the edge.
    EXPECT_EQ(inDialog<QToolButton>("automations-move-up")->isEnabled(), c.upEnabled);
    EXPECT_EQ(inDialog<QToolButton>("automations-move-down")->isEnabled(), c.downEnabled);
    const std::string moved = "a" + std::to_string(c.selected + 1);
    click(c.button);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(idsOf(savedList()), c.order);
    EXPECT_EQ(dialog->selectedId(), moved);
    // Unlike adding, cloning or removing, a move keeps the second step selected, since it is still
    // the same automation.
    EXPECT_EQ(dialog->selectedStepId(), moved + "-s2");
  }
}

TEST_F(AutomationsListTest, ClickingARowSelectsItsFirstStepAndReportsNothing) {
  Json service = serviceWith(2);
  // A third automation without name or steps covers two edge cases: its row falls back to the text
  // "Automation", and selecting it leaves no step to select.
  service["automations"].push_back(automationJson("a3", "", 0));
  open(service);
  configure();
  auto* rows = inDialog<QListWidget>("automations-list");
  EXPECT_EQ(rows->item(2)->text(), "3 - Automation");
  // A list's rows are painted on its viewport and visualItemRect gives viewport coordinates, so
  // the click goes to the viewport and not to the list widget.
  const auto clickRow = [rows](int row) {
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(row)).center());
  };
  click("automation-steps-chip-1");
  EXPECT_EQ(dialog->selectedStepId(), "a1-s2");
  clickRow(1);
  EXPECT_EQ(dialog->selectedStepId(), "a2-s1");
  // Going back to a1 selects its first step again; the second step chosen earlier is not
  // remembered.
  clickRow(0);
  EXPECT_EQ(dialog->selectedId(), "a1");
  EXPECT_EQ(dialog->selectedStepId(), "a1-s1");
  clickRow(2);
  EXPECT_FALSE(dialog->selectedStepId().has_value());
  EXPECT_TRUE(inDialog<QLabel>("automation-steps-none")->isVisible());
  EXPECT_EQ(inDialog<QLabel>("automation-steps-none")->text(), "No steps configured.");
  // Selecting is not an edit: after all these clicks no list was handed back, and saving leaves
  // the project as it was.
  EXPECT_EQ(reports, 0);
  expectUnchangedBySaving();
}

TEST_F(AutomationsListTest, TheCloseIconCancelAndSaveChangesOnlyClose) {
  for (const char* button : {"automations-close", "automations-cancel", "automations-save"}) {
    SCOPED_TRACE(button);
    open(serviceWith(2));
    configure();
    click(button);
    // The fixture owns the dialog, so it is still there to be asked after closing; the button only
    // hides it.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(reports, 0);
    expectUnchangedBySaving();
  }
}

}  // namespace

}  // namespace automations_dialog_list_test
