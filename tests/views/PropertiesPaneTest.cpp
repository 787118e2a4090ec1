/*
 * Runs the properties pane over a real editor state and looks at which form, fallback text and
 * help it shows. A test opens the rich project if it needs one, calls showSelection with a node
 * and reads the pane; after a change to the state it selects again before looking at the form. A
 * keyed form is kept while its key and its project stay the same, whereas the gateway form is only
 * hidden. Edits are followed back into the state, where they must reach the right project and
 * object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QLabel>
#include <QLineEdit>

#include "document/EditorShellPageState.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "utils/SecretValues.h"
#include "views/FormSiteSpy.h"
#include "views/WidgetLookup.h"
#include "views/inspector/PropertiesPane.h"
#include "views/inspector/PropertiesPaneDerivations.h"
#include "views/inspector/PropertiesPaneHelpPanel.h"
#include "views/inspector/PropertiesPanePlaceholder.h"
#include "views/inspector/PropertiesPaneRows.h"

namespace properties_pane_test {

using namespace orbisane;
using namespace orbisane::views::inspector;
using orbisane::document::EditorShellPageState;

namespace {

// These ids must match the objects and the page of richProjectMap. The form keys end in them: the
// switch's key is switch-properties- followed by kSwitchId.
constexpr const char* kSwitchId = "object-1734180000000000-1";
constexpr const char* kGateId = "object-1734180000000000-2";
constexpr const char* kHomePage = "page-1734180000000000-1";

InspectorSelection node(const QString& id, std::optional<QString> label = std::nullopt) {
  return {id, std::move(label), std::nullopt};
}

// gtest makes a new fixture for each test, so every test starts with no project open. The pane is
// the last member: it is built over state and its callback fills reported, so both must exist
// before it and be destroyed after it.
class PropertiesPaneTest : public ::testing::Test {
 protected:
  void openRichProject() {
    state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  }

  // Returns a marker text when there is no form or no such label, so that a comparison fails with
  // the missing name in its message instead of reading through a null pointer.
  QString line(const char* name) const {
    const QWidget* form = pane.currentForm();
    const QLabel* label = form ? form->findChild<QLabel*>(name) : nullptr;
    return label ? label->text() : QString("(no line %1)").arg(name);
  }
  QString fallbackText() const { return pane.findChild<QLabel*>("properties-fallback")->text(); }
  // Uses isHidden and not isVisible, because the tests never show the pane: a child of a window
  // that isn't shown is not visible, while isHidden tells whether the label itself was hidden.
  bool fallbackShown() const { return !pane.findChild<QLabel*>("properties-fallback")->isHidden(); }
  ReportedHelp help() const { return pane.findChild<PropertyHelpPanel*>("property-help-panel")->help(); }

  orbisane::testing::TempHome home;
  EditorShellPageState state{false};
  std::vector<ReportedHelp> reported;
  PropertiesPane pane{state, [this](const ReportedHelp& help) { reported.push_back(help); }};
};

}  // namespace

TEST_F(PropertiesPaneTest, NothingSelectedShowsTheFallbackAloneAndTheGeneralHelp) {
  pane.showSelection({});
  // The gateway form is made only when its node is first selected.
  EXPECT_EQ(pane.gatewayForm(), nullptr);
  EXPECT_EQ(pane.currentForm(), nullptr);
  EXPECT_TRUE(fallbackShown());
  EXPECT_EQ(fallbackText(), "Properties panel - not built yet");
  EXPECT_EQ(help().title, "Properties help");
  EXPECT_EQ(pane.findChild<QLabel*>("properties-header")->text(), "Properties");
}

TEST_F(PropertiesPaneTest, APanelRowShowsTheFallbackWithItsLabel) {
  openRichProject();
  pane.showSelection(node("project:panel:panel-1734180000000000-1", QString("Panel - Living")));
  EXPECT_EQ(pane.currentForm(), nullptr);
  EXPECT_EQ(fallbackText(), "Properties panel - not built yet\nSelected: Panel - Living");
  EXPECT_EQ(help().title, "Object properties");
}

TEST_F(PropertiesPaneTest, TheGatewayFormStaysAliveAndShowsOnlyForTheGatewayNode) {
  openRichProject();
  pane.showSelection(node("server-gateway:main"));
  QWidget* gateway = pane.gatewayForm();
  EXPECT_FALSE(gateway->isHidden());
  // The gateway form is held apart from the keyed forms, so currentForm is null while it shows.
  // Code that needs the form on screen has to ask both.
  EXPECT_EQ(pane.currentForm(), nullptr);
  EXPECT_FALSE(fallbackShown());
  EXPECT_EQ(help().title, "Gateway properties");

  pane.showSelection(node("server-interface:zigbee"));
  EXPECT_EQ(pane.gatewayForm(), gateway);
  EXPECT_TRUE(gateway->isHidden());
  EXPECT_EQ(pane.currentFormKey(), "zigbee-properties");

  pane.showSelection(node("server-gateway:main"));
  EXPECT_EQ(pane.gatewayForm(), gateway);
  EXPECT_FALSE(gateway->isHidden());
  EXPECT_EQ(pane.currentForm(), nullptr);
}

TEST_F(PropertiesPaneTest, EachNodeAndObjectShowsTheFormOfItsKey) {
  openRichProject();
  for (const EngineFormRow& row : engineFormRows()) {
    for (std::string_view id : row.nodeIds) {
      pane.showSelection(node(QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()))));
      EXPECT_EQ(pane.currentFormKey(), engineFormKey(id)) << id;
      ASSERT_NE(pane.currentForm(), nullptr) << id;
      if (isWritten(row.description)) continue;  // a written form
      EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title")->text().toStdString(),
                row.description.form);
    }
  }
  pane.showSelection(node(QString("function:") + kGateId));
  EXPECT_EQ(pane.currentFormKey(), std::string("gate-object-properties-") + kGateId);
  EXPECT_EQ(help().title, "Gate properties");
  pane.showSelection(node(QString("project:page:") + kHomePage));
  EXPECT_EQ(pane.currentFormKey(), std::string("page-properties-") + kHomePage);
  EXPECT_EQ(pane.currentForm()->findChild<QLineEdit*>("page-properties-label")->text(), "Home");
  EXPECT_EQ(help().title, "Page properties");
  // An id that isn't in the project gives no form at all, unlike an object of unknown type, which
  // gets the switch key. The fallback shows the label of the selection, as there is no object to
  // take it from.
  pane.showSelection(node("function:no-such-object", QString("Switch")));
  EXPECT_EQ(pane.currentForm(), nullptr);
  EXPECT_EQ(fallbackText(), "Properties panel - not built yet\nSelected: Switch");
}

TEST_F(PropertiesPaneTest, AFormIsKeptWhileItsKeyStaysAndMadeAnewWhenItChanges) {
  // The sun-times nodes, one key per node, each form showing the section of its node.
  openRichProject();
  const QString switchNode = QString("function:") + kSwitchId;
  pane.showSelection(node(switchNode));
  QWidget* first = pane.currentForm();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(pane.currentFormKey(), std::string("switch-properties-") + kSwitchId);
  const QString shownLabel = first->findChild<QLineEdit*>("switch-properties-label")->text();

  // The object changes but its key, made from type and id, doesn't, so the same widget must stay.
  state.updateObject(kSwitchId, {{"label", "Renamed"}});
  pane.showSelection(node(switchNode));
  EXPECT_EQ(pane.currentForm(), first);
  // The switch form reads its object once: the field keeps what it showed.
  EXPECT_EQ(first->findChild<QLineEdit*>("switch-properties-label")->text(), shownLabel);
  EXPECT_NE(shownLabel, "Renamed");

  pane.showSelection(node("solar-engine:solar-events"));
  QWidget* solar = pane.currentForm();
  EXPECT_NE(solar, first);
  EXPECT_EQ(line("sun-times-properties-heading"), "Solar Events");
  pane.showSelection(node("solar-engine:solar-events", QString("Solar Events")));
  EXPECT_EQ(pane.currentForm(), solar);
  pane.showSelection(node("solar-engine:prayer-times"));
  EXPECT_NE(pane.currentForm(), solar);
  EXPECT_EQ(pane.currentFormKey(), "sun-times-properties-solar-engine:prayer-times");
  EXPECT_EQ(line("sun-times-properties-heading"), "Muslim Prayer Times");
}

TEST_F(PropertiesPaneTest, FormsGetTheGatewayAddressAndTokenAsTyped) {
  const orbisane::testing::FormSiteSpy serial("SerialInterfacePropertiesForm");
  openRichProject();
  pane.showSelection(node("server-interface:rs485"));
  ASSERT_TRUE(serial.site().has_value());
  EXPECT_EQ(gatewayAddress(serial.site()->gatewaySettings), "10.0.0.5:3127");
  GatewaySeed typed = state.project->gateway();
  // A whole URL may be typed: the address is its host without scheme and path, followed by port
  // 3127. The token is compared only in masked form, which gives its length, here 10.
  typed = typed.with(&GatewaySeed::localIp, "http://10.0.0.77/setup");
  typed = typed.with(&GatewaySeed::deployToken, "new-secret");
  state.gatewayFormEdited(typed);
  pane.showSelection(node("server-interface:rs485"));
  EXPECT_EQ(gatewayAddress(serial.site()->gatewaySettings), "10.0.0.77:3127");
  EXPECT_EQ(maskedSecret(deployToken(serial.site()->gatewaySettings)), "(set, 10 characters)");
  // What the gateway form shows is the project's from then on, as any other edit.
  EXPECT_EQ(state.project->gateway().localIp(), "http://10.0.0.77/setup");
  EXPECT_TRUE(state.isDirty);
}

TEST_F(PropertiesPaneTest, WithoutAProjectTheModbusTcpFormGetsTheDefaultAddressAndNoToken) {
  const orbisane::testing::FormSiteSpy modbus("ModbusTcpPropertiesForm");
  pane.showSelection(node("server-interface:modbus-tcp"));
  ASSERT_TRUE(modbus.site().has_value());
  EXPECT_EQ(gatewayAddress(modbus.site()->gatewaySettings), "192.168.1.15:3127");
  EXPECT_EQ(maskedSecret(deployToken(modbus.site()->gatewaySettings)), "(empty)");
}

TEST_F(PropertiesPaneTest, ReportedHelpShowsForAnObjectButNeverForAPage) {
  openRichProject();
  const ReportedHelp touched{"Label", "The object's name."};
  // For an object node the reported help replaces the entry of its type; for a page the page entry
  // stays, even with the same report.
  pane.showSelection({QString("function:") + kSwitchId, std::nullopt, touched});
  EXPECT_EQ(help(), touched);
  pane.showSelection({QString("project:page:") + kHomePage, std::nullopt, touched});
  EXPECT_EQ(help().title, "Page properties");
}

TEST_F(PropertiesPaneTest, ShowingFormsChangesNothingInTheProject) {
  openRichProject();
  // This takes in the whole project, so a form that wrote a default value while being built would
  // show up as a difference even if it left isDirty alone.
  const Json before = state.buildProjectJson(*state.project, state.project->gateway());
  for (const char* id : {"server-gateway:main", "knx-engine:knx", "internal-service:logic-studio",
                         "function:object-1734180000000000-3", "project:page:page-1734180000000000-2"}) {
    pane.showSelection(node(id));
  }
  EXPECT_EQ(state.buildProjectJson(*state.project, state.project->gateway()), before);
  EXPECT_FALSE(state.isDirty);
}

// A form kept for its node shows and writes what it read of the project open when it was made: with
// another project opened, created or closed under it, it is made again from the project open now.
TEST_F(PropertiesPaneTest, AnotherProjectUnderAFormGetsTheFormMadeAgain) {
  const auto groupAddressField = [](QWidget& form) {
    return form.findChild<QLineEdit*>("power-flow-manager-grid-consumed-power-group-address")
        ->text()
        .toStdString();
  };
  // The first project gets 9/1/1 where the rich project has 7/0/1, so the field tells which
  // project a form was made from.
  Json first = orbisane::testing::richProjectMap();
  first["powerFlowManager"]["grid"]["consumedPower"] = {{"protocol", "knx"}, {"groupAddress", "9/1/1"}};
  struct Case {
    const char* why;
    std::function<void(EditorShellPageState&)> replace;
    const char* address;  // the consumed power's group address of the project open then
  };
  const std::vector<Case> cases = {
      {"another project opened",
       [this](EditorShellPageState& s) {
         s.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "other.json");
       },
       "7/0/1"},
      {"a project created",
       [](EditorShellPageState& s) {
         s.setCreatedProject(ActiveProject{}.with(&ActiveProject::name, "Beach"));
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each round opens the first project again, so the second case doesn't depend on what the
    // first left behind. The pane is the same one throughout.
    state.openProjectMap(first, home.path() / "villa.json");
    pane.showSelection(node("internal-service:power-flow-manager"));
    QWidget* kept = pane.currentForm();
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(groupAddressField(*kept), "9/1/1");

    c.replace(state);
    // The same node is selected, so the key is unchanged; only the replaced project can make the
    // pane build a new form.
    pane.showSelection(node("internal-service:power-flow-manager"));
    QWidget* form = pane.currentForm();
    ASSERT_NE(form, nullptr);
    EXPECT_NE(form, kept);
    EXPECT_EQ(groupAddressField(*form), c.address);
    // Typing the unit makes the form write its signal. In the first case the result must hold
    // 7/0/1 with kW; a form left from the old project would write 9/1/1 into the new one.
    orbisane::testing::typeOver(*form, "power-flow-manager-grid-consumed-power-unit", "kW");
    const Json signal = state.buildProjectJson(
        *state.project, state.project->gateway())["powerFlowManager"]["grid"]["consumedPower"];
    EXPECT_EQ(signal["groupAddress"], c.address);
    EXPECT_EQ(signal["unit"], "kW");
  }
}

// A change reported by the form of one object goes to that object, also after another is selected.
TEST_F(PropertiesPaneTest, TheChangeCallbackStaysBoundToItsObject) {
  openRichProject();
  const PaneFormContext forSwitch =
      paneFormSite(state, {}, QString("function:") + kSwitchId, nullptr, state.objects[0], {});
  const PaneFormContext forGate =
      paneFormSite(state, {}, QString("function:") + kGateId, nullptr, state.objects[1], {});
  // The id and the object are passed to paneFormSite separately, so this makes sure that index 1
  // really is the gate.
  ASSERT_EQ(state.objects[1]->id, kGateId);
  const auto switchChanged = forSwitch.edit.object;
  const auto gateChanged = forGate.edit.object;
  // The calls come after both sites were made, and in the reverse order. A callback that followed
  // the latest site would put both labels on the gate.
  gateChanged({{"label", "Main gate"}});
  switchChanged({{"label", "Ceiling light"}});
  EXPECT_EQ(state.objects[0]->label, "Ceiling light");
  EXPECT_EQ(state.objects[1]->label, "Main gate");
}

}  // namespace properties_pane_test
