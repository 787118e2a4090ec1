// The BACnet devices dialog driven by its controls' names against a real HTTP server on 127.0.0.1:
// scanning, adding found devices and devices typed by hand, reading points and adding the ticked ones
// (keys and ids), the field edits, failures, replies after closing, and the whole way from the engine
// form to the saved project.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/FakeGateway.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "support/WaitUntil.h"
#include "views/RowGeometryCounter.h"
#include "views/WidgetLookup.h"
#include "views/bacnet/BacnetDialog.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/inspector/PropertiesPaneForms.h"

namespace bacnet_dialog_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::FakeGateway;
using orbisane::testing::typeOver;
using orbisane::views::bacnet::BacnetDevicesRequest;
using orbisane::views::bacnet::BacnetDialog;

namespace {

// The fake gateway answers by method and path: a scan is a POST to the first path, reading a
// device's points a GET to the second.
constexpr const char* kDiscover = "/api/gateway/bacnet/discover";
constexpr const char* kObjects = "/api/gateway/bacnet/objects";

// The id joins the device id and the number, so number 2 on "bacnet-1" gives "bacnet-1-2". The
// type is fixed, so a test that wants an offer to match a point the device already has must offer
// "analog-input" with the same instance.
BacnetPoint point(const std::string& deviceId, int number, const std::string& key, int instance) {
  BacnetPoint p = BacnetPoint{}
                      .with(&BacnetPoint::id, deviceId + "-" + std::to_string(number))
                      .with(&BacnetPoint::key, key)
                      .with(&BacnetPoint::name, key)
                      .with(&BacnetPoint::type, "analog-input")
                      .with(&BacnetPoint::instance, instance);
  return p;
}

// Address and device instance are both filled in, since the dialog refuses to read points without
// them. Devices built here share one address; a test that tells devices apart by address sets
// another with with().
BacnetDevice device(const std::string& id, std::vector<BacnetPoint> points = {}) {
  BacnetDevice d = BacnetDevice{}
                       .with(&BacnetDevice::id, id)
                       .with(&BacnetDevice::key, id)
                       .with(&BacnetDevice::name, "Device " + id)
                       .with(&BacnetDevice::address, "10.0.0.5")
                       .with(&BacnetDevice::deviceInstance, 100)
                       .with(&BacnetDevice::points, std::move(points));
  return d;
}

// Wraps the offered points the way the gateway's reply to a point read holds them.
std::string offers(const std::vector<Json>& points) { return Json{{"points", points}}.dump(); }

// The dialog over the test's gateway, every list it hands back kept.
class BacnetDialogTest : public ::testing::Test {
 protected:
  // May be called several times in one test. The old dialog is destroyed before the kept lists are
  // cleared, so each opening starts with nothing handed back. The gateway is not reset: its
  // replies and its list of requests carry over, which is why tests that count requests compare
  // with a number taken before.
  void open(std::vector<BacnetDevice> devices, BacnetMstpSettings mstp = {}) {
    dialog.reset();
    handed.clear();
    GatewaySeed seed;
    seed = seed.with(&GatewaySeed::localIp, gateway.address().toStdString());
    seed = seed.with(&GatewaySeed::deployToken, "tok");
    BacnetDevicesRequest request{std::move(devices), std::move(mstp), seed, nullptr,
                                 [this](const std::vector<BacnetDevice>& list) { handed.push_back(list); }};
    dialog = std::make_unique<BacnetDialog>(request);
    dialog->show();
  }

  template <class T = QWidget>
  T* named(const QString& name) {
    // Looks the widget up anew on each call, so a test gets the current one even after the dialog
    // has rebuilt its rows or its form.
    return childNamed<T>(*dialog, name);
  }
  // Sends a real mouse press and release to the widget, and takes any kind of button, so device
  // rows, push buttons and tool buttons all go through here.
  void click(const QString& name) { QTest::mouseClick(named<QAbstractButton>(name), Qt::LeftButton); }
  void waitIdle() {
    // A failed ASSERT leaves only this helper, not the test that called it: after a timeout the
    // failure is recorded and the test runs on.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->busy(); }, 30'000));
  }
  void readPoints() {
    click("bacnet-read-points");
    waitIdle();
  }
  // An offer is named by type and instance, for example "analog-input-5". QCheckBox::click()
  // toggles the box without a mouse position, so it does not matter whether the row is scrolled
  // into view.
  void tick(const QString& offer) { named<QCheckBox>("bacnet-offer-" + offer)->click(); }
  // A hidden label counts as no message, whatever text it still holds. A test of a closed dialog
  // has to read the label itself.
  QString message() {
    return named<QLabel>("bacnet-message")->isVisible() ? named<QLabel>("bacnet-message")->text() : "";
  }
  // The dialog's own working list, as opposed to handed, which holds what was passed out through
  // the callback. Tests compare the two to see that a change was also handed back.
  const std::vector<BacnetDevice>& devices() { return dialog->state().devices(); }

