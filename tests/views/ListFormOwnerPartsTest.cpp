// The list editor with the owner's own parts: no tool buttons, the list's width, entries and a detail
// made by the owner, and a list the owner replaces.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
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

namespace list_form_owner_parts_test {

using namespace orbisane;
using namespace orbisane::forms;

namespace {

// The id is built from the name, so units with different names also have different ids.
AcUnit unit(const std::string& name, int group) {
  return AcUnit::fromJson({{"id", "ac-unit-" + name}, {"name", name}, {"group", group}, {"brand", "kept"}});
}

std::vector<std::string> namesOf(const std::vector<AcUnit>& units) {
  std::vector<std::string> names;
  for (const AcUnit& u : units) names.push_back(u.name());
  return names;
}

// The plain specification that the tests start from and change one option at a time. It sets no id
// function, no clone and no heading.
ListFormSpec<AcUnit> units() {
  ListFormSpec<AcUnit> spec;
  spec.key = "ac-units";
  spec.form = {
      row(&AcUnit::name, "Name", textField(), "The unit's name in the AC panel."),
      row(&AcUnit::group, "Group", numberField(), "The unit's group on the bus, 1 to 4."),
  };
  spec.title = [](const AcUnit& unit) { return unit.name(); };
  // The number is the new item's place counted from 1: added to a list of one unit, it is named
  // "AC Unit 2".
  spec.newItem = [](std::size_t number) {
    return AcUnit{}.with(&AcUnit::name, numberedName("AC Unit", number));
  };
  // Shown while no item is selected. The text for a list without items is a separate option,
  // emptyListText.
  spec.emptyText = "Choose a unit";
  return spec;
}

// A list editor over the units, the owner's parts counted and every report recorded.
class ListFormOwnerPartsTest : public ::testing::Test {
 protected:
  // Replaces the frame of an earlier case, but leaves what was recorded in reported. The callback
  // holds this fixture, so the frame must not outlive it.
  void open(ListFormSpec<AcUnit> spec, std::vector<AcUnit> items) {
    frame = std::make_unique<ListForm<AcUnit>>(
        std::move(spec), std::move(items),
        [this](const std::vector<AcUnit>& next) { reported.push_back(next); });
  }
  // Entries that are buttons named by the unit, and a detail that is a label with its name.
  ListFormSpec<AcUnit> ownParts() {
    ListFormSpec<AcUnit> spec = units();
    spec.rowWidget = [](const AcUnit& unit, std::size_t index) {
      // The index counts from 0 and the text from 1, so the first entry reads "1 Living". The
      // object name leaves the index out, so a test finds the button wherever its unit stands.
      auto* button = new QPushButton(QString::fromStdString(std::to_string(index + 1) + " " + unit.name()));
      button->setObjectName(QString::fromStdString("unit-" + unit.name()));
      return button;
    };
    // Counts its calls, which lets a test tell a detail that was kept from one that was made again
    // with the same text.
    spec.detail = [this](const AcUnit& unit) {
      ++detailsMade;
      auto* label = new QLabel(QString::fromStdString(unit.name()));
      label->setObjectName(QString::fromStdString("unit-detail-" + unit.name()));
      return label;
    };
    return spec;
  }
  QListWidget* list() const { return frame->findChild<QListWidget*>("ac-units-list"); }
  // Gives the label's text only when exactly one detail is in the frame. Otherwise it gives the
  // count, so a detail left behind reads "2 details" and fails the comparison with a unit's name.
  QString ownDetail() const {
    const QList<QLabel*> shown = frame->findChildren<QLabel*>(QRegularExpression("^unit-detail-"));
    return shown.size() == 1 ? shown.front()->text() : QString("%1 details").arg(shown.size());
  }

