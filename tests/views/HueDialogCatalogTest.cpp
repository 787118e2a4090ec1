// The Hue dialog's catalog and devices: reading the bridge, the offers by kind, ticking (by resource
// id alone), adding and saving, and renaming, switching and removing the devices of the project.
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>

#include "support/WaitUntil.h"
#include "views/HueDialogFixture.h"
#include "views/RowGeometryCounter.h"
#include "views/controls/ToggleSwitch.h"

namespace hue_dialog_catalog_test {

using namespace orbisane;
using orbisane::testing::HueDialogTest;

namespace {

// The path is registered without its query; the bridge's address travels separately as host=.
constexpr const char* kResources = "/api/gateway/hue/resources";

// Five entries with two deliberate oddities: "Desk" is listed first but is not reachable, and the
// id "7" belongs to both a light and a sensor. Entries without a "reachable" field count as
// reachable.
constexpr const char* kCatalog = R"({
  "lights":[{"id":"1","name":"Desk","dimmable":true,"reachable":false},
            {"id":"2","name":"Ceiling","dimmable":true,"color":true},
            {"id":"7","name":"Porch"}],
  "groups":[{"id":"g1","name":"Living","type":"room"}],
  "sensors":[{"id":"7","name":"Hall motion","capabilities":["motion"]}]})";

// Adds the steps most tests here share: a gateway that answers with the catalog, a dialog on a
// stored project, and the reading of the bridge.
class HueCatalogTest : public HueDialogTest {
 protected:
  // The answer is registered before the load runs, so the request finds it. The default project
  // has one bridge with nothing but a host; tests that need devices pass their own.
  void read(Json stored = Json{{"bridges", {{{"host", "10.0.0.1"}}}}}) {
    gateway.on("GET", kResources, {200, kCatalog});
    open(std::move(stored));
    run("hue-load");
  }
  // Offers are named by resource id, not by kind. For "7" two boxes share the name, and a test
  // that needs both has to use findChildren.
  QCheckBox* offer(const char* id) { return named<QCheckBox>(QString("hue-offer-") + id); }
  // Collects texts in the order of the widget tree, not by position on screen. A label counts as a
  // heading when it equals its own upper case and begins with a letter, so "LIGHTS" is taken,
  // while a label such as "12" or the warning under an offer is left out. The empty check stands
  // before at(0), which needs a character to read.
  QStringList headingsAndOffers() {
    QStringList shown;
    for (QWidget* widget : named("hue-scroll")->findChildren<QWidget*>()) {
      if (auto* box = qobject_cast<QCheckBox*>(widget))
        shown << box->text();
      else if (auto* label = qobject_cast<QLabel*>(widget);
               label && label->text() == label->text().toUpper() && !label->text().isEmpty() &&
               label->text().at(0).isLetter())
        shown << label->text();
    }
    return shown;
  }
};

TEST_F(HueCatalogTest, ReadingShowsTheOffersByKindReachableFirst) {
  read();
  // Three lights, one group and one sensor.
  EXPECT_EQ(message(), "5 found on the bridge.");
  EXPECT_TRUE(messageShownGreen());
  EXPECT_EQ(gateway.requests().at(0).query, "host=10.0.0.1");
  // "Desk" moves behind the two reachable lights, which keep the order the bridge gave them.
  // Sorting happens within a kind, so the headings stay in place.
  EXPECT_EQ(headingsAndOffers(), (QStringList{"LIGHTS", "Ceiling", "Porch", "Desk", "ROOMS AND ZONES",
                                              "Living", "SENSORS", "Hall motion"}));
  auto* warning = named<QLabel>("hue-offer-unreachable-1");
  EXPECT_EQ(warning->text(),
            "Not reachable: the bridge lists this light but cannot reach it (an old entry, or the lamp is "
            "off). Delete "
            "it in the Hue app if it is not used. (dimmable)");
  EXPECT_TRUE(warning->styleSheet().contains("#DC2626"));
  EXPECT_EQ(named<QPushButton>("hue-add-ticked")->text(), "Add ticked (0)");
  EXPECT_FALSE(named<QPushButton>("hue-add-ticked")->isEnabled());
  // Reading only fills the dialog; the project is handed on when something in it changes.
  EXPECT_TRUE(emitted.empty());
}

