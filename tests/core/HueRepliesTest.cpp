// The readers of the gateway's Hue replies: the found bridges, the five lists of the catalog with the
// detail text of each kind, and the replies of the wrong shape that fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/HueCatalog.h"
#include "models/HueFoundBridge.h"
#include "utils/JsonRead.h"

namespace hue_replies_test {

using namespace orbisane;

// Entries that are no JSON object (here 7, a text and null) are passed over without an error,
// while an object with few fields still gives a bridge: a null name becomes "Hue bridge", a
// missing id or a null model an empty text, and a missing "paired" false.
TEST(HueFoundBridge, ReadsTheBridgesWithTheirDefaultsAndSkipsWhatIsNoObject) {
  const Json reply = Json::parse(R"({"bridges":[
      {"host":"192.168.1.50","bridgeId":"001788fffe","name":"Upstairs","model":"BSB002","paired":true},
      7, "text", null,
      {"host":"10.0.0.9","name":null,"model":null},
      {"host":"10.0.0.10","paired":"true"}]})");
  // One bad field fails the read of the whole list; the two readable bridges before it are not
  // returned either.
  EXPECT_THROW(HueFoundBridge::listFromReply(reply), JsonTypeError);  // "paired" as a text
  Json good = reply;
  // Six entries less the last leave five, two of them objects, which gives the count expected
  // below.
  good["bridges"].erase(good["bridges"].size() - 1);
  const std::vector<HueFoundBridge> bridges = HueFoundBridge::listFromReply(good);
  ASSERT_EQ(bridges.size(), 2u);
  EXPECT_EQ(bridges[0], (HueFoundBridge{"192.168.1.50", "001788fffe", "Upstairs", "BSB002", true}));
  EXPECT_EQ(bridges[1], (HueFoundBridge{"10.0.0.9", "", "Hue bridge", "", false}));
  // A missing list and a null one both read as no bridges, whereas a list of another kind throws,
  // as the next test shows.
  EXPECT_TRUE(HueFoundBridge::listFromReply(Json::object()).empty());
  EXPECT_TRUE(HueFoundBridge::listFromReply(Json{{"bridges", nullptr}}).empty());
}

TEST(HueFoundBridge, AFieldOfTheWrongKindFailsTheRead) {
  // The first two replies have a wrong kind in place of the list; the other four hold a single
  // bridge with one wrong field. Null is not among them because it counts as absent, not as wrong.
  const std::vector<Json> replies = {
      Json{{"bridges", Json::object()}},
      Json{{"bridges", "none"}},
      Json{{"bridges", {{{"host", 5}}}}},
      Json{{"bridges", {{{"bridgeId", true}}}}},
      Json{{"bridges", {{{"name", Json::array()}}}}},
      Json{{"bridges", {{{"model", 1.5}}}}},
  };
  for (const Json& reply : replies) {
    SCOPED_TRACE(reply.dump());
    EXPECT_THROW(HueFoundBridge::listFromReply(reply), JsonTypeError);
  }
}

