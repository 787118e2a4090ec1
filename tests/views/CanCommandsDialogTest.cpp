// The CAN commands dialog: adding from the empty list, the rows and the heading's count, each field
// and what it stores, the clone rule and removing, every change handed over at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "views/WidgetLookup.h"
#include "views/can/CanCommandsDialog.h"
#include "views/forms/ListForm.h"

namespace can_commands_dialog_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::typeOver;
using orbisane::views::can::CanCommandsDialog;
using orbisane::views::can::CanCommandsRequest;

namespace {

// The CAN id and data are the same for each command built here; the clone test relies on these
// values when it checks what was copied.
CanCommand command(const char* id, const char* name, const char* trigger = "") {
  return CanCommand::fromJson(Json{{"id", id},
                                   {"name", name},
                                   {"canId", "7DF"},
                                   {"data", "02 01 {u8}"},
                                   {"triggerGroupAddress", trigger}});
}

// Every list the dialog hands over is kept in handed, so tests can check both the latest state and
// how often a change was reported.
struct CommandsDialogTest : ::testing::Test {
  void open(std::vector<CanCommand> items) {
    // The callback writes into this fixture. Since dialog is the last member it is destroyed
    // first, while handed still exists.
    CanCommandsRequest request{std::move(items), {}, nullptr, [this](const std::vector<CanCommand>& next) {
                                 handed.push_back(next);
                               }};
    // Opening again replaces the previous dialog, which lets one test run several cases in turn.
    dialog = std::make_unique<CanCommandsDialog>(request);
    dialog->show();
  }
  std::vector<std::string> rows() {
    std::vector<std::string> texts;
    auto* list = childNamed<QListWidget>(*dialog, "can-commands-list");
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
    return texts;
  }
  void press(const char* name) { QTest::mouseClick(childNamed<QWidget>(*dialog, name), Qt::LeftButton); }
  // Needs at least one change to have been handed over. The reference is into handed, so it may
  // not be kept across a further change.
  const std::vector<CanCommand>& last() { return handed.back(); }

  std::vector<std::vector<CanCommand>> handed;
  std::unique_ptr<CanCommandsDialog> dialog;
};

TEST_F(CommandsDialogTest, TheFirstCommandIsAddedFromTheEmptyList) {
  open({});
  EXPECT_EQ(childNamed<QLabel>(*dialog, "can-commands-heading")->text(), "COMMANDS (0)");
  EXPECT_FALSE(childNamed<QWidget>(*dialog, "can-commands-remove")->isVisible());
  EXPECT_EQ(childNamed<QPushButton>(*dialog, "can-commands-add-first")->text(), "Add the first one");
  press("can-commands-add-first");
  // One press gives one handover, with the complete new list and not just the added command.
  ASSERT_EQ(handed.size(), 1U);
  ASSERT_EQ(last().size(), 1U);
  EXPECT_EQ(last()[0].name(), "CAN command 1");
  EXPECT_FALSE(last()[0].id().empty());
  EXPECT_EQ(childNamed<QLabel>(*dialog, "can-commands-heading")->text(), "COMMANDS (1)");
  EXPECT_EQ(rows(), std::vector<std::string>{"1 - CAN command 1"});
  // The field is filled without a click on the row, so the new command is selected as soon as it
  // is added.
  EXPECT_EQ(childNamed<QLineEdit>(*dialog, "can-command-name")->text(), "CAN command 1");
}

TEST_F(CommandsDialogTest, EachFieldStoresWhatTheRuleSays) {
  struct FieldCase {
    const char* field;
    const char* typed;
    // Points to the accessor of the field under test, so a single loop can read a different member
    // for each case.
    ReadOnly<std::string> CanCommand::*member;
    const char* stored;
  };
  const std::vector<FieldCase> cases = {
      {"can-command-name", " Start ", &CanCommand::name, " Start "},
      {"can-command-can-id", " 18FF50E5 ", &CanCommand::canId, "18FF50E5"},
      {"can-command-data", "01 0A {u16be}", &CanCommand::data, "01 0A {u16be}"},
      {"can-command-trigger", "2/1/3", &CanCommand::triggerGroupAddress, "2/1/3"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.field);
    // Drops the lists of the previous case, so that the check below can't pass on an old change.
    handed.clear();
    open({command("can-command-1", "Stop"), command("can-command-2", "Go")});
    typeOver(*dialog, c.field, c.typed);
    ASSERT_FALSE(handed.empty());
    // The inner parentheses are required, because a call binds more tightly than the member
    // pointer operator.
    EXPECT_EQ((last()[0].*c.member)(), c.stored);
    EXPECT_EQ(last()[1].name(), "Go");
    // The field still shows what was typed, spaces included, even where the stored value was
    // trimmed.
    EXPECT_EQ(childNamed<QLineEdit>(*dialog, c.field)->text(), c.typed);
  }
}

TEST_F(CommandsDialogTest, RowsNameTheNumberAndTheNameOrTheNumberAlone) {
  open({command("can-command-1", "Stop"), command("can-command-2", "")});
  // Numbers count from 1. An unnamed command gets "Command" and its number instead of a dash with
  // nothing behind it.
  EXPECT_EQ(rows(), (std::vector<std::string>{"1 - Stop", "Command 2"}));
  EXPECT_EQ(childNamed<QLabel>(*dialog, "can-commands-heading")->text(), "COMMANDS (2)");
}

TEST_F(CommandsDialogTest, ACloneHasANewIdACopyNameAndNoTrigger) {
  open({command("can-command-1", "Stop", "1/1/1"), command("can-command-2", "Go")});
  // Nothing was selected by hand, so cloning "Stop" also shows that the dialog opens with its
  // first command selected.
  press("can-commands-clone");
  ASSERT_EQ(last().size(), 3U);
  // The copy goes to the end of the list, after "Go", and not next to its source.
  const CanCommand& copy = last()[2];
  EXPECT_NE(copy.id(), "can-command-1");
  EXPECT_EQ(copy.name(), "Stop copy");
  EXPECT_EQ(copy.canId(), "7DF");
  EXPECT_EQ(copy.data(), "02 01 {u8}");
  // The source is triggered by 1/1/1; the copy starts without a trigger, so the two don't share
  // one address.
  EXPECT_EQ(copy.triggerGroupAddress(), "");
  EXPECT_EQ(childNamed<QLineEdit>(*dialog, "can-command-name")->text(), "Stop copy");
}

TEST_F(CommandsDialogTest, RemovingSelectsTheFirstAndTheLastLeavesTheAddButton) {
  open({command("can-command-1", "A"), command("can-command-2", "B"), command("can-command-3", "C")});
  // Choosing the middle command makes the result telling: removing B leaves A and C, and the
  // selection goes back to index 0 instead of staying at 1.
  dialog->list().select(1);
  press("can-commands-remove");
  ASSERT_EQ(last().size(), 2U);
  EXPECT_EQ(last()[1].name(), "C");
  EXPECT_EQ(dialog->list().selected(), std::optional<std::size_t>(0));
  // These two presses remove A and then C, each time the first one left, until the list is empty.
  press("can-commands-remove");
  press("can-commands-remove");
  EXPECT_TRUE(last().empty());
  EXPECT_TRUE(childNamed<QWidget>(*dialog, "can-commands-add-first")->isVisible());
  // With nothing left to copy, the clone button is hidden along with the switch back to the button
  // for a first command.
  EXPECT_FALSE(childNamed<QWidget>(*dialog, "can-commands-clone")->isVisible());
}

}  // namespace

}  // namespace can_commands_dialog_test