  // Members are built in this order and destroyed in reverse, so the home is there before the
  // gateway and the dialog and outlives both.
  orbisane::testing::TempHome home;
  FakeGateway gateway;
  // Declared after the gateway, so at the end of a test the dialog goes while the server it talks
  // to is still there.
  std::unique_ptr<BacnetDialog> dialog;
  std::vector<std::vector<BacnetDevice>> handed;
};

TEST_F(BacnetDialogTest, OpensOnScanWithoutDevicesAndOnDevicesWithThem) {
  open({});
  // Tab 0 holds the devices and tab 1 the scan; the tests below switch by these indexes.
  EXPECT_EQ(named<QTabBar>("bacnet-tabs")->currentIndex(), 1);
  EXPECT_EQ(named<QTabBar>("bacnet-tabs")->tabText(0), "Devices (0)");
  open({device("bacnet-1")});
  EXPECT_EQ(named<QTabBar>("bacnet-tabs")->currentIndex(), 0);
  EXPECT_EQ(named<QTabBar>("bacnet-tabs")->tabText(0), "Devices (1)");
  EXPECT_NE(dialog->findChild<QWidget*>("bacnet-detail-bacnet-1"), nullptr);
  click("bacnet-device-bacnet-1");
  named<QTabBar>("bacnet-tabs")->setCurrentIndex(1);
  EXPECT_TRUE(handed.empty());  // showing hands nothing back
}

TEST_F(BacnetDialogTest, ScanSendsTheAddressForTheTransport) {
  struct Case {
    const char* why;
    bool mstp;
    const char* typed;
    std::string body;
  };
  const BacnetMstpSettings line =
      BacnetMstpSettings{}.with(&BacnetMstpSettings::device,
                                "/dev/ttyS3");  // the line is off: a scan still needs its serial device only
  // The request carries the whole serialized line under "mstp", so the expected bodies are put
  // together from the same serialization instead of spelling out each setting.
  const std::string lineJson = line.toJson().dump();
  const std::vector<Case> cases = {
      {"the whole network", false, "", R"({"address":""})"},
      {"an IP address, trimmed", false, " 192.168.2.40:47809 ", R"({"address":"192.168.2.40:47809"})"},
      {"a bare MAC", true, "12", R"({"address":"mstp:12","transport":"mstp","mstp":)" + lineJson + "}"},
      {"an MS/TP address as typed", true, "mstp:5",
       R"({"address":"mstp:5","transport":"mstp","mstp":)" + lineJson + "}"},
      {"the whole line", true, "", R"({"address":"","transport":"mstp","mstp":)" + lineJson + "}"},
  };
  // One reply serves every case, because only the request differs.
  gateway.on("POST", kDiscover, {200, R"({"devices":[{"address":"10.0.0.9","deviceInstance":1234}]})"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Requests of the earlier cases stay in the gateway's list, so the case checks that exactly
    // one was added and then looks at the last.
    const std::size_t before = gateway.requests().size();
    open({}, line);
    // Index 0 is the IP transport and index 1 MS/TP. It is set before the address is typed, since
    // the same text is sent differently: "12" becomes "mstp:12" only on MS/TP, and "mstp:5" gets
    // no second prefix.
    named<QComboBox>("bacnet-scan-transport")->setCurrentIndex(c.mstp ? 1 : 0);
    typeOver(*dialog, "bacnet-scan-address", c.typed);
    click("bacnet-scan");
    waitIdle();
    const auto seen = gateway.requests();
    ASSERT_EQ(seen.size(), before + 1);
    // Parsing and dumping the body takes out any spacing, so the comparison is about its content
    // and not how it was laid out.
    EXPECT_EQ(Json::parse(seen.back().body).dump(), c.body);
    EXPECT_EQ(message(), "1 found.");
    EXPECT_EQ(named<QPushButton>("bacnet-scan")->text(), "Scan again");
  }
}

TEST_F(BacnetDialogTest, AnMstpScanWithoutSerialDeviceSendsNothing) {
  // The default MS/TP settings hold no serial device. The refusal comes within the click, before
  // any call starts, so there is no wait before the message is read.
  open({});
  named<QComboBox>("bacnet-scan-transport")->setCurrentIndex(1);
  click("bacnet-scan");
  EXPECT_EQ(message(), "Set the serial device of the MS/TP line in the BACnet properties first.");
  EXPECT_TRUE(gateway.requests().empty());
}

// The reply gives no name, so the device is named after its instance: 1234 gives "Device 1234".
// The id is the first of its kind because the list was empty. Rows and add buttons of found
// devices are named by address and instance together.
TEST_F(BacnetDialogTest, AddingAFoundDeviceNamesItAndMarksItsRow) {
  gateway.on("POST", kDiscover,
             {200, R"({"devices":[{"address":"10.0.0.9","deviceInstance":1234,"vendor":"<b>Acme</b>"}]})"});
  open({});
  click("bacnet-scan");
  waitIdle();
  click("bacnet-add-10.0.0.9-1234");
  ASSERT_EQ(devices().size(), 1u);
  EXPECT_EQ(devices()[0].name(), "Device 1234");
  EXPECT_EQ(devices()[0].id(), "bacnet-1");
  EXPECT_EQ(devices()[0].writePriority(), 16);
  EXPECT_EQ(handed.back(), devices());
  EXPECT_EQ(named<QTabBar>("bacnet-tabs")->currentIndex(), 0);
  // Adding has switched to the Devices tab, so the test goes back before it scans again. The
  // second scan returns the same device, which is now recognized as added: its row stays but
  // offers no button.
  named<QTabBar>("bacnet-tabs")->setCurrentIndex(1);
  click("bacnet-scan");
  waitIdle();
  EXPECT_EQ(dialog->findChild<QWidget*>("bacnet-add-10.0.0.9-1234"), nullptr);  // the check mark instead
  EXPECT_NE(dialog->findChild<QWidget*>("bacnet-found-10.0.0.9-1234"), nullptr);
}

// A scan of a large network: the found devices are laid out together, not the whole list again for
// every row shown, which grew with the square of the devices.
TEST_F(BacnetDialogTest, ManyFoundDevicesAreLaidOutTogether) {
  constexpr int kFound = 150;
  std::string found;
  for (int i = 0; i < kFound; ++i)
    found += std::string(i ? "," : "") + R"({"address":"10.0.1.)" + std::to_string(i) +
             R"(","deviceInstance":)" + std::to_string(1000 + i) + "}";
  gateway.on("POST", kDiscover, {200, R"({"devices":[)" + found + "]}"});
  open({});
  // The window has to be on screen first, or the layout work to be counted might not take place.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  // Made before the scan, so that rows are counted from the moment they appear; the filter leaves
  // out widgets that are not rows of found devices.
  orbisane::testing::RowGeometryCounter counter(
      [](QObject* watched) { return watched->objectName().startsWith("bacnet-found-"); });
  click("bacnet-scan");
  waitIdle();
  // This is the last of the 150 devices, so once it is visible the list has been filled to its
  // end. The events processed after it let pending layout work reach the counter before it is
  // read.
  ORBISANE_WAIT_UNTIL(named("bacnet-found-10.0.1.149-1149")->isVisible());
  QCoreApplication::processEvents();
  // The bound is 8 * 150 = 1200. Laying out the growing list again for each row added would take 1
  // + 2 + ... + 150 = 11325 placements, far above it, so the check tells the two apart without
  // depending on the exact number.
  EXPECT_LE(counter.count, 8 * kFound);  // each row is placed a few times at most
}

