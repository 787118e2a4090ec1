// The Lutron devices dialog: its frame and the controls that close it, the Devices tab's buttons and
// cards, each edit of a card with the owner's record after it, removal with the device's links, adding
// by hand, and the cards keeping what is typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "models/LutronSettings.h"
#include "views/PreviewImageSupport.h"
#include "views/WidgetLookup.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/ToggleSwitch.h"
#include "views/lutron/LutronDialog.h"
#include "views/lutron/LutronKindIcon.h"

namespace lutron_dialog_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::isIconGlyph;
using orbisane::testing::typeOver;
using orbisane::views::lutron::LutronDialog;
using orbisane::views::lutron::LutronDialogRequest;
using orbisane::views::lutron::LutronSources;

namespace {

// The key is derived from the id, "lutron-1" giving "lutron-1_key", which keeps the keys as
// distinct as the ids.
Json device(const char* id, const char* name, const char* kind, Json integrationId = 12,
            Json buttons = Json::array()) {
  return Json{{"id", id},
              {"name", name},
              {"key", std::string(id) + "_key"},
              {"kind", kind},
              {"integrationId", integrationId},
              {"enabled", true},
              {"buttons", std::move(buttons)}};
}

// Two outputs link to lutron-1 and lutron-3, and two keys to the buttons of lutron-2. The third
// key names lutron-9, which is no device here, so a removal that swept out unknown links as well
// would show.
Json settingsJson() {
  return Json{
      {"enabled", true},
      {"host", "192.168.1.60"},
      {"username", "u"},
      {"password", "p"},
      {"devices", Json::array({device("lutron-1", "Hall", "output"),
                               device("lutron-2", "Keypad", "keypad", 20,
                                      Json::array({Json{{"component", 3}, {"name", "Scene"}},
                                                   Json{{"component", 4}, {"name", "Off"}}})),
                               device("lutron-3", "Blind", "shade", 30)})},
      {"knxOutputs",
       Json::array({Json{{"id", "knx-output-1"}, {"name", "Hall"}, {"deviceId", "lutron-1"}},
                    Json{{"id", "knx-output-2"}, {"name", "Blind"}, {"deviceId", "lutron-3"}}})},
      {"knxKeys", Json::array({Json{{"id", "knx-key-3"}, {"deviceId", "lutron-2"}, {"component", 3}},
                               Json{{"id", "knx-key-4"}, {"deviceId", "lutron-2"}, {"component", 4}},
                               Json{{"id", "knx-key-5"}, {"deviceId", "lutron-9"}, {"component", 1}}})}};
}

// The dialog over a record, with every record it hands back kept.
struct DialogUnderTest {
  // The callback captures this, so the object must stay where it was built and not be copied or
  // moved. The sources are left empty, as these tests press no import button.
  explicit DialogUnderTest(const Json& settings = settingsJson())
      : dialog(LutronDialogRequest{LutronSettings::fromJson(settings), nullptr,
                                   [this](const LutronSettings& next) { handed.push_back(next); }},
               LutronSources{}) {
    dialog.show();
  }

  template <class T = QWidget>
  T* named(const QString& name) {
    return childNamed<T>(dialog, name);
  }
  // Null stands for no record handed back, which keeps it apart from a record that is empty.
  Json last() const { return handed.empty() ? Json() : handed.back().toJson(); }
  Json lastDevice(std::size_t index) const { return last()["devices"][index]; }

  // Declared before the dialog, so it is built first and destroyed last, and the callback finds it
  // alive for as long as the dialog exists.
  std::vector<LutronSettings> handed;
  LutronDialog dialog;
};

}  // namespace

