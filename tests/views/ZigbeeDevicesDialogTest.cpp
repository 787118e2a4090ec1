// The Zigbee devices dialog driven by its controls' names: opening, adding, cloning, removing and
// selecting devices, the device rows, and the device form (name, kind, the sections of each kind,
// learned functions, gangs, publishing and the KNX address fields with their suggestions).
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

#include "ZigbeeDialogFixture.h"
#include "theme/Fonts.h"
#include "views/controls/KnxAddressField.h"
#include "views/controls/ToggleSwitch.h"

namespace zigbee_devices_dialog_test {

using namespace orbisane;
using orbisane::testing::typeOver;
using orbisane::testing::zigbeeDevice;

namespace {

// Drives the dialog through widgets found by object name, then compares three views of one state:
// what the widgets show, the dialog's own list read by devices(), and the lists collected in
// handed. A test begins with open(), and tests with several cases may open a new dialog per case,
// so pointers and counts from an earlier dialog do not carry over. Edits go in as clicks, key
// strokes or typeOver(), and the expectations then require the newest handed list to equal
// devices(). The helpers here build the names from device ids, section titles and field keys.
class ZigbeeDevicesDialogTest : public orbisane::testing::ZigbeeDialogFixture {
 protected:
  // The id goes into the name, not the device's own name, so two devices called alike still have
  // separate forms and a rename does not change which form is meant.
  QString formName(const ZigbeeDevice& device) {
    return QString::fromStdString("zigbee-device-form-" + device.id());
  }
  // Because the id survives edits, a device value taken before a rename still finds its row
  // afterwards. Two devices under one id share this name, so such rows have to be selected by
  // position.
  QString rowName(const ZigbeeDevice& device) {
    return QString::fromStdString("zigbee-devices-row-" + device.id());
  }
  // Looks the row up afresh at each call, so no test holds on to a row widget across an edit that
  // may redraw the list.
  QWidget* row(const ZigbeeDevice& device) { return named(rowName(device)); }
  // The labels inside the rows carry the same names from row to row, so the search starts at the
  // device's row and not at the dialog. The part must be one the row has, such as "name" or
  // "ieee".
  QString rowText(const ZigbeeDevice& device, const char* part) {
    return row(device)->findChild<QLabel*>(QString("zigbee-devices-row-") + part)->text();
  }
  // The title is part of the object name and its case counts: "Humidity" is the section of the
  // kind, "humidity" the section of a learned function.
  bool section(const QString& title) { return shown("zigbee-device-section-" + title); }
  // Takes the same title as section(). It clicks and does not set a state, so a second call for
  // one title turns publishing off again.
  void publish(const QString& title) {
    named<views::ToggleSwitch>("zigbee-device-publish-" + title)->click();
  }
  // findText() compares the whole label, case included, and gives -1 for a label that is not in
  // the box, which would clear the choice. The caller therefore passes the label in full.
  void pickKind(const QString& label) {
    auto* box = named<QComboBox>("zigbee-device-kind");
    box->setCurrentIndex(box->findText(label));
  }
  // The key names the inner line edit, and the address field is its direct parent. The cast gives
  // null if the parent is of another type, which the caller checks before using the field.
  views::KnxAddressField* addressField(const QString& key) {
    return qobject_cast<views::KnxAddressField*>(named<QLineEdit>(key)->parentWidget());
  }
};

TEST_F(ZigbeeDevicesDialogTest, OpensEmptyWithNothingSelected) {
  open({});
  EXPECT_EQ(dialog->size(), QSize(1080, 660));
  EXPECT_EQ(text("zigbee-devices-heading"), "PAIRED DEVICES (0)");
  EXPECT_TRUE(shown("zigbee-devices-empty"));
  EXPECT_EQ(text("zigbee-devices-empty"), "No devices yet.");
  // Clone and remove act on the selected device, so both buttons stay hidden while nothing is
  // selected.
  EXPECT_FALSE(shown("zigbee-devices-clone"));
  EXPECT_FALSE(shown("zigbee-devices-remove"));
  EXPECT_TRUE(shown("zigbee-devices-none"));
  EXPECT_EQ(text("zigbee-devices-none"), "Select or add a device to edit.");
  EXPECT_EQ(named<QToolButton>("zigbee-devices-add")->toolTip(), "Add Device");
  // Opening must not count as an edit: a list is handed over for changes, not for showing the
  // dialog.
  EXPECT_TRUE(handed.empty());
}

TEST_F(ZigbeeDevicesDialogTest, OpensWithTheFirstDeviceSelected) {
  const ZigbeeDevice first = zigbeeDevice("Hall");
  const ZigbeeDevice second = zigbeeDevice("Porch");
  open({first, second});
  EXPECT_EQ(dialog->selectedId(), first.id());
  EXPECT_TRUE(shown(formName(first)));
  EXPECT_EQ(named<QLineEdit>("zigbee-device-name")->text(), "Hall");
  EXPECT_EQ(text("zigbee-devices-heading"), "PAIRED DEVICES (2)");
  EXPECT_TRUE(shown("zigbee-devices-clone"));
  // The second row is clicked while the first device's form is open, so the form has to change
  // with the selection, and the name field is looked up again afterwards.
  click(rowName(second));
  EXPECT_EQ(dialog->selectedId(), second.id());
  EXPECT_TRUE(shown(formName(second)));
  EXPECT_EQ(named<QLineEdit>("zigbee-device-name")->text(), "Porch");
  EXPECT_TRUE(handed.empty());  // selecting hands nothing
}

// The form opens with the name and the enabled switch on one row, and the IEEE address in the
// monospaced font.
TEST_F(ZigbeeDevicesDialogTest, TheNameAndItsSwitchShareARowAndTheAddressIsMonospaced) {
  open({zigbeeDevice("Hall")});
  QWidget* name = named<QLineEdit>("zigbee-device-name");
  QWidget* enabled = named<views::ToggleSwitch>("zigbee-device-enabled");
  // The two controls may have different parents, so their corners are mapped to the dialog first;
  // their own positions would not be comparable.
  const QRect nameBox(name->mapTo(dialog.get(), QPoint()), name->size());
  const QRect switchBox(enabled->mapTo(dialog.get(), QPoint()), enabled->size());
  // One row means that the switch begins to the right of the name and that their heights overlap.
  // The tops need not be equal: a name from 100 to 129 and a switch from 104 to 125 pass, since
  // 104 < 129 and 125 > 100.
  EXPECT_LT(nameBox.right(), switchBox.left());
  EXPECT_LT(switchBox.top(), nameBox.bottom());
  EXPECT_GT(switchBox.bottom(), nameBox.top());
  EXPECT_EQ(named<QLineEdit>("zigbee-device-ieee")->font().family(), theme::monospaceFont().family());
  // The counter-check: without it the test would also pass if the whole form were monospaced.
  EXPECT_NE(name->font().family(), theme::monospaceFont().family());
}

TEST_F(ZigbeeDevicesDialogTest, AddingAppendsTheNextNumberedDeviceAndSelectsIt) {
  // None of these names holds a number, so the 4 in "Device 4" follows from the three devices
  // already there.
  open({zigbeeDevice("A"), zigbeeDevice("B"), zigbeeDevice("C")});
  click("zigbee-devices-add");
  ASSERT_EQ(devices().size(), 4u);
  const ZigbeeDevice& added = devices().back();
  EXPECT_EQ(added.name(), "Device 4");
  EXPECT_EQ(added.kind(), ZigbeeDeviceKind::switchKind);
  EXPECT_TRUE(added.enabled());
  EXPECT_TRUE(added.ieeeAddr().empty());
  EXPECT_EQ(dialog->selectedId(), added.id());
  // One click hands over exactly one list, although it both appends a device and moves the
  // selection.
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed.back(), devices());
  EXPECT_EQ(text("zigbee-devices-heading"), "PAIRED DEVICES (4)");
}

TEST_F(ZigbeeDevicesDialogTest, RemovingSelectsTheFirstDeviceLeft) {
  struct Case {
    const char* why;
    std::size_t count;
    std::size_t removed;
    // An index into the list as it was before the removal. For the first of three it is 1, because
    // the old second device has become the first one left; with no device left there is no value.
    std::optional<std::size_t> selectedAfter;  // of the devices before
  };
  const std::vector<Case> cases = {
      {"the only device", 1, 0, std::nullopt},
      {"the second of three", 3, 1, 0},
      {"the last of three", 3, 2, 0},
      {"the first of three", 3, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<ZigbeeDevice> list;
    for (std::size_t i = 0; i < c.count; ++i) list.push_back(zigbeeDevice("D" + std::to_string(i)));
    open(list);
    // Remove acts on the selection, and a newly opened dialog has the first device selected, so
    // the row to remove is clicked first.
    click(rowName(list[c.removed]));
    click("zigbee-devices-remove");
    ASSERT_EQ(devices().size(), c.count - 1);
    // Exactly one list for each case: selecting the row hands nothing, and the count relies on
    // open() starting handed afresh.
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed.back(), devices());
    if (c.selectedAfter) {
      EXPECT_EQ(dialog->selectedId(), list[*c.selectedAfter].id());
    } else {
      // With the list empty the dialog goes back to what it shows when opened without devices.
      EXPECT_FALSE(dialog->selectedId().has_value());
      EXPECT_TRUE(shown("zigbee-devices-none"));
      EXPECT_FALSE(shown("zigbee-devices-remove"));
    }
  }
}

TEST_F(ZigbeeDevicesDialogTest, CloningRenumbersTheGangsFromTheCopysOwnSlug) {
  // The source is built so that copied ids would show: its value ids use a slug, kitchen_x, that
  // the expected ids do not use, and its gangs are numbered 4 and 5, leaving 3 free.
  ZigbeeDevice kitchen = zigbeeDevice("Kitchen");
  kitchen = kitchen.with(&ZigbeeDevice::ieeeAddr, "0x00158d0001")
                .with(&ZigbeeDevice::twoGang, true)
                .with(&ZigbeeDevice::publishOnOffToKnx, true)
                .with(&ZigbeeDevice::onOffKnxGroupAddress, "1/1/1");
  // The first gang has a publish flag and an address and the second has neither, so the test can
  // tell settings that are carried over from ids that are made new.
  kitchen = kitchen
                .with(&ZigbeeDevice::extraGangs,
                      {ZigbeeGang::make("zigbee:kitchen_x.onOff4", std::nullopt, true, "1/1/4"),
                       ZigbeeGang::make("zigbee:kitchen_x.onOff5")})
                .with(&ZigbeeDevice::functionBindings,
                      {ZigbeeFunctionBinding::make("occupancy", "binary", "zigbee:kitchen_x.occupancy")});
  open({kitchen});
  click("zigbee-devices-clone");
  ASSERT_EQ(devices().size(), 2u);
  const ZigbeeDevice& copy = devices().back();
  EXPECT_EQ(copy.name(), "Kitchen Copy");
  EXPECT_NE(copy.id(), kitchen.id());
  EXPECT_EQ(dialog->selectedId(), copy.id());
  // An IEEE address belongs to one physical device, so the copy starts without one.
  EXPECT_TRUE(copy.ieeeAddr().empty());
  // The expected slug comes from the copy's own name and id, through the same function that is
  // used for a rename.
  const std::string slug = deviceValueSlug("Kitchen Copy", copy.id());
  EXPECT_EQ(copy.onOffValueId(), "zigbee:" + slug + ".onOff");
  // A switch gets its humidity value id rebuilt as well, so the ids do not depend on the kind the
  // device has at the moment.
  EXPECT_EQ(copy.humidityValueId(), "zigbee:" + slug + ".humidity");
  ASSERT_EQ(copy.extraGangs().size(), 2u);
  // The number follows from the position, not from the old id: index 0 gives 3 and index 1 gives
  // 4, where the source had 4 and 5.
  EXPECT_EQ(copy.extraGangs()[0].valueId(), "zigbee:" + slug + ".onOff3");
  EXPECT_EQ(copy.extraGangs()[1].valueId(), "zigbee:" + slug + ".onOff4");
  // The gang has a new id of its own, while its publish flag and group address are taken over
  // unchanged.
  EXPECT_NE(copy.extraGangs()[0].id(), kitchen.extraGangs()[0].id());
  EXPECT_TRUE(copy.extraGangs()[0].publishToKnx());
  EXPECT_EQ(copy.extraGangs()[0].knxGroupAddress(), "1/1/4");
  ASSERT_EQ(copy.functionBindings().size(), 1u);
  EXPECT_NE(copy.functionBindings()[0].id(), kitchen.functionBindings()[0].id());
  EXPECT_EQ(copy.functionBindings()[0].valueId(), "zigbee:" + slug + ".occupancy");
  EXPECT_TRUE(copy.twoGang());
  EXPECT_TRUE(copy.publishOnOffToKnx());
  // KNX addresses are copied as they are, so the copy and its source hold the same address until
  // the user changes one.
  EXPECT_EQ(copy.onOffKnxGroupAddress(), "1/1/1");
  EXPECT_EQ(handed.back(), devices());
}

TEST_F(ZigbeeDevicesDialogTest, RowsShowUnnamedNoAddressAndTheDisabledMark) {
  // The unnamed device stands first so that it is the one selected on opening; the enabled switch
  // clicked below is therefore the one in its form.
  ZigbeeDevice unnamed = zigbeeDevice("");
  unnamed = unnamed.with(&ZigbeeDevice::enabled, false);
  ZigbeeDevice lamp = zigbeeDevice("<b>Lamp</b>", ZigbeeDeviceKind::rgbLight);
  lamp = lamp.with(&ZigbeeDevice::ieeeAddr, "0x0017880100aabbcc");
  open({unnamed, lamp});
  EXPECT_EQ(rowText(unnamed, "name"), "(unnamed)");
  EXPECT_EQ(rowText(unnamed, "ieee"), "No IEEE address yet");
  EXPECT_TRUE(row(unnamed)->findChild<QLabel*>("zigbee-devices-row-disabled")->isVisible());
  EXPECT_EQ(rowText(lamp, "name"), "<b>Lamp</b>");
  // text() returns the same characters whether or not a label renders markup, so the format has to
  // be checked too for the tags to be known to show as typed.
  EXPECT_EQ(row(lamp)->findChild<QLabel*>("zigbee-devices-row-name")->textFormat(), Qt::PlainText);
  EXPECT_EQ(rowText(lamp, "ieee"), "0x0017880100aabbcc");
  EXPECT_FALSE(row(lamp)->findChild<QLabel*>("zigbee-devices-row-disabled")->isVisible());
  named<views::ToggleSwitch>("zigbee-device-enabled")->click();  // the unnamed device on again
  // The click in the form must reach the row at once; the row's label is looked up again to read
  // its present state.
  EXPECT_FALSE(row(unnamed)->findChild<QLabel*>("zigbee-devices-row-disabled")->isVisible());
  EXPECT_TRUE(handed.back()[0].enabled());
}

TEST_F(ZigbeeDevicesDialogTest, TypingANameKeepsTheFieldAndRebuildsTheValueIds) {
  ZigbeeDevice hall = zigbeeDevice("Hall");
  hall = hall.with(&ZigbeeDevice::extraGangs, {ZigbeeGang::make("zigbee:hall.onOff3")});
  open({hall});
  QLineEdit* name = named<QLineEdit>("zigbee-device-name");
  // Focus is given by hand so that the test can tell below whether it was lost while typing.
  name->setFocus();
  // With the old text selected the first key replaces it, so the names handed over are "D", "De"
  // and "Den".
  name->selectAll();
  QTest::keyClicks(name, "Den");
  EXPECT_EQ(handed.size(), 3u);  // one list per keystroke
  // The same widget must still be there: a form rebuilt on each key would lose the cursor and the
  // focus in the middle of a word.
  EXPECT_EQ(named<QLineEdit>("zigbee-device-name"), name);
  EXPECT_EQ(name->text(), "Den");
  EXPECT_EQ(name->cursorPosition(), 3);
  EXPECT_TRUE(name->hasFocus());
  EXPECT_EQ(rowText(hall, "name"), "Den");
  // The id is unchanged by the rename, so the device as it was before the edit still gives the
  // right second argument.
  const std::string slug = deviceValueSlug("Den", hall.id());
  EXPECT_EQ(devices()[0].onOffValueId(), "zigbee:" + slug + ".onOff");
  // A rename exchanges the slug in the gang's value id and leaves its number 3.
  EXPECT_EQ(devices()[0].extraGangs()[0].valueId(), "zigbee:" + slug + ".onOff3");
  typeOver(*dialog, "zigbee-device-ieee", " 0xABC ");
  // The blanks around the address stay, in the device and in the row alike: the field neither
  // trims nor corrects its text.
  EXPECT_EQ(devices()[0].ieeeAddr(), " 0xABC ");  // as typed
  EXPECT_EQ(rowText(hall, "ieee"), " 0xABC ");
}

// A project file may hold two devices under one id: the second, selected, shows and takes its own edits,
// and the first stays as it was.
TEST_F(ZigbeeDevicesDialogTest, TheSecondOfTwoDevicesUnderOneIdIsEditedAsItself) {
  const ZigbeeDevice hall = zigbeeDevice("Hall").with(&ZigbeeDevice::ieeeAddr, "0x01");
  const ZigbeeDevice porch =
      zigbeeDevice("Porch").with(&ZigbeeDevice::id, hall.id()).with(&ZigbeeDevice::ieeeAddr, "0x02");
  open({hall, porch});
  // Both rows have the same object name, as it is built from the id, so the second can only be
  // singled out by its position.
  dialog->list().select(1);
  // Lets events still waiting after the selection run before the form is read.
  QApplication::processEvents();
  EXPECT_EQ(named<QLineEdit>("zigbee-device-name")->text(), "Porch");
  // An edit that looked up its device by id would find the first one, so this shows that the
  // position decides.
  typeOver(*dialog, "zigbee-device-ieee", "0x03");
  ASSERT_FALSE(handed.empty());
  ASSERT_EQ(handed.back().size(), 2u);
  // Comparing the JSON covers the first device's saved fields, not just the address that was
  // typed.
  EXPECT_EQ(handed.back()[0].toJson(), hall.toJson());
  EXPECT_EQ(handed.back()[1].name(), "Porch");
  EXPECT_EQ(handed.back()[1].ieeeAddr(), "0x03");
  // Adding takes the list through one more change; the two devices with the shared id must come
  // out of it still separate, with the edit kept.
  click("zigbee-devices-add");
  ASSERT_EQ(handed.back().size(), 3u);
  EXPECT_EQ(handed.back()[0].toJson(), hall.toJson());
  EXPECT_EQ(handed.back()[1].ieeeAddr(), "0x03");
}

TEST_F(ZigbeeDevicesDialogTest, ANewSwitchShowsOneGangAndAddsGangsFromThree) {
  open({});
  click("zigbee-devices-add");
  EXPECT_FALSE(named<QCheckBox>("zigbee-device-two-gang")->isChecked());
  EXPECT_EQ(named<QCheckBox>("zigbee-device-two-gang")->text(), "Two Gang (Tuya)");
  EXPECT_TRUE(section("On/Off"));
  EXPECT_FALSE(named<views::ToggleSwitch>("zigbee-device-publish-On/Off")->isChecked());
  // The address field appears only once publishing is on, and a new switch starts with it off.
  EXPECT_FALSE(shown("zigbee-device-onoff-ga"));
  // Gangs 1 and 2 are the device's own, so extra gangs count from 3: none yet gives "Add Gang 3",
  // one gives "Add Gang 4".
  EXPECT_EQ(named<QPushButton>("zigbee-device-add-gang")->text(), "Add Gang 3");
  click("zigbee-device-add-gang");
  EXPECT_TRUE(section("On/Off - Gang 3"));
  ASSERT_EQ(devices()[0].extraGangs().size(), 1u);
  // Only the ending is compared, because the slug before it also depends on the id made for the
  // new device.
  EXPECT_TRUE(devices()[0].extraGangs()[0].valueId().ends_with(".onOff3"));
  EXPECT_EQ(named<QPushButton>("zigbee-device-add-gang")->text(), "Add Gang 4");
  click("zigbee-device-add-gang");
  click("zigbee-device-add-gang");
  EXPECT_EQ(named<QToolButton>("zigbee-device-remove-gang-3")->toolTip(), "Remove gang 3");
  // The id is copied before the removal, since the list it is read from is about to change.
  const std::string kept = devices()[0].extraGangs()[1].id();
  named<QToolButton>("zigbee-device-remove-gang-3")->click();
  // Titles follow the position: with 3, 4 and 5 present and 3 removed, the former 4 is titled 3
  // and the former 5 is titled 4. The id checked below shows that the right gang went.
  EXPECT_TRUE(section("On/Off - Gang 3"));
  EXPECT_TRUE(section("On/Off - Gang 4"));
  EXPECT_FALSE(section("On/Off - Gang 5"));
  ASSERT_EQ(devices()[0].extraGangs().size(), 2u);
  EXPECT_EQ(devices()[0].extraGangs()[0].id(), kept);
  // A gang added after a removal takes a value id no other gang of the device has.
  click("zigbee-device-add-gang");
  const auto& gangs = devices()[0].extraGangs();
  // A number taken from the count alone would be 2 + 3 = 5, which the gang added third may still
  // hold in its value id.
  EXPECT_NE(gangs[2].valueId(), gangs[0].valueId());
  EXPECT_NE(gangs[2].valueId(), gangs[1].valueId());
  EXPECT_EQ(handed.back(), devices());
}

TEST_F(ZigbeeDevicesDialogTest, TheSecondGangShowsWhileCheckedAndKeepsItsAddress) {
  ZigbeeDevice device = zigbeeDevice("Two");
  // The address and the publish flag are set while the second gang is still off, so the first
  // click must reveal values that were stored all along.
  device = device.with(&ZigbeeDevice::onOff2KnxGroupAddress, "2/2/2")
               .with(&ZigbeeDevice::publishOnOff2ToKnx, true);
  open({device});
  EXPECT_FALSE(section("On/Off - Gang 2"));
  named<QCheckBox>("zigbee-device-two-gang")->click();
  EXPECT_TRUE(devices()[0].twoGang());
  EXPECT_TRUE(section("On/Off - Gang 2"));
  EXPECT_EQ(named<QLineEdit>("zigbee-device-onoff2-ga")->text(), "2/2/2");
  named<QCheckBox>("zigbee-device-two-gang")->click();
  EXPECT_FALSE(devices()[0].twoGang());
  EXPECT_FALSE(section("On/Off - Gang 2"));
  // Unchecking hides the section but clears nothing, so checking the box again would bring the
  // same settings back.
  EXPECT_EQ(devices()[0].onOff2KnxGroupAddress(), "2/2/2");
  EXPECT_TRUE(devices()[0].publishOnOff2ToKnx());
}

TEST_F(ZigbeeDevicesDialogTest, LearnedFunctionsLeaveOutTheirSections) {
  struct Case {
    const char* why;
    ZigbeeDeviceKind kind;
    // Function names as learned; each one becomes the title of a section of its own.
    std::vector<std::string> learned;
    std::vector<QString> shownSections;
    std::vector<QString> hiddenSections;
    // True when learned gangs take the place of the switch's own gang controls; it is used to
    // expect that the two-gang box is hidden.
    bool gangNote;
  };
  // A learned function replaces just the section it covers: color_xy takes away "Color" but leaves
  // "On/Off" and "Brightness", while state and brightness leave only "Color" of the light's own.
  // Titles differing only in case are different sections.
  const std::vector<Case> cases = {
      {"a plain switch", ZigbeeDeviceKind::switchKind, {}, {"On/Off"}, {"Brightness", "Occupancy"}, false},
      {"a switch that learned its gangs",
       ZigbeeDeviceKind::switchKind,
       {"gang_1", "gang_2"},
       {"gang_1", "gang_2"},
       {"On/Off"},
       true},
      {"a light that learned color_xy",
       ZigbeeDeviceKind::rgbLight,
       {"color_xy"},
       {"On/Off", "Brightness", "color_xy"},
       {"Color"},
       false},
      {"a light that learned state and brightness",
       ZigbeeDeviceKind::rgbLight,
       {"state", "brightness"},
       {"Color", "state", "brightness"},
       {"On/Off", "Brightness"},
       false},
      {"a motion sensor that learned occupancy",
       ZigbeeDeviceKind::motionSensor,
       {"occupancy"},
       {"occupancy"},
       {"Occupancy", "On/Off"},
       false},
      {"a sensor that learned humidity",
       ZigbeeDeviceKind::tempHumiditySensor,
       {"humidity"},
       {"Temperature", "humidity"},
       {"Humidity"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<ZigbeeFunctionBinding> bindings;
    for (const std::string& function : c.learned)
      bindings.push_back(ZigbeeFunctionBinding::make(function, "", "zigbee:x." + function));
    const ZigbeeDevice device =
        zigbeeDevice("Learned", c.kind).with(&ZigbeeDevice::functionBindings, bindings);
    open({device});
    for (const QString& title : c.shownSections) EXPECT_TRUE(section(title)) << title.toStdString();
    for (const QString& title : c.hiddenSections) EXPECT_FALSE(section(title)) << title.toStdString();
    // For the plain switch both conditions hold and the box shows. For the switch with learned
    // gangs the second fails, and for lights and sensors the first does.
    EXPECT_EQ(shown("zigbee-device-two-gang"), c.kind == ZigbeeDeviceKind::switchKind && !c.gangNote);
    EXPECT_EQ(shown("zigbee-device-learned-heading"), !c.learned.empty());
    if (!c.learned.empty())
      EXPECT_EQ(text("zigbee-device-learned-heading"),
                "LEARNED FUNCTIONS (" + QString::number(c.learned.size()) + ")");
  }
}

TEST_F(ZigbeeDevicesDialogTest, SendToKnxShowsTheAddressAndKeepsItWhenOff) {
  ZigbeeDevice device = zigbeeDevice("Lamp", ZigbeeDeviceKind::rgbLight);
  // The address is there while publishing is off, so turning it on has to show a stored value and
  // not an empty field.
  device = device.with(&ZigbeeDevice::brightnessKnxGroupAddress, "3/1/7")
               .with(&ZigbeeDevice::functionBindings,
                     {ZigbeeFunctionBinding::make("power", "numeric", "zigbee:x.power")});
  open({device});
  EXPECT_FALSE(shown("zigbee-device-brightness-ga"));
  publish("Brightness");
  EXPECT_TRUE(shown("zigbee-device-brightness-ga"));
  EXPECT_EQ(named<QLineEdit>("zigbee-device-brightness-ga")->text(), "3/1/7");
  EXPECT_TRUE(devices()[0].publishBrightnessToKnx());
  typeOver(*dialog, "zigbee-device-brightness-ga", " 3/1/8x");
  EXPECT_EQ(devices()[0].brightnessKnxGroupAddress(), " 3/1/8x");  // stored as typed
  // The second click turns publishing off; the field goes, and the text typed last stays in the
  // device.
  publish("Brightness");
  EXPECT_FALSE(shown("zigbee-device-brightness-ga"));
  EXPECT_EQ(devices()[0].brightnessKnxGroupAddress(), " 3/1/8x");
  // A learned function takes the same two steps: its switch is found by the section title, its
  // field by a key with the function's name in it.
  publish("power");
  typeOver(*dialog, "zigbee-device-function-power-ga", "4/4/4");
  EXPECT_TRUE(devices()[0].functionBindings()[0].publishToKnx());
  EXPECT_EQ(devices()[0].functionBindings()[0].knxGroupAddress(), "4/4/4");
  EXPECT_EQ(handed.back(), devices());
}

TEST_F(ZigbeeDevicesDialogTest, ChangingTheKindAndBackShowsTheSwitchAsItWas) {
  ZigbeeDevice device = zigbeeDevice("Wall");
  device = device.with(&ZigbeeDevice::twoGang, true)
               .with(&ZigbeeDevice::extraGangs, {ZigbeeGang::make("zigbee:wall.onOff3")});
  open({device});
  pickKind("RGB Light (on/off + brightness + color)");
  // Only the kind changes here. The gangs stay in the device while the form leaves out their
  // sections, which is what lets the way back restore them.
  EXPECT_EQ(devices()[0].kind(), ZigbeeDeviceKind::rgbLight);
  EXPECT_TRUE(section("Color"));
  EXPECT_FALSE(section("On/Off - Gang 3"));
  pickKind("Smart Switch (on/off only)");
  EXPECT_TRUE(named<QCheckBox>("zigbee-device-two-gang")->isChecked());
  EXPECT_TRUE(section("On/Off - Gang 2"));
  EXPECT_TRUE(section("On/Off - Gang 3"));
  EXPECT_EQ(devices()[0].extraGangs().size(), 1u);
}

TEST_F(ZigbeeDevicesDialogTest, AddressFieldsSuggestTheAddressAloneWithoutLimit) {
  std::vector<KnxGroupAddress> knx;
  // Thirty addresses under 1/2 and one other make 31, enough to show a cap on the number of
  // suggestions if there were one.
  for (int i = 0; i < 30; ++i)
    knx.emplace_back("1/2/" + std::to_string(i), "Kitchen light " + std::to_string(i), "1.001");
  knx.emplace_back("4/0/1", "Hall Blind", "5.001");
  ZigbeeDevice device = zigbeeDevice("Wall");
  // Publishing is on from the start, so the address field is present without a click.
  device = device.with(&ZigbeeDevice::publishOnOffToKnx, true);
  struct Case {
    const char* why;
    QString typed;
    int suggestions;
  };
  // The text is matched against the name as well as the address: "hALL" fits only "Hall Blind",
  // and "1/2" fits the thirty kitchen addresses but not 4/0/1.
  const std::vector<Case> cases = {
      {"blanks offer every address", "  ", 31},
      {"part of a name in any case", "hALL", 1},
      {"part of an address", "1/2", 30},
      {"nothing fits", "9/9", 0},
  };
  open({device}, knx);
  views::KnxAddressField* field = addressField("zigbee-device-onoff-ga");
  ASSERT_NE(field, nullptr);
  EXPECT_NE(field->browseButton(), nullptr);
  EXPECT_EQ(field->edit()->placeholderText(), "e.g., 0/0/50");
  // The cases share one open dialog, so each typed text replaces the one before and the
  // suggestions must grow as well as shrink: 31, 1, 30, 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    field->edit()->setFocus();
    typeOver(*dialog, "zigbee-device-onoff-ga", c.typed);
    QAbstractItemModel* model = field->suggestionView()->model();
    EXPECT_EQ(model->rowCount(), c.suggestions);
    // Found by its name, the entry still offers the bare address, which is what choosing it puts
    // into the field.
    if (c.suggestions == 1) EXPECT_EQ(model->index(0, 0).data().toString(), "4/0/1");
    // The text reaches the device whether or not it is an address, blanks included.
    EXPECT_EQ(devices()[0].onOffKnxGroupAddress(), c.typed.toStdString());
  }
  field->choose("4/0/1");
  EXPECT_EQ(devices()[0].onOffKnxGroupAddress(), "4/0/1");
  // The former field belonged to the dialog before this one, so it is looked up again after
  // opening.
  open({device});  // no imported addresses
  field = addressField("zigbee-device-onoff-ga");
  // Without imported addresses there is nothing to browse, so the field has no button at all, not
  // a disabled one.
  EXPECT_EQ(field->browseButton(), nullptr);
  typeOver(*dialog, "zigbee-device-onoff-ga", "1");
  EXPECT_EQ(field->suggestionView()->model()->rowCount(), 0);
}

}  // namespace

}  // namespace zigbee_devices_dialog_test
