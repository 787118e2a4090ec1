// The KNX outputs tab of the Lutron dialog: the cards of the stored outputs, each edit with the
// owner's record after it, a device change clearing every address, a light that becomes a shade
// keeping its slots, adding with the link id counted over both lists, removing, and the empty texts.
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

namespace lutron_outputs_tab_test {

using namespace orbisane;
using orbisane::testing::LutronDialogUnderTest;
using orbisane::testing::lutronLinksJson;
using orbisane::testing::typeOver;

namespace {

// Compares two sides of an edit: what the card's widgets show and the settings record that the
// dialog hands to its owner. Each test makes its own LutronDialogUnderTest, which holds the stored
// links unless the test passes JSON, finds the widgets by object name, and reads the newest record
// with t.last(). The size of t.handed tells whether an action handed on one record, several or
// none. After a card is added or removed, pending events run before the test looks for it. The two
// slot tables share their last three keys, which the light-to-shade test relies on.
const QStringList kLightSlots = {"switch", "feedback", "dim", "value", "valueFeedback"};
const QStringList kShadeSlots = {"move", "stop", "dim", "value", "valueFeedback"};

// The caption above a field of a card: the label of its row.
QString captionOf(QWidget* field) {
  // Climbs from the field itself to the nearest widget that has a label as a direct child. The
  // search is limited to direct children because a deep one could find a label inside a
  // neighbouring row and give the wrong caption.
  QWidget* row = field;
  while (row != nullptr && row->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
    row = row->parentWidget();
  // Without such an ancestor the result is an empty string, so a comparison with a real caption
  // fails instead of crashing.
  return row ? row->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)->text() : QString();
}

// For "knx-output-1" and "dim" this gives "lutron-output-knx-output-1-dim". The slot part is the
// same word as the key in the stored groups, so one table serves for finding fields and for
// checking records.
QString slotName(const char* id, const QString& slot) { return QString("lutron-output-") + id + "-" + slot; }

// The slots of the table whose fields the card shows: all five of the light's or of the shade's.
QStringList shownSlots(LutronDialogUnderTest& t, const char* id) {
  // Tries the light's table first, then the shade's, and accepts a table when all its fields show.
  // The full count matters because dim, value and valueFeedback are in both: on a shade's card the
  // light pass collects those 3 of 5 and is rejected, then the shade pass collects 5.
  for (const QStringList& table : {kLightSlots, kShadeSlots}) {
    QStringList shown;
    for (const QString& slot : table) {
      auto* field = t.dialog.findChild<QLineEdit*>(slotName(id, slot));
      // isVisibleTo leaves aside whether the dialog itself is on screen, but a hidden parent
      // between the field and the dialog still counts as hidden. The outputs tab must therefore be
      // the current one before this is called.
      if (field != nullptr && field->isVisibleTo(&t.dialog)) shown << slot;
    }
    if (shown.size() == table.size()) return shown;
  }
  // Neither table is complete. The empty list equals neither table, so the caller's comparison
  // fails.
  return {};
}

}  // namespace

TEST(LutronOutputsTab, TheStoredOutputsShowAsCards) {
  LutronDialogUnderTest t;
  t.showTab(1);
  EXPECT_TRUE(t.named("lutron-outputs-list")->isVisible());
  EXPECT_EQ(t.named<QPushButton>("lutron-add-output")->text(), "Add virtual output");
  EXPECT_TRUE(t.named<QPushButton>("lutron-add-output")->isEnabled());
  EXPECT_FALSE(t.named("lutron-outputs-empty")->isVisible());
  EXPECT_TRUE(t.named("lutron-output-knx-output-1")->isVisible());
  EXPECT_EQ(t.named<QLineEdit>("lutron-output-name-knx-output-1")->text(), "Dining");
  EXPECT_EQ(t.named<QComboBox>("lutron-output-device-knx-output-1")->currentText(), "Dining lights");
  EXPECT_EQ(t.entries("lutron-output-device-knx-output-1"),
            (QStringList{"Dining lights", "Porch light", "Blind", "All blinds"}));
  EXPECT_EQ(t.named<QToolButton>("lutron-output-remove-knx-output-1")->toolTip(), "Remove");
  EXPECT_EQ(shownSlots(t, "knx-output-1"), kLightSlots);
  EXPECT_EQ(shownSlots(t, "knx-output-2"), kShadeSlots);
  const QStringList lightLabels = {"Switching (1 bit)", "Switching feedback (1 bit)",
                                   "Relative dimming (4 bit)", "Level (1 byte, %)",
                                   "Level feedback (1 byte, %)"};
  const QStringList shadeLabels = {"Move up / down (1 bit)", "Stop (1 bit)", "Relative move (4 bit)",
                                   "Position (1 byte, %)", "Position feedback (1 byte, %)"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(captionOf(t.named(slotName("knx-output-1", kLightSlots[i]))), lightLabels[i]);
    EXPECT_EQ(captionOf(t.named(slotName("knx-output-2", kShadeSlots[i]))), shadeLabels[i]);
  }
  EXPECT_EQ(t.named<QLineEdit>(slotName("knx-output-1", "switch"))->text(), "1/0/1");
  EXPECT_EQ(t.named<QLineEdit>(slotName("knx-output-1", "dim"))->text(), "1/0/3");
  // The stored groups of this output have no "value" key, while "feedback" is stored as an empty
  // string. A missing slot shows as empty text, and the sample address is a placeholder that must
  // not be taken for a stored one.
  EXPECT_EQ(t.named<QLineEdit>(slotName("knx-output-1", "value"))->text(), "");
  EXPECT_EQ(t.named<QLineEdit>(slotName("knx-output-1", "value"))->placeholderText(), "1/2/3");
  EXPECT_EQ(t.named<QLineEdit>(slotName("knx-output-2", "move"))->text(), "2/0/1");
  EXPECT_TRUE(t.handed.empty());  // showing hands nothing back
}

// One edit and its effect on a single output. An entry in fields replaces the whole value of its
// key, so a case that changes one slot has to list all the groups the output holds afterwards.
struct OutputEdit {
  const char* why;
  std::function<void(LutronDialogUnderTest&)> edit;
  std::size_t output;  // its index
  Json fields;         // the output's fields after the edit, over the stored ones
};

TEST(LutronOutputsTab, EachEditReachesTheOwner) {
  // The returned function captures by value because it runs long after typed() has returned;
  // references to its parameters would dangle by then.
  const auto typed = [](QString name, QString text) {
    return [=](LutronDialogUnderTest& t) { typeOver(t.dialog, name, text); };
  };
  const auto picked = [](QString name, QString entry) {
    return [=](LutronDialogUnderTest& t) { t.pick(name, entry); };
  };
  const Json lightGroups = {{"switch", "1/0/1"}, {"feedback", ""}, {"dim", "1/0/3"}};
  // The cases fix how text is cleaned: a name keeps its blanks, a slot loses them (" 1/0/4 " is
  // stored as "1/0/4"), and an emptied slot stays as a key with an empty string. A device change
  // is different, as it leaves an empty groups object with no keys at all.
  const std::vector<OutputEdit> cases = {
      {"name as typed", typed("lutron-output-name-knx-output-1", " Din "), 0, {{"name", " Din "}}},
      {"name emptied", typed("lutron-output-name-knx-output-1", ""), 0, {{"name", ""}}},
      {"slot trimmed",
       typed(slotName("knx-output-1", "value"), " 1/0/4 "),
       0,
       {{"groups", {{"switch", "1/0/1"}, {"feedback", ""}, {"dim", "1/0/3"}, {"value", "1/0/4"}}}}},
      {"slot emptied stays",
       typed(slotName("knx-output-1", "switch"), ""),
       0,
       {{"groups", {{"switch", ""}, {"feedback", ""}, {"dim", "1/0/3"}}}}},
      {"shade slot",
       typed(slotName("knx-output-2", "stop"), "2/0/2"),
       1,
       {{"groups", {{"move", "2/0/1"}, {"value", "2/0/4"}, {"stop", "2/0/2"}}}}},
      {"another device clears every slot",
       picked("lutron-output-device-knx-output-1", "Porch light"),
       0,
       {{"deviceId", "lutron-2"}, {"groups", Json::object()}}},
      {"a shade group",
       picked("lutron-output-device-knx-output-2", "All blinds"),
       1,
       {{"deviceId", "lutron-4"}, {"groups", Json::object()}}},
  };
  for (const OutputEdit& c : cases) {
    SCOPED_TRACE(c.why);
    // A new dialog for each case, so the expected record can start from the stored links without
    // the edits of earlier cases.
    LutronDialogUnderTest t;
    t.showTab(1);
    c.edit(t);
    ASSERT_FALSE(t.handed.empty());
    // The stored JSON goes through the settings class once, so that both sides have the form in
    // which it writes a record. The case's fields then replace those of one output, and the
    // comparison of the whole record also catches a change anywhere else.
    Json expected = LutronSettings::fromJson(lutronLinksJson()).toJson();
    for (const auto& [key, value] : c.fields.items()) expected["knxOutputs"][c.output][key] = value;
    EXPECT_EQ(t.last(), expected);
    // The dialog's own settings must agree with what it handed over, or the next edit would start
    // from a different state than the owner's.
    EXPECT_EQ(t.dialog.settings().toJson(), expected);
  }
}

TEST(LutronOutputsTab, AnotherDeviceEmptiesTheAddressFieldsAlsoWithTheSameSlots) {
  LutronDialogUnderTest t;
  t.showTab(1);
  // Makes three of the five fields non-empty (switch 1/0/1, dim 1/0/3, value 1/0/4). Both devices
  // are lights and use the same slots, so clearing the record alone could leave the old addresses
  // in the fields.
  typeOver(t.dialog, slotName("knx-output-1", "value"), "1/0/4");
  t.pick("lutron-output-device-knx-output-1", "Porch light");
  EXPECT_EQ(t.last()["knxOutputs"][0]["groups"], Json::object());
  for (const QString& slot : kLightSlots)
    EXPECT_EQ(t.named<QLineEdit>(slotName("knx-output-1", slot))->text(), "") << slot.toStdString();
  EXPECT_EQ(t.named<QComboBox>("lutron-output-device-knx-output-1")->currentText(), "Porch light");
  // Picking the current device again must hand over nothing; treated as a change, it would clear
  // the addresses.
  const std::size_t handed = t.handed.size();
  t.pick("lutron-output-device-knx-output-1", "Porch light");  // the device it has
  EXPECT_EQ(t.handed.size(), handed);
}

TEST(LutronOutputsTab, ALightThatBecomesAShadeKeepsItsSlotsAndShowsThemUnderShadeLabels) {
  LutronDialogUnderTest t;
  // This changes the kind of the device, not the output's deviceId, so the groups are not cleared.
  // What changes is the table of slots the card shows.
  t.pick("lutron-device-kind-lutron-1", "Shade");
  t.showTab(1);
  EXPECT_EQ(shownSlots(t, "knx-output-1"), kShadeSlots);
  EXPECT_EQ(t.named<QLineEdit>(slotName("knx-output-1", "dim"))->text(), "1/0/3");
  EXPECT_EQ(captionOf(t.named(slotName("knx-output-1", "dim"))), "Relative move (4 bit)");
  EXPECT_EQ(t.named<QLineEdit>(slotName("knx-output-1", "move"))->text(), "");
  // "switch" and "feedback" stay in the record although a shade's card has no field for them, and
  // "dim" appears in both tables, so its 1/0/3 is shown under the shade's caption.
  const Json stored = t.last()["knxOutputs"][0]["groups"];
  EXPECT_EQ(stored, (Json{{"switch", "1/0/1"}, {"feedback", ""}, {"dim", "1/0/3"}}));
  // Typing into a shade slot adds its key beside the light's keys and does not drop them.
  typeOver(t.dialog, slotName("knx-output-1", "move"), "1/0/9");
  EXPECT_EQ(t.last()["knxOutputs"][0]["groups"],
            (Json{{"switch", "1/0/1"}, {"feedback", ""}, {"dim", "1/0/3"}, {"move", "1/0/9"}}));
}

TEST(LutronOutputsTab, EachKeystrokeHandsARecordAndTheFieldsKeepTheirText) {
  LutronDialogUnderTest t;
  t.showTab(1);
  typeOver(t.dialog, slotName("knx-output-1", "value"), " 1/");
  // Three characters give three records. The leading blank counts too, although it trims to an
  // empty address.
  EXPECT_EQ(t.handed.size(), 3u);
  // The field keeps the blank while the record holds "1/". Writing the trimmed text back would
  // change the field under the user's cursor.
  EXPECT_EQ(t.named<QLineEdit>(slotName("knx-output-1", "value"))->text(), " 1/");
  EXPECT_EQ(t.last()["knxOutputs"][0]["groups"]["value"], "1/");
  typeOver(t.dialog, "lutron-output-name-knx-output-2", "Up ");
  EXPECT_EQ(t.named<QLineEdit>("lutron-output-name-knx-output-2")->text(), "Up ");
  EXPECT_EQ(t.last()["knxOutputs"][1]["name"], "Up ");
  // Records build on each other: the edit of the second output still carries the unfinished
  // address of the first.
  EXPECT_EQ(t.last()["knxOutputs"][0]["groups"]["value"], "1/");
}

TEST(LutronOutputsTab, AddingCountsTheLinkIdsOverBothListsAndRemovingTakesTheCard) {
  LutronDialogUnderTest t;
  t.showTab(1);
  QTest::mouseClick(t.named("lutron-add-output"), Qt::LeftButton);
  ASSERT_EQ(t.handed.size(), 1u);
  // The stored links are knx-output-1, knx-output-2, knx-key-3 and knx-key-4, so the next number
  // is 5, not 3. The new output starts on lutron-1 with no addresses.
  EXPECT_EQ(t.last()["knxOutputs"][2], (Json{{"id", "knx-output-5"},
                                             {"name", "Virtual output"},
                                             {"deviceId", "lutron-1"},
                                             {"groups", Json::object()}}));
  QCoreApplication::processEvents();
  EXPECT_TRUE(t.named("lutron-output-knx-output-5")->isVisible());
  EXPECT_EQ(t.named<QLineEdit>(slotName("knx-output-5", "switch"))->text(), "");
  QTest::mouseClick(t.named("lutron-output-remove-knx-output-1"), Qt::LeftButton);
  ASSERT_EQ(t.handed.size(), 2u);
  ASSERT_EQ(t.last()["knxOutputs"].size(), 2u);
  // Removal closes the gap, so knx-output-2 moves from index 0's successor to index 0 and the
  // added output follows it.
  EXPECT_EQ(t.last()["knxOutputs"][0]["id"], "knx-output-2");
  QCoreApplication::processEvents();
  // findChild also finds hidden widgets, so a null result means that the card has left the dialog
  // and is not merely out of sight.
  EXPECT_EQ(t.dialog.findChild<QWidget*>("lutron-output-knx-output-1"), nullptr);
  EXPECT_EQ(t.last()["knxKeys"], LutronSettings::fromJson(lutronLinksJson()).toJson()["knxKeys"]);
}

TEST(LutronOutputsTab, TheEmptyTextSaysWhyAndTheAddButtonNeedsADevice) {
  struct Case {
    const char* why;
    Json devices;
    bool canAdd;
    const char* text;
  };
  // A disabled light still counts as a device that can carry an output: the button is enabled, and
  // the text speaks of missing outputs, not of missing devices. Keypads and areas do not count.
  const Json disabledLight = Json::array({Json{{"id", "lutron-1"}, {"kind", "output"}, {"enabled", false}}});
  const Case cases[] = {
      {"no device", Json::array(), false, "Add a light or a shade on the Devices tab first."},
      {"a keypad and an area only",
       Json::array({Json{{"id", "k"}, {"kind", "keypad"}}, Json{{"id", "a"}, {"kind", "area"}}}), false,
       "Add a light or a shade on the Devices tab first."},
      {"a disabled light", disabledLight, true, "No virtual output yet."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    LutronDialogUnderTest t(Json{{"devices", c.devices}});
    t.showTab(1);
    EXPECT_TRUE(t.named("lutron-outputs-empty")->isVisible());
    EXPECT_EQ(t.named<QLabel>("lutron-outputs-empty")->text(), c.text);
    EXPECT_EQ(t.named<QPushButton>("lutron-add-output")->isEnabled(), c.canAdd);
  }
  LutronDialogUnderTest t(Json{{"devices", disabledLight}});
  t.showTab(1);
  QTest::mouseClick(t.named("lutron-add-output"), Qt::LeftButton);
  // The new output takes the disabled light as its device, as it is the one there is.
  EXPECT_EQ(t.last()["knxOutputs"][0]["deviceId"], "lutron-1");
  EXPECT_FALSE(t.named("lutron-outputs-empty")->isVisible());
}

// Removing a device on the Devices tab takes its outputs and keys in one change, and their cards.
TEST(LutronOutputsTab, RemovingADeviceTakesItsLinksAndTheirCards) {
  LutronDialogUnderTest t;
  QTest::mouseClick(t.named("lutron-device-remove-lutron-5"), Qt::LeftButton);
  // The device and both its keys go in a single record, so the owner is not handed a state in
  // which a key points to a device that is gone.
  ASSERT_EQ(t.handed.size(), 1u);
  EXPECT_EQ(t.last()["knxKeys"], Json::array());
  EXPECT_EQ(t.last()["knxOutputs"].size(), 2u);
  QTest::mouseClick(t.named("lutron-device-remove-lutron-1"), Qt::LeftButton);
  ASSERT_EQ(t.handed.size(), 2u);
  ASSERT_EQ(t.last()["knxOutputs"].size(), 1u);
  // Of the two outputs, the one on lutron-1 goes with its device and the shade's output moves up
  // to index 0.
  EXPECT_EQ(t.last()["knxOutputs"][0]["id"], "knx-output-2");
  QCoreApplication::processEvents();
  for (const char* card : {"lutron-output-knx-output-1", "lutron-key-knx-key-3", "lutron-key-knx-key-4"})
    EXPECT_EQ(t.dialog.findChild<QWidget*>(card), nullptr) << card;
  t.showTab(2);
  EXPECT_TRUE(t.named("lutron-keys-empty")->isVisible());
  EXPECT_EQ(t.named<QLabel>("lutron-keys-empty")->text(), "No virtual key yet.");
  t.showTab(1);
  EXPECT_TRUE(t.named("lutron-output-knx-output-2")->isVisible());
}

}  // namespace lutron_outputs_tab_test
