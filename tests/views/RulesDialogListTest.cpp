// The rules dialog's list: adding, cloning, removing and moving rules and the selections each leaves,
// the rows' texts, the empty dialog's "Add first rule", and every change reaching the saved file.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "views/RulesDialogPane.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/ListForm.h"
#include "views/rules/RuleDetail.h"

namespace rules_dialog_list_test {

using namespace orbisane;

namespace {

// Drives the rules dialog's list through its real buttons and checks three things after a change:
// the selection it leaves, the list held in the project and the list in the saved file. Most tests
// start from openThree(), which puts Hall, Porch and Gate in a new project and opens the dialog on
// it. The helpers turn the dialog's selected ids into a name or a place, so a test can state what
// is selected without knowing generated ids. The last test goes without the form and counts the
// dialog's change callbacks directly.
class RulesDialogListTest : public orbisane::testing::RulesDialogPane {
 protected:
  void openThree() {
    open(Json{{"rules", Json::array({orbisane::testing::ruleJson("r1", "Hall"),
                                     orbisane::testing::ruleJson("r2", "Porch"),
                                     orbisane::testing::ruleJson("r3", "Gate")})}});
    openDialog();
  }
  QStringList rows() {
    QStringList all;
    auto* list = inDialog<QListWidget>("rules-list");
    for (int i = 0; i < list->count(); ++i) all << list->item(i)->text();
    return all;
  }
  // Looks the selected id up in the dialog's current rules, so "(none)" stands both for no
  // selection and for an id that no rule has.
  std::string selectedName() {
    const auto id = dialog->selectedId();
    for (const RuleGatewayItem& rule : dialog->rules())
      if (id && rule.id() == *id) return rule.name();
    return "(none)";
  }
  // The place of the selected slot in the selected rule, from 1; 0 for none.
  int selectedSlotPlace() {
    const auto id = dialog->selectedId();
    for (const RuleGatewayItem& rule : dialog->rules()) {
      if (!id || rule.id() != *id) continue;
      // Slots are matched by id, so if two slots shared one, the place of the first would be
      // returned.
      for (std::size_t i = 0; i < rule.conditions().size(); ++i)
        if (rule.conditions()[i].id() == dialog->selectedConditionId()) return static_cast<int>(i) + 1;
    }
    return 0;
  }
  std::vector<std::string> savedNames() {
    // Edits may still be waiting for the autosave, so it is forced before the file is read.
    state.autosaveNow();
    std::vector<std::string> names;
    // The loop below only refers into this value, so it is kept in a variable for as long as the
    // loop runs.
    const Json stored = saved();
    for (const Json& rule : stored["rules"]) names.push_back(rule["name"].get<std::string>());
    return names;
  }
};

struct ListCase {
  const char* why;
  int select;  // the rule selected first (from 0)
  // Gets the running fixture when the case is tried, so the table can be built before any dialog
  // is open. Through this reference a lambda in a test can call public members such as press(),
  // but not the protected helpers of this class.
  std::function<void(RulesDialogListTest&)> act;
  std::vector<std::string> names;
  std::string selected;
};

}  // namespace

TEST_F(RulesDialogListTest, EachListOperationLeavesItsSelectionAndIsSaved) {
  const auto pressing = [](const char* name) { return [=](RulesDialogListTest& t) { t.press(name); }; };
  // After a removal the same index is selected if it still exists: without Porch at 1, Gate moves
  // to 1 and is selected; without Gate at 2, the last index is 1, so Porch is. After a move the
  // selection stays with the rule and not with its place: Porch goes from 1 to 0 or 2 and remains
  // selected.
  const std::vector<ListCase> cases = {
      {"add appends KNX rule 4",
       0,
       pressing("rules-add"),
       {"Hall", "Porch", "Gate", "KNX rule 4"},
       "KNX rule 4"},
      {"clone goes right after its rule",
       0,
       pressing("rules-clone"),
       {"Hall", "Hall Copy", "Porch", "Gate"},
       "Hall Copy"},
      {"remove the middle selects the next", 1, pressing("rules-remove"), {"Hall", "Gate"}, "Gate"},
      {"remove the last selects the new last", 2, pressing("rules-remove"), {"Hall", "Porch"}, "Porch"},
      {"up swaps with the one above", 1, pressing("rules-move-up"), {"Porch", "Hall", "Gate"}, "Porch"},
      {"down swaps with the one below", 1, pressing("rules-move-down"), {"Hall", "Gate", "Porch"}, "Porch"},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.why);
    // A new project and dialog for each case, so no case sees the order left by the one before.
    openThree();
    dialog->list().select(static_cast<std::size_t>(c.select));
    c.act(*this);
    EXPECT_EQ(selectedName(), c.selected);
    EXPECT_EQ(selectedSlotPlace(), 1);
    EXPECT_EQ(savedNames(), c.names);
  }
}

