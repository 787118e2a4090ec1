// The records of the MQTT client and broker, the voice gateway and the SIP gateway with its accounts,
// ring groups and door stations: each block's round trip and deploy entry, the readers' own rules,
// new items and the page a door station opens on a call.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "BlockFixture.h"
#include "data/SipCatalogue.h"
#include "data/SystemCommandCatalogue.h"
#include "models/IntercomRingPage.h"
#include "models/MqttBrokerSettings.h"
#include "models/MqttClientSettings.h"
#include "models/SipGatewaySettings.h"
#include "models/VoiceGatewaySettings.h"
#include "utils/JsonRead.h"

namespace comms_records_test {

using namespace orbisane;
using orbisane::testing::expectBlockFixture;

namespace {
Json parse(const char* text) { return Json::parse(text); }

// regex_match covers the whole text, so a longer password that merely contains ten digits doesn't
// pass.
bool isTenDigits(const std::string& text) { return std::regex_match(text, std::regex("[0-9]{10}")); }

// Makes accounts without a label, so that in tests using it the extensions alone decide which
// number is free.
std::vector<SipAccount> accountsWithExtensions(const std::vector<std::string>& extensions) {
  std::vector<SipAccount> accounts;
  for (const std::string& extension : extensions) {
    accounts.push_back(
        SipAccount::fromJson(Json{{"id", "sip-account-" + extension}, {"extension", extension}}));
  }
  return accounts;
}

// A page without a name, since the rules tested here look at the id, the panel, the index and the
// popup flag.
PageSpec page(const char* id, const char* panelId, int index, bool isPopup = false) {
  return PageSpec::fromJson(Json{{"id", id}, {"panelId", panelId}, {"index", index}, {"isPopup", isPopup}});
}

PanelSpec panel(const char* id) { return PanelSpec::fromJson(Json{{"id", id}}); }

SipIntercomDevice deviceOf(const char* json) {
  Json map = Json::parse(json);
  // A device without an id can't be read at all, so it is added here and the cases can list just
  // the fields they are about.
  map["id"] = "sip-intercom-1";
  return SipIntercomDevice::fromJson(map);
}
}  // namespace

TEST(CommsBlocks, EachBlockReadsWritesBackAndDeploysAsItsFixture) {
  expectBlockFixture<MqttClientSettings>("mqtt-client.json");
  expectBlockFixture<MqttBrokerSettings>("mqtt-broker.json");
  expectBlockFixture<VoiceGatewaySettings>("voice-gateway.json");
  // The SIP gateway needs its own deploy step, because a door station's missing page is completed
  // from the navigation pages and these have to be handed in. The other three blocks deploy from
  // their own record.
  expectBlockFixture<SipGatewaySettings>("sip-gateway.json",
                                         [](const SipGatewaySettings& record, const Json& fixture) {
                                           return record.toDeployJson(fixture.at("navigationPages"));
                                         });
}

TEST(CommsBlocks, NumbersAreCutAndClampedOnlyWhereTheServiceSaysSo) {
  // Each row reads one number from a small block. A fraction is cut, not rounded: 1883.9 gives
  // 1883 and 0.5 gives 0. The MQTT client port is held within 1 to 65535 and qos within 0 to 2, so
  // 5 becomes 2. The SIP port and the trigger values have no such limits and keep 0, 70000, 300
  // and -4. Adding a clamp there would change what a stored project means.
  const struct {
    std::function<int(const Json&)> read;
    const char* block;
    int expected;
  } cases[] = {
      {[](const Json& b) { return MqttClientSettings::fromJson(b).port(); }, R"({"port":0})", 1},
      {[](const Json& b) { return MqttClientSettings::fromJson(b).port(); }, R"({"port":70000})", 65535},
      {[](const Json& b) { return MqttClientSettings::fromJson(b).port(); }, R"({"port":1883.9})", 1883},
      {[](const Json& b) { return MqttBinding::fromJson(b).qos(); }, R"({"qos":5})", 2},
      {[](const Json& b) { return MqttBinding::fromJson(b).qos(); }, R"({"qos":-1})", 0},
      {[](const Json& b) { return MqttBinding::fromJson(b).qos(); }, R"({"qos":1.7})", 1},
      {[](const Json& b) { return MqttBrokerSettings::fromJson(b).port(); }, R"({"port":0})", 1},
      {[](const Json& b) { return MqttBrokerSettings::fromJson(b).port(); }, R"({"port":1884})", 1884},
      {[](const Json& b) { return VoiceGatewaySettings::fromJson(b).commandTimeoutSeconds(); },
       R"({"commandTimeoutSeconds":60})", 60},
      {[](const Json& b) { return VoiceGatewaySettings::fromJson(b).commandTimeoutSeconds(); },
       R"({"commandTimeoutSeconds":0.5})", 0},
      {[](const Json& b) { return SipGatewaySettings::fromJson(b).sipPort(); }, R"({"sipPort":5060.9})",
       5060},
      {[](const Json& b) { return SipGatewaySettings::fromJson(b).sipPort(); }, R"({"sipPort":70000})",
       70000},
      {[](const Json& b) { return SipGatewaySettings::fromJson(b).sipPort(); }, R"({"sipPort":0})", 0},
      {[](const Json& b) { return SipRingGroup::fromJson(b).externalTriggerValue(); },
       R"({"id":"r","externalTriggerValue":300})", 300},
      {[](const Json& b) { return SipIntercomDevice::fromJson(b).missedRingDelaySeconds(); },
       R"({"id":"i","missedRingDelaySeconds":7.9})", 7},
      {[](const Json& b) { return SipIntercomDevice::fromJson(b).externalTriggerValue(); },
       R"({"id":"i","externalTriggerValue":-4})", -4},
  };
  for (const auto& c : cases) EXPECT_EQ(c.read(Json::parse(c.block)), c.expected) << c.block;
}

TEST(CommsBlocks, ReadsThatFailTheWholeProject) {
  // Each block holds one value of the wrong kind or lacks a required id. Text isn't converted to a
  // number or a boolean, and a number isn't converted to text, so "1883" fails as a port and 9001
  // as a ring group number. Accounts, ring groups and door stations must bring an id, unlike MQTT
  // bindings, which get a fresh one.
  const std::vector<std::pair<std::function<void(const Json&)>, const char*>> cases = {
      {MqttClientSettings::fromJson, R"({"bindings":[5]})"},
      {MqttClientSettings::fromJson, R"({"bindings":["topic"]})"},
      {MqttClientSettings::fromJson, R"({"useCredentials":"true"})"},
      {MqttClientSettings::fromJson, R"({"port":"1883"})"},
      {MqttClientSettings::fromJson, R"({"bindings":[{"qos":"1"}]})"},
      {MqttBrokerSettings::fromJson, R"({"username":7})"},
      {VoiceGatewaySettings::fromJson, R"({"commandTimeoutSeconds":"8"})"},
      {VoiceGatewaySettings::fromJson, R"({"alexaEnabled":1})"},
      {SipGatewaySettings::fromJson, R"({"sipPort":"5060"})"},
      {SipGatewaySettings::fromJson, R"({"label":5})"},
      {SipGatewaySettings::fromJson, R"({"sipAccounts":[{"label":"no id"}]})"},
      {SipGatewaySettings::fromJson, R"({"ringGroups":[{"id":"r","ringGroupNumber":9001}]})"},
      {SipGatewaySettings::fromJson, R"({"ringGroups":[{"label":"no id"}]})"},
      {SipGatewaySettings::fromJson, R"({"intercomDevices":[{"label":"no id"}]})"},
      {SipGatewaySettings::fromJson, R"({"intercomDevices":["door"]})"},
      {SipGatewaySettings::fromJson, R"({"intercomDevices":[{"id":"i","ringPageFunctionId":3}]})"},
      {SipGatewaySettings::fromJson, R"({"intercomDevices":[{"id":"i","externalTriggerPulseSeconds":"2"}]})"},
  };
  // The exact exception type matters, because another one would fail the test as well.
  for (const auto& [read, json] : cases) EXPECT_THROW(read(parse(json)), JsonTypeError) << json;
}

TEST(CommsBlocks, AFailedReadNeverRepeatsASecret) {
  // Both fields expect text, so the number makes the read fail. The digits are easy to search for
  // and stand nowhere else in the block.
  const char* blocks[] = {R"({"password":918273645})", R"({"bindings":[],"username":918273645})"};
  for (const char* block : blocks) {
    try {
      MqttClientSettings::fromJson(parse(block));
      // Reached only if the read succeeds, in which case there would be no message to check and
      // the test would otherwise pass unnoticed.
      ADD_FAILURE() << block;
    } catch (const JsonTypeError& error) {
      // The message is printed on failure, which is harmless here since the value is made up.
      EXPECT_EQ(std::string(error.what()).find("918273645"), std::string::npos) << error.what();
    }
  }
}

TEST(MqttClient, BindingsWithoutAnIdGetDifferentFreshIdsAndAnEmptyIdStays) {
  // A missing id and a null id both count as absent. The empty text is a stored value and is kept,
  // even though it identifies nothing.
  const MqttClientSettings read =
      MqttClientSettings::fromJson(parse(R"({"bindings":[{"topic":"a"},{"id":null},{"id":""}]})"));
  ASSERT_EQ(read.bindings().size(), 3u);
  for (int i : {0, 1}) {
    EXPECT_TRUE(std::regex_match(read.bindings()[i].id(), std::regex(R"(mqtt-binding-\d+-\d+)")));
  }
  // Both ids are made during one read, so they have to differ even when created in quick
  // succession.
  EXPECT_NE(read.bindings()[0].id(), read.bindings()[1].id());
  EXPECT_EQ(read.bindings()[2].id(), "");
  // The list of existing bindings is passed along so that the new id can be kept apart from
  // theirs.
  const MqttBinding clone = withFreshId(read.bindings()[0], read.bindings());
  EXPECT_NE(clone.id(), read.bindings()[0].id());
  // Putting the old id back must give the original record again, which proves that the id was the
  // only change. with returns a changed copy and leaves the clone alone.
  EXPECT_EQ(clone.with(&MqttBinding::id, read.bindings()[0].id()), read.bindings()[0]);
}

TEST(SipGateway, NewAccountsTakeTheLowestFreeExtensionAndARandomPassword) {
  // The number n is the lowest that is free, and it goes into both texts: "Account n" and 1000 +
  // n. With 1001 and 1003 taken, n is 2, which gives Account 2 and 1002. Extensions outside the
  // pattern, such as 200 or x, take up no number.
  const struct {
    std::vector<std::string> extensions;
    const char* label;
    const char* extension;
  } cases[] = {
      {{}, "Account 1", "1001"},
      {{"1001", "1002"}, "Account 3", "1003"},
      {{"1002"}, "Account 1", "1001"},  // the first of two was removed
      {{"1001", "1003"}, "Account 2", "1002"},
      {{"200", "1001", "x"}, "Account 2", "1002"},
  };
  for (const auto& c : cases) {
    const std::vector<SipAccount> existing = accountsWithExtensions(c.extensions);
    const SipAccount made = createSipAccount(existing);
    EXPECT_EQ(made.label(), c.label);
    EXPECT_EQ(made.extension(), c.extension);
    // The password is checked by its form alone, since its value is random.
    EXPECT_TRUE(isTenDigits(made.password())) << made.password();
    EXPECT_TRUE(std::regex_match(made.id(), std::regex(R"(sip-account-\d+-\d+)"))) << made.id();
  }
  // Not derived from the number: the same list gives a different password every time.
  std::set<std::string> passwords;
  // Twenty calls with the same empty list have to give twenty different passwords, as the set
  // drops repeats.
  for (int i = 0; i < 20; ++i) passwords.insert(createSipAccount({}).password());
  EXPECT_EQ(passwords.size(), 20u);
}

// A user who renumbered or renamed the accounts never gets a new one named like one still listed.
TEST(SipGateway, ANewAccountOrRingGroupTakesTheLowestNumberFreeInNamesAndNumbers) {
  // The id is built from the label, so accounts with different labels in one list also differ in
  // their ids.
  const auto account = [](const char* label, const char* extension) {
    return SipAccount::fromJson(
        Json{{"id", std::string("sip-account-") + label}, {"label", label}, {"extension", extension}});
  };
  // A number is passed over when either its label or its extension is in use. In the third case
  // 1001 blocks 1 and the label "Account 2" blocks 2, so the new account gets 3 in both texts. In
  // the last case neither "Account 1" nor 1001 is taken, so counting starts at 1 although an
  // account exists.
  const struct {
    std::vector<SipAccount> existing;
    const char* label;
    const char* extension;
  } cases[] = {
      {{account("Account 1", "100")}, "Account 2", "1002"},
      {{account("Account 1", "100"), account("Account 2", "1001")}, "Account 3", "1003"},
      {{account("Door", "1001"), account("Account 2", "7")}, "Account 3", "1003"},
      {{account("Hall", "100")}, "Account 1", "1001"},
  };
  for (const auto& c : cases) {
    const SipAccount made = createSipAccount(c.existing);
    EXPECT_EQ(made.label(), c.label);
    EXPECT_EQ(made.extension(), c.extension);
  }
  // The number 50 leaves 9001 free, but the label "Ring Group 1" is in use, so the new group moves
  // on to 2 and 9002.
  const SipRingGroup renumbered =
      SipRingGroup::fromJson(Json{{"id", "g1"}, {"label", "Ring Group 1"}, {"ringGroupNumber", "50"}});
  const SipRingGroup made = createSipRingGroup({renumbered});
  EXPECT_EQ(made.label(), "Ring Group 2");
  EXPECT_EQ(made.ringGroupNumber(), "9002");
}

TEST(SipGateway, AClonedAccountGetsANewIdAndAFreshPassword) {
  const SipAccount account = SipAccount::fromJson(parse(
      R"({"id":"sip-account-1","label":"Kitchen","extension":"1001","password":"1111111111","app":"x"})"));
  const SipAccount clone = cloneSipAccount(account, {account});
  // The clone gets " copy" after its label and keeps the extension, so two accounts hold 1001
  // until one is changed. createSipAccount, in contrast, looks for a free one.
  EXPECT_NE(clone.id(), account.id());
  EXPECT_EQ(clone.label(), "Kitchen copy");
  EXPECT_EQ(clone.extension(), "1001");
  EXPECT_TRUE(isTenDigits(clone.password()));
  // The original password is fixed in the input, so an equal one here would mean that it was
  // copied.
  EXPECT_NE(clone.password(), account.password());
  // The key app from the stored account has to come through cloning and writing.
  EXPECT_EQ(clone.toJson()["app"], "x");
}

TEST(SipGateway, NewRingGroupsTakeTheLowestFreeNumber) {
  // The rule is the same as for accounts, counted from 9000: with 9002 and 9003 taken, 1 is still
  // free and gives 9001.
  const struct {
    std::vector<std::string> numbers;
    const char* label;
    const char* number;
  } cases[] = {{{}, "Ring Group 1", "9001"},
               {{"9001"}, "Ring Group 2", "9002"},
               {{"9002", "9003"}, "Ring Group 1", "9001"}};
  for (const auto& c : cases) {
    std::vector<SipRingGroup> existing;
    for (const std::string& number : c.numbers) {
      // These groups have no label, so the number alone decides what is taken.
      existing.push_back(SipRingGroup::fromJson(Json{{"id", "rg-" + number}, {"ringGroupNumber", number}}));
    }
    const SipRingGroup made = createSipRingGroup(existing);
    EXPECT_EQ(made.label(), c.label);
    EXPECT_EQ(made.ringGroupNumber(), c.number);
    EXPECT_TRUE(std::regex_match(made.id(), std::regex(R"(sip-ring-group-\d+-\d+)"))) << made.id();
    // Once the three chosen fields are set back, the new group must equal one read from its id
    // alone. A default that creating and reading set differently would show up here.
    EXPECT_EQ(made.with(&SipRingGroup::id, "x")
                  .with(&SipRingGroup::label, "")
                  .with(&SipRingGroup::ringGroupNumber, ""),
              SipRingGroup::fromJson(Json{{"id", "x"}}));
  }
  // Compared as written text because the decimal point matters: a comparison of numbers could
  // accept 2 as well as 2.0.
  EXPECT_EQ(createSipRingGroup({}).toJson()["externalTriggerPulseSeconds"].dump(), "2.0");
}

TEST(SipIntercom, NewDevicesTakeTheLowestFreeUserNameAndARandomPassword) {
  // The same search for the lowest free number, here with 900 + n as the user name: 901 and 902
  // taken gives 903, while 902 alone leaves 901 free.
  const struct {
    std::vector<std::string> userNames;
    const char* label;
    const char* userName;
  } cases[] = {
      {{}, "Intercom 1", "901"}, {{"901", "902"}, "Intercom 3", "903"}, {{"902"}, "Intercom 1", "901"}};
  for (const auto& c : cases) {
    std::vector<SipIntercomDevice> existing;
    for (const std::string& name : c.userNames) {
      // No label is given, so the user name alone marks a number as taken.
      existing.push_back(SipIntercomDevice::fromJson(Json{{"id", "door-" + name}, {"sipUsername", name}}));
    }
    const SipIntercomDevice made = createSipIntercomDevice(existing);
    EXPECT_EQ(made.label(), c.label);
    EXPECT_EQ(made.sipUsername(), c.userName);
    // Unlike the user name, the password can't be predicted from the list, so again only its form
    // is checked.
    EXPECT_TRUE(isTenDigits(made.sipPassword())) << made.sipPassword();
    EXPECT_TRUE(std::regex_match(made.id(), std::regex(R"(sip-intercom-\d+-\d+)"))) << made.id();
    // Every other field as a device read from its id alone.
    EXPECT_EQ(made.with(&SipIntercomDevice::id, "i")
                  .with(&SipIntercomDevice::label, "")
                  .with(&SipIntercomDevice::sipUsername, "")
                  .with(&SipIntercomDevice::sipPassword, ""),
              SipIntercomDevice::fromJson(Json{{"id", "i"}}));
  }
}

TEST(SipIntercom, ACloneKeepsEveryFieldButItsIdLabelAndPassword) {
  // Fills fields of several kinds, among them a page, a panel and the extra key relay, to give the
  // clone something to lose.
  const SipIntercomDevice device = SipIntercomDevice::fromJson(parse(
      R"({"id":"door-1","label":"Gate","sipUsername":"901","sipPassword":"1234567890","ipAddress":"10.0.0.9",)"
      R"("rtspUrl":"rtsp://cam","missedRingTargetPageId":"page-1","ringPageFunctionId":"panel-1","relay":2})"));
  const SipIntercomDevice clone = cloneSipIntercomDevice(device, {device});
  EXPECT_NE(clone.id(), device.id());
  // The user name 901 stays as it is, as the comparison at the end shows, so it has to be changed
  // by hand if the two devices must differ.
  EXPECT_EQ(clone.label(), "Gate copy");
  EXPECT_TRUE(isTenDigits(clone.sipPassword()));
  EXPECT_NE(clone.sipPassword(), device.sipPassword());
  // With the three changed fields put back, the clone must equal the original, so a field
  // forgotten in cloning fails here.
  EXPECT_EQ(clone.with(&SipIntercomDevice::id, "door-1")
                .with(&SipIntercomDevice::label, "Gate")
                .with(&SipIntercomDevice::sipPassword, "1234567890"),
            device);
}

TEST(SipIntercom, NullableTextsReadMissingAsNullAndAreWrittenAsNull) {
  // Three of the four fields are missing and have to be written as null. The fourth is given as an
  // empty text, which has to stay different from null.
  const Json written = SipIntercomDevice::fromJson(Json{{"id", "i"}, {"ringPageTargetPageId", ""}}).toJson();
  for (const char* key : {"targetRingGroupId", "missedRingTargetPageId", "ringPageFunctionId"}) {
    EXPECT_TRUE(written.at(key).is_null()) << key;
  }
  EXPECT_EQ(written.at("ringPageTargetPageId"), "");
}

TEST(SipIntercom, FirstPageOfAPanelIsTheLowestIndexPopupsIncludedTiesInListOrder) {
  // In panel-1 the popup p0 wins with index 0 although it is listed after p2. In panel-2 both
  // pages have index 0, so the one listed first, other, is taken.
  const std::vector<PageSpec> pages = {page("p2", "panel-1", 2), page("other", "panel-2", 0),
                                       page("p0", "panel-1", 0, true), page("p1", "panel-1", 1),
                                       page("q1", "panel-2", 0)};
  EXPECT_EQ(firstPageOfPanel("panel-1", pages), "p0");
  EXPECT_EQ(firstPageOfPanel("panel-2", pages), "other");
  // A panel without pages gives no value here; withRingPanel turns that into an empty page id.
  EXPECT_EQ(firstPageOfPanel("panel-3", pages), std::nullopt);
}

TEST(SipIntercom, RingPageChoices) {
  const std::vector<PanelSpec> panels = {panel("panel-1"), panel("panel-2"), panel("empty")};
  // The pages of panel-1 are listed out of order, so that picking the first listed would give a2
  // instead of a0.
  const std::vector<PageSpec> pages = {page("a2", "panel-1", 2), page("a0", "panel-1", 0),
                                       page("a1", "panel-1", 1), page("b0", "panel-2", 0)};
  using Rule = std::function<SipIntercomDevice(const SipIntercomDevice&)>;
  // Each row applies one editing rule to a small device and lists the flag, panel and page
  // expected after it. nullopt means the field stays unset, which differs from the empty page id
  // given for a panel without pages.
  const struct {
    const char* name;
    const char* device;
    // The rules capture the panels and pages of this test by reference, so they must run before it
    // ends.
    Rule rule;
    bool navigation;
    std::optional<std::string> panelId;
    std::optional<std::string> pageId;
  } cases[] = {
      {"turned on without a page: first panel, lowest index", R"({})",
       [&](const auto& d) { return withRingPageNavigation(d, true, panels, pages); }, true, "panel-1", "a0"},
      {"turned on with a panel and an empty page: that panel",
       R"({"ringPageFunctionId":"panel-2","ringPageTargetPageId":""})",
       [&](const auto& d) { return withRingPageNavigation(d, true, panels, pages); }, true, "panel-2", "b0"},
      {"turned on with a page: unchanged", R"({"ringPageTargetPageId":"a2"})",
       [&](const auto& d) { return withRingPageNavigation(d, true, panels, pages); }, true, std::nullopt,
       "a2"},
      {"turned on without panels: only the flag", R"({})",
       [&](const auto& d) { return withRingPageNavigation(d, true, {}, pages); }, true, std::nullopt,
       std::nullopt},
      {"turned off: panel and page stay",
       R"({"ringPageNavigationEnabled":true,"ringPageFunctionId":"panel-1","ringPageTargetPageId":"a1"})",
       [&](const auto& d) { return withRingPageNavigation(d, false, panels, pages); }, false, "panel-1",
       "a1"},
      {"a panel without pages: the empty page", R"({})",
       [&](const auto& d) { return withRingPanel(d, "empty", pages); }, false, "empty", ""},
      {"a page: the page and its panel", R"({"ringPageFunctionId":"panel-2"})",
       [&](const auto& d) { return withRingPage(d, pages[2]); }, false, "panel-1", "a1"},
  };
  // The three fields are checked together because a rule may change more than one: choosing the
  // page a1 also moves the device from panel-2 to panel-1, the panel a1 belongs to.
  for (const auto& c : cases) {
    const SipIntercomDevice next = c.rule(deviceOf(c.device));
    EXPECT_EQ(next.ringPageNavigationEnabled(), c.navigation) << c.name;
    EXPECT_EQ(next.ringPageFunctionId(), c.panelId) << c.name;
    EXPECT_EQ(next.ringPageTargetPageId(), c.pageId) << c.name;
  }
}

TEST(SipIntercom, CurrentPanelAndWhetherTheEditorChoosesAPage) {
  const std::vector<PanelSpec> panels = {panel("panel-1")};
  // b0 belongs to panel-2, which is missing from the panels on purpose: the current panel is found
  // through the page alone.
  const std::vector<PageSpec> pages = {page("a0", "panel-1", 0), page("b0", "panel-2", 0)};
  // The stored panel comes first, and without one the panel of the target page is used, so b0
  // gives panel-2. With panel-1 stored, the same page still gives panel-1. A page that no longer
  // exists gives no panel. A default page is needed when navigation is on and the page is missing
  // or empty.
  const struct {
    const char* device;
    std::optional<std::string> current;
    bool needsPage;
  } cases[] = {
      {R"({})", std::nullopt, false},
      {R"({"ringPageNavigationEnabled":true})", std::nullopt, true},
      {R"({"ringPageNavigationEnabled":true,"ringPageTargetPageId":""})", std::nullopt, true},
      {R"({"ringPageNavigationEnabled":true,"ringPageTargetPageId":"b0"})", "panel-2", false},
      {R"({"ringPageFunctionId":"panel-1","ringPageTargetPageId":"b0"})", "panel-1", false},
      {R"({"ringPageTargetPageId":"gone"})", std::nullopt, false},
  };
  for (const auto& c : cases) {
    const SipIntercomDevice device = deviceOf(c.device);
    EXPECT_EQ(currentRingPanelId(device, pages), c.current) << c.device;
    EXPECT_EQ(needsDefaultRingPage(device, panels), c.needsPage) << c.device;
    // Without panels there is nothing to choose from, so the editor must not try, whatever the
    // device holds.
    EXPECT_FALSE(needsDefaultRingPage(device, {})) << c.device;
  }
}

TEST(SipIntercom, TheDeployCompletesAMissingPageFromTheNavigationPages) {
  // Panels and pages share this one list. An entry whose parentPageId is missing or empty is a
  // panel, the others are pages of the panel they name. a0 is a popup listed after a1, and b-none
  // has no index, so both the lowest index and the handling of a missing one are covered.
  const Json navigation = parse(R"([
      {"id":"panel-1","type":"dashboard","index":0},{"id":"panel-2","type":"dashboard","index":0,"parentPageId":""},
      {"id":"a1","parentPageId":"panel-1","index":1},{"id":"a0","parentPageId":"panel-1","index":0,"isPopup":true},
      {"id":"b-none","parentPageId":"panel-2"},{"id":"b0","parentPageId":"panel-2","index":0}])");
  // Only a device with navigation on and no page is completed. Without a panel the first one is
  // taken, giving panel-1 and a0. panel-2 gives b-none, listed before b0 with its index 0. An
  // unknown panel-9 is kept and its page stays null. A page that is already set, navigation turned
  // off or an empty list leaves both fields as they were.
  const struct {
    const char* device;
    Json navigation;
    Json panelId;
    Json pageId;
  } cases[] = {
      {R"({"ringPageNavigationEnabled":true})", navigation, "panel-1", "a0"},
      {R"({"ringPageNavigationEnabled":true,"ringPageFunctionId":"","ringPageTargetPageId":""})", navigation,
       "panel-1", "a0"},
      {R"({"ringPageNavigationEnabled":true,"ringPageFunctionId":"panel-2"})", navigation, "panel-2",
       "b-none"},
      {R"({"ringPageNavigationEnabled":true,"ringPageFunctionId":"panel-9"})", navigation, "panel-9",
       nullptr},
      {R"({"ringPageNavigationEnabled":true,"ringPageTargetPageId":"a1"})", navigation, nullptr, "a1"},
      {R"({"ringPageNavigationEnabled":false})", navigation, nullptr, nullptr},
      {R"({"ringPageNavigationEnabled":true})", Json::array(), nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const SipIntercomDevice device = deviceOf(c.device);
    // One device goes in, so the first element of the result is its entry.
    const Json deployed = intercomDevicesJson({device}, c.navigation).at(0);
    EXPECT_EQ(deployed.at("ringPageFunctionId"), c.panelId) << c.device;
    EXPECT_EQ(deployed.at("ringPageTargetPageId"), c.pageId) << c.device;
    Json rest = deployed;
    Json stored = device.toJson();
    // Removes the two completed fields from both copies, so that the remaining text can be
    // compared in one go.
    for (Json* map : {&rest, &stored}) {
      map->erase("ringPageFunctionId");
      map->erase("ringPageTargetPageId");
    }
    EXPECT_EQ(rest.dump(), stored.dump()) << c.device;  // the other 22 keys as in the project file
  }
}

TEST(CommsBlocks, SwitchingAServiceSavesAtOnceAndOtherEditsWaitForTheAutosave) {
  // The rule is worked out from the old and the new record, which here differ in a single field.
  EXPECT_EQ(MqttClientSettings::saveRuleOfReplacing(
                MqttClientSettings(), MqttClientSettings().with(&MqttClientSettings::enabled, true)),
            SaveRule::AtOnce);
  // Differs in the host alone, so the edit may wait.
  EXPECT_EQ(MqttClientSettings::saveRuleOfReplacing(
                MqttClientSettings(), MqttClientSettings().with(&MqttClientSettings::host, "h")),
            SaveRule::Autosave);
  // This form names the changed fields directly instead of comparing two records.
  EXPECT_EQ(MqttBrokerSettings::saveRuleOf(&MqttBrokerSettings::enabled), SaveRule::AtOnce);
  EXPECT_EQ(MqttBrokerSettings::saveRuleOf(&MqttBrokerSettings::password), SaveRule::Autosave);
  // When several fields change together, one that must be saved at once decides for the whole
  // edit, even though label alone could wait.
  EXPECT_EQ(SipGatewaySettings::saveRuleOf(&SipGatewaySettings::enabled, &SipGatewaySettings::label),
            SaveRule::AtOnce);
  EXPECT_EQ(SipGatewaySettings::saveRuleOf(&SipGatewaySettings::intercomDevices), SaveRule::Autosave);
  // For the voice gateway the switch that counts is alexaEnabled. Changing enabled together with
  // label still waits for the autosave, unlike in the other three services.
  EXPECT_EQ(VoiceGatewaySettings::saveRuleOf(&VoiceGatewaySettings::alexaEnabled), SaveRule::AtOnce);
  EXPECT_EQ(VoiceGatewaySettings::saveRuleOf(&VoiceGatewaySettings::enabled, &VoiceGatewaySettings::label),
            SaveRule::Autosave);
}

TEST(SipCatalogue, DefaultsOfTheRecordsAreTheFirstOrTheNamedChoices) {
  const SipIntercomDevice device = SipIntercomDevice::fromJson(Json{{"id", "i"}});
  const SipRingGroup group = SipRingGroup::fromJson(Json{{"id", "r"}});
  // The default device type is the second choice, while the other defaults checked here are the
  // first. Reordering one of these lists would therefore break the match between the editor and
  // the records.
  EXPECT_EQ(kSipIntercomDeviceTypes[1].value, device.deviceType());
  EXPECT_EQ(kSipRingtones[0].value, device.ringtoneId());
  EXPECT_EQ(kSipRingtones[0].value, group.ringtoneId());
  EXPECT_EQ(kSipIntercomTriggers[0].value, device.commandToExecute());
  EXPECT_EQ(kSipRingGroupActions[0].value, group.commandToExecute());
  // A door station offers the KNX triggers of the ring groups, but never opening a page on every client.
  std::vector<std::string_view> triggers;
  // Only the values are compared, so the rest of a choice may change without touching this test.
  for (const SipChoice& choice : kSipIntercomTriggers) triggers.push_back(choice.value);
  EXPECT_EQ(triggers,
            (std::vector<std::string_view>{"", "knx-send-switch-dpt-1", "knx-send-byte-unsigned-dpt-5"}));
  // The ring actions' one-byte write is the catalogue's command; its one-bit write is not.
  EXPECT_NE(getSystemCommandDefinition("knx-send-byte-unsigned-dpt-5"), nullptr);
  // Null is the expected result, so code that looks up a chosen ring action in the command
  // catalogue must be ready for it.
  EXPECT_EQ(getSystemCommandDefinition("knx-send-switch-dpt-1"), nullptr);
}

}  // namespace comms_records_test
