/*
 * Drives the properties form of a state-action object as a user would, and compares what the
 * controls show with what the open project holds (bag) and what was saved. A test opens a project,
 * selects an object, then picks, pastes or clicks. Showing the form must leave stored values
 * alone, even unknown ones; the exception is an empty Zigbee or Modbus value id, which is bound to
 * the first value once its pick is shown. An action for a modal dialog has to be queued before the
 * click that opens it.
 */
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "support/DueActions.h"
#include "views/CanvasWindowFixture.h"
#include "views/DeviceFormPaneFixture.h"
#include "views/PreviewImageSupport.h"
#include "views/RecordedPreview.h"
#include "views/devices/FeedbackStatesEditorDialog.h"
#include "views/forms/ListForm.h"

namespace state_action_properties_form_test {

using namespace orbisane;
using namespace orbisane::testing;

namespace {

// Two Zigbee devices with values (and one without) and two Modbus devices on RS485 and TCP.
Json valueSourcesProject() {
  // Motion's value id is empty, which is why the device list in the tests leaves it out. Pump
  // comes ahead of Meter, so its Speed is the first Modbus value.
  Json project = canvasProjectMap();
  project["zigbee"] = Json::parse(R"({"devices":[
      {"id":"d1","name":"Hall","kind":"switch","twoGang":true,"onOffValueId":"zigbee:h.onOff",
       "onOff2ValueId":"zigbee:h.onOff2"},
      {"id":"d2","name":"Motion","kind":"motion-sensor","occupancyValueId":""},
      {"id":"d4","name":"Climate","kind":"temp-humidity-sensor","temperatureValueId":"zigbee:c.t",
       "humidityValueId":"zigbee:c.h"}]})");
  project["rs485"] = Json::parse(R"({"modbusDevices":[{"id":"m1","name":"Pump","slaveId":1,
      "datapoints":[{"name":"Speed","valueId":"system:pump.speed"},{"name":"Flow","valueId":"system:pump.flow"}]}]})");
  project["modbusTcp"] = Json::parse(R"({"modbusDevices":[{"id":"m2","name":"Meter","slaveId":3,
      "datapoints":[{"name":"Power","valueId":"system:meter.power"}]}]})");
  return project;
}

Json stateAction(const std::string& id, Json properties) {
  Json object = {{"id", id}, {"pageId", "page-1"}, {"type", "state-action"}, {"label", id}, {"x", 100},
                 {"y", 100}, {"objectWidth", 96},  {"objectHeight", 64},     {"scale", 1.0}};
  // Copied last, so a case can override a default above by naming its key.
  for (const auto& [key, value] : properties.items()) object[key] = value;
  return object;
}

Json feedback(const std::string& id, const std::string& name) {
  return {{"id", id}, {"name", name}, {"threshold", 0}, {"text", name}};
}

class StateActionFormTest : public SavedDeviceFormPaneTest {
 protected:
  void SetUp() override {
    // The library is replaced through a static call, so its content can outlast a test; this gives
    // each test here the same start.
    CustomClipartLibrary::replace(nullptr);
    stem = "state-action-properties";
  }
  // The project with these state actions (and nothing else changed); saved, nothing selected.
  void openWith(std::vector<Json> objects) {
    Json project = valueSourcesProject();
    for (Json& object : objects) project["objects"].push_back(std::move(object));
    open(project);
  }
};

