// The virtual inputs dialog's list: the heading and rows, Add, Clone, Remove, Up and Down with their
// enabling and selection, each change handed over whole, and each input keeping what was typed in it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "views/NetworkInputsDialogFixture.h"
#include "views/netio/DataFormatDialog.h"

namespace network_inputs_dialog_list_test {

using namespace orbisane;
using orbisane::testing::networkInput;
using orbisane::testing::NetworkInputsDialogTest;
using orbisane::testing::typeOver;

namespace {

// The ids are fixed, so a second call gives the same inputs again. The middle one carries a
// preview value, a nested parameter and a response path, which a clone must bring along.
std::vector<NetworkInput> three() {
  return {networkInput("nio-input-a", "A"),
          networkInput("nio-input-b", "B",
                       Json{{"previewValue", 21.5},
                            {"requestParameters", Json::array({Json{{"id", "p1"}, {"name", "city"}}})},
                            {"responsePath", "data.x"}}),
          networkInput("nio-input-c", "C")};
}

// With nothing selected, the buttons that act on a selection are hidden, not just disabled, and
// the hint takes the form's place. Add stays visible, as it needs no selection.
TEST_F(NetworkInputsDialogTest, OpeningWithNoInputsShowsTheEmptyPane) {
  open({});
  EXPECT_EQ(named<QLabel>("network-inputs-heading")->text(), "VIRTUAL INPUTS (0)");
  EXPECT_TRUE(rows().isEmpty());
  EXPECT_TRUE(shown("network-inputs-add"));
  for (const char* name : {"network-inputs-clone", "network-inputs-remove", "network-inputs-move-up",
                           "network-inputs-move-down"}) {
    EXPECT_FALSE(shown(name)) << name;
  }
  EXPECT_EQ(named<QLabel>("network-inputs-empty")->text(), "Select or add a virtual input to edit.");
  EXPECT_TRUE(shown("network-inputs-empty"));
  EXPECT_EQ(named<QToolButton>("network-inputs-add")->toolTip(), "Add");
  EXPECT_TRUE(handed.empty());
}

TEST_F(NetworkInputsDialogTest, AddOnAnEmptyListMakesAnHttpInputAndHandsItOver) {
  open({});
  click("network-inputs-add");
  EXPECT_EQ(rows(), QStringList{"1 - Virtual input"});
  ASSERT_EQ(handed.size(), 1U);
  ASSERT_EQ(last().size(), 1U);
  EXPECT_EQ(last()[0].mode(), "http-request");
  // The default separator is two characters, a backslash and the letter n, not a line break.
  EXPECT_EQ(last()[0].separator(), "\\n");
  EXPECT_EQ(dialog->selectedId(), last()[0].id());
  for (const char* name : {"network-input-url", "network-input-http-method", "network-input-refresh-seconds"})
    EXPECT_TRUE(shown(name)) << name;
  // The form's object name ends in the input's id, so finding it shows that the form on screen was
  // built for the new input.
  EXPECT_NE(dialog->findChild<QWidget*>(QString::fromStdString("network-input-form-" + last()[0].id())),
            nullptr);
  // A second Add must hand over once more, give an id of its own and move the selection to the new
  // last row.
  click("network-inputs-add");
  ASSERT_EQ(handed.size(), 2U);
  EXPECT_EQ(rows(), (QStringList{"1 - Virtual input", "2 - Virtual input"}));
  EXPECT_NE(last()[0].id(), last()[1].id());
  EXPECT_EQ(dialog->selectedId(), last()[1].id());
}

// "+" shows the new input's detail from its top, its name taking the keys, whatever the pane showed.
TEST_F(NetworkInputsDialogTest, ANewInputOpensAtItsTopWithItsNameTakingTheKeys) {
  open({networkInput("in-1", "Weather")});
  // Focus within the dialog depends on its window being active, and the name field is expected to
  // take it.
  QApplication::setActiveWindow(dialog.get());
  dialog->resize(dialog->width(), 420);  // the detail is taller than its pane
  // Lets the pending resize and layout events run, so that the scroll bar has its new range.
  QTest::qWait(0);
  auto* scroll = named<QScrollArea>("network-inputs-editor-scroll");
  ASSERT_NE(scroll, nullptr);
  QScrollBar* bar = scroll->verticalScrollBar();
  // If the detail fitted its pane, the bar would rest at 0 anyway and the check after Add would
  // prove nothing.
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum());
  click("network-inputs-add");
  EXPECT_EQ(bar->value(), 0);
  auto* focused = qobject_cast<QLineEdit*>(dialog->focusWidget());
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->objectName(), "network-input-name");
  QTest::keyClicks(focused, "Tariff");
  ASSERT_EQ(last().size(), 2U);
  EXPECT_EQ(last()[1].name(), "Tariff");
}