TEST_F(RulesDialogListTest, RowsReadPositionAndNameAndTheMoveButtonsFollowTheSelection) {
  openThree();
  // The extra parentheses keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_EQ(rows(), (QStringList{"1 - Hall", "2 - Porch", "3 - Gate"}));
  EXPECT_EQ(inDialog<QLabel>("rules-heading")->text(), "RULES (3)");
  // The dialog opens with the first rule selected, which has nothing above it.
  EXPECT_FALSE(inDialog<QToolButton>("rules-move-up")->isEnabled());
  EXPECT_TRUE(inDialog<QToolButton>("rules-move-down")->isEnabled());
  dialog->list().select(2);
  EXPECT_TRUE(inDialog<QToolButton>("rules-move-up")->isEnabled());
  EXPECT_FALSE(inDialog<QToolButton>("rules-move-down")->isEnabled());
  // An emptied name shows the fallback while the stored name stays empty.
  type("rule-name", "");
  EXPECT_EQ(rows().back(), "3 - KNX rule");
  EXPECT_EQ(heldRules()[2]["name"], "");
}

TEST_F(RulesDialogListTest, ACloneTakesNewIdsAndKeepsTheValueId) {
  openThree();
  press("rules-clone");
  const Json rules = heldRules();
  ASSERT_EQ(rules.size(), 4U);
  EXPECT_EQ(rules[1]["name"], "Hall Copy");
  // The value id is copied as it is, so the clone and its source share "rule:Hall" until the user
  // edits one of them.
  EXPECT_EQ(rules[1]["valueId"], "rule:Hall");
  EXPECT_TRUE(rules[1]["id"].get<std::string>().starts_with("rule-item-"));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(rules[1]["conditions"][i]["id"].get<std::string>().starts_with("rule-condition-"));
    Json source = rules[0]["conditions"][i];
    Json copy = rules[1]["conditions"][i];
    // With the ids taken out, the rest of each slot can be compared as a whole, including its
    // switch, operator, compare value and parameters.
    source.erase("id");
    copy.erase("id");
    EXPECT_EQ(copy, source);
  }
}

TEST_F(RulesDialogListTest, AnEmptyDialogOffersTheFirstRuleAndTheButtonCountsIt) {
  open();
  openDialog();
  EXPECT_EQ(inDialog<QLabel>("rules-heading")->text(), "RULES (0)");
  EXPECT_TRUE(shownInDialog("rules-add-first"));
  // With no rule to act on, these buttons are hidden and not merely disabled.
  for (const char* name : {"rules-clone", "rules-remove", "rules-move-up", "rules-move-down"})
    EXPECT_FALSE(shownInDialog(name)) << name;
  press("rules-add-first");
  EXPECT_FALSE(shownInDialog("rules-add-first"));
  EXPECT_EQ(rows(), QStringList{"1 - KNX rule 1"});
  EXPECT_EQ(selectedSlotPlace(), 1);
  // The form behind the open dialog counts the new rule at once, before the dialog is closed.
  EXPECT_EQ(named<QPushButton>("rule-gateway-properties-configure-rules")->text(), "Configure Rules (1)");
  // A new rule's value id follows its name: "KNX rule 1" gives "knx_rule_1" after the "rule:"
  // prefix.
  EXPECT_EQ(heldRules()[0]["valueId"], "rule:knx_rule_1");
  // Removing the only rule leaves nothing selected and offers the first rule again.
  press("rules-remove");
  EXPECT_FALSE(dialog->selectedId().has_value());
  EXPECT_TRUE(shownInDialog("rules-add-first"));
  EXPECT_EQ(heldRules().size(), 0U);
}

