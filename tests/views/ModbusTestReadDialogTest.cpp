// "Test Read" in the Modbus devices dialog against the fake gateway: the lines of a read, the checks
// that send nothing, overlapping reads of one datapoint, and a dialog closed before the answer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "support/FakeGateway.h"
#include "views/ModbusDialogFixture.h"

namespace modbus_test_read_dialog_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;
using orbisane::testing::modbusDevice;
using orbisane::testing::ModbusDialogTest;
using orbisane::testing::modbusPoint;

namespace {

// Tests that expect a request register their replies under POST and this path.
constexpr const char* kPath = "/api/gateway/modbus/test-read";

// Keeps a fake gateway beside the dialog. The reads go through a link to that gateway's address,
// so a test can set the reply and then look at the exact request that arrived.
class ModbusTestReadDialogTest : public ModbusDialogTest {
 public:
  // Opens the dialog on one device, "a" with slave id 3, holding the given point alone. The
  // "datapoints" key of more is overwritten, so callers use more for other device fields such as
  // the host. The helpers below look for a point with the id "p1".
  void openOn(const std::string& interfaceKey, Json point, Json more = Json::object()) {
    more["datapoints"] = Json::array({std::move(point)});
    open(interfaceKey, {modbusDevice("a", "Meter", 3, more)}, GatewayLink(gateway.address(), "tok"));
  }
  // Looked up by name on each call, so no pointer to a label of an earlier dialog or card is kept.
  // It can be null; lineShown allows for that, while red and waitForLine need the label to exist.
  QLabel* line() { return named<QLabel>(pointControl("p1", "-test-read-result")); }
  // isVisibleTo asks whether the label would show if the detail did, so the result does not depend
  // on the window being on screen.
  bool lineShown() { return line() != nullptr && line()->isVisibleTo(dialog().detail()); }
  // Failure is told by the exact text colour, RGB 220, 38, 38, so a change of the dialog's red has
  // to be made here too.
  bool red() { return line()->palette().color(QPalette::WindowText) == QColor(0xDC, 0x26, 0x26); }
  // Runs the event loop until the text matches, as the answer arrives through it. After 10 seconds
  // it returns false, which the callers turn into a failed assertion.
  bool waitForLine(const QString& text) {
    return QTest::qWaitFor([&] { return line()->text() == text; }, 10000);
  }