// One action on the list A, B, C: the row selected before it, the button pressed, and the names
// and selection expected after it.
struct ListCase {
  const char* why;
  std::size_t selected;  // before the action
  const char* button;
  std::vector<std::string> names;  // handed after it
  std::optional<std::size_t> selectedAfter;
};

// A clone goes straight after its source and takes the selection: cloning row 1 selects row 2.
// After a removal the selection keeps its index, which now holds the next input, unless the end
// was removed: removing row 2 of three selects row 1. A moved input takes the selection with it.
TEST_F(NetworkInputsDialogTest, CloneRemoveAndMoveAsATable) {
  const std::vector<ListCase> cases = {
      {"clone the second", 1, "network-inputs-clone", {"A", "B", "B copy", "C"}, 2},
      {"clone the last", 2, "network-inputs-clone", {"A", "B", "C", "C copy"}, 3},
      {"remove the first", 0, "network-inputs-remove", {"B", "C"}, 0},
      {"remove the middle", 1, "network-inputs-remove", {"A", "C"}, 1},
      {"remove the last", 2, "network-inputs-remove", {"A", "B"}, 1},
      {"up from the second", 1, "network-inputs-move-up", {"B", "A", "C"}, 0},
      {"down from the first", 0, "network-inputs-move-down", {"B", "A", "C"}, 1},
      {"down from the second", 1, "network-inputs-move-down", {"A", "C", "B"}, 2},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.why);
    // Each action changes the list, so each case starts from a fresh dialog.
    open(three());
    dialog->list().select(c.selected);
    const std::string movedId = three()[c.selected].id();
    click(c.button);
    // Exactly one hand-over: the action reports the list once, and selecting a row before it
    // reports nothing.
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_EQ(names(), c.names);
    EXPECT_EQ(dialog->list().selected(), c.selectedAfter);
    EXPECT_EQ(named<QLabel>("network-inputs-heading")->text().toStdString(),
              "VIRTUAL INPUTS (" + std::to_string(c.names.size()) + ")");
    // Just the two move buttons keep the same input selected; after a clone or removal the
    // selection is on another id.
    if (std::string(c.button).find("-move-") != std::string::npos) {
      EXPECT_EQ(dialog->selectedId(), movedId) << "the moved input stays selected";
    }
  }
}

TEST_F(NetworkInputsDialogTest, UpAndDownAreEnabledAwayFromTheEnds) {
  open(three());
  const struct {
    std::size_t selected;
    bool up, down;
  } cases[] = {{0, false, true}, {1, true, true}, {2, true, false}};
  for (const auto& c : cases) {
    dialog->list().select(c.selected);
    EXPECT_EQ(named<QToolButton>("network-inputs-move-up")->isEnabled(), c.up) << c.selected;
    EXPECT_EQ(named<QToolButton>("network-inputs-move-down")->isEnabled(), c.down) << c.selected;
  }
  dialog->list().select(0);
  // QAbstractButton::click does nothing on a disabled button, so the list must not be handed over.
  click("network-inputs-move-up");
  EXPECT_TRUE(handed.empty()) << "nothing moves past the top";
}

TEST_F(NetworkInputsDialogTest, ACloneFollowsItsSourceWithItsParametersAndPreviewValue) {
  open(three());
  dialog->list().select(1);
  click("network-inputs-clone");
  const NetworkInput& copy = last()[2];
  EXPECT_NE(copy.id(), "nio-input-b");
  // rfind with position 0 can match at the start alone, so this tests for the prefix.
  EXPECT_EQ(copy.id().rfind("nio-input-", 0), 0U);
  EXPECT_EQ(copy.toJson()["previewValue"], 21.5);
  ASSERT_EQ(copy.requestParameters().size(), 1U);
  EXPECT_EQ(copy.requestParameters()[0].name(), "city");
  EXPECT_EQ(copy.responsePath(), "data.x");
  EXPECT_EQ(dialog->selectedId(), copy.id());
  EXPECT_EQ(last()[1].id(), "nio-input-b") << "the source stays as it was";
}

