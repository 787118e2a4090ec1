// The Hue dialog over the test's gateway: the bridge address, finding and pairing, and the failures of
// each call, which show their text and change nothing.
#include <QLineEdit>

#include "support/SettleEvents.h"
#include "views/HueDialogFixture.h"
#include "views/RowGeometryCounter.h"

namespace hue_dialog_test {

using namespace orbisane;
using orbisane::testing::HueDialogTest;

namespace {

// The three calls the dialog makes. Tests script a reply by method and path, so these have to
// match what the dialog sends, and the failure table below pairs each path with the button that
// calls it.
constexpr const char* kDiscover = "/api/gateway/hue/discover";
constexpr const char* kPair = "/api/gateway/hue/pair";
constexpr const char* kResources = "/api/gateway/hue/resources";

// Empty settings hold no bridge, so the first keystroke has to create the record with the id
// bridge-1 and the name Hue bridge. Later keystrokes change the host of that record instead of
// adding another.
TEST_F(HueDialogTest, TypingAHostIntoAProjectWithoutABridgeMakesTheBridgeAndHandsEveryKeystroke) {
  open();
  EXPECT_EQ(dialog->size(), QSize(940, 700));
  EXPECT_EQ(named<QLineEdit>("hue-host")->placeholderText(), "192.168.1.50");
  EXPECT_FALSE(named<QLabel>("hue-message")->isVisible());
  // A space and eight characters are nine keystrokes, hence nine records. The first comes from the
  // space and the second from the 1, whose host reads "1" and not " 1": the address is handed over
  // trimmed.
  QTest::keyClicks(named<QLineEdit>("hue-host"), " 10.0.0.5");
  ASSERT_EQ(emitted.size(), 9u);
  EXPECT_EQ(emitted[1].toJson()["bridges"].dump(), R"([{"id":"bridge-1","name":"Hue bridge","host":"1"}])");
  EXPECT_EQ(emitted.back().toJson()["bridges"].dump(),
            R"([{"id":"bridge-1","name":"Hue bridge","host":"10.0.0.5"}])");
  // Emptying the field keeps the bridge with a blank host; it does not take the record out of the
  // list.
  orbisane::testing::typeOver(*dialog, "hue-host", "");
  EXPECT_EQ(emitted.back().toJson()["bridges"].dump(),
            R"([{"id":"bridge-1","name":"Hue bridge","host":""}])");
  EXPECT_TRUE(gateway.requests().empty());
}

// The second bridge is stored without a name and comes out as Hue bridge although nobody edited
// it: reading the settings fills the gap, while typing reaches the first record alone.
TEST_F(HueDialogTest, TheAddressOfTheFirstBridgeIsEditedAndTheOthersStay) {
  open(Json{
      {"bridges",
       {{{"id", "b-7"}, {"name", "Hall"}, {"host", "10.0.0.1"}}, {{"id", "b-8"}, {"host", "10.0.0.2"}}}}});
  EXPECT_EQ(named<QLineEdit>("hue-host")->text(), "10.0.0.1");
  QTest::keyClicks(named<QLineEdit>("hue-host"), "0");
  EXPECT_EQ(
      emitted.back().toJson()["bridges"].dump(),
      R"([{"id":"b-7","name":"Hall","host":"10.0.0.10"},{"id":"b-8","name":"Hue bridge","host":"10.0.0.2"}])");
}

TEST_F(HueDialogTest, PairAndReadRefuseABlankAddressAndSendNothing) {
  for (const char* button : {"hue-pair", "hue-load"}) {
    SCOPED_TRACE(button);
    // Opening again replaces the dialog, so the second button starts without the message and text
    // left by the first.
    open(Json{{"bridges", {{{"host", ""}}}}});
    QTest::keyClicks(named<QLineEdit>("hue-host"), "   ");
    // Typing the blanks may hand over records of its own. They are thrown away here so that the
    // check below speaks of the button press alone.
    emitted.clear();
    // No call starts for a blank address, so the wait inside ends as soon as it looks at the
    // runner.
    run(button);
    EXPECT_EQ(message(), "Type the address of the bridge first, or find it.");
    EXPECT_TRUE(messageShownRed());
    EXPECT_TRUE(named<QPushButton>(button)->isEnabled());
    EXPECT_TRUE(emitted.empty());
  }
  EXPECT_TRUE(gateway.requests().empty());
}

TEST_F(HueDialogTest, FindingListsTheBridgesAndTappingOneUsesItsAddress) {
  // The first bridge carries every detail a row can show, the second just an address and a name.
  // Its name holds markup to prove that text from the network is shown literally.
  gateway.on("POST", kDiscover, {200, R"({"bridges":[
      {"host":"192.168.1.50","bridgeId":"0017","name":"Hall","model":"BSB002","paired":true},
      {"host":"192.168.1.51","name":"<b>Cellar</b>"}]})"});
  open();
  run("hue-find");
  EXPECT_EQ(message(), "2 found. Tap one to use it.");
  EXPECT_TRUE(messageShownGreen());
  auto* first = named<QPushButton>("hue-found-192.168.1.50");
  auto* second = named<QPushButton>("hue-found-192.168.1.51");
  QStringList firstTexts;
  for (auto* label : first->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    firstTexts << label->text();
    // With Qt's automatic text format a label would render the tags in a bridge's name instead of
    // showing them.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
  }
  EXPECT_TRUE(firstTexts.contains("192.168.1.50   Hall"));
  EXPECT_TRUE(firstTexts.contains("BSB002  \u00B7  0017"));
  EXPECT_TRUE(firstTexts.contains("Paired"));
  QStringList secondTexts;
  for (auto* label : second->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;  // the icon
    secondTexts << label->text();
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
  }
  // An exact list, unlike the checks of the first row: without model, id and pairing the row must
  // not keep an empty detail line or a Paired mark.
  EXPECT_EQ(secondTexts, QStringList{"192.168.1.51   <b>Cellar</b>"});
  EXPECT_TRUE(emitted.empty());  // finding changes nothing
  // The tap both fills the address field and hands over one record, as one whole change and not as
  // a series of keystrokes.
  QTest::mouseClick(second, Qt::LeftButton);
  EXPECT_EQ(named<QLineEdit>("hue-host")->text(), "192.168.1.51");
  ASSERT_EQ(emitted.size(), 1u);
  EXPECT_EQ(emitted[0].bridge().host(), "192.168.1.51");
  EXPECT_EQ(gateway.requests().at(0).body, "{}");
}

// A gateway that reports many bridges: the found bridges are laid out together, not the whole list again
// for every row shown, which grew with the square of the bridges (a reply of 4000 took minutes).
TEST_F(HueDialogTest, ManyFoundBridgesAreLaidOutTogether) {
  constexpr int kFound = 150;
  Json bridges = Json::array();
  for (int i = 0; i < kFound; ++i) bridges.push_back({{"host", "10.0.1." + std::to_string(i)}});
  gateway.on("POST", kDiscover, {200, Json{{"bridges", bridges}}.dump()});
  open();
  // The find is passed in as a callback so that the counting covers the whole time in which the
  // rows are made and shown.
  const int placings = orbisane::testing::rowPlacingsUntilShown(*dialog, "hue-found-", "hue-found-10.0.1.149",
                                                                [this] { run("hue-find"); });
  EXPECT_EQ(message(), "150 found. Tap one to use it.");
  EXPECT_GE(placings, 0);
  // The bound is 8 * 150 = 1200 placings. Laying out the growing list again for every new row
  // would need 1 + 2 + ... + 150 = 11325, so a return to that behaviour fails clearly without
  // measuring time.
  EXPECT_LE(placings, 8 * kFound);  // each row is placed a few times at most
}

TEST_F(HueDialogTest, AFindWithoutAnswerEmptiesTheListInRed) {
  // The replies are given out in turn: the first find gets one bridge, the second a successful
  // reply that has no list of bridges. A missing list counts as nothing found and must also remove
  // the row of the earlier find.
  gateway.onEach("POST", kDiscover,
                 {{200, R"({"bridges":[{"host":"10.0.0.1"}]})"}, {200, R"({"success":true})"}});
  open();
  run("hue-find");
  EXPECT_NE(dialog->findChild<QWidget*>("hue-found-10.0.0.1"), nullptr);
  run("hue-find");
  // One round of events lets the dialog finish taking down the old row before it is looked up.
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog->findChild<QWidget*>("hue-found-10.0.0.1"), nullptr);
  EXPECT_EQ(
      message(),
      "No Hue bridge answered. Type its address, or check that it is on the same network as the gateway.");
  EXPECT_TRUE(messageShownRed());
}

