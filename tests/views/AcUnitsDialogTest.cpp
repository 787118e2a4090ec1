// The indoor units dialog: the make's intro line and groups, a new unit by its position, Clone placed
// right after its source, Remove's selection, Up and Down, rows by position with the name fallback,
// a unit in a group the make does not offer shown without being changed, the text of each unit kept,
// and the whole list reaching the owner after every change while the closing controls only close.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "support/TempHome.h"
#include "views/WidgetLookup.h"
#include "views/energy/AcUnitsDialog.h"
#include "views/forms/ListForm.h"

namespace ac_units_dialog_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::typeOver;
using orbisane::views::energy::AcUnitsDialog;
using orbisane::views::energy::AcUnitsRequest;

namespace {

// Drives the indoor units dialog through its named widgets and checks both what it shows and what
// it reports to its owner. Opening it hands over a make, a list of units and a callback that
// stores each reported list, so the number of stored lists tells how many changes were made and
// the last one is the current state. The tests then press buttons, type or pick entries and
// compare rows, editor fields and reported units. Position decides the number of a row and the
// defaults of a new unit, while the id tells units apart.
AcUnit unit(const char* id, const char* name, int group = 1, int unitInGroup = 0, const char* location = "") {
  return AcUnit{}
      .with(&AcUnit::id, id)
      .with(&AcUnit::name, name)
      .with(&AcUnit::group, group)
      .with(&AcUnit::unitInGroup, unitInGroup)
      .with(&AcUnit::location, location);
}

class AcUnitsDialogTest : public ::testing::Test {
 public:
  // Can be called again within a test: the reports are cleared and the previous dialog is
  // replaced, so each make or closing control starts afresh.
  void open(std::vector<AcUnit> units, const char* make = "daikin") {
    reported.clear();
    AcUnitsRequest request{{make}, std::move(units), {}, nullptr, [this](const std::vector<AcUnit>& next) {
                             reported.push_back(next);
                           }};
    dialog = std::make_unique<AcUnitsDialog>(request);
    dialog->show();
    settle();
  }
  // Runs the queue a few times, so that events posted while handling others are run too.
  static void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  QLineEdit* line(const char* field) { return childNamed<QLineEdit>(*dialog, QString("ac-unit-") + field); }
  QComboBox* box(const char* field) { return childNamed<QComboBox>(*dialog, QString("ac-unit-") + field); }
  void type(const char* field, const QString& text) { typeOver(*dialog, QString("ac-unit-") + field, text); }
  // Picking the entry that is already shown changes no index and so sets off no change signal; a
  // test has to pick a different one.
  void pick(const char* field, const QString& entry) {
    QComboBox* combo = box(field);
    // An unknown entry gives -1, which would clear the box. The failed check leaves this helper
    // only, and the test itself goes on.
    ASSERT_NE(combo->findText(entry), -1) << entry.toStdString();
    combo->setCurrentIndex(combo->findText(entry));
  }
  // Goes through click(), which does nothing on a disabled button. It finds tool buttons only, so
  // Cancel and Save, which are push buttons, need their own lookup.
  void press(const char* button) { childNamed<QToolButton>(*dialog, QString("ac-units-") + button)->click(); }
  QToolButton* button(const char* name) {
    return childNamed<QToolButton>(*dialog, QString("ac-units-") + name);
  }
  std::vector<std::string> rows() {
    std::vector<std::string> texts;
    auto* list = childNamed<QListWidget>(*dialog, "ac-units-list");
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
    return texts;
  }
  // Reads the dialog's own list, whereas reported holds what the owner was told.
  std::vector<std::string> ids() {
    std::vector<std::string> list;
    for (const AcUnit& u : dialog->list().items()) list.push_back(u.id());
    return list;
  }
  QString heading() { return childNamed<QLabel>(*dialog, "ac-units-heading")->text(); }
  std::vector<std::string> entries(const char* field) {
    std::vector<std::string> texts;
    QComboBox* combo = box(field);
    for (int i = 0; i < combo->count(); ++i) texts.push_back(combo->itemText(i).toStdString());
    return texts;
  }

