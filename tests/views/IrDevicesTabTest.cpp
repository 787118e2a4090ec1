// The IR dialog's Devices tab against the test's gateway: devices and their blaster and output, the
// buttons of the "Add button" menu with its checks, the learning states with a held learn call and its
// cancel, the answers of a learning, sending, a learning left to run out when the dialog closes, and the
// code of a button removed during its learning, and edits of items that share an id.
#include <functional>

#include "support/SettleEvents.h"
#include "views/IrDialogFixture.h"

namespace ir_devices_tab_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;

namespace {

// Used both to register the reply and to find the recorded requests, so the two cannot drift
// apart.
constexpr const char* kLearn = "/api/gateway/ir/learn";

// One blaster of each model, all with an address or MAC address, so learning is possible on each.
// The TV sits on the first blaster and occupies its slots 1 and 2, from which the slot numbers
// expected below follow.
constexpr const char* kTv = R"({
  "blasters":[{"id":"ir-1","name":"Lounge","key":"lounge","driver":"kc868-agv3","host":"10.0.0.9"},
              {"id":"ir-2","name":"Den","key":"den","driver":"itach","host":"10.0.0.8"},
              {"id":"ir-3","name":"Bed","key":"bed","driver":"gscu1b","mac":"10b41d1a2f40"}],
  "devices":[{"id":"irdev-1","name":"TV","blasterId":"ir-1",
              "buttons":[{"id":"irdev-1-b1","name":"Power","function":"power","slot":1},
                         {"id":"irdev-1-b2","name":"Mute","function":"mute","slot":2}]}]})";

class IrDevicesTabTest : public orbisane::testing::IrDialogFixture {
 protected:
  // The empty address selects the fixture's own gateway. The limits are passed on so that a test
  // can shorten the time a learning may take.
  void openTv(IrClient::Limits limits = {}) {
    open(settingsOf(kTv), {}, limits);
    dialog->showDevicesTab(true);
  }
  // The reference points into the dialog's present record, so fetch it again after an edit or a
  // new open(). The indexes are not checked; the device and button must exist.
  const IrButton& button(int device, int index) {
    return dialog->settings().devices()[device].buttons()[index];
  }
};

TEST_F(IrDevicesTabTest, ADeviceTakesTheFirstBlasterOrNone) {
  open();
  dialog->showDevicesTab(true);
  EXPECT_TRUE(shown("ir-no-devices"));
  press("ir-add-device");
  EXPECT_EQ(dialog->settings().devices()[0].blasterId(), "");
  EXPECT_EQ(named<QComboBox>("ir-device-blaster-irdev-1")->currentText(), "Choose a blaster");
  EXPECT_FALSE(shown("ir-device-channel-irdev-1"));
  EXPECT_FALSE(enabled("ir-create-remote-irdev-1"));
  EXPECT_TRUE(shown("ir-no-buttons-irdev-1"));
  // Without a blaster there is no set of slots to take one from, so the menu entry is refused with
  // a message and no button is added.
  addButton("irdev-1", "Power (toggle)");
  EXPECT_EQ(message(), "Choose the blaster of IR device 1 first.");
  EXPECT_TRUE(dialog->messageIsError());
  EXPECT_TRUE(dialog->settings().devices()[0].buttons().empty());
  // This dialog has blasters, so the added device takes the first of them, ir-1. The TV already
  // has the key "tv", so the new device's key gets a number.
  open(settingsOf(kTv));
  press("ir-add-device");
  EXPECT_EQ(dialog->settings().devices()[1].toJson().dump(),
            R"({"id":"irdev-2","name":"IR device 2","key":"tv_2","blasterId":"ir-1","channel":1,)"
            R"("enabled":true,"buttons":[]})");
}

