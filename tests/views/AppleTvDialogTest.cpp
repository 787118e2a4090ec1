// The Apple TV dialog over the test's gateway: finding, the buttons of a found TV, adding, the
// project's TVs, and failures that show their text and change nothing.
#include <QLineEdit>
#include <QToolButton>

#include "support/SettleEvents.h"
#include "views/AppleTvDialogFixture.h"
#include "views/RowGeometryCounter.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/ToggleSwitch.h"

namespace apple_tv_dialog_test {

using namespace orbisane;
using orbisane::testing::AppleTvDialogTest;

namespace {

constexpr const char* kDiscover = "/api/gateway/appletv/discover";
// The two TVs differ on purpose. AA has a model and is paired for "airplay". BB has no model, is
// paired for "companion", carries markup in its name and a space before its address. The tests
// read these differences back from the rows and from the records.
constexpr const char* kTwoTvs = R"({"devices":[
    {"id":"AA","name":"Living Room","address":"192.168.1.20","model":"AppleTV6,2","paired":{"airplay":true}},
    {"id":"BB","name":"<b>Living Room</b>","address":" 192.168.1.21","paired":{"companion":true}}]})";

// Empty labels are left out because a row also holds an icon label without text. The order is that
// of findChildren, so a comparison with a list also fixes the order of the labels in the row.
QStringList labelTexts(QWidget* widget) {
  QStringList texts;
  for (auto* label : widget->findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) texts << label->text();
  }
  return texts;
}

TEST_F(AppleTvDialogTest, FindingShowsEachTvWithItsButtons) {
  gateway.on("POST", kDiscover, {200, kTwoTvs});
  // The stored TV is called "Den" but has the deviceId "BB", so the found TV BB can only be
  // recognised as already added by its id, not by its name.
  open(Json{{"devices", {{{"id", "appletv-1"}, {"name", "Den"}, {"key", "den"}, {"deviceId", "BB"}}}}});
  EXPECT_EQ(dialog->size(), QSize(900, 680));
  EXPECT_TRUE(views::dimsWindowsBeneath(dialog.get()));
  EXPECT_FALSE(named<QLabel>("appletv-message")->isVisible());
  run("appletv-find");
  EXPECT_EQ(message(), "2 found.");
  EXPECT_FALSE(messageRed());
  // Model and address share one label with two spaces between them. BB has no model, so its label
  // is the trimmed address alone, without leading spaces.
  EXPECT_EQ(labelTexts(named("appletv-found-AA")), (QStringList{"Living Room", "AppleTV6,2  192.168.1.20"}));
  EXPECT_EQ(labelTexts(named("appletv-found-BB")), (QStringList{"<b>Living Room</b>", "192.168.1.21"}));
  // QLabel::text() returns the raw string even when the label renders it as rich text, so the
  // comparison above cannot tell whether "<b>" is drawn as markup. The text format has to be
  // checked separately.
  for (auto* label : named("appletv-found-BB")->findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) EXPECT_EQ(label->textFormat(), Qt::PlainText);  // not the icon
  }
  // The reply's "airplay" flag decides the text of the remote button and "companion" that of the
  // apps and power button, each independently of the other.
  EXPECT_EQ(named<QPushButton>("appletv-pair-remote-AA")->text(), "Remote: paired (pair again)");
  EXPECT_EQ(named<QPushButton>("appletv-pair-companion-AA")->text(), "Pair apps and power");
  EXPECT_EQ(named<QPushButton>("appletv-pair-remote-BB")->text(), "Pair the remote");
  EXPECT_EQ(named<QPushButton>("appletv-pair-companion-BB")->text(), "Apps and power: paired (pair again)");
  EXPECT_EQ(named<QPushButton>("appletv-add-AA")->text(), "Add to project");
  EXPECT_TRUE(named<QPushButton>("appletv-add-AA")->isEnabled());
  EXPECT_EQ(named<QPushButton>("appletv-add-BB")->text(), "In the project");
  EXPECT_FALSE(named<QPushButton>("appletv-add-BB")->isEnabled());
  EXPECT_TRUE(emitted.empty());
  EXPECT_EQ(gateway.requests().at(0).body, "{}");
}

// A gateway that reports many Apple TVs: the found TVs are laid out together, not the whole list again
// for every row shown, which grew with the square of the TVs.
TEST_F(AppleTvDialogTest, ManyFoundTvsAreLaidOutTogether) {
  constexpr int kFound = 150;
  Json devices = Json::array();
  for (int i = 0; i < kFound; ++i) devices.push_back({{"id", "tv" + std::to_string(i)}, {"name", "TV"}});
  gateway.on("POST", kDiscover, {200, Json{{"devices", devices}}.dump()});
  open();
  const int placings = orbisane::testing::rowPlacingsUntilShown(
      *dialog, "appletv-found-", "appletv-found-tv149", [this] { run("appletv-find"); });
  EXPECT_EQ(message(), "150 found.");
  // A negative count would pass the upper limit below unnoticed, so it is ruled out first.
  EXPECT_GE(placings, 0);
  // The limit is 8 * 150 = 1200 placings. Placing all earlier rows again for each new one would
  // take 1 + 2 + ... + 150 = 11325, far above it.
  EXPECT_LE(placings, 8 * kFound);  // each row is placed a few times at most
}