TEST(HueCatalog, TheDetailTextOfEachKind) {
  struct Case {
    // The key of the reply that the element is put under; it decides which rules for name and
    // detail apply.
    const char* list;
    Json element;
    std::string name;
    std::string detail;
    bool reachable;
  };
  // Flags of a light are read without throwing: "dimmable" as the text "true" adds nothing to the
  // detail, and "reachable" as null or 0 still counts as reachable; false is what turns it off. A
  // group ignores that flag. Capabilities have underscores turned into spaces and a number written
  // out, and a missing button count reads as 1 while a stored 0 stays 0.
  const std::vector<Case> cases = {
      {"lights",
       {{"id", "1"}, {"dimmable", true}, {"colorTemperature", true}, {"color", true}},
       "Light",
       "dimmable, white tones, colour",
       true},
      {"lights", {{"id", "1"}, {"name", "Desk"}}, "Desk", "", true},
      {"lights", {{"id", "1"}, {"color", true}, {"dimmable", "true"}}, "Light", "colour", true},
      {"lights", {{"id", "1"}, {"reachable", nullptr}}, "Light", "", true},
      {"lights", {{"id", "1"}, {"reachable", 0}}, "Light", "", true},
      {"lights", {{"id", "1"}, {"reachable", false}, {"dimmable", true}}, "Light", "dimmable", false},
      {"groups", {{"id", "2"}, {"type", "zone"}}, "Group", "zone", true},
      {"groups", {{"id", "2"}, {"type", "home"}}, "Group", "all lights", true},
      {"groups", {{"id", "2"}, {"type", "room"}}, "Group", "room", true},
      {"groups", {{"id", "2"}}, "Group", "room", true},
      {"groups", {{"id", "2"}, {"reachable", false}}, "Group", "room", true},
      {"scenes", {{"id", "3"}, {"group", "Living"}}, "Scene", "Living", true},
      {"scenes", {{"id", "3"}, {"group", nullptr}}, "Scene", "", true},
      {"sensors",
       {{"id", "4"}, {"capabilities", {"motion", "light_level"}}},
       "Sensor",
       "motion, light level",
       true},
      {"sensors", {{"id", "4"}, {"capabilities", {"temperature", 5}}}, "Sensor", "temperature, 5", true},
      {"sensors", {{"id", "4"}}, "Sensor", "", true},
      {"switches", {{"id", "5"}, {"buttons", 4}}, "Switch", "4 buttons", true},
      {"switches", {{"id", "5"}, {"buttons", 1}}, "Switch", "1 button", true},
      {"switches", {{"id", "5"}}, "Switch", "1 button", true},
      {"switches", {{"id", "5"}, {"buttons", 0}}, "Switch", "0 buttons", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " " + c.element.dump());
    const HueCatalog catalog = HueCatalog::fromJson(Json{{c.list, Json::array({c.element})}});
    // Stops the test here when the element was skipped, since the checks below index the first
    // offer.
    ASSERT_EQ(catalog.offers.size(), 1u);
    EXPECT_EQ(catalog.offers[0].name, c.name);
    EXPECT_EQ(catalog.offers[0].detail, c.detail);
    EXPECT_EQ(catalog.offers[0].reachable, c.reachable);
  }
}

TEST(HueCatalog, TheFiveListsInTheirOrderWhateverTheOrderOfTheReply) {
  // The reply starts with the switches and ends with the lights, so offers taken in reply order
  // would fail. The entries 3 and "x", the null groups and the unknown list "other" give no offer
  // and no error.
  const HueCatalog catalog = HueCatalog::fromJson(Json::parse(R"({
      "switches":[{"id":"s1","name":"Dimmer"}],
      "sensors":[{"id":"m1"}],
      "scenes":[{"id":"sc1","name":"Relax"}, 3],
      "groups":null,
      "lights":[{"id":"l1","name":"Desk"},{"id":"l2"}, "x"],
      "other":[{"id":"o"}]})"));
  std::vector<std::string> seen;
  // Kind, id and name are joined into one text so that a single comparison covers the order, the
  // count and the default names.
  for (const HueOffer& offer : catalog.offers)
    seen.push_back(offer.kind + ":" + offer.resourceId + ":" + offer.name);
  EXPECT_EQ(seen, (std::vector<std::string>{"light:l1:Desk", "light:l2:Light", "scene:sc1:Relax",
                                            "sensor:m1:Sensor", "switch:s1:Dimmer"}));
  EXPECT_TRUE(HueCatalog::fromJson(Json::object()).offers.empty());
}

TEST(HueCatalog, AFieldOfTheWrongKindFailsTheRead) {
  // These fields are strict, unlike the flags of a light: a button count as the text "4" throws,
  // and so does a capability list given as a single text, although a number inside that list is
  // accepted.
  const std::vector<Json> replies = {
      Json{{"lights", Json::object()}},         Json{{"groups", "room"}},
      Json{{"lights", {{{"id", 5}}}}},          Json{{"lights", {{{"name", false}}}}},
      Json{{"scenes", {{{"group", 2}}}}},       Json{{"sensors", {{{"capabilities", "motion"}}}}},
      Json{{"switches", {{{"buttons", "4"}}}}},
  };
  for (const Json& reply : replies) {
    SCOPED_TRACE(reply.dump());
    EXPECT_THROW(HueCatalog::fromJson(reply), JsonTypeError);
  }
}

}  // namespace hue_replies_test
