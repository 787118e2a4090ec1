// The list editor with the owner's own parts: no tool buttons, the list's width, entries and a detail
// made by the owner, and a list the owner replaces.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/AcUnit.h"
#include "views/forms/Controls.h"
#include "views/forms/ListForm.h"

using namespace orbisane;
using namespace orbisane::forms;

namespace {

AcUnit unit(const std::string& name, int group) {
  return AcUnit::fromJson({{"id", "ac-unit-" + name}, {"name", name}, {"group", group}, {"brand", "kept"}});
}

std::vector<std::string> namesOf(const std::vector<AcUnit>& units) {
  std::vector<std::string> names;
  for (const AcUnit& u : units) names.push_back(u.name());
  return names;
}

ListFormSpec<AcUnit> units() {
  ListFormSpec<AcUnit> spec;
  spec.key = "ac-units";
  spec.form = {
      row(&AcUnit::name, "Name", textField(), "The unit's name in the AC panel."),
      row(&AcUnit::group, "Group", numberField(), "The unit's group on the bus, 1 to 4."),
  };
  spec.title = [](const AcUnit& unit) { return unit.name(); };
  spec.newItem = [](std::size_t number) {
    return AcUnit{}.with(&AcUnit::name, numberedName("AC Unit", number));
  };
  spec.emptyText = "Choose a unit";
  return spec;
}

// A list editor over the units, the owner's parts counted and every report recorded.
class ListFormOwnerPartsTest : public ::testing::Test {
 protected:
  void open(ListFormSpec<AcUnit> spec, std::vector<AcUnit> items) {
    frame = std::make_unique<ListForm<AcUnit>>(
        std::move(spec), std::move(items),
        [this](const std::vector<AcUnit>& next) { reported.push_back(next); });
  }
  // Entries that are buttons named by the unit, and a detail that is a label with its name.
  ListFormSpec<AcUnit> ownParts() {
    ListFormSpec<AcUnit> spec = units();
    spec.rowWidget = [](const AcUnit& unit, std::size_t index) {
      auto* button = new QPushButton(QString::fromStdString(std::to_string(index + 1) + " " + unit.name()));
      button->setObjectName(QString::fromStdString("unit-" + unit.name()));
      return button;
    };
    spec.detail = [this](const AcUnit& unit) {
      ++detailsMade;
      auto* label = new QLabel(QString::fromStdString(unit.name()));
      label->setObjectName(QString::fromStdString("unit-detail-" + unit.name()));
      return label;
    };
    return spec;
  }
  QListWidget* list() const { return frame->findChild<QListWidget*>("ac-units-list"); }
  QString ownDetail() const {
    const QList<QLabel*> shown = frame->findChildren<QLabel*>(QRegularExpression("^unit-detail-"));
    return shown.size() == 1 ? shown.front()->text() : QString("%1 details").arg(shown.size());
  }

  std::unique_ptr<ListForm<AcUnit>> frame;
  std::vector<std::vector<AcUnit>> reported;
  int detailsMade = 0;
};

}  // namespace

TEST_F(ListFormOwnerPartsTest, WithoutToolsTheListHasNoButtonsAndItsOwnWidth) {
  struct Case {
    bool tools;
    int width;
    std::string emptyButton;
    int shownWidth;
  };
  const std::vector<Case> cases = {
      {true, 0, "Add", 220},
      {false, 280, "", 280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tools);
    ListFormSpec<AcUnit> spec = units();
    spec.look.tools = c.tools;
    spec.look.listWidth = c.width;
    spec.emptyListText = "No units yet";
    spec.emptyListButton = c.emptyButton;
    open(spec, {});
    for (const char* name : {"ac-units-add", "ac-units-remove", "ac-units-move-up", "ac-units-move-down"})
      EXPECT_EQ(frame->findChild<QToolButton*>(name) != nullptr, c.tools) << name;
    EXPECT_EQ(frame->findChild<QPushButton*>("ac-units-empty-add") != nullptr, !c.emptyButton.empty());
    EXPECT_EQ(frame->findChild<QLabel*>("ac-units-empty-list")->text(), "No units yet");
    EXPECT_EQ(list()->parentWidget()->width(), c.shownWidth);
  }
}

