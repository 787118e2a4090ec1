/*
 * Checks what opening, creating, saving and closing a project do to the editor's state. Tests pass
 * a ready-made JSON map to openProjectMap, or a header to setCreatedProject, then read the state's
 * lists, selection and engine settings, or the JSON that buildProjectJson makes of them. Opening
 * also fills KnxGroupNames and CustomClipartLibrary, which belong to the process and not to the
 * state, so the fixture empties them after each test. A failed open has to leave both the state
 * and these two holders as they were.
 */
#include <gtest/gtest.h>

#include "document/EditorShellPageState.h"
#include "models/CustomClipartLibrary.h"
#include "models/KnxGroupNames.h"
#include "services/AppSettingsService.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "utils/JsonRead.h"

namespace editor_shell_page_state_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::engineBlockKeys;
using orbisane::testing::richProjectAsSaved;
using orbisane::testing::richProjectMap;

namespace {

// No test here writes this file: the content comes from the map passed beside the path.
const std::filesystem::path kVillaFile = "/projects/villa-azure.orbix";

SmartObjectPtr objectWithId(const std::string& id) {
  SmartObject object;
  object.id = id;
  return std::make_shared<const SmartObject>(object);
}

// Everything a view could show of the state, and the two process-wide holders, as one text.
std::string snapshotOf(const EditorShellPageState& s) {
  Json view = Json::object();
  // Without a project there is no header to build from, so the entry is a null value instead.
  view["project"] = s.project ? s.buildProjectJson(*s.project, s.project->gateway()) : Json();
  view["file"] = s.project ? s.project->file().string() : "";
  // The marker keeps an unset id apart from an empty one, which would otherwise give the same
  // text.
  view["activePanelId"] = s.activePanelId.value_or("<none>");
  view["activePageId"] = s.activePageId.value_or("<none>");
  view["selectedObjectId"] = s.selection.primary.value_or("<none>");
  view["knxGroupNames"] = KnxGroupNames::toJson();
  view["customClipartImages"] = CustomClipartLibrary::toJson();
  view["undo"] = s.undoStack.size();
  view["dirty"] = s.isDirty;
  // Indented output puts each value on its own line, so a failed comparison shows which entry
  // differs.
  return view.dump(2);
}

class EditorShellPageStateTest : public ::testing::Test {
 protected:
  // The two holders are static and outlive the fixture; without this, names and images of one
  // test's project would still be there when the next test starts.
  void TearDown() override {
    KnxGroupNames::names.clear();
    CustomClipartLibrary::replace(nullptr);
  }

  EditorShellPageState state{true};
};

}  // namespace

TEST_F(EditorShellPageStateTest, InitialValues) {
  EXPECT_EQ(state.rightPanelWidth, 550);
  EXPECT_FALSE(state.showPanelStudio);
  EXPECT_FALSE(state.showDiagnostics);
  EXPECT_TRUE(state.savedProjects.empty());
  EXPECT_FALSE(state.project.has_value());
  EXPECT_EQ(state.autosaveTimer, nullptr);
  EXPECT_FALSE(state.isDirty);
  EXPECT_FALSE(state.disposed);
  EXPECT_TRUE(state.panels.empty());
  EXPECT_FALSE(state.activePanelId.has_value());
  EXPECT_TRUE(state.pages.empty());
  EXPECT_FALSE(state.activePageId.has_value());
  // Compares all engine blocks at once with a freshly built set; the closing and creating tests
  // use the same comparison to prove a full reset.
  EXPECT_EQ(state.engineBlockHolders(), EngineBlockHolders());
  EXPECT_EQ(state.engines.defaultHvacSystemType, "cooling-heating");
  EXPECT_TRUE(state.showGrid);
  EXPECT_TRUE(state.snapToGrid);
  EXPECT_FALSE(state.runTest);
  EXPECT_TRUE(state.objects.empty());
  EXPECT_TRUE(state.undoStack.empty());
  EXPECT_TRUE(state.redoStack.empty());
  EXPECT_FALSE(state.selection.primary.has_value());
  EXPECT_TRUE(state.clipboard.empty());
  EXPECT_FALSE(state.clipboard.fromCut());
  EXPECT_TRUE(state.selection.further.empty());
  EXPECT_FALSE(state.showArrangePanel);
}

// The default constructor takes autosaveOn from the settings when the state is built, so each
// check constructs a new state instead of using the fixture's.
TEST(EditorShellPageStateSettings, AutosaveFollowsTheAppSettingsFile) {
  // Has to come before the first construction, which expects to find no settings file.
  const orbisane::testing::TempHome home;
  EXPECT_TRUE(EditorShellPageState().autosaveOn);  // no settings file yet
  AppSettingsService::saveAutosaveEnabled(false);
  EXPECT_FALSE(EditorShellPageState().autosaveOn);
}

