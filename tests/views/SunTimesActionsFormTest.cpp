// The actions of a sun-times section edited from the form: what the editor is opened with, OK
// creating a missing event for an action, Cancel leaving the file byte for byte the same, later
// duplicates of an event id keeping their actions, and, through the real pane and the real modal
// editor, an event-actions object listing the new action.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "support/DueActions.h"
#include "views/SunTimesFormSupport.h"
#include "views/ValueFormsPane.h"
#include "views/WidgetLookup.h"
#include "views/inspector/PropertiesPane.h"

namespace sun_times_actions_form_test {

using namespace orbisane;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
using orbisane::views::suntimes::SunActionsEditorDialog;

namespace {

// The node name selects the section the form shows. The one test on this fixture opens it without
// a block, so it starts from a new project's events, none of which is Christian.
class ChristianActions : public orbisane::testing::SunTimesFormPane {
 public:
  ChristianActions() : SunTimesFormPane("solar-engine:christian-events") {}
};
class SolarActions : public orbisane::testing::SunTimesFormPane {
 public:
  SolarActions() : SunTimesFormPane("solar-engine:solar-events") {}
};

// Tests address these rows by index, so their order matters: 0 and 2 share the event id "sunset",
// and 1 is a prayer time that the Solar Events section does not list. Only row 0 has a delay.
const char* kSolarEvents = R"([
    {"name": "Sunset", "eventId": "sunset", "offset": 15, "actions": [
      {"id": "a1", "systemCommandId": "knx-send-colour", "parameters": {"groupAddress": "1/1/1", "value": "7"}, "name": "Porch"}]},
    {"name": "Fajr", "eventId": "fajr", "actions": [{"id": "f1", "parameters": {"groupAddress": "2/2/2", "value": "1"}}]},
    {"name": "Sunset", "eventId": "sunset", "actions": [
      {"id": "b1", "systemCommandId": "knx-send-bit-dpt-1", "parameters": {"groupAddress": "3/3/3", "value": "0"}}]}])";

// Parsed anew on each call, so each test gets its own copy in the shape of the stored block.
Json solarBlock() { return Json{{"systemFunction", {{"timeEvents", Json::parse(kSolarEvents)}}}}; }

// The script chooses no event, so the action lands on Holy Mother of God, which the project lacks;
// OK has to add that event before it can hold the action.
TEST_F(ChristianActions, OkCreatesTheMissingEventOfANewAction) {
  open();
  script = [](SunActionsEditorDialog& dialog) {
    orbisane::testing::childNamed<QToolButton>(dialog, "sun-actions-add")->click();
    typeOver(dialog, "sun-action-name", "Bells");
  };
  editActions();
  settle();
  EXPECT_EQ(asked->sectionTitle, "Christian Events");
  EXPECT_TRUE(asked->rows.empty());
  EXPECT_EQ(named<QLabel>("sun-times-properties-edit-actions-total")->text(), "1 in total");
  EXPECT_EQ(cards(), std::vector<std::string>{"holy-mother-of-god"});
  // The new event is still only in memory here. savedEvents() below writes the file, so this
  // comparison must stay above it.
  EXPECT_EQ(readBytes(file), fileBefore);
  const Json events = savedEvents();
  // A new project holds five sun times and five prayer times, so the appended event is the
  // eleventh, at index 10.
  ASSERT_EQ(events.size(), 11u);
  EXPECT_EQ(events[10]["name"], "Holy Mother of God");
  ASSERT_EQ(events[10]["actions"].size(), 1u);
  EXPECT_EQ(events[10]["actions"][0]["name"], "Bells");
  EXPECT_EQ(events[10]["actions"][0]["systemCommandId"], "knx-send-bit-dpt-1");
}

// runEditor() stores the request in asked before it looks at pressOk, so what the form sends can
// be checked even though the dialog is cancelled.
TEST_F(SolarActions, TheEditorIsOpenedWithTheSectionsRowsAndDelays) {
  open(solarBlock());
  pressOk = false;
  editActions();
  ASSERT_TRUE(asked.has_value());
  EXPECT_EQ(asked->sectionTitle, "Solar Events");
  ASSERT_EQ(asked->rows.size(), 1u);  // the first sunset only
  EXPECT_EQ(asked->rows[0].action.id(), "a1");
  // The first sunset's 15 stands although the later row has no offset, and fajr belongs to another
  // section.
  EXPECT_EQ(asked->eventOffsets, (std::map<std::string, int>{{"sunset", 15}}));
  // The single address, 1/1/1, comes from sunTimesProjectMap(), not from the actions, which name
  // three.
  ASSERT_EQ(asked->knxGroupAddresses.size(), 1u);
}

// With pressOk false runEditor() hands back nullopt. The form must take that as no change, not as
// an empty list, which would remove a1.
TEST_F(SolarActions, CancelAfterEditsLeavesTheFileByteForByte) {
  open(solarBlock());
  pressOk = false;
  script = [](SunActionsEditorDialog& dialog) {
    orbisane::testing::childNamed<QToolButton>(dialog, "sun-actions-add")->click();
    typeOver(dialog, "sun-action-name", "Gone");
    orbisane::testing::childNamed<QToolButton>(dialog, "sun-actions-clone")->click();
  };
  editActions();
  expectUnchangedBySaving();
}

// Without a script the dialog returns the rows it was given, so the way through the editor and
// back must lose nothing: neither the command of a1 nor the second sunset, which was never among
// the rows.
TEST_F(SolarActions, OkWithoutEditsKeepsAnUnknownCommandAndChangesNothing) {
  open(solarBlock());
  editActions();
  expectUnchangedBySaving();
}

