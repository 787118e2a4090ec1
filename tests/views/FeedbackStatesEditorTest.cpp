/*
 * Drives the feedback states editor over lists of JSON states and checks the lists it hands back
 * through its change callback. The fixture's open() wires in a fixed clock, a command picker that
 * only records its requests and an image chooser that answers with nextImage. Tests then press
 * buttons or type into fields found by object name, and read the newest entry of emitted. A
 * field's object name contains the id of its state, so finding it also tells whose form is built.
 * Opening another dialog does not clear emitted, so a test that loops over cases clears it first.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

#include "models/FeedbackStates.h"
#include "views/devices/FeedbackStatesEditorDialog.h"
#include "views/forms/ListForm.h"

namespace feedback_states_editor_test {

using namespace orbisane;
using namespace orbisane::views::devices;

namespace {

// The keys of a newly added state in the order they are written. The comparison is by position, so
// it relies on Json keeping insertion order.
const std::vector<std::string> kNewStateKeys = {
    "id",         "name",      "threshold",     "text",           "fontSize", "customFont",
    "fontFamily", "textColor", "flashingState", "flashingTiming", "command",  "holdPressFunction"};

// A stored state with one key the editor does not know, "future". An extra key that is already
// there replaces the value in place, so {"threshold", 2} overrides the 1; a new one such as
// "command" lands after "future". Tests that compare key order depend on this.
Json state(const std::string& id, const std::string& name, Json extra = Json::object()) {
  Json map = {{"id", id}, {"name", name}, {"threshold", 1}, {"future", "kept"}};
  for (const auto& [key, value] : extra.items()) map[key] = value;
  return map;
}

std::vector<std::string> keysOf(const Json& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map.items()) keys.push_back(key);
  return keys;
}

// The dialog over the states with every emitted list recorded, a clock that always tells the same
// microsecond, and a command picker and clipart gallery that the test answers.
class FeedbackStatesEditorTest : public ::testing::Test {
 protected:
  // Replaces the dialog of an earlier call; pointers to that dialog's widgets are dangling
  // afterwards.
  void open(std::vector<Json> states) {
    FeedbackStatesEditorDialog::Services services;
    // New ids are "feedback-" plus this value, so a clock that stands still makes them predictable
    // and forces the editor to resolve collisions.
    services.clock = [] { return std::int64_t{1700000000000000}; };
    // Nothing is answered here: the test calls the recorded request's onCommandChanged when it
    // wants to, even after the selection has moved.
    services.form.pickCommand = [this](const CommandPickRequest& request) { picks.push_back(request); };
    services.form.chooseImage = [this](const CurrentPicture& current, QWidget*) {
      shownPictures.push_back(current);
      return nextImage;
    };
    dialog = std::make_unique<FeedbackStatesEditorDialog>(
        std::move(states), [this](const std::vector<Json>& next) { emitted.push_back(next); }, services);
  }

  QToolButton* button(const std::string& name) const {
    return dialog->findChild<QToolButton*>(QString::fromStdString("feedback-states-" + name));
  }
  void press(const std::string& name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
  // Null when the state is not the selected one, as only the selected state's form exists. The
  // widget class must match too, so combo boxes, labels and buttons need the template argument.
  template <class Widget = QLineEdit>
  Widget* field(const std::string& id, const std::string& name) const {
    return dialog->findChild<Widget*>(QString::fromStdString("feedback-state-" + id + "-" + name));
  }
  QStringList rows() const {
    QStringList out;
    auto* list = dialog->findChild<QListWidget*>("feedback-states-list");
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  // Needs at least one emission, since back() on an empty vector is undefined; tests assert the
  // count first.
  std::vector<std::string> emittedNames() const {
    std::vector<std::string> names;
    for (const Json& s : emitted.back()) names.push_back(feedback_states::textOf(s, "name"));
    return names;
  }
  // The order is add, clone, remove, up, down; the expected vectors in the tests are read by that
  // position.
  std::vector<bool> enabled() const {
    return {button("add")->isEnabled(), button("clone")->isEnabled(), button("remove")->isEnabled(),
            button("move-up")->isEnabled(), button("move-down")->isEnabled()};
  }
  // Replaces the whole text by key strokes. Typing an empty string would send no key at all and
  // leave the old text, so emptying takes a Backspace over the selection.
  void type(QLineEdit* line, const QString& text) const {
    line->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(line, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(line, text);
    }
  }

  std::unique_ptr<FeedbackStatesEditorDialog> dialog;
  // One entry for each change, and each entry is the whole list, not just the state that changed.
  std::vector<std::vector<Json>> emitted;
  std::vector<CommandPickRequest> picks;
  std::vector<CurrentPicture> shownPictures;
  // Empty stands for a gallery closed without a choice.
  std::optional<ClipartSelection> nextImage;
};

}  // namespace

TEST_F(FeedbackStatesEditorTest, OpenedOnAnEmptyListOnlyAddsAndAddMakesStateZero) {
  open({});
  EXPECT_EQ(dialog->size(), QSize(880, 600));
  EXPECT_EQ(dialog->windowTitle(), "States Editor");
  auto* none = dialog->findChild<QLabel*>("feedback-states-empty");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->text(), "No state selected.");
  // The dialog is never shown in this test, so isVisible() would be false for everything;
  // isVisibleTo() asks whether the label would appear if the dialog were.
  EXPECT_TRUE(none->isVisibleTo(dialog.get()));
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, false, false}));
  press("add");
  ASSERT_EQ(emitted.size(), 1u);
  ASSERT_EQ(emitted.back().size(), 1u);
  const Json& added = emitted.back()[0];
  EXPECT_EQ(keysOf(added), kNewStateKeys);
  EXPECT_EQ(added["id"], "feedback-1700000000000000");
  EXPECT_EQ(added["name"], "State_0");
  // Compared as text because 0 and 0.0 are equal as Json numbers, while a new state must hold the
  // whole number.
  EXPECT_EQ(added["threshold"].dump(), "0");
  EXPECT_EQ(
      added.dump(),
      R"({"id":"feedback-1700000000000000","name":"State_0","threshold":0,"text":"","fontSize":12,)"
      R"("customFont":false,"fontFamily":"Arial Regular","textColor":"255,255,255","flashingState":false,)"
      R"("flashingTiming":500,"command":"","holdPressFunction":false})");
  EXPECT_EQ(rows(), (QStringList{"1 - State_0"}));
  EXPECT_EQ(dialog->selectedId(), "feedback-1700000000000000");
  EXPECT_FALSE(none->isVisibleTo(dialog.get()));
}

// Each operation on a list, the list it emits (names in order) and where the selection lands.
TEST_F(FeedbackStatesEditorTest, ListOperationsEmitTheWholeListOnceAndMoveTheSelection) {
  struct Case {
    std::string what;
    std::vector<Json> states;
    std::size_t selected;
    std::string operation;
    std::vector<std::string> names;
    std::size_t selectedAfter;
  };
  const Json a = state("a", "Alarm"), b = state("b", ""), c = state("c", "Off");
  // Made-up names use the number of states before the operation: adding to two gives State_2, and
  // cloning the unnamed state among three gives State_3_copy. An added state goes to the end, a
  // clone right behind its source, and both become selected. A moved state stays selected at its
  // new index. Removing the last of three selects the new last, index 1, while removing the first
  // leaves index 0 selected.
  const std::vector<Case> cases = {
      {"add to two", {a, b}, 0, "add", {"Alarm", "", "State_2"}, 2},
      {"clone a named state", {a, b}, 0, "clone", {"Alarm", "Alarm_copy", ""}, 1},
      {"clone an unnamed state in three", {a, b, c}, 1, "clone", {"Alarm", "", "State_3_copy", "Off"}, 2},
      {"remove the last of three", {a, b, c}, 2, "remove", {"Alarm", ""}, 1},
      {"remove the first of three", {a, b, c}, 0, "remove", {"", "Off"}, 0},
      {"up on the second", {a, b, c}, 1, "move-up", {"", "Alarm", "Off"}, 0},
      {"down on the second", {a, b, c}, 1, "move-down", {"Alarm", "Off", ""}, 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    emitted.clear();
    open(test.states);
    // Opening selects the first state, so the case's own selection has to be made before the
    // button is pressed.
    dialog->list().select(test.selected);
    EXPECT_TRUE(emitted.empty()) << "selecting emits nothing";
    press(test.operation);
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emittedNames(), test.names);
    EXPECT_EQ(dialog->list().selected(), test.selectedAfter);
    for (const Json& s : emitted.back()) {
      // The clone is recognised by its name, as it carries a new id; it must have copied the
      // unknown key as well.
      if (s["id"] == "a" || s["name"] == "Alarm_copy") {
        EXPECT_EQ(s["future"], "kept") << "unknown keys pass through";
        EXPECT_EQ(keysOf(s), (std::vector<std::string>{"id", "name", "threshold", "future"}));
      }
    }
  }
}

TEST_F(FeedbackStatesEditorTest, ButtonsFollowTheSelectionAndTheCount) {
  open({state("a", "A"), state("b", "B")});
  EXPECT_EQ(rows(), (QStringList{"1 - A", "2 - B"}));
  // With the first of two selected, Up has nowhere to go and Down does.
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, false, true})) << "two states: no Remove";
  dialog->list().select(1);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, true, false}));
  // Called on the list directly, because a click on the disabled button would not get through;
  // this checks that the list itself refuses.
  dialog->list().removeSelected();
  EXPECT_TRUE(emitted.empty()) << "Remove never goes below two";
  press("add");
  // The added third state is selected and last, so Remove is now available and Down is not.
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, false}));
  dialog->list().select(0);
  dialog->list().moveSelected(-1);
  // The single emission is the one from the add above.
  EXPECT_EQ(emitted.size(), 1u) << "Up on the first does nothing";
}

TEST_F(FeedbackStatesEditorTest, NewIdsStayDistinctWhenTheClockRepeatsAndStoredIdsStay) {
  open({state("feedback-1700000000000000", "Stored"), state("b", "B")});
  press("add");
  press("add");
  dialog->list().select(0);
  press("clone");
  std::vector<std::string> ids;
  for (const Json& s : emitted.back()) ids.push_back(s["id"]);
  // The stored state already holds the bare clock id, so the two adds take the suffixes -1 and -2.
  // The clone made last takes -3, yet sits second because it is inserted behind its source.
  EXPECT_EQ(ids, (std::vector<std::string>{"feedback-1700000000000000", "feedback-1700000000000000-3", "b",
                                           "feedback-1700000000000000-1", "feedback-1700000000000000-2"}));
}

// Typed texts, the numbers they store and what the field keeps showing.
TEST_F(FeedbackStatesEditorTest, NumberFieldsFallBackAndClampAndKeepTheTypedText) {
  struct Case {
    std::string field;
    std::string key;
    QString typed;
    std::string stored;
  };
  // A threshold is stored as a fraction, so "3" becomes 3.0, and a text that is no number becomes
  // 0.0. Font size is held within 8 to 72 and flashing time within 100 to 5000, with 12 and 500
  // for an empty text. A fraction in a whole-number field also falls back instead of being cut:
  // 12.5 alone could not tell the two apart, but 30.5 giving 12 does.
  const std::vector<Case> cases = {
      {"threshold", "threshold", "2.5", "2.5"},
      {"threshold", "threshold", "abc", "0.0"},
      {"threshold", "threshold", "", "0.0"},
      {"threshold", "threshold", "3", "3.0"},
      {"font-size", "fontSize", "5", "8"},
      {"font-size", "fontSize", "100", "72"},
      {"font-size", "fontSize", "", "12"},
      {"font-size", "fontSize", "12.5", "12"},
      {"font-size", "fontSize", "30.5", "12"},
      {"font-size", "fontSize", "40", "40"},
      {"flashing-timing", "flashingTiming", "50", "100"},
      {"flashing-timing", "flashingTiming", "9000", "5000"},
      {"flashing-timing", "flashingTiming", "", "500"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.field + " " + test.typed.toStdString());
    emitted.clear();
    // Flashing is on so that the timing field is in view, and the stored size of 20 differs from
    // the fallback, so a 12 can only come from the edit.
    open({state("a", "A", {{"flashingState", true}, {"fontSize", 20}}), state("b", "B")});
    QLineEdit* line = field("a", test.field);
    ASSERT_NE(line, nullptr);
    // No Enter and no change of focus follows, so the edit must be stored while typing; only the
    // last emission is checked, as a half-typed number may have been stored on the way.
    type(line, test.typed);
    ASSERT_FALSE(emitted.empty());
    EXPECT_EQ(emitted.back()[0][test.key].dump(), test.stored);
    // The field is not corrected to the stored number: "5" stays on screen while 8 is stored.
    EXPECT_EQ(line->text(), test.typed);
  }
}

TEST_F(FeedbackStatesEditorTest, ThresholdShowsAsStoredAndATextThatIsNoNumberOutlivesASelection) {
  // The same number stored whole and as a fraction, to show that the field keeps the difference:
  // "2" and "2.0".
  open({state("a", "A", {{"threshold", 2}}), state("b", "B", {{"threshold", 2.0}})});
  EXPECT_EQ(field("a", "threshold")->text(), "2");
  dialog->list().select(1);
  EXPECT_EQ(field("b", "threshold")->text(), "2.0");
  dialog->list().select(0);
  // This text stores the fallback number, so reading it back later cannot come from the state; the
  // dialog has to remember what was typed. The rename that follows checks that another edit of the
  // same state does not drop it.
  type(field("a", "threshold"), "12x");
  type(field("a", "name"), "Renamed");
  dialog->list().select(1);
  // No events are processed in between, so the old form must leave the dialog's widget tree as
  // soon as the selection changes.
  EXPECT_EQ(field("a", "threshold"), nullptr) << "only the selected state's form is shown";
  dialog->list().select(0);
  EXPECT_EQ(field("a", "threshold")->text(), "12x");
  EXPECT_EQ(rows().first(), "1 - Renamed");
  // An edit keeps every key in its place.
  EXPECT_EQ(keysOf(emitted.back()[0]), (std::vector<std::string>{"id", "name", "threshold", "future"}));
}

// A stored fraction beyond every whole number (a hand-edited file) shows as the nearest whole number
// there is, not as whatever the processor makes of an integer conversion out of range.
TEST_F(FeedbackStatesEditorTest, AWholeNumberStoredBeyondSixtyFourBitsShowsAtItsEnd) {
  // 1e20 lies beyond the largest signed 64-bit number, 9223372036854775807. The limits for typed
  // input, such as 72 for the font size, are not applied to a stored value that is merely shown.
  open({state("a", "A", {{"flashingState", true}, {"flashingTiming", 1e20}, {"fontSize", -1e20}})});
  EXPECT_EQ(field("a", "flashing-timing")->text().toStdString(), "9223372036854775807");
  EXPECT_EQ(field("a", "font-size")->text().toStdString(), "-9223372036854775808");
  EXPECT_TRUE(emitted.empty()) << "showing writes nothing";
}

TEST_F(FeedbackStatesEditorTest, FlashingAndCustomFontShowTheirFieldsAndKeepTheirValues) {
  open({state("a", "A", {{"flashingTiming", 800}, {"fontFamily", "Papyrus"}}), state("b", "B")});
  QWidget* timing = field("a", "flashing-timing");
  // The timing field exists even while flashing is off; it is only hidden, which is why the same
  // pointer serves for the whole toggle.
  ASSERT_NE(timing, nullptr);
  EXPECT_FALSE(timing->isVisibleTo(dialog.get()));
  auto* flashing = field<QComboBox>("a", "flashing");
  flashing->setCurrentText("Enabled");
  EXPECT_TRUE(timing->isVisibleTo(dialog.get()));
  EXPECT_EQ(emitted.back()[0]["flashingState"], true);
  flashing->setCurrentText("Disabled");
  EXPECT_FALSE(timing->isVisibleTo(dialog.get()));
  EXPECT_EQ(emitted.back()[0]["flashingTiming"], 800) << "hiding keeps the value";
  const std::size_t before = emitted.size();
  field<QComboBox>("a", "custom-font")->setCurrentText("Enabled");
  // Lets queued work finish before the family box is looked up and the emissions are counted, so a
  // write that arrives late would still be caught.
  QTest::qWait(0);
  QCoreApplication::processEvents();
  auto* family = field<QComboBox>("a", "font-family");
  EXPECT_TRUE(family->isVisibleTo(dialog.get()));
  EXPECT_EQ(family->currentText(), "Papyrus") << "a family outside the six shows as stored";
  // The six offered families plus the stored one.
  EXPECT_EQ(family->count(), 7);
  // The one further emission is the custom font switch itself.
  EXPECT_EQ(emitted.size(), before + 1) << "and is not written";
  EXPECT_EQ(emitted.back()[0]["fontFamily"], "Papyrus");
}

TEST_F(FeedbackStatesEditorTest, TheCommandRowShowsTheCatalogueTitleTheFreeTextOrNothing) {
  open({state("a", "A", {{"command", "  ring bell  "}}),
        state("b", "B", {{"systemCommandId", "knx-send-4-bit-dpt-3"}}), state("c", "C")});
  // The label drops the spaces around the free text.
  EXPECT_EQ(field<QLabel>("a", "command")->text(), "ring bell");
  EXPECT_TRUE(field<QPushButton>("a", "clear-command")->isVisibleTo(dialog.get()));
  dialog->list().select(1);
  // The state stores only the command's id; the title comes from the catalogue.
  EXPECT_EQ(field<QLabel>("b", "command")->text(), "Write KNX 4-bit Control (DPT 3)");
  dialog->list().select(2);
  EXPECT_EQ(field<QLabel>("c", "command")->text(), "No command selected");
  EXPECT_FALSE(field<QPushButton>("c", "clear-command")->isVisibleTo(dialog.get()));
}

TEST_F(FeedbackStatesEditorTest, APickReplacesTheFreeTextAndAReportAfterTheSelectionMovedIsIgnored) {
  open({state("a", "A", {{"command", "ring"}, {"commandParameters", {{"x", "1"}}}}), state("b", "B")});
  QTest::mouseClick(field<QPushButton>("a", "select-command"), Qt::LeftButton);
  ASSERT_EQ(picks.size(), 1u);
  // Free text has no catalogue id to preselect, but its parameters are still passed to the picker.
  EXPECT_EQ(picks[0].commandId, std::nullopt);
  EXPECT_EQ(picks[0].parameters, (Json{{"x", "1"}}));
  picks[0].onCommandChanged("knx-send-4-bit-dpt-3", "knx", Json{{"groupAddress", "1/1/1"}, {"value", ""}});
  ASSERT_EQ(emitted.size(), 1u);
  // This refers into emitted, so it must not be used after the next emission, which may move the
  // stored lists.
  const Json& picked = emitted.back()[0];
  // The keys that were there keep their places and the two new ones go to the end. The free text
  // is emptied, not removed, so "command" stays in its position.
  EXPECT_EQ(keysOf(picked),
            (std::vector<std::string>{"id", "name", "threshold", "future", "command", "commandParameters",
                                      "systemCommandId", "systemCommandCategory"}));
  EXPECT_EQ(picked["command"], "");
  EXPECT_EQ(picked["systemCommandId"], "knx-send-4-bit-dpt-3");
  EXPECT_EQ(picked["systemCommandCategory"], "knx");
  EXPECT_EQ(picked["commandParameters"], (Json{{"groupAddress", "1/1/1"}, {"value", ""}}));
  EXPECT_EQ(field<QLabel>("a", "command")->text(), "Write KNX 4-bit Control (DPT 3)");

  dialog->list().select(1);
  // The request still belongs to the first state while the second is selected; taking it would
  // write the command into the wrong state.
  picks[0].onCommandChanged("knx-send-byte-unsigned-dpt-5", "knx", Json::object());
  EXPECT_EQ(emitted.size(), 1u) << "the selection moved: the report is dropped";

  dialog->list().select(0);
  QTest::mouseClick(field<QPushButton>("a", "clear-command"), Qt::LeftButton);
  ASSERT_EQ(emitted.size(), 2u);
  // Clearing sets the id and category to null but the parameters to an empty object.
  EXPECT_EQ(emitted.back()[0]["systemCommandId"], nullptr);
  EXPECT_EQ(emitted.back()[0]["systemCommandCategory"], nullptr);
  EXPECT_EQ(emitted.back()[0]["commandParameters"], Json::object());
  EXPECT_EQ(field<QLabel>("a", "command")->text(), "No command selected");
  EXPECT_FALSE(field<QPushButton>("a", "clear-command")->isVisibleTo(dialog.get()));
}

TEST_F(FeedbackStatesEditorTest, TheImageIsChosenMarkedByItsPathAndCleared) {
  open({state("a", "A", {{"imageLabel", "Lamp"}, {"imageAssetPath", "assets/clipart/lamp.png"}}),
        state("b", "B")});
  auto* image = field<QPushButton>("a", "image");
  EXPECT_EQ(image->text(), "Lamp");
  // The click must pass the current picture to the gallery, and coming back without a choice must
  // leave the state as it is.
  nextImage.reset();
  QTest::mouseClick(image, Qt::LeftButton);
  ASSERT_EQ(shownPictures.size(), 1u);
  EXPECT_EQ(shownPictures[0].path, "assets/clipart/lamp.png");
  EXPECT_EQ(shownPictures[0].label, "Lamp");
  EXPECT_TRUE(emitted.empty()) << "closed without a choice";
  QTest::mouseClick(field<QPushButton>("a", "clear-image"), Qt::LeftButton);
  ASSERT_EQ(emitted.size(), 1u);
  EXPECT_EQ(emitted.back()[0]["imageLabel"], nullptr);
  EXPECT_EQ(emitted.back()[0]["imageAssetPath"], nullptr);
  // Read through the pointer taken before the clicks, so clearing updates the button in place and
  // does not rebuild the form.
  EXPECT_EQ(image->text(), "Select image...");
  EXPECT_FALSE(field<QPushButton>("a", "clear-image")->isVisibleTo(dialog.get()));

  dialog->list().select(1);
  nextImage = ClipartSelection{"default:bell", "Bell", "assets/clipart/bell.png"};
  QTest::mouseClick(field<QPushButton>("b", "image"), Qt::LeftButton);
  ASSERT_EQ(emitted.size(), 2u);
  // Only the label and the path are written, at the end of the state; the selection's first value,
  // "default:bell", gets no key.
  EXPECT_EQ(keysOf(emitted.back()[1]),
            (std::vector<std::string>{"id", "name", "threshold", "future", "imageLabel", "imageAssetPath"}));
  EXPECT_EQ(emitted.back()[1]["imageLabel"], "Bell");
  EXPECT_EQ(field<QPushButton>("b", "image")->text(), "Bell");
}

TEST_F(FeedbackStatesEditorTest, TheColourFieldStoresTheTextAsTyped) {
  open({state("a", "A"), state("b", "B")});
  QLineEdit* colour = field("a", "text-color");
  ASSERT_NE(colour, nullptr);
  // The state stores no colour, so the field shows the same one a new state is given.
  EXPECT_EQ(colour->text(), "255,255,255");
  EXPECT_NE(field<QWidget>("a", "text-color-swatch"), nullptr);
  // An unfinished colour is stored as it stands, neither completed nor held back until it is
  // whole.
  type(colour, "255,0");
  EXPECT_EQ(emitted.back()[0]["textColor"], "255,0");
  type(colour, "10,20,30");
  EXPECT_EQ(emitted.back()[0]["textColor"], "10,20,30");
}

// Edits are handed out as they are made, so both ways of closing have nothing left to write. The
// second half shows the same dialog again, which also needs it to survive being closed.
TEST_F(FeedbackStatesEditorTest, CloseAndOkOnlyClose) {
  open({state("a", "A"), state("b", "B")});
  dialog->show();
  QTest::mouseClick(dialog->findChild<QPushButton*>("feedback-states-done"), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  dialog->show();
  QTest::mouseClick(dialog->findChild<QToolButton*>("feedback-states-close"), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(emitted.empty());
}

}  // namespace feedback_states_editor_test
