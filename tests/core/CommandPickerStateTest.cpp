// The command picker's working state: starting parameters, the page navigation completion, the report
// after the first frame and the reports of each operation; and the Hue and BACnet command options.
#include <gtest/gtest.h>

#include "core/FixtureJson.h"
#include "models/BacnetSettings.h"
#include "models/CommandPickerState.h"
#include "models/HueSettings.h"

namespace command_picker_state_test {

using namespace orbisane;

namespace {

// The id doubles as the name, so a test needs to state just one text.
PanelSpec panel(const std::string& id) { return PanelSpec::fromJson(Json{{"id", id}, {"name", id}}); }

PageSpec page(const std::string& id, const std::string& panelId, int index, bool popup = false) {
  return PageSpec::fromJson(
      Json{{"id", id}, {"panelId", panelId}, {"name", id}, {"index", index}, {"isPopup", popup}});
}

// Two panels: "hall" with pages out of index order (h3 has index 3, h1 index 1), "empty" without pages.
const std::vector<PanelSpec> kPanels = {panel("hall"), panel("empty")};
// The lowest index of hall stands second in the list, so taking the first listed page would give
// h3 and fail the cases that expect h1.
const std::vector<PageSpec> kPages = {page("h3", "hall", 3), page("h1", "hall", 1),
                                      page("pop", "hall", 2, true)};

// Dereferences the lookup directly, so it may be called only with an id the catalogue knows; an
// unknown one gives null.
const SystemCommandDefinition& command(const char* id) {
  return *getSystemCommandDefinition(std::string(id));
}

// The pages are the same in each test. Only the panels vary, because several cases depend on there
// being none, or one without pages.
CommandPickerState opened(std::optional<std::string> id, const Json& parameters,
                          const std::vector<PanelSpec>& panels = kPanels) {
  return CommandPickerState(std::move(id), parameters, kPages, panels);
}

}  // namespace

// Completion repairs the panel first, then the page, then closePopup, and the later results depend
// on the panel chosen.
TEST(CompletePageNavigationParameters, EachCaseGivesTheMapOfThePart) {
  struct Case {
    const char* name;
    Json parameters;
    std::vector<PanelSpec> panels;
    Json completed;
  };
  // A panel that doesn't exist is replaced by the first one, here hall, and a page outside the
  // panel by that panel's page of lowest index. In "deleted panel" the page h3 stays, since it
  // belongs to the hall just chosen. closePopup is filled with "0" only when missing, so even the
  // number 1 is kept. Without panels the input comes back untouched, whether or not it is a map.
  const std::vector<Case> cases = {
      {"empty map", Json::object(), kPanels, {{"functionId", "hall"}, {"pageId", "h1"}, {"closePopup", "0"}}},
      {"deleted panel",
       {{"functionId", "gone"}, {"pageId", "h3"}},
       kPanels,
       {{"functionId", "hall"}, {"pageId", "h3"}, {"closePopup", "0"}}},
      {"page of no panel",
       {{"functionId", "hall"}, {"pageId", "x"}, {"closePopup", "1"}},
       kPanels,
       {{"functionId", "hall"}, {"pageId", "h1"}, {"closePopup", "1"}}},
      {"panel without pages",
       {{"functionId", "empty"}, {"pageId", "h1"}},
       kPanels,
       {{"functionId", "empty"}, {"pageId", ""}, {"closePopup", "0"}}},
      {"other keys kept in place",
       {{"clientId", "c1"}, {"pageId", "h3"}, {"functionId", "hall"}},
       kPanels,
       {{"clientId", "c1"}, {"pageId", "h3"}, {"functionId", "hall"}, {"closePopup", "0"}}},
      {"closePopup of another kind kept",
       {{"closePopup", 1}},
       kPanels,
       {{"closePopup", 1}, {"functionId", "hall"}, {"pageId", "h1"}}},
      {"no panels", {{"functionId", "gone"}}, {}, {{"functionId", "gone"}}},
      {"no map", Json("text"), kPanels, {{"functionId", "hall"}, {"pageId", "h1"}, {"closePopup", "0"}}},
      {"no map without panels", Json(5), {}, Json(5)},
  };
  for (const Case& c : cases) {
    // Comparing the written text makes the order of the keys count, and tells the number 1 from
    // the text "1".
    EXPECT_EQ(completePageNavigationParameters(c.parameters, kPages, c.panels).dump(), c.completed.dump())
        << c.name;
  }
}

TEST(CommandPickerState, StartsOnTheStoredCommandAndReportsOnlyACompletedPageNavigation) {
  struct Case {
    const char* name;
    std::optional<std::string> id;
    Json parameters;
    std::vector<PanelSpec> panels;
    // Empty when nothing may be reported on opening.
    std::optional<Json> reported;  // the parameters of the first report
  };
  const Json complete = {{"functionId", "hall"}, {"pageId", "h3"}, {"closePopup", "0"}};
  // A report is due when completion changed the stored parameters of a page navigation command.
  // Parameters that are already complete, a list without panels, other commands, an unknown
  // command and no command at all stay silent, so merely opening the picker doesn't count as an
  // edit.
  const std::vector<Case> cases = {
      {"deleted panel",
       "change-ui-page-all",
       {{"functionId", "gone"}, {"pageId", "h3"}},
       kPanels,
       Json{{"functionId", "hall"}, {"pageId", "h3"}, {"closePopup", "0"}}},
      {"missing closePopup",
       "change-ui-page-client",
       {{"functionId", "hall"}, {"pageId", "h3"}},
       kPanels,
       Json{{"functionId", "hall"}, {"pageId", "h3"}, {"closePopup", "0"}}},
      {"complete", "change-ui-page-all", complete, kPanels, std::nullopt},
      {"no panels", "change-ui-page-all", Json::object(), {}, std::nullopt},
      {"another command", "knx-send-bit-dpt-1", {{"groupAddress", 5}}, kPanels, std::nullopt},
      {"unknown command", "no-such-command", {{"x", "y"}}, kPanels, std::nullopt},
      {"no command", std::nullopt, Json::object(), kPanels, std::nullopt},
  };
  for (const Case& c : cases) {
    const CommandPickerState state = opened(c.id, c.parameters, c.panels);
    const std::optional<CommandReport> first = state.firstReport();
    // Has to stop the test on a mismatch, because the lines below read c.reported and c.id without
    // checking them again.
    ASSERT_EQ(first.has_value(), c.reported.has_value()) << c.name;
    if (first) {
      EXPECT_EQ(first->commandId, *c.id) << c.name;
      EXPECT_EQ(first->categoryId, "ui") << c.name;
      EXPECT_EQ(first->parameters.dump(), c.reported->dump()) << c.name;
    }
  }
}

TEST(CommandPickerState, AnUnknownCommandKeepsItsIdAndParametersAndReportsNothing) {
  // The id isn't in the catalogue, so there is no definition behind it, yet the stored values must
  // survive being opened.
  CommandPickerState state = opened("no-such-command", {{"a", 5}, {"b", "x"}});
  EXPECT_EQ(state.command(), nullptr);
  EXPECT_EQ(state.commandId(), "no-such-command");
  EXPECT_EQ(state.text("a"), "5");
  // The edit does change the picker's own map, as the last line shows, but without a known command
  // there is nothing to report.
  EXPECT_FALSE(state.updateParameter("b", "y").has_value());
  EXPECT_EQ(state.parameters().dump(), R"({"a":5,"b":"y"})");
}

TEST(CommandPickerState, SelectingGivesFreshParametersAlsoForTheSelectedCommand) {
  struct Case {
    const char* command;
    std::vector<PanelSpec> panels;
    Json parameters;
    const char* category;
  };
  // Selecting fills in the command's starting values. Page navigation is then completed from the
  // panels: with hall it gets h1, with empty a panel but no page. Without panels all three keys
  // are still there, with empty ids. A null category means the row names none itself and relies on
  // the comparison with the catalogue.
  const std::vector<Case> cases = {
      {"knx-send-bit-dpt-1", kPanels, {{"groupAddress", ""}, {"value", ""}}, "knx"},
      {"start-audio-notification-associated", kPanels, {{"userId", ""}, {"soundId", "alarm"}}, nullptr},
      {"navigate-back-previous-page", kPanels, Json::object(), nullptr},
      {"change-ui-page-all", kPanels, {{"functionId", "hall"}, {"pageId", "h1"}, {"closePopup", "0"}}, "ui"},
      {"change-ui-page-client", {}, {{"functionId", ""}, {"pageId", ""}, {"closePopup", "0"}}, "ui"},
      {"change-ui-page-all",
       {panel("empty")},
       {{"functionId", "empty"}, {"pageId", ""}, {"closePopup", "0"}},
       "ui"},
  };
  for (const Case& c : cases) {
    // Opens on the very command that is selected next, with an old address and a foreign key.
    // Neither may show up afterwards, so selecting again works as a reset.
    CommandPickerState state = opened(c.command, {{"groupAddress", "1/1/1"}, {"stale", "x"}}, c.panels);
    const CommandReport report = state.selectCommand(command(c.command));
    EXPECT_EQ(report.commandId, c.command);
    EXPECT_EQ(report.categoryId, command(c.command).category);
    // The guard keeps a null pointer from being compared as text.
    if (c.category) EXPECT_EQ(report.categoryId, c.category);
    EXPECT_EQ(report.parameters.dump(), c.parameters.dump()) << c.command;
    EXPECT_EQ(state.parameters().dump(), c.parameters.dump()) << c.command;
  }
}

TEST(CommandPickerState, EachOperationReportsANewWholeMap) {
  struct Step {
    const char* what;
    std::function<std::optional<CommandReport>(CommandPickerState&)> run;
    Json parameters;
  };
  // The steps run in this order on one state, so each expected map builds on the one before. The
  // "7" typed first has to survive the later changes of panel and page. In the third step the
  // panel becomes hall and the page follows to h1, the lowest index. An unknown page has no panel
  // to take over, so hall stays.
  const std::vector<Step> steps = {
      {"closePopup typed",
       [](CommandPickerState& s) { return s.updateParameter("closePopup", "7"); },
       {{"functionId", "hall"}, {"pageId", "h1"}, {"closePopup", "7"}}},
      {"panel without pages",
       [](CommandPickerState& s) { return s.updatePanel("empty"); },
       {{"functionId", "empty"}, {"pageId", ""}, {"closePopup", "7"}}},
      {"panel: its page of the lowest index",
       [](CommandPickerState& s) { return s.updatePanel("hall"); },
       {{"functionId", "hall"}, {"pageId", "h1"}, {"closePopup", "7"}}},
      {"page: with its panel",
       [](CommandPickerState& s) { return s.updatePage("h3"); },
       {{"functionId", "hall"}, {"pageId", "h3"}, {"closePopup", "7"}}},
      {"unknown page keeps the panel",
       [](CommandPickerState& s) { return s.updatePage("nowhere"); },
       {{"functionId", "hall"}, {"pageId", "nowhere"}, {"closePopup", "7"}}},
      {"a new key is added at the end",
       [](CommandPickerState& s) { return s.updateParameter("clientId", ""); },
       {{"functionId", "hall"}, {"pageId", "nowhere"}, {"closePopup", "7"}, {"clientId", ""}}},
  };
  // Opening with an empty map already completes it to hall, h1 and "0", which is where the first
  // step starts.
  CommandPickerState state = opened("change-ui-page-all", Json::object());
  std::vector<Json> handed;
  for (const Step& step : steps) {
    const std::optional<CommandReport> report = step.run(state);
    ASSERT_TRUE(report.has_value()) << step.what;
    EXPECT_EQ(report->commandId, "change-ui-page-all");
    EXPECT_EQ(report->parameters.dump(), step.parameters.dump()) << step.what;
    // Kept until the end of the sequence to show that later edits don't reach into a map that was
    // already reported.
    handed.push_back(report->parameters);
  }
  // The maps handed over before stay as they were handed.
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(handed[i].dump(), steps[i].parameters.dump());
}

TEST(CommandPickerState, ParametersOfAnotherKindShowAsTextAndAreKeptUntilEdited) {
  // Stored values needn't be texts. The number and the boolean are shown in their written form,
  // while null and a missing key both show as empty.
  CommandPickerState state =
      opened("knx-send-bit-dpt-1", {{"groupAddress", 12}, {"value", true}, {"x", nullptr}});
  EXPECT_EQ(state.text("groupAddress"), "12");
  EXPECT_EQ(state.text("value"), "true");
  EXPECT_EQ(state.text("x"), "");
  EXPECT_EQ(state.text("missing"), "");
  // Only the edited key turns into text: 12 stays a number and null stays null, so opening and
  // editing one field doesn't rewrite the others.
  EXPECT_EQ(state.updateParameter("value", "1")->parameters.dump(),
            R"({"groupAddress":12,"value":"1","x":null})");

  // Stored parameters that are no map are held as they are until the first edit, which starts a
  // new map with just the edited key.
  CommandPickerState notAMap = opened("knx-send-bit-dpt-1", Json("stored text"));
  EXPECT_EQ(notAMap.parameters(), Json("stored text"));
  EXPECT_EQ(notAMap.text("value"), "");
  EXPECT_EQ(notAMap.updateParameter("value", "1")->parameters.dump(), R"({"value":"1"})");
}

TEST(CommandOptions, HueOffersScenesForTheSceneCommandAndLightsAndGroupsElse) {
  const HueSettings hue =
      HueSettings::fromJson(orbisane::testing::fixtureJson("command-picker-engines.json")["hue"]);
  // The first option has an empty value and carries the prompt, so the list is never empty, even
  // with default settings.
  const OptionList scenes = {{"", "Choose a Hue scene"}, {"hue-4", "Evening"}};
  const OptionList lights = {{"", "Choose a Hue light or room"}, {"hue-1", "Sofa lamp"}, {"hue-6", "Lounge"}};
  // The command id decides which list is built: hue-recall-scene gets scenes, and hue-light-toggle
  // gets the lamp and the room together.
  EXPECT_EQ(hueCommandDeviceOptions("hue-recall-scene", hue), scenes);
  EXPECT_EQ(hueCommandDeviceOptions("hue-light-toggle", hue), lights);
  EXPECT_EQ(hueCommandDeviceOptions("hue-recall-scene", HueSettings{}),
            (OptionList{{"", "Choose a Hue scene"}}));
}

TEST(CommandOptions, BacnetOffersTheWritablePointsOfEnabledDevices) {
  const BacnetSettings bacnet =
      BacnetSettings::fromJson(orbisane::testing::fixtureJson("command-picker-engines.json")["bacnet"]);
  // The value joins the device id and the point id with a slash, and the label joins their names.
  // The same point id under two devices would therefore still give two different values.
  const OptionList points = {{"", "Choose a BACnet point"},
                             {"bac-1/bac-1-1", "Chiller - Setpoint"},
                             {"bac-1/bac-1-4", "Chiller - Valve"}};
  EXPECT_EQ(bacnetWritablePointOptions(bacnet), points);
}

}  // namespace command_picker_state_test
