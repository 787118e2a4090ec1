// The IR client against a real HTTP server on 127.0.0.1: the bodies it sends in their key order, the
// replies it reads, its own text for a gateway without IR, time limits and reading errors.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <QTest>

#include "services/GatewayExceptions.h"
#include "services/IrClient.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"
#include "utils/JsonRead.h"

namespace ir_client_test {

using namespace orbisane;
using orbisane::testing::await;
using orbisane::testing::failureKindOf;
using orbisane::testing::FakeGateway;

namespace {

constexpr const char* kLearn = "/api/gateway/ir/learn";
constexpr const char* kCancel = "/api/gateway/ir/learn-cancel";
constexpr const char* kEmit = "/api/gateway/ir/emit";
constexpr const char* kInfo = "/api/gateway/ir/info";
constexpr const char* kRestore = "/api/gateway/ir/restore";

GatewayLink linkTo(const FakeGateway& gateway) { return GatewayLink(gateway.address(), "tok-9"); }

// The blaster has no port, and the client is expected to send 4998 for it. Its key is not part of
// the body that is sent.
IrBlaster kincony() {
  return IrBlaster::fromJson(
      Json::parse(R"({"id":"ir-1","name":"Lounge","key":"lounge","driver":"itach","host":"10.0.0.9"})"));
}

// The address is given in capitals with colons; the body must carry it as 10b41d1a2f40, and the
// two topics are built from that form. The port is left out here too and is sent as 4196.
IrBlaster mqttBlaster() {
  return IrBlaster::fromJson(
      Json::parse(R"({"id":"ir-2","name":"Bed","key":"bed","driver":"gscu1b","mac":"10:B4:1D:1A:2F:40"})"));
}

// The password ends in a punctuation mark and appears again in an error reply further down, where
// it must be masked.
IrBroker broker() {
  return IrBroker::fromJson(Json::parse(
      R"({"mode":"external","host":"10.0.0.5","port":1884,"username":"ir","password":"s3cret!"})"));
}

// Pieces of the expected bodies, without the outer braces. The tests join them into whole texts
// and compare those character by character, which checks the order of the keys as well as their
// values.
constexpr const char* kBroker =
    R"("broker":{"mode":"external","host":"10.0.0.5","port":1884,"username":"ir","password":"s3cret!"})";
constexpr const char* kItachBlaster =
    R"("blaster":{"id":"ir-1","name":"Lounge","driver":"itach","host":"10.0.0.9","port":4998,"mac":""})";
// Only this driver's blaster carries topics. They follow the mac, after the fields that both kinds
// share.
constexpr const char* kMqttBlaster =
    R"("blaster":{"id":"ir-2","name":"Bed","driver":"gscu1b","host":"","port":4196,"mac":"10b41d1a2f40",)"
    R"("commandTopic":"orbisane/ir/10b41d1a2f40/cmd","eventTopic":"orbisane/ir/10b41d1a2f40/evt"})";

// Gives the body of the first request to the path. Without one it returns a text that equals no
// body, so the comparison fails and shows the reason.
std::string bodyOf(const FakeGateway& gateway, const std::string& path) {
  for (const FakeGateway::Request& request : gateway.requests()) {
    if (request.path == path) return request.body;
  }
  return "(no request)";
}

}  // namespace

// All five calls go to one gateway, and each body is then found by its path. This works because
// each path is called once.
TEST(IrClient, EveryCallSendsItsBodyInOrderWithTheWholeBroker) {
  FakeGateway gateway;
  for (const char* path : {kLearn, kCancel, kEmit, kInfo, kRestore})
    gateway.on("POST", path, {200, R"({"success":true})"});
  const IrClient client;
  const GatewayLink link = linkTo(gateway);
  await(client.learn(link, broker(), kincony(), 7, 2));
  await(client.cancelLearn(link, broker(), kincony()));
  // The arguments are slot 9 and channel 3, with the code last. In the body the code stands
  // between the two.
  await(client.send(link, broker(), mqttBlaster(), 9, 3, "AAB=="));
  await(client.info(link, broker(), mqttBlaster()));
  await(client.restore(link, broker(), mqttBlaster()));
  EXPECT_EQ(bodyOf(gateway, kLearn),
            std::string("{") + kItachBlaster + "," + kBroker + R"(,"slot":7,"channel":2})");
  EXPECT_EQ(bodyOf(gateway, kCancel), std::string("{") + kItachBlaster + "," + kBroker + "}");
  EXPECT_EQ(bodyOf(gateway, kEmit),
            std::string("{") + kMqttBlaster + "," + kBroker + R"(,"slot":9,"irData":"AAB==","channel":3})");
  EXPECT_EQ(bodyOf(gateway, kInfo), std::string("{") + kMqttBlaster + "," + kBroker + "}");
  // Restore names the blaster by its id alone, while the other calls send the whole blaster
  // object.
  EXPECT_EQ(bodyOf(gateway, kRestore), std::string(R"({"blasterId":"ir-2",)") + kBroker + "}");
  for (const FakeGateway::Request& request : gateway.requests()) {
    EXPECT_EQ(request.method, "POST");
    // A search from position 0 backwards can match only at the start, so this accepts a charset
    // after the media type.
    EXPECT_EQ(request.headers.at("content-type").rfind("application/json", 0), 0u);
  }
}

// A code that is not empty wins, whatever "stored" says. Without one, "stored" decides: 12, "slot
// 4" and even an empty object count as yes, while false, null and a missing field count as no and
// give an empty text.
TEST(IrClient, TheLearnReplyGivesTheCodeTheBlastersOwnMemoryOrNothing) {
  struct Case {
    const char* reply;
    std::string learned;
  };
  const std::vector<Case> cases = {
      {R"({"success":true,"irData":"JgBQAAAB"})", "JgBQAAAB"},
      {R"({"irData":"JgB","stored":true})", "JgB"},
      {R"({"irData":"","stored":true})", "stored in the blaster"},
      {R"({"irData":"","stored":12})", "stored in the blaster"},
      {R"({"stored":"slot 4"})", "stored in the blaster"},
      {R"({"irData":null,"stored":{}})", "stored in the blaster"},
      {R"({"irData":"","stored":false})", ""},  // nothing was kept
      {R"({"irData":"","stored":null})", ""},
      {R"({"success":true})", ""},
  };
  FakeGateway gateway;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    // Registering the path again replaces the reply of the case before, so one gateway serves the
    // whole table.
    gateway.on("POST", kLearn, {200, c.reply});
    EXPECT_EQ(await(IrClient().learn(linkTo(gateway), broker(), kincony(), 1, 1)), c.learned);
    // The reading rule is also called directly, without the network, and must agree with the whole
    // call.
    EXPECT_EQ(IrClient::learnedCode(Json::parse(c.reply)), c.learned);
  }
}

