// The Hue form: its fields, the summary on its button, help, the dialog's records overlaid with the
// switch and label shown when it opened, a project that only shows the form and its dialog saving
// unchanged, and the whole way from the Server tree through the test's gateway to the saved file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/FakeGateway.h"
#include "support/FileBytes.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/EngineFormPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/gateway/GatewayCallRunner.h"
#include "views/hue/HueDialog.h"
#include "views/hue/HuePropertiesForm.h"
#include "views/inspector/PropertiesPane.h"

namespace hue_properties_form_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::views::hue::HueDialog;
using orbisane::views::hue::HueDialogRequest;

namespace {

// A null hue leaves the key out altogether, which is how a project looks before the service was
// ever set up. The gateway's address and token are in the map because the dialog's calls take them
// from the project.
Json projectMap(Json hue, const std::string& gatewayAddress = "127.0.0.1:8080") {
  Json map = Json{{"name", "Villa"},
                  {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                  {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
                  {"gateway", Json{{"localIp", gatewayAddress}, {"deployToken", "tok-9"}}}};
  if (!hue.is_null()) map["hue"] = std::move(hue);
  return map;
}

// Shows the form in its pane and keeps the dialog it asks for. The form gets a callback in place
// of a dialog of its own, so a test can hold the dialog, drive it and compare what arrives in the
// held project and in the file.
class HueFormTest : public orbisane::testing::EngineFormPane {
 protected:
  HueFormTest() : EngineFormPane("hue", "server-interface:hue") {}

  // The dialog hands its records to the form, so it has to go before the base class takes the
  // form's surroundings down.
  void TearDown() override {
    dialog.reset();
    EngineFormPane::TearDown();
  }

  // A dialog left from an earlier form goes first for the same reason. The callback shows the new
  // one without waiting for it to close, so control returns to the test.
  void open(Json hue = nullptr, const std::string& gatewayAddress = "127.0.0.1:8080") {
    dialog.reset();
    show(projectMap(std::move(hue), gatewayAddress), "Villa",
         views::hue::huePropertiesForm([this](const HueDialogRequest& request) {
           dialog = std::make_unique<HueDialog>(request);
           dialog->show();
         }));
  }
  void openDialog() {
    QTest::mouseClick(named("hue-properties-open"), Qt::LeftButton);
    // A failed assertion in here leaves this helper and not the test that called it.
    ASSERT_NE(dialog, nullptr);
  }
  template <class T = QWidget>
  T* inDialog(const QString& name) {
    return childNamed<T>(*dialog, name);
  }

  std::unique_ptr<HueDialog> dialog;
};

TEST(HueSummary, TheButtonSumsUpTheBridgeAndTheDevices) {
  struct Case {
    Json stored;
    std::string summary;
  };
  const Json device = {{"id", "hue-1"}};
  // A blank host counts as no bridge even when devices are stored. Devices are counted as records,
  // so the same one listed twice makes 2, and just the count 1 takes the singular.
  const std::vector<Case> cases = {
      {Json::object(), "No bridge yet"},
      {Json{{"bridges", {{{"host", ""}}}}, {"devices", {device}}}, "No bridge yet"},
      {Json{{"bridges", {{{"host", "192.168.1.50"}}}}}, "192.168.1.50, 0 devices"},
      {Json{{"bridges", {{{"host", "192.168.1.50"}}}}, {"devices", {device}}}, "192.168.1.50, 1 device"},
      {Json{{"bridges", {{{"host", "192.168.1.50"}}}}, {"devices", {device, device}}},
       "192.168.1.50, 2 devices"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.dump());
    EXPECT_EQ(views::hue::hueSummary(HueSettings::fromJson(c.stored)), c.summary);
  }
}

TEST_F(HueFormTest, TheDefaultsAsShown) {
  open();
  EXPECT_EQ(form->objectName(), "hue-properties-list");
  EXPECT_EQ(named<QLabel>("hue-properties-heading")->text(), "Philips Hue");
  EXPECT_FALSE(named<views::ToggleSwitch>("hue-properties-enabled")->isChecked());
  EXPECT_EQ(named<QLineEdit>("hue-properties-label")->text(), "Philips Hue");
  EXPECT_EQ(named<QPushButton>("hue-properties-open")->text(), "Bridge and devices (No bridge yet)");
}

TEST_F(HueFormTest, TheSwitchSavesAtOnceAndTheLabelIsKeptAsTyped) {
  open();
  // The switch and the label differ in when they reach the file: the switch is written at once and
  // leaves nothing unsaved, while the label changes the held project and waits for the autosave.
  // Hence the file still has the old label at the end.
  named<views::ToggleSwitch>("hue-properties-enabled")->click();
  EXPECT_EQ(saved()["enabled"], true);
  EXPECT_FALSE(state.isDirty);
  orbisane::testing::typeOver(*form, "hue-properties-label", " Lights ");
  EXPECT_EQ(held()["label"], " Lights ");
  EXPECT_TRUE(state.isDirty);
  EXPECT_EQ(saved()["label"], "Philips Hue");
}

TEST_F(HueFormTest, PressingAFieldShowsItsHelp) {
  open();
  struct Case {
    const char* control;
    const char* title;
    const char* textStart;
  };
  const Case cases[] = {
      {"hue-properties-enabled", "Enabled", "Turns the Philips Hue service on or off."},
      {"hue-properties-label", "Label", "This service's own name, shown in the Server tree."},
      {"hue-properties-open", "Bridge and devices", "Find the Hue bridge, pair with it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    helps.clear();
    // Pressing the last control opens the dialog as well as showing its help, so any earlier
    // dialog is put away and the help list emptied before each press.
    dialog.reset();
    QTest::mouseClick(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title, c.title);
    EXPECT_TRUE(helps.back().text.startsWith(c.textStart)) << helps.back().text.toStdString();
  }
}

// The dialog edits the whole record of settings, but the switch and label belong to the form.
// Typing an address must therefore neither turn the service on nor bring back the default label.
TEST_F(HueFormTest, TheDialogsRecordsKeepTheSwitchAndLabelOfTheFormAndADisabledEngineStaysDisabled) {
  open(Json{{"enabled", false}, {"label", "Lights"}});
  openDialog();
  QTest::keyClicks(inDialog<QLineEdit>("hue-host"), "10.0.0.7");
  EXPECT_EQ(held()["enabled"], false);
  EXPECT_EQ(held()["label"], "Lights");
  EXPECT_EQ(held()["bridges"].dump(), R"([{"id":"bridge-1","name":"Hue bridge","host":"10.0.0.7"}])");
  // The button is renewed with every record, while the dialog is still open, and not just when it
  // closes.
  EXPECT_EQ(named<QPushButton>("hue-properties-open")->text(), "Bridge and devices (10.0.0.7, 0 devices)");
  EXPECT_TRUE(state.isDirty);
  EXPECT_EQ(readBytes(file), fileBefore);  // the dialog's changes wait for the autosave
}

TEST_F(HueFormTest, OpeningTheFormAndTheDialogChangesNothing) {
  // Values that reading could tidy up: a blank label, the kind tv, a name with spaces around it
  // and a key the settings do not define. Writing them back after a mere look would alter the
  // project.
  open(Json{{"enabled", true},
            {"label", "  "},
            {"bridges", {{{"id", "b"}, {"host", "h"}}}},
            {"devices", {{{"id", "hue-3"}, {"kind", "tv"}, {"name", " Desk "}}}},
            {"extra", 1}});
  openDialog();
  inDialog<QPushButton>("hue-cancel")->click();
  openDialog();
  // Save without an edit has to behave like Cancel, so the dialog may not write its own reading of
  // the records back.
  inDialog<QPushButton>("hue-save")->click();
  settle();
  EXPECT_FALSE(state.isDirty);
  // The flag alone would not reveal a silent change, so the held project and the file are each
  // compared as text.
  EXPECT_EQ(state.buildProjectJson(*state.project, state.project->gateway()).dump(), heldBefore);
  EXPECT_EQ(readBytes(file), fileBefore);
}

TEST_F(HueFormTest, AFoundPairedAndReadBridgeWithTickedLightsReachesTheSavedFile) {
  orbisane::testing::FakeGateway gateway;
  gateway.on("POST", "/api/gateway/hue/discover",
             {200, R"({"bridges":[{"host":"192.168.1.50","name":"Hall"}]})"});
  gateway.on("POST", "/api/gateway/hue/pair", {200, R"({"success":true})"});
  gateway.on(
      "GET", "/api/gateway/hue/resources",
      {200,
       R"({"lights":[{"id":"1","name":"Desk"},{"id":"2","name":"Ceiling"}],"groups":[{"id":"0","name":"All","type":"home"}]})"});
  // The project carries the address of the test's gateway, so the dialog finds it the way it would
  // find a real one.
  open(nullptr, gateway.address().toStdString());
  openDialog();
  // Each step needs the result of the one before: the tapped bridge gives the address that pairing
  // sends and reading asks for, and reading gives the offers to tick. So the call has to be over
  // before the next press.
  const auto run = [this](const char* button) {
    QTest::mouseClick(inDialog(button), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->runner().busy(); }, 30'000));
  };
  run("hue-find");
  QTest::mouseClick(inDialog("hue-found-192.168.1.50"), Qt::LeftButton);
  run("hue-pair");
  run("hue-load");
  // The two ticks take in the light Desk and the group All and leave Ceiling out. They are stored
  // as hue-1 and hue-2, with keys made from their names.
  inDialog<QCheckBox>("hue-offer-1")->click();
  inDialog<QCheckBox>("hue-offer-0")->click();
  inDialog<QPushButton>("hue-save")->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(named<QPushButton>("hue-properties-open")->text(),
            "Bridge and devices (192.168.1.50, 2 devices)");
  // Saving in the dialog ends at the held project; this step brings it to the file.
  state.autosaveNow();
  // The bridge keeps the default name although it was found as Hall: tapping takes over the
  // address and nothing else.
  EXPECT_EQ(saved()["bridges"].dump(), R"([{"id":"bridge-1","name":"Hue bridge","host":"192.168.1.50"}])");
  EXPECT_EQ(
      saved()["devices"].dump(),
      R"([{"id":"hue-1","bridge":"bridge-1","kind":"light","resourceId":"1","name":"Desk","key":"desk","enabled":true},)"
      R"({"id":"hue-2","bridge":"bridge-1","kind":"group","resourceId":"0","name":"All","key":"all","enabled":true}])");
  const auto requests = gateway.requests();
  // Exactly one request for each step. Pairing sends the address in the body, reading in the
  // query, and the token comes from the project's gateway.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[1].body, R"({"host":"192.168.1.50"})");
  EXPECT_EQ(requests[2].query, "host=192.168.1.50");
  EXPECT_EQ(requests[2].headers.at("x-orbisane-deploy-token"), "tok-9");
}

// The other tests pass the form in themselves. Here the pane picks it from the selected node, so a
// missing entry for Hue would show up as the placeholder form.
TEST(HueFormInThePane, TheServerTreesHueNodeShowsTheForm) {
  orbisane::testing::TempHome home;
  document::EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  pane.showSelection({"server-interface:hue", std::nullopt, std::nullopt});
  ASSERT_NE(pane.currentForm(), nullptr);
  EXPECT_EQ(pane.currentFormKey(), "hue-properties");
  EXPECT_NE(pane.currentForm()->findChild<QPushButton*>("hue-properties-open"), nullptr);
  EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr);
}

}  // namespace

}  // namespace hue_properties_form_test
