// The Lutron engine form: its defaults, each field and what it stores (the host trimmed, the port only
// within its range), the red line, the devices button and its count, the help of each field, the
// dialog's records with the form's connection fields over them, a project that only shows the form
// saving unchanged, and the form in the pane of the Server tree.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "document/EditorShellPageState.h"
#include "models/LutronSettings.h"
#include "support/FileBytes.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/EngineFormPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/inspector/PropertiesPane.h"
#include "views/lutron/LutronDialog.h"
#include "views/lutron/LutronPropertiesForm.h"

namespace lutron_properties_form_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
using orbisane::views::lutron::LutronDialogRequest;

namespace {

// Opens a small project with a chosen "lutron" block, edits the form through its named widgets,
// and checks the result at up to three places: the field's text, the record in the open project
// (held) and the one in the file (saved). Text edits are followed by autosaveNow before the file
// is read. The devices button runs no dialog here; it leaves its request in asked, and the tests
// call the request's onChanged or build a dialog from it. A null block gives a project without the
// key, which is how the defaults are tested. The last test uses a real PropertiesPane instead.
Json projectMap(Json lutron) {
  Json map = Json{{"name", "Villa"},
                  {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                  {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})}};
  // The key is left out rather than stored as null, so the form meets a project that has no such
  // block.
  if (!lutron.is_null()) map["lutron"] = std::move(lutron);
  return map;
}

// Writes out the fields of a device in full. One test compares this JSON directly with the held
// record, so it must match what the settings class writes; a field left out here and filled in
// there would break that comparison.
Json deviceJson(const char* id, const char* name) {
  return Json{{"id", id},
              {"name", name},
              {"key", id},
              {"kind", "output"},
              {"integrationId", 12},
              {"enabled", true},
              {"buttons", Json::array()}};
}

// A block with a value for each connection field and one device. Its port is 23, which is the
// value to expect when a port case below stores nothing.
Json fullLutron() {
  return Json{{"enabled", true},
              {"label", "Lutron"},
              {"system", "qs"},
              {"host", "192.168.1.60"},
              {"port", 23},
              {"username", "lutron"},
              {"password", "integration"},
              {"devices", Json::array({deviceJson("lutron-1", "Hall")})},
              {"knxOutputs", Json::array()},
              {"knxKeys", Json::array()}};
}

// The form on an open project, wired as the properties pane wires it; the devices button hands its
// request to the test.
class LutronFormTest : public orbisane::testing::EngineFormPane {
 public:
  LutronFormTest() : EngineFormPane("lutron", "server-interface:lutron") {}

  void open(Json lutron = nullptr) {
    // Some tests open several projects in a row; without the reset, a request from an earlier form
    // could pass for one from the new form.
    asked.reset();
    show(
        projectMap(std::move(lutron)), "Villa",
        views::lutron::lutronPropertiesForm([this](const LutronDialogRequest& request) { asked = request; }));
  }

  // Empty until the devices button is clicked. It then holds a copy of the request, with the
  // settings shown at that moment and the onChanged callback that leads back into the project.
  std::optional<LutronDialogRequest> asked;
};