// Fields count only inside an "info" object: an ip at the top level is ignored, and an info that
// is a text or a list reads as empty. A signal of -61.7 is cut to -61, and 1e30 is held at the
// largest 32-bit value. A signal given as text is left unset, whereas an ip of the wrong kind is
// an error, as a later test shows.
TEST(IrClient, TheInfoReplyIsReadFromItsInfoMap) {
  struct Case {
    const char* reply;
    IrBlasterInfo info;
  };
  const std::vector<Case> cases = {
      {R"({"success":true})", {}},
      {R"({"info":"up"})", {}},
      {R"({"info":[1,2]})", {}},
      {R"({"ip":"1.2.3.4"})", {}},
      {R"({"info":{"ip":"10.0.0.9","version":"2.1","signal":-61.7,"signalWords":"good","model":"G"}})",
       {"10.0.0.9", "2.1", -61, "good"}},
      {R"({"info":{"ip":"10.0.0.9","signal":"-40"}})", {"10.0.0.9", "", std::nullopt, ""}},
      {R"({"info":{"signal":-70,"version":null}})", {"", "", -70, ""}},
      {R"({"info":{"signal":1e30}})", {"", "", 2147483647, ""}},
  };
  FakeGateway gateway;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    gateway.on("POST", kInfo, {200, c.reply});
    EXPECT_EQ(await(IrClient().info(linkTo(gateway), broker(), mqttBlaster())), c.info);
  }
}

// Counts lose their fraction, so 3.9 becomes 3, and null reads as 0. Entries of "failed" that are
// not texts are kept in their JSON spelling, 7 as "7" and true as "true", so no failed code drops
// out of the list.
TEST(IrClient, TheRestoreReplyCountsAndListsTheFailedCodesAsText) {
  struct Case {
    const char* reply;
    IrRestoreResult result;
  };
  const std::vector<Case> cases = {
      {R"({"success":true})", {}},
      {R"({"checked":12,"written":10,"failed":["TV Power","Amp Mute"]})", {12, 10, {"TV Power", "Amp Mute"}}},
      {R"({"checked":3.9,"written":null,"failed":[7,"x",true]})", {3, 0, {"7", "x", "true"}}},
      {R"({"failed":null})", {}},
  };
  FakeGateway gateway;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    gateway.on("POST", kRestore, {200, c.reply});
    EXPECT_EQ(await(IrClient().restore(linkTo(gateway), broker(), mqttBlaster())), c.result);
  }
}

