/*
 * Checks the functions that turn project data into what the properties pane offers: merged Modbus
 * devices, pickable inputs, gateway address, token and users, labels for users and objects, time
 * event actions, and the selected page or object. Small builders make just the data a case needs,
 * while the rich fixture project supplies a full editor state where many sources must be filled at
 * once. Much of what is pinned down concerns order, duplicate ids and the text used when a name is
 * missing. Duplicates are treated differently from function to function: merged devices keep both,
 * labels keep the last, and a selection finds the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "document/EditorShellPageState.h"
#include "models/ProjectDocument.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/inspector/PropertiesPaneDerivations.h"

namespace properties_pane_derivations_test {

using namespace orbisane;
using namespace orbisane::views::inspector;
using orbisane::document::EditorShellPageState;

namespace {

// Keeps order and repeats, so comparing the ids also checks the order of a merge and its
// duplicates.
std::vector<std::string> idsOf(const std::vector<ModbusDevice>& devices) {
  std::vector<std::string> ids;
  for (const ModbusDevice& device : devices) ids.push_back(device.id());
  return ids;
}

// Builds the settings JSON that both the serial and the Modbus TCP blocks are read from in the
// merge test: the ids "a" and "b" become two entries under "modbusDevices", named "Device a" and
// "Device b".
Json devices(std::initializer_list<const char*> ids) {
  Json list = Json::array();
  for (const char* id : ids) list.push_back({{"id", id}, {"name", std::string("Device ") + id}});
  return {{"modbusDevices", list}};
}

// The object is filled in while still mutable and only then moved into a shared pointer to const,
// which is the form the object lists hold.
SmartObjectPtr object(std::string id, std::string pageId, std::string type, std::string label) {
  SmartObject made;
  made.id = std::move(id);
  made.pageId = std::move(pageId);
  made.type = std::move(type);
  made.label = std::move(label);
  return std::make_shared<const SmartObject>(std::move(made));
}

// with returns the changed page, so each result has to be assigned back; a call on its own would
// lose the change.
PageSpec page(std::string id, std::string name) {
  PageSpec made;
  made = made.with(&PageSpec::id, std::move(id));
  made = made.with(&PageSpec::name, std::move(name));
  return made;
}

// The rich fixture project, as opened in the editor.
struct RichProject {
  // Declared before the state because the project path lies inside it; members are destroyed in
  // reverse order, so the home also outlives the state.
  orbisane::testing::TempHome home;
  EditorShellPageState state{false};
  RichProject() { state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json"); }
};

}  // namespace

TEST(PropertiesPaneDerivations, ModbusDevicesMergeRs485ThenRs232ThenTcpKeepingDuplicates) {
  EngineBlockHolders engines;
  engines.rs485 = SerialInterfaceSettings::fromJson(devices({"a", "b"}));
  engines.rs232 = SerialInterfaceSettings::fromJson(devices({"c"}));
  engines.modbusTcp = ModbusTcpSettings::fromJson(devices({"d", "a"}));
  // RS485 gives a and b, RS232 gives c, and TCP gives d and a second a. Both entries with id "a"
  // stay, each at the place of its source.
  EXPECT_EQ(idsOf(mergedModbusDevices(engines)), (std::vector<std::string>{"a", "b", "c", "d", "a"}));
  EXPECT_TRUE(mergedModbusDevices(EngineBlockHolders{}).empty());
}

TEST(PropertiesPaneDerivations, ModbusDevicesOfTheRichProject) {
  RichProject project;
  EXPECT_EQ(idsOf(mergedModbusDevices(project.state.engines)), (std::vector<std::string>{"mb-1", "mb-3"}));
}

// Each pickable input comes from one source; the sources follow one another in the fixed order and
// every input of every source is there.
TEST(PropertiesPaneDerivations, PickableInputsFollowTheFixedOrderOfTheirSources) {
  RichProject project;
  const EngineBlockHolders& e = project.state.engines;
  // The order of this list is the expected order. The first source holds network inputs already;
  // the other blocks are converted to the same type, so that all can be compared by value id.
  const std::vector<std::vector<NetworkInput>> sources = {
      e.networkIoGateway.inputs(),
      canSignalsAsPickerInputs(e.can.canSignals()),
      networkMonitorAsPickerInputs(e.networkMonitor),
      gateControllerAsPickerInputs(e.gateController),
      hueAsPickerInputs(e.hue),
      bacnetAsPickerInputs(e.bacnet),
      lutronAsPickerInputs(e.lutron),
      appletvAsPickerInputs(e.appletv),
      irAsPickerInputs(e.ir),
  };
  std::vector<int> sourceOfEach;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    // An empty source would add nothing to compare, and its place in the order would go unchecked.
    ASSERT_FALSE(sources[s].empty()) << "the fixture feeds every source, source " << s;
    // Adds one entry per expected input: sources of 2 and 1 inputs would give {0, 0, 1}, and the
    // size of 3 is the total that the merged list must have.
    sourceOfEach.insert(sourceOfEach.end(), sources[s].size(), static_cast<int>(s));
  }
  const std::vector<NetworkInput> inputs = pickableInputs(e);
  // Has to stop the test on a mismatch, since the loop below indexes the merged list by the
  // expected count.
  ASSERT_EQ(inputs.size(), sourceOfEach.size());
  // Runs on across the sources without a reset, so each source must start right where the one
  // before it ended.
  std::size_t at = 0;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    for (const NetworkInput& expected : sources[s]) {
      EXPECT_EQ(inputs[at].valueId(), expected.valueId()) << "input " << at << " of source " << s;
      ++at;
    }
  }
  EXPECT_EQ(inputs.front().id(), "ni-1");
}

TEST(PropertiesPaneDerivations, GatewayAddressAndTokenOfTheSettingsAsEdited) {
  EXPECT_EQ(gatewayAddress(std::nullopt), "192.168.1.15:3127");
  EXPECT_EQ(deployToken(std::nullopt), "");
  GatewaySeed seed;
  seed = seed.with(&GatewaySeed::localIp, "http://10.0.0.9/admin");
  seed = seed.with(&GatewaySeed::deployToken, " typed ");
  EXPECT_EQ(gatewayAddress(seed), "10.0.0.9:3127");
  // The token comes back as typed, blanks included.
  EXPECT_EQ(deployToken(seed), " typed ");
  seed = seed.with(&GatewaySeed::localIp, "10.0.0.9:8080");
  EXPECT_EQ(gatewayAddress(seed), "10.0.0.9:8080");
}

// The user options come from the gateway settings as edited: the saved users until the gateway form
// reports, then the form's; none without a project.
TEST(PropertiesPaneDerivations, UsersOfTheGatewayFormOverTheSavedOnes) {
  RichProject project;
  ASSERT_EQ(gatewayUsers(project.state.liveGatewaySettings()).size(), 1u);
  EXPECT_EQ(gatewayUsers(project.state.liveGatewaySettings())[0]["username"], "maya");
  GatewaySeed typed = project.state.project->gateway();
  // The form's list replaces the saved one and is not merged with it: two users come back, without
  // the saved maya.
  typed = typed.with(&GatewaySeed::users, {Json{{"username", "omar"}}, Json{{"username", "lina"}}});
  project.state.gatewayFormEdited(typed);
  const std::vector<Json> users = gatewayUsers(project.state.liveGatewaySettings());
  ASSERT_EQ(users.size(), 2u);
  EXPECT_EQ(users[1]["username"], "lina");
  EXPECT_TRUE(gatewayUsers(EditorShellPageState(false).liveGatewaySettings()).empty());
}

TEST(PropertiesPaneDerivations, UserLabelsSkipUsersWithoutAUsername) {
  GatewaySeed seed;
  seed = seed.with(&GatewaySeed::users, {
                                            Json{{"username", "maya"}, {"displayName", "Maya R"}},
                                            Json{{"username", ""}, {"displayName", "Nobody"}},
                                            Json{{"displayName", "No name"}},
                                            Json{{"username", "omar"}, {"displayName", ""}},
                                            Json{{"username", "maya"}, {"displayName", "Maya again"}},
                                            Json("not a map"),
                                        });
  // An empty or absent username and an entry that is no map are skipped. An empty display name
  // falls back to the username, giving "omar (omar)". The username maya occurs twice but gets one
  // option, with the later display name.
  EXPECT_EQ(userLabels(seed), (OptionList{{"maya", "Maya again (maya)"}, {"omar", "omar (omar)"}}));
  EXPECT_TRUE(userLabels(std::nullopt).empty());
}

TEST(PropertiesPaneDerivations, ObjectLabelsNameThePageAndLeaveOutTheSelectedObject) {
  const std::vector<PageSpec> pages = {page("p1", "Home"), page("p2", "Garden"), page("p1", "Shadowed")};
  const SmartObjectList objects = {
      object("a", "p1", "switch", "Ceiling"),    object("b", "p2", "gate", ""),
      object("sel", "p1", "switch", "Selected"), object("c", "gone", "scene", "Evening"),
      object("a", "p2", "switch", "Again"),
  };
  // Object a occurs twice and the later one wins, page included: "Garden / Again". The empty label
  // of b is replaced by its type, gate. Page "gone" is not in the list, so c gets the plain word
  // "Page" instead of a page name. The selected object is left out.
  EXPECT_EQ(objectLabels(objects, pages, "sel"),
            (OptionList{{"a", "Garden / Again"}, {"b", "Garden / gate"}, {"c", "Page / Evening"}}));
}

TEST(PropertiesPaneDerivations, TimeEventActionsFallBackToTheEventName) {
  const SunTimesEventsSettings settings = SunTimesEventsSettings::fromJson(Json::parse(R"({
      "systemFunction": {"timeEvents": [
        {"name": "Sunset", "eventId": "sunset", "actions": [
          {"id": "a1", "name": "Lights on", "parameters": {"groupAddress": "1/1/1"}},
          {"id": "a2", "parameters": {"groupAddress": "1/1/2"}}]},
        {"name": "Dawn", "eventId": "dawn", "actions": []},
        {"name": "Fajr", "eventId": "fajr", "actions": [{"id": "a3", "name": ""}]}]}})"));
  // Both an absent name (a2) and an empty one (a3) take the name of their event. Dawn has no
  // actions and so adds no entry. The first value is the event's name, not its eventId: "Sunset"
  // and not "sunset".
  EXPECT_EQ(timeEventActions(settings),
            (std::vector<TimeEventAction>{
                {"Sunset", "a1", "Lights on"}, {"Sunset", "a2", "Sunset"}, {"Fajr", "a3", "Fajr"}}));
}

TEST(PropertiesPaneDerivations, SelectedPageAndObjectByTheIdAfterThePrefix) {
  // Both lists hold an id twice on purpose: the first match is the one selected.
  const std::vector<PageSpec> pages = {page("p1", "Home"), page("p1", "Second"), page("function:x", "Odd")};
  const SmartObjectList objects = {object("o1", "p1", "switch", "First"),
                                   object("o1", "p1", "switch", "Second")};
  ASSERT_NE(selectedPage(QString("project:page:p1"), pages), nullptr);
  EXPECT_EQ(selectedPage(QString("project:page:p1"), pages)->name(), "Home");
  EXPECT_EQ(selectedPage(QString("project:page:p9"), pages), nullptr);
  // The id p1 exists, but the prefix is not that of a page, so nothing is selected. The last check
  // does the same for an object id behind the page prefix.
  EXPECT_EQ(selectedPage(QString("project:panel:p1"), pages), nullptr);
  EXPECT_EQ(selectedPage(std::nullopt, pages), nullptr);
  ASSERT_NE(selectedObject(QString("function:o1"), objects), nullptr);
  EXPECT_EQ(selectedObject(QString("function:o1"), objects)->label, "First");
  EXPECT_EQ(selectedObject(QString("function:o2"), objects), nullptr);
  EXPECT_EQ(selectedObject(QString("project:page:o1"), objects), nullptr);
}

}  // namespace properties_pane_derivations_test
