// The KNX keys tab of the Lutron dialog: the cards of the stored keys, each edit with the owner's
// record after it, the scene number's bad text and clamp, the addresses shown per function and LED
// behaviour with the hidden ones kept, a keypad change taking its first button, adding and the empty
// texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "views/LutronDialogFixture.h"

namespace lutron_keys_tab_test {

using namespace orbisane;
using orbisane::testing::LutronDialogUnderTest;
using orbisane::testing::lutronLinksJson;
using orbisane::testing::typeOver;

namespace {

// Works a real Lutron dialog through its widgets and checks both sides of it: what the cards show
// and which record is handed out. Each test builds its own LutronDialogUnderTest, moves to the
// keys tab and finds a card's widgets by object name, made of the field and the key's id, so a
// renamed widget fails the lookups here. Edits go in through typeOver, pick or a click, and
// t.last() is read afterwards. In the stored links, knxKeys[0] is knx-key-3 and knxKeys[1] is
// knx-key-4.
QString keyField(const char* field, const char* id) { return QString("lutron-key-") + field + "-" + id; }

// The address fields the card shows (of "scene-group", "scene", "switch", "feedback"), in order.
QStringList shownAddresses(LutronDialogUnderTest& t, const char* id) {
  // A field that is missing from the card and one that is hidden give the same result: neither is
  // listed. The order comes from the loop below, not from the layout, so expected lists must
  // follow it.
  QStringList shown;
  for (const char* field : {"scene-group", "scene", "switch", "feedback"}) {
    auto* edit = t.dialog.findChild<QLineEdit*>(keyField(field, id));
    // isVisibleTo asks whether the field would show if the dialog did, so a hidden row between the
    // two counts as hidden too.
    if (edit != nullptr && edit->isVisibleTo(&t.dialog)) shown << field;
  }
  return shown;
}

// Returns its argument. Tests that visit another tab call it again before they go on with the
// cards.
LutronDialogUnderTest& onKeysTab(LutronDialogUnderTest& t) {
  t.showTab(2);
  return t;
}

}  // namespace

TEST(LutronKeysTab, TheStoredKeysShowAsCards) {
  LutronDialogUnderTest t;
  onKeysTab(t);
  EXPECT_TRUE(t.named("lutron-keys-list")->isVisible());
  EXPECT_EQ(t.named<QPushButton>("lutron-add-key")->text(), "Add virtual key");
  EXPECT_TRUE(t.named<QPushButton>("lutron-add-key")->isEnabled());
  EXPECT_FALSE(t.named("lutron-keys-empty")->isVisible());
  EXPECT_TRUE(t.named("lutron-key-knx-key-3")->isVisible());
  EXPECT_EQ(t.named<QLineEdit>(keyField("name", "knx-key-3"))->text(), "Welcome");
  // Guest keypad is offered although it has no buttons; choosing it is a case of its own further
  // down.
  EXPECT_EQ(t.entries(keyField("device", "knx-key-3")),
            (QStringList{"Hall keypad", "Bed keypad", "Guest keypad"}));
  EXPECT_EQ(t.named<QComboBox>(keyField("device", "knx-key-3"))->currentText(), "Hall keypad");
  EXPECT_EQ(t.entries(keyField("button", "knx-key-3")), (QStringList{"1 - Welcome", "3 - Goodnight"}));
  EXPECT_EQ(t.named<QComboBox>(keyField("button", "knx-key-4"))->currentText(), "3 - Goodnight");
  EXPECT_EQ(t.entries(keyField("function", "knx-key-3")),
            (QStringList{"Switch toggle", "Switch on", "Switch off", "Scene recall", "Scene save"}));
  EXPECT_EQ(t.named<QComboBox>(keyField("function", "knx-key-3"))->currentText(), "Scene recall");
  EXPECT_EQ(t.entries(keyField("led", "knx-key-3")),
            (QStringList{"Follow feedback", "Always on", "Always off"}));
  EXPECT_EQ(t.named<QComboBox>(keyField("led", "knx-key-3"))->currentText(), "Always on");
  EXPECT_EQ(t.named<QToolButton>(keyField("remove", "knx-key-3"))->toolTip(), "Remove");
  // The two stored keys cover both sets: knx-key-3 recalls a scene with its LED always on, so it
  // needs no feedback address, while knx-key-4 shows the switch and feedback addresses.
  EXPECT_EQ(shownAddresses(t, "knx-key-3"), (QStringList{"scene-group", "scene"}));
  EXPECT_EQ(shownAddresses(t, "knx-key-4"), (QStringList{"switch", "feedback"}));
  EXPECT_EQ(t.named<QLineEdit>(keyField("scene-group", "knx-key-3"))->text(), "5/0/1");
  EXPECT_EQ(t.named<QLineEdit>(keyField("scene", "knx-key-3"))->text(), "12");
  EXPECT_EQ(t.named<QLineEdit>(keyField("switch", "knx-key-4"))->text(), "4/0/1");
  EXPECT_EQ(t.named<QLineEdit>(keyField("feedback", "knx-key-4"))->placeholderText(), "1/2/3");
  // Building the dialog and filling the cards must not count as an edit, so no record may have
  // been handed out by now.
  EXPECT_TRUE(t.handed.empty());
}

// One row of the edit table. The fields replace whole top-level values of the key, so a row that
// changes one address must list the complete groups object.
struct KeyEdit {
  const char* why;
  std::function<void(LutronDialogUnderTest&)> edit;
  std::size_t key;  // its index
  Json fields;      // the key's fields after the edit, over the stored ones
};

TEST(LutronKeysTab, EachEditReachesTheOwner) {
  // Both helpers return an edit to be run later, on a dialog that does not exist yet. They capture
  // by value because their parameters are gone by then.
  const auto typed = [](QString name, QString text) {
    return [=](LutronDialogUnderTest& t) { typeOver(t.dialog, name, text); };
  };
  const auto picked = [](QString name, QString entry) {
    return [=](LutronDialogUnderTest& t) { t.pick(name, entry); };
  };
  const Json sceneGroups = {{"scene", "5/0/1"}, {"switch", "4/0/9"}};
  // The rows also fix how text is treated: a name keeps its outer spaces, while addresses and
  // scene numbers are trimmed. An emptied address stays in groups as an empty string. Scene
  // numbers are held within 1 to 64, so 0 gives 1 and 100 gives 64, and text that is no number
  // leaves the stored 12.
  const std::vector<KeyEdit> cases = {
      {"name as typed", typed(keyField("name", "knx-key-3"), " Hi "), 0, {{"name", " Hi "}}},
      {"a keypad with buttons takes the first",
       picked(keyField("device", "knx-key-3"), "Bed keypad"),
       0,
       {{"deviceId", "lutron-6"}, {"component", 2}}},
      {"a keypad without buttons keeps the component",
       picked(keyField("device", "knx-key-4"), "Guest keypad"),
       1,
       {{"deviceId", "lutron-7"}}},
      {"button", picked(keyField("button", "knx-key-3"), "3 - Goodnight"), 0, {{"component", 3}}},
      {"function", picked(keyField("function", "knx-key-4"), "Scene save"), 1, {{"function", "scene-save"}}},
      {"led", picked(keyField("led", "knx-key-4"), "Always off"), 1, {{"led", "off"}}},
      {"scene number", typed(keyField("scene", "knx-key-3"), "7"), 0, {{"scene", 7}}},
      {"scene number trimmed", typed(keyField("scene", "knx-key-3"), " 9 "), 0, {{"scene", 9}}},
      {"scene number 0 is 1", typed(keyField("scene", "knx-key-3"), "0"), 0, {{"scene", 1}}},
      {"scene number 100 is 64", typed(keyField("scene", "knx-key-3"), "100"), 0, {{"scene", 64}}},
      {"letters keep the scene number", typed(keyField("scene", "knx-key-3"), "ab"), 0, {{"scene", 12}}},
      {"scene address",
       typed(keyField("scene-group", "knx-key-3"), " 5/0/2 "),
       0,
       {{"groups", {{"scene", "5/0/2"}, {"switch", "4/0/9"}}}}},
      {"switch address emptied",
       typed(keyField("switch", "knx-key-4"), ""),
       1,
       {{"groups", {{"switch", ""}, {"feedback", "4/0/2"}}}}},
      {"feedback address",
       typed(keyField("feedback", "knx-key-4"), "4/0/3"),
       1,
       {{"groups", {{"switch", "4/0/1"}, {"feedback", "4/0/3"}}}}},
  };
  // A fresh dialog for each row keeps edits from adding up, so every row starts from the stored
  // links.
  for (const KeyEdit& c : cases) {
    SCOPED_TRACE(c.why);
    LutronDialogUnderTest t;
    onKeysTab(t);
    c.edit(t);
    // Holds for the "ab" row as well: an edit that leaves the value as it was still hands out a
    // record.
    ASSERT_FALSE(t.handed.empty());
    // The fixture goes through LutronSettings so that both sides have the same written form. The
    // whole settings are compared, not just the edited key: the button row may change
    // knxKeys[0].component to 3 and nothing else.
    Json expected = LutronSettings::fromJson(lutronLinksJson()).toJson();
    for (const auto& [key, value] : c.fields.items()) expected["knxKeys"][c.key][key] = value;
    EXPECT_EQ(t.last(), expected);
    EXPECT_EQ(t.dialog.settings().toJson(), expected);
  }
}

TEST(LutronKeysTab, TheSceneNumberFieldKeepsWhatIsTyped) {
  LutronDialogUnderTest t;
  onKeysTab(t);
  typeOver(t.dialog, keyField("scene", "knx-key-3"), "1x");
  EXPECT_EQ(t.named<QLineEdit>(keyField("scene", "knx-key-3"))->text(), "1x");
  EXPECT_EQ(t.last()["knxKeys"][0]["scene"], 1);  // "1", then "1x" keeps it
  // The clamp touches the record only. The field still reads 70 while 64 is stored, so the two may
  // differ.
  typeOver(t.dialog, keyField("scene", "knx-key-3"), "70");
  EXPECT_EQ(t.named<QLineEdit>(keyField("scene", "knx-key-3"))->text(), "70");
  EXPECT_EQ(t.last()["knxKeys"][0]["scene"], 64);
}

TEST(LutronKeysTab, FunctionAndLedShowTheirAddressesAndKeepTheHiddenOnes) {
  LutronDialogUnderTest t;
  onKeysTab(t);
  // The function swaps the switch address for the scene fields, but feedback stays because it
  // depends on the LED, which still follows it.
  t.pick(keyField("function", "knx-key-4"), "Scene recall");
  EXPECT_EQ(shownAddresses(t, "knx-key-4"), (QStringList{"scene-group", "scene", "feedback"}));
  EXPECT_EQ(t.named<QLineEdit>(keyField("scene", "knx-key-4"))->text(), "1");
  // The hidden switch address is still in the record, and showing the empty scene address adds no
  // entry for it.
  EXPECT_EQ(t.last()["knxKeys"][1]["groups"], (Json{{"switch", "4/0/1"}, {"feedback", "4/0/2"}}));
  t.pick(keyField("function", "knx-key-4"), "Switch toggle");
  EXPECT_EQ(shownAddresses(t, "knx-key-4"), (QStringList{"switch", "feedback"}));
  EXPECT_EQ(t.named<QLineEdit>(keyField("switch", "knx-key-4"))->text(), "4/0/1");
  // Now the LED hides the feedback address; its 4/0/2 must survive in groups to come back when the
  // LED follows again.
  t.pick(keyField("led", "knx-key-4"), "Always on");
  EXPECT_EQ(shownAddresses(t, "knx-key-4"), (QStringList{"switch"}));
  EXPECT_EQ(t.last()["knxKeys"][1]["groups"], (Json{{"switch", "4/0/1"}, {"feedback", "4/0/2"}}));
  t.pick(keyField("led", "knx-key-4"), "Follow feedback");
  EXPECT_EQ(t.named<QLineEdit>(keyField("feedback", "knx-key-4"))->text(), "4/0/2");
  EXPECT_EQ(t.last()["knxKeys"][1]["function"], "switch-toggle");
  EXPECT_EQ(t.last()["knxKeys"][1]["led"], "follow");
}

TEST(LutronKeysTab, AKeypadChangeOffersItsButtons) {
  LutronDialogUnderTest t;
  onKeysTab(t);
  t.pick(keyField("device", "knx-key-3"), "Bed keypad");
  EXPECT_EQ(t.entries(keyField("button", "knx-key-3")), (QStringList{"2 - Button 2", "4 - Button 4"}));
  EXPECT_EQ(t.named<QComboBox>(keyField("button", "knx-key-3"))->currentText(), "2 - Button 2");
  // With no button to take, component keeps the 2 from Bed keypad. The box has no matching entry,
  // so it selects nothing and shows its placeholder.
  t.pick(keyField("device", "knx-key-3"), "Guest keypad");
  EXPECT_EQ(t.last()["knxKeys"][0]["component"], 2);
  EXPECT_EQ(t.entries(keyField("button", "knx-key-3")), QStringList{});
  EXPECT_EQ(t.named<QComboBox>(keyField("button", "knx-key-3"))->currentIndex(), -1);
  EXPECT_EQ(t.named<QComboBox>(keyField("button", "knx-key-3"))->placeholderText(), "Choose");
  // A button added on the Devices tab is offered at once.
  t.showTab(0);
  // The buttons are offered in the order typed, not sorted. The kept component 2 selects the
  // second entry; taking the first button here would have given 5.
  typeOver(t.dialog, "lutron-device-buttons-lutron-7", "5, 2");
  onKeysTab(t);
  EXPECT_EQ(t.entries(keyField("button", "knx-key-3")), (QStringList{"5 - Button 5", "2 - Button 2"}));
  EXPECT_EQ(t.named<QComboBox>(keyField("button", "knx-key-3"))->currentText(), "2 - Button 2");
}

TEST(LutronKeysTab, AddingCountsTheLinkIdsOverBothListsAndTakesTheFirstKeypad) {
  LutronDialogUnderTest t;
  onKeysTab(t);
  QTest::mouseClick(t.named("lutron-add-key"), Qt::LeftButton);
  ASSERT_EQ(t.handed.size(), 1u);
  // The new key goes to the end of the list. Its component 1 is the first button of Hall keypad,
  // and groups starts as an empty object.
  EXPECT_EQ(t.last()["knxKeys"][2], (Json{{"id", "knx-key-5"},
                                          {"name", "Virtual key"},
                                          {"deviceId", "lutron-5"},
                                          {"component", 1},
                                          {"function", "switch-toggle"},
                                          {"led", "follow"},
                                          {"scene", 1},
                                          {"groups", Json::object()}}));
  // Lets pending events run before the new card is looked up.
  QCoreApplication::processEvents();
  EXPECT_TRUE(t.named("lutron-key-knx-key-5")->isVisible());
  EXPECT_EQ(shownAddresses(t, "knx-key-5"), (QStringList{"switch", "feedback"}));
  t.showTab(1);
  QTest::mouseClick(t.named("lutron-add-output"), Qt::LeftButton);
  // The number follows knx-key-5 although this is an output, so keys and outputs never share a
  // number here.
  EXPECT_EQ(t.last()["knxOutputs"][2]["id"], "knx-output-6");
  onKeysTab(t);
  // Removing the first key moves knx-key-4 to index 0, so later reads by index mean another key.
  QTest::mouseClick(t.named("lutron-key-remove-knx-key-3"), Qt::LeftButton);
  ASSERT_EQ(t.last()["knxKeys"].size(), 2u);
  EXPECT_EQ(t.last()["knxKeys"][0]["id"], "knx-key-4");
  QCoreApplication::processEvents();
  EXPECT_EQ(t.dialog.findChild<QWidget*>("lutron-key-knx-key-3"), nullptr);
}

TEST(LutronKeysTab, ANewKeyOnAKeypadWithoutButtonsHasComponentOneAndAnEmptyButtonBox) {
  // A keypad with no buttons and no stored links: component falls back to 1 though no such button
  // exists, and ids start at 1.
  LutronDialogUnderTest t(
      Json{{"devices", Json::array({Json{{"id", "lutron-1"}, {"name", "Guest"}, {"kind", "keypad"}}})}});
  onKeysTab(t);
  EXPECT_EQ(t.named<QLabel>("lutron-keys-empty")->text(), "No virtual key yet.");
  QTest::mouseClick(t.named("lutron-add-key"), Qt::LeftButton);
  EXPECT_EQ(t.last()["knxKeys"][0]["component"], 1);
  EXPECT_EQ(t.last()["knxKeys"][0]["id"], "knx-key-1");
  QCoreApplication::processEvents();
  EXPECT_EQ(t.named<QComboBox>(keyField("button", "knx-key-1"))->currentIndex(), -1);
  EXPECT_EQ(t.named<QComboBox>(keyField("button", "knx-key-1"))->placeholderText(), "Choose");
  EXPECT_FALSE(t.named("lutron-keys-empty")->isVisible());
}

TEST(LutronKeysTab, WithoutAKeypadTheAddButtonIsDisabledAndTheTabSaysWhy) {
  // The only device is an output, which does not count as a keypad, so the empty text differs from
  // the one shown when a keypad exists but no key does.
  LutronDialogUnderTest t(Json{{"devices", Json::array({Json{{"id", "lutron-1"}, {"kind", "output"}}})}});
  onKeysTab(t);
  EXPECT_TRUE(t.named("lutron-keys-empty")->isVisible());
  EXPECT_EQ(t.named<QLabel>("lutron-keys-empty")->text(), "Add a keypad on the Devices tab first.");
  EXPECT_FALSE(t.named<QPushButton>("lutron-add-key")->isEnabled());
}

}  // namespace lutron_keys_tab_test
