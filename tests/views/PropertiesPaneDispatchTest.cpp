/*
 * Pins down how a selection in the editor's tree becomes a form key and a help entry. The first
 * half compares two hand-written lists, gateway nodes and object types, with engineFormKey,
 * objectFormKey and the row tables, then looks at device choices and panel variants. The second
 * half gives paneHelp selections with and without reported help and checks which title wins. The
 * node list serves both halves, so a node added there is tested for its key and its help. Only the
 * Modbus device test builds a real pane.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QComboBox>
#include <QStringList>

#include "data/InspectorHelpTexts.h"
#include "data/VisualPanelVariants.h"
#include "document/EditorShellPageState.h"
#include "support/TempHome.h"
#include "views/ModbusManagerFormPane.h"
#include "views/inspector/PropertiesPane.h"
#include "views/inspector/PropertiesPaneHelp.h"
#include "views/inspector/PropertiesPaneRows.h"

namespace properties_pane_dispatch_test {

using namespace orbisane;
using namespace orbisane::views::inspector;

namespace {

// Both members point at string literals, so nothing is copied. Using == on them would compare
// pointers and not text, which is why the tests turn them into std::string first.
struct NodeKey {
  const char* nodeId;
  const char* key;
};

// Every gateway-tree node with a form of its own and the key of that form.
const std::vector<NodeKey> kEngineKeys = {
    {"knx-engine:knx", "knx-engine-properties"},
    {"server-interface:zigbee", "zigbee-properties"},
    {"solar-engine:solar-engine", "sun-times-properties-solar-engine:solar-engine"},
    {"solar-engine:solar-events", "sun-times-properties-solar-engine:solar-events"},
    {"solar-engine:prayer-times", "sun-times-properties-solar-engine:prayer-times"},
    {"solar-engine:christian-events", "sun-times-properties-solar-engine:christian-events"},
    {"server-interface:rs485", "serial-interface-properties-server-interface:rs485"},
    {"server-interface:rs232", "serial-interface-properties-server-interface:rs232"},
    {"server-interface:modbus-tcp", "modbus-tcp-properties"},
    {"server-interface:hue", "hue-properties"},
    {"server-interface:bacnet", "bacnet-properties"},
    {"server-interface:ir", "ir-properties"},
    {"server-interface:appletv", "appletv-properties"},
    {"server-interface:lutron", "lutron-properties"},
    {"server-interface:can", "can-properties"},
    {"internal-service:gate-controller", "gate-controller-properties"},
    {"internal-service:network-monitor", "network-monitor-properties"},
    {"server-interface:mqtt", "mqtt-client-properties"},
    {"server-interface:mqtt-broker", "mqtt-broker-properties"},
    {"internal-service:switch-schedule", "switch-schedule-properties"},
    {"internal-service:voice-gateway", "voice-gateway-properties"},
    {"internal-service:watering-manager", "watering-manager-properties"},
    {"internal-service:sip-gateway", "sip-gateway-properties"},
    {"internal-service:power-flow-manager", "power-flow-manager-properties"},
    {"internal-service:network-io-gateway", "network-io-gateway-properties"},
    {"internal-service:automation", "automation-properties"},
    {"internal-service:rule-gateway", "rule-gateway-properties"},
    {"internal-service:formula-engine", "formula-engine-properties"},
    {"internal-service:logic-studio", "logic-studio-properties"},
    {"internal-service:history-recorder", "history-recorder-properties"},
    {"internal-service:value-store", "value-store-properties"},
    {"internal-service:water-tank-pump-control", "water-tank-pump-control-properties"},
    {"internal-service:solar-manager", "solar-manager-properties"},
    {"internal-service:ups-manager", "ups-manager-properties"},
    {"internal-service:display-sensors", "display-sensors-properties"},
    {"internal-service:grid-meter", "grid-meter-properties"},
    {"internal-service:genset-manager", "genset-manager-properties"},
    {"internal-service:ac-manager", "ac-manager-properties"},
};

struct TypeKey {
  const char* type;
  const char* prefix;
};

// Every object type with a form of its own, the switch and an unknown type, with the key prefix.
const std::vector<TypeKey> kObjectKeys = {
    {"dimmer-light", "dimmer-properties-"},
    {"rgb-lamp", "rgb-lamp-properties-"},
    {"hvac", "hvac-properties-"},
    {"ceiling-fan", "ceiling-fan-properties-"},
    {"roller-shutter", "roller-shutter-properties-"},
    {"graph", "graph-properties-"},
    {"clock", "clock-properties-"},
    {"static-text", "static-text-properties-"},
    {"picture", "picture-properties-"},
    {"analog-value", "analog-value-properties-"},
    {"action-button", "action-button-properties-"},
    {"generic-command", "action-button-properties-"},
    {"state-action", "state-action-properties-"},
    {"system-text", "system-text-properties-"},
    {"irrigation-panel", "watering-panel-properties-"},
    {"power-flow-panel", "power-flow-panel-properties-"},
    {"ac-panel", "ac-panel-properties-"},
    {"genset-panel", "genset-panel-properties-"},
    {"ups-panel", "ups-panel-properties-"},
    {"grid-meter-panel", "grid-meter-panel-properties-"},
    {"solar-panel", "solar-panel-properties-"},
    {"weather", "weather-properties-"},
    {"event-actions", "event-actions-properties-"},
    {"gate", "gate-object-properties-"},
    {"network-status", "network-object-properties-"},
    {"network-tree", "network-object-properties-"},
    {"scene", "scene-properties-"},
    {"generator-panel", "generator-panel-properties-"},
    {"ups-generic-panel", "ups-generic-panel-properties-"},
    {"solar-generic-panel", "solar-generic-panel-properties-"},
    {"energy-meter", "energy-meter-properties-"},
    {"energy-flow-line", "energy-flow-line-properties-"},
    {"intercom", "intercom-properties-"},
    {"camera", "camera-properties-"},
    {"web-browser", "web-browser-properties-"},
    {"shape", "shape-properties-"},
    {"line", "line-properties-"},
    {"switch", "switch-properties-"},
    {"no-such-type", "switch-properties-"},
    {"", "switch-properties-"},
};

// The object is filled first and then moved into a shared const one, since its fields can't be set
// through the const pointer. The fields other than id and type keep their defaults.
SmartObjectPtr object(std::string id, std::string type) {
  SmartObject made;
  made.id = std::move(id);
  made.type = std::move(type);
  return std::make_shared<const SmartObject>(std::move(made));
}

}  // namespace

TEST(PropertiesPaneDispatch, EachEngineNodeGivesItsFormKey) {
  // A row can name several nodes, so there are fewer rows than the 38 nodes of the list: the four
  // solar-engine nodes share one form and the two serial ports another, which leaves 38 - 3 - 1 =
  // 34. Adding a form changes this number as well as the list.
  EXPECT_EQ(engineFormRows().size(), 34u);
  for (const NodeKey& row : kEngineKeys) {
    EXPECT_EQ(engineFormKey(row.nodeId), std::optional<std::string>(row.key)) << row.nodeId;
  }
}

TEST(PropertiesPaneDispatch, NodesWithoutAnEngineFormGiveNoKey) {
  // Project rows, objects, group headings and the gateway itself, whose form the pane keeps apart,
  // have no engine key. server-interface:rs4855 begins with the valid id server-interface:rs485,
  // so a lookup by prefix instead of by the whole id would fail here.
  for (const char* node :
       {"project:root", "project:panel:p1", "project:page:p1", "function:o1", "server:root",
        "server-group:interfaces", "server-group:engines", "server-group:internal-services",
        "server-gateway:main", "internal-service:no-such-service", "server-interface:rs4855", ""}) {
    EXPECT_EQ(engineFormKey(node), std::nullopt) << node;
  }
}

TEST(PropertiesPaneDispatch, EachObjectTypeGivesItsKeyAndEveryOtherTypeTheSwitchKey) {
  // The list names 38 known types, the switch included, but generic-command shares the form of
  // action-button and network-tree that of network-status, so 38 - 2 = 36 rows are expected.
  EXPECT_EQ(objectFormRows().size(), 36u);
  for (const TypeKey& row : kObjectKeys) {
    // The id follows the prefix directly: dimmer-light with obj-7 gives dimmer-properties-obj-7.
    // Two objects of one type therefore have different keys, and the pane makes a new form when
    // the selection moves between them.
    EXPECT_EQ(objectFormKey(*object("obj-7", row.type)), std::string(row.prefix) + "obj-7") << row.type;
  }
  EXPECT_EQ(objectFormRow("no-such-type").description.form, "SwitchPropertiesForm");
  EXPECT_EQ(objectFormRow("generic-command").description.form, "ActionButtonPropertiesForm");
}

TEST(PropertiesPaneDispatch, TheGensetAndAcManagersAreOfferedNoRs232Devices) {
  orbisane::testing::TempHome home;
  document::EditorShellPageState state{false};
  PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  // The project has to be open before a node is selected, because the forms take their device
  // choices from it. It must also hold RS232 devices, or the checks that the genset and AC forms
  // leave them out would prove nothing.
  state.openProjectMap(
      orbisane::testing::ModbusManagerFormPane::projectMap(
          "acManager", Json::object(), orbisane::testing::ModbusManagerFormPane::Devices::All),
      home.path() / "villa.json");
  // The devices the node's form offers, by their labels.
  const auto offered = [&pane](const char* node, const char* key) {
    pane.showSelection({node, std::nullopt, std::nullopt});
    QStringList labels;
    const auto* choice = pane.currentForm()->findChild<QComboBox*>(QString(key) + "-modbus-device");
    // A form without the combo box gives an empty list here. That can't pass unnoticed, since each
    // loop below also expects a label that must be present.
    for (int i = 0; choice != nullptr && i < choice->count(); ++i) labels << choice->itemText(i);
    return labels;
  };
  for (const auto& [node, key] : {std::pair{"internal-service:genset-manager", "genset-manager-properties"},
                                  std::pair{"internal-service:ac-manager", "ac-manager-properties"}}) {
    const QStringList labels = offered(node, key);
    EXPECT_TRUE(labels.contains("Inverter (slave 1)")) << node;
    EXPECT_TRUE(labels.filter("Netys").isEmpty() && labels.filter("Shared232").isEmpty()) << node;
  }
  for (const auto& [node, key] : {std::pair{"internal-service:solar-manager", "solar-manager-properties"},
                                  std::pair{"internal-service:ups-manager", "ups-manager-properties"}}) {
    // The solar and UPS forms do offer the RS232 device, exactly once. Its absence above therefore
    // comes from the genset and AC forms and not from the project.
    EXPECT_EQ(offered(node, key).filter("Netys (slave 4, RS232)").size(), 1) << node;
  }
}

TEST(PropertiesPaneDispatch, OnlyTheGensetPanelHasNoCustomFields) {
  ASSERT_EQ(visualPanelVariants().size(), 4u);
  const VisualPanelVariant* genset = visualPanelVariant("genset-panel");
  const VisualPanelVariant* grid = visualPanelVariant("grid-meter-panel");
  // An unknown type gives a null variant, so the four are checked before they are read through.
  // ASSERT leaves the test on a null, where EXPECT would go on to dereference it.
  ASSERT_TRUE(genset && grid && visualPanelVariant("ups-panel") && visualPanelVariant("solar-panel"));
  EXPECT_FALSE(genset->showCustomFields);
  EXPECT_EQ(genset->extraOptions, VisualPanelExtraOptions::None);
  EXPECT_TRUE(visualPanelVariant("ups-panel")->showCustomFields);
  EXPECT_EQ(visualPanelVariant("solar-panel")->extraOptions, VisualPanelExtraOptions::Solar);
  EXPECT_EQ(grid->title, "Grid Meter properties");
  EXPECT_EQ(grid->defaultLabel, "Grid Meter");
  EXPECT_EQ(grid->helpMap->front().second,
            "This object's own name, shown in the Project tree and as the panel's title on the client.");
  EXPECT_EQ(genset->helpMap->size(), 8u);
  EXPECT_EQ(genset->helpMap->back().first, "scale");
  // This type has a form key and a help title but no variant, so a caller must be ready for a null
  // result.
  EXPECT_EQ(visualPanelVariant("ups-generic-panel"), nullptr);
}

// ---- The help panel's choice ---------------------------------------------------------------------

namespace {

InspectorSelection selected(std::optional<QString> node,
                            std::optional<ReportedHelp> reported = std::nullopt) {
  return {std::move(node), std::nullopt, std::move(reported)};
}

PageSpec page(std::string id) {
  PageSpec made;
  made = made.with(&PageSpec::id, std::move(id));
  return made;
}

}  // namespace

TEST(PropertiesPaneHelp, TitleAndTextByTheRulesInOrder) {
  // Only p1 and o1 to o3 exist. project:page:gone and function:gone below are selections whose
  // target is not in these lists, as after a deletion.
  const std::vector<PageSpec> pages = {page("p1")};
  const SmartObjectList objects = {object("o1", "generic-command"), object("o2", "system-text"),
                                   object("o3", "hvac")};
  const ReportedHelp touched{"Enabled", "Switches the service on."};
  struct Case {
    InspectorSelection selection;
    QString title;
  };
  // The pairs with and without touched show the order of the rules. With no node the general help
  // wins over a report, and so does the entry of an existing page; for a service or an object the
  // report wins. Without a report, a node that has no entry falls back to Object properties.
  // function:o2 shows that help is looked up apart from forms: system-text has a form key of its
  // own but gets the switch title.
  const std::vector<Case> cases = {
      {selected(std::nullopt), "Properties help"},
      {selected(std::nullopt, touched), "Properties help"},
      {selected(QString("internal-service:switch-schedule")), "Switch Schedule Master properties"},
      {selected(QString("internal-service:switch-schedule"), touched), "Enabled"},
      {selected(QString("server-gateway:main")), "Gateway properties"},
      {selected(QString("server-interface:rs485")), "RS485 properties"},
      {selected(QString("server-interface:rs232")), "RS232 properties"},
      {selected(QString("project:page:p1")), "Page properties"},
      {selected(QString("project:page:p1"), touched), "Page properties"},
      {selected(QString("function:o1")), "Action Button properties"},
      {selected(QString("function:o1"), touched), "Enabled"},
      {selected(QString("function:o2")), "Switch properties"},
      {selected(QString("function:o3")), "HVAC properties"},
      {selected(QString("internal-service:gate-controller")), "Object properties"},
      {selected(QString("internal-service:network-monitor"), touched), "Enabled"},
      {selected(QString("project:root")), "Object properties"},
      {selected(QString("project:panel:x")), "Object properties"},
      {selected(QString("server-group:engines")), "Object properties"},
      {selected(QString("project:page:gone")), "Object properties"},
      {selected(QString("function:gone"), touched), "Enabled"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(paneHelp(c.selection, pages, objects).title, c.title)
        << c.selection.nodeId.value_or("(none)").toStdString();
  }
}

TEST(PropertiesPaneHelp, TextsOfTheBuiltInEntries) {
  const SmartObjectList none;
  EXPECT_EQ(paneHelp(selected(std::nullopt), {}, none).text,
            "Select a project item, page, object, or service to view and edit its properties.");
  EXPECT_EQ(paneHelp(selected(QString("project:root")), {}, none).text,
            "Configure how this canvas object is displayed, controlled, and linked to bus or system data.");
  EXPECT_EQ(paneHelp(selected(QString("server-interface:rs485")), {}, none).text,
            paneHelp(selected(QString("server-interface:rs232")), {}, none).text);
  EXPECT_EQ(paneHelp(selected(QString("server-interface:modbus-tcp")), {}, none).text,
            "Modbus devices on the network (host and port per device). Click a field to see what it does.");
  // Entries can have text in common: picture has its own title with the text of static-text, and
  // roller-shutter has the switch text. A change to one of a pair has to keep them equal.
  EXPECT_EQ(objectTypeHelp("picture"), (HelpEntry{"Picture properties", objectTypeHelp("static-text").text}));
  EXPECT_EQ(objectTypeHelp("roller-shutter").text, switchObjectHelp().text);
  EXPECT_EQ(objectTypeHelp("ups-generic-panel").title, "UPS Panel properties");
}

TEST(PropertiesPaneHelp, EveryGatewayNodeWithAFormHasAnEntryButTheGateControllerAndNetworkMonitor) {
  // Two of the 38 listed nodes have no entry, which leaves 36, and the gateway node checked at the
  // end makes 37. With one entry per node, the count leaves no room for an entry this test doesn't
  // look up.
  EXPECT_EQ(gatewayNodeHelpTable().size(), 37u);
  for (const NodeKey& row : kEngineKeys) {
    const std::string node = row.nodeId;
    const bool withoutEntry =
        node == "internal-service:gate-controller" || node == "internal-service:network-monitor";
    // Comparing with the negated flag tests both ways, so the check also fails once one of the two
    // excepted nodes gains an entry.
    EXPECT_EQ(gatewayNodeHelp(node).has_value(), !withoutEntry) << node;
  }
  EXPECT_TRUE(gatewayNodeHelp("server-gateway:main").has_value());
}

}  // namespace properties_pane_dispatch_test