  // Google Test builds a new fixture for each test, so the request list starts empty per test.
  // Rounds of a loop inside one test share the gateway and its list.
  FakeGateway gateway;
};

TEST_F(ModbusTestReadDialogTest, AReadShowsReadingAndThenTheRegistersInGreen) {
  gateway.on("POST", kPath, {200, R"({"success":true,"raw":"00 2A","registers":[42]})"});
  openOn("rs485", modbusPoint("p1", {{"address", "0x0012"}, {"readFunction", "4"}, {"registerCount", 1}}));
  EXPECT_FALSE(lineShown());
  click(pointControl("p1", "-test-read"));
  // Checked straight after the click, before the test waits for the answer: the line must already
  // say that a read is under way.
  EXPECT_TRUE(lineShown());
  EXPECT_EQ(line()->text(), QString::fromUtf8("Reading\u2026"));
  ASSERT_TRUE(waitForLine("Registers: 42 (raw 00 2A)"));
  EXPECT_FALSE(red());
  ASSERT_EQ(gateway.requests().size(), 1U);
  // The body is compared as text, so key order and number types count. The hex address "0x0012"
  // goes out as 1 * 16 + 2 = 18, and the function, held as the string "4", goes out as the number
  // 4.
  EXPECT_EQ(
      gateway.requests()[0].body,
      R"({"interfaceKey":"rs485","slaveId":3,"functionCode":4,"address":18,"count":1,"timeoutMs":1000})");
  EXPECT_EQ(gateway.requests()[0].headers.at("x-orbisane-deploy-token"), "tok");
  EXPECT_TRUE(handed.empty()) << "a read changes nothing in the project";
}

// A project file may hold two devices, or two datapoints of a device, under one id: "Test Read" on a card
// reads that card's datapoint of the device shown, not the first of their ids.
TEST_F(ModbusTestReadDialogTest, ACardReadsItsOwnDatapointOfTheDeviceShown) {
  gateway.on("POST", kPath, {200, R"({"success":true,"raw":"00 2A","registers":[42]})"});
  const Json points =
      Json::array({modbusPoint("p1", {{"address", "0x0001"}}), modbusPoint("p1", {{"address", "0x0002"}})});
  open("rs485",
       {modbusDevice("a", "Meter", 3,
                     {{"datapoints", Json::array({modbusPoint("p1", {{"address", "0x0009"}})})}}),
        modbusDevice("a", "Pump", 7, {{"datapoints", points}})},
       GatewayLink(gateway.address(), "tok"));
  // Selected by position, because both devices have the id "a" and an id could not tell them
  // apart.
  dialog().list().select(1);
  QCoreApplication::processEvents();
  QFrame* second = dialog().detail()->datapointCardAt(1);
  ASSERT_NE(second, nullptr);
  // Searched inside the second card only. Both cards name their controls after "p1", so a search
  // of the whole dialog could return the first card's button.
  auto* read = second->findChild<QAbstractButton*>(pointControl("p1", "-test-read"));
  ASSERT_NE(read, nullptr);
  read->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !gateway.requests().empty(); }, 10000));
  // The address shows which datapoint was read: 9 would be the first device's, 1 the first card of
  // the second device, and 2 is the card clicked. Slave id 7 confirms the device.
  EXPECT_EQ(
      gateway.requests()[0].body,
      R"({"interfaceKey":"rs485","slaveId":7,"functionCode":3,"address":2,"count":1,"timeoutMs":1000})");
  // The answer lands on the card that asked; waiting for it also lets the transfer end before the test does.
  auto* answer = second->findChild<QLabel*>(pointControl("p1", "-test-read-result"));
  ASSERT_NE(answer, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return answer->text() == "Registers: 42 (raw 00 2A)"; }, 10000))
      << answer->text().toStdString();
}

