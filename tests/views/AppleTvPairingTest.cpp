// Pairing an Apple TV in the dialog over the test's gateway: the start, the PIN dialog inside the same
// busy operation, the finish with the trimmed PIN, discovery again with the message kept, a PIN left
// empty or cancelled (no finish), and a wrong PIN.
#include <QLineEdit>

#include "support/SettleEvents.h"
#include "views/AppleTvDialogFixture.h"

namespace apple_tv_pairing_test {

using namespace orbisane;
using orbisane::testing::AppleTvDialogTest;

namespace {

constexpr const char* kDiscover = "/api/gateway/appletv/discover";
constexpr const char* kStart = "/api/gateway/appletv/pair/start";
constexpr const char* kFinish = "/api/gateway/appletv/pair/finish";

// Starts each test with one unpaired TV already found. The first discovery answer is used up in
// SetUp and the second reports both pairings, so button texts reading "paired" show that a second
// discovery took place.
class AppleTvPairingTest : public AppleTvDialogTest {
 protected:
  void SetUp() override {
    gateway.onEach(
        "POST", kDiscover,
        {{200, R"({"devices":[{"id":"AA","name":"Den"}]})"},
         {200, R"({"devices":[{"id":"AA","name":"Den","paired":{"airplay":true,"companion":true}}]})"}});
    gateway.on("POST", kStart, {200, R"({"pairingId":"p-1","deviceId":"AA","kind":"airplay","name":"Den"})"});
    gateway.on("POST", kFinish, {200, R"({"success":true})"});
    open();
    run("appletv-find");
  }
  // The paths in the order the gateway received them. The first one is the discovery made by
  // SetUp.
  std::vector<std::string> paths() {
    std::vector<std::string> seen;
    for (const auto& request : gateway.requests()) seen.push_back(request.path);
    return seen;
  }
};

TEST_F(AppleTvPairingTest, APinTypedAndEnteredFinishesThePairingAndFindsAgain) {
  // Filled while the PIN dialog is open, since these states are gone once the pairing ends. The
  // starting values are the opposite of what is expected, so an answer that never ran fails the
  // test.
  struct Seen {
    QString title;
    QString text;
    bool pinHasFocus = false;
    bool busy = false;
    bool pairEnabled = true;
    bool addEnabled = false;
    QString message;
  } seen;
  // The answer is set up before the press because the PIN dialog opens inside the busy operation:
  // waitIdle cannot end until somebody has answered it. The captured locals stay alive until then.
  answerPin([&](QDialog& pin) {
    seen.title = pin.windowTitle();
    for (auto* label : pin.findChildren<QLabel*>()) seen.text += label->text() + "|";
    auto* field = pin.findChild<QLineEdit*>("appletv-pin");
    seen.pinHasFocus = pin.focusWidget() == field;
    seen.busy = dialog->runner().busy();
    seen.pairEnabled = named<QPushButton>("appletv-pair-companion-AA")->isEnabled();
    seen.addEnabled = named<QPushButton>("appletv-add-AA")->isEnabled();
    seen.message = message();
    // The spaces around the PIN are there to be trimmed: the finish request below must carry
    // "4321".
    QTest::keyClicks(field, " 4321 ");
    QTest::keyClick(field, Qt::Key_Return);
  });
  press("appletv-pair-remote-AA");
  waitIdle();
  EXPECT_EQ(seen.title, "Pair the remote");
  EXPECT_EQ(seen.text, "Pair the remote|Type the PIN shown on Den.|");
  EXPECT_TRUE(seen.pinHasFocus);
  EXPECT_TRUE(seen.busy);
  EXPECT_FALSE(seen.pairEnabled);
  EXPECT_TRUE(seen.addEnabled);  // adding stays possible while busy
  EXPECT_EQ(seen.message, "Look at Den: a PIN is shown on the TV.");
  EXPECT_EQ(paths(), (std::vector<std::string>{kDiscover, kStart, kFinish, kDiscover}));
  const auto requests = gateway.requests();
  // Requests are counted with SetUp's discovery at index 0, so 1 is the start and 2 the finish.
  // Parsing and dumping the body makes the comparison independent of its spacing.
  EXPECT_EQ(Json::parse(requests[1].body).dump(), R"({"deviceId":"AA","kind":"airplay"})");
  EXPECT_EQ(Json::parse(requests[2].body).dump(), R"({"pairingId":"p-1","pin":"4321"})");
  // The second discovery comes after the pairing and must not replace this message with its own
  // count of found TVs.
  EXPECT_EQ(message(), "Paired for the remote.");
  EXPECT_FALSE(message().contains("4321"));
  EXPECT_EQ(named<QPushButton>("appletv-pair-remote-AA")->text(), "Remote: paired (pair again)");
  EXPECT_EQ(named<QPushButton>("appletv-pair-companion-AA")->text(), "Apps and power: paired (pair again)");
  EXPECT_TRUE(named<QPushButton>("appletv-pair-remote-AA")->isEnabled());
  EXPECT_TRUE(emitted.empty());
}

TEST_F(AppleTvPairingTest, ThePairButtonOfTheCompanionKindAsksUnderItsOwnTitle) {
  QString title;
  answerPin([&](QDialog& pin) {
    title = pin.windowTitle();
    // Two digits are enough to be sent: the dialog does not insist on a PIN of four. This test
    // also confirms with the button, where the one before used Enter.
    QTest::keyClicks(pin.findChild<QLineEdit*>("appletv-pin"), "12");
    QTest::mouseClick(pin.findChild<QPushButton*>("appletv-pin-ok"), Qt::LeftButton);
  });
  press("appletv-pair-companion-AA");
  waitIdle();
  EXPECT_EQ(title, "Pair apps and power");
  EXPECT_EQ(message(), "Paired for apps and power.");
  EXPECT_EQ(Json::parse(gateway.requests()[1].body)["kind"], "companion");
}

TEST_F(AppleTvPairingTest, AnEmptyOrCancelledPinSendsNoFinish) {
  // Four ways to give no PIN: OK on an empty field, Enter on spaces only, which are empty once
  // trimmed, Cancel after a PIN was typed, and closing the dialog.
  const std::vector<std::function<void(QDialog&)>> answers = {
      [](QDialog& pin) { QTest::mouseClick(pin.findChild<QPushButton*>("appletv-pin-ok"), Qt::LeftButton); },
      [](QDialog& pin) {
        QTest::keyClicks(pin.findChild<QLineEdit*>("appletv-pin"), "   ");
        QTest::keyClick(pin.findChild<QLineEdit*>("appletv-pin"), Qt::Key_Return);
      },
      [](QDialog& pin) {
        QTest::keyClicks(pin.findChild<QLineEdit*>("appletv-pin"), "1234");
        QTest::mouseClick(pin.findChild<QPushButton*>("appletv-pin-cancel"), Qt::LeftButton);
      },
      [](QDialog& pin) { pin.reject(); },
  };
  // All answers run in the same dialog, so each round also shows that a cancelled pairing leaves
  // the button ready for the next start. Cancelling is no failure, hence the message is not red.
  for (std::size_t i = 0; i < answers.size(); ++i) {
    SCOPED_TRACE(i);
    answerPin(answers[i]);
    press("appletv-pair-remote-AA");
    waitIdle();
    EXPECT_EQ(message(), "Pairing cancelled.");
    EXPECT_FALSE(messageRed());
  }
  for (const std::string& path : paths()) EXPECT_NE(path, kFinish);
}

TEST_F(AppleTvPairingTest, AWrongPinShowsTheGatewaysTextAndChangesNothing) {
  // Replaces the success set in SetUp. The text in the reply's "error" is what the dialog shows.
  gateway.on("POST", kFinish, {400, R"({"error":"Wrong PIN."})"});
  answerPin([](QDialog& pin) {
    QTest::keyClicks(pin.findChild<QLineEdit*>("appletv-pin"), "0000");
    QTest::keyClick(pin.findChild<QLineEdit*>("appletv-pin"), Qt::Key_Return);
  });
  press("appletv-pair-remote-AA");
  waitIdle();
  EXPECT_EQ(message(), "Wrong PIN.");
  EXPECT_TRUE(messageRed());
  // A failed finish ends the operation without another discovery, so the button below still offers
  // the first pairing.
  EXPECT_EQ(paths(), (std::vector<std::string>{kDiscover, kStart, kFinish}));
  EXPECT_EQ(named<QPushButton>("appletv-pair-remote-AA")->text(), "Pair the remote");
  EXPECT_TRUE(emitted.empty());
}

TEST_F(AppleTvPairingTest, AFailedStartOpensNoPinDialog) {
  // The status is 200, yet the pairing id is a number. Without a usable id there is nothing to
  // finish, so the start fails before a PIN is asked for.
  gateway.on("POST", kStart, {200, R"({"pairingId":7})"});
  bool asked = false;
  const int answer = answerPin([&](QDialog& pin) {
    asked = true;
    pin.reject();
  });
  press("appletv-pair-remote-AA");
  waitIdle();
  EXPECT_EQ(message(), "The gateway's Apple TV reply has \"pairingId\" as a number instead of a text.");
  // A PIN dialog that opened late would appear while these events run, so "asked" is only checked
  // afterwards.
  orbisane::testing::settleEvents();
  EXPECT_FALSE(asked);
  orbisane::testing::release(answer);  // no PIN dialog is what is checked
}

}  // namespace

}  // namespace apple_tv_pairing_test