TEST_F(IrDevicesTabTest, TheBlasterAndOutputDropDownsFollowTheBlasters) {
  openTv();
  EXPECT_EQ(named<QComboBox>("ir-device-blaster-irdev-1")->currentText(), "Lounge");
  EXPECT_TRUE(shown("ir-device-channel-irdev-1"));
  // Entries count from 0 and outputs from 1, so index 2 is output 3.
  EXPECT_EQ(named<QComboBox>("ir-device-channel-irdev-1")->itemText(2), "IR output 3");
  pick("ir-device-blaster-irdev-1", "Den");
  EXPECT_EQ(dialog->settings().devices()[0].blasterId(), "ir-2");
  EXPECT_EQ(button(0, 1).slot(), 2);  // the buttons keep their slots
  EXPECT_EQ(named<QComboBox>("ir-device-channel-irdev-1")->itemText(0), "Connector 1");
  pick("ir-device-channel-irdev-1", "Connector 3");
  EXPECT_EQ(dialog->settings().devices()[0].channel(), 3);
  pick("ir-device-blaster-irdev-1", "Bed");
  // This model offers no choice of output, so the drop-down hides, but channel 3 stays in the
  // record and is there again after a switch back.
  EXPECT_FALSE(shown("ir-device-channel-irdev-1"));
  EXPECT_EQ(dialog->settings().devices()[0].channel(), 3);
  dialog->showDevicesTab(false);
  // The rename happens on the other tab; the device's drop-down has to show the new name when its
  // tab returns.
  type("ir-blaster-name-ir-3", "Bedroom");
  dialog->showDevicesTab(true);
  EXPECT_EQ(named<QComboBox>("ir-device-blaster-irdev-1")->currentText(), "Bedroom");
}

TEST_F(IrDevicesTabTest, AStoredBlasterThatIsGoneShowsAsNotFoundAndWritesNothing) {
  open(settingsOf(R"({"devices":[{"id":"irdev-1","name":"TV","blasterId":"ir-7"}]})"));
  dialog->showDevicesTab(true);
  // Lets anything the dialog postponed while filling the drop-down run first, so that a record
  // written late would be caught by the check below.
  QTest::qWait(0);
  QCoreApplication::processEvents();
  // The missing id gets an entry of its own. Falling back to another entry would quietly change
  // the stored blaster just by showing the device.
  EXPECT_EQ(named<QComboBox>("ir-device-blaster-irdev-1")->currentText(), "ir-7 (not found)");
  EXPECT_TRUE(handed.empty());
}

TEST_F(IrDevicesTabTest, ButtonsTakeTheSlotsOfTheirBlasterAcrossDevicesAndReuseAFreedOne) {
  openTv();
  // The new device takes the first blaster, ir-1, the same as the TV, so both draw on one set of
  // slots.
  press("ir-add-device");
  addButton("irdev-2", "Custom");
  addButton("irdev-2", "Custom");
  addButton("irdev-1", "Volume up");
  // Taken after the last of these adds and not used past the removal below, since an edit may
  // replace the list behind the reference.
  const std::vector<IrButton>& added = dialog->settings().devices()[1].buttons();
  ASSERT_EQ(added.size(), 2u);
  // Slots are counted per blaster and not per device. The TV holds 1 and 2, so the two custom
  // buttons get 3 and 4, and the TV's next button gets 5.
  EXPECT_EQ(added[0].slot(), 3);
  EXPECT_EQ(added[1].slot(), 4);
  EXPECT_EQ(added[1].name(), "Button 2");
  EXPECT_EQ(button(0, 2).slot(), 5);
  EXPECT_EQ(named<QLabel>("ir-button-slot-irdev-2-b2")->text(), "slot 4");
  EXPECT_EQ(named<QLabel>("ir-button-function-irdev-1-b3")->text(), "Volume up");
  EXPECT_TRUE(enabled("ir-create-remote-irdev-2"));
  // Frees slot 2 while 1, 3, 4 and 5 stay taken. The next button has to take the lowest free slot,
  // 2, and not 6.
  press("ir-button-remove-irdev-1-b2");
  addButton("irdev-2", "Mute");
  EXPECT_EQ(dialog->settings().devices()[1].buttons().back().slot(), 2);
  EXPECT_EQ(named<QMenu>("ir-add-button-menu-irdev-1")->actions().size(), 44);
  EXPECT_EQ(named<QMenu>("ir-add-button-menu-irdev-1")->actions().back()->text(), "Custom");
}