// Runs `act` on the modal dialog of type T once it is open (the caller then presses what opens it); the
// test fails when it ends before the dialog opened (support/DueActions.h).
template <class T>
void onModal(std::function<void(T&)> act) {
  // The zero timer fires once an event loop runs again, which is the dialog's own loop after the
  // caller's click. That click returns only when the dialog has closed, so queueing this
  // afterwards would be too late. The due marker is made here, while the test is still running.
  QTimer::singleShot(0, [act, due = orbisane::testing::dueAction("the action on the modal dialog")] {
    if (!orbisane::testing::isDue(due)) return;  // its test has ended
    // Marked before the check, so a wrong or missing dialog is reported by the assertion and not
    // as an action that never ran.
    orbisane::testing::markRan(due);
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    // This leaves the lambda alone; the test itself goes on.
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
}

}  // namespace

TEST_F(StateActionFormTest, ShowingTheFormOfStoredValuesOutsideTheOptionsWritesNothing) {
  openWith(
      {stateAction("plain", {}),
       stateAction("odd", {{"stateActionType", "Sparkle"},
                           {"protocol", "Internal"},
                           {"labelPosition", "Middle"},
                           {"mirror", "Sideways"},
                           {"imageFitting", "Stretch"},
                           {"fontFamily", "Papyrus"},
                           {"systemCommandId", "no-such-command"}}),
       stateAction("stale", {{"protocol", "Zigbee"}, {"systemObjectSourceId", "system:zigbee:gone"}}),
       stateAction("foreign", {{"dataSource", "Modbus"}, {"systemObjectSourceId", "system:zigbee:c.t"}})});
  // One more as the add menu makes it, with its two states.
  const std::string made = add("state-action");
  // Adding is an edit of its own, so it is saved before the bytes to compare with are taken.
  state.saveNow();
  const std::string before = bytes();
  for (const std::string& id :
       {std::string("plain"), std::string("odd"), std::string("stale"), std::string("foreign"), made}) {
    reselect(id);
    // Gives deferred work a chance to run, so that a late write is caught as well.
    settle();
  }
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(savedProject(), ProjectFileService::parse(before));
  // Stricter than the comparison above: a rewrite that parses to an equal project would still fail
  // here.
  EXPECT_EQ(bytes(), before) << "byte for byte";

  select("odd");
  EXPECT_EQ(choice("type"), "Sparkle");
  EXPECT_EQ(choice("data-source"), "Internal");
  EXPECT_EQ(choice("mirror"), "Sideways");
  EXPECT_EQ(choice("image-fitting"), "Stretch");
  EXPECT_EQ(choice("font-family"), "Papyrus");
  // An unknown type shows neither the Text-only nor the Graphic-only fields.
  EXPECT_EQ(shownOf({"extra-text", "alignment", "label-position", "knx-data-type", "value-address"}),
            (std::vector<std::string>{"knx-data-type", "value-address"}));
  // An unknown command id reads as no action, so there is nothing to clear either.
  EXPECT_EQ(control<QLabel>("action")->text(), "No action selected");
  EXPECT_FALSE(shown("clear-action"));
}

TEST_F(StateActionFormTest, TheDataSourceIsReadFromProtocolFirstAndWrittenToBothKeys) {
  // protocol goes before dataSource, so the first case shows Zigbee despite its KNX; with neither
  // key the source is KNX. Zigbee and Modbus show the device pick, the other two the KNX type and
  // address.
  struct Case {
    Json stored;
    QString shownSource;
    std::vector<std::string> rows;
  };
  const std::vector<std::string> all = {"device", "system-object", "knx-data-type", "value-address"};
  const std::vector<Case> cases = {
      {{{"protocol", "Zigbee"}, {"dataSource", "KNX"}, {"systemObjectSourceId", "system:zigbee:c.h"}},
       "Zigbee",
       {"device", "system-object"}},
      {{{"dataSource", "Modbus"}, {"systemObjectSourceId", "system:pump.flow"}},
       "Modbus",
       {"device", "system-object"}},
      {Json::object(), "KNX", {"knx-data-type", "value-address"}},
      {{{"protocol", "Internal"}}, "Internal", {"knx-data-type", "value-address"}},
  };
  std::vector<Json> objects;
  // The ids follow the case index, so s3 below is the Internal one.
  for (std::size_t i = 0; i < cases.size(); ++i)
    objects.push_back(stateAction("s" + std::to_string(i), cases[i].stored));
  openWith(objects);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    reselect("s" + std::to_string(i));
    EXPECT_EQ(choice("data-source"), cases[i].shownSource);
    EXPECT_EQ(shownOf(all), cases[i].rows);
  }
  EXPECT_FALSE(state.isDirty);
  reselect("s3");
  choose("data-source", "Modbus");
  EXPECT_EQ(bag("s3")["dataSource"], "Modbus");
  EXPECT_EQ(bag("s3")["protocol"], "Modbus");
  // An empty value id binds the first value of the first device once the pick is shown.
  settle();
  // s3 had no value id at all, which is treated like an empty one.
  EXPECT_EQ(bag("s3")["systemObjectSourceId"], "system:pump.speed");
  EXPECT_EQ(saved("s3")["systemObjectSourceId"], "system:pump.speed");
}