  std::unique_ptr<ListForm<AcUnit>> frame;
  // One entry per report, each the whole list as it was after the change, the newest last.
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
  // A width of 0 leaves the frame its default of 220, and an empty button text leaves the button
  // out.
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
    // findChild also finds hidden widgets, so without tools the four buttons must not exist at
    // all.
    for (const char* name : {"ac-units-add", "ac-units-remove", "ac-units-move-up", "ac-units-move-down"})
      EXPECT_EQ(frame->findChild<QToolButton*>(name) != nullptr, c.tools) << name;
    EXPECT_EQ(frame->findChild<QPushButton*>("ac-units-empty-add") != nullptr, !c.emptyButton.empty());
    EXPECT_EQ(frame->findChild<QLabel*>("ac-units-empty-list")->text(), "No units yet");
    // The width is that of the panel around the list, not of the list widget itself.
    EXPECT_EQ(list()->parentWidget()->width(), c.shownWidth);
  }
}

TEST_F(ListFormOwnerPartsTest, TheOwnersEntriesSelectTheirItemsWhenPressed) {
  open(ownParts(), {unit("Living", 1), unit("Bedroom", 2), unit("Office", 3)});
  frame->show();
  ASSERT_EQ(list()->count(), 3);
  EXPECT_EQ(list()->itemWidget(list()->item(1))->objectName(), "unit-Bedroom");
  EXPECT_TRUE(list()->item(1)->text().isEmpty()) << "the owner's widget stands in place of the text";
  // The frame opens on Living, so starting with Office makes each of the three presses move the
  // selection.
  for (const char* pressed : {"unit-Office", "unit-Living", "unit-Bedroom"}) {
    SCOPED_TRACE(pressed);
    // A push button takes the mouse press for itself, so the list's own click handling does not
    // select the row. The frame has to turn the press into a selection.
    QTest::mouseClick(frame->findChild<QPushButton*>(pressed), Qt::LeftButton);
    EXPECT_EQ(QString("unit-") + ownDetail(), pressed);
    // The list's row, the frame's index and the detail must agree after each press.
    EXPECT_EQ(list()->itemWidget(list()->item(static_cast<int>(*frame->selected())))->objectName(), pressed);
    EXPECT_EQ(list()->currentRow(), static_cast<int>(*frame->selected()));
  }
  // Selecting is not an edit, so the owner hears nothing of it.
  EXPECT_TRUE(reported.empty());
}

TEST_F(ListFormOwnerPartsTest, TheOwnersDetailIsMadeAnewOnEachSelectionInPlaceOfTheForm) {
  open(ownParts(), {unit("Living", 1), unit("Bedroom", 2)});
  // Opening selects the first item, which already makes one detail.
  EXPECT_EQ(detailsMade, 1);
  EXPECT_EQ(ownDetail(), "Living");
  EXPECT_TRUE(frame->detail()->isHidden()) << "no form";
  EXPECT_EQ(frame->findChild<QLineEdit*>("ac-units-name"), nullptr);
  frame->select(1);
  EXPECT_EQ(ownDetail(), "Bedroom");
  // Selecting the item already shown is not skipped: one detail from opening and one from each
  // select call make 3.
  frame->select(1);
  EXPECT_EQ(detailsMade, 3) << "the shown item's detail is made anew";
  EXPECT_EQ(ownDetail(), "Bedroom");
  frame->select(std::nullopt);
  // Clearing the selection takes the last detail out of the frame and makes no new one.
  EXPECT_EQ(ownDetail(), "0 details");
  EXPECT_FALSE(frame->findChild<QLabel*>("ac-units-empty")->isHidden());
}

// The selection is kept by index, not by unit. With item 2 selected and two items left, it falls
// back to index 1 and one detail is made; with none left it is empty and none is made.
TEST_F(ListFormOwnerPartsTest, TheOwnersListKeepsTheSelectionInPlaceAndReportsNothing) {
  struct Case {
    const char* why;
    std::size_t selected;
    std::vector<AcUnit> next;
    std::optional<std::size_t> selectedAfter;
    int detailsMadeAfter;  // made anew only when the selection moved
  };
  // In the renamed case the index stays 1, so the detail is not made again and the owner has to
  // refresh it for the new name.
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
    // Opening and selecting have already made details, so the count starts again just before the
    // list is replaced.
    detailsMade = 0;
    frame->setItems(c.next);
    EXPECT_EQ(namesOf(frame->items()), namesOf(c.next));
    ASSERT_EQ(list()->count(), static_cast<int>(c.next.size()));
    for (std::size_t i = 0; i < c.next.size(); ++i)
      EXPECT_EQ(list()->itemWidget(list()->item(static_cast<int>(i)))->objectName(),
                QString::fromStdString("unit-" + c.next[i].name()));
    EXPECT_EQ(frame->selected(), c.selectedAfter);
    // Qt reports row -1 when no row is current, which must go with an empty selection in the
    // frame.
    EXPECT_EQ(list()->currentRow(), c.selectedAfter ? static_cast<int>(*c.selectedAfter) : -1);
    EXPECT_EQ(detailsMade, c.detailsMadeAfter);
    // Nothing clears the reports between cases, so this covers the opening, selecting and
    // replacing of the earlier cases too.
    EXPECT_TRUE(reported.empty());
  }
}