TEST(LutronDialog, TheFrame) {
  DialogUnderTest t;
  EXPECT_EQ(t.dialog.objectName(), "lutron-dialog");
  EXPECT_EQ(t.dialog.size(), QSize(1000, 720));
  auto* tabs = t.named<QTabBar>("lutron-tabs");
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0), "Devices");
  EXPECT_EQ(tabs->tabText(1), "KNX outputs");
  EXPECT_EQ(tabs->tabText(2), "KNX keys");
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_TRUE(t.named("lutron-devices-list")->isVisible());
  EXPECT_FALSE(t.named<QLabel>("lutron-message")->isVisible());
  EXPECT_FALSE(t.named("lutron-empty")->isVisible());
  EXPECT_EQ(t.named<QPushButton>("lutron-import")->text(), "Import project XML");
  EXPECT_EQ(t.named<QPushButton>("lutron-import-processor")->text(), "Read from the processor");
  // The record has a host, which is what enables this button; the next test shows it disabled
  // without one.
  EXPECT_TRUE(t.named<QPushButton>("lutron-import-processor")->isEnabled());
  EXPECT_EQ(t.named<QPushButton>("lutron-add-device")->text(), "Add by hand");
  EXPECT_EQ(t.named<QPushButton>("lutron-cancel")->text(), "Cancel");
  EXPECT_EQ(t.named<QPushButton>("lutron-save")->text(), "Save Changes");
  for (const char* id : {"lutron-1", "lutron-2", "lutron-3"})
    EXPECT_TRUE(t.named(QString("lutron-device-") + id)->isVisible()) << id;
  // The prefix shows the device's key and not its id: "lutron:", then "lutron-2_key", a dot and
  // the ellipsis character.
  EXPECT_EQ(t.named<QLabel>("lutron-device-prefix-lutron-2")->text(),
            QString("lutron:lutron-2_key.") + QChar(0x2026));
  EXPECT_EQ(t.named<QToolButton>("lutron-device-remove-lutron-1")->toolTip(), "Remove");
  EXPECT_TRUE(views::dimsWindowsBeneath(&t.dialog));  // a click outside closes it
  EXPECT_TRUE(t.handed.empty());                      // opening hands nothing back
}

TEST(LutronDialog, WithoutDevicesOrHostTheEmptyTextShowsAndTheProcessorCannotBeRead) {
  // An empty object gives neither devices nor a host, so both effects are seen in one dialog.
  DialogUnderTest t(Json::object());
  EXPECT_TRUE(t.named("lutron-empty")->isVisible());
  EXPECT_EQ(t.named<QLabel>("lutron-empty")->text(),
            "No device yet. Import the project XML, or add a device by hand.");
  EXPECT_FALSE(t.named<QPushButton>("lutron-import-processor")->isEnabled());
  QTest::mouseClick(t.named("lutron-add-device"), Qt::LeftButton);
  EXPECT_FALSE(t.named("lutron-empty")->isVisible());
}

TEST(LutronDialog, EachOfItsControlsOnlyCloses) {
  for (const char* control : {"lutron-close", "lutron-cancel", "lutron-save"}) {
    SCOPED_TRACE(control);
    DialogUnderTest t;
    typeOver(t.dialog, "lutron-device-name-lutron-1", "Hallway");
    // Typing has already handed back several records, so the count is noted here and compared
    // after the dialog closes.
    const std::size_t edits = t.handed.size();
    QTest::mouseClick(t.named(control), Qt::LeftButton);
    EXPECT_FALSE(t.dialog.isVisible());
    EXPECT_EQ(t.handed.size(), edits);  // nothing undone, nothing more handed
    EXPECT_EQ(t.lastDevice(0)["name"], "Hallway");
  }
}

TEST(LutronDialog, EveryKindHasAGlyph) {
  // Six kinds are tried while the drop-down offers five, so a kind that cannot be picked needs a
  // glyph too.
  for (const char* kind : {"output", "shade", "shadegroup", "keypad", "area", "other"}) {
    EXPECT_TRUE(isIconGlyph(views::lutron::lutronKindGlyph(kind))) << kind;
  }
}

// One edit and its expected effect: after edit has run on a fresh dialog, the field of the device
// at that index holds value and the rest of the record is as before.
struct EditCase {
  const char* why;
  std::function<void(DialogUnderTest&)> edit;
  std::size_t device;  // its index
  const char* field;
  Json value;
};

