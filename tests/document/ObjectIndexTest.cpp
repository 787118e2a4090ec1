// What the editor keeps beside the object list so that finding an object costs the same in any project:
// after every kind of edit the positions kept with the list are those a walk of the whole list finds,
// the project tree that took the edit shows the rows of a full build, and each row is found where it is.
#include <algorithm>
#include <functional>

#include "EditingTestSupport.h"
#include "views/inspector/InspectorNodeIds.h"
#include "views/inspector/ProjectTree.h"
#include "views/inspector/ProjectTreeRows.h"
#include "views/inspector/TreeRowList.h"

namespace object_index_test {

using namespace orbisane;
using namespace orbisane::testing;
using orbisane::views::inspector::buildProjectTreeRows;
using orbisane::views::inspector::ProjectTree;
using orbisane::views::inspector::ProjectTreeInputs;

namespace {

class ObjectIndexTest : public EditingTest {
 public:
  using EditingTest::kPageA0;
  using EditingTest::kPageA1;
  using EditingTest::kPanelB;
  using EditingTest::state;

  ObjectIndexTest() {
    addObjects({{"a", kPageA0, 10, 10, 56, 56, 1, "Hall"},
                {"b", kPageA1, 20, 20, 56, 56, 1, "Stairs"},
                {"c", kPageA0, 30, 30, 56, 56, 1, "Porch"},
                {"d", kPanelA, 40, 40, 56, 56, 1, "On the panel"},
                {"e", kPageB0, 50, 50, 56, 56, 1, "Garage"},
                {"f", kPageA0, 60, 60, 56, 56, 1, "Kitchen"}});
  }

  ProjectTreeInputs inputs() const {
    return {state.project->name(), &state.panels, &state.pages, &state.objects};
  }

  // The positions kept with the list against a walk of the whole list: every id (and one that is not
  // there) and every page id (and one that has no objects).
  void expectPositionsOfAWalk(const std::string& edit) const {
    const ObjectList& objects = state.objects;
    std::vector<std::string> ids = {"missing"};
    std::vector<std::string> pageIds = {"no-such-page", kPanelA, kPanelB};
    for (const PageSpec& page : state.pages) pageIds.push_back(page.id());
    for (const SmartObjectPtr& object : objects) ids.push_back(object->id);
    for (const std::string& id : ids) {
      std::optional<std::size_t> walked;
      for (std::size_t i = 0; i < objects.size() && !walked; ++i) {
        if (objects[i]->id == id) walked = i;
      }
      EXPECT_EQ(objects.indexOf(id), walked) << edit << ": " << id;
      EXPECT_EQ(objects.find(id), walked ? objects[*walked].get() : nullptr) << edit << ": " << id;
    }
    for (const std::string& pageId : pageIds) {
      std::vector<std::size_t> walked;
      for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->pageId == pageId) walked.push_back(i);
      }
      EXPECT_EQ(objects.positionsOn(pageId), walked) << edit << ": " << pageId;
    }
  }
};

}  // namespace

TEST(ObjectIndex, AfterEveryKindOfEditTheIndexAndTheTreeAreThoseOfAFullBuild) {
  struct Edit {
    const char* what;
    std::function<void(document::EditorShellPageState&)> apply;
  };
  const std::vector<Edit> edits = {
      {"add", [](auto& s) { s.addObject("dimmer-light", QPointF(100, 100)); }},
      {"remove",
       [](auto& s) {
         s.selectObject("c");
         s.removeSelectedObject();
       }},
      {"move", [](auto& s) { s.moveObject("f", 200, 120); }},
      {"move a group",
       [](auto& s) {
         s.selectGroup({s.objects[0], s.objects[2]});
         s.moveObject("a", 300, 300);
       }},
      {"relabel",
       [](auto& s) {
         s.updateObject("a", {{"label", "Entrance"}});
       }},
      {"clear a label",
       [](auto& s) {
         s.updateObject("f", {{"label", ""}});
       }},
      {"rename a page",
       [](auto& s) { s.updatePage(ObjectIndexTest::kPageA1, {edit(&PageSpec::name, "Upstairs")}); }},
      {"to another page",
       [](auto& s) {
         s.selectObject("c");
         s.cutSelectedObject();
         s.selectPage(ObjectIndexTest::kPageA1);
         s.pasteObject(std::nullopt, false);
       }},
      {"remove a page", [](auto& s) { s.removePage(ObjectIndexTest::kPageA1); }},
      {"remove a panel's content", [](auto& s) { s.removePanelContent(ObjectIndexTest::kPanelB); }},
      {"reorder",
       [](auto& s) {
         s.selectObject("a");
         s.applyLayerAction("bring-front");
       }},
      {"undo",
       [](auto& s) {
         s.selectObject("a");
         s.nudgeSelectedObject(16, 0);
         s.selectObject("c");
         s.removeSelectedObject();
         s.undo();
       }},
      {"undo and redo",
       [](auto& s) {
         s.addObject("scene", std::nullopt);
         s.undo();
         s.redo();
       }},
      {"a whole new list",
       [](auto& s) {
         s.objects = SmartObjectList{makeObject({"z", ObjectIndexTest::kPageA0, 0, 0, 56, 56, 1, "New"})};
       }},
  };
  // Each edit starts from the project as the fixture makes it.
  struct Project : ObjectIndexTest {
    void TestBody() override {}
  };
  for (const Edit& edit : edits) {
    Project project;
    document::EditorShellPageState& state = project.state;
    const auto inputs = [&] { return project.inputs(); };
    ProjectTree tree([](const std::string&, const std::string&) {});
    tree.setInputs(inputs(), std::nullopt);
    project.expectPositionsOfAWalk(std::string(edit.what) + " (before)");
    edit.apply(state);
    project.expectPositionsOfAWalk(edit.what);
    const auto selected = state.selection.primary;
    tree.setInputs(inputs(), selected ? std::optional(views::inspector::node_ids::functionNode(*selected))
                                      : std::nullopt);
    const auto& rows = tree.rows();
    EXPECT_EQ(rows, buildProjectTreeRows(inputs(), tree.list()->collapsed())) << edit.what;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(tree.list()->rowOf(rows[i].nodeId), static_cast<int>(i))
          << edit.what << ": " << rows[i].nodeId;
    }
    EXPECT_EQ(tree.list()->rowOf("function:missing"), -1) << edit.what;
  }
}

}  // namespace object_index_test