// An item edited in place remakes its own entry only: a keystroke in a list of hundreds stays cheap.
TEST_F(ListFormOwnerPartsTest, AnItemReplacedInPlaceRemakesOnlyItsOwnEntry) {
  open(ownParts(), {unit("Living", 1), unit("Bedroom", 2), unit("Office", 3)});
  frame->select(1);
  // A QPointer turns null when its widget is deleted. A plain pointer could not show that, and a
  // new widget might even get the old address.
  const auto entry = [this](int row) { return QPointer<QWidget>(list()->itemWidget(list()->item(row))); };
  const QPointer<QWidget> first = entry(0), second = entry(1), third = entry(2);
  frame->setItems({unit("Living", 1), unit("Den", 2), unit("Office", 3)});
  // The test runs no event loop, so widgets waiting for deletion go only when these events are
  // sent by hand. Without this the second entry would still be alive below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a retired entry goes later
  EXPECT_EQ(entry(0), first);
  EXPECT_EQ(entry(2), third);
  EXPECT_TRUE(second.isNull());
  EXPECT_EQ(entry(1)->objectName(), "unit-Den");
  EXPECT_EQ(frame->selected(), std::optional<std::size_t>(1));
  // Another shape (an item added) lists them all anew.
  frame->setItems({unit("Living", 1), unit("Den", 2), unit("Office", 3), unit("Hall", 4)});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Living itself did not change, yet its entry was replaced because the number of items did.
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(list()->count(), 4);
}

// An item's form takes the owner's new values as the base of its next edit, with what is typed in it.
TEST_F(ListFormOwnerPartsTest, AFormTakesTheOwnersNewItemAndKeepsItsTypedText) {
  open(units(), {unit("Living", 1), unit("Bedroom", 2)});
  frame->select(1);
  QLineEdit* group = frame->findChild<QLineEdit*>("ac-units-group");
  group->selectAll();
  QTest::keyClicks(group, "x");
  // The keystroke in the group field may have reported a change, so the record is cleared to count
  // only what follows.
  reported.clear();
  frame->setItems({unit("Living", 1), unit("Den", 3)});
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(frame->findChild<QLineEdit*>("ac-units-group"), group) << "the form stays";
  // The owner's new group is 3, but the field keeps the "x" that was typed.
  EXPECT_EQ(group->text(), "x");
  QTest::keyClicks(frame->findChild<QLineEdit*>("ac-units-name"), "!");
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(namesOf(reported.back()), (std::vector<std::string>{"Living", "Bedroom!"}))
      << "the name field keeps its text; the edit goes onto the new item";
  // The group comes from the owner's new item: neither the old 2 nor the unreadable "x" in the
  // field gets into the report.
  EXPECT_EQ(reported.back()[1].group(), 3);
}

TEST_F(ListFormOwnerPartsTest, TheAddButtonBesideTheHeadingAndTheItemsButtonsUnderTheListWhileSelected) {
  struct Case {
    const char* why;
    bool besideHeading;
    bool moveButtons;
  };
  const std::vector<Case> cases = {
      {"icons over the list", false, true},
      {"icons over the list without moving", false, false},
      {"add by the heading, the rest under the list", true, false},
      {"add by the heading, moving too", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ListFormSpec<AcUnit> spec = units();
    spec.look.addText = "Add Unit";
    spec.look.addBesideHeading = c.besideHeading;
    spec.look.moveButtons = c.moveButtons;
    spec.countHeading = [](std::size_t count) { return "UNITS (" + std::to_string(count) + ")"; };
    // Setting a clone function is what the clone button checked below depends on; the button
    // itself is not pressed here.
    spec.clone = [](const AcUnit& source, const std::vector<AcUnit>&) { return source; };
    open(spec, {unit("Living", 1)});
    frame->resize(600, 400);
    // isVisible is true only when the ancestors are shown as well, so the frame has to be on
    // screen for the checks below.
    frame->show();
    auto* add = frame->findChild<QToolButton*>("ac-units-add");
    auto* heading = frame->findChild<QLabel*>("ac-units-heading");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->toolTip(), "Add Unit");
    // Sharing a parent with the heading stands for being in its row. With the icons over the list
    // the parents must differ.
    EXPECT_EQ(add->parentWidget() == heading->parentWidget(), c.besideHeading) << "in the heading's row";
    for (const char* name : {"ac-units-move-up", "ac-units-move-down"})
      EXPECT_EQ(frame->findChild<QToolButton*>(name) != nullptr, c.moveButtons) << name;
    auto* clone = frame->findChild<QToolButton*>("ac-units-clone");
    auto* remove = frame->findChild<QToolButton*>("ac-units-remove");
    EXPECT_EQ(remove->parentWidget()->y() > list()->y(), c.besideHeading) << "under the list";
    EXPECT_EQ(remove->text() == "Remove", c.besideHeading) << "worded";
    EXPECT_TRUE(clone->isVisible());
    add->click();
    EXPECT_EQ(heading->text(), "UNITS (2)");
    // One unit was there, so the added one takes number 2. It goes to the end and is selected.
    EXPECT_EQ(namesOf(frame->items()), (std::vector<std::string>{"Living", "AC Unit 2"}));
    frame->select(std::nullopt);
    // Under the list, the item's buttons disappear when nothing is selected. Over the list they
    // stay in sight.
    EXPECT_EQ(clone->isVisible(), !c.besideHeading);
    EXPECT_EQ(remove->isVisible(), !c.besideHeading);
    EXPECT_TRUE(add->isVisible());
    frame->select(0);
    EXPECT_TRUE(remove->isVisible());
    remove->click();
    // Living was selected again before the removal, so the added unit is the one left.
    EXPECT_EQ(namesOf(frame->items()), (std::vector<std::string>{"AC Unit 2"}));
  }
}