TEST_F(LutronFormTest, TheDefaultsAsShown) {
  open();
  EXPECT_EQ(form->objectName(), "lutron-properties-list");
  EXPECT_FALSE(named<views::ToggleSwitch>("lutron-properties-enabled")->isChecked());
  EXPECT_EQ(named<QLineEdit>("lutron-properties-label")->text(), "Lutron");
  EXPECT_EQ(named<QComboBox>("lutron-properties-system")->currentText(), "HomeWorks QS / RadioRA 2");
  EXPECT_EQ(named<QComboBox>("lutron-properties-system")->count(), 2);
  // The sample address is a placeholder; the host itself has no default, which is why enabling the
  // service without one brings up the red line.
  EXPECT_EQ(named<QLineEdit>("lutron-properties-host")->placeholderText(), "192.168.1.60");
  EXPECT_EQ(named<QLineEdit>("lutron-properties-port")->text(), "23");
  EXPECT_EQ(named<QLineEdit>("lutron-properties-user")->text(), "");
  EXPECT_EQ(named<QLineEdit>("lutron-properties-password")->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(named<QLabel>("lutron-properties-problem")->isVisible());
  EXPECT_EQ(named<QPushButton>("lutron-properties-open")->text(), "Devices and KNX links (0 devices)");
}

// The value is what the record holds, which can differ from the text left in the field: " 24 " in
// the port field is stored as the number 24.
struct FieldCase {
  const char* why;
  std::function<void(LutronFormTest&)> edit;
  const char* key;  // in the "lutron" block
  Json value;       // what the record holds after the edit
};

TEST_F(LutronFormTest, EachFieldStoresItsValueAndKeepsEveryOtherField) {
  const auto typed = [](const char* name, const char* text) {
    return [=](LutronFormTest& t) { typeOver(*t.form, name, text); };
  };
  // The port is stored at each keystroke that leaves a valid number from 1 to 65535, and other
  // text keeps the last valid one. Typing 65536 passes through 6, 65, 655 and 6553, and the last
  // digit leaves the range, so 6553 stays. "2.5" stores 2 at its first character, while "0", "-5",
  // "telnet" and an empty field reach no valid number and leave 23.
  const std::vector<FieldCase> cases = {
      {"label as typed", typed("lutron-properties-label", " Lutron main "), "label", " Lutron main "},
      {"system", [](LutronFormTest& t) { t.pick("lutron-properties-system", "RadioRA-SR"); }, "system", "sr"},
      {"host trimmed", typed("lutron-properties-host", "  10.0.0.5 "), "host", "10.0.0.5"},
      {"host cleared", typed("lutron-properties-host", ""), "host", ""},
      {"port", typed("lutron-properties-port", "2323"), "port", 2323},
      {"port with blanks", typed("lutron-properties-port", " 24 "), "port", 24},
      {"port 1", typed("lutron-properties-port", "1"), "port", 1},
      {"port 65535", typed("lutron-properties-port", "65535"), "port", 65535},
      {"port 0", typed("lutron-properties-port", "0"), "port", 23},
      {"port 65536 keeps the last valid text on the way", typed("lutron-properties-port", "65536"), "port",
       6553},
      {"port cleared", typed("lutron-properties-port", ""), "port", 23},
      {"port letters", typed("lutron-properties-port", "telnet"), "port", 23},
      {"port negative", typed("lutron-properties-port", "-5"), "port", 23},
      {"port decimal", typed("lutron-properties-port", "2.5"), "port", 2},
      {"user as typed", typed("lutron-properties-user", " admin "), "username", " admin "},
      {"password as typed", typed("lutron-properties-password", " s3cret "), "password", " s3cret "},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.why);
    // Opening the project again for each case puts the port back to 23, on which the cases with an
    // invalid port depend.
    open(fullLutron());
    c.edit(*this);
    // A round trip through the settings class gives the expected record the same form as the held
    // one. With one key replaced, equality also proves that the other fields were left alone.
    Json expected = LutronSettings::fromJson(fullLutron()).toJson();
    expected[c.key] = c.value;
    EXPECT_EQ(held(), expected);
    // The open project has the value right after the edit; the file is compared after a forced
    // save, so the test need not wait for a timer.
    state.autosaveNow();
    EXPECT_EQ(saved(), expected);
  }
}

TEST_F(LutronFormTest, FieldsKeepTheTextTheRecordHoldsCleaned) {
  open(fullLutron());
  typeOver(*form, "lutron-properties-host", " 10.0.0.9 ");
  // Cleaning applies to the stored value. Putting it back into the field would take away a blank
  // or a digit while the user is still typing.
  EXPECT_EQ(named<QLineEdit>("lutron-properties-host")->text(), " 10.0.0.9 ");
  typeOver(*form, "lutron-properties-port", "0");
  EXPECT_EQ(named<QLineEdit>("lutron-properties-port")->text(), "0");
  EXPECT_EQ(held()["port"], 23);
}

TEST_F(LutronFormTest, SwitchingTheServiceSavesAtOnce) {
  open();
  named<views::ToggleSwitch>("lutron-properties-enabled")->click();
  // The file is read without a call to autosaveNow, unlike after the text edits above. The switch
  // writes by itself, and the project is no longer dirty afterwards.
  EXPECT_EQ(saved()["enabled"], true);
  EXPECT_FALSE(state.isDirty);
}

