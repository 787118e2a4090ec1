// When each control of the solar, UPS, genset and AC forms saves: the switch, a device choice and the
// genset's controller at once, typing after the autosave delay, every AC edit but the switch after the
// delay; with autosave on and off. And a project whose four forms were only shown saves byte for byte
// as before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "support/FileBytes.h"
#include "views/ModbusManagerFormPane.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/PropertyFormRegistry.h"

namespace modbus_manager_saving_test {

using namespace orbisane;
using orbisane::testing::ModbusManagerFormPane;
using orbisane::testing::readBytes;

namespace {

// One form under test. The form name finds the factory, the block and tree keys say where its data
// and its node are, and the names text begins the object names of its widgets, so "note" in a case
// stands for "ups-manager-properties-note".
struct FormCase {
  const char* form;
  const char* blockKey;
  const char* treeKey;
  const char* names;
  Json block;  // what the project holds before the edit
};

// The solar and UPS blocks start empty, so a value found under an edited key can only have come
// from the edit.
const FormCase kSolar = {"SolarManagerPropertiesForm", "solarManager", "internal-service:solar-manager",
                         "solar-manager-properties", Json::object()};
const FormCase kUps = {"UpsManagerPropertiesForm", "upsManager", "internal-service:ups-manager",
                       "ups-manager-properties", Json::object()};
// The block already names a driver, so choosing the Mebay controller has to replace a stored value
// and not just add one.
const FormCase kGenset = {"GensetManagerPropertiesForm", "gensetManager", "internal-service:genset-manager",
                          "genset-manager-properties", Json{{"driver", "deepsea"}}};
// The solar and genset managers with a capacity of their own, to show what a capacity that is no
// positive number stores: the record's default.
const FormCase kSolarOf80 = {"SolarManagerPropertiesForm", "solarManager", "internal-service:solar-manager",
                             "solar-manager-properties", Json{{"capacityKw", 80.0}}};
// The 120 differs from both the typed 0 and the expected 100, so neither a kept old value nor the
// raw text could pass for the default.
const FormCase kGensetOf120 = {"GensetManagerPropertiesForm", "gensetManager",
                               "internal-service:genset-manager", "genset-manager-properties",
                               Json{{"capacityKw", 120.0}}};
// Starts with one unit, so entering a count of 3 is a real change, and without a driver, so the
// chosen make has to add that key.
const FormCase kAc = {"AcManagerPropertiesForm", "acManager", "internal-service:ac-manager",
                      "ac-manager-properties",
                      Json{{"units", Json::array({Json{{"id", "u1"}, {"name", "Hall"}}})}}};

// Returns a copy of the registered factory. A name that is not registered gives a
// default-constructed factory, so the null pointer from the lookup is never dereferenced.
forms::PropertyFormFactory registered(const char* form) {
  const forms::PropertyFormFactory* make = forms::registeredPropertyForm(form);
  return make != nullptr ? *make : forms::PropertyFormFactory{};
}

// A fixture used as an ordinary local object, so that one test can open a fresh form for each row
// of a table. Google Test only drives the fixtures it creates itself, so the tests here open and
// tear down these objects themselves.
class RegisteredForm : public ModbusManagerFormPane {
 public:
  explicit RegisteredForm(const FormCase& c)
      : ModbusManagerFormPane(c.blockKey, c.treeKey, c.names, registered(c.form)) {}
  // Google Test declares this as pure virtual. Without a body, even an empty one, the class could
  // not be created as a local object.
  void TestBody() override {}
};

using Edit = std::function<void(RegisteredForm&)>;

// One edit and what it must leave behind. When atOnce is true the file holds the value straight
// after the edit, provided autosave is on; when false the edit only starts the autosave timer. The
// form pointer refers to the constants above, which live for the whole run.
struct EditCase {
  const char* name;
  const FormCase* form;
  Edit edit;
  const char* key;  // the field the edit changes
  Json value;       // its value after the edit
  bool atOnce;
};

// One click must turn the switch on: none of the starting blocks has an "enabled" key, and the
// table expects true afterwards.
void flip(RegisteredForm& pane) { pane.named<views::ToggleSwitch>(pane.full("enabled").c_str())->click(); }
// The returned edit keeps the two pointers, not copies of the texts. String literals live long
// enough; a text from a temporary string would be gone by the time the edit runs.
Edit typing(const char* control, const char* text) {
  return [control, text](RegisteredForm& pane) { pane.type(control, text); };
}
// Chooses by the text the user sees, while the project stores an id: "Netys (slave 4, RS232)" must
// be stored as "dev-ups". Like typing, it keeps only the pointers.
Edit choosing(const char* control, const char* entry) {
  return [control, entry](RegisteredForm& pane) { pane.choose(control, entry); };
}
// The count is on the second tab, so that tab is brought to the front before typing, and Return
// then ends the entry.
void enterUnitCount(RegisteredForm& pane) {
  pane.named<QTabBar>(pane.full("tabs").c_str())->setCurrentIndex(1);
  pane.type("unit-count", "3");
  QTest::keyClick(pane.line("unit-count"), Qt::Key_Return);
}

// Built on the first call and kept for the run, so the returned reference stays valid. Typed
// capacities are expected as numbers: "80" becomes 80.0, while "0" typed over a stored 80 becomes
// 50.0 for solar, and over 120 becomes 100.0 for the genset.
const std::vector<EditCase>& editCases() {
  static const std::vector<EditCase> cases = {
      {"solar switch", &kSolar, flip, "enabled", true, true},
      {"solar label", &kSolar, typing("label", "Roof"), "label", "Roof", false},
      {"solar device", &kSolar, choosing("modbus-device", "Netys (slave 4, RS232)"), "modbusDeviceId",
       "dev-ups", true},
      {"solar capacity", &kSolar, typing("capacity", "80"), "capacityKw", 80.0, false},
      {"solar capacity of 0", &kSolarOf80, typing("capacity", "0"), "capacityKw", 50.0, false},
      {"UPS switch", &kUps, flip, "enabled", true, true},
      {"UPS label", &kUps, typing("label", "Rack"), "label", "Rack", false},
      {"UPS device", &kUps, choosing("modbus-device", "Gateway (unit 6, 10.0.0.9)"), "modbusDeviceId",
       "dev-gw", true},
      {"genset switch", &kGenset, flip, "enabled", true, true},
      {"genset label", &kGenset, typing("label", "Backup"), "label", "Backup", false},
      {"genset controller", &kGenset, choosing("controller", "Mebay DC6xD MK2"), "driver", "mebay", true},
      {"genset password", &kGenset, typing("write-password", "1234"), "writePassword", "1234", false},
      {"genset device", &kGenset, choosing("modbus-device", "Inverter (slave 1)"), "modbusDeviceId",
       "dev-inv", true},
      {"genset capacity", &kGenset, typing("capacity", "120"), "capacityKw", 120.0, false},
      {"genset capacity of 0", &kGensetOf120, typing("capacity", "0"), "capacityKw", 100.0, false},
      {"AC switch", &kAc, flip, "enabled", true, true},
      {"AC label", &kAc, typing("label", "Offices"), "label", "Offices", false},
      {"AC make", &kAc, choosing("gateway-make", "LG (PMBUSB00A Modbus gateway)"), "driver", "lg", false},
      {"AC device", &kAc, choosing("modbus-device", "Inverter (slave 1)"), "modbusDeviceId", "dev-inv",
       false},
  };
  return cases;
}

// Each row runs twice, with autosave on and off, on a new pane each time, so no value, dirty flag
// or timer carries over from one run to the next.
TEST(ModbusManagerSaving, EachControlSavesAtOnceOrAfterTheAutosaveDelay) {
  for (const EditCase& c : editCases()) {
    for (const bool autosave : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (autosave ? ", autosave on" : ", autosave off"));
      RegisteredForm pane(*c.form);
      pane.open(c.form->block);
      // Set before the edit, because whether the edit saves, starts the timer or does neither is
      // what the checks below compare with this flag.
      pane.state.autosaveOn = autosave;
      c.edit(pane);
      RegisteredForm::settle();
      // Holds in both modes: the project in memory takes the edit whether or not the file is
      // written.
      EXPECT_EQ(pane.held()[c.key], c.value);
      // The timer may not exist yet, so the pointer is tested first; no timer counts as nothing
      // pending.
      const bool pending = pane.state.autosaveTimer && pane.state.autosaveTimer->isActive();
      // Only this combination writes the file during the edit. It must also leave the project
      // clean with no timer running, or a second, needless save would follow.
      if (autosave && c.atOnce) {
        EXPECT_EQ(pane.saved()[c.key], c.value);
        EXPECT_FALSE(pane.state.isDirty);
        EXPECT_FALSE(pending);
      } else {
        // All other combinations leave the file as it was and the project dirty. For example,
        // "solar label" with autosave on has a running timer, while "solar switch" with autosave
        // off has none, and its value is only in memory.
        EXPECT_EQ(readBytes(pane.file), pane.fileBefore);
        EXPECT_TRUE(pane.state.isDirty);
        EXPECT_EQ(pending, autosave);
      }
      // Called by hand because Google Test does not do it for a local object.
      pane.TearDown();
    }
  }
}

// Kept out of the table above because the result is the length of a list and not one value under a
// key.
TEST(ModbusManagerSaving, TheUnitCountWaitsForTheAutosaveDelay) {
  for (const bool autosave : {true, false}) {
    SCOPED_TRACE(autosave ? "autosave on" : "autosave off");
    RegisteredForm pane(kAc);
    pane.open(kAc.block);
    pane.state.autosaveOn = autosave;
    enterUnitCount(pane);
    RegisteredForm::settle();
    // The project began with one unit, so two were added.
    EXPECT_EQ(pane.held()["units"].size(), 3U);
    EXPECT_EQ(readBytes(pane.file), pane.fileBefore);
    EXPECT_TRUE(pane.state.isDirty);
    EXPECT_EQ(pane.state.autosaveTimer && pane.state.autosaveTimer->isActive(), autosave);
    pane.TearDown();
  }
}

TEST(ModbusManagerSaving, AProjectWhoseFourFormsWereOnlyShownSavesByteForByteAsBefore) {
  // Blocks with values a form might tidy up while filling its controls: empty texts, a key of its
  // own called "extra", device ids that no edit above stores, and a capacity of -5. Typing a
  // capacity that is not positive stores the default, but merely showing one must keep the -5.
  const FormCase shownOnly[] = {
      {kSolar.form, kSolar.blockKey, kSolar.treeKey, kSolar.names,
       Json{{"label", ""}, {"modbusDeviceId", ""}, {"capacityKw", -5}, {"extra", 1}}},
      {kUps.form, kUps.blockKey, kUps.treeKey, kUps.names, Json{{"modbusDeviceId", "dev-deleted"}}},
      {kGenset.form, kGenset.blockKey, kGenset.treeKey, kGenset.names,
       Json{{"driver", "deepsea"}, {"writePassword", "123456"}, {"capacityKw", 12000}}},
      {kAc.form, kAc.blockKey, kAc.treeKey, kAc.names,
       Json{{"driver", "samsung"},
            {"modbusDeviceId", "dev-gone"},
            {"units", Json::array({Json{{"id", "u1"}, {"group", 4}, {"unitInGroup", 15}}})}}},
  };
  for (const FormCase& c : shownOnly) {
    SCOPED_TRACE(c.form);
    RegisteredForm pane(c);
    pane.open(c.block);
    // The second AC tab is opened too, so that showing the units is covered. The comparison goes
    // through std::string because comparing two const char pointers would compare addresses, not
    // text.
    if (std::string(c.form) == kAc.form) pane.named<QTabBar>(pane.full("tabs").c_str())->setCurrentIndex(1);
    pane.expectUnchangedBySaving();
    pane.TearDown();
  }
}

// Pressing anywhere in a group shows its caption with the form's help for it; the switch, which has
// none, shows the form's general text.
TEST(ModbusManagerSaving, PressingAGroupShowsItsHelp) {
  struct HelpCase {
    const FormCase* form;
    const char* control;
    const char* title;
    const char* begins;  // the help's first words
  };
  // A note inside a group must answer with that group's help, so "capacity-note" expects the same
  // title and words as "capacity", and "deepsea-note" those of "Controller".
  const HelpCase cases[] = {
      {&kSolar, "label", "Label", "This service's own name"},
      {&kSolar, "modbus-device", "Modbus RTU Device", "The configured Modbus device (on RS485 or RS232)"},
      {&kSolar, "capacity", "Inverter Capacity (kW)", "The inverter's rated capacity"},
      {&kSolar, "capacity-note", "Inverter Capacity (kW)", "The inverter's rated capacity"},
      {&kSolar, "enabled", "Enabled", "Click any field below to see what it does."},
      {&kUps, "modbus-device", "Modbus RTU Device", "The configured Modbus device (on RS232 or RS485)"},
      {&kUps, "note", "Note", "Alarm Reset and UPS Off commands"},
      {&kGenset, "controller", "Controller", "The make of the generator controller"},
      {&kGenset, "deepsea-note", "Controller", "The make of the generator controller"},
      {&kGenset, "write-password", "Write Password", "The write password of a DeepSea controller"},
      {&kGenset, "write-password-note", "Write Password", "The write password of a DeepSea controller"},
      {&kGenset, "modbus-device", "Modbus RTU Device", "The configured Modbus device on the RS485 interface"},
      {&kGenset, "capacity", "Genset Capacity (kW)", "The genset's rated capacity"},
      {&kGenset, "enabled", "Enabled", "Click any field below to see what it does."},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(std::string(c.form->form) + " " + c.control);
    RegisteredForm pane(*c.form);
    pane.open(c.form->block);
    pane.press(c.control);
    // Stops here when nothing was reported, since calling back() on an empty list is undefined.
    // The checks below look at the latest report only.
    ASSERT_FALSE(pane.helps.empty());
    EXPECT_EQ(pane.helps.back().title.toStdString(), c.title);
    EXPECT_TRUE(pane.helps.back().text.startsWith(c.begins)) << pane.helps.back().text.toStdString();
    pane.TearDown();
  }
}

// The UPS form's last group is titled "Note", like its other groups, over the note's text.
TEST(ModbusManagerSaving, TheUpsNoteGroupHasItsTitle) {
  RegisteredForm pane(kUps);
  pane.open(kUps.block);
  auto* note = orbisane::testing::childNamed<QLabel>(*pane.form, "ups-manager-properties-note");
  EXPECT_TRUE(note->text().startsWith("Note: Alarm Reset and UPS Off commands are only supported"));
  // The title is found by its text among the labels under the note's parent. The note itself is
  // left out, and the pointer stays null when no label matches.
  QLabel* title = nullptr;
  for (QLabel* label : note->parentWidget()->findChildren<QLabel*>()) {
    if (label != note && label->text() == "Note") title = label;
  }
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->isVisible());
  // In Qt y grows downwards, so the smaller value belongs to the upper label.
  EXPECT_LT(title->y(), note->y());
  pane.TearDown();
}

// With no devices in the project, pressing the text shown for that case must give the help of the
// device group, and the press must not alter the project.
TEST(ModbusManagerSaving, TheTextWithoutADeviceIsPartOfTheDeviceGroup) {
  for (const FormCase* form : {&kSolar, &kUps, &kGenset, &kAc}) {
    SCOPED_TRACE(form->form);
    RegisteredForm pane(*form);
    pane.open(form->block, ModbusManagerFormPane::Devices::None);
    pane.press("no-device");
    ASSERT_FALSE(pane.helps.empty());
    EXPECT_EQ(pane.helps.back().title, "Modbus RTU Device");
    EXPECT_TRUE(pane.unchanged());
    pane.TearDown();
  }
}

}  // namespace

}  // namespace modbus_manager_saving_test
