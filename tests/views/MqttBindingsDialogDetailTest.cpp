// The MQTT topic bindings dialog's detail: each field stored in place with the saved file after each,
// the rows shown by the source and the payload format, the source switched both ways keeping the
// address and datatype, a system value picked and stored as its id (and kept when the stored value is
// renamed), drop-downs that show their first option for an unlisted value and store nothing, the text
// typed for each binding kept while the dialog is open, and Cancel keeping the edits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTest>

#include "models/ValueStoreSettings.h"
#include "views/MqttClientPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/KnxAddressField.h"
#include "views/controls/KnxAddressSuggestionModel.h"
#include "views/forms/ListForm.h"

namespace mqtt_bindings_dialog_detail_test {

using namespace orbisane;
using orbisane::testing::mqttBindingJson;
using orbisane::testing::typeOver;

namespace {

// Object names by which the tests find the dialog's editors. They have to equal the names the
// dialog gives its widgets, or the lookup finds nothing.
constexpr const char* kTopic = "mqtt-binding-topic";
constexpr const char* kDirection = "mqtt-binding-direction";
constexpr const char* kQos = "mqtt-binding-qos";
constexpr const char* kSource = "mqtt-binding-source-kind";
constexpr const char* kValue = "mqtt-binding-value-id";
constexpr const char* kAddress = "mqtt-binding-group-address";
constexpr const char* kDpt = "mqtt-binding-dpt";
constexpr const char* kPayload = "mqtt-binding-payload-format";
constexpr const char* kJsonPath = "mqtt-binding-json-path";

// Builds a new value on each call, so a test can change its copy and call again for the unedited
// list to compare with.
Json twoBindings() {
  return Json{
      {"enabled", true},
      {"bindings", Json::array({mqttBindingJson("b1", "home/t1"), mqttBindingJson("b2", "home/t2")})}};
}

// Adds steps for the detail's editors to the pane fixture, which supplies open, configure, the
// dialog and the held and saved lists. The members are public because the edit functions of
// EditCase call them from outside the class.
class MqttBindingDetailTest : public orbisane::testing::MqttClientPane {
 public:
  // Picks by the entry's full text, case included. A failed ASSERT leaves only this helper, not
  // the test that called it. Setting the index that is already current emits no change, so this
  // cannot stand for picking the entry shown.
  void pickIn(const char* name, const QString& entry) {
    auto* box = inDialog<QComboBox>(name);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->findText(entry), -1) << entry.toStdString();
    box->setCurrentIndex(box->findText(entry));
  }
  // isVisible is true only when the parents are shown as well, so the dialog must be open. A
  // missing widget counts as not shown instead of failing the test.
  bool shownInDialog(const char* name) {
    QWidget* widget = dialog->findChild<QWidget*>(name);
    return widget != nullptr && widget->isVisible();
  }
  QString comboText(const char* name) { return inDialog<QComboBox>(name)->currentText(); }
};

// One edit and its whole expected effect: key is the single field of the selected binding that may
// change, and value is what it must hold. The edit takes the fixture, so the table can be built
// before a dialog exists.
struct EditCase {
  const char* why;
  std::function<void(MqttBindingDetailTest&)> edit;
  const char* key;
  Json value;
};

TEST_F(MqttBindingDetailTest, EachFieldStoresItsValueInPlace) {
  // Both makers return closures that copy the name and text pointers. These point to string
  // literals, which live for the whole program, so the closures may run after the maker has
  // returned.
  const auto typed = [](const char* name, const char* text) {
    return [=](MqttBindingDetailTest& t) { typeOver(*t.dialog, name, text); };
  };
  const auto picked = [](const char* name, const char* entry) {
    return [=](MqttBindingDetailTest& t) { t.pickIn(name, entry); };
  };
  // Text is expected exactly as typed, with the spaces around the topic kept. The QoS is expected
  // as the number 2 or 1, not as the entry's text, and the other picks as the stored word behind
  // the entry.
  const std::vector<EditCase> cases = {
      {"topic", typed(kTopic, " home/kitchen/temp "), "topic", " home/kitchen/temp "},
      {"topic emptied", typed(kTopic, ""), "topic", ""},
      {"publish", picked(kDirection, "Publish (value -> topic)"), "direction", "publish"},
      {"QoS 2 as a number", picked(kQos, "2 - Exactly once"), "qos", 2},
      {"QoS 1 as a number", picked(kQos, "1 - At least once"), "qos", 1},
      {"system value source", picked(kSource, "System Value (Modbus/Zigbee/etc.)"), "sourceKind",
       "system-value"},
      {"group address", typed(kAddress, "1/2/3"), "groupAddress", "1/2/3"},
      {"datatype free text", typed(kDpt, "DPST-9-1"), "dpt", "DPST-9-1"},
      {"payload json-path", picked(kPayload, "JSON (dot path, e.g. state.temperature)"), "payloadFormat",
       "json-path"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.why);
    open(twoBindings());
    configure();
    // The second binding is edited, so a write that went to the first one by mistake would show in
    // the comparison.
    dialog->list().select(1);
    c.edit(*this);
    // The whole list is compared, not just the edited field. Picking the system value source, for
    // example, must leave the group address and datatype of "b2" and all of "b1" as they were.
    Json expected = twoBindings()["bindings"];
    expected[1][c.key] = c.value;
    EXPECT_EQ(heldList(), expected);
    EXPECT_EQ(savedList(), expected);
    // Storing an edit must not move the selection back to the first binding.
    EXPECT_EQ(dialog->selectedId(), "b2");
  }
}

TEST_F(MqttBindingDetailTest, TheRowsShownFollowTheSourceAndThePayloadFormat) {
  open(twoBindings());
  configure();
  EXPECT_TRUE(shownInDialog(kAddress));
  EXPECT_TRUE(shownInDialog(kDpt));
  EXPECT_TRUE(shownInDialog("knx-address-browse") || dialog->findChild<QWidget*>("knx-address-browse"));
  EXPECT_FALSE(shownInDialog(kValue));
  EXPECT_FALSE(shownInDialog(kJsonPath));
  EXPECT_EQ(inDialog<QLineEdit>(kAddress)->placeholderText(), "1/1/1");
  EXPECT_EQ(inDialog<QLineEdit>(kDpt)->placeholderText(), "1.001");
  // The payload format alone governs the JSON path row, while the source swaps the value row with
  // the address and datatype rows.
  pickIn(kPayload, "JSON (dot path, e.g. state.temperature)");
  EXPECT_TRUE(shownInDialog(kJsonPath));
  EXPECT_EQ(inDialog<QLineEdit>(kJsonPath)->placeholderText(), "state.temperature");
  typeOver(*dialog, kJsonPath, "state.temperature");
  EXPECT_EQ(savedList()[0]["jsonPath"], "state.temperature");
  pickIn(kSource, "System Value (Modbus/Zigbee/etc.)");
  EXPECT_TRUE(shownInDialog(kValue));
  EXPECT_FALSE(shownInDialog(kAddress));
  EXPECT_FALSE(shownInDialog(kDpt));
}

TEST_F(MqttBindingDetailTest, TheGroupAddressSuggestsTheImportedAddressesAndStoresAPick) {
  open(twoBindings());
  configure();
  // The suggestions open on focus, and a widget gets keyboard focus only in an active window, so
  // the dialog has to be exposed and activated first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  auto* field = dialog->findChild<views::KnxAddressField*>();
  ASSERT_NE(field, nullptr);
  // Returns the keys of the rows in order, or an empty list when the popup is hidden, so a closed
  // popup cannot pass for one with matches.
  const auto suggested = [field] {
    QStringList keys;
    if (!field->suggestionList()->isVisible()) return keys;
    const QAbstractItemModel* rows = field->suggestionView()->model();
    for (int row = 0; row < rows->rowCount(); ++row)
      keys << rows->index(row, 0).data(views::KnxAddressSuggestionModel::KeyRole).toString();
    return keys;
  };
  QLineEdit* edit = inDialog<QLineEdit>(kAddress);
  edit->setFocus();
  // Focus alone, before any key is pressed, offers both addresses.
  EXPECT_EQ(suggested(), (QStringList{"knx-address-suggestion-0/4/116", "knx-address-suggestion-1/1/1"}));
  // The spaces around the word and its case do not matter. The address 0/4/116 has no letters, so
  // the match comes from other text that belongs to it.
  QTest::keyClicks(edit, " BOIL ");
  EXPECT_EQ(suggested(), (QStringList{"knx-address-suggestion-0/4/116"}));
  QListView* view = field->suggestionView();
  // An item view takes its mouse events on the viewport, and visualRect is given in the viewport's
  // coordinates, so the click goes there.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(view->model()->index(0, 0)).center());
  // The pick replaces the search text in the field as well as storing the address.
  EXPECT_EQ(edit->text(), "0/4/116");
  EXPECT_EQ(savedList()[0]["groupAddress"], "0/4/116");
}

TEST_F(MqttBindingDetailTest, SwitchingTheSourceBothWaysKeepsTheTypedAddressAndDatatype) {
  open(twoBindings());
  configure();
  typeOver(*dialog, kAddress, "3/1/7");
  typeOver(*dialog, kDpt, "9.001");
  // The address and datatype rows are hidden from here until the source is switched back, and a
  // value is picked meanwhile, so keeping the first two does not depend on their rows being shown.
  pickIn(kSource, "System Value (Modbus/Zigbee/etc.)");
  pickIn(kValue, "Value Store - Mode");
  pickIn(kSource, "KNX Group Address");
  EXPECT_EQ(inDialog<QLineEdit>(kAddress)->text(), "3/1/7");
  EXPECT_EQ(inDialog<QLineEdit>(kDpt)->text(), "9.001");
  const Json saved = savedList()[0];
  EXPECT_EQ(saved["sourceKind"], "knx");
  EXPECT_EQ(saved["groupAddress"], "3/1/7");
  EXPECT_EQ(saved["dpt"], "9.001");
  // The value id stays too. Each source keeps its own fields, and sourceKind alone tells which of
  // them is in use.
  EXPECT_EQ(saved["valueId"], "value-store:sv-2");
}

TEST_F(MqttBindingDetailTest, ASystemValueIsStoredAsItsIdAndKeptWhenTheStoredValueIsRenamed) {
  open(twoBindings());
  configure();
  pickIn(kSource, "System Value (Modbus/Zigbee/etc.)");
  auto* values = inDialog<QComboBox>(kValue);
  EXPECT_EQ(values->itemText(0), "Choose a system value");
  EXPECT_EQ(comboText(kValue), "Choose a system value");
  EXPECT_NE(values->findText("Value Store - Setpoint"), -1);
  // One entry more than the options handed to the dialog, for the "Choose a system value" entry at
  // the top.
  EXPECT_EQ(values->count(), static_cast<int>(asked->systemValueOptions.size()) + 1);
  pickIn(kValue, "Value Store - Setpoint");
  EXPECT_EQ(savedList()[0]["valueId"], "value-store:sv-1");
  // Picking the top entry clears the choice: it stores an empty id, not its own text.
  pickIn(kValue, "Choose a system value");
  EXPECT_EQ(savedList()[0]["valueId"], "");
  pickIn(kValue, "Value Store - Setpoint");
  // The dialog is destroyed before the store changes, so the one opened below has to build its
  // entries from the new names.
  dialog.reset();

  ValueStoreSettings store = state.engines.valueStore;
  std::vector<StoredValue> renamed = store.values();
  // Only the name changes and the id stays, so the binding's "value-store:sv-1" still points to
  // this value. The entry at index 0 is the one called "Setpoint" until now.
  renamed[0] = renamed[0].with(&StoredValue::name, std::string("Thermostat"));
  state.updateEngine(&EngineBlockHolders::valueStore, store.with(&ValueStoreSettings::values, renamed),
                     SaveRule::Autosave);
  configure();
  // The entry is found by the stored id and shows the new name, while the file keeps the id it
  // had.
  EXPECT_EQ(comboText(kValue), "Value Store - Thermostat");
  EXPECT_EQ(inDialog<QComboBox>(kValue)->findText("Value Store - Setpoint"), -1);
  const Json saved = savedList()[0];
  EXPECT_EQ(saved["valueId"], "value-store:sv-1");
}

TEST_F(MqttBindingDetailTest, UnlistedValuesShowTheFirstOptionAndAreKeptUntilAPick) {
  Json client = twoBindings();
  // A reference into client, so the lines below change the list that is opened and later compared
  // with.
  Json& odd = client["bindings"][0];
  odd["direction"] = "both";
  odd["sourceKind"] = "system-value";
  odd["valueId"] = "modbus:gone:value";
  odd["payloadFormat"] = "xml";
  // The second binding has a source that the drop-down does not list, next to a listed QoS, so a
  // fallback and a normal value are seen in one detail.
  client["bindings"][1]["sourceKind"] = "modbus";
  client["bindings"][1]["qos"] = 2;
  open(client);
  configure();
  EXPECT_EQ(comboText(kDirection), "Subscribe (topic -> value)");
  EXPECT_EQ(comboText(kSource), "System Value (Modbus/Zigbee/etc.)");
  EXPECT_EQ(comboText(kValue), "Choose a system value");
  EXPECT_EQ(comboText(kPayload), "Raw value");
  EXPECT_EQ(inDialog<QComboBox>(kDirection)->count(), 2) << "no entry of its own";
  EXPECT_TRUE(shownInDialog(kValue)) << "the rows follow the stored source";
  EXPECT_FALSE(shownInDialog(kJsonPath));
  // Any other source shows as the first option, with the group address and datatype.
  dialog->list().select(1);
  EXPECT_EQ(comboText(kSource), "KNX Group Address");
  EXPECT_EQ(comboText(kQos), "2 - Exactly once");
  EXPECT_TRUE(shownInDialog(kAddress));
  EXPECT_FALSE(shownInDialog(kValue));
  dialog->list().select(0);
  settle();
  // Filling the editors for both bindings, with fallbacks in several of them, must not count as an
  // edit. If it did, merely looking at a binding would replace its stored values by the first
  // options.
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(heldList(), client["bindings"]);
  // Picking the entry shown stores it.
  auto* direction = inDialog<QComboBox>(kDirection);
  // Entry 0 is already current, so setting the index would emit nothing. The test sends activated
  // itself, the signal Qt gives when a user picks an entry even if it is the one shown.
  emit direction->activated(0);
  EXPECT_EQ(heldList()[0]["direction"], "subscribe");
  // Storing one field leaves the other unlisted values of the binding alone.
  EXPECT_EQ(heldList()[0]["valueId"], "modbus:gone:value");
}

TEST_F(MqttBindingDetailTest, TheTextTypedForEachBindingStaysWithItWhileTheDialogIsOpen) {
  open(twoBindings());
  configure();
  typeOver(*dialog, kTopic, "first/typed");
  // An unfinished address on purpose: it must be kept and saved as typed, not dropped or
  // completed.
  typeOver(*dialog, kAddress, "1/1/");
  dialog->list().select(1);
  EXPECT_EQ(inDialog<QLineEdit>(kTopic)->text(), "home/t2");
  typeOver(*dialog, kTopic, "second/typed");
  dialog->list().select(0);
  EXPECT_EQ(inDialog<QLineEdit>(kTopic)->text(), "first/typed");
  EXPECT_EQ(inDialog<QLineEdit>(kAddress)->text(), "1/1/");
  dialog->list().select(1);
  // Coming back a second time shows that both bindings keep their text, not just the one edited
  // first.
  EXPECT_EQ(inDialog<QLineEdit>(kTopic)->text(), "second/typed");
  const Json saved = savedList();
  EXPECT_EQ(saved[0]["topic"], "first/typed");
  EXPECT_EQ(saved[0]["groupAddress"], "1/1/");
  EXPECT_EQ(saved[1]["topic"], "second/typed");
}

TEST_F(MqttBindingDetailTest, TheRowFollowsTheTopicAsItIsTyped) {
  open(twoBindings());
  configure();
  typeOver(*dialog, kTopic, "");
  auto* list = dialog->findChild<QListWidget*>("mqtt-bindings-list");
  ASSERT_NE(list, nullptr);
  // An empty topic is shown as the word "binding" after the position, which counts from 1.
  EXPECT_EQ(list->item(0)->text(), "1-binding");
  typeOver(*dialog, kTopic, "x/y");
  EXPECT_EQ(list->item(0)->text(), "1-x/y");
}

TEST_F(MqttBindingDetailTest, CancelAfterEditsLeavesThemInTheProject) {
  open(twoBindings());
  configure();
  typeOver(*dialog, kTopic, "kept/topic");
  pickIn(kQos, "1 - At least once");
  // Edits are stored as they are made, so Cancel only closes the dialog and has nothing to take
  // back.
  click("mqtt-bindings-cancel");
  EXPECT_FALSE(dialog->isVisible());
  const Json saved = savedList();
  EXPECT_EQ(saved[0]["topic"], "kept/topic");
  EXPECT_EQ(saved[0]["qos"], 1);
}

TEST_F(MqttBindingDetailTest, BindingsToAKnxAddressAndToAStoredValueReachTheSavedFile) {
  open();
  configure();
  // The list starts empty, so the first binding comes from the button in the empty detail and the
  // second from the list's own button. A new binding is selected at once, so the typing after each
  // click goes to it.
  click("mqtt-bindings-add-first");
  typeOver(*dialog, kTopic, "home/hall/light");
  typeOver(*dialog, kAddress, "1/1/1");
  click("mqtt-bindings-add");
  typeOver(*dialog, kTopic, "home/setpoint");
  pickIn(kDirection, "Publish (value -> topic)");
  pickIn(kSource, "System Value (Modbus/Zigbee/etc.)");
  pickIn(kValue, "Value Store - Setpoint");
  const Json saved = savedList();
  ASSERT_EQ(saved.size(), 2U);
  EXPECT_EQ(saved[0]["topic"], "home/hall/light");
  // The source of the first binding was never picked, so this is the default of a new binding.
  EXPECT_EQ(saved[0]["sourceKind"], "knx");
  EXPECT_EQ(saved[0]["groupAddress"], "1/1/1");
  EXPECT_EQ(saved[1]["topic"], "home/setpoint");
  EXPECT_EQ(saved[1]["direction"], "publish");
  EXPECT_EQ(saved[1]["sourceKind"], "system-value");
  EXPECT_EQ(saved[1]["valueId"], "value-store:sv-1");
}

}  // namespace

}  // namespace mqtt_bindings_dialog_detail_test