TEST_F(LutronFormTest, TheRedLineShowsOnlyWhileEnabledWithoutAHost) {
  struct Case {
    bool enabled;
    const char* host;
    bool shown;
  };
  // All four combinations of the switch and the host; the line shows for one of them.
  for (const Case c : {Case{false, "", false}, Case{true, "", true}, Case{true, "10.0.0.1", false},
                       Case{false, "10.0.0.1", false}}) {
    SCOPED_TRACE(std::string(c.host) + (c.enabled ? " enabled" : " disabled"));
    open(Json{{"enabled", c.enabled}, {"host", c.host}});
    EXPECT_EQ(named<QLabel>("lutron-properties-problem")->isVisible(), c.shown);
    // The text is checked in the hidden cases too: the line's wording stays set, and its
    // visibility alone changes.
    EXPECT_EQ(named<QLabel>("lutron-properties-problem")->text(),
              "The address of the Lutron processor is not set.");
  }
  open(Json{{"enabled", true}, {"host", "10.0.0.1"}});
  // Blanks are trimmed to an empty host, so they bring the line up just as a cleared field would.
  // The line follows the typing without the form being opened again.
  typeOver(*form, "lutron-properties-host", "  ");
  EXPECT_TRUE(named<QLabel>("lutron-properties-problem")->isVisible());
  typeOver(*form, "lutron-properties-host", "lutron.local");
  EXPECT_FALSE(named<QLabel>("lutron-properties-problem")->isVisible());
}

TEST_F(LutronFormTest, TheButtonCountsDevicesInTheSingularAndPlural) {
  open(fullLutron());
  EXPECT_EQ(named<QPushButton>("lutron-properties-open")->text(), "Devices and KNX links (1 device)");
  Json two = fullLutron();
  two["devices"].push_back(deviceJson("lutron-2", "Kitchen"));
  open(two);
  EXPECT_EQ(named<QPushButton>("lutron-properties-open")->text(), "Devices and KNX links (2 devices)");
}

// The dialog's records carry the connection fields of the record the form showed when it opened the
// dialog, whatever the dialog hands back, and each reaches the project at once.
TEST_F(LutronFormTest, TheDialogsRecordsGetTheConnectionFieldsOfTheShownRecord) {
  open(fullLutron());
  QTest::mouseClick(named("lutron-properties-open"), Qt::LeftButton);
  ASSERT_TRUE(asked.has_value());
  EXPECT_EQ(asked->settings.toJson(), LutronSettings::fromJson(fullLutron()).toJson());
  // Gives all seven connection fields values that differ from the shown record, so any one taken
  // over from the dialog would make the comparison fail. The devices and outputs are changed as
  // well, and these must arrive.
  Json changed = fullLutron();
  changed["enabled"] = false;
  changed["label"] = "Other";
  changed["system"] = "sr";
  changed["host"] = "1.2.3.4";
  changed["port"] = 99;
  changed["username"] = "x";
  changed["password"] = "y";
  changed["devices"].push_back(deviceJson("lutron-2", "Kitchen"));
  changed["knxOutputs"] = Json::array(
      {Json{{"id", "knx-output-1"}, {"name", "K"}, {"deviceId", "lutron-2"}, {"groups", Json::object()}}});
  // Calls the callback as a dialog would after an edit. The form takes the link lists from this
  // record and keeps its own connection fields.
  asked->onChanged(LutronSettings::fromJson(changed));
  Json expected = LutronSettings::fromJson(fullLutron()).toJson();
  expected["devices"] = changed["devices"];
  expected["knxOutputs"] = changed["knxOutputs"];
  EXPECT_EQ(held(), expected);
  // The count on the button follows a change that did not come from the form's own fields.
  EXPECT_EQ(named<QPushButton>("lutron-properties-open")->text(), "Devices and KNX links (2 devices)");
  state.autosaveNow();
  EXPECT_EQ(saved(), expected);
}

TEST_F(LutronFormTest, ShowingTheFormChangesNothing) {
  // Values that the record reads differently from how they are stored: a host with blanks, a port
  // given as text and out of range, an unknown system and an unknown key. Saving the cleaned
  // record merely because the form was shown would alter the user's file.
  Json odd = fullLutron();
  odd["host"] = "  10.0.0.1";  // each read as the record reads it, none written back
  odd["port"] = "70000";
  odd["system"] = "other";
  odd["extra"] = Json{{"kept", true}};
  for (const Json& lutron : {Json(nullptr), fullLutron(), odd}) {
    open(lutron);
    settle();
    EXPECT_FALSE(state.isDirty);
    // Compares the whole project as text, so a default block added to a project without one would
    // show up as well, as would a cleaned value.
    EXPECT_EQ(state.buildProjectJson(*state.project, state.project->gateway()).dump(), heldBefore);
    EXPECT_EQ(readBytes(file), fileBefore);
  }
}