TEST_F(EditorShellPageStateTest, OpeningSetsTheProjectAndTheFirstPanelWithItsFirstPage) {
  state.openProjectMap(richProjectMap(), kVillaFile);
  ASSERT_TRUE(state.project.has_value());
  EXPECT_EQ(state.project->name(), "Villa Azure");
  EXPECT_EQ(state.project->file(), kVillaFile);
  EXPECT_EQ(state.project->gateway().deployToken(), "tok-7781");
  EXPECT_EQ(state.panels.size(), 2u);
  EXPECT_EQ(state.pages.size(), 3u);
  EXPECT_EQ(state.objects.size(), 3u);
  // The first listed panel becomes active, and the page is then chosen among that panel's pages by
  // index, not by place in the list.
  EXPECT_EQ(state.activePanelId, "panel-1734180000000000-1");
  EXPECT_EQ(state.activePageId, "page-1734180000000000-1");  // index 0, although listed second
  EXPECT_FALSE(state.selection.primary.has_value());
  EXPECT_TRUE(state.engines.knxEngine.enabled());
  EXPECT_EQ(state.engines.knxGroupAddresses.size(), 3u);
  EXPECT_EQ(state.engines.knxCheckSkipped.size(), 5u);
  EXPECT_EQ(state.engines.zigbee.channel(), 20);
  EXPECT_TRUE(state.engines.sunTimesEvents.solarEngineEnabled());
  EXPECT_EQ(state.engines.rs232.baudRate(), 9600);
  EXPECT_EQ(state.engines.gateController.gateById("gate-1")->displayName(), "Main gate");
  EXPECT_EQ(state.engines.sipGateway.intercomDevices().at(0).label(), "Front door");
  EXPECT_EQ(state.engines.wateringManager.zones().at(1).defaultTime(), 7);
  EXPECT_EQ(state.engines.acManager.units().at(0).group(), 4);
  EXPECT_EQ(state.engines.defaultHvacSystemType, "heating-only");
  EXPECT_EQ(KnxGroupNames::nameOf("1/1"), "Living room");
  EXPECT_EQ(CustomClipartLibrary::images()->size(), 2u);
}

// A round trip: what was read from the map and written again must equal the fixture's saved form.
TEST_F(EditorShellPageStateTest, OpenedProjectSavesBackWithEveryEngineBlockAsRead) {
  state.openProjectMap(richProjectMap(), kVillaFile);
  const Json saved = state.buildProjectJson(*state.project, state.project->gateway());
  const Json expected = richProjectAsSaved();
  // Block by block first, so that a failure names the engine block concerned; the comparison of
  // the whole text below also covers the other keys and any extra ones.
  for (const std::string& key : engineBlockKeys()) {
    EXPECT_EQ(saved.at(key).dump(2), expected.at(key).dump(2)) << key;
  }
  EXPECT_EQ(saved.dump(2), expected.dump(2));
}

// Opening normally leaves the project unchanged, but an action read without an id is given one,
// which exists only in memory until the next save. That is why the project then counts as changed.
TEST_F(EditorShellPageStateTest, AnOpenedProjectStartsUnsavedOnlyWhenItsReadGaveASunTimesActionAnId) {
  state.openProjectMap(richProjectMap(), kVillaFile);
  EXPECT_FALSE(state.isDirty);
  Json map = richProjectMap();
  map["sunTimesEvents"]["systemFunction"]["timeEvents"][0]["actions"][0].erase("id");
  state.openProjectMap(std::move(map), kVillaFile);
  EXPECT_TRUE(state.isDirty);
  const std::string madeId = state.engines.sunTimesEvents.timeEvents()[0].actions()[0].id();
  EXPECT_TRUE(madeId.starts_with("action-"));
  // The id made while reading is the one written, so the saved file and the open state agree on
  // it.
  const Json saved = state.buildProjectJson(*state.project, state.project->gateway());
  EXPECT_EQ(saved["sunTimesEvents"]["systemFunction"]["timeEvents"][0]["actions"][0]["id"], madeId);
}

