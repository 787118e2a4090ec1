// The event-actions form in the real properties pane: the checklist of the time events' actions, the
// ids a tick writes (listed ones in list order; ids of actions that are gone kept until then), the note,
// the display switches and the text style.
#include <gtest/gtest.h>

#include "views/ValueFormsPane.h"
#include "views/controls/ToggleSwitch.h"

namespace event_actions_form_test {

using namespace orbisane;

namespace {

class EventActionsFormTest : public orbisane::testing::ValueFormsPaneTest {
 protected:
  void SetUp() override {
    ValueFormsPaneTest::SetUp();
    stem = "event-actions-properties";
  }
  std::string shownWith(const Json& properties) {
    const std::string id = addWith("event-actions", properties);
    select(id);
    return id;
  }
  QString note() const { return control<QLabel>("actions-note")->text(); }
};

}  // namespace

TEST_F(EventActionsFormTest, ANewListShowsItsFormAndShowingWritesNothing) {
  const std::string id = add("event-actions");
  state.saveNow();
  const std::string before = bytes();
  QWidget& form = select(id);
  EXPECT_EQ(form.objectName(), QString::fromStdString("event-actions-properties-" + id));
  EXPECT_EQ(form.findChild<QLabel*>("event-actions-properties-title")->text(), "Action Switches Properties");
  for (const char* name : {"label", "actions", "action-a1", "action-a2", "action-7", "actions-note",
                           "font-size", "text-color", "text-color-swatch", "font-family", "show-label",
                           "show-time", "width", "height", "position-x", "position-y", "scale", "list"}) {
    EXPECT_TRUE(shown(name)) << name;
  }
  for (const char* name : {"require-pin", "restrict-users", "no-actions"}) EXPECT_FALSE(shown(name)) << name;
  EXPECT_EQ(box("action-a1")->text(), "Lights on");
  EXPECT_EQ(box("action-a2")->text(), "Sunset");
  EXPECT_EQ(box("action-7")->text(), "Call to prayer");
  for (const char* name : {"action-a1", "action-a2", "action-7"}) EXPECT_FALSE(box(name)->isChecked());
  EXPECT_EQ(note(), "Nothing ticked: the client lists every action.");
  EXPECT_TRUE(control<views::ToggleSwitch>("show-label")->isChecked());
  EXPECT_TRUE(control<views::ToggleSwitch>("show-time")->isChecked());
  // The keys showing wrote: none.
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(bytes(), before);
}

// An action's name is shown as it is written: an "&" in it marks no shortcut letter, so Alt and the
// letter after it tick nothing and write nothing.
TEST_F(EventActionsFormTest, AnAmpersandInAnActionNameIsNoShortcut) {
  Json project = orbisane::testing::valueFormsProjectMap();
  project["sunTimesEvents"]["systemFunction"]["timeEvents"][0]["actions"][0]["name"] = "R&D";
  open(project);
  const std::string id = shownWith({});
  record(id);
  QApplication::setActiveWindow(window.get());
  QCheckBox* action = box("action-a1");
  QTest::keyClick(window.get(), Qt::Key_D, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([action] { return !action->isDown(); }));  // a shortcut's press lasts a moment
  settle();
  EXPECT_FALSE(action->isChecked());
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventActionsFormTest, TicksWriteTheListedIdsInListOrder) {
  struct Case {
    Json stored;
    std::vector<std::pair<const char*, bool>> ticks;
    std::vector<Json> written;
    QString noteAfter;
  };
  const Case cases[] = {
      {Json::array(), {{"action-7", true}, {"action-a1", true}}, {Json{"7"}, Json{"a1", "7"}}, "2 chosen."},
      {Json{"a2"}, {{"action-a2", false}}, {Json::array()}, "Nothing ticked: the client lists every action."},
      // Ids of actions that are gone stay until the first tick, which writes only listed ids.
      {Json{"gone", "a2"}, {{"action-a1", true}}, {Json{"a1", "a2"}}, "2 chosen."},
      {Json{"gone"},
       {{"action-a1", true}, {"action-a1", false}},
       {Json{"a1"}, Json::array()},
       "Nothing ticked: the client lists every action."},
      // An id stored as a number is read as its decimal text.
      {Json{7}, {{"action-a2", true}}, {Json{"a2", "7"}}, "2 chosen."},
  };
  for (const Case& c : cases) {
    const std::string id = shownWith({{"eventActionIds", c.stored}});
    record(id);
    for (const auto& [name, on] : c.ticks) {
      box(name)->setChecked(on);
      settle();
    }
    std::vector<Json> written;
    for (const Json& call : calls) written.push_back(call["eventActionIds"]);
    EXPECT_EQ(written, c.written) << c.stored.dump();
    EXPECT_EQ(note(), c.noteAfter) << c.stored.dump();
    EXPECT_EQ(saved(id)["eventActionIds"], c.written.back()) << c.stored.dump();
  }
}

TEST_F(EventActionsFormTest, TheNoteCountsTheTickedActionsThatAreListed) {
  const struct {
    Json stored;
    QString note;
    std::vector<bool> ticked;
  } cases[] = {
      {Json::array(), "Nothing ticked: the client lists every action.", {false, false, false}},
      {Json{"a1", "7"}, "2 chosen.", {true, false, true}},
      {Json{"gone", "a2"}, "1 chosen.", {false, true, false}},
      // Only ids of actions that are gone: no box is ticked.
      {Json{"gone"}, "Nothing ticked: the client lists every action.", {false, false, false}},
  };
  for (const auto& c : cases) {
    const std::string id = shownWith({{"eventActionIds", c.stored}});
    EXPECT_EQ(note(), c.note) << c.stored.dump();
    EXPECT_EQ((std::vector<bool>{box("action-a1")->isChecked(), box("action-a2")->isChecked(),
                                 box("action-7")->isChecked()}),
              c.ticked);
    EXPECT_EQ(bag(id)["eventActionIds"], c.stored);
  }
  EXPECT_FALSE(state.isDirty);
}

TEST_F(EventActionsFormTest, WithoutActionsOnlyTheTextShowsAndTheStoredListStays) {
  Json project = orbisane::testing::valueFormsProjectMap();
  project.erase("sunTimesEvents");
  open(project);
  const std::string id = shownWith({{"eventActionIds", Json{"a1"}}});
  EXPECT_TRUE(shown("no-actions"));
  EXPECT_EQ(
      control<QLabel>("no-actions")->text(),
      "No actions yet. Add them under Server > Engines > Solar Engine (Muslim Prayer Times, Solar events "
      "or Christian events) with Edit Actions.");
  EXPECT_FALSE(shown("actions-note"));
  EXPECT_EQ(saved(id)["eventActionIds"], Json{"a1"});
}

TEST_F(EventActionsFormTest, SwitchesAndStyleReachTheSavedFile) {
  const std::string id = shownWith({{"fontSize", 12.6}});
  EXPECT_EQ(text("font-size"), "13");
  control<views::ToggleSwitch>("show-label")->click();
  control<views::ToggleSwitch>("show-time")->click();
  paste("font-size", "300");
  paste("text-color", "a,b,c");
  settle();
  const Json saved = this->saved(id);
  EXPECT_EQ(saved["showLabel"], false);
  EXPECT_EQ(saved["eventActionsShowTime"], false);
  EXPECT_EQ(saved["fontSize"], 200);
  EXPECT_EQ(saved["textColor"], "a,b,c");
}

TEST_F(EventActionsFormTest, HelpOfTheChecklist) {
  shownWith(Json::object());
  helps.clear();
  QTest::mousePress(box("action-a1"), Qt::LeftButton);
  ASSERT_FALSE(helps.empty());
  EXPECT_EQ(helps.back().title, "Actions");
  EXPECT_TRUE(helps.back().text.startsWith("Tick the actions"));
}

}  // namespace event_actions_form_test