TEST(LutronDialog, EachEditOfACardReachesTheOwner) {
  // typed and picked return the edit to run later. They capture the pointers by value, which is
  // fine for string literals, as these live as long as the program.
  const auto typed = [](const char* name, const char* text) {
    return [=](DialogUnderTest& t) { typeOver(t.dialog, name, text); };
  };
  const auto picked = [](const char* name, const char* entry) {
    return [=](DialogUnderTest& t) {
      auto* box = t.named<QComboBox>(name);
      const int index = box->findText(entry);
      // A fatal assertion leaves just this lambda, so the test goes on to its own check that a
      // record was handed back.
      ASSERT_GE(index, 0) << entry;
      box->setCurrentIndex(index);
      // Setting the index in code does not emit activated, so the signal for a user's choice is
      // sent as well.
      emit box->activated(index);
    };
  };
  // What "3, 1,, 3 0 x -2" comes to: 3 and 1 in the order typed, with the repeated 3, the empty
  // part, 0, x and -2 dropped. Button 3 keeps its name "Scene", and the new button 1 is named
  // after its number.
  const Json buttons31 =
      Json::array({Json{{"component", 3}, {"name", "Scene"}}, Json{{"component", 1}, {"name", "Button 1"}}});
  // For the integration ID, 0 is a value of its own, while empty text, a letter or a minus sign
  // gives null. A name of spaces alone leaves the old name in place.
  const std::vector<EditCase> cases = {
      {"name trimmed", typed("lutron-device-name-lutron-1", "  Hallway "), 0, "name", "Hallway"},
      {"name emptied keeps the name", typed("lutron-device-name-lutron-1", "   "), 0, "name", "Hall"},
      {"kind", picked("lutron-device-kind-lutron-1", "Shade group"), 0, "kind", "shadegroup"},
      {"id", typed("lutron-device-id-lutron-1", "44"), 0, "integrationId", 44},
      {"id trimmed", typed("lutron-device-id-lutron-1", " 7 "), 0, "integrationId", 7},
      {"id zero", typed("lutron-device-id-lutron-1", "0"), 0, "integrationId", 0},
      {"id cleared", typed("lutron-device-id-lutron-1", ""), 0, "integrationId", nullptr},
      {"id with a letter", typed("lutron-device-id-lutron-1", "12a"), 0, "integrationId", nullptr},
      {"id negative", typed("lutron-device-id-lutron-1", "-3"), 0, "integrationId", nullptr},
      {"button numbers", typed("lutron-device-buttons-lutron-2", "3, 1,, 3 0 x -2"), 1, "buttons", buttons31},
      {"button numbers cleared", typed("lutron-device-buttons-lutron-2", ""), 1, "buttons", Json::array()},
      {"enabled",
       [](DialogUnderTest& t) { t.named<views::ToggleSwitch>("lutron-device-enabled-lutron-3")->click(); }, 2,
       "enabled", false},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.why);
    // A new dialog for each case, so no edit builds on the one before.
    DialogUnderTest t;
    c.edit(t);
    ASSERT_FALSE(t.handed.empty());
    // Passed through the model once, so anything it fills in stands on both sides. Comparing the
    // whole record also catches side effects: with button 4 typed away, for example, the KNX key
    // for component 4 has to stay.
    Json expected = LutronSettings::fromJson(settingsJson()).toJson();
    expected["devices"][c.device][c.field] = c.value;
    EXPECT_EQ(t.last(), expected);
    EXPECT_EQ(t.dialog.settings().toJson(), expected);
  }
}

TEST(LutronDialog, EachKeystrokeHandsARecordAndTheFieldKeepsItsText) {
  DialogUnderTest t;
  typeOver(t.dialog, "lutron-device-name-lutron-1", " Ha ");
  // One record for each of the four characters typed, even for the last space, after which the
  // trimmed name is still "Ha".
  EXPECT_EQ(t.handed.size(), 4u);
  // The field is not rewritten with the trimmed value, which would make it impossible to type a
  // space between two words.
  EXPECT_EQ(t.named<QLineEdit>("lutron-device-name-lutron-1")->text(), " Ha ");
  EXPECT_EQ(t.lastDevice(0)["name"], "Ha");
  EXPECT_EQ(t.lastDevice(0)["id"], "lutron-1");
  EXPECT_EQ(t.lastDevice(0)["key"], "lutron-1_key");
  typeOver(t.dialog, "lutron-device-id-lutron-1", "12x");
  EXPECT_EQ(t.named<QLineEdit>("lutron-device-id-lutron-1")->text(), "12x");
  EXPECT_EQ(t.lastDevice(0)["integrationId"], nullptr);
  typeOver(t.dialog, "lutron-device-buttons-lutron-2", "4,,3 ");
  EXPECT_EQ(t.named<QLineEdit>("lutron-device-buttons-lutron-2")->text(), "4,,3 ");
  // Button 4 was typed first, so it now leads the list, and it still has its own name.
  EXPECT_EQ(t.lastDevice(1)["buttons"][0]["name"], "Off");
}