TEST_F(IrDevicesTabTest, TheLearnedCodeLimitIsTestedOnlyWhenAdding) {
  Json buttons = Json::array();
  // Makes 130 buttons in slots 1 to 130, of which the first 128 have a code and the last two have
  // none.
  for (int slot = 1; slot <= 130; ++slot)
    buttons.push_back(
        {{"id", "b" + std::to_string(slot)}, {"slot", slot}, {"irData", slot <= 128 ? "c" : ""}});
  Json map = Json::parse(kTv);
  // Moves the device to the blaster of the model that the limit of 128 applies to.
  map["devices"][0]["blasterId"] = "ir-3";
  map["devices"][0]["buttons"] = buttons;
  gateway.on("POST", kLearn, {200, R"({"irData":"new"})"});
  open(IrSettings::fromJson(map));
  dialog->showDevicesTab(true);
  addButton("irdev-1", "Power (toggle)");
  EXPECT_EQ(message(), "A blaster of this model holds at most 128 learned codes.");
  // There were already more than 128 buttons, so the limit counts learned codes and not buttons.
  EXPECT_EQ(dialog->settings().devices()[0].buttons().size(), 130u);
  press("ir-button-learn-b129");  // added while fewer were learned: learned past the limit
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->busy(); }, 30'000));
  // The 128 codes from the start and the one just learned for b129 make 129.
  EXPECT_EQ(dialog->settings().learnedCount("ir-3"), 129);
}

TEST_F(IrDevicesTabTest, ALearningShowsItsStatesAndTheCodeLandsOnTheButtonAsItStandsNow) {
  gateway.on("POST", kLearn, {.body = R"({"success":true,"irData":"JgBQAAAB"})", .held = true});
  // The cancel is answered with an error on purpose, to show that its failure does not reach the
  // message.
  gateway.on("POST", "/api/gateway/ir/learn-cancel", {500, R"({"error":"Nothing to cancel."})"});
  openTv();
  EXPECT_EQ(named<QLabel>("ir-button-state-irdev-1-b1")->text(), "Not learned");
  EXPECT_FALSE(enabled("ir-button-send-irdev-1-b1"));
  press("ir-button-learn-irdev-1-b1");
  EXPECT_TRUE(dialog->busy());
  EXPECT_EQ(dialog->learningButtonId(), "irdev-1-b1");
  EXPECT_EQ(message(), R"(Point the real remote at Lounge and press "Power"...)");
  EXPECT_FALSE(dialog->messageIsError());
  EXPECT_FALSE(shown("ir-button-learn-irdev-1-b1"));
  EXPECT_TRUE(shown("ir-button-cancel-learn-irdev-1-b1"));
  // Only the button being learned trades Learn for Cancel; the others keep Learn, but disabled.
  EXPECT_FALSE(shown("ir-button-cancel-learn-irdev-1-b2"));
  EXPECT_FALSE(enabled("ir-button-learn-irdev-1-b2"));
  // Being busy covers the whole dialog, so the buttons on the Blasters tab are locked too.
  EXPECT_FALSE(enabled("ir-blaster-test-ir-1"));
  // The press only starts the call. The request has to be recorded before its body can be read at
  // index 0.
  ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo(kLearn).size() == 1; }, 30'000));
  EXPECT_EQ(Json::parse(requestsTo(kLearn)[0].body)["slot"], 1);
  // Cancel goes out beside the open learn call; its failure shows nothing and changes no state.
  press("ir-button-cancel-learn-irdev-1-b1");
  // Waits until the cancel is answered and not merely received, since the dialog's handling of the
  // failure is what is tested.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const auto cancels = requestsTo("/api/gateway/ir/learn-cancel");
        return cancels.size() == 1 && cancels[0].answered;
      },
      30'000));
  // Lets the answer travel from the gateway into the dialog; without this the checks below could
  // pass before the failure was seen.
  orbisane::testing::settleEvents();
  EXPECT_TRUE(dialog->busy());
  EXPECT_EQ(message(), R"(Point the real remote at Lounge and press "Power"...)");
  EXPECT_FALSE(requestsTo(kLearn)[0].closedByClient);
  // Edits made meanwhile stay: the code lands on the button as it is now.
  type("ir-button-name-irdev-1-b1", "On/Off");
  gateway.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->busy(); }, 30'000));
  EXPECT_EQ(message(), R"(Learned "Power".)");  // the name as Learn was pressed
  EXPECT_EQ(button(0, 0).name(), "On/Off");
  EXPECT_EQ(button(0, 0).irData(), "JgBQAAAB");
  EXPECT_EQ(handed.back().toJson(), dialog->settings().toJson());
  EXPECT_FALSE(dialog->learningButtonId().has_value());
  EXPECT_EQ(named<QLabel>("ir-button-state-irdev-1-b1")->text(), "Learned");
  EXPECT_EQ(named<QPushButton>("ir-button-learn-irdev-1-b1")->text(), "Learn again");
  EXPECT_TRUE(shown("ir-button-learn-irdev-1-b1"));
  EXPECT_TRUE(enabled("ir-button-send-irdev-1-b1"));
  EXPECT_TRUE(enabled("ir-button-learn-irdev-1-b2"));
}