TEST_F(SolarActions, LaterDuplicatesOfAnEventKeepTheirActionsAfterOk) {
  open(solarBlock());
  script = [](SunActionsEditorDialog& dialog) {
    orbisane::testing::childNamed<QToolButton>(dialog, "sun-actions-add")->click();
    typeOver(dialog, "sun-action-name", "Blinds down");
  };
  editActions();
  const Json events = savedEvents();
  // Sunset already exists, so the new action joins row 0 behind a1 and no fourth event appears.
  ASSERT_EQ(events.size(), 3u);
  ASSERT_EQ(events[0]["actions"].size(), 2u);
  EXPECT_EQ(events[0]["actions"][0]["id"], "a1");
  EXPECT_EQ(events[0]["actions"][0]["systemCommandId"], "knx-send-colour");
  EXPECT_EQ(events[0]["actions"][1]["name"], "Blinds down");
  EXPECT_EQ(events[1]["actions"][0]["id"], "f1");
  // b1 was not handed to the editor, so it is missing from the rows that come back and has to be
  // kept from the stored event.
  ASSERT_EQ(events[2]["actions"].size(), 1u);
  EXPECT_EQ(events[2]["actions"][0]["id"], "b1");
}

// Unlike the actions, a delay goes to both rows with the id: 30 replaces the 15 of row 0 and is
// also set on row 2, which had none.
TEST_F(SolarActions, ADelayOfADuplicatedEventReachesEachAndKeepsTheirActions) {
  open(solarBlock());
  typeOver(*form, "sun-times-properties-events-sunset-offset", "30");
  const Json events = savedEvents();
  EXPECT_EQ(events[0]["offset"], 30);
  EXPECT_EQ(events[2]["offset"], 30);
  EXPECT_EQ(events[0]["actions"][0]["id"], "a1");
  EXPECT_EQ(events[2]["actions"][0]["id"], "b1");
}

// ---- Through the real pane and the real modal editor ------------------------------------------------

class SunActionsInThePane : public orbisane::testing::ValueFormsPaneTest {
 protected:
  void SetUp() override {
    ValueFormsPaneTest::SetUp();
    // Prefix of the control names in an event-actions form, as in stem + "-action-" + id.
    stem = "event-actions-properties";
  }
  // Runs the script in the editor as soon as it is shown, then closes it with the button; the test fails
  // when it ends before the editor was shown (support/DueActions.h).
  void whenEditorOpens(std::function<void(SunActionsEditorDialog&)> act, const char* closeWith) {
    // Call this before the click that opens the editor, because that click does not return until
    // the modal dialog is closed.
    actWhenShown(orbisane::testing::dueAction("the script in the actions editor"), std::move(act), closeWith);
  }
  // Static, and its values are captured by copy, so a timer that fires after the test has ended
  // does not touch a destroyed fixture. closeWith is kept as a bare pointer and must outlive the
  // timer, as a string literal does.
  static void actWhenShown(int due, std::function<void(SunActionsEditorDialog&)> act, const char* closeWith) {
    QTimer::singleShot(20, [due, act, closeWith] {
      if (!orbisane::testing::isDue(due)) return;  // its test has ended
      auto* dialog = qobject_cast<SunActionsEditorDialog*>(QApplication::activeModalWidget());
      // No editor is up yet, or another modal widget is: try again in 20 ms, until the editor
      // appears or the test ends.
      if (dialog == nullptr) {
        actWhenShown(due, act, closeWith);
        return;
      }
      orbisane::testing::markRan(due);
      act(*dialog);
      orbisane::testing::childNamed<QPushButton>(*dialog, closeWith)->click();
    });
  }
  void editSolarActions() {
    pane->showSelection({"solar-engine:solar-events", std::nullopt, std::nullopt});
    settle();
    // The editor runs inside this click; the timer fires in its event loop, so the script is done
    // when the call returns.
    pane->currentForm()->findChild<QPushButton*>("sun-times-properties-edit-actions")->click();
    settle();
  }
};

TEST_F(SunActionsInThePane, CancelInTheRealEditorChangesNothing) {
  // Saved first, so that the bytes compared below already hold the state the editor starts from.
  state.saveNow();
  const std::string before = bytes();
  whenEditorOpens(
      [](SunActionsEditorDialog& dialog) {
        orbisane::testing::childNamed<QToolButton>(dialog, "sun-actions-remove")->click();
      },
      "sun-actions-cancel");
  editSolarActions();
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(bytes(), before);
}

TEST_F(SunActionsInThePane, AnEventActionsObjectListsTheActionAddedInTheEditor) {
  whenEditorOpens(
      [](SunActionsEditorDialog& dialog) {
        orbisane::testing::childNamed<QToolButton>(dialog, "sun-actions-add")->click();
        typeOver(dialog, "sun-action-name", "Porch light");
      },
      "sun-actions-ok");
  editSolarActions();
  const std::vector<KnxAction>& actions = state.engines.sunTimesEvents.timeEvents()[0].actions();
  ASSERT_EQ(actions.size(), 3u);
  // Copied as a string, since add() and select() go on to change the state that actions refers
  // into.
  const std::string id = actions.back().id();
  EXPECT_EQ(actions.back().name(), "Porch light");
  const std::string object = add("event-actions");
  select(object);
  ASSERT_NE(pane->currentForm()->findChild<QCheckBox*>(QString::fromStdString(stem + "-action-" + id)),
            nullptr);
  EXPECT_EQ(box("action-" + id)->text(), "Porch light");
  EXPECT_EQ(savedProject()["sunTimesEvents"]["systemFunction"]["timeEvents"][0]["actions"][2]["id"], id);
}

}  // namespace

}  // namespace sun_times_actions_form_test
