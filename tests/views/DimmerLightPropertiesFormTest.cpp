/*
 * Runs the dimmer light's properties form against a project held in memory. Most tests follow one
 * path: add an object, select it so that the pane builds its form, act on a control by its short
 * name, then read the object's stored properties back. Where a single key should change, the whole
 * property bag is compared with a copy taken just before, so a stray write to another key fails
 * too. The final test works without the fixture: it takes a dimmer, an RGB lamp and a scene
 * through a real file on disk and compares bytes, then loads the edited project again.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/InspectorHelpTexts.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "views/DeviceFormPane.h"
#include "views/ProjectManagerTestSupport.h"
#include "views/clipart/ClipartGalleryCards.h"

namespace dimmer_light_properties_form_test {

using namespace orbisane;
using orbisane::testing::onNextDialog;
using orbisane::views::inspector::ReportedHelp;

namespace {

// The dimmer lights of the canvas project, selected in the properties pane.
class DimmerFormTest : public orbisane::testing::DeviceFormPaneTest {
 protected:
  // The stem is the prefix of the form's object names: with it, the short name "value-address"
  // stands for "dimmer-properties-value-address". It stays the same for the whole test, since the
  // tests on this fixture select nothing but dimmers.
  void SetUp() override {
    DeviceFormPaneTest::SetUp();
    stem = "dimmer-properties";
  }
};

// The rows that depend on the protocol. What is shown is compared with an expected vector element
// by element, so the expected blocks in the tests have to keep the order used here.
const std::vector<std::string> kProtocolBlock = {"group-address", "zigbee-device", "zigbee-value",
                                                 "hue-device",    "lutron-device", "device-id"};
// Shown under every protocol.
const std::vector<std::string> kEveryProtocol = {
    "use-popup",     "feedback-address", "dimming-control-address", "value-address", "value-feedback-address",
    "time-schedule", "voice-command"};

}  // namespace

TEST_F(DimmerFormTest, ANewDimmerShowsItsDefaultsAndWritesNothing) {
  const std::string id = add("dimmer-light");
  // Cleared after the add, so the check at the end speaks of selecting alone.
  state.isDirty = false;
  const Json before = bag(id);
  ASSERT_EQ(before["displayValue"], 100);
  // Guards the check of "Disabled" below: the key has to be missing for that entry to be a default
  // of the form rather than a stored value.
  ASSERT_FALSE(before.contains("timeSchedule"));
  select(id);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->objectName(), QString::fromStdString("dimmer-properties-" + id));
  EXPECT_EQ(form->findChild<QLabel*>("dimmer-properties-title")->text(), "Dimmer Light Properties");
  EXPECT_EQ(control<QComboBox>("protocol")->currentText(), "KNX");
  EXPECT_EQ(control<QComboBox>("use-popup")->currentText(), "Enabled");
  EXPECT_EQ(control<QComboBox>("time-schedule")->currentText(), "Disabled");
  EXPECT_EQ(control<QPushButton>("dim-image")->text(), "Change Dim Image");
  EXPECT_EQ(entries("protocol"), (QStringList{"KNX", "Zigbee", "WiFi", "MQTT", "Internal", "Lutron", "Hue"}));
  EXPECT_EQ(entries("image-display"), (QStringList{"On image", "Off image"}));
  EXPECT_FALSE(has("switching-type"));
  // Comparing the whole bag catches a form that writes its defaults back, for example a
  // timeSchedule of false.
  EXPECT_EQ(bag(id), before);
  EXPECT_FALSE(state.isDirty);
}

TEST_F(DimmerFormTest, EachProtocolShowsItsBlockAndTheKnxFieldsStayUnderEveryProtocol) {
  const std::string id = add("dimmer-light");
  select(id);
  struct Case {
    const char* protocol;
    std::vector<std::string> block;
  };
  // KNX comes last because a new dimmer already starts on it. After Hue, choosing it is a real
  // change and shows that its block comes back.
  const Case cases[] = {
      {"Zigbee", {"zigbee-device", "zigbee-value"}},
      {"WiFi", {"device-id"}},
      {"MQTT", {"device-id"}},
      {"Internal", {"device-id"}},
      {"Lutron", {"lutron-device"}},
      {"Hue", {"hue-device"}},
      {"KNX", {"group-address"}},
  };
  for (const Case& c : cases) {
    // Taken anew in each round, because the protocol chosen in the round before is still stored.
    const Json before = bag(id);
    choose("protocol", c.protocol);
    Json expected = before;
    expected["protocol"] = c.protocol;
    EXPECT_EQ(bag(id), expected) << "only the protocol is written: " << c.protocol;
    EXPECT_EQ(shownOf(kProtocolBlock), c.block) << c.protocol;
    EXPECT_EQ(shownOf(kEveryProtocol), kEveryProtocol) << c.protocol;
  }
}

TEST_F(DimmerFormTest, EachFieldWritesItsOwnKeyAsTyped) {
  const std::string id = add("dimmer-light");
  select(id);
  struct Case {
    const char* field;
    const char* hint;
    const char* typed;
    const char* key;
  };
  // The protocol stays KNX throughout, so the Zigbee and device id rows are edited while their
  // block is hidden. They still exist in the form then, and still write their keys.
  const Case cases[] = {
      {"group-address", "e.g., 1/1/1", "1/1/1", "groupAddress"},
      {"feedback-address", "e.g., 0/3/56", "0/3/56", "feedbackAddress"},
      {"dimming-control-address", "e.g., 0/3/57", "0/3/57", "dimmingControlAddress"},
      {"value-address", "e.g., 0/3/58", "0/3/58", "valueAddress"},
      {"value-feedback-address", "e.g., 0/3/59", "0/3/59", "valueFeedbackAddress"},
      {"voice-command", "", "living room lights", "voiceCommandPhrase"},
      {"zigbee-device", "e.g., 0x00124b0012345678", "0x00124b00aa", "zigbeeDevice"},
      {"zigbee-value", "e.g., brightness", "brightness", "zigbeeValue"},
      {"device-id", "", "dimmer-7", "deviceId"},
  };
  for (const Case& c : cases) {
    const Json before = bag(id);
    EXPECT_EQ(control<QLineEdit>(c.field)->placeholderText(), c.hint) << c.field;
    paste(c.field, c.typed);
    // The expected bag is the old one plus a single key, so earlier rows' values must survive and
    // no second key may appear.
    Json expected = before;
    expected[c.key] = c.typed;
    EXPECT_EQ(bag(id), expected) << c.field;
  }
  // The two combo boxes show words but store booleans: "Disabled" becomes false and "Enabled"
  // becomes true.
  choose("use-popup", "Disabled");
  EXPECT_EQ(bag(id)["usePopup"], false);
  choose("time-schedule", "Enabled");
  EXPECT_EQ(bag(id)["timeSchedule"], true);
  EXPECT_EQ(bag(id)["displayValue"], 100);
}

TEST_F(DimmerFormTest, BadNumbersStoreTheFallbackAndNothingTypedIsLostOnReselecting) {
  const std::string id = add("dimmer-light");
  const std::string other = add("dimmer-light");
  select(id);
  struct Case {
    const char* field;
    const char* typed;
    const char* key;
    Json stored;
  };
  // Text that is no whole number stores the fallback, while a number out of range is clamped:
  // "big" gives 12 but "90" gives 72. "1.5" counts as no whole number, so the rotation becomes 0.
  // The -45 row has to stay last, because the end of the test expects that rotation to be shown
  // again.
  const Case cases[] = {
      {"font-size", "big", "fontSize", 12},        {"font-size", "90", "fontSize", 72},
      {"label-position", "up", "labelOffsetY", 0}, {"rotation", "1.5", "rotation", 0},
      {"rotation", "-45", "rotation", -45},
  };
  for (const Case& c : cases) {
    paste(c.field, c.typed);
    EXPECT_EQ(bag(id)[c.key], c.stored) << c.field << " " << c.typed;
    EXPECT_EQ(control<QLineEdit>(c.field)->text(), c.typed) << "the field keeps the text as typed";
  }
  // The position is a field of the object itself, not of the bag. It also differs from the whole
  // number rows: unreadable text leaves the old value in place instead of storing a fallback.
  const double x = object(id).x;
  paste("position-x", "12x");
  EXPECT_EQ(object(id).x, x) << "a decimal that is no number sends nothing";
  paste("value-address", "0/3/58");
  paste("voice-command", "hall lights");
  // Going to another dimmer and back makes the form show what the object holds, so these checks
  // cover the stored values and not just text left in a field.
  select(other);
  select(id);
  EXPECT_EQ(control<QLineEdit>("value-address")->text(), "0/3/58");
  EXPECT_EQ(control<QLineEdit>("voice-command")->text(), "hall lights");
  EXPECT_EQ(control<QLineEdit>("rotation")->text(), "-45");
}

TEST_F(DimmerFormTest, TheHuePickerBindsTheBrightnessAndTheLutronPickerTheLevel) {
  const std::string id = add("dimmer-light");
  select(id);
  choose("protocol", "Hue");
  // The Kitchen room is disabled and the Dimmer is a switch: only the Sofa lamp is offered.
  EXPECT_EQ(entries("hue-device"), (QStringList{"Choose a Hue light or room", "Sofa lamp"}));
  choose("hue-device", "Sofa lamp");
  EXPECT_EQ(bag(id)["hueDevice"], "hue-1");
  // The dump is compared as one string, so a missing key, an extra key or another key order fails.
  // Under Hue the level is bound to the lamp's brightness.
  EXPECT_EQ(bag(id)["fieldBindings"].dump(),
            R"({"deviceId":"hue-1","level":"hue:sofa_lamp.brightness","on":"hue:sofa_lamp.on"})");
  choose("protocol", "Lutron");
  EXPECT_EQ(entries("lutron-device"), (QStringList{"Choose a Lutron device", "Dining lights"}));
  choose("lutron-device", "Dining lights");
  EXPECT_EQ(bag(id)["lutronDevice"], "lutron-1");
  // The Lutron pick replaces the bindings as a whole: device id, level and on all point at the new
  // device, and nothing of the Hue binding is left among them.
  EXPECT_EQ(bag(id)["fieldBindings"].dump(),
            R"({"deviceId":"lutron-1","level":"lutron:dining_lights.level","on":"lutron:dining_lights.on"})");
  EXPECT_EQ(bag(id)["hueDevice"], "hue-1") << "a protocol's pick leaves the other device";
}

TEST_F(DimmerFormTest, StoredValuesTheFormDoesNotOfferAreShownAndKept) {
  // None of these values can be picked in the form: the protocol is not in its list, both device
  // ids match no known device and the binding names a device that is gone.
  const std::string id = add("dimmer-light", {{"protocol", "BACnet"},
                                              {"hueDevice", "hue-9"},
                                              {"lutronDevice", "lutron-9"},
                                              {"fieldBindings", {{"on", "lutron:gone.on"}}},
                                              {"mirror", "Diagonal"}});
  const Json before = bag(id);
  select(id);
  EXPECT_EQ(control<QComboBox>("protocol")->currentText(), "BACnet");
  // A protocol the form does not know gets the same block as WiFi, MQTT and Internal.
  EXPECT_EQ(shownOf(kProtocolBlock), (std::vector<std::string>{"device-id"}));
  EXPECT_EQ(control<QComboBox>("hue-device")->currentText(), "hue-9 (not found)");
  EXPECT_EQ(control<QComboBox>("lutron-device")->currentText(), "lutron-9 (not found)");
  EXPECT_EQ(control<QComboBox>("mirror")->currentText(), "Diagonal");
  // Showing "(not found)" is display only. The ids and the old binding stay as stored, so they are
  // still there if the device comes back.
  EXPECT_EQ(bag(id), before);
  EXPECT_FALSE(state.isDirty);
}

TEST_F(DimmerFormTest, PickingADimImageStoresItsLabelAndPath) {
  const std::string id = add("dimmer-light");
  select(id);
  // The handler is set before the click that opens the gallery, so it is there when the dialog
  // appears. One click on the card completes the choice; no confirm button is pressed.
  onNextDialog("clipart-gallery-dialog", [](QDialog& gallery) {
    auto* card = gallery.findChild<views::ClipartCard*>("clipart-card-default:bulb-on");
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(10, 10));
  });
  control<QPushButton>("dim-image")->click();
  EXPECT_EQ(bag(id)["dimImageLabel"], "Bulb - On");
  EXPECT_EQ(bag(id)["dimImageAssetPath"], "assets/clipart/inline-bulb-on.png");
  // The pick has to land in the keys of the dim image and leave the on image alone.
  EXPECT_FALSE(bag(id).contains("onImageLabel"));
  EXPECT_EQ(control<QPushButton>("dim-image")->text(), "Dim Image: Bulb - On");
}

TEST_F(DimmerFormTest, TouchingAFieldShowsItsHelpAndThePickersTheGeneralText) {
  const std::string id = add("dimmer-light");
  select(id);
  // The length is passed along because a string_view need not end in a null character.
  const QString general =
      QString::fromUtf8(objectTypeHelp("dimmer-light").text.data(),
                        static_cast<qsizetype>(objectTypeHelp("dimmer-light").text.size()));
  // The lookup result is dereferenced unchecked, so this works just for keys that have an entry.
  // The two pickers have none and use the general text instead.
  const auto entry = [](std::string_view key) {
    const std::string_view text = *fieldHelp(dimmerFieldHelp(), key);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  };
  struct Case {
    const char* field;
    const char* title;
    QString text;
  };
  const Case cases[] = {
      {"protocol", "Protocol", entry("protocol")},
      {"dim-image", "Dim Image", entry("dimImageLabel")},
      {"feedback-address", "ON/OFF Group Feedback (Status Object)", entry("feedbackAddress")},
      {"dimming-control-address", "4-bit Dimming Group", entry("dimmingControlAddress")},
      {"use-popup", "Use Popup", entry("usePopup")},
      {"width", "Width", entry("objectWidth")},
      {"hue-device", "Hue Device", general},
      {"lutron-device", "Lutron Device", general},
  };
  // The Hue picker is shown under Hue alone, so that protocol is set before the loop. The loop
  // changes to Lutron right before it touches the last row.
  choose("protocol", "Hue");
  for (const Case& c : cases) {
    if (std::string(c.field) == "lutron-device") choose("protocol", "Lutron");
    EXPECT_EQ(touch(c.field), (ReportedHelp{c.title, c.text})) << c.field;
  }
  // Pins the number of entries: adding or removing a help text means changing this count as well.
  EXPECT_EQ(dimmerFieldHelp().size(), 32u);
  EXPECT_EQ(
      entry("usePopup"),
      "When enabled, tapping this dimmer (in the deployed client) opens a small brightness control popup "
      "instead of acting immediately.");
}

// A project whose new dimmer, RGB lamp and scene were only shown in their forms is saved byte for byte
// as it was; an edit of each is in the saved file under the form's keys.
TEST(LightFormsSaved, OnlyShowingChangesNothingAndEachEditIsSaved) {
  // Declared first and therefore destroyed last, after the state and the pane that work on the
  // file inside it.
  orbisane::testing::TempHome home;
  const auto file = home.path() / "villa.json";
  document::EditorShellPageState saving{true};
  saving.openProjectMap(orbisane::testing::deviceFormProjectMap(), file);
  std::vector<std::string> ids;
  for (const char* type : {"dimmer-light", "rgb-lamp", "scene"}) {
    saving.addObject(type, QPointF(480, 320));  // saved at once and selected
    ids.push_back(saving.selectedObject()->id);
  }
  // Read after the three adds, so the baseline already contains the objects. The check for
  // emptiness keeps two unreadable files from comparing as equal.
  const std::string before = orbisane::testing::readBytes(file);
  ASSERT_FALSE(before.empty());
  views::inspector::PropertiesPane pane{saving, {}};
  // Selects the object as the pane names it, with the prefix "function:". The rounds of event
  // processing let queued work run, so a late write would show up in the checks that follow.
  const auto show = [&](const std::string& id) {
    pane.showSelection({QString::fromStdString("function:" + id), std::nullopt, std::nullopt});
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    return pane.currentForm();
  };
  for (const std::string& id : ids) ASSERT_NE(show(id), nullptr) << id;
  EXPECT_FALSE(saving.isDirty);
  EXPECT_EQ(orbisane::testing::readBytes(file), before);

  struct Edit {
    std::size_t object;
    const char* field;
    const char* typed;
    const char* key;
  };
  // The first member is an index into ids: 0 is the dimmer, 1 the lamp, 2 the scene. The lamp has
  // two edits, so the second must not undo the first.
  const Edit edits[] = {
      {0, "dimmer-properties-dimming-control-address", "0/3/57", "dimmingControlAddress"},
      {1, "rgb-lamp-properties-red-address", "0/3/0", "redAddress"},
      {1, "rgb-lamp-properties-switch-group-address", "1/1/9", "groupAddress"},
      {2, "scene-properties-group-address", "1/2/3", "groupAddress"},
  };
  for (const Edit& e : edits) {
    QWidget* form = show(ids[e.object]);
    auto* field = form->findChild<QLineEdit*>(e.field);
    ASSERT_NE(field, nullptr) << e.field;
    // setText emits textChanged but not textEdited, so the edit reaches the object through the
    // former.
    field->setText(e.typed);
  }
  // The state is torn down before the file is loaded, so the checks read what reached the disk and
  // not the live objects.
  saving.tearDown();
  const Json saved = ProjectFileService::load(file);
  for (const Edit& e : edits) {
    // Stays null if no saved object has the id. Calling value() on null throws, so a lost object
    // fails the test instead of slipping through. The form's keys are looked up right beside the
    // id.
    Json savedObject;
    for (const Json& o : saved.at("objects")) {
      if (o.value("id", "") == ids[e.object]) savedObject = o;
    }
    EXPECT_EQ(savedObject.value(e.key, Json()), e.typed) << e.field;
  }
}

}  // namespace dimmer_light_properties_form_test