// A name read from the bridge is shown as it is written: an "&" in it marks no shortcut letter, so Alt
// and the letter after it tick nothing.
TEST_F(HueCatalogTest, AnAmpersandInANameIsNoShortcut) {
  // Qt takes "&D" in a button's text as the shortcut Alt+D, so the name must be escaped before it
  // becomes the box's text.
  gateway.on("GET", kResources, {200, R"({"lights":[{"id":"4","name":"R&D"}]})"});
  open(Json{{"bridges", {{{"host", "10.0.0.1"}}}}});
  run("hue-load");
  // Qt delivers shortcuts to the active window only. Without this the key press would do nothing
  // and the test would pass for the wrong reason.
  QApplication::setActiveWindow(dialog.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  QCheckBox* light = offer("4");
  ASSERT_TRUE(QTest::qWaitFor([light] { return light->isVisible(); }));  // laid out once on screen
  QTest::keyClick(dialog.get(), Qt::Key_D, Qt::AltModifier);
  // A box pressed by a shortcut toggles on release, so reading isChecked() too early would miss a
  // tick that was still on its way.
  ASSERT_TRUE(QTest::qWaitFor([light] { return !light->isDown(); }));  // a shortcut's press lasts a moment
  EXPECT_FALSE(light->isChecked());
}

// The gateway answers with success, but a catalog without entries is still reported in red rather
// than as "0 found".
TEST_F(HueCatalogTest, AnEmptyCatalogIsAnError) {
  gateway.on("GET", kResources, {200, R"({"lights":[]})"});
  open(Json{{"bridges", {{{"host", "10.0.0.1"}}}}});
  run("hue-load");
  EXPECT_EQ(message(), "The bridge has nothing to list.");
  EXPECT_TRUE(messageShownRed());
}

// Saving with ticks still open adds them first, then closes. Both devices arrive in a single
// emission.
TEST_F(HueCatalogTest, TickedOffersAreAddedOnSaveWithOneHandingAndTheDialogCloses) {
  read();
  // Ticked in the order 2, 1, yet light 1 becomes hue-1 below: the order of ticking does not
  // decide the ids.
  offer("2")->click();
  offer("1")->click();
  EXPECT_EQ(named<QPushButton>("hue-add-ticked")->text(), "Add ticked (2)");
  EXPECT_TRUE(emitted.empty());
  press("hue-save");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  ASSERT_EQ(emitted.size(), 1u);
  // The dump also fixes the order of the fields. The stored bridge had no id, and the devices
  // still refer to it as bridge-1; each key is the name in lower case.
  EXPECT_EQ(
      emitted[0].toJson()["devices"].dump(),
      R"([{"id":"hue-1","bridge":"bridge-1","kind":"light","resourceId":"1","name":"Desk","key":"desk","enabled":true},)"
      R"({"id":"hue-2","bridge":"bridge-1","kind":"light","resourceId":"2","name":"Ceiling","key":"ceiling","enabled":true}])");
}

TEST_F(HueCatalogTest, AddingGivesAProjectWithoutABridgeTheTypedAddress) {
  gateway.on("GET", kResources, {200, kCatalog});
  open();
  QTest::keyClicks(named<QLineEdit>("hue-host"), "10.0.0.3");
  // Typing the address has already emitted changes, so they are dropped to count only what adding
  // sends.
  emitted.clear();
  // The bridge made by typing is the one the devices go to.
  run("hue-load");
  offer("g1")->click();
  press("hue-add-ticked");
  ASSERT_EQ(emitted.size(), 1u);
  EXPECT_EQ(emitted[0].toJson()["bridges"].dump(),
            R"([{"id":"bridge-1","name":"Hue bridge","host":"10.0.0.3"}])");
  // The bridge calls it a room, but the device is stored with the kind "group".
  EXPECT_EQ(emitted[0].devices().at(0).kind(), "group");
  // Unlike saving, adding leaves the dialog open. The added offer stays ticked but locked, and no
  // longer counts towards the button.
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(named<QPushButton>("hue-add-ticked")->text(), "Add ticked (0)");
  EXPECT_FALSE(offer("g1")->isEnabled());
  EXPECT_TRUE(offer("g1")->isChecked());
}

TEST_F(HueCatalogTest, TicksGoByTheResourceIdAloneAndOnlyTheFirstOfferIsAdded) {
  read();
  // Light and sensor "7" share this object name, so the click lands on one box and the other has
  // to follow.
  offer("7")->click();
  // Pending events run first, so the lookup sees the list as the tick leaves it.
  QCoreApplication::processEvents();
  QList<QCheckBox*> sevens = dialog->findChildren<QCheckBox*>("hue-offer-7");
  ASSERT_EQ(sevens.size(), 2);
  EXPECT_TRUE(sevens[0]->isChecked());
  EXPECT_TRUE(sevens[1]->isChecked());
  // One id is ticked, so the count is one even though two boxes show it.
  EXPECT_EQ(named<QPushButton>("hue-add-ticked")->text(), "Add ticked (1)");
  press("hue-add-ticked");
  // Lights come before sensors, so "Porch" is added and "Hall motion" is not, although both boxes
  // are locked afterwards.
  ASSERT_EQ(emitted.back().devices().size(), 1u);
  EXPECT_EQ(emitted.back().devices()[0].kind(), "light");
  EXPECT_EQ(emitted.back().devices()[0].name(), "Porch");
  // The boxes are looked up again instead of reusing the earlier pointers, since adding may redraw
  // the offers.
  for (QCheckBox* box : dialog->findChildren<QCheckBox*>("hue-offer-7")) {
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(box->isEnabled());
  }
}

TEST_F(HueCatalogTest, AResourceInTheProjectIsTickedForGoodUntilItsDeviceIsRemoved) {
  // The stored device is a group while the catalog's "2" is a light. It still locks the offer,
  // because the kind plays no part in the match.
  read(Json{{"bridges", {{{"host", "10.0.0.1"}}}},
            {"devices", {{{"id", "hue-1"}, {"kind", "group"}, {"resourceId", "2"}, {"name", "Old"}}}}});
  EXPECT_TRUE(offer("2")->isChecked());
  EXPECT_FALSE(offer("2")->isEnabled());
  press("hue-device-remove-hue-1");
  QCoreApplication::processEvents();
  // Removing the device frees the offer completely: it can be ticked again and does not come back
  // as a waiting tick.
  EXPECT_FALSE(offer("2")->isChecked());
  EXPECT_TRUE(offer("2")->isEnabled());
  EXPECT_TRUE(emitted.back().devices().empty());
  EXPECT_NE(dialog->findChild<QLabel*>("hue-empty"), nullptr);
}

TEST_F(HueCatalogTest, ReadingAgainEmptiesTheTicks) {
  read();
  offer("2")->click();
  run("hue-load");
  QCoreApplication::processEvents();
  EXPECT_FALSE(offer("2")->isChecked());
  // The tick must be gone from the dialog's state as well as from the box, or a later save would
  // still add the light.
  EXPECT_TRUE(dialog->state().ticked().empty());
}

// A bridge with many lights: a tick lays out the offers together, not the whole list again for every
// row shown, which grew with the square of the offers.
TEST_F(HueCatalogTest, ATickLaysOutTheOffersTogether) {
  constexpr int kLights = 100;
  Json lights = Json::array();
  for (int i = 0; i < kLights; ++i)
    lights.push_back({{"id", std::to_string(i)}, {"name", "Lamp " + std::to_string(i)}, {"dimmable", true}});
  gateway.on("GET", kResources, {200, Json{{"lights", lights}}.dump()});
  open(Json{{"bridges", {{{"host", "10.0.0.1"}}}}});
  // Geometry is only settled for a window that is on screen, so the layout counts below would mean
  // little without this.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  run("hue-load");
  QWidget* list = named<QScrollArea>("hue-scroll")->widget();
  // The offers as the user sees them: all shown, the list grown to hold them.
  ORBISANE_WAIT_UNTIL(offer("99")->isVisible() && list->height() >= list->sizeHint().height());
  // Created after the first layout has finished, so it counts only the work the tick causes.
  orbisane::testing::RowGeometryCounter counter(
      [](QObject* watched) { return watched->objectName().startsWith("hue-offer-"); });
  offer("3")->click();
  ORBISANE_WAIT_UNTIL(offer("99")->isVisible());
  QCoreApplication::processEvents();
  EXPECT_TRUE(offer("3")->isChecked());
  // The limit is 800 for 100 offers. Laying out all of them again for each row would come to about
  // 10,000.
  EXPECT_LE(counter.count, 8 * kLights);  // each offer is placed a few times at most
}

TEST_F(HueCatalogTest, CancelDropsTheTicksAndKeepsEveryEarlierChange) {
  read(Json{{"bridges", {{{"host", "10.0.0.1"}}}},
            {"devices", {{{"id", "hue-1"}, {"resourceId", "x"}, {"name", "Lamp"}, {"key", "lamp"}}}}});
  // The switch is handed on at once, before Cancel, and is therefore not taken back by it.
  named<views::ToggleSwitch>("hue-device-enabled-hue-1")->click();
  offer("2")->click();
  // Taken after the tick, so any emission made by Cancel itself would show as a higher count.
  const std::size_t before = emitted.size();
  press("hue-cancel");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(emitted.size(), before);
  EXPECT_FALSE(emitted.back().devices().at(0).enabled());
  EXPECT_EQ(emitted.back().devices().size(), 1u);
}

TEST_F(HueCatalogTest, TheNameFieldRenamesButNeverChangesTheKey) {
  open(Json{
      {"devices",
       {{{"id", "hue-1"}, {"kind", "sensor"}, {"resourceId", "x"}, {"name", "Lamp"}, {"key", "lamp"}}}}});
  // The pointer is kept to prove further down that the redraw reuses this very field.
  auto* name = named<QLineEdit>("hue-device-name-hue-1");
  // An empty name is not accepted: the device keeps "Lamp", while the field stays empty so the
  // user can go on typing.
  orbisane::testing::typeOver(*dialog, "hue-device-name-hue-1", "");
  EXPECT_EQ(emitted.back().devices().at(0).name(), "Lamp");
  EXPECT_EQ(name->text(), "");
  QTest::keyClicks(name, "  Desk lamp ");
  // The device gets the name without the outer spaces, but the field keeps them. Writing the
  // trimmed text back would disturb someone typing a space between two words.
  EXPECT_EQ(emitted.back().devices().at(0).name(), "Desk lamp");
  // The key stays "lamp" through the renaming, and the label built from it, "hue:lamp." with an
  // ellipsis, stays the same too.
  EXPECT_EQ(emitted.back().devices().at(0).key(), "lamp");
  EXPECT_EQ(name->text(), "  Desk lamp ");
  QStringList texts;
  for (auto* label : named("hue-device-hue-1")->findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains("Sensor"));
  EXPECT_TRUE(texts.contains("hue:lamp.\u2026"));
  // Switching the device makes the list redraw, which is what the field has to survive.
  named<views::ToggleSwitch>("hue-device-enabled-hue-1")->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(emitted.back().devices().at(0).enabled());
  // The field survives the redraw with what was typed.
  EXPECT_EQ(named<QLineEdit>("hue-device-name-hue-1"), name);
  EXPECT_EQ(name->text(), "  Desk lamp ");
  EXPECT_EQ(named<QToolButton>("hue-device-remove-hue-1")->toolTip(), "Remove");
}

// A project with many Hue devices: switching one lays out the devices together, not the whole list
// again for every row shown, which grew with the square of the devices.
TEST_F(HueCatalogTest, SwitchingADeviceLaysOutTheDevicesTogether) {
  constexpr int kDevices = 100;
  Json devices = Json::array();
  for (int i = 0; i < kDevices; ++i) {
    const std::string n = std::to_string(i);
    // Numbering from 0 makes the id match the position, so hue-3 is found at index 3 below.
    devices.push_back({{"id", "hue-" + n}, {"resourceId", n}, {"name", "Lamp " + n}, {"key", "lamp" + n}});
  }
  open(Json{{"devices", devices}});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  QWidget* list = named<QScrollArea>("hue-scroll")->widget();
  ORBISANE_WAIT_UNTIL(list->height() >= list->sizeHint().height());
  // The prefix matches the rows and also their named parts, such as the name field and the switch,
  // so one placed row counts several times.
  orbisane::testing::RowGeometryCounter counter(
      [](QObject* watched) { return watched->objectName().startsWith("hue-device-"); });
  named<views::ToggleSwitch>("hue-device-enabled-hue-3")->click();
  ORBISANE_WAIT_UNTIL(named("hue-device-hue-99")->isVisible());
  QCoreApplication::processEvents();
  EXPECT_FALSE(emitted.back().devices().at(3).enabled());
  // The limit is 4,000 for 100 devices. Placing every row and its parts again for each row would
  // come to about 50,000.
  EXPECT_LE(counter.count, 8 * 5 * kDevices);  // each row and its four named parts placed a few times at most
}

TEST_F(HueCatalogTest, ADeviceGivenTheIdOfARemovedOneShowsItsOwnName) {
  read(Json{{"bridges", {{{"host", "10.0.0.1"}}}},
            {"devices", {{{"id", "hue-1"}, {"resourceId", "x"}, {"name", "Old"}, {"key", "old"}}}}});
  // Text typed into a name field outlives redraws, so this edit would reappear under the same id
  // if removing the device did not drop it.
  QTest::keyClicks(named<QLineEdit>("hue-device-name-hue-1"), " one");
  press("hue-device-remove-hue-1");
  QCoreApplication::processEvents();
  offer("2")->click();
  press("hue-add-ticked");
  QCoreApplication::processEvents();
  // The freed id is given out again. The check below means something only when the new device
  // really is hue-1, so this one stops the test.
  ASSERT_EQ(emitted.back().devices().at(0).id(), "hue-1");
  // The field shows the new light's name and nothing of the text typed for the removed device.
  EXPECT_EQ(named<QLineEdit>("hue-device-name-hue-1")->text(), "Ceiling");
  EXPECT_EQ(emitted.back().devices().at(0).key(), "ceiling");
}

}  // namespace

}  // namespace hue_dialog_catalog_test
