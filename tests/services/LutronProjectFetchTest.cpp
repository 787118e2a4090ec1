// Reading the project XML from a Lutron processor played by the fake gateway on 127.0.0.1: the
// request, the text whole and in slow chunks, the status, time-limit, unreachable, size and UTF-8
// failures with their messages, addresses refused before anything is sent, and the connection closed
// however the read ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "services/LutronProjectSource.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"

namespace lutron_project_fetch_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;
using namespace std::chrono_literals;

namespace {

constexpr const char* kPath = "/DbXmlInfo.xml";
// The name holds an é as its two UTF-8 bytes, so comparing the text also shows that bytes beyond
// ASCII arrive unchanged.
const std::string kXml =
    "<?xml version=\"1.0\"?><Project><Area Name=\"Caf\xC3\xA9\" IntegrationID=\"1\"><Output Name=\"Lamp\" "
    "IntegrationID=\"5\"/></Area></Project>";

// The wait of 120 seconds is longer than the default limits together (6 + 8 + 20 + 30 = 64), so a
// stall is ended by the limits under test and not by this helper.
LutronSourceResult fetch(const QString& address, LutronFetchLimits limits = {}) {
  return orbisane::testing::await(fetchLutronProjectXml(address, limits), 120'000);
}

// Checks that there is no text beside the failure. If the read succeeds by mistake, the
// placeholder makes the comparison in the caller fail with a readable value.
std::string failureOf(const QString& address, LutronFetchLimits limits = {}) {
  const LutronSourceResult result = fetch(address, limits);
  EXPECT_FALSE(result.text.has_value());
  return result.failure.value_or("(no failure)");
}

// A stall before the head and one in the body must give this same message, so it is built in one
// place.
std::string noAnswer(const FakeGateway& gateway) {
  return "The processor at " + gateway.address().toStdString() +
         " did not answer. It must be reachable from this computer; otherwise use the project XML file of "
         "the Lutron software.";
}

// The gateway sees the closing some time after the fetch has ended, so this polls for up to 5
// seconds with a new list of requests each time. Asking for exactly one request also rules out a
// second try by the client.
bool closedByClient(const FakeGateway& gateway) {
  return QTest::qWaitFor(
      [&] {
        const auto seen = gateway.requests();
        return seen.size() == 1 && seen[0].closedByClient;
      },
      5000);
}

// Only the waits for the head and the body are shortened. Connecting keeps its normal limits, so a
// slow start of the test does not look like the stall it wants.
LutronFetchLimits shortLimits() {
  LutronFetchLimits limits;
  limits.headMs = 300;
  limits.bodyMs = 300;
  return limits;
}

}  // namespace

// Most tests below replace limits or never reach them, so the default values are fixed here.
TEST(LutronProjectFetch, TheLimitsAreThoseOfEachPhase) {
  const LutronFetchLimits limits;
  EXPECT_EQ(limits.connectMs, 6000);
  EXPECT_EQ(limits.openMs, 8000);
  EXPECT_EQ(limits.headMs, 20000);
  EXPECT_EQ(limits.bodyMs, 30000);
  EXPECT_EQ(limits.maxBodyBytes, 64LL * 1024 * 1024);
}

TEST(LutronProjectFetch, GetsTheXmlWithAPlainRequest) {
  FakeGateway gateway;
  gateway.on("GET", kPath, {200, kXml, "text/xml"});
  // The spaces around the address must be dropped before it is used; the host header at the end
  // shows the trimmed form, with its port.
  const LutronSourceResult result = fetch("  " + gateway.address() + " ");
  ASSERT_TRUE(result.text.has_value()) << result.failure.value_or("");
  EXPECT_EQ(*result.text, kXml);
  const auto seen = gateway.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].path, kPath);
  EXPECT_EQ(seen[0].query, "");
  std::vector<std::string> names;
  for (const auto& [name, value] : seen[0].headers) names.push_back(name);
  // The full list of header names, so any header the network library adds on its own fails the
  // test.
  EXPECT_EQ(names, (std::vector<std::string>{"connection", "host"}));
  EXPECT_EQ(seen[0].headers.at("host"), gateway.address().toStdString());
}