// The gateway settings are a separate argument of buildProjectJson and win over those in the
// project. Here with() changes a copy: the JSON gets 1.1.250 while the project keeps 15.15.250.
TEST_F(EditorShellPageStateTest, SaveWritesTheGatewaySettingsItIsGiven) {
  state.openProjectMap(richProjectMap(), kVillaFile);
  GatewaySeed live = state.project->gateway();
  live = live.with(&GatewaySeed::knxAddress, "1.1.250");
  const Json saved = state.buildProjectJson(*state.project, live);
  EXPECT_EQ(saved["gateway"]["knxAddress"], "1.1.250");
  EXPECT_EQ(state.project->gateway().knxAddress(), "15.15.250");
}

// The open is all or nothing: whichever block has the wrong JSON kind, the exception must leave
// the earlier project in place, with its selection, history and unsaved mark.
TEST_F(EditorShellPageStateTest, AWrongKindBlockFailsTheOpenAndChangesNothing) {
  state.openProjectMap(richProjectMap(), kVillaFile);
  // Selection, history and the unsaved mark get values that a successful open would not leave, so
  // a reset made before the failure shows in the snapshot.
  state.selection.primary = "object-1734180000000000-1";
  state.undoStack.push_back(state.objects.list());
  state.isDirty = true;
  const std::string before = snapshotOf(state);
  // The snapshot compares content only; the buffer's address also reveals a panel list that was
  // replaced by an equal one.
  const auto* panelsBefore = state.panels.data();

  // Wrong kinds at different depths: a whole block, or one entry inside a list. In the objects
  // case the first entry is an object and the second is 7, so the failure comes partway through
  // the list.
  const std::pair<const char*, Json> breakages[] = {
      {"acManager", Json::array()},  // the last engine block, read after every other
      {"sunTimesEvents", "on"},
      {"objects", Json::array({Json::object(), 7})},
      {"customClipartImages", Json::array({{{"id", 1}}})},
      {"knxGroupNames", Json::array()},
      {"defaultHvacSystemType", false},
      {"gateway", "10.0.0.5"},
  };
  for (const auto& [key, wrong] : breakages) {
    // Built anew in each round, because the map is moved into the call and must hold just one
    // wrong block.
    Json broken = richProjectMap();
    // A changed name and path would show in the snapshot if the header were taken over before the
    // blocks were read.
    broken["name"] = "Broken";
    broken[key] = wrong;
    EXPECT_THROW(state.openProjectMap(std::move(broken), "/projects/broken.orbix"), JsonTypeError) << key;
    EXPECT_EQ(snapshotOf(state), before) << key;
    EXPECT_EQ(state.panels.data(), panelsBefore) << key;
  }
}

TEST_F(EditorShellPageStateTest, OpeningKeepsTheListsTheClipboardAndTheViewSwitches) {
  // The project tree takes the addresses of these lists as its inputs, so opening, creating and
  // closing must refill them in place.
  const std::vector<PanelSpec>* panels = &state.panels;
  const std::vector<PageSpec>* pages = &state.pages;
  const ObjectList* objects = &state.objects;
  state.clipboard.holdCut({objectWithId("copied-1")});
  state.selection.further = {"object-a"};
  state.showPanelStudio = true;
  state.showGrid = false;
  state.rightPanelWidth = 720;
  state.savedProjects.push_back({.name = "Villa Azure", .file = kVillaFile});

  // Goes through all three ways of changing the project, and opens again after a close.
  state.openProjectMap(richProjectMap(), kVillaFile);
  state.setCreatedProject(ActiveProject());
  state.closeProject();
  state.openProjectMap(richProjectMap(), kVillaFile);

  EXPECT_EQ(&state.panels, panels);
  EXPECT_EQ(&state.pages, pages);
  EXPECT_EQ(&state.objects, objects);
  ASSERT_EQ(state.clipboard.size(), 1u);
  EXPECT_EQ(state.clipboard[0]->id, "copied-1");
  EXPECT_TRUE(state.clipboard.fromCut());
  // The further selection survives, unlike selection.primary, which closing clears.
  EXPECT_EQ(state.selection.further, std::vector<std::string>{"object-a"});
  EXPECT_TRUE(state.showPanelStudio);
  EXPECT_FALSE(state.showGrid);
  EXPECT_EQ(state.rightPanelWidth, 720);
  EXPECT_EQ(state.savedProjects.size(), 1u);
}

TEST_F(EditorShellPageStateTest, OpeningAnotherProjectStartsANewHistory) {
  state.openProjectMap(richProjectMap(), kVillaFile);
  state.undoStack.push_back(state.objects.list());
  state.redoStack.push_back({});
  state.isDirty = true;
  // A map with nothing but a name is enough to open; what it lacks is no error.
  state.openProjectMap(Json::parse(R"({"name":"Other"})"), "/projects/other.orbix");
  EXPECT_TRUE(state.undoStack.empty());
  EXPECT_TRUE(state.redoStack.empty());
  EXPECT_FALSE(state.isDirty);
}