  orbisane::testing::TempHome home;
  std::unique_ptr<AcUnitsDialog> dialog;
  // One whole list per change, oldest first; empty as long as nothing was changed since open().
  std::vector<std::vector<AcUnit>> reported;
};

TEST_F(AcUnitsDialogTest, AnEmptyListShowsTheCountAndTheTextAndAddMakesTheFirstUnit) {
  open({});
  EXPECT_EQ(dialog->windowTitle(), "Indoor Units Editor");
  EXPECT_EQ(heading(), "UNITS (0)");
  EXPECT_EQ(childNamed<QLabel>(*dialog, "ac-units-empty")->text(), "Select or add an indoor unit.");
  // Asked relative to the dialog, so the answer does not depend on whether the dialog itself is on
  // the screen.
  EXPECT_FALSE(button("clone")->isVisibleTo(dialog.get()));
  EXPECT_FALSE(dialog->selectedId().has_value());
  press("add");
  ASSERT_EQ(reported.size(), 1U);
  const AcUnit& added = reported.back().at(0);
  EXPECT_EQ(added.name(), "AC Unit-1");
  EXPECT_EQ(added.group(), 1);
  EXPECT_EQ(added.unitInGroup(), 0);
  EXPECT_EQ(dialog->selectedId(), added.id());
  EXPECT_EQ(heading(), "UNITS (1)");
  EXPECT_EQ(childNamed<QLabel>(*dialog, "ac-units-editor-title")->text(), "INDOOR UNIT DETAILS");
  // The address is the group, a dash and the unit in two digits: group 1, unit 0 gives "1-00".
  EXPECT_EQ(line("address")->text(), "1-00");
}

TEST_F(AcUnitsDialogTest, TheSeventeenthUnitStartsGroupTwo) {
  std::vector<AcUnit> units;
  // Indexes 0 to 15 fill group 1, so the unit added at index 16 falls to group 2, unit 0.
  for (int i = 0; i < 16; ++i) units.push_back(createAcUnit(i, units));
  open(units);
  press("add");
  const AcUnit& added = reported.back().at(16);
  EXPECT_EQ(added.name(), "AC Unit-17");
  EXPECT_EQ(added.address(), "2-00");
  EXPECT_EQ(line("address")->text(), "2-00");
}

TEST_F(AcUnitsDialogTest, CloneCopiesTheUnitRightAfterItWithANewIdAndSelectsIt) {
  open({unit("u1", "Hall", 2, 5, "Ground floor"), unit("u2", "Office")});
  // Opening selects the first unit, so Clone works on u1 without a selection made here.
  EXPECT_EQ(dialog->selectedId(), "u1");
  press("clone");
  ASSERT_EQ(reported.size(), 1U);
  const std::vector<AcUnit>& units = reported.back();
  ASSERT_EQ(units.size(), 3U);
  EXPECT_EQ(units[1].name(), "Hall copy");
  EXPECT_EQ(units[1].group(), 2);
  // The copy keeps group and unit as well, so it has the same address as its source until someone
  // changes it.
  EXPECT_EQ(units[1].unitInGroup(), 5);
  EXPECT_EQ(units[1].location(), "Ground floor");
  EXPECT_NE(units[1].id(), "u1");
  // rfind with start 0 can match at the beginning only, so this checks the prefix of the new id.
  EXPECT_EQ(units[1].id().rfind("ac-unit-", 0), 0U);
  EXPECT_EQ(units[2].id(), "u2");
  EXPECT_EQ(dialog->selectedId(), units[1].id());
  EXPECT_EQ(rows(), (std::vector<std::string>{"1 - Hall", "2 - Hall copy", "3 - Office"}));
}

TEST_F(AcUnitsDialogTest, RemoveSelectsTheUnitAtItsPlaceOrTheLastOrNone) {
  open({unit("u1", "A"), unit("u2", "B"), unit("u3", "C")});
  // B goes from index 1 and C moves into its place and is selected. Removing C leaves no unit at
  // index 1, so the last one, A, is selected; removing A leaves no selection.
  dialog->list().select(1);
  press("remove");
  EXPECT_EQ(ids(), (std::vector<std::string>{"u1", "u3"}));
  EXPECT_EQ(dialog->selectedId(), "u3");
  press("remove");
  EXPECT_EQ(dialog->selectedId(), "u1");
  press("remove");
  EXPECT_FALSE(dialog->selectedId().has_value());
  EXPECT_TRUE(reported.back().empty());
  // One report for each of the three removals; selecting the unit added none.
  EXPECT_EQ(reported.size(), 3U);
  EXPECT_EQ(heading(), "UNITS (0)");
}

// After the second of three units is gone, the new one lands at index 2 again and gets the same
// defaults as the unit once created there: "AC Unit-3" and the same address. Names and addresses
// may therefore repeat, and code that looks up a unit has to use the id.
TEST_F(AcUnitsDialogTest, AUnitAddedAfterARemovalRepeatsTheNameAndAddressOfItsPosition) {
  open({createAcUnit(0), createAcUnit(1), createAcUnit(2)});
  dialog->list().select(1);
  press("remove");
  press("add");
  const std::vector<AcUnit>& units = reported.back();
  ASSERT_EQ(units.size(), 3U);
  EXPECT_EQ(units[1].name(), "AC Unit-3");
  EXPECT_EQ(units[2].name(), "AC Unit-3");
  EXPECT_EQ(units[2].address(), units[1].address());
  EXPECT_NE(units[2].id(), units[1].id());
  EXPECT_EQ(rows(), (std::vector<std::string>{"1 - AC Unit-1", "2 - AC Unit-3", "3 - AC Unit-3"}));
}

TEST_F(AcUnitsDialogTest, UpAndDownMoveTheSelectedUnitAndRowsAreNumberedByPosition) {
  open({createAcUnit(0), createAcUnit(1), createAcUnit(2)});
  // The last unit cannot go down. Two moves up bring it to the front, where moving up is disabled
  // in turn.
  dialog->list().select(2);
  settle();
  EXPECT_FALSE(button("move-down")->isEnabled());
  EXPECT_TRUE(button("move-up")->isEnabled());
  press("move-up");
  press("move-up");
  EXPECT_FALSE(button("move-up")->isEnabled());
  // The number before the dash is the place in the list; the name moves with its unit and keeps
  // its old number.
  EXPECT_EQ(rows(), (std::vector<std::string>{"1 - AC Unit-3", "2 - AC Unit-1", "3 - AC Unit-2"}));
  EXPECT_EQ(reported.size(), 2U);
  press("move-down");
  EXPECT_EQ(rows(), (std::vector<std::string>{"1 - AC Unit-1", "2 - AC Unit-3", "3 - AC Unit-2"}));
  EXPECT_EQ(reported.back()[1].name(), "AC Unit-3");
}

TEST_F(AcUnitsDialogTest, AnEmptiedNameReadsByItsPositionAndEachUnitKeepsItsText) {
  open({unit("u1", "Hall"), unit("u2", "Office"), unit("u3", "Lab")});
  dialog->list().select(2);
  type("name", "");
  // The record keeps the empty name. The fallback "AC Unit-3", made from the position, appears in
  // the row but is not written back.
  EXPECT_EQ(reported.back()[2].name(), "");
  EXPECT_EQ(rows()[2], "3 - AC Unit-3");
  type("location", "Attic ");
  // The trailing space is kept, so text is reported as typed and not trimmed.
  EXPECT_EQ(reported.back()[2].location(), "Attic ");
  // Going to another unit and back shows that the editor reloads its fields from the selected
  // unit, and that the emptied name comes back empty and not as the fallback.
  dialog->list().select(0);
  EXPECT_EQ(line("name")->text(), "Hall");
  dialog->list().select(2);
  EXPECT_EQ(line("name")->text(), "");
  EXPECT_EQ(line("location")->text(), "Attic ");
}

TEST_F(AcUnitsDialogTest, GroupsFollowTheMakeAndUnitsShowTwoDigits) {
  struct Case {
    const char* make;
    std::vector<std::string> groups;
    const char* intro;  // its beginning
  };
  const Case cases[] = {
      {"daikin",
       {"Group 1", "Group 2", "Group 3", "Group 4"},
       "Configure the indoor units polled from the Daikin"},
      {"lg",
       {"Module 1", "Module 2", "Module 3", "Module 4"},
       "Configure the indoor units polled from the LG"},
      {"samsung", {"Group 1", "Group 2", "Group 3"}, "Configure the indoor units polled from the Samsung"},
      {"toshiba",
       {"Group 1", "Group 2", "Group 3", "Group 4"},
       "Configure the indoor units polled from the Toshiba"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.make);
    open({unit("u1", "Hall", 1, 7)}, c.make);
    EXPECT_EQ(entries("group"), c.groups);
    EXPECT_TRUE(childNamed<QLabel>(*dialog, "ac-units-intro")->text().startsWith(c.intro));
    // The unit numbers are the same sixteen for each make; what differs is the groups and their
    // wording, with three groups for Samsung and "Module" for LG.
    const std::vector<std::string> units = entries("unit");
    ASSERT_EQ(units.size(), 16U);
    EXPECT_EQ(units.front(), "00");
    EXPECT_EQ(units.back(), "15");
    EXPECT_EQ(box("unit")->currentText(), "07");
  }
}

TEST_F(AcUnitsDialogTest, AUnitInAGroupTheMakeDoesNotOfferIsShownWithoutBeingChanged) {
  open({unit("u1", "Roof", 4, 2)}, "samsung");
  // Samsung has no group 4, so the box falls back to its first entry while the address line still
  // tells the real group.
  EXPECT_EQ(box("group")->currentText(), "Group 1");
  EXPECT_EQ(line("address")->text(), "4-02");
  settle();
  EXPECT_TRUE(reported.empty());
  // Changing the unit number must write that field alone. If the group were taken from its box
  // too, the unit would move from group 4 to group 1 unnoticed.
  pick("unit", "09");
  EXPECT_EQ(reported.back()[0].group(), 4);
  EXPECT_EQ(reported.back()[0].unitInGroup(), 9);
  EXPECT_EQ(line("address")->text(), "4-09");
  // Only a group picked by hand replaces the stored one; the unit number 9 picked before stays.
  pick("group", "Group 3");
  EXPECT_EQ(reported.back()[0].group(), 3);
  EXPECT_EQ(line("address")->text(), "3-09");
}

TEST_F(AcUnitsDialogTest, SelectingOnlySelectsAndTheClosingControlsOnlyClose) {
  for (const char* closer : {"cancel", "save", "close"}) {
    SCOPED_TRACE(closer);
    open({unit("u1", "Hall"), unit("u2", "Office")});
    dialog->list().select(1);
    dialog->list().select(0);
    settle();
    // Selecting loads the editor's fields, and that must not be taken for typing and reported as a
    // change.
    EXPECT_TRUE(reported.empty());
    type("name", "Lobby");
    // Taken after typing, since the typing itself reports; what counts is that closing adds
    // nothing to it.
    const std::size_t before = reported.size();
    if (std::string(closer) == "close") {
      press("close");
    } else {
      QTest::mouseClick(childNamed<QPushButton>(*dialog, QString("ac-units-") + closer), Qt::LeftButton);
    }
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(reported.size(), before);
    // The typed name had already reached the owner, so Cancel does not take it back and Save has
    // nothing more to send.
    EXPECT_EQ(reported.back()[0].name(), "Lobby");
  }
}

}  // namespace

}  // namespace ac_units_dialog_test