TEST_F(ListFormOwnerPartsTest, TheOwnersWidgetStandsOverTheListAndTheEmptyTextsTakeItsNames) {
  struct Case {
    const char* why;
    std::string emptyListName;
    std::string noSelectionName;
    QString shownEmptyList;
    QString shownNoSelection;
  };
  // An empty name keeps the default one built from the key.
  const std::vector<Case> cases = {
      {"the frame's names", "", "", "ac-units-empty-list", "ac-units-empty"},
      {"the owner's names", "units-none-yet", "units-pick-one", "units-none-yet", "units-pick-one"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ListFormSpec<AcUnit> spec = units();
    spec.emptyListText = "No units yet";
    spec.look.emptyListName = c.emptyListName;
    spec.look.noSelectionName = c.noSelectionName;
    spec.countHeading = [](std::size_t count) { return "UNITS (" + std::to_string(count) + ")"; };
    // Made anew for each case: the frame takes the widget in as a child and deletes it when the
    // next case replaces the frame.
    auto* search = new QLineEdit;
    search->setObjectName("unit-search");
    spec.look.aboveList = search;
    open(spec, {});
    frame->resize(600, 400);
    frame->show();
    ASSERT_EQ(frame->findChild<QLineEdit*>("unit-search"), search);
    EXPECT_TRUE(search->isVisible());
    auto* heading = frame->findChild<QLabel*>("ac-units-heading");
    EXPECT_EQ(search->parentWidget(), heading->parentWidget()) << "on the list's side";
    // The two y values can be compared because both widgets have the same parent.
    EXPECT_LT(search->y(), heading->y());
    EXPECT_EQ(frame->findChild<QLabel*>(c.shownEmptyList)->text(), "No units yet");
    EXPECT_TRUE(frame->findChild<QLabel*>(c.shownEmptyList)->isVisible());
    EXPECT_EQ(frame->findChild<QLabel*>(c.shownNoSelection)->text(), "Choose a unit");
    // With no items there is also no selection, so both texts are visible at the same time.
    EXPECT_TRUE(frame->findChild<QLabel*>(c.shownNoSelection)->isVisible());
  }
}

TEST_F(ListFormOwnerPartsTest, ReplacingTheItemsLeavesTheFocusInTheOwnersDetail) {
  ListFormSpec<AcUnit> spec = ownParts();
  // Replaces the label with a field that can hold the focus.
  spec.detail = [](const AcUnit& unit) {
    auto* field = new QLineEdit(QString::fromStdString(unit.name()));
    field->setObjectName("unit-field");
    return field;
  };
  open(spec, {unit("Living", 1), unit("Bedroom", 2)});
  frame->show();
  // A widget has the focus only while its window is the active one.
  QApplication::setActiveWindow(frame.get());
  auto* field = frame->findChild<QLineEdit*>("unit-field");
  field->setFocus();
  // Stops here if the focus was never gained, since the check after the replacement would then say
  // nothing about losing it.
  ASSERT_TRUE(field->hasFocus());
  // Renames the selected unit, so its entry button is made again while the field has the focus.
  // The selection stays at 0, so the detail and the field pointer stay valid.
  frame->setItems({unit("Lounge", 1), unit("Bedroom", 2)});
  EXPECT_TRUE(field->hasFocus()) << "not on the entry's own button";
  // Shows that the entry really was replaced, so the focus check above did cover a remade button.
  EXPECT_EQ(list()->itemWidget(list()->item(0))->objectName(), "unit-Lounge");
}

}  // namespace list_form_owner_parts_test