TEST_F(ModbusTestReadDialogTest, TheLinesOfEachOutcome) {
  // One reply of the gateway with the line it must give; failed says whether that line is red.
  struct Case {
    const char* why;
    FakeGateway::Reply reply;
    const char* text;
    bool failed;
  };
  // The rows with the body {} differ only in status, 200 against 401, and still give different
  // lines. A success without registers falls back to the raw text, which is empty here, so nothing
  // follows "Raw: ".
  const std::vector<Case> cases = {
      {"no registers", {200, R"({"success":true,"raw":""})"}, "Raw: ", false},
      {"an error",
       {200, R"({"success":false,"error":"Timeout reading slave 3"})"},
       "Timeout reading slave 3",
       true},
      {"200 without success", {200, R"({})"}, "Gateway returned 200.", true},
      {"401",
       {401, R"({})"},
       "The gateway refused the request. Check the Deploy Token in the Gateway properties.",
       true},
      {"no JSON", {200, "oops"}, "Gateway did not return a valid response.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The five rounds share one gateway, so each sets its own reply before it opens the dialog
    // again.
    gateway.on("POST", kPath, c.reply);
    // The host is needed on this interface: with an empty one the dialog stops at its own check
    // and the prepared reply is never asked for.
    openOn("modbus-tcp", modbusPoint("p1"), {{"host", "10.0.0.40"}});
    click(pointControl("p1", "-test-read"));
    ASSERT_TRUE(waitForLine(c.text)) << line()->text().toStdString();
    EXPECT_EQ(red(), c.failed);
  }
}

TEST_F(ModbusTestReadDialogTest, WhatIsCheckedBeforeSendingSendsNothing) {
  struct Case {
    const char* interfaceKey;
    const char* address;
    const char* host;
    const char* text;
  };
  // The first three rows also have an empty host but complain about the address, so the serial
  // interfaces do not ask for a host. 70000 is a number but lies above 65535, the highest 16-bit
  // register address. The message quotes the input as typed, with the leading space of " 12a".
  const Case cases[] = {
      {"rs485", "0x", "", "Could not parse \"0x\" as a register address."},
      {"rs232", " 12a", "", "Could not parse \" 12a\" as a register address."},
      {"rs485", "70000", "", "Could not parse \"70000\" as a register address."},
      {"modbus-tcp", "0x0001", "", "Enter the device host (IP address) first."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    openOn(c.interfaceKey, modbusPoint("p1", {{"address", c.address}}), {{"host", c.host}});
    click(pointControl("p1", "-test-read"));
    // Compared without waiting: the refusal has to be on the line when the click returns.
    EXPECT_EQ(line()->text(), c.text);
    EXPECT_TRUE(red());
  }
  // Looked at after the loop, so one request from any of the four rounds is enough to fail.
  EXPECT_TRUE(gateway.requests().empty());
}

TEST_F(ModbusTestReadDialogTest, TheReadStartedLastWinsWhenAnOlderOneAnswersLater) {
  FakeGateway::Reply older{200, R"({"success":true,"raw":"OLD","registers":[1]})"};
  older.held = true;
  // The replies are handed out in order of arrival: the first request gets the held one, the
  // second gets NEW at once.
  gateway.onEach("POST", kPath, {older, {200, R"({"success":true,"raw":"NEW","registers":[2]})"}});
  openOn("rs485", modbusPoint("p1"));
  // Connected before the first click, so that the ends of both reads are counted.
  QSignalSpy ended(&dialog(), &views::modbus::ModbusDevicesDialog::testReadEnded);
  click(pointControl("p1", "-test-read"));
  // The first request must have reached the gateway before the second click, or the two could swap
  // replies and the test would no longer have a late older answer.
  ASSERT_TRUE(QTest::qWaitFor([&] { return gateway.requests().size() == 1; }, 5000));
  click(pointControl("p1", "-test-read"));
  ASSERT_TRUE(waitForLine("Registers: 2 (raw NEW)"));
  gateway.release();
  // Two ends mean that the older read is over as well. Without this wait the next check could pass
  // simply because OLD had not arrived yet.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 2; }, 10000));
  EXPECT_EQ(line()->text(), "Registers: 2 (raw NEW)");
}

TEST_F(ModbusTestReadDialogTest, AnAnswerAfterTheDialogClosedShowsNothing) {
  FakeGateway::Reply held{200, R"({"success":true,"raw":"00","registers":[0]})"};
  held.held = true;
  gateway.on("POST", kPath, held);
  openOn("rs485", modbusPoint("p1"));
  QSignalSpy ended(&dialog(), &views::modbus::ModbusDevicesDialog::testReadEnded);
  click(pointControl("p1", "-test-read"));
  // The read has to be under way at the gateway before the dialog closes, otherwise no late answer
  // would be tested.
  ASSERT_TRUE(QTest::qWaitFor([&] { return gateway.requests().size() == 1; }, 5000));
  click("modbus-devices-cancel");
  gateway.release();
  // The signal comes for a closed dialog too, and waiting for it makes the checks below run after
  // the answer was dealt with, not before it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, 10000));
  EXPECT_EQ(dialog().testReadLine("p1"), nullptr);
  // The label outlives the closing and keeps its last text, which shows that the late answer did
  // not write to it.
  EXPECT_EQ(line()->text(), QString::fromUtf8("Reading\u2026"));
}

TEST_F(ModbusTestReadDialogTest, TheLineStaysWithItsDatapointWhenTheDeviceIsShownAgain) {
  gateway.on("POST", kPath, {200, R"({"success":true,"raw":"01","registers":[1]})"});
  open("rs485",
       {modbusDevice("a", "Meter", 3, {{"datapoints", Json::array({modbusPoint("p1")})}}),
        modbusDevice("b", "B", 4)},
       GatewayLink(gateway.address(), ""));
  click(pointControl("p1", "-test-read"));
  ASSERT_TRUE(waitForLine("Registers: 1 (raw 01)"));
  // Going to the other device and back makes the detail show "a" anew, so the line has to come
  // from what the dialog remembers for the datapoint.
  dialog().select("b");
  dialog().select("a");
  // The card may not be there as soon as select returns, so the test waits for it before it reads
  // the line.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog().detail()->cardBuilt("p1") && lineShown(); }, 5000));
  EXPECT_EQ(line()->text(), "Registers: 1 (raw 01)");
}

}  // namespace

}  // namespace modbus_test_read_dialog_test