TEST_F(BacnetDialogTest, AddingByHandTwiceNumbersTheDevices) {
  open({});
  click("bacnet-add-manual");
  // The first click moved the dialog to the Devices tab; the button clicked next is on the Scan
  // tab.
  named<QTabBar>("bacnet-tabs")->setCurrentIndex(1);
  click("bacnet-add-manual");
  ASSERT_EQ(devices().size(), 2u);
  EXPECT_EQ(devices()[0].name(), "BACnet device 1");
  EXPECT_EQ(devices()[1].name(), "BACnet device 2");
  EXPECT_EQ(devices()[1].id(), "bacnet-2");
  // The key is made from the name, in lower case with underscores, while the id has its own
  // "bacnet-" numbering. The device instance stays unset until someone types one, as there is no
  // sensible default for it.
  EXPECT_EQ(devices()[1].key(), "bacnet_device_2");
  EXPECT_FALSE(devices()[1].deviceInstance().has_value());
}

// "Add by hand" selects the device it adds, whichever was selected, and its form shows that device.
TEST_F(BacnetDialogTest, AddingByHandSelectsTheAddedDevice) {
  // Two devices are there already, so the new one is neither first nor the one selected before.
  // Its number comes out as 3 although the others are not named "BACnet device".
  open({device("d1"), device("d2")});
  named<QTabBar>("bacnet-tabs")->setCurrentIndex(1);
  click("bacnet-add-manual");
  ASSERT_EQ(devices().size(), 3u);
  ASSERT_NE(dialog->state().selected(), nullptr);
  EXPECT_EQ(dialog->state().selected()->name(), "BACnet device 3");
  EXPECT_EQ(named<QTabBar>("bacnet-tabs")->currentIndex(), 0);
  EXPECT_EQ(named<QListWidget>("bacnet-device-list")->currentRow(), 2);
  // The id is read from the state, because this test is about which device is shown and not about
  // how ids are given out.
  QWidget* detail = named(QString::fromStdString("bacnet-detail-" + dialog->state().selected()->id()));
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->isVisible());
  EXPECT_EQ(childNamed<QLineEdit>(*detail, "bacnet-name")->text(), "BACnet device 3");
}

// A message takes a place kept for it: the controls around it do not move when it comes.
TEST_F(BacnetDialogTest, AMessageDoesNotMoveTheControls) {
  gateway.on("POST", kDiscover, {500, R"({"success":false,"error":"The BACnet port is busy"})"});
  open({device("d1")});
  // A fixed size keeps the positions comparable; the zero wait below lets the layout settle before
  // they are measured.
  dialog->resize(1000, 720);
  named<QTabBar>("bacnet-tabs")->setCurrentIndex(1);
  QTest::qWait(0);
  // Positions are taken relative to the dialog, so a shift of any container in between shows up as
  // well.
  const auto placeOf = [this](const char* name) { return named(name)->mapTo(dialog.get(), QPoint(0, 0)); };
  const QPoint address = placeOf("bacnet-scan-address");
  const QPoint save = placeOf("bacnet-save");
  click("bacnet-scan");
  waitIdle();
  ASSERT_EQ(message(), "The BACnet port is busy");
  // Lets a layout change caused by the message take effect. Without it the positions could be
  // compared before the controls had a chance to move.
  QTest::qWait(0);
  EXPECT_EQ(placeOf("bacnet-scan-address"), address);
  EXPECT_EQ(placeOf("bacnet-save"), save);
  // The Scan tab's message goes when the tab is left.
  named<QTabBar>("bacnet-tabs")->setCurrentIndex(0);
  EXPECT_EQ(message(), "");
}