TEST(LutronProjectFetch, SlowChunksArriveWhole) {
  FakeGateway gateway;
  FakeGateway::Reply reply;
  // Cuts the XML into pieces of 9 bytes with no regard to tags; the last one may be shorter. They
  // come 15 ms apart, so the client has to collect the text over many reads.
  for (std::size_t at = 0; at < kXml.size(); at += 9) reply.chunks.push_back(kXml.substr(at, 9));
  reply.chunkGap = 15ms;
  gateway.on("GET", kPath, reply);
  const LutronSourceResult result = fetch(gateway.address());
  ASSERT_TRUE(result.text.has_value()) << result.failure.value_or("");
  EXPECT_EQ(*result.text, kXml);
}

// The first fetch finds no reply registered for the path, which the gateway answers with 404. The
// redirect then points to a page that would succeed, so following it would show both as a missing
// failure and as a request for another path.
TEST(LutronProjectFetch, AnotherStatusSaysWhichAndRedirectsAreNotFollowed) {
  FakeGateway gateway;
  EXPECT_EQ(failureOf(gateway.address()),
            "The processor answered 404. Use the project XML file of the Lutron software instead.");
  FakeGateway::Reply moved{302, ""};
  moved.headers["Location"] = gateway.baseUri().toString().toStdString() + "/other.xml";
  gateway.on("GET", kPath, moved);
  gateway.on("GET", "/other.xml", {200, kXml});
  EXPECT_EQ(failureOf(gateway.address()),
            "The processor answered 302. Use the project XML file of the Lutron software instead.");
  for (const auto& seen : gateway.requests()) EXPECT_EQ(seen.path, kPath);
}

// The request is taken but nothing is sent back, so the head limit of 300 ms has to end the read.
TEST(LutronProjectFetch, AStallBeforeTheHeadIsNoAnswerAndTheConnectionIsClosed) {
  FakeGateway gateway;
  FakeGateway::Reply stalled{200, kXml};
  stalled.held = true;
  gateway.on("GET", kPath, stalled);
  EXPECT_EQ(failureOf(gateway.address(), shortLimits()), noAnswer(gateway));
  EXPECT_TRUE(closedByClient(gateway));
}

// The first chunk arrives at once, which ends the wait for the head and leaves the body limit to
// act. What came before the stall must not be returned as if it were the whole text.
TEST(LutronProjectFetch, AStallInTheBodyIsNoAnswerAndTheConnectionIsClosed) {
  FakeGateway gateway;
  FakeGateway::Reply stalled;
  stalled.chunks = {"<Project>", "</Project>"};
  // Far beyond the 300 ms for the body, so the second chunk cannot arrive in time.
  stalled.chunkGap = 60s;
  gateway.on("GET", kPath, stalled);
  EXPECT_EQ(failureOf(gateway.address(), shortLimits()), noAnswer(gateway));
  EXPECT_TRUE(closedByClient(gateway));
}

// The limits as they are, not shortened (their values are checked above): the head's ends a stall.
TEST(LutronProjectFetch, TheRealHeadLimitEndsAStall) {
  FakeGateway gateway;
  FakeGateway::Reply stalled{200, kXml};
  stalled.held = true;
  gateway.on("GET", kPath, stalled);
  // With the default limits this takes about 20 seconds, the time allowed for the head.
  EXPECT_EQ(failureOf(gateway.address()), noAnswer(gateway));
  EXPECT_TRUE(closedByClient(gateway));
}