TEST_F(IrDevicesTabTest, TheAnswersOfALearning) {
  struct Case {
    FakeGateway::Reply reply;
    std::string irData;
    std::string message;
    IrClient::Limits limits;
  };
  // The held reply in the last row never comes by itself, so a limit of 300 ms ends that learning
  // quickly, well within the 30 seconds waited for it.
  IrClient::Limits shortLearn;
  shortLearn.learnMs = 300;
  // An empty code with "stored" true still counts as learned, and the button gets a fixed text in
  // place of a code so that it is no longer empty. With "stored" false or absent nothing was
  // learned.
  const std::vector<Case> cases = {
      {{200, R"({"irData":"","stored":true})"}, "stored in the blaster", R"(Learned "Power".)", {}},
      {{200, R"({"irData":"","stored":false})"}, "", "Nothing was learned. Try again.", {}},
      {{200, R"({"success":true})"}, "", "Nothing was learned. Try again.", {}},
      {{404, ""}, "", "This gateway does not have IR Control yet. Update its runtime first.", {}},
      {{.body = "{}", .held = true}, "", "Gateway did not respond in time.", shortLearn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    gateway.on("POST", kLearn, c.reply);
    openTv(c.limits);
    press("ir-button-learn-irdev-1-b1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->busy(); }, 30'000));
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(button(0, 0).irData(), c.irData);
    EXPECT_EQ(named<QLabel>("ir-button-state-irdev-1-b1")->text(),
              c.irData.empty() ? "Not learned" : "Learned");
    EXPECT_EQ(enabled("ir-button-send-irdev-1-b1"), !c.irData.empty());
    // A record is handed out exactly when the button received a code; a failed learning changes
    // nothing.
    EXPECT_EQ(handed.empty(), c.irData.empty());
  }
  // Lets go of the reply that the last row left held.
  gateway.release();
}

TEST_F(IrDevicesTabTest, LearningNeedsAConfiguredBlaster) {
  // The first blaster's MAC address has 4 of 12 characters, and the second device names a blaster
  // that does not exist. Both lead to the same message.
  open(settingsOf(R"({"blasters":[{"id":"ir-1","driver":"gscu1b","mac":"10b4"}],
    "devices":[{"id":"irdev-1","blasterId":"ir-1","buttons":[{"id":"b1","slot":1}]},
               {"id":"irdev-2","blasterId":"ir-9","buttons":[{"id":"b2","slot":1}]}]})"));
  for (const char* learn : {"ir-button-learn-b1", "ir-button-learn-b2"}) {
    press(learn);
    EXPECT_EQ(message(), "Choose a blaster with its address (or MAC address) first.");
    EXPECT_FALSE(dialog->busy());
  }
  EXPECT_TRUE(gateway.requests().empty());
}

TEST_F(IrDevicesTabTest, SendGoesThroughTheRunnerWithTheStoredCode) {
  gateway.on("POST", "/api/gateway/ir/emit", {200, R"({"success":true})"});
  // The first device's blaster exists but has no host; the second device has no blaster at all,
  // though its button has a code.
  open(settingsOf(R"({"blasters":[{"id":"ir-1","name":"Den","driver":"itach"}],
    "devices":[{"id":"irdev-1","blasterId":"ir-1","channel":2,
                "buttons":[{"id":"b1","name":"Power","slot":5,"irData":"JgB"}]},
               {"id":"irdev-2","blasterId":"","buttons":[{"id":"b2","slot":1,"irData":"x"}]}]})"));
  press("ir-button-send-b1");  // no address: sending has no configured test
  EXPECT_TRUE(dialog->busy());
  EXPECT_FALSE(enabled("ir-button-learn-b1"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->busy(); }, 30'000));
  EXPECT_EQ(message(), R"(Sent "Power".)");
  // at(0) throws if nothing was sent, which fails the test instead of reading past the end of the
  // list.
  const Json body = Json::parse(requestsTo("/api/gateway/ir/emit").at(0).body);
  EXPECT_EQ(body["slot"], 5);
  EXPECT_EQ(body["irData"], "JgB");
  EXPECT_EQ(body["channel"], 2);
  // Sending needs a blaster to be chosen even though it does not ask for an address, so this is
  // refused before any call.
  press("ir-button-send-b2");
  EXPECT_EQ(message(), "Choose a blaster first.");
  EXPECT_TRUE(dialog->messageIsError());
  EXPECT_TRUE(handed.empty());
}

// Unlike Test on the Blasters tab, whose call is aborted when the dialog closes, a learning keeps
// its connection and only its answer is dropped.
TEST_F(IrDevicesTabTest, ClosingDuringALearningLeavesItToRunOutAndDropsItsAnswer) {
  gateway.on("POST", kLearn, {.body = R"({"irData":"late"})", .held = true});
  openTv();
  press("ir-button-learn-irdev-1-b1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo(kLearn).size() == 1; }, 30'000));
  dialog->accept();
  // Gives a closed connection time to reach the gateway, so that the check below does not pass too
  // early.
  orbisane::testing::settleEvents();
  EXPECT_FALSE(requestsTo(kLearn)[0].closedByClient);  // the gateway's learning runs out
  gateway.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo(kLearn)[0].answered; }, 30'000));
  orbisane::testing::settleEvents();
  // The learning is still the only request, so closing did not send a cancel either.
  EXPECT_EQ(gateway.requests().size(), 1u);
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(button(0, 0).irData(), "");
  // Destroys the dialog after its call has ended and runs the events once more, so that anything
  // still pending that refers to it would show up here.
  dialog.reset();
  orbisane::testing::settleEvents();
}

TEST_F(IrDevicesTabTest, CreateRemotePageHandsTheDeviceAsItStandsAndKeepsTheDialogOpen) {
  openTv();
  type("ir-device-name-irdev-1", " Lounge TV ");
  press("ir-create-remote-irdev-1");
  // open() does not empty the remotes, but this test opens just one dialog, so the count is that
  // of the single press.
  ASSERT_EQ(remotes.size(), 1u);
  EXPECT_EQ(remotes[0].name(), "Lounge TV");
  EXPECT_EQ(remotes[0].buttons().size(), 2u);
  // Handing out the device must not close the dialog; the removal that follows shows that it can
  // still be used.
  EXPECT_TRUE(dialog->isVisible());
  press("ir-device-remove-irdev-1");
  EXPECT_TRUE(dialog->settings().devices().empty());
  EXPECT_TRUE(shown("ir-no-devices"));
}

// The code of a button removed during its learning lands nowhere, also when a button added meanwhile
// takes the removed one's id (the button, or the device with it, added again).
TEST_F(IrDevicesTabTest, ACodeLearnedForARemovedButtonLandsNowhereAlsoOnANewButtonOfItsId) {
  struct Case {
    const char* removed;
    std::function<void()> removeAndAddAgain;
  };
  // The functions act on the dialog that is open when they are called, so they are run only after
  // the row has opened its own. Both leave "Volume up" as the second button, which gives it the id
  // irdev-1-b2 that "Mute" had.
  const std::vector<Case> cases = {
      {"the button",
       [&] {
         press("ir-button-remove-irdev-1-b2");
         addButton("irdev-1", "Volume up");
       }},
      {"its device",
       [&] {
         press("ir-device-remove-irdev-1");
         press("ir-add-device");
         addButton("irdev-1", "Power (toggle)");
         addButton("irdev-1", "Volume up");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    // Each row has a gateway of its own, so its request count starts at zero and release()
    // concerns only this row's learning.
    FakeGateway learning;
    learning.on("POST", kLearn, {.body = R"({"irData":"JgBQAAAB"})", .held = true});
    open(settingsOf(kTv), learning.address());
    dialog->showDevicesTab(true);
    press("ir-button-learn-irdev-1-b2");  // Mute
    ASSERT_TRUE(QTest::qWaitFor([&] { return learning.requests().size() == 1; }, 30'000));
    c.removeAndAddAgain();
    const IrButton& added = button(0, 1);
    // The test rests on this: if the new button had another id, the code would miss it for a
    // trivial reason and nothing would be proved.
    ASSERT_EQ(added.id(), "irdev-1-b2");
    ASSERT_EQ(added.function(), "volume-up");
    learning.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->busy(); }, 30'000));
    // The learning itself succeeded, so it is reported under the removed button's name, though its
    // code is dropped.
    EXPECT_EQ(message(), R"(Learned "Mute".)");
    EXPECT_EQ(button(0, 1).irData(), "");
    EXPECT_EQ(named<QLabel>("ir-button-state-irdev-1-b2")->text(), "Not learned");
    EXPECT_EQ(handed.back().toJson(), dialog->settings().toJson());
  }
}

// Items of one id (a file without ids, or with an id twice) are each their own: typing on the card of
// one of them leaves the others as they were.
TEST_F(IrDevicesTabTest, AnEditOfOneOfTwoItemsOfOneIdLeavesTheOtherAsItWas) {
  // The blasters and devices have no ids and the TV's two buttons share "b", so finding an item by
  // its id alone would be ambiguous in each list.
  open(settingsOf(R"({
    "blasters":[{"name":"Lounge","host":"10.0.0.9"},{"name":"Den","host":"10.0.0.8","port":5000}],
    "devices":[{"name":"TV","buttons":[{"id":"b","name":"Power","function":"power","slot":1,"irData":"P"},
                                       {"id":"b","name":"Mute","function":"mute","slot":2,"irData":"M"}]},
               {"name":"Amp","channel":2,
                "buttons":[{"id":"c","name":"Mute","function":"mute","slot":3,"irData":"X"}]}]})"));
  // A copy and not a reference, since it has to keep the state from before the edits.
  const IrSettings before = dialog->settings();
  // The field's name ends where the id would follow, so both blasters have a field of this name.
  // The lookup yields the first one's, as the checks below expect.
  type("ir-blaster-name-", "Hall");
  dialog->showDevicesTab(true);
  type("ir-device-name-", "Lounge TV");
  type("ir-button-name-b", "On/Off");
  const IrSettings& now = dialog->settings();
  EXPECT_EQ(now.blasters()[0].name(), "Hall");
  EXPECT_EQ(now.blasters()[1].toJson(), before.blasters()[1].toJson());
  EXPECT_EQ(now.devices()[0].name(), "Lounge TV");
  EXPECT_EQ(now.devices()[0].buttons()[0].name(), "On/Off");
  EXPECT_EQ(now.devices()[0].buttons()[1].toJson(), before.devices()[0].buttons()[1].toJson());
  // The second device is without an id as well, and must be untouched by both the device's and the
  // button's renaming.
  EXPECT_EQ(now.devices()[1].toJson(), before.devices()[1].toJson());
  EXPECT_EQ(handed.back().toJson(), now.toJson());
}

}  // namespace

}  // namespace ir_devices_tab_test