TEST_F(AppleTvDialogTest, AFindWithoutAnswerEmptiesTheListAndAFailedOneKeepsIt) {
  // The answers are used in order, one for each find below: two TVs, a 404, a reply whose model
  // has the wrong type, and a valid reply without any devices.
  gateway.onEach(
      "POST", kDiscover,
      {{200, kTwoTvs}, {404, ""}, {200, R"({"devices":[{"id":"AA","model":7}]})"}, {200, R"({})"}});
  open();
  run("appletv-find");
  run("appletv-find");
  EXPECT_EQ(message(), "This gateway does not have Apple TV control yet. Update its runtime first.");
  EXPECT_TRUE(messageRed());
  EXPECT_EQ(dialog->state().found().size(), 2u);
  run("appletv-find");
  // One field of the wrong type rejects the whole reply, although its id is fine. The row of AA
  // checked next is therefore still the one from the first find.
  EXPECT_EQ(message(), "The gateway's Apple TV reply has \"model\" as a number instead of a text.");
  EXPECT_NE(dialog->findChild<QWidget*>("appletv-found-AA"), nullptr);
  run("appletv-find");
  QCoreApplication::processEvents();
  // A reply without "devices" is a valid answer that found nothing. It is shown in red like a
  // failure, but unlike the failures before it, it empties the list.
  EXPECT_EQ(message(),
            "No Apple TV answered. Check that it is switched on (not asleep) and on the same network as the "
            "gateway.");
  EXPECT_TRUE(messageRed());
  EXPECT_EQ(dialog->findChild<QWidget*>("appletv-found-AA"), nullptr);
  EXPECT_TRUE(emitted.empty());
}

TEST_F(AppleTvDialogTest, AddingGivesNewKeysAndRemovingOffersTheTvAgain) {
  gateway.on("POST", kDiscover, {200, kTwoTvs});
  open();
  EXPECT_EQ(named<QLabel>("appletv-empty")->text(), "Nothing yet. Find an Apple TV above and add it.");
  run("appletv-find");
  press("appletv-add-AA");
  press("appletv-add-BB");
  QCoreApplication::processEvents();
  // Each press hands back one record holding the full list so far, which is why the last record
  // alone is enough to check both TVs.
  ASSERT_EQ(emitted.size(), 2u);
  // The key comes from the name: lower case, each run of other characters turned into one
  // underscore, none left at the ends. "<b>Living Room</b>" thus gives "b_living_room_b", while
  // the name itself keeps its markup.
  EXPECT_EQ(
      emitted.back().toJson()["devices"].dump(),
      R"([{"id":"appletv-1","name":"Living Room","key":"living_room","deviceId":"AA","enabled":true},)"
      R"({"id":"appletv-2","name":"<b>Living Room</b>","key":"b_living_room_b","deviceId":"BB","enabled":true}])");
  EXPECT_EQ(named<QPushButton>("appletv-add-AA")->text(), "In the project");
  EXPECT_FALSE(named<QPushButton>("appletv-add-AA")->isEnabled());
  EXPECT_EQ(dialog->findChild<QLabel*>("appletv-empty"), nullptr);
  // The name sits in an edit field, so the key reference is the only label text in the row.
  EXPECT_EQ(labelTexts(named("appletv-device-appletv-1")), QStringList{"appletv:living_room.\u2026"});
  EXPECT_EQ(named<QToolButton>("appletv-device-remove-appletv-1")->toolTip(), "Remove");
  // Rows of the project are named after the record's own id, "appletv-1", while found rows use the
  // TV's id, "AA". Removing the first must free the button of the second.
  press("appletv-device-remove-appletv-1");
  QCoreApplication::processEvents();
  EXPECT_EQ(emitted.back().devices().size(), 1u);
  EXPECT_EQ(named<QPushButton>("appletv-add-AA")->text(), "Add to project");
  EXPECT_TRUE(named<QPushButton>("appletv-add-AA")->isEnabled());
}

TEST_F(AppleTvDialogTest, TwoTvsOfTheSameNameGetTwoKeys) {
  gateway.on("POST", kDiscover,
             {200, R"({"devices":[{"id":"AA","name":"Living Room"},{"id":"CC","name":"Living Room"}]})"});
  open();
  run("appletv-find");
  press("appletv-add-AA");
  press("appletv-add-CC");
  ASSERT_EQ(emitted.back().devices().size(), 2u);
  // The first TV keeps the plain key and the second gets "_2", because both names lead to
  // "living_room" and keys must stay distinct within the project.
  EXPECT_EQ(emitted.back().devices()[0].key(), "living_room");
  EXPECT_EQ(emitted.back().devices()[1].key(), "living_room_2");
}