// The message gives the reason reported for the connection and the address as it was entered. A
// refusal comes at once and does not wait for the connect limit.
TEST(LutronProjectFetch, ARefusedPortCannotBeReached) {
  const QString address = "127.0.0.1:" + QString::number(orbisane::testing::closedLocalPort());
  EXPECT_EQ(failureOf(address), "Could not reach the processor at " + address.toStdString() +
                                    " (Connection refused). Use the project XML file of the Lutron software "
                                    "instead.");
}

TEST(LutronProjectFetch, ABodyPastTheCapFails) {
  FakeGateway gateway;
  FakeGateway::Reply endless;
  // Chunks without end announce no total length, so the cap can only be enforced by counting the
  // bytes as they come in.
  endless.conduct = FakeGateway::Conduct::endlessChunks;
  gateway.on("GET", kPath, endless);
  EXPECT_EQ(failureOf(gateway.address()),
            "The project XML from the processor is larger than 64 MiB, more than the tool reads.");
  EXPECT_TRUE(closedByClient(gateway));
  LutronFetchLimits small;
  // A small cap makes the exact edge cheap to test: 1,048,577 bytes fail and 1,048,576 pass. The
  // message must name the cap in force, 1 MiB here, and not the default.
  small.maxBodyBytes = 1024 * 1024;
  FakeGateway other;
  other.on("GET", kPath, {200, std::string(1024 * 1024 + 1, 'x')});
  EXPECT_EQ(failureOf(other.address(), small),
            "The project XML from the processor is larger than 1 MiB, more than the tool reads.");
  other.on("GET", kPath, {200, std::string(1024 * 1024, 'x')});
  // A body of nothing but x passes, since the fetch checks size and encoding but not whether the
  // text is XML.
  EXPECT_TRUE(fetch(other.address(), small).text.has_value());
}

TEST(LutronProjectFetch, MalformedUtf8Fails) {
  FakeGateway gateway;
  // Four ways to be malformed: a lead byte followed by a plain character, an encoded surrogate
  // (U+D800), a slash written in two bytes instead of one, and a four-byte character cut off after
  // three.
  for (const std::string bad : {"<a>\xC3\x28</a>", "\xED\xA0\x80", "\xC0\xAF", "abc\xF0\x9F\x98"}) {
    gateway.on("GET", kPath, {200, bad});
    EXPECT_EQ(failureOf(gateway.address()), "The project XML from the processor is not valid UTF-8 text.");
  }
}

// The three faults get three texts, so the user can tell a processor that hung up early from one
// that broke off in its reply or speaks another protocol. The same reply object is registered
// again with a new conduct each time.
TEST(LutronProjectFetch, ARepliesCutShortOrNotHttpSayWhatHappened) {
  FakeGateway gateway;
  FakeGateway::Reply closing;
  closing.conduct = FakeGateway::Conduct::closeBeforeHeaders;
  gateway.on("GET", kPath, closing);
  const std::string at = "The processor at " + gateway.address().toStdString();
  EXPECT_EQ(failureOf(gateway.address()), at + " closed the connection before it answered.");
  closing.conduct = FakeGateway::Conduct::closeInBody;
  closing.body = "<Project>";
  gateway.on("GET", kPath, closing);
  EXPECT_EQ(failureOf(gateway.address()), at + " closed the connection in the middle of its reply.");
  closing.conduct = FakeGateway::Conduct::notHttp;
  gateway.on("GET", kPath, closing);
  EXPECT_EQ(failureOf(gateway.address()), at + " sent a reply that is no HTTP reply.");
}

