// Remote-control pages made by the editing state for an IR device or an Apple TV.
#include "document/EditingTestSupport.h"
#include "models/AppleTvRemote.h"
#include "models/IrRemote.h"

namespace orbisane::testing {
namespace {

// Adds two sample devices and helpers for comparing a page's objects with a freshly built layout
// to the shared editing fixture.
class EditorRemotePagesTest : public EditingTest {
 protected:
  // Three buttons, one of them with the function "custom". The remote built from them has six
  // objects, so the three keys counted in the message are not the page's object count.
  static IrDevice tv() {
    return IrDevice::fromJson(Json::parse(R"({"id":"irdev-1","name":"Lounge TV","key":"tv","buttons":[
        {"id":"irdev-1-b1","name":"Power","function":"power"},
        {"id":"irdev-1-b2","name":"Netflix","function":"custom"},
        {"id":"irdev-1-b3","name":"Mute","function":"mute"}]})"));
  }
  static AppleTvDevice den() {
    return AppleTvDevice::fromJson(
        Json::parse(R"({"id":"appletv-2","name":"Den","key":"den","deviceId":"gw"})"));
  }

  // The objects of the page, in drawing order.
  std::vector<SmartObject> objectsOn(const std::string& pageId) const {
    // Copies the objects, so a test can go on changing the state without altering what it
    // collected.
    std::vector<SmartObject> on;
    for (const SmartObjectPtr& o : state.objects) {
      if (o->pageId == pageId) on.push_back(*o);
    }
    return on;
  }

