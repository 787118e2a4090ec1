/*
 * Drives the controls of the switch form and checks what each edit leaves in the object, in the
 * editing state and in the project file. In SwitchFormTest, show() builds the form with a site
 * like that of the properties pane; an edit is counted in reports and passed to
 * state.updateObject(), and bag() and object() read the result back. The form reads its object
 * once, when it is built, so stored values and device settings have to be set before show(). Where
 * the pane itself matters, a test builds a PropertiesPane, and the last one goes through the
 * editor window and waits for the autosave before it loads the file.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

#include "data/InspectorHelpTexts.h"
#include "document/EditorShellPageState.h"
#include "models/CustomClipartLibrary.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "support/WaitUntil.h"
#include "views/CanvasWindowFixture.h"
#include "views/ProjectManagerTestSupport.h"
#include "views/clipart/ClipartGalleryCards.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/controls/ProjectUsersScope.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/inspector/PropertiesPane.h"
#include "views/inspector/PropertiesPaneForms.h"
#include "views/inspector/PropertiesPaneHelpPanel.h"

namespace switch_properties_form_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::onNextDialog;
using orbisane::views::inspector::ReportedHelp;

namespace {

constexpr const char* kSwitch = "switch-1";

// Control names are one prefix and a suffix: "font-size" gives "switch-properties-font-size".
QString name(const std::string& suffix) { return QString::fromStdString("switch-properties-" + suffix); }

// The canvas project (a 1280 x 800 panel with switch-1 at 160, 160, 64 x 64) and a form of one of its
// objects, reporting into the editing state as the properties pane does.
class SwitchFormTest : public ::testing::Test {
 protected:
  // The clipart library is shared by the whole process, so it is emptied both here and in
  // TearDown(); otherwise one test's library could show up in another's gallery.
  void SetUp() override {
    CustomClipartLibrary::replace(nullptr);
    state.openProjectMap(orbisane::testing::canvasProjectMap(), home.path() / "villa.json");
  }
  void TearDown() override { CustomClipartLibrary::replace(nullptr); }

  // May be called again within a test: the new host replaces the old one and destroys its form, so
  // a control pointer fetched earlier must not be used afterwards. The scopes and the form belong
  // to the host as its children.
  QWidget& show(const std::string& id = kSwitch) {
    host = std::make_unique<QWidget>();
    new views::ProjectKnxAddressesScope(host.get());
    new views::ProjectUsersScope(host.get());
    // The form the pane makes, with the Hue and Lutron settings of the test.
    state.engines.hue = hue;
    state.engines.lutron = lutron;
    // The form gets its own copy of the object, which is why later changes in the state do not
    // reach its fields.
    forms::PropertyFormSite site = views::inspector::paneFormSite(
        state, [this](const ReportedHelp& help) { helps.push_back(help); },
        QString::fromStdString("function:" + id), nullptr, std::make_shared<const SmartObject>(object(id)),
        std::nullopt);
    // Replaces the site's own handler, so that edits can be counted. The id is captured by value
    // because the callback lives longer than the argument of show().
    site.edit.object = [this, id](const FieldEdits& changes) {
      ++reports;
      state.updateObject(id, changes);
    };
    form = (*forms::registeredPropertyForm("SwitchPropertiesForm"))(site).widget;
    form->setParent(host.get());
    // Whatever the form sends once it is drawn.
    QCoreApplication::processEvents();
    // A second pass, for work that the first one queued.
    QCoreApplication::processEvents();
    return *form;
  }

  // Throws for an unknown id, which fails the test with the id in the message. Tests look the
  // object up again after an edit instead of holding on to the reference.
  const SmartObject& object(const std::string& id = kSwitch) const {
    for (const SmartObjectPtr& o : state.objects) {
      if (o->id == id) return *o;
    }
    throw std::runtime_error("no object " + id);
  }
  // Returns a copy, so a bag taken before an edit can be compared with one taken after it.
  Json bag(const std::string& id = kSwitch) const { return *object(id).properties; }

  // Uses EXPECT because ASSERT needs a function that returns void. A missing control is reported
  // by its suffix, and the caller then gets null.
  template <class T = QWidget>
  T* control(const std::string& suffix) const {
    T* found = form->findChild<T*>(name(suffix));
    EXPECT_NE(found, nullptr) << suffix;
    return found;
  }
  // A text put into the field as one edit (a paste over all of it).
  void paste(const std::string& suffix, const QString& text) {
    // Replacing the selection in one step matters for the counts: "Hall light" adds one to
    // reports, where ten key presses would change the text ten times.
    QLineEdit* field = control<QLineEdit>(suffix);
    field->selectAll();
    field->insert(text);
  }
  // setCurrentIndex() signals only a change, so choosing the entry already shown reports nothing.
  // The ASSERT leaves just this helper, and the calling test goes on.
  void choose(const std::string& suffix, const QString& shown) {
    QComboBox* box = control<QComboBox>(suffix);
    const int index = box->findText(shown);
    ASSERT_GE(index, 0) << shown.toStdString();
    box->setCurrentIndex(index);
  }
  // The host is never shown, so isVisible() would be false for each control; isVisibleTo() asks
  // only whether it is hidden inside the form.
  bool shown(const std::string& suffix) const { return control(suffix)->isVisibleTo(form); }

  orbisane::testing::TempHome home;
  EditorShellPageState state{false};
  HueSettings hue;
  LutronSettings lutron;
  // Declared after the state, so the form is destroyed before the state its callbacks use.
  std::unique_ptr<QWidget> host;
  // Not owned here; the host deletes it.
  QWidget* form = nullptr;
  // Edits since the test began. show() does not reset it, so tests with several forms compare it
  // with an earlier value.
  int reports = 0;
  std::vector<ReportedHelp> helps;
};

}  // namespace

// Showing a form must not count as an edit. The switch is added and the file read before the pane
// exists, so a default that the form wrote back would appear in isDirty, in the object or in the
// bytes.
TEST_F(SwitchFormTest, ANewSwitchShowsTheDefaultsAndLeavesTheProjectFileAsItWas) {
  EditorShellPageState saving{true};
  saving.openProjectMap(orbisane::testing::canvasProjectMap(), home.path() / "villa.json");
  saving.addObject("switch", QPointF(480, 320));  // saved at once and selected
  const std::string before = orbisane::testing::readBytes(home.path() / "villa.json");
  ASSERT_FALSE(before.empty());
  // A copy, to compare with the object after the form has been drawn.
  const SmartObject added = *saving.selectedObject();

  views::inspector::PropertiesPane pane{saving, {}};
  pane.showSelection({QString::fromStdString("function:" + added.id), std::nullopt, std::nullopt});
  QWidget* shownForm = pane.currentForm();
  ASSERT_NE(shownForm, nullptr);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();

  const auto text = [&](const std::string& suffix) {
    return shownForm->findChild<QComboBox*>(name(suffix))->currentText();
  };
  EXPECT_EQ(shownForm->findChild<QLabel*>("switch-properties-title")->text(), "Switch Properties");
  EXPECT_EQ(text("switching-type"), "ON/OFF norm. open");
  EXPECT_EQ(text("use-popup"), "Disabled");
  EXPECT_EQ(text("time-schedule"), "Disabled");
  EXPECT_EQ(text("protocol"), "KNX");
  EXPECT_EQ(text("font-family"), "Arial Regular");
  EXPECT_EQ(shownForm->findChild<QPushButton*>(name("on-image"))->text(), "Change On Image");
  EXPECT_EQ(shownForm->findChild<QPushButton*>(name("off-image"))->text(), "Change Off Image");

  EXPECT_FALSE(saving.isDirty);
  EXPECT_EQ(*saving.selectedObject(), added);
  // Ends the editing state before the file is read again, so that a late write on closing would be
  // noticed too.
  saving.tearDown();
  EXPECT_EQ(orbisane::testing::readBytes(home.path() / "villa.json"), before);
}

// Text that is no whole number gives the field's default, not the value before it: after "14" both
// "big" and "13.5" store 12. Font size is also held between 8 and 72, so 200 gives 72 and 5 gives
// 8. Rotation is not limited, and a colour is stored as typed, even 300,0,0.
TEST_F(SwitchFormTest, NumberFieldsFallBackAndClampAsTheyAreTyped) {
  struct Case {
    const char* field;
    const char* typed;
    const char* key;
    Json stored;
  };
  const Case cases[] = {
      {"font-size", "200", "fontSize", 72},
      {"font-size", "5", "fontSize", 8},
      {"font-size", "14", "fontSize", 14},
      {"font-size", "big", "fontSize", 12},
      {"font-size", "13.5", "fontSize", 12},
      {"label-position", "-14", "labelOffsetY", -14},
      {"label-position", "up", "labelOffsetY", 0},
      {"rotation", "400", "rotation", 400},
      {"rotation", "-90", "rotation", -90},
      {"rotation", "1.5", "rotation", 0},
      {"text-color", "300,0,0", "textColor", "300,0,0"},
      {"text-color", "10, 20 ,30", "textColor", "10, 20 ,30"},
      {"voice-command", "light one", "voiceCommandPhrase", "light one"},
  };
  for (const Case& c : cases) {
    // A new form for each case, while the object keeps the value of the case before. That is what
    // tells a default from a value merely kept.
    show();
    paste(c.field, c.typed);
    // A key that is absent reads as null and fails the comparison with its field and text.
    EXPECT_EQ(bag().value(c.key, Json()), c.stored) << c.field << " " << c.typed;
    EXPECT_EQ(control<QLineEdit>(c.field)->text(), c.typed) << "the field keeps the text as typed";
  }
}

TEST_F(SwitchFormTest, TheSwatchFollowsOnlyATextThatReadsAsAColour) {
  show();
  auto* swatch = control<QAbstractButton>("text-color-swatch");
  // Draws the swatch into an image and takes the middle pixel, away from the border.
  const auto colour = [&] {
    return swatch->grab().toImage().pixelColor(swatch->width() / 2, swatch->height() / 2);
  };
  const QColor white = colour();
  paste("text-color", "300,0,0");
  // 300 is above the 255 a component can have, so the text is no colour and the swatch keeps the
  // one it had.
  EXPECT_EQ(colour(), white);
  paste("text-color", "10, 20 ,30");
  EXPECT_EQ(colour(), QColor(10, 20, 30));
  EXPECT_EQ(bag()["textColor"], "10, 20 ,30");
}

// Each step is typed into the one form; the object's geometry after it.
TEST_F(SwitchFormTest, GeometryFieldsSendNumbersOnlyAndSizeNeverGoesToZeroOrBelow) {
  show();
  // The full geometry expected after the step, so a field that also moves another value is
  // noticed.
  struct Step {
    const char* field;
    const char* typed;
    double x, y, width, height, scale;
  };
  // Each row starts from the result of the row before. Position ignores what is no number but
  // takes fractions, and a height of 0 becomes 1. Scale ignores 0 and -20 and keeps 1.5, while
  // "150.5", not being whole, falls back to 1.0. A width of 5000 is cut to the panel's 1280, and x
  // goes from 300 to 0 so that the object fits.
  const Step steps[] = {
      {"position-x", "300", 300, 160, 64, 64, 1.0}, {"position-x", "12x", 300, 160, 64, 64, 1.0},
      {"position-x", "", 300, 160, 64, 64, 1.0},    {"position-y", "40.5", 300, 40.5, 64, 64, 1.0},
      {"height", "0", 300, 40.5, 64, 1, 1.0},       {"scale", "150", 300, 40.5, 64, 1, 1.5},
      {"scale", "0", 300, 40.5, 64, 1, 1.5},        {"scale", "-20", 300, 40.5, 64, 1, 1.5},
      {"scale", "150.5", 300, 40.5, 64, 1, 1.0},    {"scale", "125", 300, 40.5, 64, 1, 1.25},
      {"width", "5000", 0, 40.5, 1280, 1, 1.25},
  };
  for (const Step& step : steps) {
    paste(step.field, step.typed);
    const SmartObject& o = object();
    EXPECT_EQ((std::vector<double>{o.x, o.y, o.objectWidth, o.objectHeight, o.scale}),
              (std::vector<double>{step.x, step.y, step.width, step.height, step.scale}))
        << step.field << " " << step.typed;
  }
}

TEST_F(SwitchFormTest, ValuesAreReadOnceRoundedToWholeNumbers) {
  // Set before show(), since the form reads the object only then. The position is rounded, 12.6 to
  // 13, while the font size and label position are cut towards zero: 14.7 to 14 and -3.9 to -3.
  // The scale of 0.5 is shown as a percentage, 50.
  state.updateObject(
      kSwitch, {{"x", 12.6}, {"scale", 0.5}, {"fontSize", 14.7}, {"labelOffsetY", -3.9}, {"usePopup", true}});
  show();
  EXPECT_EQ(control<QLineEdit>("position-x")->text(), "13");
  EXPECT_EQ(control<QLineEdit>("scale")->text(), "50");
  EXPECT_EQ(control<QLineEdit>("font-size")->text(), "14");
  EXPECT_EQ(control<QLineEdit>("label-position")->text(), "-3");
  EXPECT_EQ(control<QComboBox>("use-popup")->currentText(), "Enabled");

  // A move on the canvas shows only once the object is selected again.
  state.moveObject(kSwitch, 400, 400, false);
  EXPECT_EQ(control<QLineEdit>("position-x")->text(), "13");
}

// The names on the form and in the bag differ: "require-pin" writes pinProtection, and the
// drop-downs store a key or a boolean instead of the label shown.
TEST_F(SwitchFormTest, TogglesAndDropDownsSendTheirOwnKeyOnly) {
  show();
  const Json before = bag();
  control<views::ToggleSwitch>("show-label")->click();
  EXPECT_EQ(bag()["showLabel"], false);
  control<views::ToggleSwitch>("require-pin")->click();
  EXPECT_EQ(bag()["pinProtection"], true);
  choose("switching-type", "Send Value (Press + Release)");
  EXPECT_EQ(bag()["switchingType"], "value-on-press-release");
  choose("use-popup", "Enabled");
  EXPECT_EQ(bag()["usePopup"], true);
  choose("time-schedule", "Enabled");
  EXPECT_EQ(bag()["timeSchedule"], true);
  choose("mirror", "Both");
  EXPECT_EQ(bag()["mirror"], "Both");
  paste("label", "Hall light");
  EXPECT_EQ(object().label, "Hall light");
  // Seven edits, seven reports: no control sends a second one along with its own.
  EXPECT_EQ(reports, 7);
  // Nothing else of the object changed.
  const auto rest = [](Json map) {
    // The keys edited above. An edit added to this test needs its key here as well, or the
    // comparison below fails. The map is taken by value, so erasing does not touch the caller's.
    for (const char* key :
         {"label", "showLabel", "pinProtection", "switchingType", "usePopup", "timeSchedule", "mirror"}) {
      map.erase(key);
    }
    return map;
  };
  EXPECT_EQ(rest(bag()), rest(before));
}

// Choosing a protocol sends one report, although it shows and hides other fields; those must not
// write anything when they change visibility.
TEST_F(SwitchFormTest, EachProtocolShowsItsOwnBlockAndWritesOnlyTheProtocol) {
  show();
  const std::vector<std::string> block = {"group-address", "feedback-address", "zigbee-device",
                                          "zigbee-value",  "hue-device",       "lutron-device",
                                          "device-id"};
  struct Case {
    const char* protocol;
    std::vector<std::string> visible;
  };
  // KNX comes last because the form starts with it: as the first case it would be no change and
  // would send no report.
  const Case cases[] = {
      {"Zigbee", {"zigbee-device", "zigbee-value"}},
      {"WiFi", {"device-id"}},
      {"MQTT", {"device-id"}},
      {"Internal", {"device-id"}},
      {"Hue", {"hue-device"}},
      {"Lutron", {"lutron-device"}},
      {"KNX", {"group-address", "feedback-address"}},
  };
  for (const Case& c : cases) {
    const int before = reports;
    choose("protocol", c.protocol);
    EXPECT_EQ(reports, before + 1) << c.protocol;
    EXPECT_EQ(bag()["protocol"], c.protocol);
    std::vector<std::string> visible;
    // Collected in the order of block, so the expected lists have to name their fields in that
    // order too.
    for (const std::string& suffix : block) {
      if (shown(suffix)) visible.push_back(suffix);
    }
    EXPECT_EQ(visible, c.visible) << c.protocol;
  }
  EXPECT_EQ(control<QLineEdit>("group-address")->placeholderText(), "e.g., 1/1/1");
  EXPECT_EQ(control<QLineEdit>("feedback-address")->placeholderText(), "e.g., 1/1/2");
  EXPECT_EQ(control<QLineEdit>("zigbee-device")->placeholderText(), "e.g., 0x00124b0012345678");
  EXPECT_EQ(control<QLineEdit>("zigbee-value")->placeholderText(), "e.g., state");
}

// Fields are hidden, not rebuilt or cleared. The values of three protocols therefore sit side by
// side in the bag, and only the protocol key tells which of them is in use.
TEST_F(SwitchFormTest, SwitchingTheProtocolKeepsWhatWasTypedForTheOthers) {
  show();
  paste("group-address", "1/2/3");
  choose("protocol", "WiFi");
  EXPECT_FALSE(shown("group-address"));
  paste("device-id", "dev-7");
  choose("protocol", "Zigbee");
  paste("zigbee-device", "0x00124b00aa");
  choose("protocol", "KNX");
  EXPECT_EQ(control<QLineEdit>("group-address")->text(), "1/2/3");
  choose("protocol", "WiFi");
  EXPECT_EQ(control<QLineEdit>("device-id")->text(), "dev-7");
  EXPECT_EQ(bag()["groupAddress"], "1/2/3");
  EXPECT_EQ(bag()["deviceId"], "dev-7");
  EXPECT_EQ(bag()["zigbeeDevice"], "0x00124b00aa");
  EXPECT_EQ(bag()["protocol"], "WiFi");
}

TEST_F(SwitchFormTest, PickingAClipartStoresTheLabelAndThePathOfItsSlot) {
  struct Case {
    const char* slot;
    const char* button;
    const char* labelKey;
    const char* pathKey;
    const char* otherLabelKey;
  };
  const Case cases[] = {
      {"on-image", "On Image: Bulb - On", "onImageLabel", "onImageAssetPath", "offImageLabel"},
      {"off-image", "Off Image: Bulb - On", "offImageLabel", "offImageAssetPath", "onImageLabel"},
  };
  for (const Case& c : cases) {
    // Opened anew for each slot, so that the label stored by the first case is gone when the
    // second one checks that the other slot has none.
    state.openProjectMap(orbisane::testing::canvasProjectMap(), home.path() / "villa.json");
    show();
    // Set up before the click that opens the gallery. The ASSERT inside leaves only this callback,
    // not the test.
    onNextDialog("clipart-gallery-dialog", [](QDialog& gallery) {
      EXPECT_EQ(gallery.windowTitle(), "Clipart Gallery");
      auto* card = gallery.findChild<views::ClipartCard*>("clipart-card-default:bulb-on");
      ASSERT_NE(card, nullptr);
      QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(10, 10));
    });
    control<QPushButton>(c.slot)->click();
    EXPECT_EQ(bag()[c.labelKey], "Bulb - On") << c.slot;
    EXPECT_EQ(bag()[c.pathKey], "assets/clipart/inline-bulb-on.png") << c.slot;
    // The two slots share the gallery, so this shows that the pick went to the slot whose button
    // was pressed and nowhere else.
    EXPECT_FALSE(bag().contains(c.otherLabelKey)) << c.slot;
    EXPECT_EQ(control<QPushButton>(c.slot)->text(), c.button);
  }
}

// Closing the gallery is not a pick: no report is sent and the button keeps its prompt.
TEST_F(SwitchFormTest, ClosingTheGalleryStoresNothing) {
  show();
  onNextDialog("clipart-gallery-dialog", [](QDialog& gallery) {
    QTest::mouseClick(gallery.findChild<QToolButton*>("clipart-close-button"), Qt::LeftButton);
  });
  control<QPushButton>("on-image")->click();
  EXPECT_EQ(reports, 0);
  EXPECT_FALSE(bag().contains("onImageLabel"));
  EXPECT_EQ(control<QPushButton>("on-image")->text(), "Change On Image");
}

TEST_F(SwitchFormTest, ThePickersOfferTheEnabledDevicesAndBindThePickedOne) {
  // One device of each sort that matters: a light and a group are offered, while the disabled
  // light and the scene are left out. For Lutron the output is offered and the shade is not.
  hue = HueSettings::fromJson(
      Json{{"devices",
            Json::array({
                {{"id", "hue-1"}, {"kind", "light"}, {"name", "Ceiling"}, {"key", "ceiling"}},
                {{"id", "hue-2"}, {"kind", "group"}, {"name", "Living room"}, {"key", "living_room"}},
                {{"id", "hue-3"}, {"kind", "light"}, {"name", "Off"}, {"key", "off"}, {"enabled", false}},
                {{"id", "hue-4"}, {"kind", "scene"}, {"name", "Relax"}, {"key", "relax"}},
            })}});
  lutron = LutronSettings::fromJson(
      Json{{"devices", Json::array({
                           {{"id", "lutron-1"}, {"name", "Pendant"}, {"key", "pendant"}, {"kind", "output"}},
                           {{"id", "lutron-2"}, {"name", "Blind"}, {"key", "blind"}, {"kind", "shade"}},
                       })}});
  show();
  struct Case {
    const char* protocol;
    const char* picker;
    QStringList offered;
    const char* picked;
    const char* deviceKey;
    Json patch;
  };
  // The rows run on one form. The second picks the prompt while hue-2 is bound, so it shows that
  // the device and its bindings are cleared. A binding is built from the key of the device, not
  // its id: living_room gives "hue:living_room.on", used for both level and on, while Lutron has a
  // separate ".level".
  const Case cases[] = {
      {"Hue",
       "hue-device",
       {"Choose a Hue light or room", "Ceiling", "Living room"},
       "Living room",
       "hueDevice",
       {{"hueDevice", "hue-2"},
        {"fieldBindings",
         {{"deviceId", "hue-2"}, {"level", "hue:living_room.on"}, {"on", "hue:living_room.on"}}}}},
      {"Hue",
       "hue-device",
       {},
       "Choose a Hue light or room",
       "hueDevice",
       {{"hueDevice", ""}, {"fieldBindings", Json::object()}}},
      {"Lutron",
       "lutron-device",
       {"Choose a Lutron device", "Pendant"},
       "Pendant",
       "lutronDevice",
       {{"lutronDevice", "lutron-1"},
        {"fieldBindings",
         {{"deviceId", "lutron-1"}, {"level", "lutron:pendant.level"}, {"on", "lutron:pendant.on"}}}}},
  };
  for (const Case& c : cases) {
    choose("protocol", c.protocol);
    QComboBox* box = control<QComboBox>(c.picker);
    // An empty list means that the offer was already checked by an earlier row.
    if (!c.offered.isEmpty()) {
      QStringList items;
      for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
      EXPECT_EQ(items, c.offered);
    }
    choose(c.picker, c.picked);
    EXPECT_EQ(bag()[c.deviceKey], c.patch[c.deviceKey]) << c.picked;
    EXPECT_EQ(bag()["fieldBindings"], c.patch["fieldBindings"]) << c.picked;
  }
}

TEST_F(SwitchFormTest, APickerShowsAStoredDeviceItDoesNotOfferAndWritesNothing) {
  // Neither id exists in the settings, which have no devices in this test. The form has to show
  // them as not found and leave the id and bindings alone, because the device may only be missing
  // for now.
  state.updateObject(kSwitch, {{"protocol", "Lutron"},
                               {"lutronDevice", "lutron-9"},
                               {"hueDevice", "hue-9"},
                               {"fieldBindings", {{"on", "lutron:gone.on"}}}});
  state.isDirty = false;
  const Json before = bag();
  show();
  EXPECT_EQ(control<QComboBox>("lutron-device")->currentText(), "lutron-9 (not found)");
  EXPECT_EQ(control<QComboBox>("hue-device")->currentText(), "hue-9 (not found)");
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(bag(), before);
  // Picking it again changes nothing either; no device yet shows the note.
  choose("lutron-device", "lutron-9 (not found)");
  EXPECT_EQ(reports, 0);
  QStringList notes;
  // Also finds labels in hidden blocks, which is why the Hue note is listed although the protocol
  // is Lutron.
  for (QLabel* label : form->findChildren<QLabel*>()) {
    if (label->text().startsWith("No light yet")) notes << label->text();
  }
  EXPECT_EQ(notes, (QStringList{"No light yet: add one under Server > Interfaces > Philips Hue first.",
                                "No light yet: add one under Server > Interfaces > Lutron first."}));
}

// Values without an option are shown as their raw text and are not replaced by the first entry. A
// protocol the form does not know gets the device-id field, as WiFi, MQTT and Internal do.
TEST_F(SwitchFormTest, StoredOptionsTheFormDoesNotOfferAreShownAndKept) {
  state.updateObject(kSwitch,
                     {{"switchingType", "legacy-mode"}, {"protocol", "BACnet"}, {"mirror", "Diagonal"}});
  const Json before = bag();
  show();
  EXPECT_EQ(control<QComboBox>("switching-type")->currentText(), "legacy-mode");
  EXPECT_EQ(control<QComboBox>("protocol")->currentText(), "BACnet");
  EXPECT_EQ(control<QComboBox>("mirror")->currentText(), "Diagonal");
  EXPECT_TRUE(shown("device-id"));
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(bag(), before);
}

// The press alone brings up the help, without an edit. Hue and Lutron devices have no entry of
// their own, so they show their own title with the general switch text.
TEST_F(SwitchFormTest, TouchingAFieldShowsItsHelpAndAFieldWithoutAnEntryTheGeneralText) {
  show();
  const std::string general(switchObjectHelp().text);
  struct Case {
    const char* field;
    const char* title;
    std::string text;
  };
  const Case cases[] = {
      {"protocol", "Protocol", std::string(*fieldHelp(switchFieldHelp(), "protocol"))},
      {"font-size", "Font Size", std::string(*fieldHelp(switchFieldHelp(), "fontSize"))},
      {"scale", "Size %", std::string(*fieldHelp(switchFieldHelp(), "scale"))},
      {"hue-device", "Hue Device", general},
      {"lutron-device", "Lutron Device", general},
  };
  for (const Case& c : cases) {
    QTest::mousePress(control(c.field), Qt::LeftButton);
    // The press opens the list of a drop-down; it is closed again so that it does not catch the
    // press of the next case.
    if (auto* box = qobject_cast<QComboBox*>(control(c.field))) box->hidePopup();
    ASSERT_FALSE(helps.empty());
    // helps is not cleared between cases, so the last entry is the one that belongs to this press.
    EXPECT_EQ(helps.back(), (ReportedHelp{c.title, QString::fromStdString(c.text)})) << c.field;
  }
  // The size of the help table is fixed here, so adding or removing an entry means changing this
  // number.
  EXPECT_EQ(switchFieldHelp().size(), 29u);
  EXPECT_NE(fieldHelp(switchFieldHelp(), "protocol"), std::nullopt);
  EXPECT_NE(fieldHelp(switchFieldHelp(), "objectWidth"), std::nullopt);
}

// An object of a type no form claims gets the switch form, keeps its type and gains only what is edited.
TEST_F(SwitchFormTest, ATypeWithoutAFormOfItsOwnGetsTheSwitchForm) {
  // holoDepth is a key the switch form has no field for; it has to survive the edit below.
  Json project = orbisane::testing::canvasProjectMap();
  project["objects"].push_back(Json{{"id", "future-1"},
                                    {"pageId", "page-1"},
                                    {"type", "holo-panel"},
                                    {"label", "Holo"},
                                    {"x", 10.0},
                                    {"y", 10.0},
                                    {"objectWidth", 80.0},
                                    {"objectHeight", 80.0},
                                    {"scale", 1.0},
                                    {"holoDepth", 3}});
  state.openProjectMap(project, home.path() / "villa.json");
  // Edits go from this pane straight to the state, so reports does not count them, and control()
  // and choose() cannot be used because show() made no form.
  views::inspector::PropertiesPane pane{state, {}};
  pane.showSelection({QString("function:future-1"), std::nullopt, std::nullopt});
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  QWidget* shownForm = pane.currentForm();
  ASSERT_NE(shownForm, nullptr);
  EXPECT_EQ(shownForm->objectName(), "switch-properties-future-1");
  EXPECT_EQ(shownForm->findChild<QLabel*>("switch-properties-title")->text(), "Switch Properties");
  const ReportedHelp help =
      pane.findChild<views::inspector::PropertyHelpPanel*>("property-help-panel")->help();
  // No field has been touched yet, so the help panel shows the general text for the object.
  EXPECT_EQ(help, (ReportedHelp{"Switch properties", QString::fromUtf8(switchObjectHelp().text.data())}));
  const Json before = bag("future-1");
  EXPECT_FALSE(state.isDirty);

  auto* box = shownForm->findChild<QComboBox*>("switch-properties-switching-type");
  box->setCurrentIndex(box->findText("On (Press)"));
  // The whole bag with one key changed, so a default written along with the edit would fail the
  // comparison.
  Json expected = before;
  expected["switchingType"] = "on-press";
  EXPECT_EQ(bag("future-1"), expected);
  EXPECT_EQ(object("future-1").type, "holo-panel");
}

// The editor window: a click on the switch shows its form, and an edit reaches the project file.
class SwitchFormInWindowTest : public orbisane::testing::CanvasWindowTest {};

// Follows one edit from the canvas click to the file: the selection makes the form, the typing
// changes the object at once, and the autosave writes it later.
TEST_F(SwitchFormInWindowTest, SelectingASwitchShowsItsFormAndAnEditIsSaved) {
  click(centreOf(kSwitch));
  QWidget* shownForm = nullptr;
  // The form appears some time after the click, so the search is repeated on each try and the
  // pointer keeps the last result.
  ORBISANE_WAIT_UNTIL((shownForm = page->findChild<QWidget*>("switch-properties-switch-1")) != nullptr &&
                      shownForm->isVisible());
  auto* address = shownForm->findChild<QLineEdit*>("switch-properties-group-address");
  ASSERT_NE(address, nullptr);
  // Typed key by key, so the object passes through "1", "1/" and so on; only the final text is
  // checked.
  QTest::keyClicks(address, "1/1/7");
  EXPECT_EQ(object(kSwitch).properties->value("groupAddress", Json()), "1/1/7");
  // The file is old until the autosave has run. Loading it before isDirty is cleared would read
  // the project without the address.
  ORBISANE_WAIT_UNTIL(!state().isDirty);
  const Json saved = ProjectFileService::load(file);
  Json savedSwitch;
  for (const Json& o : saved.at("objects")) {
    if (o.value("id", "") == kSwitch) savedSwitch = o;
  }
  EXPECT_EQ(savedSwitch.value("groupAddress", Json()), "1/1/7");
}

}  // namespace switch_properties_form_test