TEST_F(EditorShellPageStateTest, PanelsWithoutPagesOpenWithNoActivePage) {
  state.openProjectMap(Json::parse(R"({"panels":[{"id":"panel-a"},{"id":"panel-b"}],
                                       "pages":[{"id":"page-x","panelId":"panel-b"}]})"),
                       "/projects/p.orbix");
  // The first panel stays active although only panel-b has a page; opening does not look for a
  // panel with content.
  EXPECT_EQ(state.activePanelId, "panel-a");
  EXPECT_FALSE(state.activePageId.has_value());
  state.openProjectMap(Json::parse(R"({"pages":[{"id":"page-x"}]})"), "/projects/p.orbix");
  EXPECT_FALSE(state.activePanelId.has_value());
  EXPECT_FALSE(state.activePageId.has_value());
}

// The lowest index on the active panel wins, and a tie goes to the page listed earlier. On p the
// indexes are 3, 1 and 1, so "first" is chosen; "other" has index 0 but belongs to q.
TEST_F(EditorShellPageStateTest, FirstPageAmongEqualIndexesIsTheFirstListed) {
  state.openProjectMap(Json::parse(R"({"panels":[{"id":"p"}],"pages":[
      {"id":"late","panelId":"p","index":3},{"id":"first","panelId":"p","index":1},
      {"id":"second","panelId":"p","index":1},{"id":"other","panelId":"q","index":0}]})"),
                       "/projects/p.orbix");
  EXPECT_EQ(state.activePageId, "first");
}

TEST_F(EditorShellPageStateTest, ClosingPutsEveryHolderBackAndEmptiesTheProcessWideHolders) {
  state.openProjectMap(richProjectMap(), kVillaFile);
  // Moves the SIP settings away from what the file held, so the check below covers edits made
  // after opening too.
  state.engines.sipGateway = state.engines.sipGateway.with(&SipGatewaySettings::enabled, true)
                                 .with(&SipGatewaySettings::sipPort, 5090);
  state.selection.primary = "object-1734180000000000-2";
  state.closeProject();
  EXPECT_FALSE(state.project.has_value());
  EXPECT_TRUE(state.panels.empty());
  EXPECT_TRUE(state.pages.empty());
  EXPECT_TRUE(state.objects.empty());
  EXPECT_FALSE(state.activePanelId.has_value());
  EXPECT_FALSE(state.activePageId.has_value());
  EXPECT_FALSE(state.selection.primary.has_value());
  EXPECT_EQ(state.engineBlockHolders(), EngineBlockHolders());
  EXPECT_EQ(state.engines.sipGateway, SipGatewaySettings());
  EXPECT_EQ(state.engines.acManager, AcManagerSettings());
  EXPECT_EQ(state.engines.defaultHvacSystemType, "cooling-heating");
  EXPECT_TRUE(KnxGroupNames::names.empty());
  EXPECT_TRUE(CustomClipartLibrary::images()->empty());
}

TEST_F(EditorShellPageStateTest, CreatingTakesTheNewHeaderAndStartsFromEveryDefault) {
  // Opened first so that anything left over from the villa would show in the new project.
  state.openProjectMap(richProjectMap(), kVillaFile);
  ActiveProject header;
  header = header.with(&ActiveProject::name, "Beach house");
  header = header.with(&ActiveProject::file, "/projects/beach-house.orbix");
  state.setCreatedProject(header);
  ASSERT_TRUE(state.project.has_value());
  EXPECT_EQ(*state.project, header);
  EXPECT_TRUE(state.panels.empty());
  EXPECT_FALSE(state.activePanelId.has_value());
  EXPECT_EQ(state.engineBlockHolders(), EngineBlockHolders());
  EXPECT_TRUE(KnxGroupNames::names.empty());
  EXPECT_TRUE(CustomClipartLibrary::images()->empty());

  // Saved as the new project's first file: the header alone opens with the same defaults.
  const Json headerOnly = header.toJson(header.gateway());
  state.openProjectMap(headerOnly, header.file());
  EXPECT_EQ(state.engineBlockHolders(), EngineBlockHolders());
  // The ten time events come from the defaults, as the header brings none of its own.
  EXPECT_EQ(state.engines.sunTimesEvents.timeEvents().size(), 10u);
  EXPECT_EQ(state.project->name(), "Beach house");
}

}  // namespace editor_shell_page_state_test
