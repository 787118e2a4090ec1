// The network tree's edits on the flat node list: the tree order (with nodes caught in a parent loop
// listed at the top), the names of added nodes, moves with their refusals and removals with the
// lifting of the direct children and the next selection.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "models/NetworkTreeEdits.h"

namespace network_tree_edits_test {

using namespace orbisane;

namespace {

// A node with just an id, a type and an optional parent id. The parent isn't looked up here, so a
// case can name an absent node, the node itself or one that closes a loop.
NetworkNode node(const std::string& id, const std::string& type = "other",
                 std::optional<std::string> parent = std::nullopt) {
  return NetworkNode{}
      .with(&NetworkNode::id, id)
      .with(&NetworkNode::type, type)
      .with(&NetworkNode::parentId, std::move(parent));
}

// "id:depth" of every row, in order.
std::vector<std::string> order(const std::vector<NetworkNode>& nodes) {
  std::vector<std::string> shown;
  for (const NetworkTreeRow& row : networkTreeRows(nodes)) {
    shown.push_back(nodes[row.index].id() + ":" + std::to_string(row.depth));
  }
  return shown;
}

std::vector<std::optional<std::string>> parents(const std::vector<NetworkNode>& nodes) {
  std::vector<std::optional<std::string>> found;
  for (const NetworkNode& n : nodes) found.push_back(n.parentId());
  return found;
}

TEST(NetworkTreeOrder, ListsEachGroupInListOrderBelowItsParent) {
  struct Case {
    const char* why;
    std::vector<NetworkNode> nodes;
    std::vector<std::string> rows;
  };
  // In the second case cam and pc hang below sw and sw below r; cam comes before pc because
  // siblings keep their list order. In the loop of two, x and y name each other, so neither can be
  // reached from r. The earlier one, x, is put at depth 0, y follows at 1 and z, a child of y, at
  // 2; x isn't listed again below y.
  const std::vector<Case> cases = {
      {"empty", {}, {}},
      {"children before their parent in the list",
       {node("cam", "camera", "sw"), node("sw", "switch", "r"), node("r", "router"),
        node("pc", "computer", "sw")},
       {"r:0", "sw:1", "cam:2", "pc:2"}},
      {"unknown and own parents are top level",
       {node("a", "other", "gone"), node("b", "other", "b"), node("c")},
       {"a:0", "b:0", "c:0"}},
      {"a loop of two is listed at the top, the second under the first",
       {node("r"), node("x", "other", "y"), node("y", "other", "x"), node("z", "other", "y")},
       {"r:0", "x:0", "y:1", "z:2"}},
      {"a loop of three with a way down to a leaf",
       {node("a", "other", "c"), node("b", "other", "a"), node("c", "other", "b")},
       {"a:0", "b:1", "c:2"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(order(c.nodes), c.rows) << c.why;
  }
}

TEST(NetworkTreeNames, CountNodesOfTheTypeNotTheHighestNumber) {
  struct Case {
    std::vector<NetworkNode> nodes;
    const char* type;
    std::string name;
  };
  // The number is the count of nodes of that type plus one: a router and a phone give "Phone 2".
  // One switch gives 2 whatever number it bears itself, so a name can occur twice after a removal.
  const std::vector<Case> cases = {
      {{}, "other", "Other device 1"},
      {{}, "access-point", "Wi-Fi access point 1"},
      {{node("s1", "switch")}, "switch", "Network switch 2"},
      {{node("s2", "switch")}, "switch", "Network switch 2"},  // after "Network switch 1" was removed
      {{node("r", "router"), node("p", "phone")}, "phone", "Phone 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(automaticNetworkNodeName(c.nodes, c.type), c.name) << c.type;
  EXPECT_EQ(switchWithoutAddressName({node("a", "switch"), node("b", "switch")}), "Switch (no IP) 3");
  EXPECT_EQ(switchWithoutAddressName({node("a", "router")}), "Switch (no IP) 1");
}

TEST(NetworkTreeMoves, RefuseTheNodeItselfAndWhatLiesBelowIt) {
  const std::vector<NetworkNode> nodes = {node("r", "router"), node("sw", "switch", "r"),
                                          node("cam", "camera", "sw")};
  struct Case {
    const char* id;
    std::optional<std::string> parent;
    // A nullopt in place of the vector means the move is refused; a nullopt within the vector is a
    // node at top level.
    std::optional<std::vector<std::optional<std::string>>> result;
  };
  using P = std::optional<std::string>;
  // cam lies below sw and sw below r, so putting r or sw under cam would close a loop cut off from
  // the top. A move to no parent is allowed, and sw keeps cam as its child when it moves.
  const std::vector<Case> cases = {
      {"r", "cam", std::nullopt},
      {"r", "r", std::nullopt},
      {"sw", "cam", std::nullopt},
      {"cam", std::nullopt, std::vector<P>{std::nullopt, "r", std::nullopt}},
      {"cam", "r", std::vector<P>{std::nullopt, "r", "r"}},
      {"sw", std::nullopt, std::vector<P>{std::nullopt, std::nullopt, "sw"}},
  };
  for (const Case& c : cases) {
    const auto moved = movedNetworkNode(nodes, c.id, c.parent);
    // Stops the test on a mismatch, so that c.result holds a value whenever it is dereferenced
    // below.
    ASSERT_EQ(moved.has_value(), c.result.has_value()) << c.id;
    if (moved) EXPECT_EQ(parents(*moved), *c.result) << c.id;
  }
}

TEST(NetworkTreeRemoval, LiftsTheDirectChildrenAndSelectsTheParentOrTheFirstNode) {
  using P = std::optional<std::string>;
  const std::vector<NetworkNode> nodes = {node("r", "router"),       node("sw", "switch", "r"),
                                          node("a", "camera", "sw"), node("b", "camera", "sw"),
                                          node("c", "camera", "sw"), node("d", "other", "a")};
  // a, b and c take over r, the parent of the removed sw. d stays under a, since it isn't a direct
  // child of sw.
  const NetworkNodeRemoval switchGone = removedNetworkNode(nodes, "sw");
  EXPECT_EQ(parents(switchGone.nodes), (std::vector<P>{std::nullopt, "r", "r", "r", "a"}));
  EXPECT_EQ(switchGone.selected, P("r"));

  // r has no parent to pass on, so sw becomes top level. With no parent to select either, the
  // selection goes to sw, now first in the list.
  const NetworkNodeRemoval rootGone = removedNetworkNode(nodes, "r");
  EXPECT_EQ(parents(rootGone.nodes), (std::vector<P>{std::nullopt, "sw", "sw", "sw", "a"}));
  EXPECT_EQ(rootGone.selected, P("sw"));

  EXPECT_EQ(removedNetworkNode({node("only")}, "only").selected, std::nullopt);
  EXPECT_TRUE(removedNetworkNode({node("only")}, "only").nodes.empty());
}

}  // namespace

}  // namespace network_tree_edits_test