// Only the field for the button numbers is hidden. The two buttons and the three KNX keys stay in
// the record, so a kind picked by mistake costs nothing.
TEST(LutronDialog, AKindChangeKeepsButtonsAndKeysAndHidesTheButtonNumbers) {
  DialogUnderTest t;
  EXPECT_TRUE(t.named("lutron-device-buttons-lutron-2")->isVisible());
  auto* kind = t.named<QComboBox>("lutron-device-kind-lutron-2");
  kind->setCurrentIndex(kind->findText("Light or switched output"));
  emit kind->activated(kind->currentIndex());
  EXPECT_FALSE(t.named("lutron-device-buttons-lutron-2")->isVisible());
  EXPECT_EQ(t.lastDevice(1)["kind"], "output");
  EXPECT_EQ(t.lastDevice(1)["buttons"].size(), 2u);
  EXPECT_EQ(t.last()["knxKeys"].size(), 3u);
}

TEST(LutronDialog, PickingTheKindTheDeviceHasHandsNothing) {
  DialogUnderTest t;
  auto* kind = t.named<QComboBox>("lutron-device-kind-lutron-1");
  EXPECT_EQ(kind->currentText(), "Light or switched output");
  EXPECT_EQ(kind->placeholderText(), "Choose");
  EXPECT_EQ(kind->count(), 5);
  // Qt sends activated also when the entry already shown is chosen again, so the dialog has to
  // compare before it hands anything back.
  emit kind->activated(kind->currentIndex());
  EXPECT_TRUE(t.handed.empty());
}

TEST(LutronDialog, RemovingADeviceTakesItsLinksInTheSameChange) {
  DialogUnderTest t;
  QTest::mouseClick(t.named("lutron-device-remove-lutron-2"), Qt::LeftButton);
  // The device and its links go in one record, so the owner never receives a link to a device
  // already removed.
  ASSERT_EQ(t.handed.size(), 1u);
  Json expected = LutronSettings::fromJson(settingsJson()).toJson();
  expected["devices"].erase(1);
  // The two keys of lutron-2 go, and the one at index 2, which names lutron-9, stays.
  expected["knxKeys"] = Json::array({expected["knxKeys"][2]});
  EXPECT_EQ(t.last(), expected);
  // The card's widget is looked for after the event loop has run, which lets a deferred deletion
  // take place.
  QCoreApplication::processEvents();
  EXPECT_EQ(t.dialog.findChild<QWidget*>("lutron-device-lutron-2"), nullptr);
  QTest::mouseClick(t.named("lutron-device-remove-lutron-1"), Qt::LeftButton);
  ASSERT_EQ(t.handed.size(), 2u);
  // This time an output link goes: the one for lutron-1, while the one for lutron-3 stays with its
  // device.
  EXPECT_EQ(t.last()["knxOutputs"].size(), 1u);
  EXPECT_EQ(t.last()["knxOutputs"][0]["deviceId"], "lutron-3");
  EXPECT_EQ(t.last()["devices"].size(), 1u);
}

// With lutron-1 and lutron-3 in use the new id is lutron-4, so the gap at 2 is not filled. Name
// and key go by the place in the list instead, the third device becoming "Lutron 3" with key
// "lutron_3".
TEST(LutronDialog, AddingByHandTakesTheNextFreeIdAndKey) {
  Json settings =
      Json{{"devices", Json::array({device("lutron-1", "A", "output"), device("lutron-3", "B", "output")})}};
  DialogUnderTest t(settings);
  QTest::mouseClick(t.named("lutron-add-device"), Qt::LeftButton);
  ASSERT_EQ(t.handed.size(), 1u);
  EXPECT_EQ(t.lastDevice(2), (Json{{"id", "lutron-4"},
                                   {"name", "Lutron 3"},
                                   {"key", "lutron_3"},
                                   {"kind", "output"},
                                   {"integrationId", nullptr},
                                   {"enabled", true},
                                   {"buttons", Json::array()}}));
  QCoreApplication::processEvents();  // a card added to the shown list shows once the loop runs
  EXPECT_TRUE(t.named("lutron-device-lutron-4")->isVisible());
  // Now the key that would come next is taken by another device, and the new one gets "_2" behind
  // it: "lutron_3_2".
  settings["devices"][1]["key"] = "lutron_3";
  DialogUnderTest taken(settings);
  QTest::mouseClick(taken.named("lutron-add-device"), Qt::LeftButton);
  EXPECT_EQ(taken.lastDevice(2)["key"], "lutron_3_2");
}

}  // namespace lutron_dialog_test