TEST_F(StateActionFormTest, TheZigbeeAndModbusPickShowStaleIdsAndBindADevicesFirstValue) {
  openWith({stateAction("z", {{"protocol", "Zigbee"}, {"systemObjectSourceId", "system:zigbee:c.h"}}),
            stateAction("stale", {{"protocol", "Modbus"}, {"systemObjectSourceId", "system:gone"}}),
            stateAction("empty", {{"protocol", "Zigbee"}, {"systemObjectSourceId", ""}})});
  select("z");
  EXPECT_EQ(entries("device"), (QStringList{"Hall", "Climate"}));
  // The object holds just the value id, and the device follows from it: c.h belongs to Climate.
  EXPECT_EQ(choice("device"), "Climate");
  EXPECT_EQ(entries("system-object"), (QStringList{"Temperature", "Humidity"}));
  EXPECT_EQ(choice("system-object"), "Humidity");
  // The old value belongs to Climate, so changing the device binds Hall's first value at once.
  choose("device", "Hall");
  EXPECT_EQ(bag("z")["systemObjectSourceId"], "system:zigbee:h.onOff");
  EXPECT_EQ(entries("system-object"), (QStringList{"Gang 1", "Gang 2"}));
  choose("system-object", "Gang 2");
  EXPECT_EQ(bag("z")["systemObjectSourceId"], "system:zigbee:h.onOff2");

  reselect("stale");
  // No device has this id, so the first one is shown while the stored value gets an entry of its
  // own.
  EXPECT_EQ(choice("device"), "Pump");
  EXPECT_EQ(choice("system-object"), "system:gone (not found)");
  EXPECT_EQ(bag("stale")["systemObjectSourceId"], "system:gone") << "kept until the user picks";
  // Even a new data source leaves the unknown id in place, unlike the empty id further down, which
  // is filled.
  choose("data-source", "Zigbee");
  EXPECT_EQ(choice("system-object"), "system:gone (not found)");
  EXPECT_EQ(bag("stale")["systemObjectSourceId"], "system:gone");

  reselect("empty");
  EXPECT_EQ(bag("empty")["systemObjectSourceId"], "system:zigbee:h.onOff") << "the first value, once";
}

TEST_F(StateActionFormTest, WithoutDevicesThePickShowsItsLineAndKeepsTheValue) {
  // The plain project has no value sources, so a line of text takes the place of the pick. With no
  // first value to bind, even "m", which has no id, stays unchanged.
  Json project = canvasProjectMap();
  project["objects"].push_back(
      stateAction("z", {{"protocol", "Zigbee"}, {"systemObjectSourceId", "system:x"}}));
  project["objects"].push_back(stateAction("m", {{"protocol", "Modbus"}}));
  open(project);
  select("z");
  EXPECT_EQ(control<QLabel>("device-none")->text(),
            "No Zigbee devices paired yet - pair one from the Zigbee interface first.");
  EXPECT_FALSE(shown("system-object"));
  reselect("m");
  EXPECT_EQ(control<QLabel>("device-none")->text(),
            "No Modbus RTU devices configured yet - add one from the RS485/RS232 interface first.");
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(bag("z")["systemObjectSourceId"], "system:x");
}

TEST_F(StateActionFormTest, ImageDisplayNamesTheStateTheCanvasShowsAndWritesBothKeys) {
  // The second "a" takes the first one's place in the drop-down, so "3 - Again" comes ahead of "2
  // - State_1". The leading number counts from one, while the name made for an unnamed state
  // counts from zero.
  const Json states =
      Json::array({feedback("a", "Off"), feedback("b", ""), feedback("a", "Again"), feedback("c", "On")});
  openWith({stateAction(
                "s", {{"feedbackStates", states}, {"previewStateId", "nope"}, {"imageDisplayState", "On"}}),
            stateAction("none", {})});
  select("s");
  EXPECT_EQ(entries("image-display"), (QStringList{"3 - Again", "2 - State_1", "4 - On"}));
  // The id "nope" matches nothing, so the name "On" decides.
  EXPECT_EQ(choice("image-display"), "4 - On");
  // The button counts the stored states, duplicate ids included, so it says 4 where the drop-down
  // has three entries.
  EXPECT_EQ(control<QPushButton>("configure-states")->text(), "Configure States (4)");
  choose("image-display", "2 - State_1");
  EXPECT_EQ(bag("s")["previewStateId"], "b");
  // The stored, empty name is written, not the State_1 made up for display.
  EXPECT_EQ(bag("s")["imageDisplayState"], "");
  choose("image-display", "3 - Again");
  EXPECT_EQ(bag("s")["previewStateId"], "a");
  EXPECT_EQ(bag("s")["imageDisplayState"], "Off") << "the name of the first state with that id";
  reselect("none");
  EXPECT_EQ(control<QPushButton>("configure-states")->text(), "Configure States (0)");
  EXPECT_FALSE(shown("image-display"));
}

