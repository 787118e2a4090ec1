/*
 * Checks the JSON that DeployVisuals builds for smart objects, panels and pages, and the clipart
 * ids it assigns to their pictures. The smart object cases start as plain JSON maps and pass
 * through SmartObject::fromJson, so they cover that parse as well as the build. The tests that
 * build entries share one library of two images, roof.png as custom:1 and porch.png as custom:2.
 * The last test feeds hand-written entries to the collection of referenced ids, so it does not
 * depend on the builders.
 */
#include <gtest/gtest.h>

#include "services/DeployVisuals.h"

namespace deploy_visuals_test {

using namespace orbisane;

namespace {

// The two data URLs must stay different: several cases pair the label of one image with the
// embedded picture of the other to see which of them decides.
const std::string kRoof = "data:image/png;base64,cm9vZg==";
const std::string kPorch = "data:image/png;base64,cG9yY2g=";

// Built at the first call and kept until the process ends, so the returned reference stays valid
// in every test.
const std::vector<CustomClipartImage>& customLibrary() {
  static const std::vector<CustomClipartImage> images = {{"custom:1", "roof.png", kRoof},
                                                         {"custom:2", "porch.png", kPorch}};
  return images;
}

// Takes the map by value because fromJson receives it by move. The loops below pass a copy and can
// still print their own map when an expectation fails.
Json entryOf(Json map) {
  return DeployVisuals::buildSmartObject(SmartObject::fromJson(std::move(map)), customLibrary());
}

// Values in extra overwrite the four defaults or are added after them. A null in extra is stored
// as a null, not dropped, which is how the cases tell a null protocol from a missing one.
Json object(std::string type, Json extra = Json::object()) {
  Json map = {{"id", "o"}, {"pageId", "p"}, {"type", std::move(type)}, {"label", "L"}};
  for (auto it = extra.begin(); it != extra.end(); ++it) map[it.key()] = it.value();
  return map;
}

}  // namespace

// The default depends on the type: switch, roller-shutter and scene get KNX, action-button and
// clock get Internal. A null protocol counts as missing, while a given one is kept, even KNX on a
// picture.
TEST(DeployVisuals, ProtocolAndGroupAddressAreFilledIn) {
  struct Case {
    Json map;
    const char* protocol;
  };
  const Case cases[] = {
      {object("switch"), "KNX"},
      {object("roller-shutter", {{"protocol", nullptr}}), "KNX"},
      {object("scene"), "KNX"},
      {object("hvac", {{"protocol", "Zigbee"}}), "Zigbee"},
      {object("action-button"), "Internal"},
      {object("clock", {{"protocol", nullptr}}), "Internal"},
      {object("picture", {{"protocol", "KNX"}}), "KNX"},
  };
  for (const Case& c : cases) {
    const Json entry = entryOf(c.map);
    EXPECT_EQ(entry["protocol"], c.protocol) << c.map.dump();
    EXPECT_EQ(entry["groupAddress"], "") << c.map.dump();
  }
}

TEST(DeployVisuals, FixedFieldsStayInPlaceAsRealNumbers) {
  Json map = {{"note", 1}, {"x", 10}, {"id", "o"}, {"type", "switch"}, {"groupAddress", "1/2/3"}};
  const Json entry = entryOf(map);
  // Compared as text because JSON values compare equal for 10 and 10.0, which would hide a number
  // of the wrong kind.
  EXPECT_EQ(entry.dump(),
            R"({"note":1,"x":10.0,"id":"o","type":"switch","groupAddress":"1/2/3","pageId":"","label":"",)"
            R"("y":0.0,"objectWidth":96.0,"objectHeight":64.0,"scale":1.0,"protocol":"KNX"})");
}

// Each slot's picture: its label names a built-in or custom image, else its embedded image may be a
// custom one; an embedded image goes only when its slot got an id.
TEST(DeployVisuals, ImageSlotsGetClipartIdsAndLoseOnlyReplacedDataUrls) {
  struct Case {
    const char* what;
    Json extra;
    Json expectedId;  // of onImageId, null for none
    bool keepsAssetPath;
  };
  const Case cases[] = {
      {"custom label", {{"onImageLabel", "roof.png"}, {"onImageAssetPath", kRoof}}, "custom:1", false},
      {"built-in label",
       {{"onImageLabel", "Default - Alert - Grey"}, {"onImageAssetPath", "assets/clipart/alert-grey.png"}},
       "default:alert-grey",
       true},
      {"renamed custom image",
       {{"onImageLabel", "old name.png"}, {"onImageAssetPath", kPorch}},
       "custom:2",
       false},
      {"deleted custom image",
       {{"onImageLabel", "deleted.png"}, {"onImageAssetPath", "data:image/png;base64,Z29uZQ=="}},
       nullptr,
       true},
      {"stale id stays", {{"onImageLabel", "deleted.png"}, {"onImageId", "custom:9"}}, "custom:9", true},
      // A deleted image's name taken by a later import: the picture is still the one it embeds.
      {"name now of another image",
       {{"onImageLabel", "roof.png"}, {"onImageAssetPath", "data:image/png;base64,Z29uZQ=="}},
       nullptr,
       true},
      {"name now of another image, own image kept under a new name",
       {{"onImageLabel", "roof.png"}, {"onImageAssetPath", kPorch}},
       "custom:2",
       false},
      {"label of another kind", {{"onImageLabel", 5}}, nullptr, true},
  };
  for (const Case& c : cases) {
    const Json entry = entryOf(object("switch", c.extra));
    // A missing key reads as null here, so a null expectedId means that the slot got no id.
    EXPECT_EQ(entry.value("onImageId", Json()), c.expectedId) << c.what;
    // Rows without an embedded image have nothing to keep, so keepsAssetPath counts only where the
    // input had the key.
    EXPECT_EQ(entry.contains("onImageAssetPath"), c.keepsAssetPath && c.extra.contains("onImageAssetPath"))
        << c.what;
  }
}

// Feedback states follow other rules than the slots. The first gets custom:2 yet keeps its
// imageAssetPath, and the last, labelled roof.png but embedding the porch, gets no id, where a
// slot with that pair gets custom:2. The 7, which is no object, passes through unchanged.
TEST(DeployVisuals, EveryImageSlotAndFeedbackStateIsResolved) {
  const Json entry =
      entryOf(object("state-action", {{"offImageLabel", "porch.png"},
                                      {"dimImageLabel", "roof.png"},
                                      {"customImageLabel", "Default - Alert - Yellow"},
                                      {"otherAssetPath", kRoof},
                                      {"feedbackStates",
                                       {{{"imageLabel", "porch.png"}, {"imageAssetPath", kPorch}},
                                        7,
                                        {{"imageLabel", "x"}},
                                        {{"imageLabel", "roof.png"}, {"imageAssetPath", kPorch}}}}}));
  EXPECT_EQ(entry["offImageId"], "custom:2");
  EXPECT_EQ(entry["dimImageId"], "custom:1");
  EXPECT_EQ(entry["customImageId"], "default:alert-yellow");
  EXPECT_EQ(entry["otherAssetPath"], kRoof);  // no slot: nothing replaces it
  EXPECT_EQ(entry["feedbackStates"].dump(),
            Json::array({{{"imageLabel", "porch.png"}, {"imageAssetPath", kPorch}, {"imageId", "custom:2"}},
                         7,
                         {{"imageLabel", "x"}},
                         {{"imageLabel", "roof.png"}, {"imageAssetPath", kPorch}}})
                .dump());
}

TEST(DeployVisuals, NavigationEntriesOfPanelsThenPages) {
  PanelSpec dark;
  dark = dark.with(&PanelSpec::id, "panel-1");
  dark = dark.with(&PanelSpec::name, "Hall");
  dark = dark.with(&PanelSpec::theme, "dark");
  dark = dark.with(&PanelSpec::headerColor, "#111111");
  dark = dark.with(&PanelSpec::pictureLabel, "roof.png");
  // The copies keep the header colour of the first panel, so only the theme decides whether an
  // entry carries it: dark leaves it out, custom writes it.
  PanelSpec custom = dark;
  custom = custom.with(&PanelSpec::id, "panel-2");
  custom = custom.with(&PanelSpec::theme, "custom");
  custom = custom.with(&PanelSpec::pictureLabel, "Nothing");
  PanelSpec plain = dark;
  plain = plain.with(&PanelSpec::id, "panel-3");
  plain = plain.with(&PanelSpec::pictureLabel, std::nullopt);
  PageSpec page;
  page = page.with(&PageSpec::id, "page-1");
  page = page.with(&PageSpec::panelId, "panel-2");
  page = page.with(&PageSpec::index, 3);
  PageSpec popup = page;
  popup = popup.with(&PageSpec::id, "page-2");
  popup = popup.with(&PageSpec::isPopup, true);
  popup = popup.with(&PageSpec::popupSizePercent, 40);

  const Json entries =
      DeployVisuals::buildNavigationPages({dark, custom, plain}, {page, popup}, customLibrary());
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0]["clipartId"], "custom:1");
  EXPECT_FALSE(entries[0].contains("headerColor"));
  // A label that matches no image gives a null clipartId, whereas a panel without a label, as in
  // the next entry, has no such key.
  EXPECT_EQ(entries[1]["clipartId"], nullptr);
  EXPECT_EQ(entries[1]["headerColor"], "#111111");
  EXPECT_FALSE(entries[1].contains("canvasColor"));
  EXPECT_FALSE(entries[2].contains("clipartId"));
  EXPECT_EQ(entries[3].dump(),
            R"({"id":"page-1","name":"","type":"room","parentPageId":"panel-2","fontType":"Arial Bold",)"
            R"("fontSize":16,"index":3})");
  EXPECT_EQ(entries[4]["isPopup"], true);
  EXPECT_EQ(entries[4]["popupSizePercent"], 40);
}

// Objects are walked before pages, and a repeated id keeps its first place. The first object gives
// b, a and c, the second adds only d, since b is known and 4 is no text, and the pages add only e.
// Empty and null ids are skipped.
TEST(DeployVisuals, ReferencedIdsInOrderOfFirstUse) {
  const Json objects = Json::array({
      {{"onImageId", "b"},
       {"offImageId", ""},
       {"dimImageId", "a"},
       {"feedbackStates", {{{"imageId", "c"}}, "x"}}},
      {{"customImageId", "b"}, {"offImageId", 4}, {"onImageId", "d"}},
  });
  const Json pages =
      Json::array({{{"clipartId", "e"}}, {{"clipartId", nullptr}}, {{"clipartId", "a"}}, {{"id", "p"}}});
  EXPECT_EQ(DeployVisuals::collectReferencedClipartIds(objects, pages),
            (std::vector<std::string>{"b", "a", "c", "d", "e"}));
}

}  // namespace deploy_visuals_test
