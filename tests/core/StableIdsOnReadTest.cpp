// Items that a file holds without name and key, and IR buttons without an id, get their keys and ids
// when the project is first read, so that value ids and remote keys stay the same from then on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/IrRemote.h"
#include "models/ProjectDocument.h"
#include "support/FixtureText.h"

namespace stable_ids_on_read_test {

using namespace orbisane;
using orbisane::testing::fixtureText;

namespace {
// Each open gets the same path, so two documents can differ only through their maps.
ProjectDocument opened(const Json& map) { return ProjectDocument::fromJson(map, "p.json"); }

// Builds the project map in memory from the parts of the document, so that opening the result
// stands for a save and a reopen.
Json saved(const ProjectDocument& d) {
  return buildProjectJson(d.project, d.project.gateway(), d.panels, d.pages, d.objects, d.engines,
                          d.knxGroupNames, d.customClipartImages);
}

// Every value id the project offers to pickers, and the id and remote key cell of every IR button.
std::vector<std::string> idsOf(const ProjectDocument& d) {
  std::vector<std::string> ids;
  // Item id and value id go into one string, so a change in either of them makes the lists differ.
  const auto add = [&](const std::vector<NetworkInput>& inputs) {
    for (const NetworkInput& input : inputs) ids.push_back(input.id() + " = " + input.valueId());
  };
  add(hueAsPickerInputs(d.engines.hue));
  add(lutronAsPickerInputs(d.engines.lutron));
  add(irAsPickerInputs(d.engines.ir));
  add(appletvAsPickerInputs(d.engines.appletv));
  for (const IrDevice& device : d.engines.ir.devices()) {
    ids.push_back("ir device key " + device.key());
    // Row and column are part of the entry, so a button that keeps its id but moves on the remote
    // counts as a difference too.
    for (const auto& [buttonId, cell] : irRemoteLayout(device.buttons())) {
      ids.push_back(buttonId + " at " + std::to_string(cell.row) + "," + std::to_string(cell.column));
    }
  }
  return ids;
}
}  // namespace

TEST(StableIdsOnRead, TheIdsOfTheFirstOpenSurviveASave) {
  const Json stored = Json::parse(fixtureText("items-without-name-or-key.json"));
  const ProjectDocument first = opened(stored);
  EXPECT_TRUE(first.changedOnRead);

  // The saved map carries the ids made at the first read. The second read finds them there, has
  // nothing to make up and so reports no change.
  const ProjectDocument second = opened(saved(first));
  EXPECT_FALSE(second.changedOnRead);
  EXPECT_EQ(idsOf(second), idsOf(first));
  EXPECT_EQ(saved(second), saved(first));
  EXPECT_EQ(idsOf(opened(stored)), idsOf(first));  // the same ids at every first open, too
}

TEST(StableIdsOnRead, ItemsWithoutNameOrKeyAreKeyedByTheNameTheyAreSavedWith) {
  const ProjectDocument d = opened(Json::parse(fixtureText("items-without-name-or-key.json")));
  struct Case {
    std::string name;
    std::string key;
    std::string expectedName;
    std::string expectedKey;
  };
  const auto& hue = d.engines.hue.devices();
  const auto& lutron = d.engines.lutron.devices();
  const auto& blasters = d.engines.ir.blasters();
  const auto& tvs = d.engines.appletv.devices();
  // The first two Hue items both end up as "Hue device" with the key hue_device: keys made from
  // the default name are not kept apart from each other. Evening and Living room go with keys that
  // are not the plain slugs of their names.
  const Case cases[] = {
      {hue[0].name(), hue[0].key(), "Hue device", "hue_device"},
      {hue[1].name(), hue[1].key(), "Hue device", "hue_device"},
      {hue[2].name(), hue[2].key(), "Evening", "evening_scene"},
      {lutron[0].name(), lutron[0].key(), "Lutron device", "lutron_device"},
      {lutron[1].name(), lutron[1].key(), "Hall keypad", "hall_keypad"},
      {blasters[0].name(), blasters[0].key(), "IR blaster", "ir_blaster"},
      {blasters[1].name(), blasters[1].key(), "Living room", "living"},
      {d.engines.ir.devices()[0].name(), d.engines.ir.devices()[0].key(), "IR device", "ir_device"},
      {tvs[0].name(), tvs[0].key(), "Apple TV", "apple_tv"},
      {tvs[1].name(), tvs[1].key(), "Bedroom", "bedroom"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.name, c.expectedName);
    EXPECT_EQ(c.key, c.expectedKey) << c.expectedName;
  }
}

TEST(StableIdsOnRead, OnlyWhatTheFileCannotGiveAgainMarksTheProjectChanged) {
  struct Case {
    const char* project;
    bool changed;
  };
  // A name or a key is enough: "Desk" gives the same key again at the next read, and the blaster
  // with the key "kept" needs no name. With neither, or with a name of one space, something has to
  // be made up and the flag is set. An IR button needs its id; the name "Power" does not replace
  // it.
  const Case cases[] = {
      {R"({})", false},
      {R"({"hue":{"devices":[{"id":"hue-1","name":"Desk"}]}})", false},
      {R"({"hue":{"devices":[{"id":"hue-1"}]}})", true},
      {R"({"lutron":{"devices":[{"id":"lutron-1","name":" "}]}})", true},
      {R"({"ir":{"blasters":[{"id":"ir-1","key":"kept"}]}})", false},
      {R"({"ir":{"blasters":[{"id":"ir-1"}]}})", true},
      {R"({"ir":{"devices":[{"id":"irdev-1","name":"TV","buttons":[{"id":"irdev-1-b1"}]}]}})", false},
      {R"({"ir":{"devices":[{"id":"irdev-1","name":"TV","buttons":[{"name":"Power"}]}]}})", true},
      {R"({"appletv":{"devices":[{"id":"appletv-1","name":"Den","key":"den"}]}})", false},
      {R"({"appletv":{"devices":[{"id":"appletv-1"}]}})", true},
  };
  for (const Case& c : cases) EXPECT_EQ(opened(Json::parse(c.project)).changedOnRead, c.changed) << c.project;
}

TEST(StableIdsOnRead, IrButtonsWithoutAnIdEachGetTheirOwn) {
  const ProjectDocument d = opened(Json::parse(fixtureText("items-without-name-or-key.json")));
  std::vector<std::string> ids;
  for (const IrButton& button : d.engines.ir.devices()[0].buttons()) ids.push_back(button.id());
  // The ids are compared in list order, not by number: irdev-1-b5 comes first and irdev-1-b1
  // second. All carry the device id irdev-1 as their prefix, and no number occurs twice.
  EXPECT_EQ(ids, (std::vector<std::string>{"irdev-1-b5", "irdev-1-b1", "irdev-1-b6", "irdev-1-b7"}));
  // One entry for each of the four buttons: none is lost from the layout.
  EXPECT_EQ(irRemoteLayout(d.engines.ir.devices()[0].buttons()).size(), 4u);
}

}  // namespace stable_ids_on_read_test