TEST_F(StateActionFormTest, NumberFieldsClampAndFallBack) {
  openWith({stateAction("s", {})});
  select("s");
  struct Case {
    std::string field;
    std::string key;
    QString typed;
    Json stored;
  };
  // The order matters: "abc" comes after -99, so its 0 is the fallback and not the -50 left from
  // before, and "x" gives 12 after a stored 200. Numbers out of range are clamped; 12.5 is not a
  // whole number and falls back to 0.
  const std::vector<Case> cases = {
      {"label-offset", "labelOffsetY", "80", 50}, {"label-offset", "labelOffsetY", "-99", -50},
      {"label-offset", "labelOffsetY", "abc", 0}, {"rotation", "rotation", "-90", -90},
      {"rotation", "rotation", "12.5", 0},        {"font-size", "fontSize", "300", 200},
      {"font-size", "fontSize", "x", 12}};
  for (const Case& c : cases) {
    paste(c.field, c.typed);
    EXPECT_EQ(bag("s")[c.key], c.stored) << c.field << " " << c.typed.toStdString();
    // The field keeps what was typed; the correction goes into the stored value.
    EXPECT_EQ(text(c.field), c.typed);
  }
}

TEST_F(StateActionFormTest, TypeSwitchesTheTextAndGraphicFieldsWithoutResettingThem) {
  openWith({stateAction("s", {{"labelPosition", "Top"}})});
  select("s");
  const std::vector<std::string> modeRows = {"extra-text", "alignment", "label-position"};
  // Without a stored type the form shows the Graphic fields.
  EXPECT_EQ(shownOf(modeRows), (std::vector<std::string>{"label-position"}));
  choose("type", "Text");
  EXPECT_EQ(shownOf(modeRows), (std::vector<std::string>{"extra-text", "alignment"}));
  // The field is hidden now, but its value stays for a switch back.
  EXPECT_EQ(bag("s")["labelPosition"], "Top");
  paste("extra-text", "Now {value}");
  EXPECT_EQ(saved("s")["extraText"], "Now {value}");
}

TEST_F(StateActionFormTest, TheActionRowOpensThePickerAndClears) {
  openWith({stateAction("s", {})});
  select("s");
  onModal<QDialog>([](QDialog& picker) { picker.reject(); });
  QTest::mouseClick(control<QPushButton>("edit-action"), Qt::LeftButton);
  settle();
  EXPECT_FALSE(state.isDirty) << "opening and closing the picker writes nothing";
  auto edits = FieldEdits{{"systemCommandId", "knx-send-4-bit-dpt-3"}, {"systemCommandCategory", "knx"}};
  // The command is set on the project directly, past the picker, and the object is selected again
  // before the form is read.
  state.updateObject("s", edits);
  select("s");
  settle();
  EXPECT_EQ(control<QLabel>("action")->text(), "Write KNX 4-bit Control (DPT 3)");
  QTest::mouseClick(control<QPushButton>("clear-action"), Qt::LeftButton);
  EXPECT_EQ(bag("s")["systemCommandId"], nullptr);
  EXPECT_EQ(bag("s")["systemCommandCategory"], nullptr);
  // The parameters are emptied along with the command, so values meant for the old one don't stay
  // behind.
  EXPECT_EQ(bag("s")["commandParameters"], Json::object());
  EXPECT_FALSE(shown("clear-action"));
  EXPECT_EQ(control<QLabel>("action")->text(), "No action selected");
}

