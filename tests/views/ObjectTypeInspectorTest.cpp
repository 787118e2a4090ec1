// The project tree and the properties pane show an object as its type's descriptor says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/EditorShellPageState.h"
#include "models/AddObjectCatalogue.h"
#include "models/ObjectTypeDescriptor.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/inspector/ProjectTreeRows.h"
#include "views/inspector/PropertiesPaneRows.h"

namespace object_type_inspector_test {

using namespace orbisane;
using namespace orbisane::views::inspector;

namespace {

// The id is built before type is moved from; the other order would lose the text. The page id has
// to match the panel in the tree test, or the object would not be listed under it.
SmartObjectPtr objectOf(std::string type) {
  SmartObject made;
  made.id = "obj-" + type;
  made.pageId = "page-1";
  made.type = std::move(type);
  made.label = "Hall";
  return std::make_shared<const SmartObject>(std::move(made));
}

// Every type text the inspector shows by a descriptor, with that descriptor: each type's own and the
// older texts shown as it.
std::vector<std::pair<std::string, const ObjectTypeDescriptor*>> inspectedTypes() {
  // The loop must bind by reference: the stored pointers are meant to be the catalogue's own
  // entries, and the address of a loop copy would dangle. An older text shares the pointer of the
  // type it is shown as.
  std::vector<std::pair<std::string, const ObjectTypeDescriptor*>> types;
  for (const ObjectTypeDescriptor& type : objectTypeDescriptors()) {
    types.emplace_back(type.id, &type);
    for (std::string_view older : type.inspectedAlsoFor) types.emplace_back(older, &type);
  }
  return types;
}

}  // namespace

TEST(ObjectTypeInspector, EveryTypeTheMenusCreateHasADescriptorWithItsTreeRowAndForm) {
  int offered = 0;
  for (const MenuGroupSpec& group : addObjectMenuCatalogue()) {
    for (const MenuItemSpec& item : group.items) {
      // Entries without a type create no object, and "page" is not looked up among the object
      // types either.
      if (!item.type || *item.type == "page") continue;
      ++offered;
      const ObjectTypeDescriptor* type = findObjectTypeDescriptor(*item.type);
      ASSERT_NE(type, nullptr) << *item.type;
      EXPECT_FALSE(type->inspector.treeLabel.empty()) << type->id;
      EXPECT_FALSE(type->inspector.treeIcon.empty()) << type->id;
      EXPECT_TRUE(type->inspector.form.ends_with("PropertiesForm")) << type->id;
      EXPECT_TRUE(type->inspector.formKeyPrefix.ends_with("-properties-")) << type->id;
    }
  }
  // Keeps the test from passing on an empty or mostly skipped catalogue, where the loop would
  // check next to nothing.
  EXPECT_GT(offered, 30);
}

TEST(ObjectTypeInspector, OlderTypeTextsAreShownAsTheirTypeButUnknownToTheCatalogue) {
  // The pointers are compared, so both lookups must lead to the very same descriptor and not
  // merely to an equal one. The match is exact and case-sensitive, which is why "Switch" finds
  // nothing.
  EXPECT_EQ(findInspectedType("generic-command"), findObjectTypeDescriptor("action-button"));
  EXPECT_EQ(findObjectTypeDescriptor("generic-command"), nullptr);
  EXPECT_EQ(findInspectedType("switch"), &switchObjectType());
  for (const char* unknown : {"", "no-such-type", "Switch"}) EXPECT_EQ(findInspectedType(unknown), nullptr);
}

TEST(ObjectTypeInspector, TheTreeShowsTheDescriptorsLabelAndIcon) {
  // The panel has the page id that objectOf gives its objects. Panels, pages and objects are
  // handed over by address, so they are named locals that outlive the call.
  const std::vector<PanelSpec> panels = {PanelSpec::fromJson({{"id", "page-1"}, {"name", "Hall"}})};
  const std::vector<PageSpec> pages;
  for (const auto& [text, type] : inspectedTypes()) {
    EXPECT_EQ(functionTreeTypeLabel(text), type->inspector.treeLabel) << text;
    EXPECT_EQ(functionTreeTypeIcon(text), type->inspector.treeIcon) << text;
    const ObjectList objects = SmartObjectList{objectOf(text)};
    const TreeRows rows = buildProjectTreeRows({"Villa", &panels, &pages, &objects}, {});
    // The rows are the project, the panel and the object, which puts the object's row at index 2.
    ASSERT_EQ(rows.size(), 3u) << text;
    EXPECT_EQ(rows[2].text, std::string(type->inspector.treeLabel) + " - Hall") << text;
    EXPECT_EQ(rows[2].icon, type->inspector.treeIcon) << text;
  }
}

TEST(ObjectTypeInspector, ThePaneShowsTheDescriptorsFormUnderItsKey) {
  for (const auto& [text, type] : inspectedTypes()) {
    EXPECT_EQ(objectFormRow(text).description.form, type->inspector.form) << text;
    // The key is the descriptor's prefix followed by the object's id, so "generic-command" gives
    // the action-button prefix plus "obj-generic-command".
    EXPECT_EQ(objectFormKey(*objectOf(text)), std::string(type->inspector.formKeyPrefix) + "obj-" + text)
        << text;
  }
  // An unknown type has no descriptor, yet the pane still offers a form for it: the one of the
  // switch, under the switch's key prefix.
  const InspectorEntry& fallback = switchObjectType().inspector;
  EXPECT_EQ(objectFormRow("no-such-type").description.form, fallback.form);
  EXPECT_EQ(objectFormKey(*objectOf("no-such-type")),
            std::string(fallback.formKeyPrefix) + "obj-no-such-type");
}

// The site the pane makes for a selected object of each form's types holds that object, and its change
// callback changes that object.
TEST(ObjectTypeInspector, EachObjectFormIsHandedTheObjectAndItsChangeCallbackFirst) {
  // Declared before the state so that it is destroyed after it.
  orbisane::testing::TempHome home;
  Json map = orbisane::testing::richProjectMap();
  const std::string page = map["pages"][0]["id"];
  std::vector<std::string> types;
  for (const ObjectFormRow& row : objectFormRows()) {
    // One object per form is enough, so the row's first type stands for the others. A row without
    // types is reached by a type that no row names.
    types.emplace_back(row.types.empty() ? "no-such-type" : row.types.front());
    map["objects"].push_back({{"id", "site-" + types.back()}, {"pageId", page}, {"type", types.back()}});
  }
  document::EditorShellPageState state{false};
  state.openProjectMap(map, home.path() / "sites.json");
  for (const std::string& type : types) {
    const auto object = std::find_if(state.objects.begin(), state.objects.end(),
                                     [&](const SmartObjectPtr& o) { return o->id == "site-" + type; });
    ASSERT_NE(object, state.objects.end()) << type;
    // A copy of the pointer, not the iterator, is kept. Objects are held as const, so an edit has
    // to put a new one into the list, and the old one still supplies the id for the second search.
    const SmartObjectPtr selected = *object;
    const PaneFormContext site = paneFormSite(state, {}, QString::fromStdString("function:" + selected->id),
                                              nullptr, selected, std::nullopt);
    ASSERT_EQ(site.object, selected) << type;
    ASSERT_TRUE(site.edit.object) << type;
    // Sends an edit through the callback alone, with a text unique to the type, so a callback
    // bound to another object would leave this label unchanged.
    site.edit.object({{"label", "Changed " + type}});
    const auto changed = std::find_if(state.objects.begin(), state.objects.end(),
                                      [&](const SmartObjectPtr& o) { return o->id == selected->id; });
    ASSERT_NE(changed, state.objects.end()) << type;
    EXPECT_EQ((*changed)->label, "Changed " + type) << type;
  }
}

}  // namespace object_type_inspector_test