TEST_F(AppleTvDialogTest, TheNameFieldRenamesTrimmedAndTheSwitchAndRemotePageWork) {
  open(Json{{"devices", {{{"id", "appletv-1"}, {"name", "Den"}, {"key", "den"}, {"deviceId", "AA"}}}}});
  auto* name = named<QLineEdit>("appletv-device-name-appletv-1");
  // An emptied field is not taken as a name: the record keeps "Den" until something usable is
  // typed.
  orbisane::testing::typeOver(*dialog, "appletv-device-name-appletv-1", "");
  EXPECT_EQ(emitted.back().devices()[0].name(), "Den");
  // The field pointer was fetched before the first edit and is used again here, so a change of the
  // name must not rebuild the row. A rebuild would also take the focus away while someone types.
  QTest::keyClicks(name, "  Study  ");
  EXPECT_EQ(emitted.back().devices()[0].name(), "Study");
  EXPECT_EQ(emitted.back().devices()[0].key(), "den");
  // Only the record is trimmed. Writing the trimmed text back into the field would swallow a space
  // typed between two words. The key also stays "den", as a rename does not touch it.
  EXPECT_EQ(name->text(), "  Study  ");
  named<views::ToggleSwitch>("appletv-device-enabled-appletv-1")->click();
  EXPECT_FALSE(emitted.back().devices()[0].enabled());
  press("appletv-create-remote-appletv-1");
  ASSERT_EQ(remotes.size(), 1u);
  // The remote page is asked for with the TV as edited in the dialog, renamed and switched off,
  // not as it was stored when the dialog opened.
  EXPECT_EQ(remotes[0].name(), "Study");
  EXPECT_FALSE(remotes[0].enabled());
  EXPECT_TRUE(dialog->isVisible());
}

// Enter typed in a device's name field belongs to that field: it sends no search to the gateway.
TEST_F(AppleTvDialogTest, EnterInANameFieldFindsNothing) {
  open(Json{{"devices", {{{"id", "appletv-1"}, {"name", "Den"}, {"key", "den"}, {"deviceId", "AA"}}}}});
  auto* name = named<QLineEdit>("appletv-device-name-appletv-1");
  name->setFocus();
  // A QDialog passes Enter on to its default button, and push buttons inside a dialog are
  // auto-default unless told otherwise, so a plain dialog could press a button here.
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_FALSE(dialog->runner().busy());
  waitIdle();
  EXPECT_TRUE(gateway.requests().empty());
}

TEST_F(AppleTvDialogTest, ATvGivenTheIdOfARemovedOneShowsItsOwnName) {
  gateway.on("POST", kDiscover, {200, R"({"devices":[{"id":"CC","name":"Kitchen"}]})"});
  open(Json{{"devices", {{{"id", "appletv-1"}, {"name", "Den"}, {"key", "den"}, {"deviceId", "AA"}}}}});
  // The extra text makes the old field differ from its stored name. If anything were kept under
  // the id "appletv-1", the new row would show "Den old" instead of "Kitchen".
  QTest::keyClicks(named<QLineEdit>("appletv-device-name-appletv-1"), " old");
  press("appletv-device-remove-appletv-1");
  run("appletv-find");
  press("appletv-add-CC");
  QCoreApplication::processEvents();
  // This is the condition the test depends on: the freed id is given out again. With a fresh id
  // the next check would prove nothing.
  ASSERT_EQ(emitted.back().devices().at(0).id(), "appletv-1");
  EXPECT_EQ(named<QLineEdit>("appletv-device-name-appletv-1")->text(), "Kitchen");
}

TEST_F(AppleTvDialogTest, AReplyThatArrivesAfterTheDialogClosedIsDropped) {
  gateway.on("POST", kDiscover, {.body = kTwoTvs, .held = true});
  open();
  press("appletv-find");
  EXPECT_FALSE(named<QPushButton>("appletv-find")->isEnabled());
  // The dialog may only be closed once the request has reached the gateway. Closed earlier, there
  // would be no late reply to drop.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !gateway.requests().empty(); }, 30'000));
  press("appletv-cancel");
  EXPECT_FALSE(dialog->isVisible());
  gateway.release();
  ASSERT_TRUE(QTest::qWaitFor([this] { return gateway.requests().at(0).closedByClient; }, 30'000));
  // Gives a reply that slipped through the chance to be handled, so that the unchanged message and
  // the empty list below mean something. Cancelling only hides the dialog, so its state can still
  // be read.
  orbisane::testing::settleEvents();
  EXPECT_EQ(message(), "Looking for Apple TVs on the network...");
  EXPECT_TRUE(dialog->state().found().empty());
  EXPECT_TRUE(emitted.empty());
}

}  // namespace

}  // namespace apple_tv_dialog_test