TEST_F(HueDialogTest, PairingSendsTheTrimmedAddressAndChangesNothing) {
  gateway.on("POST", kPair, {200, R"({"success":true})"});
  // The stored address has a space on both sides and one more is typed, so the request proves that
  // the trimming happens on the way out, whatever the field shows.
  open(Json{{"bridges", {{{"host", " 10.0.0.1 "}}}}});
  QTest::keyClicks(named<QLineEdit>("hue-host"), " ");
  emitted.clear();
  run("hue-pair");
  EXPECT_EQ(message(), "Paired. Read the bridge to choose what to use.");
  EXPECT_TRUE(messageShownGreen());
  EXPECT_EQ(Json::parse(gateway.requests().at(0).body), (Json{{"host", "10.0.0.1"}}));
  EXPECT_TRUE(emitted.empty());
}

TEST_F(HueDialogTest, EachFailureShowsItsTextInRedAndChangesNothing) {
  struct Case {
    const char* why;
    const char* button;
    const char* method;
    const char* path;
    orbisane::testing::FakeGateway::Reply reply;
    std::string text;
  };
  // Three sources of text meet here: a fixed one for the statuses 404 and 401, one that names the
  // field and the kind found when a reply of status 200 has the wrong shape, and the gateway's own
  // error text for the 500.
  const std::vector<Case> cases = {
      {"find, no endpoint",
       "hue-find",
       "POST",
       kDiscover,
       {404, ""},
       "This gateway does not have Philips Hue yet. Update its runtime first."},
      {"pair, refused token",
       "hue-pair",
       "POST",
       kPair,
       {401, ""},
       "The gateway refused the request. Check the Deploy Token in the Gateway properties."},
      {"read, no endpoint",
       "hue-load",
       "GET",
       kResources,
       {404, ""},
       "This gateway does not have Philips Hue yet. Update its runtime first."},
      {"read, a list of the wrong kind",
       "hue-load",
       "GET",
       kResources,
       {200, R"({"lights":{"1":{}}})"},
       "The gateway's Hue reply has \"lights\" as an object instead of a list."},
      {"find, a name of the wrong kind",
       "hue-find",
       "POST",
       kDiscover,
       {200, R"({"bridges":[{"name":[]}]})"},
       "The gateway's Hue reply has \"name\" as a list instead of a text."},
      {"read, an error reply",
       "hue-load",
       "GET",
       kResources,
       {500, R"({"error":"<i>Bridge</i> busy"})"},
       "<i>Bridge</i> busy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Some paths come back with another reply in a later case, so the reply set last has to be the
    // one that counts.
    gateway.on(c.method, c.path, c.reply);
    open(Json{{"bridges", {{{"host", "10.0.0.1"}}}}, {"devices", {{{"id", "hue-1"}, {"resourceId", "9"}}}}});
    run(c.button);
    // Just the beginning is compared, which leaves room for details after it.
    EXPECT_TRUE(message().startsWith(QString::fromStdString(c.text))) << message().toStdString();
    EXPECT_TRUE(messageShownRed());
    EXPECT_EQ(named<QLabel>("hue-message")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(emitted.empty());
    // The expected value goes through the same reading as the dialog's own, so defaults filled in
    // while reading do not look like a change made by the failed call.
    EXPECT_EQ(dialog->state().settings().toJson(),
              HueSettings::fromJson(Json{{"bridges", {{{"host", "10.0.0.1"}}}},
                                         {"devices", {{{"id", "hue-1"}, {"resourceId", "9"}}}}})
                  .toJson());
    EXPECT_FALSE(dialog->state().catalog().has_value());
    EXPECT_TRUE(dialog->state().found().empty());
  }
}

TEST_F(HueDialogTest, AReplyThatArrivesAfterTheDialogClosedIsDropped) {
  // A held reply stays at the gateway until it is released, which keeps the call running for as
  // long as the test needs.
  gateway.on("POST", kDiscover, {.body = R"({"bridges":[{"host":"10.0.0.1"}]})", .held = true});
  open();
  press("hue-find");
  EXPECT_TRUE(dialog->runner().busy());
  // One runner serves the three buttons, so all of them are locked while a call runs.
  EXPECT_FALSE(named<QPushButton>("hue-find")->isEnabled());
  EXPECT_FALSE(named<QPushButton>("hue-pair")->isEnabled());
  EXPECT_FALSE(named<QPushButton>("hue-load")->isEnabled());
  EXPECT_EQ(message(), "Looking for Hue bridges on the network...");
  // The request has to reach the gateway before the dialog closes; otherwise there would be no
  // first request to look at below.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !gateway.requests().empty(); }, 30'000));
  // Closing hides the dialog but the fixture still owns it, so its message and state can be read
  // afterwards.
  press("hue-close");
  EXPECT_FALSE(dialog->isVisible());
  gateway.release();
  // Closing has to end the connection too, not merely ignore the answer.
  ASSERT_TRUE(QTest::qWaitFor([this] { return gateway.requests().at(0).closedByClient; }, 30'000));
  // A late reply gets its chance to be handled here. Without this the checks below could pass just
  // because they ran too early.
  orbisane::testing::settleEvents();
  EXPECT_EQ(message(), "Looking for Hue bridges on the network...");
  EXPECT_TRUE(dialog->state().found().empty());
  EXPECT_EQ(dialog->findChild<QWidget*>("hue-found-10.0.0.1"), nullptr);
  EXPECT_TRUE(emitted.empty());
}

}  // namespace

}  // namespace hue_dialog_test
