// The network I/O gateway's form: each field and what it stores, the default time-out's clamp, the
// save rules, help, the list buttons and their counts, a project that only shows the form saving
// unchanged, and the form in the pane of the Server tree.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "document/EditorShellPageState.h"
#include "support/FileBytes.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/EngineFormPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/inspector/PropertiesPane.h"
#include "views/netio/NetworkIoGatewayPropertiesForm.h"

namespace network_io_gateway_properties_form_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
using orbisane::views::netio::NetworkInputsRequest;
using orbisane::views::netio::NetworkOutputsRequest;

namespace {

// A null block leaves the "networkIoGateway" key out altogether, so the form meets a project that
// has nothing stored for the service. The panel, the page and the group address stay the same
// whatever the block holds.
Json projectMap(Json block) {
  Json map = Json{{"name", "Villa"},
                  {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                  {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
                  {"knxGroupAddresses", Json::array({Json{{"address", "1/1/1"}, {"name", "Hall light"}}})}};
  if (!block.is_null()) map["networkIoGateway"] = std::move(block);
  return map;
}

Json inputJson(const char* id, const char* name) { return Json{{"id", id}, {"name", name}}; }

class NetworkIoFormTest : public orbisane::testing::EngineFormPane {
 public:
  NetworkIoFormTest() : EngineFormPane("networkIoGateway", "internal-service:network-io-gateway") {}

  // Both requests are cleared first, because some tests open several forms and a request left by
  // an earlier one would satisfy a later has_value() check. The two callbacks only record what the
  // form asks for. No dialog opens, so a test plays the dialog itself by calling the request's
  // onChanged.
  void open(Json block = nullptr) {
    inputsAsked.reset();
    outputsAsked.reset();
    show(projectMap(std::move(block)), "Villa",
         views::netio::networkIoGatewayPropertiesForm(
             {[this](const NetworkInputsRequest& request) { inputsAsked = request; },
              [this](const NetworkOutputsRequest& request) { outputsAsked = request; }}));
  }
  // Compares three things, since each can fail alone: the dirty flag, the project JSON built again
  // from the state, and the bytes of the file. A form that wrote a default into the project while
  // being shown would be caught by the JSON even if it left the flag down.
  bool unchanged() {
    return !state.isDirty &&
           state.buildProjectJson(*state.project, state.project->gateway()).dump() == heldBefore &&
           readBytes(file) == fileBefore;
  }

  // Empty until the matching list button is clicked, then the latest request, with the onChanged
  // that leads back into the form. The next open() drops it.
  std::optional<NetworkInputsRequest> inputsAsked;
  std::optional<NetworkOutputsRequest> outputsAsked;
};

// The project has no block here, so each value shown is a default. The last check makes sure that
// displaying these defaults does not also write them into the project.
TEST_F(NetworkIoFormTest, TheDefaultsAsShown) {
  open();
  EXPECT_EQ(form->objectName(), "network-io-gateway-properties-list");
  EXPECT_FALSE(named<views::ToggleSwitch>("network-io-gateway-properties-enabled")->isChecked());
  EXPECT_EQ(named<QLineEdit>("network-io-gateway-properties-label")->text(), "Network I/O Gateway");
  EXPECT_EQ(named<QLineEdit>("network-io-gateway-properties-default-timeout")->text(), "5000");
  EXPECT_FALSE(named<views::ToggleSwitch>("network-io-gateway-properties-use-knx-gateway")->isChecked());
  EXPECT_EQ(named<QLabel>("network-io-gateway-properties-use-knx-gateway-text")->text(), "Off");
  EXPECT_EQ(named<QPushButton>("network-io-gateway-properties-configure-inputs")->text(),
            "Configure Virtual Inputs (0)");
  EXPECT_EQ(named<QPushButton>("network-io-gateway-properties-configure-outputs")->text(),
            "Configure Network Outputs (0)");
  EXPECT_TRUE(unchanged());
}

// Whole numbers are held within 100 to 120000, while text that cannot be read as one stores 5000.
// So "50" and "-7" give 100 and "200000" gives 120000, but "12.5" gives 5000. The twenty-digit
// number does not fit 64 bits and therefore counts as unreadable, not as too large.
TEST_F(NetworkIoFormTest, TheDefaultTimeoutKeepsItsTextAndStoresTheClampedNumber) {
  struct Case {
    const char* typed;
    std::int64_t stored;
  };
  const Case cases[] = {
      {"50", 100}, {"100", 100},  {"2500", 2500}, {"120000", 120000}, {"200000", 120000},
      {"", 5000},  {"abc", 5000}, {"12.5", 5000}, {"-7", 100},        {"99999999999999999999", 5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The stored 42 lies below the minimum and is still shown as it is, so the clamp acts on
    // typing and not on display. It also differs from every expected result, so a field that
    // stored nothing would fail each case.
    open(Json{{"defaultTimeoutMs", 42}});
    EXPECT_EQ(named<QLineEdit>("network-io-gateway-properties-default-timeout")->text(), "42");
    typeOver(*form, "network-io-gateway-properties-default-timeout", c.typed);
    // The field is not corrected under the user: after "50" it still reads "50", although 100 is
    // held.
    EXPECT_EQ(named<QLineEdit>("network-io-gateway-properties-default-timeout")->text(), c.typed);
    EXPECT_EQ(held()["defaultTimeoutMs"], c.stored);
    state.autosaveNow();
    EXPECT_EQ(saved()["defaultTimeoutMs"], c.stored);
  }
}

TEST_F(NetworkIoFormTest, TheLabelAndTheKnxSwitchStoreAndWaitForTheAutosave) {
  open(Json{{"label", "NIO"}, {"inputs", Json::array({inputJson("nio-input-1", "Weather")})}});
  typeOver(*form, "network-io-gateway-properties-label", " Web values ");
  // The label is stored exactly as typed, spaces included. An emptied label is kept as "" and does
  // not fall back to the default name.
  EXPECT_EQ(held()["label"], " Web values ");
  typeOver(*form, "network-io-gateway-properties-label", "");
  EXPECT_EQ(held()["label"], "");
  named<views::ToggleSwitch>("network-io-gateway-properties-use-knx-gateway")->click();
  EXPECT_EQ(held()["useKnxGateway"], true);
  EXPECT_EQ(named<QLabel>("network-io-gateway-properties-use-knx-gateway-text")->text(), "On");
  // Three edits have reached the project in memory, yet the file must still have its old bytes.
  // Only the dirty flag tells that a save is due, and autosaveNow() then carries it out.
  EXPECT_EQ(readBytes(file), fileBefore);
  EXPECT_TRUE(state.isDirty);
  state.autosaveNow();
  EXPECT_EQ(saved()["label"], "");
  EXPECT_EQ(saved()["useKnxGateway"], true);
  EXPECT_EQ(saved()["inputs"][0]["name"], "Weather");
}

// Runs from off and from on, so that both directions of the switch are covered. autosaveNow() is
// never called here: the click alone has to bring the file up to date.
TEST_F(NetworkIoFormTest, SwitchingTheServiceSavesAtOnce) {
  for (const bool start : {false, true}) {
    SCOPED_TRACE(start);
    open(Json{{"enabled", start}, {"label", "NIO"}});
    typeOver(*form, "network-io-gateway-properties-label", "Web");
    named<views::ToggleSwitch>("network-io-gateway-properties-enabled")->click();
    EXPECT_EQ(saved()["enabled"], !start);
    // The label was typed before the click and was still waiting for the autosave. The switch's
    // save takes it along, which is why nothing is left dirty afterwards.
    EXPECT_EQ(saved()["label"], "Web");
    EXPECT_FALSE(state.isDirty);
  }
}

// The block is filled with values that a form could be tempted to tidy up: an empty label, a
// time-out below the minimum, the "ftp" mode, the "telnet" command type and the key "extra".
// Opening the form must leave all of them as they were.
TEST_F(NetworkIoFormTest, ShowingTheFormChangesNothing) {
  open(Json{{"enabled", true},
            {"label", ""},
            {"defaultTimeoutMs", 42},
            {"useKnxGateway", true},
            {"inputs", Json::array({Json{{"id", "nio-input-1"}, {"mode", "ftp"}, {"previewValue", 21.5}}})},
            {"outputs", Json::array({Json{{"id", "nio-output-1"}, {"commandType", "telnet"}}})},
            {"extra", 1}});
  settle();
  EXPECT_EQ(named<QLineEdit>("network-io-gateway-properties-default-timeout")->text(), "42");
  EXPECT_EQ(named<QLabel>("network-io-gateway-properties-use-knx-gateway-text")->text(), "On");
  EXPECT_TRUE(unchanged());
}

TEST_F(NetworkIoFormTest, TheListButtonsHandTheListsAndCountEachNewOneWhileTheDialogIsOpen) {
  open(Json{{"label", "NIO"}, {"inputs", Json::array({inputJson("nio-input-1", "Weather")})}});
  EXPECT_EQ(named<QPushButton>("network-io-gateway-properties-configure-inputs")->text(),
            "Configure Virtual Inputs (1)");
  QTest::mouseClick(named("network-io-gateway-properties-configure-inputs"), Qt::LeftButton);
  ASSERT_TRUE(inputsAsked.has_value());
  ASSERT_EQ(inputsAsked->items.size(), 1U);
  EXPECT_EQ(inputsAsked->items[0].name(), "Weather");
  // The one address comes from projectMap(), so the request carries the project's group addresses
  // along with the list.
  ASSERT_EQ(inputsAsked->knxGroupAddresses.size(), 1U);
  // onChanged takes the complete new list, not just the added item, so the old input goes back
  // with the new one. If the form appended what it is given, the button would read (3) instead of
  // (2).
  std::vector<NetworkInput> list = inputsAsked->items;
  list.push_back(NetworkInput::fromJson(inputJson("nio-input-2", "Prayer")));
  inputsAsked->onChanged(list);
  EXPECT_EQ(named<QPushButton>("network-io-gateway-properties-configure-inputs")->text(),
            "Configure Virtual Inputs (2)");
  EXPECT_EQ(held()["inputs"][1]["name"], "Prayer");
  EXPECT_EQ(readBytes(file), fileBefore);
  state.autosaveNow();
  EXPECT_EQ(saved()["inputs"][1]["id"], "nio-input-2");

  QTest::mouseClick(named("network-io-gateway-properties-configure-outputs"), Qt::LeftButton);
  ASSERT_TRUE(outputsAsked.has_value());
  // The block has no "outputs" key, which the request presents as an empty list.
  EXPECT_TRUE(outputsAsked->items.empty());
  outputsAsked->onChanged({NetworkOutput::fromJson(Json{{"id", "nio-output-1"}, {"name", "Gate"}})});
  EXPECT_EQ(named<QPushButton>("network-io-gateway-properties-configure-outputs")->text(),
            "Configure Network Outputs (1)");
  EXPECT_EQ(held()["outputs"][0]["name"], "Gate");
  // Storing the outputs must not disturb the inputs changed a moment ago, so both are still there.
  EXPECT_EQ(held()["inputs"].size(), 2U);
}

TEST_F(NetworkIoFormTest, PressingARowShowsItsHelp) {
  open();
  struct HelpCase {
    const char* control;
    const char* title;
    const char* textStart;
  };
  const HelpCase cases[] = {
      {"network-io-gateway-properties-enabled", "Enabled", "Click any field below to see what it does."},
      {"network-io-gateway-properties-label", "Label", "This service's own name, shown in the Server tree."},
      {"network-io-gateway-properties-default-timeout", "Default Timeout", "The timeout of the commands"},
      {"network-io-gateway-properties-use-knx-gateway", "Run Through KNX Gateway", "Not used by the gateway"},
      {"network-io-gateway-properties-configure-inputs", "Configure Virtual Inputs",
       "Each Virtual Input polls"},
      {"network-io-gateway-properties-configure-outputs", "Configure Network Outputs",
       "Each Network Output sends an HTTP, SOAP"},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.control);
    // Clearing first ensures that back() is a help reported by this press and not one left from
    // opening the form or from the row before.
    helps.clear();
    // On the two list buttons a press and release is also a click, so those cases record a request
    // as well. Nothing in this test reads it.
    QTest::mousePress(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title, c.title);
    // Only the beginning of the text is compared, so the rest of a help text can be reworded
    // without touching this table.
    EXPECT_TRUE(helps.back().text.startsWith(c.textStart)) << helps.back().text.toStdString();
  }
}

// This one does without the fixture and goes through the real pane, to check that the selection id
// leads to this form. The project has to be opened before the selection is shown. The pane is
// built on the state, so it is declared after it and destroyed before it.
TEST(NetworkIoFormInThePane, TheServerTreesNodeShowsTheForm) {
  orbisane::testing::TempHome home;
  EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  pane.showSelection({"internal-service:network-io-gateway", std::nullopt, std::nullopt});
  ASSERT_NE(pane.currentForm(), nullptr);
  EXPECT_EQ(pane.currentFormKey(), "network-io-gateway-properties");
  EXPECT_NE(pane.currentForm()->findChild<QLineEdit*>("network-io-gateway-properties-default-timeout"),
            nullptr);
  EXPECT_NE(pane.currentForm()->findChild<QPushButton*>("network-io-gateway-properties-configure-inputs"),
            nullptr);
  // Finding the gateway's fields is not enough: the placeholder form's title must be absent too.
  EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr);
}

}  // namespace

}  // namespace network_io_gateway_properties_form_test