// Configure States opens the editor; adding, cloning and naming a state, then OK, shows the new count
// and saves the states in their key order.
TEST_F(StateActionFormTest, TheStatesEditorChangesTheStatesAndTheCountFollows) {
  openWith(
      {stateAction("s", {{"feedbackStates", Json::array({feedback("a", "Off"), feedback("b", "On")})}})});
  select("s");
  onModal<views::devices::FeedbackStatesEditorDialog>([](views::devices::FeedbackStatesEditorDialog& editor) {
    // The order of the clicks counts: two states become three with State_2, then four with the
    // clone, and by then selectedId names the clone.
    QTest::mouseClick(editor.findChild<QToolButton*>("feedback-states-add"), Qt::LeftButton);
    QTest::mouseClick(editor.findChild<QToolButton*>("feedback-states-clone"), Qt::LeftButton);
    const std::string id = *editor.selectedId();
    auto* name = editor.findChild<QLineEdit*>(QString::fromStdString("feedback-state-" + id + "-name"));
    // insert replaces the selection; without it "Alarm" would be added to the name already there.
    name->selectAll();
    name->insert("Alarm");
    QTest::mouseClick(editor.findChild<QPushButton*>("feedback-states-done"), Qt::LeftButton);
  });
  QTest::mouseClick(control<QPushButton>("configure-states"), Qt::LeftButton);
  settle();
  EXPECT_EQ(control<QPushButton>("configure-states")->text(), "Configure States (4)");
  const Json states = saved("s")["feedbackStates"];
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(states[2]["name"], "State_2");
  EXPECT_EQ(states[3]["name"], "Alarm");
  std::vector<std::string> keys;
  // The expected order isn't alphabetical, so this relies on Json keeping its keys in the order
  // they were stored.
  for (const auto& [key, value] : states[2].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "threshold", "text", "fontSize", "customFont",
                                            "fontFamily", "textColor", "flashingState", "flashingTiming",
                                            "command", "holdPressFunction"}));
  // States that share an id share one entry, so four entries show that the new state and the clone
  // each have their own.
  EXPECT_EQ(entries("image-display").size(), 4);
}

// The canvas draws the state the drop-down names: each state's own solid image, sampled in the middle
// of the object's box as the preview paints the object the project holds.
TEST_F(StateActionFormTest, TheCanvasDrawsTheStateImageDisplayNames) {
  const QColor red(220, 0, 0), green(0, 200, 0), blue(0, 0, 230);
  // The middle state has no name, so the drop-down lists it as State_1 and the choice has to reach
  // the canvas by its id.
  Json states = Json::array({feedback("r", "Red"), feedback("g", ""), feedback("b", "Blue")});
  states[0]["imageAssetPath"] = solidPngDataUrl({8, 8}, red);
  states[1]["imageAssetPath"] = solidPngDataUrl({8, 8}, green);
  states[2]["imageAssetPath"] = solidPngDataUrl({8, 8}, blue);
  openWith({stateAction("s", {{"feedbackStates", states}, {"imageFitting", "Fill"}, {"showLabel", false}})});
  select("s");
  // Reads the object afresh on each call, so the picture follows what choose has just written. The
  // sampled point is the middle of the box: 20 + 120 / 2 = 80 and 20 + 100 / 2 = 70.
  const auto drawn = [this] {
    PreviewRun run;
    run.object = object("s");
    run.canvas = QSize(200, 160);
    return run.image(QRectF(20, 20, 120, 100)).pixelColor(80, 70);
  };
  // Nothing names a state yet, so form and canvas both take the first.
  EXPECT_EQ(choice("image-display"), "1 - Red");
  EXPECT_TRUE(near(drawn(), red, 8));
  struct Case {
    QString entry;
    QColor colour;
  };
  // Red comes last, so returning to the first state is tested as a choice and not just as the
  // default.
  for (const Case& c : {Case{"3 - Blue", blue}, Case{"2 - State_1", green}, Case{"1 - Red", red}}) {
    choose("image-display", c.entry);
    EXPECT_TRUE(near(drawn(), c.colour, 8)) << c.entry.toStdString();
    EXPECT_EQ(choice("image-display"), c.entry);
  }
}

}  // namespace state_action_properties_form_test
