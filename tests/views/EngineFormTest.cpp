// The generic engine form: a record's table in the shared property-form frame, reporting through the
// editing state's one engine update, kept across refreshes; its context; the registry of written forms
// and the pane's choice between a registered form and the stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "views/FormToCome.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/Controls.h"
#include "views/forms/EngineForm.h"
#include "views/forms/FieldControl.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/inspector/PropertiesPaneForms.h"

namespace engine_form_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
namespace fs = std::filesystem;

namespace {

using R = MqttBrokerSettings;

// Given to the form as its general help, and expected again for a row whose own help text is
// empty.
constexpr const char* kGeneralHelp = "What the broker is.";

// A part of the form's own: the number of imported KNX group addresses, as the context says.
forms::Control importedCountLine(const forms::LiveFormContext& context) {
  // The context is held by reference from the factory through to the label's update, so it has to
  // outlive the control.
  return forms::customControl([&context](forms::FieldEditor& editor) -> QWidget* {
    // Parented to the editor's host, which thereby owns the label.
    auto* line = new QLabel(editor.host());
    line->setObjectName(editor.objectName());
    const auto show = [line, &context] {
      line->setText(QString::number(context.current().engines.knxGroupAddresses.size()));
    };
    // The label is the receiver as well as the target, so Qt drops the connection when the label
    // is destroyed and the lambda never runs on a dead pointer.
    QObject::connect(&context, &forms::LiveFormContext::shown, line, show);
    // The signal only covers later changes, so the first count has to be filled in here.
    show();
    return line;
  });
}

// Each row ties a record member to a control. The tests find the controls by member key, not by
// label: the row labelled "Broker" is broker-properties-enabled. Username has empty help on
// purpose, to exercise the fallback to the general help, and port falls back to the held number
// when the text is not one.
forms::FormTable<R> brokerTable(const forms::LiveFormContext& context) {
  using namespace forms;
  return {
      row(&R::enabled, "Broker", enabledBox("MQTT Broker"), "Runs the broker."),
      section("ACCESS"),
      row(&R::username, "Username", textField(), ""),
      row(&R::port, "Port", numberField(), "The listening port.").currentWhenNotANumber(),
      part("imported", "Imported", importedCountLine(context), "The imported addresses."),
  };
}

// The tests compare against these broker values: enabled starts false so that a click turns it on,
// and "hall" and 1883 are what the fields first show.
Json projectMap() {
  return Json{{"name", "Villa"},
              {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
              {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
              {"mqttBroker", Json{{"enabled", false}, {"username", "hall"}, {"port", 1883}}}};
}

// The broker's form made by the generic factory on an open project with autosave on, refreshed on
// every change as the properties pane refreshes it.
class EngineFormTest : public ::testing::Test {
 protected:
  // Builds everything from a newly saved project, so a test can call it again to start over with a
  // new form.
  void SetUp() override {
    file = ProjectFileService::save(projectMap(), "Villa");
    state.openProjectMap(ProjectFileService::load(file), file);
    state.autosaveDelayMs = 600'000;  // only the saves at once reach the file during a test
    // Cleared after opening, so a dirty flag seen later comes from the form or the test.
    state.isDirty = false;
    // Installed before the form is made, hence the check: a change reported while there is no form
    // yet has nothing to refresh.
    state.onChanged = [this] {
      if (form) made.refresh(site());
    };
    // The member pointer selects which engine's record the form edits. The call returns a factory,
    // which is applied to the site straight away.
    made = forms::engineForm<&EngineBlockHolders::mqttBroker>(
        {"broker-properties", "MQTT Broker", kGeneralHelp}, brokerTable)(site());
    // The widget has no parent, so the fixture owns it; on a repeated set-up this also destroys
    // the previous form.
    form.reset(made.widget);
    form->resize(480, 700);
    form->show();
    // The baseline that shows whether an edit has reached the disk.
    fileBefore = readBytes(file);
  }

  // Built anew for making the form and for each refresh, so the form receives the gateway settings
  // as they are at that moment.
  forms::PropertyFormSite site() {
    return views::inspector::paneFormSite(
        state, [this](const auto& help) { helps.push_back(help); }, "server-interface:mqtt-broker", nullptr,
        nullptr, state.liveGatewaySettings());
  }
  // Loads from disk on each call, so it shows what was really stored and not what the editing
  // state holds.
  Json saved() { return ProjectFileService::load(file); }
  QLineEdit* field(const char* name) { return childNamed<QLineEdit>(*form, name); }

  // Members are destroyed in reverse order: the form goes first, while the state it was made from
  // still exists, and the temporary home goes last.
  orbisane::testing::TempHome home;
  EditorShellPageState state{true};
  fs::path file;
  std::string fileBefore;
  std::vector<forms::ReportedHelp> helps;
  forms::PropertyForm made;
  std::unique_ptr<QWidget> form;
};

TEST_F(EngineFormTest, TheFrameShowsTheHeadingOverTheRecordsFields) {
  // The form's name is the prefix for all its parts: "-list" for the frame, "-heading" for the
  // title and the member key for a field.
  EXPECT_EQ(form->objectName(), "broker-properties-list");
  EXPECT_EQ(childNamed<QLabel>(*form, "broker-properties-heading")->text(), "MQTT Broker");
  EXPECT_EQ(field("broker-properties-username")->text(), "hall");
  EXPECT_EQ(field("broker-properties-port")->text(), "1883");
  EXPECT_EQ(readBytes(file), fileBefore);
  EXPECT_FALSE(state.isDirty);
}

// Each case edits one control, checks the held record first, and then checks when the file
// receives the value.
TEST_F(EngineFormTest, EachChangeGoesToTheEngineUpdateWithItsFieldsSaveRule) {
  struct Case {
    const char* why;
    std::function<void(QWidget&)> edit;
    const char* key;
    Json value;
    bool savedAtOnce;
  };
  const std::vector<Case> cases = {
      {"switch, saved at once",
       [](QWidget& f) { childNamed<views::ToggleSwitch>(f, "broker-properties-enabled")->click(); },
       "enabled", true, true},
      {"text, autosaved", [](QWidget& f) { typeOver(f, "broker-properties-username", "garden"); }, "username",
       "garden", false},
      {"number, autosaved", [](QWidget& f) { typeOver(f, "broker-properties-port", "1884"); }, "port", 1884,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Starts each case from the original project, so an earlier edit or save cannot satisfy a
    // later check.
    SetUp();
    c.edit(*form);
    EXPECT_EQ(state.buildProjectJson(*state.project, state.project->gateway())["mqttBroker"][c.key], c.value);
    // The flag is required only of the autosaved cases; a change saved at once is judged by the
    // file below.
    EXPECT_TRUE(state.isDirty || c.savedAtOnce);
    if (!c.savedAtOnce) {
      EXPECT_EQ(readBytes(file), fileBefore);  // the autosave delay runs
      // Runs the pending save by hand, since the configured delay of ten minutes would never
      // elapse in a test.
      state.autosaveNow();
    }
    // For the switch no save was requested here, so finding true in the file proves the immediate
    // save.
    EXPECT_EQ(saved()["mqttBroker"][c.key], c.value);
  }
}

TEST_F(EngineFormTest, AChangeThatLeavesTheRecordAsHeldStoresNothing) {
  // The text is not a number, so the port row yields the current 1883. The resulting record equals
  // the held one, and neither a change nor a save follows.
  typeOver(*form, "broker-properties-port", "no port");
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(state.engines.mqttBroker.port(), 1883);
}

TEST_F(EngineFormTest, ARefreshKeepsTheFormAndWhatWasTyped) {
  // Kept as a raw pointer, to prove below that the refresh reused the widget instead of making
  // another.
  QWidget* shown = form.get();
  typeOver(*form, "broker-properties-username", "gard");
  // The record changes elsewhere; the form takes it as the base of the next change only.
  state.updateEngine(&EngineBlockHolders::mqttBroker, state.engines.mqttBroker.with(&R::port, 2000),
                     SaveRule::Autosave);
  EXPECT_EQ(form.get(), shown);
  EXPECT_EQ(field("broker-properties-username")->text(), "gard");
  // The field still shows the old 1883 although the record now holds 2000: a refresh does not
  // overwrite the controls.
  EXPECT_EQ(field("broker-properties-port")->text(), "1883");
  typeOver(*form, "broker-properties-username", "garden");
  EXPECT_EQ(state.engines.mqttBroker.username(), "garden");
  // The username edit was applied to the refreshed record. Had the form kept its first record or
  // reread its own port field, 1883 would have come back here.
  EXPECT_EQ(state.engines.mqttBroker.port(), 2000);
}

TEST_F(EngineFormTest, TheFormsOwnPartsFollowTheContext) {
  EXPECT_EQ(childNamed<QLabel>(*form, "broker-properties-imported")->text(), "0");
  // Two lines import two addresses, so the label goes from 0 to 2. No events are processed in
  // between, so the update has to arrive within this call.
  state.importKnxGroupAddresses("\"1/1/1\";\"Hall light\"\r\n\"1/1/2\";\"Hall light status\"\r\n");
  EXPECT_EQ(childNamed<QLabel>(*form, "broker-properties-imported")->text(), "2");
}

TEST_F(EngineFormTest, TouchingARowReportsItsHelpOrTheGeneralHelp) {
  struct Case {
    const char* control;
    const char* title;
    const char* text;
  };
  const Case cases[] = {
      {"broker-properties-port", "Port", "The listening port."},
      {"broker-properties-username", "Username", kGeneralHelp},
  };
  for (const Case& c : cases) {
    // Drops the previous case's reports, so front() is the first one caused by this click.
    helps.clear();
    QTest::mouseClick(childNamed<QWidget>(*form, c.control), Qt::LeftButton);
    // Must stop the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(helps.empty()) << c.control;
    EXPECT_EQ(helps.front().title, c.title);
    EXPECT_EQ(helps.front().text, c.text);
  }
}

// ---- The registry and the pane's choice ------------------------------------------------------------

TEST(PropertyFormRegistry, TheWrittenFormsAreRegisteredUnderTheirDispatchNames) {
  for (const char* name : {"KnxEnginePropertiesForm", "SwitchPropertiesForm", "PagePropertiesForm",
                           "GatewayPropertiesForm", "MqttClientPropertiesForm"}) {
    EXPECT_NE(forms::registeredPropertyForm(name), nullptr) << name;
  }
  // Marks the form as still to come for as long as this object lives, so it is created only after
  // the loop has found the same name registered.
  const orbisane::testing::FormToCome toCome("MqttClientPropertiesForm");
  EXPECT_EQ(forms::registeredPropertyForm("MqttClientPropertiesForm"), nullptr);
}

TEST(PropertyFormRegistry, ThePaneMakesARegisteredFormAndTheStandInForAFormToCome) {
  orbisane::testing::TempHome home;
  EditorShellPageState state{false};
  const forms::PropertyFormSite site =
      views::inspector::paneFormSite(state, {}, "test:node", nullptr, nullptr, std::nullopt);
  // There are two levels: the outer lambda makes the factory, and the inner one makes a form for a
  // site. The form has no refresh of its own.
  forms::registerPropertyForm("RegistryTestOnlyForm", [] {
    return [](const forms::PropertyFormSite&) {
      auto* made = new QWidget;
      made->setObjectName("registry-test-only-form");
      return forms::PropertyForm{made, {}};
    };
  });
  const views::inspector::FormDescription written{"RegistryTestOnlyForm"};
  const views::inspector::FormDescription toCome{"NoSuchPropertiesForm"};
  EXPECT_TRUE(views::inspector::isWritten(written));
  EXPECT_FALSE(views::inspector::isWritten(toCome));
  // The widget is made without a parent, so the test takes ownership to have it deleted.
  const std::unique_ptr<QWidget> registered(views::inspector::makePaneForm(site, written).widget);
  EXPECT_EQ(registered->objectName(), "registry-test-only-form");
  const std::unique_ptr<QWidget> standIn(views::inspector::makePaneForm(site, toCome).widget);
  // An unknown name still yields a widget, so the pane has something to show.
  EXPECT_EQ(standIn->objectName(), "placeholder-form");
  // The test's own form goes again: a later test in the same program walks the project's forms.
  forms::registerPropertyForm("RegistryTestOnlyForm", {});
}

TEST(PropertyFormRegistry, AFormsFactoryIsMadeWhenTheFormIsFirstAskedForAndOnlyThen) {
  constexpr const char* kName = "RegistryTestMadeOnFirstUse";
  // The maker captures this counter by reference, so it must not stay registered after the test;
  // the replacements at the end see to that.
  int made = 0;
  forms::registerPropertyForm(kName, [&made] {
    ++made;
    return forms::PropertyFormFactory([](const forms::PropertyFormSite&) { return forms::PropertyForm{}; });
  });
  const std::vector<std::string> names = forms::registeredPropertyForms();
  EXPECT_NE(std::find(names.begin(), names.end(), kName), names.end());
  // Listing the names must not run any maker: the name is already known while the count is still
  // 0.
  EXPECT_EQ(made, 0);
  const forms::PropertyFormFactory* first = forms::registeredPropertyForm(kName);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(made, 1);
  // The same pointer comes back and the count stays at 1, so the factory is kept after the first
  // lookup and not made again.
  EXPECT_EQ(forms::registeredPropertyForm(kName), first);
  EXPECT_EQ(made, 1);
  // A maker that makes an empty factory counts as no form.
  forms::registerPropertyForm(kName, [] { return forms::PropertyFormFactory(); });
  // Registering the name again also discards the factory kept from before; otherwise the earlier
  // pointer would be returned.
  EXPECT_EQ(forms::registeredPropertyForm(kName), nullptr);
  // An empty maker withdraws the name, so lookups give null here too.
  forms::registerPropertyForm(kName, {});
  EXPECT_EQ(forms::registeredPropertyForm(kName), nullptr);
}

}  // namespace

}  // namespace engine_form_test