TEST(LutronProjectFetch, AddressesThatAreNoHostAndPortAreRefusedBeforeAnythingIsSent) {
  FakeGateway gateway;
  // The gateway would answer with good XML, so an address that slipped through the check would
  // turn up as a success and as a recorded request.
  gateway.on("GET", kPath, {200, kXml});
  const std::string port = std::to_string(gateway.port());
  const std::string notValid =
      "The address of the Lutron processor is not valid. Give its host name or IP address, with a port if "
      "it needs one (for example 192.168.1.60 or 192.168.1.60:8080).";
  // Most of the bad addresses carry the gateway's real port, so a lenient reading could actually
  // reach it. Ports 0 and 65536 lie just outside the range. In the number forms, 2130706433 is 127
  // × 16777216 + 1, and 0x7f and 0177 are both 127.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "The address of the Lutron processor is not set."},
      {"   ", "The address of the Lutron processor is not set."},
      {"127.0.0.1:" + port + "/x", notValid},
      {"127.0.0.1:" + port + "?a=1", notValid},
      {"127.0.0.1:" + port + "#f", notValid},
      {"user:pw@127.0.0.1:" + port, notValid},
      {"127.0.0.1 :" + port, notValid},
      {"127.0.0.1:\t" + port, notValid},
      {"http://127.0.0.1:" + port, notValid},
      {"127.0.0.1:0", notValid},
      {"127.0.0.1:65536", notValid},
      {"127.0.0.1:", notValid},
      {"127.0.0.1:8a", notValid},
      {"::1", notValid},
      {"[::1", notValid},
      {"[nohost]:80", notValid},
      {"[::1]x", notValid},
      {"lutron%2Elocal", notValid},
      // Numbers that a URL would read as another address than the one shown (here 127.0.0.1).
      {"2130706433:" + port, notValid},
      {"0x7f.1:" + port, notValid},
      {"0177.0.0.1:" + port, notValid},
      {"127.1:" + port, notValid},
  };
  for (const auto& [address, message] : cases) {
    EXPECT_EQ(failureOf(QString::fromStdString(address)), message) << address;
    // The check on its own must give the same text as the fetch, so that the two do not drift
    // apart.
    EXPECT_EQ(lutronAddressProblem(QString::fromStdString(address)), message) << address;
  }
  EXPECT_TRUE(gateway.requests().empty());
  // The other side of the same rules: 65535 is the highest port, an IPv6 address needs its
  // brackets, and a name may hold a hyphen or an underscore. These are only checked, not fetched.
  for (const char* good : {"192.168.1.60", "processor.local", "Lutron-Main_1", "[::1]:23", "10.0.0.1:65535"})
    EXPECT_EQ(lutronAddressProblem(good), std::nullopt) << good;
}

// A peer that takes no more connections: a server on 127.0.0.1 that accepts none, its queue filled by
// other clients, so that the connection of the fetch is never made and the connect limit ends it.
TEST(LutronProjectFetch, AConnectionNotMadeInTimeCannotBeReached) {
  QTcpServer server;
  server.setListenBacklogSize(0);
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  // The server goes on listening but takes no connection out of its queue, so the queue stays full
  // once it has filled.
  server.pauseAccepting();
  // The sockets live until the end of the test, as closing them earlier could free the place that
  // the fetch must not get.
  std::vector<std::unique_ptr<QTcpSocket>> fillers;
  for (int i = 0; i < 4; ++i) {
    fillers.push_back(std::make_unique<QTcpSocket>());
    fillers.back()->connectToHost(QHostAddress::LocalHost, server.serverPort());
  }
  // The queue is full once a filler's connection stands in it.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // One connected filler is enough. Waiting for all four would never end if the full queue
        // keeps the others out.
        return std::any_of(fillers.begin(), fillers.end(), [](const auto& filler) {
          return filler->state() == QAbstractSocket::ConnectedState;
        });
      },
      10'000));
  const QString address = "127.0.0.1:" + QString::number(server.serverPort());
  LutronFetchLimits limits;
  // Shortened from 6 seconds. The expected text has the form of the refused port, with the timeout
  // as its reason, so it differs from the "did not answer" of a processor that accepted the
  // connection.
  limits.connectMs = 400;
  EXPECT_EQ(failureOf(address, limits), "Could not reach the processor at " + address.toStdString() +
                                            " (Connection timed out). Use the project XML file of the Lutron "
                                            "software instead.");
}

}  // namespace lutron_project_fetch_test