// Each case starts from the points a device has, reads a list of offers, ticks some and checks the
// ids and keys of the points made. Names are slugged: "Room Temp" and "Room-Temp" both give
// "room_temp", so the second gets "_2", and "Online" becomes "online_point". An offer without a
// name uses type and instance, as in "binary-value_7".
TEST_F(BacnetDialogTest, AddTickedMakesKeysAndTheLowestFreeIds) {
  struct Case {
    const char* why;
    std::vector<BacnetPoint> points;
    std::vector<Json> offered;
    std::vector<const char*> ticks;
    std::vector<std::pair<std::string, std::string>> made;  // id, key of the new points
  };
  // The numbering of ids does not fill a gap at the front: with points 2 and 3 present the new one
  // is 4, and 1 stays unused. With 1 and 2 present it is 3. In the last case instance 10 is
  // offered although the device has it, and only instance 11 is ticked and added.
  const std::vector<Case> cases = {
      {"names that slug alike, Online, a nameless offer",
       {},
       {Json{{"type", "analog-value"}, {"instance", 1}, {"name", "Room Temp"}},
        Json{{"type", "analog-value"}, {"instance", 2}, {"name", "Room-Temp"}},
        Json{{"type", "binary-input"}, {"instance", 3}, {"name", "Online"}},
        Json{{"type", "binary-value"}, {"instance", 7}}},
       {"analog-value-1", "analog-value-2", "binary-input-3", "binary-value-7"},
       {{"bacnet-1-1", "room_temp"},
        {"bacnet-1-2", "room_temp_2"},
        {"bacnet-1-3", "online_point"},
        {"bacnet-1-4", "binary-value_7"}}},
      {"point 1 of three removed",
       {point("bacnet-1", 2, "b", 20), point("bacnet-1", 3, "c", 30)},
       {Json{{"type", "analog-input"}, {"instance", 9}, {"name", "New"}}},
       {"analog-input-9"},
       {{"bacnet-1-4", "new"}}},
      {"point 3 of three removed",
       {point("bacnet-1", 1, "a", 10), point("bacnet-1", 2, "b", 20)},
       {Json{{"type", "analog-input"}, {"instance", 9}, {"name", "a"}}},
       {"analog-input-9"},
       {{"bacnet-1-3", "a_2"}}},
      {"an offer the device has is never added twice",
       {point("bacnet-1", 1, "a", 10)},
       {Json{{"type", "analog-input"}, {"instance", 10}}, Json{{"type", "analog-input"}, {"instance", 11}}},
       {"analog-input-11"},
       {{"bacnet-1-2", "analog-input_11"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Replaces the reply of the case before, so each opening reads its own offers.
    gateway.on("GET", kObjects, {200, offers(c.offered)});
    open({device("bacnet-1", c.points)});
    readPoints();
    for (const char* offer : c.ticks) tick(offer);
    EXPECT_EQ(named<QPushButton>("bacnet-add-ticked")->text(),
              "Add ticked (" + QString::number(c.ticks.size()) + ")");
    click("bacnet-add-ticked");
    const std::vector<BacnetPoint>& points = devices()[0].points();
    ASSERT_EQ(points.size(), c.points.size() + c.made.size());
    // New points go behind those the device had, in the order of the offers, so the first new one
    // is at index c.points.size().
    for (std::size_t i = 0; i < c.made.size(); ++i) {
      EXPECT_EQ(points[c.points.size() + i].id(), c.made[i].first);
      EXPECT_EQ(points[c.points.size() + i].key(), c.made[i].second);
    }
    EXPECT_EQ(handed.back(), devices());
    EXPECT_FALSE(named<QPushButton>("bacnet-add-ticked")->isEnabled());  // the ticks are cleared
  }
}

// The widgets named so, top to bottom.
template <class T>
std::vector<T*> topToBottom(QWidget& parent, const QString& name) {
  // findChildren returns widgets in the order of the object tree, which need not be the order on
  // screen. Sorting by height within the parent gives the order a user sees, provided the widgets
  // have been laid out.
  QList<T*> found = parent.findChildren<T*>(name);
  std::vector<T*> sorted(found.begin(), found.end());
  std::sort(sorted.begin(), sorted.end(),
            [&](T* a, T* b) { return a->mapTo(&parent, QPoint()).y() < b->mapTo(&parent, QPoint()).y(); });
  return sorted;
}

// A project file may hold points under one id (points without ids are all read with the empty one):
// each point's row shows, edits and removes that point alone.
TEST_F(BacnetDialogTest, PointsUnderOneIdAreEachEditedAndRemovedAlone) {
  // All three points get the id "d1-1", so their fields and buttons share one object name too. A
  // lookup by name could not choose between them, which is why the rows are addressed by their
  // place on screen.
  open({device("d1",
               {point("d1", 1, "supply", 1), point("d1", 1, "return", 2), point("d1", 1, "outside", 3)})});
  std::vector<QLineEdit*> names = topToBottom<QLineEdit>(*dialog, "bacnet-point-name-d1-1");
  ASSERT_EQ(names.size(), 3u);
  // Types into this very field; typeOver finds its field by name and could not tell the three
  // apart. Selecting the text first makes the typing replace "outside" rather than add to it.
  names[2]->setFocus();
  names[2]->selectAll();
  QTest::keyClicks(names[2], "Outdoor");
  ASSERT_FALSE(handed.empty());
  ASSERT_EQ(handed.back()[0].points().size(), 3u);
  EXPECT_EQ(handed.back()[0].points()[0].name(), "supply");
  EXPECT_EQ(handed.back()[0].points()[1].name(), "return");
  EXPECT_EQ(handed.back()[0].points()[2].name(), "Outdoor");
  std::vector<QToolButton*> removes = topToBottom<QToolButton>(*dialog, "bacnet-point-remove-d1-1");
  ASSERT_EQ(removes.size(), 3u);
  // Removes the middle row, so taking the first or the last point of that id instead would show in
  // what is left.
  removes[1]->click();
  QApplication::processEvents();
  ASSERT_EQ(handed.back()[0].points().size(), 2u);
  EXPECT_EQ(handed.back()[0].points()[0].name(), "supply");
  EXPECT_EQ(handed.back()[0].points()[1].name(), "Outdoor");
  // Looked up again after the removal, since the pointers found earlier may belong to widgets that
  // are gone.
  names = topToBottom<QLineEdit>(*dialog, "bacnet-point-name-d1-1");
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0]->text(), "supply");
  EXPECT_EQ(names[1]->text(), "Outdoor");
}

// A project file may hold two devices under one id (devices without ids are all read with the empty
// one): the second, selected, shows its own values and takes its own edits, and Remove removes it alone.
TEST_F(BacnetDialogTest, TwoDevicesUnderOneIdAreEachShownEditedAndRemovedAlone) {
  open({device("").with(&BacnetDevice::name, "Boiler"),
        device("").with(&BacnetDevice::name, "Chiller").with(&BacnetDevice::address, "10.0.0.6")});
  // With an empty id the row's name ends right after the prefix, and both rows carry it.
  std::vector<QPushButton*> rows = topToBottom<QPushButton>(*dialog, "bacnet-device-");
  ASSERT_EQ(rows.size(), 2u);
  rows[1]->click();
  QApplication::processEvents();
  EXPECT_EQ(named<QLineEdit>("bacnet-name")->text(), "Chiller");
  EXPECT_EQ(named<QLineEdit>("bacnet-address")->text(), "10.0.0.6");
  typeOver(*dialog, "bacnet-address", "10.0.0.9");
  ASSERT_FALSE(handed.empty());
  ASSERT_EQ(handed.back().size(), 2u);
  EXPECT_EQ(handed.back()[0].address(), "10.0.0.5");
  EXPECT_EQ(handed.back()[1].address(), "10.0.0.9");
  // The second device is selected. A removal by id would take the first, or both; only "Boiler"
  // with its own untouched address may remain.
  click("bacnet-remove");
  ASSERT_EQ(handed.back().size(), 1u);
  EXPECT_EQ(handed.back()[0].name(), "Boiler");
  EXPECT_EQ(handed.back()[0].address(), "10.0.0.5");
  EXPECT_EQ(named<QLineEdit>("bacnet-name")->text(), "Boiler");
}

// Both devices are offered a point of the same type and instance, so ticks kept by offer name
// alone would carry over from one to the other. The tick on the first device must also still be
// there when it is shown again.
TEST_F(BacnetDialogTest, TicksBelongToTheDeviceTheyWereMadeOn) {
  gateway.on("GET", kObjects,
             {200, offers({Json{{"type", "analog-input"}, {"instance", 5}, {"name", "T"}}})});
  BacnetDevice second = device("bacnet-2");
  second = second.with(&BacnetDevice::address, "10.0.0.6");
  open({device("bacnet-1"), second});
  readPoints();
  tick("analog-input-5");
  click("bacnet-device-bacnet-2");
  readPoints();
  EXPECT_FALSE(named<QCheckBox>("bacnet-offer-analog-input-5")->isChecked());
  EXPECT_FALSE(named<QPushButton>("bacnet-add-ticked")->isEnabled());
  click("bacnet-device-bacnet-1");
  EXPECT_TRUE(named<QCheckBox>("bacnet-offer-analog-input-5")->isChecked());
  click("bacnet-add-ticked");
  EXPECT_EQ(devices()[0].points().size(), 1u);
  EXPECT_TRUE(devices()[1].points().empty());
}

// Text goes in one key at a time, and each valid state on the way is stored. So "4194303", over
// the highest instance 4194302, leaves 419430 from its first six digits, and "17" leaves priority
// 1. A "0" as priority or scale is refused at once, and the old 16 or 1.0 stays. An empty address
// is stored, while an empty name or instance keeps the old value.
TEST_F(BacnetDialogTest, FieldEditsStoreOnlyValidValuesAndKeepTheText) {
  struct Case {
    const char* field;
    const char* typed;
    std::function<Json(const BacnetDevice&)> stored;
    Json value;
  };
  // Reads the value through the device's JSON, so cases of different types fit in one table. A key
  // that is not written reads as null instead of throwing.
  const auto devicePart = [](const char* key) {
    return [key](const BacnetDevice& d) { return d.toJson().value(key, Json()); };
  };
  const auto pointPart = [](const char* key) {
    return [key](const BacnetDevice& d) { return d.points()[0].toJson()[key]; };
  };
  const std::vector<Case> cases = {
      {"bacnet-name", "  Boiler  ", devicePart("name"), "Boiler"},
      {"bacnet-name", "", devicePart("name"), "Device bacnet-1"},
      {"bacnet-address", " mstp:12 ", devicePart("address"), "mstp:12"},
      {"bacnet-address", "", devicePart("address"), ""},
      {"bacnet-instance", "4194302", devicePart("deviceInstance"), 4194302},
      {"bacnet-instance", "4194303", devicePart("deviceInstance"), 419430},
      {"bacnet-instance", "", devicePart("deviceInstance"), 100},
      {"bacnet-priority", "8", devicePart("writePriority"), 8},
      {"bacnet-priority", "0", devicePart("writePriority"), 16},
      {"bacnet-priority", "17", devicePart("writePriority"), 1},
      {"bacnet-point-name-bacnet-1-1", " Supply ", pointPart("name"), "Supply"},
      {"bacnet-point-scale-bacnet-1-1", "0.1", pointPart("scale"), 0.1},
      {"bacnet-point-scale-bacnet-1-1", "0", pointPart("scale"), 1.0},
      {"bacnet-point-scale-bacnet-1-1", "", pointPart("scale"), 1.0},
      {"bacnet-point-unit-bacnet-1-1",
       " \xC2\xB0"
       "C ",
       pointPart("unit"),
       "\xC2\xB0"
       "C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.typed);
    // A fresh dialog for each case, so the "old value" in the expectations is the one made here
    // and not what the previous case left.
    open({device("bacnet-1", {point("bacnet-1", 1, "t", 1)})});
    // The unit is given as UTF-8 bytes. Its literal is split before the "C" because a C right
    // behind the hex escape would be read as another hex digit.
    typeOver(*dialog, c.field, QString::fromUtf8(c.typed));
    EXPECT_EQ(c.stored(devices()[0]), c.value);
    // Only the stored value is trimmed or refused; the field keeps exactly what was typed, spaces
    // included.
    EXPECT_EQ(named<QLineEdit>(c.field)->text(), QString::fromUtf8(c.typed));
    // Nothing is handed back where no typed state was valid, so the list may be empty here.
    if (!handed.empty()) EXPECT_EQ(handed.back(), devices());
    // The typed text stays when another device was shown in between.
    click("bacnet-device-bacnet-1");
    EXPECT_EQ(named<QLineEdit>(c.field)->text(), QString::fromUtf8(c.typed));
  }
}

TEST_F(BacnetDialogTest, RemovingADeviceDropsItsTextsAndSelectsTheFirst) {
  open({device("bacnet-1"), device("bacnet-2")});
  click("bacnet-device-bacnet-2");
  typeOver(*dialog, "bacnet-name", "Old");
  click("bacnet-remove");
  ASSERT_EQ(devices().size(), 1u);
  EXPECT_NE(dialog->findChild<QWidget*>("bacnet-detail-bacnet-1"), nullptr);
  named<QTabBar>("bacnet-tabs")->setCurrentIndex(1);
  // The new device gets the id "bacnet-2" that the removed one had. If the text typed for the old
  // one were still kept under that id, the name field would show "Old" instead of the new name.
  click("bacnet-add-manual");
  EXPECT_EQ(devices().back().id(), "bacnet-2");
  EXPECT_EQ(named<QLineEdit>("bacnet-name")->text(), "BACnet device 2");
}

// Whichever device is removed, the first one left is shown; the last one gone leaves the list's
// empty text and the detail's request.
TEST_F(BacnetDialogTest, RemovingAnyDeviceShowsTheFirstOneLeft) {
  struct Case {
    const char* removed;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"bacnet-1", "bacnet-2"},
      {"bacnet-2", "bacnet-1"},
      {"bacnet-3", "bacnet-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    open({device("bacnet-1"), device("bacnet-2"), device("bacnet-3")});
    click(QString("bacnet-device-") + c.removed);
    click("bacnet-remove");
    ASSERT_EQ(devices().size(), 2u);
    EXPECT_NE(dialog->findChild<QWidget*>(QString("bacnet-detail-") + c.shown), nullptr);
    // Exactly one form may exist, so the removed device's form must be gone from the dialog and
    // not just hidden.
    EXPECT_EQ(dialog->findChildren<QWidget*>(QRegularExpression("^bacnet-detail-")).size(), 1);
    EXPECT_EQ(dialog->findChild<QWidget*>(QString("bacnet-device-") + c.removed), nullptr);
  }
  // The dialog of the last case is still open with two devices left. No row has to be clicked in
  // between, because each removal selects the first one remaining.
  click("bacnet-remove");
  click("bacnet-remove");
  EXPECT_TRUE(devices().empty());
  EXPECT_TRUE(dialog->findChildren<QWidget*>(QRegularExpression("^bacnet-detail-")).isEmpty());
  EXPECT_TRUE(named<QLabel>("bacnet-device-empty-list")->isVisible());
  EXPECT_EQ(named<QLabel>("bacnet-device-empty-list")->text(), "No devices yet. Use Scan.");
  EXPECT_EQ(named<QLabel>("bacnet-device-empty")->text(), "Choose a device on the left.");
  EXPECT_EQ(named<QTabBar>("bacnet-tabs")->tabText(0), "Devices (0)");
}

// A device's row: the mark of a finished or unfinished device, the name greyed while switched off,
// the address or "no address" and the point count; a field edit redraws it at once.
TEST_F(BacnetDialogTest, EachRowTellsTheDevicesStateAndFollowsItsEdits) {
  // The first device has no points and so counts as unfinished, marked "!". The second has one
  // point and gets the check mark even though it is switched off: the mark and the greying are
  // independent.
  BacnetDevice off = device("bacnet-2", {point("bacnet-2", 1, "t", 1)});
  off = off.with(&BacnetDevice::enabled, false);
  open({device("bacnet-1"), off});
  const auto texts = [this](const char* row) {
    QStringList out;
    for (QLabel* label : named<QWidget>(row)->findChildren<QLabel*>()) out << label->text();
    return out;
  };
  const auto nameGreyed = [this](const char* row) {
    // A row's labels come in the order mark, name, details, so index 1 is the name.
    return named<QWidget>(row)->findChildren<QLabel*>().at(1)->styleSheet().contains("color");
  };
  EXPECT_EQ(texts("bacnet-device-bacnet-1"),
            (QStringList{"!", "Device bacnet-1", "10.0.0.5  \u00B7  0 points"}));
  EXPECT_FALSE(nameGreyed("bacnet-device-bacnet-1"));
  EXPECT_EQ(texts("bacnet-device-bacnet-2"),
            (QStringList{"\u2713", "Device bacnet-2", "10.0.0.5  \u00B7  1 point"}));
  EXPECT_TRUE(nameGreyed("bacnet-device-bacnet-2"));
  // The pointer is kept to compare with a later lookup. If the edit rebuilt the form, the field
  // would be a new widget and the user would lose focus and cursor in the middle of typing.
  QLineEdit* address = named<QLineEdit>("bacnet-address");
  typeOver(*dialog, "bacnet-address", "");
  EXPECT_EQ(texts("bacnet-device-bacnet-1"),
            (QStringList{"!", "Device bacnet-1", "no address  \u00B7  0 points"}));
  EXPECT_EQ(named<QLineEdit>("bacnet-address"), address) << "the field typed in stays";
}

TEST_F(BacnetDialogTest, FailuresShowTheirTextAndLeaveTheDevices) {
  struct Case {
    const char* why;
    FakeGateway::Reply reply;
    std::string message;
  };
  // One case for each way a read can fail: an HTTP status that means no BACnet support, a reply
  // whose field has the wrong type, and a well-formed reply with nothing in it. The second message
  // names both the field and the type found.
  const std::vector<Case> cases = {
      {"no BACnet", {404, ""}, "This gateway does not have BACnet yet. Update its runtime first."},
      {"a field of the wrong kind",
       {200, R"({"points":[{"instance":"7"}]})"},
       "The gateway's BACnet reply has \"instance\" as a text instead of a number."},
      {"no points", {200, R"({"points":[]})"}, "The device has no points this integration can use."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    gateway.on("GET", kObjects, c.reply);
    open({device("bacnet-1")});
    readPoints();
    EXPECT_EQ(message(), QString::fromStdString(c.message));
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(devices(), std::vector<BacnetDevice>{device("bacnet-1")});
  }
  // Without an instance the read is refused before anything is sent, so there is no wait, and the
  // request count must stay as it was before the opening.
  BacnetDevice bare = device("bacnet-1");
  bare = bare.with(&BacnetDevice::deviceInstance, std::nullopt);
  const std::size_t before = gateway.requests().size();
  open({bare});
  click("bacnet-read-points");
  EXPECT_EQ(message(), "Set the address and the device instance first.");
  EXPECT_EQ(gateway.requests().size(), before);
}

TEST_F(BacnetDialogTest, AReplyAfterTheDialogClosedIsDropped) {
  gateway.on("GET", kObjects, {200, offers({Json{{"type", "analog-input"}, {"instance", 1}}})});
  open({device("bacnet-1")});
  click("bacnet-read-points");
  // No events are processed between the two clicks by the test itself, so the reply is still on
  // its way when the dialog closes. The dialog object lives on in the fixture, which lets its
  // state be checked afterwards.
  click("bacnet-cancel");  // before the reply can reach the dialog
  // The call's watcher goes once the reply was handed over.
  EXPECT_TRUE(
      QTest::qWaitFor([this] { return dialog->findChildren<QFutureWatcherBase*>().isEmpty(); }, 30'000));
  // The gateway did get the request, so what follows is about a reply that came and was ignored.
  EXPECT_EQ(gateway.requests().size(), 1u);
  EXPECT_TRUE(dialog->state().offered("bacnet-1").empty());
  // Dropping the reply also skips the end of the call, so the dialog stays busy; waitIdle() would
  // run into its timeout here.
  EXPECT_TRUE(dialog->busy());
  // The message of the call's start is the last one.
  EXPECT_EQ(named<QLabel>("bacnet-message")->text(), "Reading the points of Device bacnet-1...");
  EXPECT_TRUE(handed.empty());
}

// A project whose form and dialog were only opened and closed stays as it was, in the editing state
// and in its file.
TEST_F(BacnetDialogTest, OpeningTheFormAndTheDialogChangesNothing) {
  document::EditorShellPageState state{true};
  BacnetDevice kept = device("bacnet-1", {point("bacnet-1", 1, "t", 1)});
  const Json project = {{"name", "Plant"},
                        {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                        {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
                        {"bacnet", Json{{"pollSec", 15}, {"devices", Json::array({kept.toJson()})}}}};
  const auto file = ProjectFileService::save(project, "Plant");
  const std::string bytes = orbisane::testing::readBytes(file);
  state.openProjectMap(ProjectFileService::load(file), file);
  // Taken after loading, so the later comparison is between two states of the same project and
  // does not depend on what loading fills in.
  const std::string held = state.buildProjectJson(*state.project, state.project->gateway()).dump();
  // Starts from a clear flag, so that a change made by the form or the dialog would be seen.
  state.isDirty = false;
  forms::PropertyForm made =
      (*forms::registeredPropertyForm("BacnetPropertiesForm"))(views::inspector::paneFormSite(
          state, {}, "server-interface:bacnet", nullptr, nullptr, state.liveGatewaySettings()));
  // The form is handed out as a plain pointer; the test takes ownership so that it is deleted at
  // the end.
  std::unique_ptr<QWidget> form(made.widget);
  form->show();
  bool closed = false;
  // The click on the form's button does not return until the dialog is closed, so the dialog has
  // to be driven from inside its own event loop. The timer is set beforehand and fires once that
  // loop runs.
  QTimer::singleShot(0, [&] {
    auto* modal = qobject_cast<BacnetDialog*>(QApplication::activeModalWidget());
    // An ASSERT in a lambda leaves only the lambda. The flag set at its end is what tells the test
    // that the whole sequence was carried out.
    ASSERT_NE(modal, nullptr);
    QTest::mouseClick(modal->findChild<QAbstractButton*>("bacnet-device-bacnet-1"), Qt::LeftButton);
    QTest::mouseClick(modal->findChild<QAbstractButton*>("bacnet-save"), Qt::LeftButton);
    closed = true;
  });
  childNamed<QPushButton>(*form, "bacnet-properties-open")->click();
  ASSERT_TRUE(closed);
  // A few rounds of events let queued updates run, so that a late change is also caught by the
  // checks below.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(state.buildProjectJson(*state.project, state.project->gateway()).dump(), held);
  EXPECT_EQ(orbisane::testing::readBytes(file), bytes);
}

// From the engine form to the saved file: scan, add the found device, read its points, add two.
TEST_F(BacnetDialogTest, TheFormsDialogPutsItsDevicesIntoTheSavedProject) {
  gateway.on("POST", kDiscover,
             {200, R"({"devices":[{"address":"10.0.0.9","deviceInstance":77,"name":"AHU"}]})"});
  gateway.on(
      "GET", kObjects,
      {200,
       offers({Json{{"type", "analog-input"}, {"instance", 1}, {"name", "Supply"}},
               Json{{"type", "analog-output"}, {"instance", 2}, {"name", "Valve"}, {"writable", true}}})});
  document::EditorShellPageState state{true};
  const Json project = {{"name", "Plant"},
                        {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
                        {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
                        {"gateway", Json{{"localIp", gateway.address().toStdString()}}}};
  const auto file = ProjectFileService::save(project, "Plant");
  state.openProjectMap(ProjectFileService::load(file), file);
  // Declared before the callback that captures it, which refreshes the form when the state
  // changes.
  forms::PropertyForm made;
  // Built again on each call, so a refresh works with the settings as they are at that moment.
  const auto site = [&]() -> forms::PropertyFormSite {
    return views::inspector::paneFormSite(state, {}, "server-interface:bacnet", nullptr, nullptr,
                                          state.liveGatewaySettings());
  };
  state.onChanged = [&] { made.refresh(site()); };
  made = (*forms::registeredPropertyForm("BacnetPropertiesForm"))(site());
  std::unique_ptr<QWidget> form(made.widget);
  form->show();
  bool driven = false;
  // Runs inside the dialog's modal loop, as the click on the form's button waits for the dialog to
  // close. The waits in here process events themselves, so replies still arrive.
  QTimer::singleShot(0, [&] {
    auto* modal = qobject_cast<BacnetDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(modal, nullptr);
    const auto press = [modal](const char* name) {
      QTest::mouseClick(modal->findChild<QAbstractButton*>(name), Qt::LeftButton);
    };
    press("bacnet-scan");
    ASSERT_TRUE(QTest::qWaitFor([modal] { return !modal->busy(); }, 30'000));
    // Adding selects the new device and shows its form, so its points can be read right away.
    press("bacnet-add-10.0.0.9-77");
    press("bacnet-read-points");
    ASSERT_TRUE(QTest::qWaitFor([modal] { return !modal->busy(); }, 30'000));
    modal->findChild<QCheckBox*>("bacnet-offer-analog-input-1")->click();
    modal->findChild<QCheckBox*>("bacnet-offer-analog-output-2")->click();
    press("bacnet-add-ticked");
    press("bacnet-save");
    driven = true;
  });
  childNamed<QPushButton>(*form, "bacnet-properties-open")->click();
  ASSERT_TRUE(driven);
  // The count comes from the refreshed form, so this also shows that saving the dialog reached the
  // state and that the state told the form.
  EXPECT_EQ(childNamed<QPushButton>(*form, "bacnet-properties-open")->text(), "Devices (1 device)");
  // Writes now instead of waiting for the autosave; the file is then loaded again, so the checks
  // are on what was stored and not on the state in memory.
  state.autosaveNow();
  const Json saved = ProjectFileService::load(file)["bacnet"]["devices"];
  ASSERT_EQ(saved.size(), 1u);
  // A name in the scan's reply is taken over, where a device without one would be named after its
  // instance.
  EXPECT_EQ(saved[0]["name"], "AHU");
  EXPECT_EQ(saved[0]["deviceInstance"], 77);
  ASSERT_EQ(saved[0]["points"].size(), 2u);
  EXPECT_EQ(saved[0]["points"][0]["key"], "supply");
  EXPECT_EQ(saved[0]["points"][1]["writable"], true);
}

}  // namespace

// Enter typed in a field of the selected device's form belongs to that form: the form stays on the
// device being edited instead of turning to the first device of the list.
TEST_F(BacnetDialogTest, EnterInTheFormKeepsTheEditedDevice) {
  for (const char* field : {"bacnet-name", "bacnet-address"}) {
    SCOPED_TRACE(field);
    // The second device is edited, since a jump to the first one could not be seen if the first
    // were being edited.
    open({device("bacnet-1"), device("bacnet-2")});
    click("bacnet-device-bacnet-2");
    QLineEdit* edit = named<QLineEdit>(field);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(named<QLineEdit>("bacnet-name")->text().toStdString(), "Device bacnet-2");
  }
}

// A point's name and description read from the device are shown as they are written: an "&" in them
// marks no shortcut letter, so Alt and the letter after it tick nothing.
TEST_F(BacnetDialogTest, AnAmpersandInAPointNameIsNoShortcut) {
  // Read as button text with mnemonics, "R&D" would answer to Alt+D and "Lab &West" to Alt+W, the
  // two keys tried below.
  gateway.on(
      "GET", kObjects,
      {200, offers({Json{
                {"type", "analog-input"}, {"instance", 5}, {"name", "R&D"}, {"description", "Lab &West"}}})});
  open({device("bacnet-1")});
  readPoints();
  // Qt delivers shortcuts only in the active window; without this the test would pass even if the
  // letters were shortcuts.
  QApplication::setActiveWindow(dialog.get());
  auto* point = named<QCheckBox>("bacnet-offer-analog-input-5");
  ASSERT_TRUE(QTest::qWaitFor([point] { return point->isVisible(); }));
  for (Qt::Key letter : {Qt::Key_D, Qt::Key_W}) {
    QTest::keyClick(dialog.get(), letter, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([point] { return !point->isDown(); }));  // a shortcut's press lasts a moment
    EXPECT_FALSE(point->isChecked());
  }
}

// Enter typed in the device's name field adds none of the ticked points: only "Add ticked" does.
TEST_F(BacnetDialogTest, EnterInTheFormAddsNoTickedPoint) {
  gateway.on("GET", kObjects,
             {200, offers({Json{{"type", "analog-input"}, {"instance", 5}, {"name", "T"}}})});
  open({device("bacnet-1")});
  readPoints();
  // The tick enables "Add ticked", so an Enter that reached that button would really add the
  // point; without it the test would prove nothing.
  tick("analog-input-5");
  QLineEdit* name = named<QLineEdit>("bacnet-name");
  name->setFocus();
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_TRUE(devices()[0].points().empty());
}

}  // namespace bacnet_dialog_test