TEST_F(ListFormOwnerPartsTest, TheOwnersEntriesSelectTheirItemsWhenPressed) {
  open(ownParts(), {unit("Living", 1), unit("Bedroom", 2), unit("Office", 3)});
  frame->show();
  ASSERT_EQ(list()->count(), 3);
  EXPECT_EQ(list()->itemWidget(list()->item(1))->objectName(), "unit-Bedroom");
  EXPECT_TRUE(list()->item(1)->text().isEmpty()) << "the owner's widget stands in place of the text";
  for (const char* pressed : {"unit-Office", "unit-Living", "unit-Bedroom"}) {
    SCOPED_TRACE(pressed);
    QTest::mouseClick(frame->findChild<QPushButton*>(pressed), Qt::LeftButton);
    EXPECT_EQ(QString("unit-") + ownDetail(), pressed);
    EXPECT_EQ(list()->itemWidget(list()->item(static_cast<int>(*frame->selected())))->objectName(), pressed);
    EXPECT_EQ(list()->currentRow(), static_cast<int>(*frame->selected()));
  }
  EXPECT_TRUE(reported.empty());
}

TEST_F(ListFormOwnerPartsTest, TheOwnersDetailIsMadeAnewOnEachSelectionInPlaceOfTheForm) {
  open(ownParts(), {unit("Living", 1), unit("Bedroom", 2)});
  EXPECT_EQ(detailsMade, 1);
  EXPECT_EQ(ownDetail(), "Living");
  EXPECT_TRUE(frame->detail()->isHidden()) << "no form";
  EXPECT_EQ(frame->findChild<QLineEdit*>("ac-units-name"), nullptr);
  frame->select(1);
  EXPECT_EQ(ownDetail(), "Bedroom");
  frame->select(1);
  EXPECT_EQ(detailsMade, 3) << "the shown item's detail is made anew";
  EXPECT_EQ(ownDetail(), "Bedroom");
  frame->select(std::nullopt);
  EXPECT_EQ(ownDetail(), "0 details");
  EXPECT_FALSE(frame->findChild<QLabel*>("ac-units-empty")->isHidden());
}

TEST_F(ListFormOwnerPartsTest, TheOwnersListKeepsTheSelectionInPlaceAndReportsNothing) {
  struct Case {
    const char* why;
    std::size_t selected;
    std::vector<AcUnit> next;
    std::optional<std::size_t> selectedAfter;
    int detailsMadeAfter;  // made anew only when the selection moved
  };
  const std::vector<Case> cases = {
      {"renamed in place", 1, {unit("Living", 1), unit("Den", 2), unit("Office", 3)}, 1, 0},
      {"one added", 0, {unit("Living", 1), unit("Bedroom", 2), unit("Office", 3), unit("Hall", 1)}, 0, 0},
      {"the last one gone", 2, {unit("Living", 1), unit("Bedroom", 2)}, 1, 1},
      {"all gone", 1, {}, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    open(ownParts(), {unit("Living", 1), unit("Bedroom", 2), unit("Office", 3)});
    frame->select(c.selected);
    detailsMade = 0;
    frame->setItems(c.next);
    EXPECT_EQ(namesOf(frame->items()), namesOf(c.next));
    ASSERT_EQ(list()->count(), static_cast<int>(c.next.size()));
    for (std::size_t i = 0; i < c.next.size(); ++i)
      EXPECT_EQ(list()->itemWidget(list()->item(static_cast<int>(i)))->objectName(),
                QString::fromStdString("unit-" + c.next[i].name()));
    EXPECT_EQ(frame->selected(), c.selectedAfter);
    EXPECT_EQ(list()->currentRow(), c.selectedAfter ? static_cast<int>(*c.selectedAfter) : -1);
    EXPECT_EQ(detailsMade, c.detailsMadeAfter);
    EXPECT_TRUE(reported.empty());
  }
}

// An item's form takes the owner's new values as the base of its next edit, with what is typed in it.
TEST_F(ListFormOwnerPartsTest, AFormTakesTheOwnersNewItemAndKeepsItsTypedText) {
  open(units(), {unit("Living", 1), unit("Bedroom", 2)});
  frame->select(1);
  QLineEdit* group = frame->findChild<QLineEdit*>("ac-units-group");
  group->selectAll();
  QTest::keyClicks(group, "x");
  reported.clear();
  frame->setItems({unit("Living", 1), unit("Den", 3)});
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(frame->findChild<QLineEdit*>("ac-units-group"), group) << "the form stays";
  EXPECT_EQ(group->text(), "x");
  QTest::keyClicks(frame->findChild<QLineEdit*>("ac-units-name"), "!");
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(namesOf(reported.back()), (std::vector<std::string>{"Living", "Bedroom!"}))
      << "the name field keeps its text; the edit goes onto the new item";
  EXPECT_EQ(reported.back()[1].group(), 3);
}
