// The rules of the inspector's trees and column, without widgets: the rows of both trees, the type
// labels, the highlight that follows a selection, the badges' flags, the height split and the
// selection the shell's changes make.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "views/PreviewImageSupport.h"
#include "views/inspector/EnabledFlagMap.h"
#include "views/inspector/GatewayTreeRows.h"
#include "views/inspector/InspectorColumnRules.h"
#include "views/inspector/ProjectTree.h"
#include "views/inspector/ProjectTreeRows.h"
#include "views/inspector/TreeRowList.h"

namespace inspector_tree_rows_test {

using namespace orbisane;
using namespace orbisane::views::inspector;

namespace {

// All four parameters are strings, so a swapped pair compiles silently: the order is id, page id,
// type, label.
SmartObjectPtr object(std::string id, std::string pageId, std::string type, std::string label) {
  auto made = std::make_shared<SmartObject>();
  made->id = std::move(id);
  made->pageId = std::move(pageId);
  made->type = std::move(type);
  made->label = std::move(label);
  return made;
}

// with() hands back a changed record and does not alter the one it is called on, so each step has
// to be assigned back to made. A dropped result would lose that field.
PanelSpec panel(std::string id, std::string name) {
  PanelSpec made;
  made = made.with(&PanelSpec::id, std::move(id));
  made = made.with(&PanelSpec::name, std::move(name));
  return made;
}

// The index is the number that orders the page within its panel. It is independent of the page's
// place in the vector that holds it.
PageSpec page(std::string id, std::string panelId, std::string name, int index) {
  PageSpec made;
  made = made.with(&PageSpec::id, std::move(id));
  made = made.with(&PageSpec::panelId, std::move(panelId));
  made = made.with(&PageSpec::name, std::move(name));
  made = made.with(&PageSpec::index, index);
  return made;
}

// Two panels: "Hall" with an object lying on it, pages listed with the indexes 2 and 0, and an object
// on a page that no longer exists; "Empty" with nothing on it.
struct Fixture {
  std::vector<PanelSpec> panels{panel("p1", "Hall"), panel("p2", "Empty")};
  // The page with index 2 is listed before the page with index 0, so a tree that kept the listing
  // order would put "Blinds" first and fail the row tests.
  std::vector<PageSpec> pages{page("g2", "p1", "Blinds", 2), page("g0", "p1", "Lights", 0)};
  // An object's page id may name a page or, for an object lying directly on a panel, the panel
  // itself: o3 carries "p1". The id "gone" of o5 matches neither a page nor a panel, so o5 gets no
  // row. The empty label of o1 is there for the "Unnamed" text.
  ObjectList objects{SmartObjectList{object("o1", "g0", "switch", ""), object("o2", "g2", "line", "Edge"),
                                     object("o3", "p1", "dimmer-light", "Lamp"),
                                     object("o4", "g0", "web-browser", "Web"),
                                     object("o5", "gone", "clock", "Lost")}};
  // The inputs point at this fixture's own vectors and copy none of them, so the fixture has to
  // outlive whatever reads them. Assigning new contents to a member leaves its address, and with
  // it the pointer, unchanged.
  ProjectTreeInputs inputs() const { return {"Villa", &panels, &pages, &objects}; }
};

// The part of a row that the order and nesting tests compare. Icon, expanded state, guides and
// badge are left out and checked by tests of their own, so a failure here speaks of structure and
// text.
struct RowView {
  std::string nodeId;
  std::string text;
  int depth;
  bool hasChildren;
  // Comparing two vectors of these with EXPECT_EQ needs this operator; being defaulted, it also
  // covers any field added later.
  bool operator==(const RowView&) const = default;
};

// Keeps the order and number of the rows, so comparing two views also catches missing, doubled and
// misplaced rows.
std::vector<RowView> view(const TreeRows& rows) {
  std::vector<RowView> out;
  for (const TreeRow& row : rows) out.push_back({row.nodeId, row.text, row.depth, row.hasChildren});
  return out;
}

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of RowView. A failing row then prints as project:page:g0 "Page - Lights" 2 +, where the plus
// marks a row with children, instead of as raw bytes.
void PrintTo(const RowView& row, std::ostream* os) {
  *os << row.nodeId << " \"" << row.text << "\" " << row.depth << (row.hasChildren ? " +" : "");
}

}  // namespace

TEST(ProjectTreeRows, ListPanelObjectsThenPagesByIndexThenTheirObjects) {
  const Fixture f;
  // Within a panel the objects lying on it come before its pages, so o3 precedes g0. Objects on
  // one page keep their list order, o1 before o4. The orphan o5 is missing on purpose, and the
  // panel without content still has a row but no children.
  const std::vector<RowView> expected = {
      {"project:root", "Villa", 0, true},
      {"project:panel:p1", "Panel - Hall", 1, true},
      {"function:o3", "Dimmer light - Lamp", 2, false},
      {"project:page:g0", "Page - Lights", 2, true},
      {"function:o1", "Switch - Unnamed", 3, false},
      {"function:o4", "Web Browser - Web", 3, false},
      {"project:page:g2", "Page - Blinds", 2, true},
      {"function:o2", "Line - Edge", 3, false},
      {"project:panel:p2", "Panel - Empty", 1, false},
  };
  // The second argument is the set of collapsed nodes; left empty, it gives the fully expanded
  // tree.
  EXPECT_EQ(view(buildProjectTreeRows(f.inputs(), {})), expected);
}

TEST(ProjectTreeRows, CollapsedNodesHideTheirChildrenAndKeepTheirExpander) {
  const Fixture f;
  // Writes each row as its id plus the state of its expander: " -" for an open node, " +" for a
  // closed one and nothing for a row without children. One string comparison thus checks both
  // visibility and expander.
  const auto ids = [&](const CollapsedSet& collapsed) {
    std::vector<std::string> out;
    for (const TreeRow& row : buildProjectTreeRows(f.inputs(), collapsed)) {
      out.push_back(row.nodeId + (row.hasChildren ? (row.expanded ? " -" : " +") : ""));
    }
    return out;
  };
  // Closing the root hides all descendants, not just its direct children, although none of them is
  // in the set.
  EXPECT_EQ(ids({"project:root"}), std::vector<std::string>{"project:root +"});
  // Closing g0 hides o1 and o4 but leaves its sibling g2 open. The panel p2 is in the set too, yet
  // has nothing to hide, so it carries no expander mark.
  EXPECT_EQ(
      ids({"project:page:g0", "project:panel:p2"}),
      (std::vector<std::string>{"project:root -", "project:panel:p1 -", "function:o3", "project:page:g0 +",
                                "project:page:g2 -", "function:o2", "project:panel:p2"}));
}

TEST(ProjectTreeRows, WithoutAProjectTheRootReadsProjectAndHasNoChildren) {
  const std::vector<PanelSpec> panels;
  const std::vector<PageSpec> pages;
  const ObjectList objects;
  // A missing project is a name of nullopt; the three lists are still passed as pointers to empty
  // containers.
  const TreeRows rows = buildProjectTreeRows({std::nullopt, &panels, &pages, &objects}, {});
  // A fatal assertion, because the next lines index the first row.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text, "Project");
  EXPECT_FALSE(rows[0].hasChildren);
}

TEST(ProjectTreeRows, TypeLabelsAndIcons) {
  // The cases fall into two groups. Some types have a label of their own, such as
  // "generic-command" and "action-button", which share one. Others are derived from the id: dashes
  // become spaces and the first letter is raised, so "system-text" reads "System text". Outer
  // dashes are dropped, and when no word is left, as in "--" or "", the label is "Function". The
  // icon "extension" serves the types without one of their own.
  const struct {
    const char* type;
    const char* label;
    const char* icon;
  } cases[] = {
      {"switch", "Switch", "bolt"},
      {"generic-command", "Action button", "smart_button"},
      {"action-button", "Action button", "smart_button"},
      {"state-action", "State Action", "rule"},
      {"event-actions", "Action Switches", "toggle_on"},
      {"ups-generic-panel", "UPS panel", "battery_charging_full"},
      {"solar-generic-panel", "Solar panel (generic)", "wb_sunny"},
      {"grid-meter-panel", "Grid meter", "electric_meter"},
      {"irrigation-panel", "Watering panel", "water_drop"},
      {"system-text", "System text", "extension"},
      {"line", "Line", "extension"},
      {"-shape-", "Shape", "extension"},
      {"--", "Function", "extension"},
      {"", "Function", "extension"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(functionTreeTypeLabel(c.type), c.label) << c.type;
    EXPECT_EQ(functionTreeTypeIcon(c.type), c.icon) << c.type;
  }
}

TEST(ProjectTreeRows, ASelectionMadeElsewhereExpandsWhatLeadsToItsRow) {
  const Fixture f;
  // The expected value holds the row to highlight and the ancestors to open, outermost first. No
  // value means the project tree has nothing to follow: an unknown object or page, a gateway node,
  // or the root. A panel id is not looked up in the list, so "project:panel:whatever" still yields
  // a result, while an unknown page cannot name its panel and yields none.
  const struct {
    const char* nodeId;
    std::optional<HighlightFollow> expected;
  } cases[] = {
      {"function:o1",
       HighlightFollow{"function:o1", {"project:root", "project:panel:p1", "project:page:g0"}}},
      // Lying directly on a panel, or on a page that is gone: the panel named by its page id.
      {"function:o3", HighlightFollow{"function:o3", {"project:root", "project:panel:p1"}}},
      {"function:o5", HighlightFollow{"function:o5", {"project:root", "project:panel:gone"}}},
      {"function:none", std::nullopt},
      {"project:panel:whatever", HighlightFollow{"project:panel:whatever", {"project:root"}}},
      {"project:page:g2", HighlightFollow{"project:page:g2", {"project:root", "project:panel:p1"}}},
      {"project:page:none", std::nullopt},
      {"server-gateway:main", std::nullopt},
      {"project:root", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<HighlightFollow> follow = followSelection(c.nodeId, f.inputs());
    // Presence is compared first and fatally, since the lines below dereference both optionals.
    // Cases where both are empty end at the continue.
    ASSERT_EQ(follow.has_value(), c.expected.has_value()) << c.nodeId;
    if (!follow) continue;
    EXPECT_EQ(follow->highlight, c.expected->highlight);
    EXPECT_EQ(follow->expand, c.expected->expand) << c.nodeId;
  }
}

// ---- The gateway tree ---------------------------------------------------------------------------

// The project tree takes edits that leave every object in its place by changing only the replaced
// objects' rows; whatever the edit, its rows are those a full build gives.
TEST(ProjectTree, AfterEachEditTheRowsAreThoseOfAFullBuild) {
  // The function gets a list of shared pointers and may replace, add, remove or reorder them. The
  // name is used in the failure message.
  struct Edit {
    const char* what;
    std::function<void(SmartObjectList&)> apply;
  };
  // Puts a changed copy of the object at the same index. The list being edited shares its objects
  // with the fixture, so changing one in place would alter the "before" state as well, and there
  // would be no replaced pointer to tell the two lists apart.
  const auto replace = [](SmartObjectList& objects, std::size_t at, auto change) {
    auto copy = std::make_shared<SmartObject>(*objects[at]);
    change(*copy);
    objects[at] = copy;
  };
  // The indexes follow the fixture: 0 is o1, 1 is o2, 2 is o3 and 3 is o4. The first four edits
  // leave the row structure alone. Moving o4 to g2 changes the parent of its row, removing o2
  // leaves g2 without children and so without an expander, and swapping o1 with o4 reverses two
  // rows of the same page.
  const std::vector<Edit> edits = {
      {"relabel", [&](SmartObjectList& o) { replace(o, 1, [](SmartObject& x) { x.label = "Ridge"; }); }},
      {"clear a label", [&](SmartObjectList& o) { replace(o, 3, [](SmartObject& x) { x.label = ""; }); }},
      {"unseen change", [&](SmartObjectList& o) { replace(o, 0, [](SmartObject& x) { x.x = 40; }); }},
      {"two relabels",
       [&](SmartObjectList& o) {
         // One replaced object lies on a page and the other directly on a panel, so two separate
         // places of the tree change in a single update.
         replace(o, 0, [](SmartObject& x) { x.label = "Main"; });
         replace(o, 2, [](SmartObject& x) { x.label = "Spot"; });
       }},
      {"move to a page", [&](SmartObjectList& o) { replace(o, 3, [](SmartObject& x) { x.pageId = "g2"; }); }},
      {"change type", [&](SmartObjectList& o) { replace(o, 1, [](SmartObject& x) { x.type = "shape"; }); }},
      {"add", [](SmartObjectList& o) { o.push_back(object("o6", "g2", "scene", "Night")); }},
      {"remove", [](SmartObjectList& o) { o.erase(o.begin() + 1); }},
      {"reorder", [](SmartObjectList& o) { std::swap(o[0], o[3]); }},
  };
  for (const Edit& edit : edits) {
    // Fixture and tree are made anew for each edit, so no edit builds on the result of the one
    // before.
    Fixture f;
    ProjectTree tree([](const std::string&, const std::string&) {});
    // The first call gives the tree its starting rows. Without it the second call would be a first
    // build, and the update from one state to the next would go untested.
    tree.setInputs(f.inputs(), std::nullopt);
    // Copies the list but shares the objects, so the pointers of untouched objects stay identical
    // across the edit.
    SmartObjectList edited = f.objects;
    edit.apply(edited);
    f.objects = edited;
    tree.setInputs(f.inputs(), std::nullopt);
    // The reference build takes the tree's own collapsed set; otherwise a difference in what is
    // open would show up as a difference in rows.
    EXPECT_EQ(view(tree.rows()), view(buildProjectTreeRows(f.inputs(), tree.list()->collapsed())))
        << edit.what;
  }
}

TEST(GatewayTreeRows, FortyThreeRowsInTheirOrderWithThirtyEightBadges) {
  // Two empty arguments: nothing is collapsed and no flag is known. Badges still appear, because a
  // row has one by its kind and not by the presence of a flag.
  const TreeRows rows = buildGatewayTreeRows({}, {});
  ASSERT_EQ(rows.size(), 43u);
  int badges = 0;
  // The optional tells whether the row has a badge at all, and its value whether that badge is on.
  // Counting the value instead would give 0 here.
  for (const TreeRow& row : rows) badges += row.enabled.has_value() ? 1 : 0;
  EXPECT_EQ(badges, 38);
  const std::vector<RowView> head = {
      {"server:root", "Server", 0, true},
      {"server-gateway:main", "Gateway", 1, false},
      {"server-group:interfaces", "Interfaces", 1, true},
      {"server-interface:rs232", "RS232 Interface", 2, false},
      {"server-interface:rs485", "RS485 Interface", 2, false},
  };
  EXPECT_EQ(view(TreeRows(rows.begin(), rows.begin() + 5)), head);
  // The slice starts at row 15: the root, the gateway, the "Interfaces" group and its 12
  // interfaces take up rows 0 to 14. The eight rows cover each change of depth below "Engines",
  // down to the first internal service.
  const std::vector<RowView> engines = {
      {"server-group:engines", "Engines", 1, true},
      {"knx-engine:knx", "KNX", 2, false},
      {"solar-engine:solar-engine", "Solar Engine", 2, true},
      {"solar-engine:solar-events", "Solar Events", 3, false},
      {"solar-engine:prayer-times", "Muslim Prayer Times", 3, false},
      {"solar-engine:christian-events", "Christian Events", 3, false},
      {"server-group:internal-services", "Internal services", 2, true},
      {"internal-service:switch-schedule", "Switch Schedule Master", 3, false},
  };
  EXPECT_EQ(view(TreeRows(rows.begin() + 15, rows.begin() + 23)), engines);
  EXPECT_EQ(rows.back().nodeId, "internal-service:power-flow-manager");
  // These five are the rows without a badge: 43 rows less 38 badges.
  for (const char* noBadge : {"server:root", "server-gateway:main", "server-group:interfaces",
                              "server-group:engines", "server-group:internal-services"}) {
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const TreeRow& r) { return r.nodeId == noBadge; });
    EXPECT_FALSE(row->enabled.has_value()) << noBadge;
  }
}

TEST(GatewayTreeRows, GuideColumnsAndConnectorsFollowTheLastChildren) {
  const TreeRows rows = buildGatewayTreeRows({}, {});
  const auto row = [&](const std::string& id) {
    return *std::find_if(rows.begin(), rows.end(), [&](const TreeRow& r) { return r.nodeId == id; });
  };
  // There is one guide per ancestor, outermost first, so their number equals the row's depth. A
  // guide is true when that ancestor has a later sibling. For "prayer-times" the root and
  // "Engines" are last, giving false and false, while "Solar Engine" is followed by "Internal
  // services", giving true. The separate flag says whether the row itself is the last child.
  const struct {
    const char* id;
    std::vector<bool> guides;
    bool last;
  } cases[] = {
      {"server:root", {}, true},
      {"server-gateway:main", {false}, false},
      {"server-group:engines", {false}, true},
      // "Engines" follows "Interfaces": its rows draw a guide in the column of "Interfaces".
      {"server-interface:rs232", {false, true}, false},
      {"server-interface:ir", {false, true}, true},
      {"knx-engine:knx", {false, false}, false},
      {"server-group:internal-services", {false, false}, true},
      {"solar-engine:prayer-times", {false, false, true}, false},
      {"internal-service:power-flow-manager", {false, false, false}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(row(c.id).guides, c.guides) << c.id;
    EXPECT_EQ(row(c.id).isLastChild, c.last) << c.id;
  }
}

TEST(GatewayTreeRows, CollapsingEnginesHidesEveryEngineAndService) {
  const TreeRows rows = buildGatewayTreeRows({"server-group:engines"}, {});
  // The 27 hidden rows are KNX, the solar engine with its three children, the "Internal services"
  // group and its 21 services. The 16 left are the 15 rows before "Engines" and the row of
  // "Engines" itself.
  EXPECT_EQ(rows.size(), 43u - 27u);
  EXPECT_EQ(rows.back().nodeId, "server-group:engines");
  EXPECT_FALSE(rows.back().expanded);
}

// Each badge reads its own record's switch, and only that one.
TEST(GatewayTreeRows, EveryBadgeReadsItsOwnEngineSwitch) {
  // Works for any record with a member called enabled. The parameter's type is a reference, and a
  // member cannot be named through a reference type, hence the remove_reference.
  const auto on = [](auto& record) {
    record = record.with(&std::remove_reference_t<decltype(record)>::enabled, true);
  };
  using Switch = std::function<void(EngineBlockHolders&)>;
  // Pairs a row's id with the one switch that should light its badge. The four solar rows share a
  // single record with four differently named switches, so they spell out their member instead of
  // using the helper; a mix-up between them would show here.
  const std::vector<std::pair<std::string, Switch>> cases = {
      {"knx-engine:knx", [&](EngineBlockHolders& e) { on(e.knxEngine); }},
      {"server-interface:zigbee", [&](EngineBlockHolders& e) { on(e.zigbee); }},
      {"solar-engine:solar-engine",
       [](EngineBlockHolders& e) {
         e.sunTimesEvents = e.sunTimesEvents.with(&SunTimesEventsSettings::solarEngineEnabled, true);
       }},
      {"solar-engine:solar-events",
       [](EngineBlockHolders& e) {
         e.sunTimesEvents = e.sunTimesEvents.with(&SunTimesEventsSettings::solarEventsEnabled, true);
       }},
      {"solar-engine:prayer-times",
       [](EngineBlockHolders& e) {
         e.sunTimesEvents = e.sunTimesEvents.with(&SunTimesEventsSettings::prayerTimesComponentEnabled, true);
       }},
      {"solar-engine:christian-events",
       [](EngineBlockHolders& e) {
         e.sunTimesEvents =
             e.sunTimesEvents.with(&SunTimesEventsSettings::christianEventsComponentEnabled, true);
       }},
      {"server-interface:rs485", [&](EngineBlockHolders& e) { on(e.rs485); }},
      {"server-interface:rs232", [&](EngineBlockHolders& e) { on(e.rs232); }},
      {"server-interface:modbus-tcp", [&](EngineBlockHolders& e) { on(e.modbusTcp); }},
      {"server-interface:mqtt", [&](EngineBlockHolders& e) { on(e.mqttClient); }},
      {"server-interface:mqtt-broker", [&](EngineBlockHolders& e) { on(e.mqttBroker); }},
      {"server-interface:can", [&](EngineBlockHolders& e) { on(e.can); }},
      {"server-interface:hue", [&](EngineBlockHolders& e) { on(e.hue); }},
      {"server-interface:bacnet", [&](EngineBlockHolders& e) { on(e.bacnet); }},
      {"server-interface:lutron", [&](EngineBlockHolders& e) { on(e.lutron); }},
      {"server-interface:appletv", [&](EngineBlockHolders& e) { on(e.appletv); }},
      {"server-interface:ir", [&](EngineBlockHolders& e) { on(e.ir); }},
      {"internal-service:switch-schedule", [&](EngineBlockHolders& e) { on(e.switchSchedule); }},
      {"internal-service:voice-gateway", [&](EngineBlockHolders& e) { on(e.voiceGateway); }},
      {"internal-service:watering-manager", [&](EngineBlockHolders& e) { on(e.wateringManager); }},
      {"internal-service:sip-gateway", [&](EngineBlockHolders& e) { on(e.sipGateway); }},
      {"internal-service:power-flow-manager", [&](EngineBlockHolders& e) { on(e.powerFlowManager); }},
      {"internal-service:network-io-gateway", [&](EngineBlockHolders& e) { on(e.networkIoGateway); }},
      {"internal-service:network-monitor", [&](EngineBlockHolders& e) { on(e.networkMonitor); }},
      {"internal-service:gate-controller", [&](EngineBlockHolders& e) { on(e.gateController); }},
      {"internal-service:automation", [&](EngineBlockHolders& e) { on(e.automation); }},
      {"internal-service:rule-gateway", [&](EngineBlockHolders& e) { on(e.ruleGateway); }},
      {"internal-service:formula-engine", [&](EngineBlockHolders& e) { on(e.formulaEngine); }},
      {"internal-service:logic-studio", [&](EngineBlockHolders& e) { on(e.logicStudio); }},
      {"internal-service:history-recorder", [&](EngineBlockHolders& e) { on(e.historyRecorder); }},
      {"internal-service:value-store", [&](EngineBlockHolders& e) { on(e.valueStore); }},
      {"internal-service:water-tank-pump-control",
       [&](EngineBlockHolders& e) { on(e.waterTankPumpControl); }},
      {"internal-service:solar-manager", [&](EngineBlockHolders& e) { on(e.solarManager); }},
      {"internal-service:ups-manager", [&](EngineBlockHolders& e) { on(e.upsManager); }},
      {"internal-service:grid-meter", [&](EngineBlockHolders& e) { on(e.gridMeter); }},
      {"internal-service:display-sensors", [&](EngineBlockHolders& e) { on(e.displaySensors); }},
      {"internal-service:genset-manager", [&](EngineBlockHolders& e) { on(e.gensetManager); }},
      {"internal-service:ac-manager", [&](EngineBlockHolders& e) { on(e.acManager); }},
  };
  // Ties this table to the map: a new engine has to be added to both, or the counts part.
  ASSERT_EQ(cases.size(), 38u);
  const EnabledFlags allOff = enabledFlagMap(EngineBlockHolders{});
  ASSERT_EQ(allOff.size(), 38u);
  // The map's keys are exactly the rows with a badge.
  std::vector<std::string> badgeRows;
  // Collects the badge rows from the tree itself, so that the two sources of ids are checked
  // against each other and not just against the table above.
  for (const TreeRow& row : buildGatewayTreeRows({}, {})) {
    if (row.enabled) badgeRows.push_back(row.nodeId);
  }
  std::vector<std::string> keys;
  for (const auto& [key, flag] : allOff) keys.push_back(key);
  // The tree lists its rows in display order, while the keys are read in the map's own order and
  // not sorted here. Sorting this side brings both into the same order.
  std::sort(badgeRows.begin(), badgeRows.end());
  EXPECT_EQ(keys, badgeRows);
  for (const auto& [nodeId, switchOn] : cases) {
    // Starts from default records for each case, so exactly one switch is on. All 38 flags are
    // then compared: the named one has to be true and the other 37 false, which catches a badge
    // wired to a neighbour's record.
    EngineBlockHolders engines;
    switchOn(engines);
    for (const auto& [key, flag] : enabledFlagMap(engines))
      EXPECT_EQ(flag, key == nodeId) << nodeId << " / " << key;
  }
}

TEST(GatewayTreeRows, ABadgeWithoutAFlagReadsDisabled) {
  // One flag is on, one is explicitly off and the other 36 are absent. Absent and off have to look
  // the same, and a missing key must not take the badge away.
  const EnabledFlags flags{{"knx-engine:knx", true}, {"server-interface:zigbee", false}};
  for (const TreeRow& row : buildGatewayTreeRows({}, flags)) {
    if (row.enabled) EXPECT_EQ(*row.enabled, row.nodeId == "knx-engine:knx") << row.nodeId;
  }
  EXPECT_EQ(badgeText(true), "Enabled");
  EXPECT_EQ(badgeText(false), "Disabled");
}

// ---- The column -----------------------------------------------------------------------------------

TEST(InspectorColumnRules, TheTreesGetTheirShareWithEightyPixelsOnEachSide) {
  // The available height is the column's height less 8, but at least 160. The tree gets its share
  // of that, held between 80 and the available height less 80. For 608 and 0.99 that is 594 of
  // 600, cut to 520. A height of 167 leaves 159, raised to 160, where both limits meet at 80 and
  // the share no longer matters.
  const struct {
    double height, share, available, tree;
  } cases[] = {
      {608, 0.5, 600, 300}, {608, 0.01, 600, 80}, {608, 0.99, 600, 520},
      {100, 0.5, 160, 80},  {167, 0.9, 160, 80},  {168, 0.5, 160, 80},
  };
  for (const auto& c : cases) {
    const ColumnLayout layout = ColumnLayout::of(c.height, c.share);
    EXPECT_DOUBLE_EQ(layout.available, c.available) << c.height;
    EXPECT_DOUBLE_EQ(layout.treeHeight, c.tree) << c.height << " " << c.share;
  }
  // A drag is measured from the current tree height: 300 plus 30 gives 330 of 600. Drags far
  // beyond either end stop at the same 80 pixel limits, so the resulting share is one the layout
  // can show unchanged.
  const ColumnLayout layout = ColumnLayout::of(608, 0.5);
  EXPECT_DOUBLE_EQ(layout.shareAfterDrag(30), 330.0 / 600);
  EXPECT_DOUBLE_EQ(layout.shareAfterDrag(-1000), 80.0 / 600);
  EXPECT_DOUBLE_EQ(layout.shareAfterDrag(1000), 1 - 80.0 / 600);
}

TEST(InspectorColumnRules, TheShellsLastChangedSelectionWins) {
  using S = ShellSelection;
  // The three fields are object, panel and page, in that order. The innermost change of place
  // decides: a changed page beats a changed panel, which beats a changed object. Only a field that
  // changed to a value counts, so clearing the object alone selects no node.
  const struct {
    S before, after;
    std::optional<std::string> node;
  } cases[] = {
      {S{}, S{"o1", std::nullopt, std::nullopt}, "function:o1"},
      {S{"o1", "p1", "g1"}, S{"o2", "p1", "g1"}, "function:o2"},
      // An object on another page: the page changes too and wins.
      {S{"o1", "p1", "g1"}, S{"o2", "p2", "g2"}, "project:page:g2"},
      {S{"o1", "p1", "g1"}, S{"o2", "p2", "g1"}, "project:panel:p2"},
      // Deselecting changes nothing; a new page does, with the object gone.
      {S{"o1", "p1", "g1"}, S{std::nullopt, "p1", "g1"}, std::nullopt},
      {S{"o1", "p1", "g1"}, S{std::nullopt, "p1", "g2"}, "project:page:g2"},
      {S{"o1", "p1", "g1"}, S{"o1", "p1", "g1"}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(nodeSelectedByShell(c.before, c.after), c.node);
}

TEST(InspectorTrees, EveryRowIconIsInTheIconFont) {
  // The fixture is const, so the panels and objects are copied; the object list is extended below.
  const Fixture f;
  std::vector<PanelSpec> panels = f.panels;
  ObjectList objects = f.objects;
  for (const char* type : {"switch",
                           "dimmer-light",
                           "rgb-lamp",
                           "hvac",
                           "ceiling-fan",
                           "roller-shutter",
                           "graph",
                           "clock",
                           "ac-panel",
                           "genset-panel",
                           "ups-panel",
                           "solar-panel",
                           "generator-panel",
                           "ups-generic-panel",
                           "solar-generic-panel",
                           "energy-meter",
                           "grid-meter-panel",
                           "weather",
                           "network-status",
                           "gate",
                           "event-actions",
                           "network-tree",
                           "scene",
                           "static-text",
                           "picture",
                           "analog-value",
                           "action-button",
                           "generic-command",
                           "state-action",
                           "irrigation-panel",
                           "power-flow-panel",
                           "energy-flow-line",
                           "intercom",
                           "camera",
                           "web-browser",
                           "shape"}) {
    // The type doubles as id and label, which keeps ids distinct and names the type in a failure.
    // The page id has to be that of an existing panel, here p2: an object that belongs nowhere
    // gets no row, and its icon would go unchecked.
    objects.push_back(object(type, "p2", type, type));
  }
  // Nothing is collapsed in either tree, since a hidden row would escape the check.
  TreeRows rows = buildProjectTreeRows({"Villa", &panels, &f.pages, &objects}, {});
  const TreeRows gateway = buildGatewayTreeRows({}, {});
  rows.insert(rows.end(), gateway.begin(), gateway.end());
  for (const TreeRow& row : rows) {
    // A row may go without an icon; an empty name is not looked up in the font.
    if (row.icon.empty()) continue;
    EXPECT_TRUE(orbisane::testing::isIconGlyph(QString::fromStdString(std::string(row.icon))))
        << row.nodeId << ": " << row.icon;
  }
}

}  // namespace inspector_tree_rows_test