TEST_F(RulesDialogListTest, SelectingARowHandsNothingAndSelectsItsFirstSlot) {
  openThree();
  // Moves away from the first slot, so that finding slot 1 selected later proves a reset.
  press("rule-condition-chip-3");
  EXPECT_EQ(selectedSlotPlace(), 3);
  const std::string before = state.buildProjectJson(*state.project, state.project->gateway()).dump();
  // Changes the row on the list widget itself, where other tests go through the dialog's select().
  inDialog<QListWidget>("rules-list")->setCurrentRow(1);
  settle();
  EXPECT_EQ(selectedName(), "Porch");
  EXPECT_EQ(selectedSlotPlace(), 1);
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(state.buildProjectJson(*state.project, state.project->gateway()).dump(), before);
}

TEST_F(RulesDialogListTest, CancelAndTheCloseIconKeepEveryEdit) {
  // All three ways out keep the edits, because a change goes into the project as it is made;
  // Cancel takes nothing back.
  for (const char* closer : {"rules-cancel", "rules-close", "rules-save"}) {
    SCOPED_TRACE(closer);
    openThree();
    type("rule-name", "Hall 2");
    type("rule-group-address", "4/5/6");
    press(closer);
    EXPECT_FALSE(dialog->isVisible());
    state.autosaveNow();
    EXPECT_EQ(saved()["rules"][0]["name"], "Hall 2");
    EXPECT_EQ(saved()["rules"][0]["groupAddress"], "4/5/6");
  }
}

// Every change hands the whole list on once; a change of the selection alone hands nothing.
TEST_F(RulesDialogListTest, EachChangeHandsTheListOnceAndSelectingHandsNothing) {
  std::vector<std::size_t> handed;
  views::rules::RulesRequest request;
  request.rules = {RuleGatewayItem::fromJson(orbisane::testing::ruleJson("r1", "Hall")),
                   RuleGatewayItem::fromJson(orbisane::testing::ruleJson("r2", "Porch"))};
  request.onChanged = [&](const std::vector<RuleGatewayItem>& rules) { handed.push_back(rules.size()); };
  // Made straight from a request, without form or project, so the callback above is the only
  // receiver of changes.
  dialog = std::make_unique<views::rules::RulesDialog>(request);
  dialog->show();
  settle();
  // Counts the callbacks of one action. The settle comes before the count so that a change handed
  // on late is included.
  const auto handedBy = [&](const std::function<void()>& act) {
    handed.clear();
    act();
    settle();
    return handed.size();
  };
  EXPECT_EQ(handedBy([&] { press("rule-condition-chip-2"); }), 0U);
  EXPECT_EQ(handedBy([&] { dialog->list().select(1); }), 0U);
  EXPECT_EQ(handedBy([&] { QTest::keyClicks(inDialog<QLineEdit>("rule-name"), "x"); }), 1U);
  // The helper both sets the index and emits activated, yet the dialog must hand the list on only
  // once.
  EXPECT_EQ(handedBy([&] { chooseInDialog("rule-condition-operator", "Send if equal"); }), 1U);
  EXPECT_EQ(handedBy([&] { inDialog<views::ToggleSwitch>("rule-condition-enabled")->click(); }), 1U);
  EXPECT_EQ(handedBy([&] { press("rules-add"); }), 1U);
  EXPECT_EQ(handedBy([&] { press("rules-move-up"); }), 1U);
  // Holds the last action alone: one callback with the two first rules and the added one. The move
  // up was possible because the added rule was selected at the end.
  EXPECT_EQ(handed, std::vector<std::size_t>{3});
}

}  // namespace rules_dialog_list_test
