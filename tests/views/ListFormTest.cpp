#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

#include "models/AcUnit.h"
#include "views/forms/Controls.h"
#include "views/forms/ListForm.h"

using namespace orbisane;
using namespace orbisane::forms;

namespace {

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

  QStringList titles() const {
    QStringList out;
    auto* list = frame->findChild<QListWidget*>("ac-units-list");
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  QToolButton* button(const char* name) const { return frame->findChild<QToolButton*>(name); }
  QLineEdit* detail(const char* name) const { return frame->findChild<QLineEdit*>(name); }
  std::vector<std::string> lastNames() const {
    std::vector<std::string> names;
    for (const AcUnit& u : reported.back()) names.push_back(u.name());
    return names;
  }

  std::unique_ptr<ListForm<AcUnit>> frame;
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
  EXPECT_FALSE(button("ac-units-move-up")->isEnabled());
  EXPECT_TRUE(button("ac-units-move-down")->isEnabled());
  EXPECT_TRUE(reported.empty());
}

TEST_F(ListFormTest, SelectingAnotherItemShowsItsForm) {
  open({unit("Living", 1), unit("Bedroom", 2)});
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
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Living", "Bedroom 2"}));
  EXPECT_EQ(titles(), (QStringList{"Living", "Bedroom 2"}));
  EXPECT_EQ(detail("ac-units-name"), name) << "the form is not rebuilt by its own change";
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
  EXPECT_EQ(frame->selected(), 2u);
  EXPECT_EQ(detail("ac-units-name")->text(), "AC Unit 3");
  EXPECT_EQ(titles().last(), "AC Unit 3");
}

TEST_F(ListFormTest, RemovingTakesTheItemWithoutAQuestionAndSelectsItsNeighbour) {
  open({unit("Living", 1), unit("Bedroom", 2), unit("Office", 3)});
  frame->select(2);
  QTest::mouseClick(button("ac-units-remove"), Qt::LeftButton);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Living", "Bedroom"}));
  EXPECT_EQ(frame->selected(), 1u);
  EXPECT_EQ(detail("ac-units-name")->text(), "Bedroom");
  frame->select(0);
  QTest::mouseClick(button("ac-units-remove"), Qt::LeftButton);
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Bedroom"}));
  EXPECT_EQ(frame->selected(), 0u);
  QTest::mouseClick(button("ac-units-remove"), Qt::LeftButton);
  EXPECT_TRUE(reported.back().empty());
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
  frame->moveSelected(-1);
  EXPECT_EQ(reported.size(), 1u) << "nothing moves past the top";
  frame->select(2);
  frame->moveSelected(+1);
  EXPECT_EQ(reported.size(), 1u) << "nor past the bottom";
  QTest::mouseClick(button("ac-units-move-up"), Qt::LeftButton);
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Bedroom", "Office", "Living"}));
  // An edit after the move changes the moved item.
  QTest::keyClicks(detail("ac-units-name"), "!");
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Bedroom", "Office!", "Living"}));
}

TEST_F(ListFormTest, AnEmptyListShowsItsTextUntilTheFirstItemIsAdded) {
  open({});
  EXPECT_EQ(frame->selected(), std::nullopt);
  EXPECT_EQ(frame->findChild<QLabel*>("ac-units-empty")->text(), "No indoor units yet");
  EXPECT_FALSE(frame->findChild<QLabel*>("ac-units-empty")->isHidden());
  frame->addItem();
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
  const std::size_t reports = reported.size();

  frame->select(1);
  EXPECT_EQ(detail("ac-units-group")->text(), "2");
  EXPECT_EQ(detail("ac-units-name")->text(), "Bedroom");
  frame->select(0);
  EXPECT_EQ(detail("ac-units-group"), group) << "the item's own form again";
  EXPECT_EQ(detail("ac-units-group")->text(), "3x");
  EXPECT_EQ(detail("ac-units-name")->text(), "Living room");
  EXPECT_EQ(reported.size(), reports) << "coming back reports nothing";

  frame->moveSelected(+1);
  frame->select(0);
  EXPECT_EQ(detail("ac-units-name")->text(), "Bedroom");
  frame->select(1);
  EXPECT_EQ(detail("ac-units-group")->text(), "3x");
  QTest::keyClicks(detail("ac-units-name"), "!");
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Bedroom", "Living room!", "Office"}));

  // A removed item's form goes with it; the item now in its place shows its own.
  QTest::mouseClick(button("ac-units-remove"), Qt::LeftButton);
  EXPECT_EQ(frame->selected(), 1u);
  EXPECT_EQ(detail("ac-units-name")->text(), "Office");
  EXPECT_EQ(detail("ac-units-group")->text(), "3");
}
