/*
 * Checks whether an edit of the engine settings writes the project file within the call or leaves
 * the write to the autosave timer. The fixture gives the state a project named Engines in a
 * temporary home, and outcome() runs one callback on it and reads the answer from the disk and the
 * timer. The tests pass whole records, named field changes, a KNX address and KNX group address
 * files through it. Within a test the state carries over from one callback to the next, so later
 * expectations can rest on earlier edits.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "document/EditorShellPageState.h"
#include "models/KnxGroupNames.h"
#include "services/ProjectFileService.h"
#include "support/TempHome.h"

namespace editor_engine_callbacks_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
namespace fs = std::filesystem;

namespace {

enum class Expect { AtOnce, Delayed };

// SetUp puts the project header straight into the state, so no file exists until a callback under
// test causes a save.
class EngineCallbacks : public ::testing::Test {
 protected:
  void SetUp() override {
    state.onMessage = [this](const std::string& text, int ms) { messages.emplace_back(text, ms); };
    ActiveProject header;
    header = header.with(&ActiveProject::name, "Engines");
    // The path is set by hand because outcome() finds the file through project->file(); fileFor
    // only names the path and writes nothing.
    header = header.with(&ActiveProject::file, ProjectFileService::fileFor("Engines"));
    state.project = header;
  }

  // Runs the callback on a fresh file and tells whether it was written at once or left to the delay.
  Expect outcome(const std::function<void(EditorShellPageState&)>& callback) {
    // Traces of the previous callback go first. A file left from an earlier save would read as
    // AtOnce, and a timer still running would read as Delayed. Removing a file that is not there
    // is no error, so the first call works too.
    fs::remove(state.project->file());
    state.autosaveTimer.reset();
    callback(state);
    const bool atOnce = fs::exists(state.project->file());
    // The timer pointer may be null when nothing was scheduled, so it is tested before it is
    // asked.
    const bool pending = state.autosaveTimer && state.autosaveTimer->isActive();
    // Exactly one of the two must hold. A callback that neither saves nor schedules fails here,
    // and so does one that saves and still leaves a timer running. The check is not fatal, so the
    // caller still gets a value to compare.
    EXPECT_NE(atOnce, pending);
    return atOnce ? Expect::AtOnce : Expect::Delayed;
  }

  // Declared before the state, so the temporary home is there when the state is built and goes
  // only after the state is destroyed.
  orbisane::testing::TempHome home;
  EditorShellPageState state{true};
  std::vector<std::pair<std::string, int>> messages;
};

template <class Record>
Record withEnabled(bool enabled) {
  // Only the switch is given; the other fields are whatever fromJson yields for missing keys. The
  // record therefore replaces a whole engine block, not just its enabled field.
  return Record::fromJson(Json{{"enabled", enabled}});
}

}  // namespace

// The three CAN steps build on each other: switching on saves at once, a new label with the switch
// still on waits, and switching off saves at once again. In another order the same records would
// give other answers, because the rule compares the new switch with the one held before.
TEST_F(EngineCallbacks, WholeRecordsSaveAtOnceOnlyWhenSwitchedOnOrOff) {
  EXPECT_EQ(
      outcome([](auto& s) { s.updateEngine(&EngineBlockHolders::can, withEnabled<CanSettings>(true)); }),
      Expect::AtOnce);
  EXPECT_EQ(outcome([](auto& s) {
              s.updateEngine(&EngineBlockHolders::can,
                             CanSettings::fromJson(Json{{"enabled", true}, {"label", "Bus"}}));
            }),
            Expect::Delayed);
  EXPECT_EQ(
      outcome([](auto& s) { s.updateEngine(&EngineBlockHolders::can, withEnabled<CanSettings>(false)); }),
      Expect::AtOnce);
  // A record that is off replaces a block that is off as well, so nothing is switched and the save
  // waits. The Hue case below follows the same path.
  EXPECT_EQ(outcome([](auto& s) {
              s.updateEngine(&EngineBlockHolders::acManager, withEnabled<AcManagerSettings>(false));
            }),
            Expect::Delayed);
  EXPECT_EQ(outcome([](auto& s) {
              s.updateEngine(&EngineBlockHolders::mqttBroker, withEnabled<MqttBrokerSettings>(true));
            }),
            Expect::AtOnce);
  EXPECT_EQ(
      outcome([](auto& s) { s.updateEngine(&EngineBlockHolders::hue, withEnabled<HueSettings>(false)); }),
      Expect::Delayed);
  // The new record is in the state as soon as the call returns, whenever the file is written.
  EXPECT_TRUE(state.engines.mqttBroker.enabled());
}

// The cases run in order on one state, and the expected answer depends on the engine and on the
// field named. Zigbee's channel saves at once while its panId waits, and the watering rain value
// saves at once while the zones wait.
TEST_F(EngineCallbacks, NamedChangesFollowEachEnginesRule) {
  struct Case {
    const char* what;
    std::function<void(EditorShellPageState&)> callback;
    Expect expected;
  };
  const std::vector<Case> cases = {
      {"knx clientCount",
       [](auto& s) {
         s.updateEngine(&EngineBlockHolders::knxEngine, change(&KnxEngineSettings::knxNetIpClientCount, 6));
       },
       Expect::Delayed},
      {"knx routing unchanged",
       [](auto& s) {
         // Naming this field is enough: the case is labelled unchanged, and the save is still
         // expected at once. That differs from whole records, where the old and new switch are
         // compared.
         s.updateEngine(&EngineBlockHolders::knxEngine,
                        change(&KnxEngineSettings::knxNetIpRoutingEnabled, true));
       },
       Expect::AtOnce},
      {"knx label",
       [](auto& s) {
         s.updateEngine(&EngineBlockHolders::knxEngine, change(&KnxEngineSettings::label, "Bus"));
       },
       Expect::Delayed},
      {"zigbee channel",
       [](auto& s) { s.updateEngine(&EngineBlockHolders::zigbee, change(&ZigbeeSettings::channel, 15)); },
       Expect::AtOnce},
      {"zigbee panId",
       [](auto& s) { s.updateEngine(&EngineBlockHolders::zigbee, change(&ZigbeeSettings::panId, 1)); },
       Expect::Delayed},
      {"rs485 enabled",
       [](auto& s) {
         s.updateEngine(&EngineBlockHolders::rs485, change(&SerialInterfaceSettings::enabled, false));
       },
       Expect::AtOnce},
      {"rs232 baud",
       [](auto& s) {
         s.updateEngine(&EngineBlockHolders::rs232, change(&SerialInterfaceSettings::baudRate, 19200));
       },
       Expect::Delayed},
      {"modbus tcp enabled",
       [](auto& s) {
         s.updateEngine(&EngineBlockHolders::modbusTcp, change(&ModbusTcpSettings::enabled, true));
       },
       Expect::AtOnce},
      {"sip label",
       [](auto& s) {
         s.updateEngine(&EngineBlockHolders::sipGateway, change(&SipGatewaySettings::label, "Door"));
       },
       Expect::Delayed},
      {"watering zones",
       [](auto& s) {
         s.updateEngine(&EngineBlockHolders::wateringManager,
                        change(&WateringManagerSettings::zones, std::vector<WateringZone>{}));
       },
       Expect::Delayed},
      {"watering rain value",
       [](auto& s) {
         s.updateEngine(&EngineBlockHolders::wateringManager,
                        change(&WateringManagerSettings::rainDetectedValue, "1"));
       },
       Expect::AtOnce},
      {"voice enabled and label",
       [](auto& s) {
         // Two changes travel in one call, and the expected answer is Delayed although one of them
         // is the enabled switch. For RS485, Modbus TCP and solar a lone change of enabled saves
         // at once.
         s.updateEngine(&EngineBlockHolders::voiceGateway, change(&VoiceGatewaySettings::enabled, true),
                        change(&VoiceGatewaySettings::label, "V"));
       },
       Expect::Delayed},
      {"voice alexa",
       [](auto& s) {
         s.updateEngine(&EngineBlockHolders::voiceGateway, change(&VoiceGatewaySettings::alexaEnabled, true));
       },
       Expect::AtOnce},
      {"genset device",
       [](auto& s) {
         s.updateEngine(&EngineBlockHolders::gensetManager,
                        change(&GensetManagerSettings::modbusDeviceId, "m1"));
       },
       Expect::AtOnce},
      {"genset capacity",
       [](auto& s) {
         s.updateEngine(&EngineBlockHolders::gensetManager, change(&GensetManagerSettings::capacityKw, 40.0));
       },
       Expect::Delayed},
      {"ups device",
       [](auto& s) {
         s.updateEngine(&EngineBlockHolders::upsManager, change(&UpsManagerSettings::modbusDeviceId, "m2"));
       },
       Expect::AtOnce},
      {"ups label",
       [](auto& s) {
         s.updateEngine(&EngineBlockHolders::upsManager, change(&UpsManagerSettings::label, "UPS"));
       },
       Expect::Delayed},
      {"solar capacity",
       [](auto& s) {
         s.updateEngine(&EngineBlockHolders::solarManager, change(&SolarManagerSettings::capacityKw, 12.0));
       },
       Expect::Delayed},
      {"solar enabled",
       [](auto& s) {
         s.updateEngine(&EngineBlockHolders::solarManager, change(&SolarManagerSettings::enabled, true));
       },
       Expect::AtOnce},
      {"switch schedule",
       [](auto& s) {
         s.updateEngine(&EngineBlockHolders::switchSchedule, change(&SwitchScheduleSettings::enabled, false));
       },
       Expect::AtOnce},
      {"sun times switched on",
       [](auto& s) {
         // A whole record that switches the engine on, yet the save waits. The rule shown for CAN
         // and the MQTT broker does not hold for this block.
         s.updateEngine(&EngineBlockHolders::sunTimesEvents,
                        SunTimesEventsSettings::fromJson(Json{{"enabled", true}}));
       },
       Expect::Delayed},
      {"default hvac type", [](auto& s) { s.updateDefaultHvacSystemType("cooling-only"); }, Expect::AtOnce},
  };
  // The case text is printed with a failure, and a failing case does not keep the later ones from
  // running.
  for (const Case& c : cases) EXPECT_EQ(outcome(c.callback), c.expected) << c.what;
  // Later cases changed other fields of the same blocks, the KNX label and routing and the Zigbee
  // panId. The values 6 and 15 are still there, so a named change leaves its neighbours alone.
  EXPECT_EQ(state.engines.knxEngine.knxNetIpClientCount(), 6);
  EXPECT_EQ(state.engines.zigbee.channel(), 15);
  EXPECT_EQ(state.engines.defaultHvacSystemType, "cooling-only");
}

// Two separate limits: with autosave off an edit sets the dirty flag but makes neither file nor
// timer, and with no project it changes the engine block and nothing else.
TEST_F(EngineCallbacks, AutosaveOffOnlyMarksAndNoProjectOnlyReplaces) {
  state.autosaveOn = false;
  state.updateEngine(&EngineBlockHolders::can, withEnabled<CanSettings>(true));
  // With autosave on, panId is a change that waits and the CAN switch one that saves at once, so
  // both paths are tried here.
  state.updateEngine(&EngineBlockHolders::zigbee, change(&ZigbeeSettings::panId, 3));
  EXPECT_FALSE(fs::exists(state.project->file()));
  EXPECT_EQ(state.autosaveTimer, nullptr);
  EXPECT_TRUE(state.isDirty);

  state.project.reset();
  // Cleared by hand, because the edits above set it and the next check must show that an edit
  // without a project does not.
  state.isDirty = false;
  state.updateEngine(&EngineBlockHolders::can, withEnabled<CanSettings>(false));
  // CAN was switched on above, so reading false shows that the record was replaced even without a
  // project.
  EXPECT_FALSE(state.engines.can.enabled());
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(state.autosaveTimer, nullptr);
}

TEST_F(EngineCallbacks, KnxAddressKeepsWhatTheGatewayFormShows) {
  GatewaySeed live;
  live = live.with(&GatewaySeed::deployToken, "typed-token");
  live = live.with(&GatewaySeed::users, {Json{{"username", "anna"}}});
  // The token and the user exist only in the form at this point; the project header was never
  // given them. Finding them in the project's gateway afterwards means the address was added to
  // the form's values, not to the older saved ones.
  state.gatewayFormEdited(live);
  EXPECT_EQ(outcome([](auto& s) { s.updateKnxAddress("1.1.250"); }), Expect::Delayed);
  EXPECT_EQ(state.project->gateway().knxAddress(), "1.1.250");
  EXPECT_EQ(state.project->gateway().deployToken(), "typed-token");
  EXPECT_EQ(state.project->gateway().users().size(), 1u);
}

TEST_F(EngineCallbacks, KnxImportReplacesAndAnEmptyFileChangesNothing) {
  state.engines.knxCheckSkipped = {"kept"};
  EXPECT_EQ(outcome([](auto& s) {
              // The row 1/-/- names main group 1 and goes into the group names as "1" to "Light".
              // The other two rows are addresses, so the list holds two entries and the message
              // counts 2, not 3.
              s.importKnxGroupAddresses("Address;Name\n1/-/-;Light\n1/1/1;Hall\n1/1/2;Kitchen\n");
            }),
            Expect::AtOnce);
  ASSERT_EQ(state.engines.knxGroupAddresses.size(), 2u);
  EXPECT_EQ(KnxGroupNames::names, (KnxGroupNameMap{{"1", "Light"}}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], (std::pair<std::string, int>{"Imported 2 KNX group addresses.", 2000}));

  messages.clear();
  // The file of the first import is removed so that a save caused by the fruitless one would show.
  fs::remove(state.project->file());
  state.importKnxGroupAddresses("nothing here\n");
  EXPECT_EQ(messages.at(0),
            (std::pair<std::string, int>{"No KNX group addresses found in this CSV file.", 2000}));
  EXPECT_EQ(state.engines.knxGroupAddresses.size(), 2u);
  EXPECT_FALSE(fs::exists(state.project->file()));

  // With no text at all there is not even a message: the count stays at the one from the file
  // without addresses.
  state.importKnxGroupAddresses(std::nullopt);  // nothing chosen
  EXPECT_EQ(messages.size(), 1u);

  // An import replaces, it does not merge: one address is left of the former two, and the group
  // names are empty because this text has no group row. The skipped-check set is not part of the
  // import and keeps its entry.
  EXPECT_EQ(outcome([](auto& s) { s.importKnxGroupAddresses("2/2/2;Only\n"); }), Expect::AtOnce);
  ASSERT_EQ(state.engines.knxGroupAddresses.size(), 1u);
  EXPECT_TRUE(KnxGroupNames::names.empty());
  EXPECT_EQ(state.engines.knxCheckSkipped, std::set<std::string>{"kept"});

  EXPECT_EQ(outcome([](auto& s) { s.clearKnxGroupAddresses(); }), Expect::AtOnce);
  EXPECT_TRUE(state.engines.knxGroupAddresses.empty());
}

// The message bar shows only the last message: when the project cannot be written after an import,
// the failure is what stays on screen, not "Imported ...". The addresses stay for the next save.
TEST_F(EngineCallbacks, AKnxImportThatCannotBeSavedEndsWithTheFailure) {
  state.saveNow();
  // A directory stands where the temporary file would go, so that path cannot be opened for
  // writing. The save before it succeeds, which leaves this obstacle as the cause of the later
  // failure.
  fs::create_directory(ProjectFileService::temporaryFileFor(state.project->file()));  // no write can happen
  messages.clear();
  state.importKnxGroupAddresses("1/1/1;Hall\n");
  EXPECT_EQ(state.engines.knxGroupAddresses.size(), 1u);
  ASSERT_FALSE(messages.empty());
  // rfind with position 0 matches only at the start of the text, so this is a prefix test. The
  // reason after the colon is left open, and the whole message is printed on failure.
  EXPECT_EQ(messages.back().first.rfind("Could not save Engines: ", 0), 0u) << messages.back().first;
}

}  // namespace editor_engine_callbacks_test