// A wrong kind must fail as a JsonTypeError that names the field. "model" is checked as well,
// although its value is not among those the info test expects back.
TEST(IrClient, AReplyFieldOfTheWrongKindFailsWithTheReadingError) {
  struct Case {
    const char* path;
    const char* reply;
    // The whole message or only its start, since the comparison below looks at the beginning.
    const char* message;
  };
  const std::vector<Case> cases = {
      {kLearn, R"({"irData":5})", R"(The gateway's IR reply has "irData" as a number instead of a text.)"},
      {kInfo, R"({"info":{"ip":1}})", R"(The gateway's IR reply has "ip" as a number instead of a text.)"},
      {kInfo, R"({"info":{"version":true}})", R"(The gateway's IR reply has "version" as)"},
      {kInfo, R"({"info":{"signalWords":[]}})", R"(The gateway's IR reply has "signalWords" as)"},
      {kInfo, R"({"info":{"model":{}}})", R"(The gateway's IR reply has "model" as)"},
      {kRestore, R"({"checked":"12"})",
       R"(The gateway's IR reply has "checked" as a text instead of a number.)"},
      {kRestore, R"({"written":[]})", R"(The gateway's IR reply has "written" as)"},
      {kRestore, R"({"failed":"x"})", R"(The gateway's IR reply has "failed" as a text instead of a list.)"},
  };
  FakeGateway gateway;
  const IrClient client;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    gateway.on("POST", c.path, {200, c.reply});
    std::pair<bool, std::string> failure;
    // The path picks the call. It is made a std::string first because comparing the two pointers
    // would not compare the texts.
    if (std::string(c.path) == kLearn)
      failure = failureKindOf<JsonTypeError>(client.learn(linkTo(gateway), broker(), kincony(), 1, 1));
    else if (std::string(c.path) == kInfo)
      failure = failureKindOf<JsonTypeError>(client.info(linkTo(gateway), broker(), kincony()));
    else
      failure = failureKindOf<JsonTypeError>(client.restore(linkTo(gateway), broker(), kincony()));
    EXPECT_TRUE(failure.first);
    EXPECT_EQ(failure.second.rfind(c.message, 0), 0u) << failure.second;
  }
}

// The gateway can repeat the broker's login in its own error text. Only the password is replaced:
// "ir / s3cret!" becomes "ir / ***", with the user name left in place. A reply with status 200
// still fails when it says success false or is not JSON.
TEST(IrClient, FailuresOfTheGatewayShowTheirTextsWithoutTheBrokersPassword) {
  struct Case {
    FakeGateway::Reply reply;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{404, ""}, "This gateway does not have IR Control yet. Update its runtime first."},
      {{500, R"({"error":"Blaster Lounge is offline."})"}, "Blaster Lounge is offline."},
      {{200, R"({"success":false,"error":"Broker refused ir / s3cret!"})"}, "Broker refused ir / ***"},
      {{401, "{}"}, "The gateway refused the request. Check the Deploy Token in the Gateway properties."},
      {{200, "not json"}, "Gateway did not return a valid response."},
  };
  FakeGateway gateway;
  const IrClient client;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    gateway.on("POST", kEmit, c.reply);
    const auto [admin, message] =
        failureKindOf<GatewayAdminException>(client.send(linkTo(gateway), broker(), kincony(), 1, 1, "x"));
    EXPECT_TRUE(admin);
    EXPECT_EQ(message, c.message);
  }
}

// The gateway receives the request but holds its reply back, so only the client's limit can end
// the call. The reply itself is a good one, and its code must not come through.
TEST(IrClient, ACallThatPassesItsTimeLimitFailsWithTheSharedText) {
  FakeGateway gateway;
  gateway.on("POST", kLearn, {.body = R"({"irData":"late"})", .held = true});
  IrClient::Limits limits;
  // Only the limit of the call under test is shortened, so the test passes quickly only if learn
  // uses this one.
  limits.learnMs = 300;
  const auto [admin, message] = failureKindOf<GatewayAdminException>(
      IrClient(limits).learn(linkTo(gateway), broker(), kincony(), 1, 1));
  EXPECT_TRUE(admin);
  EXPECT_EQ(message, "Gateway did not respond in time.");
  // The client must also close its connection after giving up. The gateway notices that a little
  // later, hence the wait.
  ASSERT_TRUE(QTest::qWaitFor([&] { return gateway.requests().front().closedByClient; }, 30'000));
  // Released only after the closing was seen; earlier, the finished reply could have been what
  // ended the connection.
  gateway.release();
}

// The test above runs with a shortened limit, so the real values are pinned here. Learn and
// restore have far more time than the others, 75 and 120 seconds against 15 or 20.
TEST(IrClient, TheRealTimeLimitsAreThoseOfEachCall) {
  const IrClient::Limits limits = IrClient().limits();
  EXPECT_EQ(limits.learnMs, 75'000);
  EXPECT_EQ(limits.cancelLearnMs, 15'000);
  EXPECT_EQ(limits.sendMs, 20'000);
  EXPECT_EQ(limits.infoMs, 20'000);
  EXPECT_EQ(limits.restoreMs, 120'000);
}

// Nothing listens on the port, so the connection itself fails and no HTTP status exists. The text
// must differ from the one for a time limit.
TEST(IrClient, AnUnreachableGatewayFailsWithTheSharedText) {
  const GatewayLink nowhere("127.0.0.1:" + QString::number(orbisane::testing::closedLocalPort()), "");
  const auto [admin, message] =
      failureKindOf<GatewayAdminException>(IrClient().info(nowhere, broker(), kincony()));
  EXPECT_TRUE(admin);
  EXPECT_EQ(message, "Could not reach the gateway. Check that it is online and the address is correct.");
}

}  // namespace ir_client_test
