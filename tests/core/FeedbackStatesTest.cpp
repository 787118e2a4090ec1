/*
 * Checks the functions that create, clone and patch feedback states, and those that turn them into
 * row texts, thresholds and picker options. A state is a plain JSON map, so its key order is part
 * of the result and a key unknown to the code has to survive a clone. The time is passed in as a
 * clock, which makes the generated ids repeatable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/FeedbackStates.h"

namespace feedback_states_test {

using namespace orbisane;
namespace fs = orbisane::feedback_states;

namespace {

// Lists the keys in the map's own order, so a comparison fails on a moved key as well as on a
// missing one.
std::vector<std::string> keysOf(const Json& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map.items()) keys.push_back(key);
  return keys;
}

Json withId(const std::string& id) { return {{"id", id}}; }

}  // namespace

TEST(FeedbackStates, NewIdsCountUpWhileTheTimesIdIsTaken) {
  const fs::MicrosecondClock clock = [] { return std::int64_t{42}; };
  struct Case {
    std::vector<Json> states;
    std::string id;
  };
  // A suffix is added only when the plain id is taken, and it is the first free number from 1 up:
  // with -1 and -3 in use the result is -2.
  const std::vector<Case> cases = {
      {{}, "feedback-42"},
      {{withId("feedback-41")}, "feedback-42"},
      {{withId("feedback-42")}, "feedback-42-1"},
      {{withId("feedback-42"), withId("feedback-42-1"), withId("feedback-42-3")}, "feedback-42-2"},
  };
  for (const Case& c : cases) EXPECT_EQ(fs::newStateId(c.states, clock), c.id);
}

TEST(FeedbackStates, ANewStateHasItsKeysInOrderWithTheCountAsNameAndThreshold) {
  const Json state = fs::newState("feedback-1", 3);
  EXPECT_EQ(keysOf(state), (std::vector<std::string>{"id", "name", "threshold", "text", "fontSize",
                                                     "customFont", "fontFamily", "textColor", "flashingState",
                                                     "flashingTiming", "command", "holdPressFunction"}));
  EXPECT_EQ(state["name"], "State_3");
  // The dump tells an integer 3 from 3.0 and from a text.
  EXPECT_EQ(state["threshold"].dump(), "3");
}

TEST(FeedbackStates, ClonesCopyEveryKeyAndNameTheCopy) {
  const Json named = {{"id", "a"}, {"name", "Alarm"}, {"future", 1}};
  EXPECT_EQ(fs::clonedState(named, "b", 2), (Json{{"id", "b"}, {"name", "Alarm_copy"}, {"future", 1}}));
  const Json unnamed = {{"id", "a"}, {"future", 1}};
  EXPECT_EQ(keysOf(fs::clonedState(unnamed, "b", 3)), (std::vector<std::string>{"id", "future", "name"}));
  // Without a name the copy is named after the number passed in, and the new key goes to the end.
  EXPECT_EQ(fs::clonedState(unnamed, "b", 3)["name"], "State_3_copy");
}

TEST(FeedbackStates, APatchKeepsKeysInPlaceAndAppendsNewOnesInItsOrder) {
  const Json state = {{"id", "a"}, {"command", "x"}, {"name", "A"}};
  Json patch = Json::object();
  patch["command"] = "";
  patch["systemCommandId"] = "c";
  patch["name"] = "B";
  // A null in the patch is stored as a value; it does not remove the key.
  patch["systemCommandCategory"] = nullptr;
  const Json next = fs::patchedState(state, patch);
  EXPECT_EQ(keysOf(next),
            (std::vector<std::string>{"id", "command", "name", "systemCommandId", "systemCommandCategory"}));
  EXPECT_EQ(next["name"], "B");
  EXPECT_EQ(state["name"], "A") << "the state handed in is not changed";
}

TEST(FeedbackStates, RowsThresholdsAndShownStateOptions) {
  EXPECT_EQ(fs::rowText({{"name", "Alarm"}}, 0), "1 - Alarm");
  EXPECT_EQ(fs::rowText({{"name", ""}}, 2), "3 - State_2");
  EXPECT_EQ(fs::rowText(Json::object(), 0), "1 - State_0");
  EXPECT_EQ(fs::thresholdText({{"threshold", 2}}), "2");
  // The number keeps its own form, so 2 and 2.0 give different texts.
  EXPECT_EQ(fs::thresholdText({{"threshold", 2.0}}), "2.0");
  EXPECT_EQ(fs::thresholdText({{"threshold", "x"}}), "0");
  EXPECT_EQ(fs::thresholdOf("2.5").dump(), "2.5");
  EXPECT_EQ(fs::thresholdOf(" 1e2 ").dump(), "100.0");
  // Hexadecimal is not read as 16; like the empty text it gives 0.0.
  EXPECT_EQ(fs::thresholdOf("0x10").dump(), "0.0");
  EXPECT_EQ(fs::thresholdOf("").dump(), "0.0");
  const std::vector<Json> states = {
      {{"id", "a"}, {"name", "One"}}, {{"id", "b"}}, {{"id", "a"}, {"name", "Three"}}};
  // The id "a" stands at positions 0 and 2 but gives one option, with the label of the later
  // state: "3 - Three".
  EXPECT_EQ(fs::shownStateOptions(states),
            (std::vector<std::pair<std::string, std::string>>{{"a", "3 - Three"}, {"b", "2 - State_1"}}));
}

}  // namespace feedback_states_test
