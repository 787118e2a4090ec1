/*
 * Checks two ways of finding an imported KNX group address: a flat list of suggestions for typed
 * text, and a tree of main groups, middle groups and addresses. The suggestions come either from a
 * one-off search or from a filter that keeps its query between calls, and both must agree. The
 * filter needs a text set before it lists anything, and again after its addresses are replaced.
 * The tree takes the set of open group keys from the caller, and its start state supplies keys of
 * that same form.
 */
#include <gtest/gtest.h>

#include "models/KnxAddressSuggestionFilter.h"
#include "models/KnxAddressSuggestions.h"
#include "models/KnxGroupAddressTree.h"

namespace knx_address_browsing_test {

using namespace orbisane;

namespace {

// The list is built once and shared by the tests, so it must stay unchanged. Its last two entries
// do not have three numeric parts: the suggestions still list them, but the tree leaves them out.
const std::vector<KnxGroupAddress>& imported() {
  static const std::vector<KnxGroupAddress> list = {
      {"1/1/1", "Hall light", "1.001"},    {"1/1/2", "Kitchen light", "Unknown"},
      {"1/2/3", "Kitchen blind", "5.001"}, {"2/0/7", "Outside temperature", "9.001", "North wall"},
      {"11/1/5", "Garage LIGHT", "1.001"}, {"3/x/1", "Odd middle", "1.001"},
      {"4/4", "Two parts", "1.001"},
  };
  return list;
}

std::vector<std::string> addressesOf(const std::vector<KnxGroupAddress>& list) {
  std::vector<std::string> out;
  for (const KnxGroupAddress& a : list) out.push_back(a.address());
  return out;
}

std::vector<std::string> keysOf(const std::vector<KnxTreeNode>& nodes) {
  std::vector<std::string> out;
  for (const KnxTreeNode& node : nodes) out.push_back(node.key);
  return out;
}

}  // namespace

TEST(KnxAddressSuggestions, MatchAddressOrNameInListOrder) {
  struct Case {
    const char* typed;
    std::vector<std::string> addresses;
  };
  // The typed text is trimmed and compared without regard to case, and blank text matches
  // everything. Results keep the import order, which is why 11/1/5 follows 2/0/7 in the full list.
  const Case cases[] = {
      {"", {"1/1/1", "1/1/2", "1/2/3", "2/0/7", "11/1/5", "3/x/1", "4/4"}},
      {"   ", {"1/1/1", "1/1/2", "1/2/3", "2/0/7", "11/1/5", "3/x/1", "4/4"}},
      {"light", {"1/1/1", "1/1/2", "11/1/5"}},
      {" KITCHEN ", {"1/1/2", "1/2/3"}},
      {"1/1/", {"1/1/1", "1/1/2", "11/1/5"}},  // a substring: 11/1/5 as well
      {"1/2", {"1/1/2", "1/2/3"}},             // "1/1/2" holds "1/2" too
      {"9.001", {}},                           // the datapoint type is not searched
      {"north", {}},                           // nor the description
  };
  for (const Case& c : cases) {
    EXPECT_EQ(addressesOf(knxAddressSuggestions(imported(), c.typed)), c.addresses) << c.typed;
  }
  EXPECT_TRUE(knxAddressSuggestions({}, "").empty());
}

// A filter that follows a field's text as it is typed and edited lists what a fresh search would.
TEST(KnxAddressSuggestionFilter, FollowingTheTextGivesWhatAFreshSearchGives) {
  // The texts grow, shrink and jump on purpose. Going from "1/1" back to "1/" must bring 1/2/3
  // back, and "itchen" must find two addresses right after "kitchen l" found none, so narrowing
  // the previous result is not enough.
  const std::vector<const char*> typing = {
      "",      "1",     "1/",       "1/1",       "1/1/",   "1/1",    "1/",           "",  "k", "ki",
      "KIT",   "kitch", "kitchen ", "kitchen l", "itchen", "garage", "GARAGE LIGHT", "x", "",  "  ",
      "light", "ligh",  "north",    "9.001"};
  KnxAddressSuggestionFilter filter(imported());
  // Before any text is set the filter is empty, which differs from holding an empty query: that
  // one lists every address.
  EXPECT_EQ(filter.size(), 0u) << "nothing matched before the first text";
  for (const char* text : typing) {
    filter.setText(text);
    std::vector<std::string> followed;
    for (std::size_t row = 0; row < filter.size(); ++row) followed.push_back(filter.at(row).address());
    EXPECT_EQ(followed, addressesOf(knxAddressSuggestions(imported(), text))) << '"' << text << '"';
    EXPECT_TRUE(filter.holds(text));
  }
}

TEST(KnxAddressSuggestionFilter, SearchesAgainOnlyWhenTheQueryChanges) {
  KnxAddressSuggestionFilter filter(imported());
  EXPECT_FALSE(filter.holds(""));
  // The return value tells whether a new search was made. Queries are compared after trimming and
  // lower-casing, so " light " next changes nothing.
  EXPECT_TRUE(filter.setText("Light"));
  EXPECT_FALSE(filter.setText(" light ")) << "the same query";
  EXPECT_EQ(filter.size(), 3u);
  EXPECT_TRUE(filter.setText("light k"));
  EXPECT_EQ(filter.size(), 0u);
  // Replacing the addresses also forgets the query. Without that, setting "light" again would
  // count as unchanged and leave the rows of the old import in place.
  filter.setAddresses(std::vector<KnxGroupAddress>{{"5/5/5", "Lighthouse", "Unknown"}});
  EXPECT_FALSE(filter.holds("light")) << "a new import is searched afresh";
  EXPECT_TRUE(filter.setText("light"));
  ASSERT_EQ(filter.size(), 1u);
  EXPECT_EQ(filter.at(0).address(), "5/5/5");
  filter.setAddresses(std::vector<KnxGroupAddress>());
  filter.setText("");
  EXPECT_EQ(filter.size(), 0u) << "nothing imported, nothing suggested";
}

TEST(KnxAddressSuggestions, RowTextLeavesOutAnUnknownType) {
  EXPECT_EQ(knxSuggestionText({"1/2/3", "Kitchen light", "Unknown"}), "1/2/3 - Kitchen light");
  EXPECT_EQ(knxSuggestionText({"1/2/3", "Kitchen light", "1.001"}), "1/2/3 - Kitchen light - 1.001");
}

TEST(KnxGroupAddressTree, GroupsOpenByTheirKeysAndAddressesAreSorted) {
  // The numbers are picked so that sorting as text would fail: "10" would come before "2" both
  // among the main groups and within 1/1.
  const std::vector<KnxGroupAddress> shuffled = {{"1/1/10", "Ten", "1.001"},
                                                 {"1/1/2", "Two", "1.001"},
                                                 {"10/0/1", "Far", "1.001"},
                                                 {"2/3/1", "Blind", "1.001"}};
  const KnxGroupAddressTree tree(shuffled);
  const KnxGroupNameMap names = {{"1", "Lighting"}, {"1/1", ""}, {"02", "Leading zero"}};
  EXPECT_EQ(keysOf(tree.visibleNodes("", {}, names)), (std::vector<std::string>{"1", "2", "10"}));
  // Each open group is followed directly by its children, so the nodes form a list ready to show
  // from top to bottom. An address appears only if both its main and its middle group are open.
  const std::vector<KnxTreeNode> open = tree.visibleNodes("", {"1", "1/1"}, names);
  EXPECT_EQ(keysOf(open), (std::vector<std::string>{"1", "1/1", "1/1/2", "1/1/10", "2", "10"}));
  EXPECT_EQ(open[0].label, "1 Lighting");
  EXPECT_TRUE(open[0].open);
  EXPECT_EQ(open[1].label, "1/1") << "an empty name shows the key alone";
  // An address is labelled with its last part and its name, since the groups above it already show
  // the rest; its key remains the full address.
  EXPECT_EQ(open[2].label, "2 Two");
  EXPECT_EQ(open[2].kind, KnxTreeNode::Kind::Address);
  EXPECT_EQ(open[4].label, "2") << "a name under a key with a leading zero is not found";
  EXPECT_FALSE(open[4].open);
  // A middle group stays closed while its main group is closed.
  EXPECT_EQ(keysOf(tree.visibleNodes("", {"1/1"}, names)), (std::vector<std::string>{"1", "2", "10"}));
}

TEST(KnxGroupAddressTree, SearchingOpensEveryGroupWithAMatchAndLeavesOutOddAddresses) {
  const KnxGroupAddressTree tree(imported());
  // No group is given as open, yet the whole path down to the match is listed: a search opens the
  // groups itself and leaves out those without a match.
  EXPECT_EQ(keysOf(tree.visibleNodes("9.001", {}, {})), (std::vector<std::string>{"2", "2/0", "2/0/7"}))
      << "the browser's search finds the datapoint type";
  EXPECT_EQ(keysOf(tree.visibleNodes("kitchen", {}, {})),
            (std::vector<std::string>{"1", "1/1", "1/1/2", "1/2", "1/2/3"}));
  EXPECT_TRUE(tree.visibleNodes("nothing like it", {}, {}).empty());
  EXPECT_TRUE(tree.visibleNodes("odd", {}, {}).empty()) << "a middle part that is no number";
  EXPECT_TRUE(tree.visibleNodes("two parts", {}, {}).empty());
}

TEST(KnxGroupAddressTree, StartSelectsTheFieldsAddressOrOpensASingleMainGroup) {
  const KnxGroupAddressTree tree(imported());
  // The field's text is trimmed before it is compared. On an exact match the keys of both parent
  // groups are returned, so that the selected address is visible at once.
  const KnxGroupAddressTree::Start exact = tree.startFor(imported(), " 1/2/3 ");
  ASSERT_TRUE(exact.selected);
  EXPECT_EQ(exact.selected->name(), "Kitchen blind");
  EXPECT_EQ(exact.expanded, (std::set<std::string>{"1", "1/2"}));
  // An address that was not imported selects nothing, and as there are several main groups, none
  // is opened.
  const KnxGroupAddressTree::Start other = tree.startFor(imported(), "9/9/9");
  EXPECT_FALSE(other.selected);
  EXPECT_TRUE(other.expanded.empty());

  // Both addresses belong to main group 5, since "05" and "5" are the same number. That makes it
  // the only main group, so with no address in the field it is opened.
  const std::vector<KnxGroupAddress> single = {{"05/1/1", "A", "1.001"}, {"5/2/1", "B", "1.001"}};
  const KnxGroupAddressTree one(single);
  EXPECT_EQ(one.startFor(single, "").expanded, (std::set<std::string>{"5"}));
  EXPECT_EQ(one.startFor(single, "05/1/1").expanded, (std::set<std::string>{"05", "05/1"}))
      << "the keys as written";
}

}  // namespace knx_address_browsing_test