TEST_F(LutronFormTest, PressingARowShowsItsHelp) {
  open(fullLutron());
  struct HelpCase {
    const char* control;
    const char* title;
    const char* textStart;
  };
  const HelpCase cases[] = {
      {"lutron-properties-enabled", "Enabled", "Turns the Lutron service on or off."},
      {"lutron-properties-label", "Label", "This service's own name, shown in the Server tree."},
      {"lutron-properties-system", "System", "HomeWorks QS and RadioRA 2 use the same integration protocol"},
      {"lutron-properties-host", "IP address", "The address of the Lutron processor (the HomeWorks QS"},
      {"lutron-properties-port", "Port", "The telnet port of the processor. The standard is 23."},
      {"lutron-properties-user", "User name", "The integration login of the Lutron software"},
      {"lutron-properties-password", "Password", "The password of that login. It is saved in the project"},
      {"lutron-properties-open", "Devices and KNX links",
       "The outputs, shades, shade groups, keypads and areas"},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.control);
    // Drops what earlier rows reported, so each control has to report its own help for the
    // assertion to pass.
    helps.clear();
    QTest::mousePress(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title, c.title);
    EXPECT_TRUE(helps.back().text.startsWith(c.textStart)) << helps.back().text.toStdString();
  }
}

// The real dialog, kept by the test instead of run modally: opening it and closing it changes nothing,
// and a device added there reaches the saved file with the form's connection fields.
TEST_F(LutronFormTest, TheRealDialogChangesNothingUntilAnEditThatReachesTheSavedFile) {
  open(fullLutron());
  QTest::mouseClick(named("lutron-properties-open"), Qt::LeftButton);
  ASSERT_TRUE(asked.has_value());
  {
    // The first dialog lives in its own block, so it is closed with Cancel and destroyed before
    // the project is compared with its earlier state.
    views::lutron::LutronDialog dialog(*asked, views::lutron::LutronSources{});
    dialog.show();
    settle();
    QTest::mouseClick(childNamed<QWidget>(dialog, "lutron-cancel"), Qt::LeftButton);
  }
  settle();
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(readBytes(file), fileBefore);
  // The same request serves a second dialog, so it has to remain usable after the first one is
  // gone.
  views::lutron::LutronDialog dialog(*asked, views::lutron::LutronSources{});
  dialog.show();
  QTest::mouseClick(childNamed<QWidget>(dialog, "lutron-add-device"), Qt::LeftButton);
  // The fixture's device is lutron-1, so the added one gets the id lutron-2, which is part of the
  // name of its field.
  typeOver(dialog, "lutron-device-id-lutron-2", "44");
  // The form's count changes while the dialog is still open: an edit reaches the project at once
  // and does not wait for the dialog to close.
  EXPECT_EQ(named<QPushButton>("lutron-properties-open")->text(), "Devices and KNX links (2 devices)");
  state.autosaveNow();
  const Json stored = saved();
  ASSERT_EQ(stored["devices"].size(), 2u);
  EXPECT_EQ(stored["devices"][1]["name"], "Lutron 2");
  EXPECT_EQ(stored["devices"][1]["integrationId"], 44);
  EXPECT_EQ(stored["host"], "192.168.1.60");
  EXPECT_EQ(stored["password"], "integration");
}

TEST(LutronFormInThePane, TheServerTreesLutronNodeShowsTheForm) {
  // Locals are destroyed in reverse order, so the pane goes before the state, and the state before
  // the temporary folder that holds the project file. Keep this order of declarations.
  orbisane::testing::TempHome home;
  EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  pane.showSelection({"server-interface:lutron", std::nullopt, std::nullopt});
  ASSERT_NE(pane.currentForm(), nullptr);
  EXPECT_EQ(pane.currentFormKey(), "lutron-properties");
  EXPECT_NE(pane.currentForm()->findChild<QLineEdit*>("lutron-properties-host"), nullptr);
  EXPECT_NE(pane.currentForm()->findChild<QPushButton*>("lutron-properties-open"), nullptr);
  EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr);
}

}  // namespace

}  // namespace lutron_properties_form_test
