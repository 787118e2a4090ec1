/*
 * Checks the menu of objects a user can add, from the full catalogue down to the lists derived
 * from it. The full catalogue is compared with a table written out by hand, then checked for
 * shared glyphs and against the known object types. The visible list drops the hidden entry, the
 * typed list also drops the entry without a type, and the filter narrows the typed list by tab and
 * search text. Expected sizes in the later tests follow from the table, so a new entry means
 * changing several of them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "models/AddObjectCatalogue.h"
#include "models/ObjectTypeCatalogue.h"

namespace add_object_catalogue_test {

using namespace orbisane;

namespace {

// One expected entry, flattened: the group label is repeated on each row, so a single index covers
// both the order of groups and the order within them.
struct Row {
  const char* group;
  const char* label;
  const char* type;  // nullptr: none
  bool hidden;
};

// The order is part of the expectation. The groups hold 8, 17, 4, 2 and 6 entries, 37 in all;
// Energy Meter is the only hidden one and Popup the only one without a type.
const Row kCatalogue[] = {
    {"Controls", "Switch", "switch", false},
    {"Controls", "Dimmer Light", "dimmer-light", false},
    {"Controls", "RGB Lamp", "rgb-lamp", false},
    {"Controls", "HVAC", "hvac", false},
    {"Controls", "Ceiling Fan", "ceiling-fan", false},
    {"Controls", "Roller Shutter", "roller-shutter", false},
    {"Controls", "Gate", "gate", false},
    {"Controls", "Action Switches", "event-actions", false},
    {"Values & Panels", "Analog Value", "analog-value", false},
    {"Values & Panels", "System Text", "system-text", false},
    {"Values & Panels", "Graph", "graph", false},
    {"Values & Panels", "Clock", "clock", false},
    {"Values & Panels", "Watering Panel", "irrigation-panel", false},
    {"Values & Panels", "Power Flow Panel", "power-flow-panel", false},
    {"Values & Panels", "AC Panel", "ac-panel", false},
    {"Values & Panels", "Generator Panel", "generator-panel", false},
    {"Values & Panels", "UPS Panel", "ups-generic-panel", false},
    {"Values & Panels", "Solar Panel", "solar-panel", false},
    {"Values & Panels", "Solar Panel (Generic)", "solar-generic-panel", false},
    {"Values & Panels", "Energy Meter", "energy-meter", true},
    {"Values & Panels", "Grid Meter", "grid-meter-panel", false},
    {"Values & Panels", "Energy Flow Line", "energy-flow-line", false},
    {"Values & Panels", "Weather", "weather", false},
    {"Values & Panels", "Network Status", "network-status", false},
    {"Values & Panels", "Network Tree", "network-tree", false},
    {"Communication & Media", "Intercom", "intercom", false},
    {"Communication & Media", "Camera", "camera", false},
    {"Communication & Media", "Web Browser", "web-browser", false},
    {"Communication & Media", "Scene", "scene", false},
    {"Actions", "Action Button", "action-button", false},
    {"Actions", "State Action", "state-action", false},
    {"Layout", "Picture", "picture", false},
    {"Layout", "Static Text", "static-text", false},
    {"Layout", "Shape", "shape", false},
    {"Layout", "Line", "line", false},
    {"Layout", "Page", "page", false},
    {"Layout", "Popup", nullptr, false},
};

std::vector<std::string> labelsOf(const MenuGroupSpec& group) {
  std::vector<std::string> labels;
  for (const MenuItemSpec& item : group.items) labels.push_back(item.label);
  return labels;
}

// Group label -> entry labels, in order.
std::vector<std::pair<std::string, std::vector<std::string>>> outline(
    const std::vector<MenuGroupSpec>& groups) {
  // A vector of pairs rather than a map, so that comparing two outlines also compares the order of
  // their groups.
  std::vector<std::pair<std::string, std::vector<std::string>>> result;
  for (const MenuGroupSpec& group : groups) result.emplace_back(group.label, labelsOf(group));
  return result;
}

}  // namespace

TEST(AddObjectCatalogue, HoldsTheThirtySevenEntriesInOrder) {
  std::vector<Row> actual;
  for (const MenuGroupSpec& group : addObjectMenuCatalogue()) {
    for (const MenuItemSpec& item : group.items) {
      // The row borrows the catalogue's characters instead of copying them, so those strings must
      // outlive the loops.
      actual.push_back(
          {group.label.c_str(), item.label.c_str(), item.type ? item.type->c_str() : nullptr, item.hidden});
    }
  }
  // Fatal on purpose: with more entries than rows, the loop below would read past the end of the
  // table.
  ASSERT_EQ(actual.size(), std::size(kCatalogue));
  for (std::size_t i = 0; i < actual.size(); ++i) {
    const Row& expected = kCatalogue[i];
    const std::string where = "entry " + std::to_string(i + 1);
    EXPECT_STREQ(actual[i].group, expected.group) << where;
    EXPECT_STREQ(actual[i].label, expected.label) << where;
    // A missing type becomes "(none)" on both sides, so it matches only another missing type and
    // reads clearly in a failure.
    EXPECT_STREQ(actual[i].type ? actual[i].type : "(none)", expected.type ? expected.type : "(none)")
        << where;
    EXPECT_EQ(actual[i].hidden, expected.hidden) << where;
  }
}

TEST(AddObjectCatalogue, OnlyTheSamePicturesShareAGlyph) {
  std::map<std::string, std::set<std::string>> labelsByIcon;
  for (const MenuGroupSpec& group : addObjectMenuCatalogue()) {
    for (const MenuItemSpec& item : group.items) {
      EXPECT_FALSE(item.icon.empty()) << item.label;
      labelsByIcon[item.icon].insert(item.label);
    }
  }
  // Only the sets of labels are compared, not the glyphs. A new glyph given to a whole set passes,
  // while Energy Meter getting its own would shrink the first set to two labels and fail.
  std::set<std::set<std::string>> shared;
  for (const auto& [icon, labels] : labelsByIcon) {
    if (labels.size() > 1) shared.insert(labels);
  }
  const std::set<std::set<std::string>> expected = {
      {"Switch", "Generator Panel", "Energy Meter"},
      {"Dimmer Light", "RGB Lamp"},
      {"Solar Panel", "Solar Panel (Generic)"},
  };
  EXPECT_EQ(shared, expected);
}

TEST(AddObjectCatalogue, EveryObjectEntryCreatesAKnownTypeAndTwoTypesHaveNoEntry) {
  std::set<std::string> known;
  for (const ObjectTypeDefaults& defaults : objectTypeCatalogue()) known.insert(defaults.type);
  std::set<std::string> offered;
  for (const MenuGroupSpec& group : addObjectMenuCatalogue()) {
    for (const MenuItemSpec& item : group.items) {
      // Popup has no type to look up, and a page is not expected among the object types: were
      // "page" known, it would turn up below as a type without an entry.
      if (!item.type || *item.type == "page") continue;
      EXPECT_TRUE(known.count(*item.type)) << *item.type;
      // The full catalogue is walked, so the hidden Energy Meter still counts as the entry of its
      // type.
      offered.insert(*item.type);
    }
  }
  std::set<std::string> withoutEntry;
  for (const std::string& type : known) {
    if (!offered.count(type)) withoutEntry.insert(type);
  }
  EXPECT_EQ(withoutEntry, (std::set<std::string>{"genset-panel", "ups-panel"}));
}

TEST(VisibleAddObjectGroups, LeavesOutTheHiddenEntryAndKeepsOrder) {
  const std::vector<MenuGroupSpec> groups = visibleAddObjectGroups();
  std::vector<std::size_t> sizes;
  for (const MenuGroupSpec& group : groups) sizes.push_back(group.items.size());
  // The second group has 16 entries here against 17 in the full catalogue, the hidden Energy Meter
  // being the difference.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{8, 16, 4, 2, 6}));
  const std::vector<std::string> values = labelsOf(groups[1]);
  EXPECT_EQ(std::count(values.begin(), values.end(), "Energy Meter"), 0);
  const auto solarGeneric = std::find(values.begin(), values.end(), "Solar Panel (Generic)");
  ASSERT_NE(solarGeneric, values.end());
  // Energy Meter stands between these two in the full catalogue, so they become neighbours once it
  // is left out.
  EXPECT_EQ(*(solarGeneric + 1), "Grid Meter");
  EXPECT_EQ(groups[4].items.back().label, "Popup");
  EXPECT_EQ(groups[4].items.back().type, std::nullopt);
}

TEST(VisibleAddObjectGroups, EachCallGivesAnIndependentList) {
  std::vector<MenuGroupSpec> first = visibleAddObjectGroups();
  const std::vector<MenuGroupSpec> second = visibleAddObjectGroups();
  // Changes an entry list, a label and the number of groups, so sharing at any of these levels
  // would show in the second list, in a fresh call or in the catalogue itself.
  first[0].items.clear();
  first[1].label = "Changed";
  first.pop_back();
  EXPECT_EQ(second.size(), 5u);
  EXPECT_EQ(second[0].items.size(), 8u);
  EXPECT_EQ(second[1].label, "Values & Panels");
  EXPECT_EQ(visibleAddObjectGroups(), second);
  EXPECT_EQ(addObjectMenuCatalogue()[0].items.size(), 8u);
  // Still 17, as the full catalogue keeps the hidden entry.
  EXPECT_EQ(addObjectMenuCatalogue()[1].items.size(), 17u);
}

TEST(TypedAddObjectGroups, OfferEveryGroupWithoutPopup) {
  const std::vector<MenuGroupSpec> groups = typedAddObjectGroups();
  const auto shown = outline(groups);
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0].first, "Controls");
  // Five of the six Layout entries remain; the group stays because only Popup is dropped from it.
  EXPECT_EQ(shown[4], (std::pair<std::string, std::vector<std::string>>{
                          "Layout", {"Picture", "Static Text", "Shape", "Line", "Page"}}));
  for (const MenuGroupSpec& group : groups) {
    for (const MenuItemSpec& item : group.items) EXPECT_TRUE(item.type.has_value()) << item.label;
  }
}

TEST(FilterAddObjectGroups, TabsAndSearchTable) {
  using Outline = std::vector<std::pair<std::string, std::vector<std::string>>>;
  // Tab 0 searches all groups, and tab n from 1 to 5 only the nth: 3 is Communication & Media, 5
  // is Layout.
  struct Case {
    int tab;
    const char* search;
    Outline expected;
  };
  const std::vector<std::string> controls = {"Switch",      "Dimmer Light",   "RGB Lamp", "HVAC",
                                             "Ceiling Fan", "Roller Shutter", "Gate",     "Action Switches"};
  // Search text is trimmed and case is ignored, so "PAGE " finds Page. Only entry labels count:
  // "panel" brings neither the rest of Values & Panels nor Grid Meter, whose type is
  // grid-meter-panel. A group with no match is left out, so "switch" on tab 4 gives an empty list.
  // "popup" and "energy meter" find nothing because the typed list no longer holds them.
  const Case cases[] = {
      {0,
       "panel",
       {{"Values & Panels",
         {"Watering Panel", "Power Flow Panel", "AC Panel", "Generator Panel", "UPS Panel", "Solar Panel",
          "Solar Panel (Generic)"}}}},
      {0, "PAGE ", {{"Layout", {"Page"}}}},
      {0, "xyz", {}},
      {4, "switch", {}},
      {0, "switch", {{"Controls", {"Switch", "Action Switches"}}}},
      {0, "  Net", {{"Values & Panels", {"Network Status", "Network Tree"}}}},
      {1, "", {{"Controls", controls}}},
      {1, "   ", {{"Controls", controls}}},
      {3, "e", {{"Communication & Media", {"Intercom", "Camera", "Web Browser", "Scene"}}}},
      {5, "line", {{"Layout", {"Line"}}}},
      {0, "popup", {}},
      {0, "energy meter", {}},
  };
  const std::vector<MenuGroupSpec> groups = typedAddObjectGroups();
  for (const Case& c : cases) {
    EXPECT_EQ(outline(filterAddObjectGroups(groups, c.tab, c.search)), c.expected)
        << "tab " << c.tab << ", search \"" << c.search << '"';
  }
  // With no tab chosen and no search text, no group is lost.
  EXPECT_EQ(filterAddObjectGroups(groups, 0, "").size(), 5u);
}

}  // namespace add_object_catalogue_test
