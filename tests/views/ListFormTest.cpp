/*
 * Drives the list editor as a user would, with AC units as its items, and checks the list, the
 * selected item's form and the reports to the owner against each other. A fixture builds the frame
 * from a specification and records the whole list at each report, so a test acts through a button,
 * a keystroke or a direct call and then reads the last report. The first tests use a plain
 * specification. Those after them derive a second fixture whose specification adds ids, cloning, a
 * remove rule, custom rows and an empty-list button.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

#include "models/AcUnit.h"
#include "views/forms/Controls.h"
#include "views/forms/ListForm.h"

namespace list_form_test {

using namespace orbisane;
using namespace orbisane::forms;

namespace {

// Filled by position: key, form rows, title, new item and the text shown without a selection. The
// options after these keep their defaults. The key is the start of the widget names the tests look
// up, such as "ac-units-add".
ListFormSpec<AcUnit> acUnits() {
  return {
      "ac-units",
      {
          row(&AcUnit::name, "Name", textField(), "The unit's name in the AC panel."),
          row(&AcUnit::group, "Group", numberField(), "The unit's group on the bus, 1 to 4."),
          row(&AcUnit::unitInGroup, "Unit", numberField(), "The unit's number in its group, 0 to 15."),
      },
      [](const AcUnit& unit) { return unit.name(); },
      [](std::size_t number) { return AcUnit{}.with(&AcUnit::name, numberedName("AC Unit", number)); },
      "No indoor units yet",
  };
}

// The brand has no row in the form, so finding it in a report shows that an edit or a clone
// carried over data the form does not know.
AcUnit unit(const std::string& name, int group) {
  return AcUnit::fromJson({{"id", "ac-unit-" + name}, {"name", name}, {"group", group}, {"brand", "kept"}});
}

// A list editor over the units, with every report recorded.
class ListFormTest : public ::testing::Test {
 protected:
  void open(std::vector<AcUnit> units) {
    frame = std::make_unique<ListForm<AcUnit>>(
        acUnits(), std::move(units), [this](const std::vector<AcUnit>& next) { reported.push_back(next); });
  }

  // Reads the list widget itself rather than the frame's items, so it shows whether the rows
  // followed a change.
  QStringList titles() const {
    QStringList out;
    auto* list = frame->findChild<QListWidget*>("ac-units-list");
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  QToolButton* button(const char* name) const { return frame->findChild<QToolButton*>(name); }
  // Finds a field only while its form is inside the frame, and gives null otherwise.
  QLineEdit* detail(const char* name) const { return frame->findChild<QLineEdit*>(name); }
  // Needs at least one report, so tests check reported before relying on it.
  std::vector<std::string> lastNames() const {
    std::vector<std::string> names;
    for (const AcUnit& u : reported.back()) names.push_back(u.name());
    return names;
  }

  std::unique_ptr<ListForm<AcUnit>> frame;
  // Opening another frame does not clear this, so a test that loops over cases has to clear it
  // itself.
  std::vector<std::vector<AcUnit>> reported;
};

}  // namespace

TEST_F(ListFormTest, OpensOnTheFirstItemAndReportsNothing) {
  open({unit("Living", 1), unit("Bedroom", 2)});
  EXPECT_EQ(titles(), (QStringList{"Living", "Bedroom"}));
  EXPECT_EQ(frame->selected(), 0u);
  ASSERT_NE(detail("ac-units-name"), nullptr);
  EXPECT_EQ(detail("ac-units-name")->text(), "Living");
  EXPECT_EQ(detail("ac-units-group")->text(), "1");
  // The first item cannot go up but can go down, as there is one below it.
  EXPECT_FALSE(button("ac-units-move-up")->isEnabled());
  EXPECT_TRUE(button("ac-units-move-down")->isEnabled());
  EXPECT_TRUE(reported.empty());
}

TEST_F(ListFormTest, SelectingAnotherItemShowsItsForm) {
  open({unit("Living", 1), unit("Bedroom", 2)});
  // Goes through the list widget instead of the frame's select, as a user's choice would.
  frame->findChild<QListWidget*>("ac-units-list")->setCurrentRow(1);
  EXPECT_EQ(frame->selected(), 1u);
  EXPECT_EQ(detail("ac-units-name")->text(), "Bedroom");
  EXPECT_EQ(detail("ac-units-group")->text(), "2");
  EXPECT_TRUE(reported.empty());
}

TEST_F(ListFormTest, EditingTheFormAppliesAtOnceAndRetitlesTheEntry) {
  open({unit("Living", 1), unit("Bedroom", 2)});
  frame->select(1);
  QLineEdit* name = detail("ac-units-name");
  QTest::keyClicks(name, " 2");
  // Two characters are typed and each may report, so the test asks only that there was a report
  // and then reads the last one.
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Living", "Bedroom 2"}));
  EXPECT_EQ(titles(), (QStringList{"Living", "Bedroom 2"}));
  // The same pointer means the same widget. A rebuilt form would lose the cursor and the focus
  // between two keystrokes.
  EXPECT_EQ(detail("ac-units-name"), name) << "the form is not rebuilt by its own change";
  // The group's range ends at 4, so the 9 typed here reaches the report as 4.
  detail("ac-units-group")->clear();
  QTest::keyClicks(detail("ac-units-group"), "9");
  EXPECT_EQ(reported.back()[1].group(), 4) << "clamped by the record's range";
  EXPECT_EQ(reported.back()[1].toJson()["brand"], "kept");
}

TEST_F(ListFormTest, AddingNamesTheItemWithTheKindAndTheNextNumberAndSelectsIt) {
  open({unit("Living", 1), unit("Bedroom", 2)});
  QTest::mouseClick(button("ac-units-add"), Qt::LeftButton);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Living", "Bedroom", "AC Unit 3"}));
  // Two units were there, so the new one gets number 3 in its name and index 2 in the list.
  EXPECT_EQ(frame->selected(), 2u);
  EXPECT_EQ(detail("ac-units-name")->text(), "AC Unit 3");
  EXPECT_EQ(titles().last(), "AC Unit 3");
}

TEST_F(ListFormTest, RemovingTakesTheItemWithoutAQuestionAndSelectsItsNeighbour) {
  open({unit("Living", 1), unit("Bedroom", 2), unit("Office", 3)});
  frame->select(2);
  QTest::mouseClick(button("ac-units-remove"), Qt::LeftButton);
  // One click brings the report at once, with no dialog to answer in between.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Living", "Bedroom"}));
  // The last place, 2, no longer exists, so the selection goes to the new last item at 1. Removing
  // at 0 below leaves the selection at 0, now on the next item.
  EXPECT_EQ(frame->selected(), 1u);
  EXPECT_EQ(detail("ac-units-name")->text(), "Bedroom");
  frame->select(0);
  QTest::mouseClick(button("ac-units-remove"), Qt::LeftButton);
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Bedroom"}));
  EXPECT_EQ(frame->selected(), 0u);
  QTest::mouseClick(button("ac-units-remove"), Qt::LeftButton);
  EXPECT_TRUE(reported.back().empty());
  // With no item left the selection is empty, not 0: Remove is disabled, the empty text appears
  // and the form is hidden.
  EXPECT_EQ(frame->selected(), std::nullopt);
  EXPECT_FALSE(button("ac-units-remove")->isEnabled());
  EXPECT_FALSE(frame->findChild<QLabel*>("ac-units-empty")->isHidden());
  EXPECT_TRUE(frame->detail()->isHidden());
}

TEST_F(ListFormTest, MovingKeepsTheItemSelectedAndStopsAtTheEnds) {
  open({unit("Living", 1), unit("Bedroom", 2), unit("Office", 3)});
  frame->select(1);
  QTest::mouseClick(button("ac-units-move-up"), Qt::LeftButton);
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Bedroom", "Living", "Office"}));
  EXPECT_EQ(frame->selected(), 0u);
  EXPECT_EQ(detail("ac-units-name")->text(), "Bedroom");
  EXPECT_FALSE(button("ac-units-move-up")->isEnabled());
  // Called directly because the button is disabled here. The frame must itself refuse the move and
  // send no report.
  frame->moveSelected(-1);
  EXPECT_EQ(reported.size(), 1u) << "nothing moves past the top";
  frame->select(2);
  frame->moveSelected(+1);
  EXPECT_EQ(reported.size(), 1u) << "nor past the bottom";
  QTest::mouseClick(button("ac-units-move-up"), Qt::LeftButton);
  // Living had slid to index 1 and Office was selected at 2, so moving Office up swaps the two.
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Bedroom", "Office", "Living"}));
  // An edit after the move changes the moved item.
  QTest::keyClicks(detail("ac-units-name"), "!");
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Bedroom", "Office!", "Living"}));
}

TEST_F(ListFormTest, AnEmptyListShowsItsTextUntilTheFirstItemIsAdded) {
  open({});
  EXPECT_EQ(frame->selected(), std::nullopt);
  // Without items this label also serves as the text for having no selection.
  EXPECT_EQ(frame->findChild<QLabel*>("ac-units-empty")->text(), "No indoor units yet");
  EXPECT_FALSE(frame->findChild<QLabel*>("ac-units-empty")->isHidden());
  frame->addItem();
  // Numbering starts at 1 for an empty list.
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"AC Unit 1"}));
  EXPECT_TRUE(frame->findChild<QLabel*>("ac-units-empty")->isHidden());
  EXPECT_EQ(detail("ac-units-name")->text(), "AC Unit 1");
}

// Each item keeps its form: coming back to it shows the fields as they were left, and its edits
// still reach it after it moved.
TEST_F(ListFormTest, ComingBackToAnItemShowsItsFieldsAsTheyWereLeft) {
  open({unit("Living", 1), unit("Bedroom", 2), unit("Office", 3)});
  QLineEdit* group = detail("ac-units-group");
  group->clear();
  QTest::keyClicks(group, "3x");  // no number: the unit keeps its group's default
  QTest::keyClicks(detail("ac-units-name"), " room");
  // Remembered so that switching between items can be shown to add no report.
  const std::size_t reports = reported.size();

  frame->select(1);
  EXPECT_EQ(detail("ac-units-group")->text(), "2");
  EXPECT_EQ(detail("ac-units-name")->text(), "Bedroom");
  frame->select(0);
  EXPECT_EQ(detail("ac-units-group"), group) << "the item's own form again";
  // The field keeps the text as typed, although "3x" is no number the unit could store.
  EXPECT_EQ(detail("ac-units-group")->text(), "3x");
  EXPECT_EQ(detail("ac-units-name")->text(), "Living room");
  EXPECT_EQ(reported.size(), reports) << "coming back reports nothing";

  // Living room goes to index 1 and Bedroom to 0, so the forms must follow their items and not
  // their places.
  frame->moveSelected(+1);
  frame->select(0);
  EXPECT_EQ(detail("ac-units-name")->text(), "Bedroom");
  frame->select(1);
  EXPECT_EQ(detail("ac-units-group")->text(), "3x");
  QTest::keyClicks(detail("ac-units-name"), "!");
  // The form was made when its item stood at index 0. The edit must land at index 1, where the
  // item is now.
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Bedroom", "Living room!", "Office"}));

  // A removed item's form goes with it; the item now in its place shows its own.
  QTest::mouseClick(button("ac-units-remove"), Qt::LeftButton);
  EXPECT_EQ(frame->selected(), 1u);
  EXPECT_EQ(detail("ac-units-name")->text(), "Office");
  // Office has its own 3, not the "3x" of the form that was at this index before.
  EXPECT_EQ(detail("ac-units-group")->text(), "3");
}

// ---- The options of the list editors that ask for them -------------------------------------------

namespace {

// The units known by their ids, with clones, a remove rule, rows of their own, a counted heading and
// a text with its own button while the list is empty.
ListFormSpec<AcUnit> optionedUnits(ClonePlace place, SelectAfterRemove afterRemove) {
  // Extends the plain specification. The caller picks only where a clone goes and what is selected
  // after a removal.
  ListFormSpec<AcUnit> spec = acUnits();
  // The three values are the row's text, its icon and whether it is greyed. A unit in group 1 gets
  // the star, one in group 4 is greyed.
  spec.row = [](const AcUnit& unit, std::size_t index) {
    return ListRow{std::to_string(index + 1) + ". " + unit.name(), unit.group() == 1 ? "star" : "",
                   unit.group() == 4};
  };
  // Copies through JSON so that the brand comes along, then replaces id and name. The list passed
  // in does not hold the clone yet: with three units the id is "copy-3".
  spec.clone = [](const AcUnit& source, const std::vector<AcUnit>& items) {
    return AcUnit::fromJson(source.toJson())
        .with(&AcUnit::id, "copy-" + std::to_string(items.size()))
        .with(&AcUnit::name, source.name() + " copy");
  };
  spec.clonePlace = place;
  spec.afterRemove = afterRemove;
  // Asked with the list as it stands before the removal, so the list cannot shrink below two items
  // by removing.
  spec.removable = [](const std::vector<AcUnit>& items) { return items.size() > 2; };
  spec.countHeading = [](std::size_t count) { return "Units (" + std::to_string(count) + ")"; };
  spec.emptyListText = "No units yet";
  spec.emptyListButton = "Add the first unit";
  // The ids become part of the row, form and field names. They begin with "ac-unit-" themselves,
  // hence doubled names such as "ac-unit-ac-unit-Living-name".
  spec.id = [](const AcUnit& unit) { return unit.id(); };
  spec.formNames = "ac-unit-form-";
  spec.fieldNames = "ac-unit-";
  spec.look.wordedButtons = true;
  return spec;
}

class ListFormOptionsTest : public ListFormTest {
 protected:
  void openWith(std::vector<AcUnit> units, ClonePlace place = ClonePlace::AfterSource,
                SelectAfterRemove afterRemove = SelectAfterRemove::SamePlace) {
    frame = std::make_unique<ListForm<AcUnit>>(
        optionedUnits(place, afterRemove), std::move(units),
        [this](const std::vector<AcUnit>& next) { reported.push_back(next); });
  }
  QListWidget* list() const { return frame->findChild<QListWidget*>("ac-units-list"); }
  // The row's name is kept as item data, since a list item is no widget and has no object name.
  QStringList rowNames() const {
    QStringList out;
    for (int i = 0; i < list()->count(); ++i) out << list()->item(i)->data(Qt::UserRole).toString();
    return out;
  }
};

}  // namespace

TEST_F(ListFormOptionsTest, RowsAreTheOwnersWithTheirIconsGreyingAndNames) {
  openWith({unit("Living", 1), unit("Bedroom", 4)});
  EXPECT_EQ(titles(), (QStringList{"1. Living", "2. Bedroom"}));
  EXPECT_EQ(rowNames(), (QStringList{"ac-units-row-ac-unit-Living", "ac-units-row-ac-unit-Bedroom"}));
  EXPECT_FALSE(list()->item(0)->icon().isNull());
  EXPECT_TRUE(list()->item(1)->icon().isNull());
  // No brush means the item takes the list's normal text colour; a greyed row has a brush of its
  // own.
  EXPECT_EQ(list()->item(0)->foreground().style(), Qt::NoBrush);
  EXPECT_NE(list()->item(1)->foreground().style(), Qt::NoBrush) << "greyed";
  EXPECT_EQ(frame->findChild<QLabel*>("ac-units-heading")->text(), "Units (2)");
  EXPECT_EQ(button("ac-units-add")->text(), "Add");
  EXPECT_EQ(button("ac-units-move-up")->text(), "Up");
  EXPECT_EQ(button("ac-units-move-down")->text(), "Down");
  // The item's form and fields are named by its id.
  EXPECT_NE(frame->findChild<FormView*>("ac-unit-form-ac-unit-Living"), nullptr);
  EXPECT_EQ(detail("ac-unit-ac-unit-Living-name")->text(), "Living");
  QTest::keyClicks(detail("ac-unit-ac-unit-Living-name"), "!");
  EXPECT_EQ(titles().first(), "1. Living!") << "the row follows the edit";
}

TEST_F(ListFormOptionsTest, CloneGoesAfterItsSourceOrAtTheEndAndIsSelected) {
  struct Case {
    ClonePlace place;
    std::size_t source;
    std::vector<std::string> names;
    std::size_t selected;
  };
  // Cloning index 0 puts the copy at 1 with AfterSource but at 3 with AtEnd. For the last unit the
  // copy goes to the end with AfterSource too.
  const std::vector<Case> cases = {
      {ClonePlace::AfterSource, 0, {"Living", "Living copy", "Bedroom", "Office"}, 1},
      {ClonePlace::AfterSource, 2, {"Living", "Bedroom", "Office", "Office copy"}, 3},
      {ClonePlace::AtEnd, 0, {"Living", "Bedroom", "Office", "Living copy"}, 3},
  };
  for (const Case& c : cases) {
    // Each case counts its own reports, while the record lives as long as the fixture.
    reported.clear();
    openWith({unit("Living", 1), unit("Bedroom", 2), unit("Office", 3)}, c.place);
    frame->select(c.source);
    QTest::mouseClick(button("ac-units-clone"), Qt::LeftButton);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(lastNames(), c.names);
    EXPECT_EQ(frame->selected(), c.selected);
    // Looks at the selected index, so it also shows that the selection is on the clone and not on
    // its source.
    EXPECT_EQ(reported.back()[c.selected].id(), "copy-3");
    EXPECT_EQ(reported.back()[c.selected].toJson()["brand"], "kept");
    EXPECT_EQ(frame->findChild<QLabel*>("ac-units-heading")->text(), "Units (4)");
  }
  reported.clear();
  openWith({});
  EXPECT_FALSE(button("ac-units-clone")->isEnabled()) << "nothing to clone";
  // Calls past the disabled button: without a selection the frame must do nothing.
  frame->cloneSelected();
  EXPECT_TRUE(reported.empty());
}

TEST_F(ListFormOptionsTest, RemoveFollowsTheOwnersRuleAndItsSelectionRule) {
  struct Case {
    SelectAfterRemove rule;
    std::size_t removed;
    std::vector<std::string> names;
    std::size_t selected;
  };
  // With SamePlace, removing index 1 of three leaves 1 selected, now Office, while removing index
  // 2 falls back to 1. With First it is 0 whichever was removed.
  const std::vector<Case> cases = {
      {SelectAfterRemove::SamePlace, 0, {"Bedroom", "Office"}, 0},
      {SelectAfterRemove::SamePlace, 1, {"Living", "Office"}, 1},
      {SelectAfterRemove::SamePlace, 2, {"Living", "Bedroom"}, 1},
      {SelectAfterRemove::First, 2, {"Living", "Bedroom"}, 0},
      {SelectAfterRemove::First, 1, {"Living", "Office"}, 0},
  };
  for (const Case& c : cases) {
    reported.clear();
    openWith({unit("Living", 1), unit("Bedroom", 2), unit("Office", 3)}, ClonePlace::AfterSource, c.rule);
    frame->select(c.removed);
    EXPECT_TRUE(button("ac-units-remove")->isEnabled());
    QTest::mouseClick(button("ac-units-remove"), Qt::LeftButton);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(lastNames(), c.names);
    EXPECT_EQ(frame->selected(), c.selected);
    // Two items left: Remove is not offered, and asking removes nothing.
    EXPECT_FALSE(button("ac-units-remove")->isEnabled());
    // Two items do not pass the owner's rule of more than two, and the frame must ask it here as
    // well as for the button.
    frame->removeSelected();
    EXPECT_EQ(reported.size(), 1u);
  }
}

TEST_F(ListFormOptionsTest, AnEmptyListShowsItsTextAndAButtonThatAddsTheFirstItem) {
  openWith({});
  auto* text = frame->findChild<QLabel*>("ac-units-empty-list");
  auto* add = frame->findChild<QPushButton*>("ac-units-empty-add");
  ASSERT_NE(text, nullptr);
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(text->text(), "No units yet");
  EXPECT_EQ(add->text(), "Add the first unit");
  // The frame is never shown in this test, so visibility is asked relative to it.
  EXPECT_TRUE(text->isVisibleTo(frame.get()));
  EXPECT_TRUE(list()->isHidden());
  EXPECT_EQ(frame->findChild<QLabel*>("ac-units-heading")->text(), "Units (0)");
  QTest::mouseClick(add, Qt::LeftButton);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"AC Unit 1"}));
  EXPECT_FALSE(text->isVisibleTo(frame.get()));
  // The text and the list take turns: the first item hides the one and brings back the other.
  EXPECT_FALSE(list()->isHidden());
  EXPECT_EQ(frame->findChild<QLabel*>("ac-units-heading")->text(), "Units (1)");
}

// Text typed in an item's field, number or not, is there when the item is selected again, after
// other items were added, cloned, moved and removed.
TEST_F(ListFormOptionsTest, EachIdKeepsItsFieldsTextWhileTheFrameLives) {
  openWith({unit("Living", 1), unit("Bedroom", 2), unit("Office", 3)});
  QLineEdit* group = detail("ac-unit-ac-unit-Living-group");
  group->clear();
  QTest::keyClicks(group, "2x");
  frame->select(2);
  // The copy of Office goes to index 3 and is selected; the move then brings it to 2, giving
  // Living, Bedroom, Office copy, Office.
  QTest::mouseClick(button("ac-units-clone"), Qt::LeftButton);
  frame->moveSelected(-1);
  frame->select(1);
  // Removes Bedroom, which the rule allows with four items. Office ends at index 2 again, behind
  // its copy.
  QTest::mouseClick(button("ac-units-remove"), Qt::LeftButton);
  frame->select(0);
  // The very same field, so the form was kept through the changes rather than rebuilt from the
  // unit.
  EXPECT_EQ(detail("ac-unit-ac-unit-Living-group"), group);
  EXPECT_EQ(group->text(), "2x");
  frame->select(2);
  ASSERT_NE(detail("ac-unit-ac-unit-Office-group"), nullptr);
  EXPECT_EQ(detail("ac-unit-ac-unit-Office-group")->text(), "3");
}

// Items known by their ids may name their fields without the id: every item's form has the same
// names, and only the selected item's form is in the frame.
TEST_F(ListFormOptionsTest, FieldsNamedWithoutTheIdFindTheSelectedItemsForm) {
  ListFormSpec<AcUnit> spec = optionedUnits(ClonePlace::AfterSource, SelectAfterRemove::SamePlace);
  // Written without the dash at the end: the field's name is joined on with one, giving
  // "ac-unit-name".
  spec.fieldNames = "ac-unit";
  spec.idInFieldNames = false;
  frame = std::make_unique<ListForm<AcUnit>>(
      std::move(spec), std::vector<AcUnit>{unit("Living", 1), unit("Bedroom", 2)},
      [this](const std::vector<AcUnit>& next) { reported.push_back(next); });
  EXPECT_NE(frame->findChild<FormView*>("ac-unit-form-ac-unit-Living"), nullptr);
  EXPECT_EQ(detail("ac-unit-name")->text(), "Living");
  QTest::keyClicks(detail("ac-unit-name"), "!");
  frame->select(1);
  // Exactly one match means that the form of the unselected unit has left the frame. Otherwise a
  // lookup by name could return the wrong item's field.
  EXPECT_EQ(frame->findChildren<QLineEdit*>("ac-unit-name").size(), 1);
  EXPECT_EQ(detail("ac-unit-name")->text(), "Bedroom");
  frame->select(0);
  EXPECT_EQ(detail("ac-unit-name")->text(), "Living!");
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back()[0].name(), "Living!");
}

// Two items with one id (a project file may hold them): each is shown and edited in a form of its own,
// also after the other one is removed.
TEST_F(ListFormOptionsTest, ItemsThatShareAnIdAreEachEditedInTheirOwnForm) {
  ListFormSpec<AcUnit> spec = optionedUnits(ClonePlace::AfterSource, SelectAfterRemove::SamePlace);
  spec.fieldNames = "ac-unit";
  spec.idInFieldNames = false;
  // Both units get the id "twin", so only the name tells them apart.
  const auto twin = [](const char* name) { return AcUnit::fromJson({{"id", "twin"}, {"name", name}}); };
  frame = std::make_unique<ListForm<AcUnit>>(
      std::move(spec), std::vector<AcUnit>{twin("Hall"), twin("Attic"), unit("Office", 3)},
      [this](const std::vector<AcUnit>& next) { reported.push_back(next); });
  frame->select(1);
  EXPECT_EQ(detail("ac-unit-name")->text(), "Attic");
  QTest::keyClicks(detail("ac-unit-name"), "!");
  ASSERT_FALSE(reported.empty());
  // Only the second twin may change. A form chosen by the id alone would be the same one for both
  // and could edit Hall.
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Hall", "Attic!", "Office"}));
  frame->select(0);
  EXPECT_EQ(detail("ac-unit-name")->text(), "Hall");
  QTest::mouseClick(button("ac-units-remove"), Qt::LeftButton);
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Attic!", "Office"}));
  // Removing Hall must not take along the other twin's form, which still holds the edited name.
  EXPECT_EQ(detail("ac-unit-name")->text(), "Attic!");
  QTest::keyClicks(detail("ac-unit-name"), "?");
  // The remaining twin moved from index 1 to 0, and its form has to write to the new place.
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Attic!?", "Office"}));
}

}  // namespace list_form_test