TEST_F(NetworkInputsDialogTest, AnEmptyNameShowsTheFallbackAndStaysEmpty) {
  open({networkInput("nio-input-a", "A"), networkInput("nio-input-e", "")});
  EXPECT_EQ(rows(), (QStringList{"1 - A", "2 - Virtual input"}));
  dialog->list().select(1);
  click("network-inputs-clone");
  EXPECT_EQ(last()[1].name(), "");
  // The suffix is added to the stored name, not to the fallback shown in the row. An empty name
  // gives " copy" with its leading space, hence the two spaces in "3 -  copy".
  EXPECT_EQ(last()[2].name(), " copy");
  EXPECT_EQ(rows(), (QStringList{"1 - A", "2 - Virtual input", "3 -  copy"}));
  typeOver(*dialog, "network-input-name", "");
  EXPECT_EQ(last()[2].name(), "");
  EXPECT_EQ(rows()[2], "3 - Virtual input");
}

// After the last input goes, the selection is an empty optional and not index 0, and the pane
// returns to its hint.
TEST_F(NetworkInputsDialogTest, RemovingTheOnlyInputLeavesNoSelectionAndAnEmptyList) {
  open({networkInput("nio-input-a", "A")});
  click("network-inputs-remove");
  ASSERT_EQ(handed.size(), 1U);
  EXPECT_TRUE(last().empty());
  EXPECT_FALSE(dialog->list().selected().has_value());
  EXPECT_TRUE(shown("network-inputs-empty"));
  EXPECT_FALSE(shown("network-inputs-remove"));
}

TEST_F(NetworkInputsDialogTest, EachInputKeepsWhatWasTypedInItWhileTheDialogIsOpen) {
  open(three());
  // Unreadable as a number, "12x" stores the default 5000 while the field keeps the text. That
  // text belongs to the first input: the third shows its own "5000", and returning to the first
  // brings "12x" back.
  typeOver(*dialog, "network-input-timeout", "12x");
  EXPECT_EQ(last()[0].timeoutMs(), 5000);
  typeOver(*dialog, "network-input-name", "Alpha");
  dialog->list().select(2);
  EXPECT_EQ(named<QLineEdit>("network-input-name")->text(), "C");
  EXPECT_EQ(named<QLineEdit>("network-input-timeout")->text(), "5000");
  dialog->list().select(0);
  EXPECT_EQ(named<QLineEdit>("network-input-timeout")->text(), "12x");
  EXPECT_EQ(named<QLineEdit>("network-input-name")->text(), "Alpha");
  EXPECT_EQ(rows()[0], "1 - Alpha");
  EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "B", "C"}));
}

// Two inputs with one id (a project file may hold them): the data-format dialog of the second changes
// the second only.
TEST_F(NetworkInputsDialogTest, TheDataFormatOfOneOfTwoInputsThatShareAnIdChangesOnlyThatOne) {
  open({networkInput("twin", "A", Json{{"responsePath", "a.path"}}),
        networkInput("twin", "B", Json{{"responsePath", "b.path"}})});
  // The second twin is selected because a change routed by id would land on the first, which
  // shares it.
  dialog->list().select(1);
  std::unique_ptr<views::netio::DataFormatDialog> format = dialog->formatDialog();
  ASSERT_NE(format, nullptr);
  format->show();
  typeOver(*format, "network-input-response-path", "b.value");
  ASSERT_EQ(last().size(), 2U);
  EXPECT_EQ(last()[0].name(), "A");
  EXPECT_EQ(last()[0].responsePath(), "a.path");
  EXPECT_EQ(last()[1].name(), "B");
  EXPECT_EQ(last()[1].responsePath(), "b.value");
}

// Edits are handed over as they are typed, so Cancel has nothing to undo and Save nothing to add.
// Each of the three buttons just hides the dialog, and "Alpha" stays in the last list.
TEST_F(NetworkInputsDialogTest, TheButtonsOnlyClose) {
  for (const char* name : {"network-inputs-cancel", "network-inputs-save", "network-inputs-close"}) {
    SCOPED_TRACE(name);
    open(three());
    typeOver(*dialog, "network-input-name", "Alpha");
    // The count is taken after typing because just the hand-overs caused by the button matter.
    const std::size_t before = handed.size();
    // Looked up as a plain QWidget, since Close is a QToolButton and Cancel a QPushButton.
    QTest::mouseClick(named(name), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(handed.size(), before);
    EXPECT_EQ(names()[0], "Alpha");
  }
}

}  // namespace

}  // namespace network_inputs_dialog_list_test
