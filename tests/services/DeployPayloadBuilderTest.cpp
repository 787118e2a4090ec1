/*
 * Tests the deploy payload as a whole, from project inputs to the finished JSON. build() gives the
 * payload itself, and buildForDeploy() adds a compressed copy of the project as the last key; the
 * async form does the same on another thread. Exact comparisons work only because
 * FixedDeployEnvironment stops the clock and counts its random draws, so two builds agree only
 * when each starts with a new environment. The remaining tests cover the timestamp format, the
 * removal of secrets from the copy, untouched inputs and the error for a user without a password.
 */
#include <gtest/gtest.h>

#include <QThread>

#include <regex>

#include "models/ProjectDocument.h"
#include "services/DeployPayloadBuilder.h"
#include "services/DeployPayloadTestSupport.h"
#include "services/GatewayProjectSourceService.h"
#include "services/ProjectFileService.h"
#include "support/AwaitFuture.h"

namespace deploy_payload_builder_test {

using namespace orbisane;
using orbisane::testing::FixedDeployEnvironment;
using orbisane::testing::fixtureInputs;
using orbisane::testing::keysOf;

// The whole payload of a small project: pages, objects with every image rule, the clipart library,
// hashed users, the engines' switches and blocks, the KNX block, key order included.
TEST(DeployPayloadBuilder, SmallProjectGivesTheExpectedPayload) {
  FixedDeployEnvironment fixed;
  const Json payload =
      DeployPayloadBuilder::build(fixtureInputs("deploy-small-project.json"), fixed.environment);
  // The salts come from a counter that moves with each random draw, and the hashes depend on the
  // salts. One draw more, or two in another order, therefore changes the values that follow and
  // needs a new expected file.
  orbisane::testing::expectSameJson(payload, orbisane::testing::fixtureJson("deploy-small-payload.json"));
}

TEST(DeployPayloadBuilder, EmptyProjectHasEveryKeyWithEmptyLists) {
  FixedDeployEnvironment fixed;
  DeployInputs inputs;
  inputs.project = inputs.project.with(&ActiveProject::name, "Empty");
  const Json payload = DeployPayloadBuilder::build(inputs, fixed.environment);

  // There is no configuratorSource here, because build() leaves the project copy to
  // buildForDeploy().
  EXPECT_EQ(keysOf(payload),
            (std::vector<std::string>{"schema", "version", "savedAt", "project", "knx", "widgets"}));
  EXPECT_EQ(payload["schema"], "raded-ezaz-azazovereviv");
  EXPECT_EQ(payload["version"], 1);
  const Json& project = payload["project"];
  EXPECT_EQ(keysOf(project),
            (std::vector<std::string>{"currentProject", "navigationPages", "smartObjects", "clipartLibrary",
                                      "users", "serverComponents", "serverGateway", "systemFunctions"}));
  // A list without entries must be an empty array; null or a missing key would not compare equal.
  for (const char* list : {"navigationPages", "smartObjects", "clipartLibrary", "users"}) {
    EXPECT_EQ(project[list], Json::array()) << list;
  }
  // The counts are those of the key lists in DeployEngineBlocksTest: a project without engines
  // still carries every switch and block.
  EXPECT_EQ(project["serverComponents"].size(), 38u);
  EXPECT_EQ(project["systemFunctions"].size(), 33u);
  // The inputs set nothing but a name, and that name serves as the id.
  EXPECT_EQ(project["currentProject"]["id"], "Empty");
  EXPECT_EQ(project["serverGateway"]["knxAddress"], "");
  EXPECT_EQ(payload["knx"]["connection"]["physicalAddress"], "");
  EXPECT_EQ(payload["knx"]["groupAddresses"], Json::array());
  EXPECT_EQ(payload["widgets"].dump(), R"({"definitions":[],"selectedWidget":null,"isLoading":false})");
}

TEST(DeployPayloadBuilder, SavedAtIsUtcWithMillisecondsOrMicroseconds) {
  struct Case {
    std::int64_t micros;
    const char* text;
  };
  // The digits after the point depend on the part below a millisecond: 123456 leaves 456, so six
  // digits are written, while 123000 leaves nothing and three are enough. Zero still gets ".000",
  // and a single microsecond keeps its leading zeros. The last date is the leap day of 2000.
  const Case cases[] = {
      {1765800000123456, "2025-12-15T12:00:00.123456Z"},
      {1765800000123000, "2025-12-15T12:00:00.123Z"},
      {0, "1970-01-01T00:00:00.000Z"},
      {951782400000001, "2000-02-29T00:00:00.000001Z"},
  };
  for (const Case& c : cases) EXPECT_EQ(DeployPayloadBuilder::formatSavedAt(c.micros), c.text) << c.micros;
}

// The project copy decodes to a project file of the same project, whose users carry only this
// payload's hashes and whose gateway carries no deploy token.
TEST(DeployPayloadBuilder, ConfiguratorSourceDecodesToTheProjectWithoutSecrets) {
  FixedDeployEnvironment fixed;
  const DeployInputs inputs = fixtureInputs("deploy-small-project.json");
  const Json payload = DeployPayloadBuilder::buildForDeploy(inputs, fixed.environment);
  ASSERT_EQ(keysOf(payload).back(), "configuratorSource");
  const std::string source = payload["configuratorSource"].get<std::string>();
  // The value is bare Base64 in the standard alphabet, without a data URL prefix, line breaks or
  // the "-" and "_" of the URL form.
  EXPECT_TRUE(std::regex_match(source, std::regex("[A-Za-z0-9+/]+={0,2}")));

  const std::string text = GatewayProjectSourceService::decodeFromDeploy(source);
  // Standard gzip (deflate) at level 6: compressing the text again gives the same bytes.
  const std::string bytes = QByteArray::fromBase64(QByteArray::fromStdString(source)).toStdString();
  EXPECT_EQ(bytes.substr(0, 3), std::string("\x1f\x8b\x08"));
  EXPECT_EQ(bytes, GatewayProjectSourceService::gzip(text, 6));
  // Level 1 must give other bytes, or the match above would say nothing about the level used.
  EXPECT_NE(bytes, GatewayProjectSourceService::gzip(text, 1));
  const ProjectDocument copy = ProjectDocument::fromJson(ProjectFileService::parse(text), "copy");

  EXPECT_EQ(copy.project.name(), inputs.project.name());
  EXPECT_EQ(copy.project.notes(), inputs.project.notes());
  EXPECT_EQ(copy.panels, inputs.panels);
  EXPECT_EQ(copy.pages, inputs.pages);
  ASSERT_EQ(copy.objects.size(), inputs.objects.size());
  // The objects are held through pointers, and decoding creates new ones, so the values behind the
  // pointers are compared.
  for (std::size_t i = 0; i < copy.objects.size(); ++i) EXPECT_EQ(*copy.objects[i], *inputs.objects[i]);
  EXPECT_EQ(copy.engines, inputs.engines);
  EXPECT_EQ(*copy.customClipartImages, *inputs.customClipart);
  EXPECT_EQ(copy.project.gateway().deployToken(), "");
  // The system name survives, which shows that only the token was emptied and not the whole
  // gateway.
  EXPECT_EQ(copy.project.gateway().systemName(), inputs.gateway.systemName());

  // The copy and the users list must carry the same salts and hashes, so the secrets are hashed
  // once and the result is used for both. A second hashing would draw new salts and the two would
  // no longer match.
  const Json& entries = payload["project"]["users"];
  ASSERT_EQ(copy.project.gateway().users().size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Json& user = copy.project.gateway().users()[i];
    EXPECT_FALSE(user.contains("password")) << user.dump();
    // hashSecrets() leaves an empty pin in place, so this holds for users with a typed pin or with
    // no pin key at all.
    EXPECT_FALSE(user.contains("pin")) << user.dump();
    EXPECT_EQ(user["passwordHash"], entries[i]["passwordHash"]);
    EXPECT_EQ(user["passwordSalt"], entries[i]["passwordSalt"]);
  }
  EXPECT_EQ(copy.project.gateway().users()[0]["pinHash"], entries[0]["pinHash"]);
  // Searching the raw text finds a secret anywhere in the project, not only under the keys checked
  // above.
  EXPECT_EQ(text.find("Secret-1"), std::string::npos);
  EXPECT_EQ(text.find("tok-never-in-the-copy"), std::string::npos);
}

TEST(DeployPayloadBuilder, BuildReadsItsInputsAndChangesNone) {
  FixedDeployEnvironment fixed;
  const DeployInputs inputs = fixtureInputs("deploy-small-project.json");
  const DeployInputs before = inputs;
  (void)DeployPayloadBuilder::buildForDeploy(inputs, fixed.environment);
  EXPECT_EQ(inputs.gateway, before.gateway);
  EXPECT_EQ(inputs.panels, before.panels);
  for (std::size_t i = 0; i < inputs.objects.size(); ++i) EXPECT_EQ(*inputs.objects[i], *before.objects[i]);
  // The typed password is still there afterwards: hashing works on a copy, so the open project
  // keeps what the user entered.
  EXPECT_EQ(inputs.gateway.users()[0]["password"], "Secret-1");
}

// The window's thread only starts the build: hashing and images run on a worker, and the payload is
// the same as a build on the calling thread.
TEST(DeployPayloadBuilder, AsyncBuildRunsOnAWorkerAndGivesTheSamePayload) {
  FixedDeployEnvironment fixed;
  auto threads = std::make_shared<std::vector<QThread*>>();
  DeployEnvironment environment = fixed.environment;
  // The clock is wrapped to note the thread that asks for the time. The list is shared by pointer,
  // so the entries reach this test although the environment is copied along the way.
  environment.nowMicros = [threads, clock = fixed.environment.nowMicros] {
    threads->push_back(QThread::currentThread());
    return clock();
  };
  const DeployInputs inputs = fixtureInputs("deploy-small-project.json");
  const Json payload =
      orbisane::testing::await(DeployPayloadBuilder::buildForDeployAsync(inputs, environment));

  // Without an entry the loop below would pass and prove nothing.
  ASSERT_FALSE(threads->empty());
  for (QThread* thread : *threads) EXPECT_NE(thread, QThread::currentThread());
  // A new environment is needed because the copy above shares its draw counter with the first one.
  // Reusing it would continue the count and give other salts.
  FixedDeployEnvironment again;
  EXPECT_EQ(payload.dump(), DeployPayloadBuilder::buildForDeploy(inputs, again.environment).dump());
}

TEST(DeployPayloadBuilder, AUserWithoutPasswordStopsTheDeployNamingTheUser) {
  FixedDeployEnvironment fixed;
  DeployInputs inputs = fixtureInputs("deploy-small-project.json");
  std::vector<Json> users = inputs.gateway.users();
  // A pin alone does not replace a password. The spaces around the name are there to show that the
  // message uses the trimmed form.
  users.push_back(Json{{"username", "  anna "}, {"pin", "1234"}});
  inputs.gateway = inputs.gateway.with(&GatewaySeed::users, std::move(users));
  const std::string failure = orbisane::testing::failureOf<DeployPayloadError>(
      DeployPayloadBuilder::buildForDeployAsync(inputs, fixed.environment));
  EXPECT_EQ(failure,
            "The user \"anna\" has no password. Give every user a password in the gateway's users before "
            "deploying.");
}

}  // namespace deploy_payload_builder_test