  // The generated objects without their ids, for comparing with a fresh build.
  static std::vector<std::string> withoutIds(const std::vector<SmartObject>& objects) {
    std::vector<std::string> texts;
    // Taken by value on purpose: clearing the id must not touch the caller's objects. Ids are
    // generated anew for each build and would make equal layouts look different.
    for (SmartObject object : objects) {
      object.id.clear();
      texts.push_back(object.toJson().dump());
    }
    return texts;
  }
};

TEST_F(EditorRemotePagesTest, AnIrRemoteIsANewLastPageWithItsKeysInFront) {
  addObjects({{.id = "object-1", .pageId = kPageA0}});
  // Something is selected beforehand, so that the empty selection checked below is the work of
  // createIrRemote.
  state.selection.primary = "object-1";
  state.selection.further = {"object-1"};
  state.createIrRemote(tv());

  ASSERT_EQ(state.pages.size(), 4u);
  const PageSpec& page = state.pages.back();
  EXPECT_TRUE(page.id().starts_with("page-")) << page.id();
  EXPECT_EQ(page.panelId(), kPanelA);
  EXPECT_EQ(page.name(), "Lounge TV remote");
  EXPECT_EQ(page.fontType(), "Arial Bold");
  EXPECT_EQ(page.fontSize(), 16);
  // The index counts within the panel, not across the project: panel A already has pages 0 and 1,
  // while the project now has four pages in total.
  EXPECT_EQ(page.index(), 2);
  EXPECT_FALSE(page.isPopup());
  EXPECT_EQ(page.popupSizePercent(), 70);
  EXPECT_EQ(state.activePageId, page.id());
  EXPECT_FALSE(state.selection.primary.has_value());
  EXPECT_TRUE(state.selection.further.empty());

  // The keys are those of the layout for the panel's design size (1280 x 800), after the old object.
  ASSERT_EQ(state.objects.size(), 7u);
  EXPECT_EQ(state.objects.front()->id, "object-1");
  const std::vector<SmartObject> keys = objectsOn(page.id());
  // Compares type, position and properties in one go through the serialized text, and the order of
  // the objects with them.
  EXPECT_EQ(withoutIds(keys), withoutIds(irRemoteObjects(tv(), page.id(), {1280, 800})));
  EXPECT_EQ(keys[1].type, "action-button");
  EXPECT_DOUBLE_EQ(keys[1].x, 484 + 108);  // power in the middle column of the centred block
  EXPECT_EQ(keys[1].property("commandParameters")->dump(),
            R"({"irDeviceId":"irdev-1","irButtonId":"irdev-1-b1"})");

  expectMessage("Created the page \"Lounge TV remote\" with 3 keys.", 4000);
  EXPECT_TRUE(saved());
  // The whole set of keys is one undo step, not one step per key.
  EXPECT_EQ(state.undoStack.size(), 1u);
}

TEST_F(EditorRemotePagesTest, UndoTakesTheKeysAwayAndLeavesThePage) {
  state.createIrRemote(tv());
  const std::string pageId = state.pages.back().id();
  state.undo();
  EXPECT_TRUE(objectsOn(pageId).empty());
  // Undo covers the objects only: the count stays at the fixture's three pages plus the new one,
  // which is why redo still finds a page for its six objects.
  EXPECT_EQ(state.pages.size(), 4u);
  state.redo();
  EXPECT_EQ(objectsOn(pageId).size(), 6u);
}

TEST_F(EditorRemotePagesTest, AnAppleTvRemoteHasThirtyObjectsOnAPortraitPanelsWidth) {
  state.panels[1] = makePanel(kPanelB, "wide-16-9", "portrait");  // 720 x 1280
  // Makes panel B the target, so the page must follow the active panel and its size rather than
  // panel A's 1280 x 800.
  state.activePanelId = kPanelB;
  state.createAppletvRemote(den());
  const PageSpec& page = state.pages.back();
  EXPECT_EQ(page.panelId(), kPanelB);
  // Panel B had a single page at index 0, so the new one comes next.
  EXPECT_EQ(page.index(), 1);
  EXPECT_EQ(page.name(), "Den remote");
  const std::vector<SmartObject> objects = objectsOn(page.id());
  EXPECT_EQ(withoutIds(objects), withoutIds(appletvRemoteObjects(den(), page.id(), {720, 1280})));
  EXPECT_DOUBLE_EQ(objects[0].x, 204);  // (720 - 312) / 2
  expectMessage("Created the page \"Den remote\" with 30 objects.", 4000);
  EXPECT_TRUE(saved());
}

TEST_F(EditorRemotePagesTest, WithoutAnActivePanelNothingIsMade) {
  for (const std::optional<std::string>& panel :
       {std::optional<std::string>(), std::optional<std::string>("gone")}) {
    // The two cases are no active panel at all and an id that matches no panel; both must be
    // refused before anything changes.
    state.activePanelId = panel;
    state.createIrRemote(tv());
    state.createAppletvRemote(den());
    EXPECT_EQ(state.pages.size(), 3u);
    EXPECT_TRUE(state.objects.empty());
    EXPECT_TRUE(state.undoStack.empty());
    // One message for each of the two calls. takeMessages also empties the record, or the second
    // round would find four.
    EXPECT_EQ(takeMessages(), (std::vector<ShownMessage>{{"Create or select a panel first.", 3000},
                                                         {"Create or select a panel first.", 3000}}));
    EXPECT_FALSE(saved());
  }
}

TEST_F(EditorRemotePagesTest, TwiceMakesTwoPagesAndADeviceWithoutButtonsAnEmptyOne) {
  state.createIrRemote(tv());
  state.createIrRemote(tv());
  ASSERT_EQ(state.pages.size(), 5u);
  EXPECT_EQ(state.pages[3].name(), state.pages[4].name());
  EXPECT_NE(state.pages[3].id(), state.pages[4].id());
  // Panel A's pages 0 and 1 are followed by the two remotes at 2 and 3. Equal names are allowed;
  // the ids keep the pages and their keys apart.
  EXPECT_EQ(state.pages[4].index(), 3);
  EXPECT_NE(objectsOn(state.pages[3].id())[0].id, objectsOn(state.pages[4].id())[0].id);
  // Drops the messages of the two remotes above, leaving only the next one to be checked.
  takeMessages();

  // The JSON has no "buttons" at all. The page is made all the same, without even the objects that
  // are not keys.
  state.createIrRemote(IrDevice::fromJson(Json::parse(R"({"id":"irdev-2","name":"Amp"})")));
  EXPECT_TRUE(objectsOn(state.pages.back().id()).empty());
  expectMessage("Created the page \"Amp remote\" with 0 keys.", 4000);
}

// The message bar shows one message at a time: when the project cannot be written, what stays on
// screen is the failure, not "Created the page ...". The page stays, unsaved, for the next save.
TEST_F(EditorRemotePagesTest, ARemotePageThatCannotBeSavedEndsWithTheFailure) {
  // A folder in place of the temporary file: the project cannot be written.
  std::filesystem::create_directories(ProjectFileService::temporaryFileFor(state.project->file()));
  state.createIrRemote(tv());
  state.createAppletvRemote(den());
  EXPECT_EQ(state.pages.size(), 5u);
  EXPECT_TRUE(state.isDirty);
  // The order is the point: each remote gives its "Created" message first and the save failure
  // second, so the failures sit at positions 1 and 3.
  const std::vector<ShownMessage> shown = takeMessages();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0], (ShownMessage{"Created the page \"Lounge TV remote\" with 3 keys.", 4000}));
  EXPECT_EQ(shown[2], (ShownMessage{"Created the page \"Den remote\" with 30 objects.", 4000}));
  // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
  // reason after it open.
  for (const std::size_t failure : {1u, 3u})
    EXPECT_EQ(shown[failure].text.rfind("Could not save Editing: ", 0), 0u) << shown[failure].text;
}

}  // namespace
}  // namespace orbisane::testing
