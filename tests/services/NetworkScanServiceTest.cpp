// The gateway's network scan against a real HTTP server on 127.0.0.1: what each call sends (the
// range body, the token header), how a reply is read, and every way a call fails with its message.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <QTcpSocket>
#include <QTest>

#include "services/GatewayLink.h"
#include "services/NetworkScanException.h"
#include "services/NetworkScanService.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"

namespace network_scan_service_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;

namespace {

constexpr const char* kScanPath = "/api/gateway/network/scan";
constexpr const char* kCancelPath = "/api/gateway/network/scan/cancel";
constexpr const char* kUnreachable =
    "Could not reach the gateway. Check that it is online and the address is correct.";
constexpr const char* kInvalid = "Gateway did not return a valid response.";
constexpr const char* kRefused =
    "The gateway refused the request. Check the Deploy Token in the Gateway properties.";
constexpr const char* kMissing =
    "This gateway does not have the Network Monitor yet. Update its runtime first.";
constexpr const char* kLate = "Gateway did not respond in time.";

// The default token matters to the failure table: its 502 case puts tok-1 in the error text and
// expects it masked.
GatewayLink linkTo(const FakeGateway& gateway, const QString& token = "tok-1") {
  return GatewayLink(gateway.address(), token);
}

// Serves one body with status 200 from a gateway that lives only for this call. await finishes
// before the gateway is destroyed, and a failed fetch throws out of here, so this suits only
// replies that can be read.
NetworkScanSnapshot fetched(const std::string& body) {
  FakeGateway gateway;
  gateway.on("GET", kScanPath, {200, body});
  return orbisane::testing::await(NetworkScanService::fetch(linkTo(gateway)));
}

// One of the three calls, by the method and path it answers on.
struct Call {
  const char* name;
  const char* method;
  const char* path;
  // Runs the call with the given time limit in milliseconds. The tests expect true, for a
  // NetworkScanException, together with its message.
  std::function<std::pair<bool, std::string>(const GatewayLink&, int)> failure;
};

// Lets the failure tests run the same cases over start, fetch and cancel. The order is relied on:
// tests that need only the fetch take calls()[1], so a new call belongs at the end.
const std::vector<Call>& calls() {
  using orbisane::testing::failureKindOf;
  // Built on first use and kept for the whole run, which makes it sound to return a reference.
  static const std::vector<Call> all = {
      {"start", "POST", kScanPath,
       [](const GatewayLink& link, int limit) {
         // The range is empty because these cases look only at how the call fails, not at what it
         // sends.
         return failureKindOf<NetworkScanException>(NetworkScanService::start(link, "", limit));
       }},
      {"fetch", "GET", kScanPath,
       [](const GatewayLink& link, int limit) {
         return failureKindOf<NetworkScanException>(NetworkScanService::fetch(link, limit));
       }},
      {"cancel", "POST", kCancelPath,
       [](const GatewayLink& link, int limit) {
         return failureKindOf<NetworkScanException>(NetworkScanService::cancel(link, limit));
       }},
  };
  return all;
}

}  // namespace

TEST(NetworkOpenPort, TextIsTheNumberAndTheServiceWhenThereIsOne) {
  const std::vector<std::pair<NetworkOpenPort, std::string>> cases = {
      {{22, "ssh"}, "22 ssh"}, {{8443, ""}, "8443"}, {{0, ""}, "0"}, {{554, "rtsp"}, "554 rtsp"}};
  for (const auto& [port, text] : cases) EXPECT_EQ(port.text(), text);
}

TEST(NetworkScanService, StartSendsTheTrimmedRangeOrNothing) {
  // A range of blanks alone is treated like an empty one: the body is {} with no range key, not a
  // key with an empty text. Otherwise only the outer blanks go, and the range is passed on in the
  // form it was typed, as a subnet or as a span.
  const std::vector<std::pair<QString, std::string>> cases = {
      {"", "{}"},
      {"   \t ", "{}"},
      {" 192.168.1.0/24 ", R"({"range":"192.168.1.0/24"})"},
      {"10.0.0.1-10.0.0.40", R"({"range":"10.0.0.1-10.0.0.40"})"},
  };
  FakeGateway gateway;
  gateway.on("POST", kScanPath, {200, R"({"success":true,"started":true})"});
  for (const auto& [range, body] : cases) {
    SCOPED_TRACE(range.toStdString());
    const Json reply = orbisane::testing::await(NetworkScanService::start(linkTo(gateway), range));
    EXPECT_EQ(reply["started"], true);
    // One gateway serves all the cases and its record grows, so the newest request is the one to
    // check.
    const FakeGateway::Request sent = gateway.requests().back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, kScanPath);
    EXPECT_EQ(sent.body, body);
    EXPECT_EQ(sent.headers.at("content-type"), "application/json; charset=utf-8");
  }
}

TEST(NetworkScanService, EachCallGoesToItsPathWithTheTokenWhenThereIsOne) {
  struct Case {
    const char* token;
    const char* header;  // nullptr: no header at all
  };
  // The token with a space must arrive whole, neither cut at the space nor encoded.
  const std::vector<Case> cases = {{"", nullptr}, {"tok-1", "tok-1"}, {"my token", "my token"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    // A new gateway for each token, so exactly the three requests made below are on record.
    FakeGateway gateway;
    gateway.on("POST", kScanPath, {200, "{}"});
    gateway.on("GET", kScanPath, {200, "{}"});
    gateway.on("POST", kCancelPath, {200, "{}"});
    const GatewayLink link = linkTo(gateway, c.token);
    orbisane::testing::await(NetworkScanService::start(link, "10.0.0.0/24"));
    orbisane::testing::await(NetworkScanService::fetch(link));
    orbisane::testing::await(NetworkScanService::cancel(link));
    const std::vector<FakeGateway::Request> seen = gateway.requests();
    // The loop below uses the number of requests seen to index expected, so a different number
    // must stop the test here.
    ASSERT_EQ(seen.size(), 3u);
    // The fetch sends no body, while cancel posts an empty JSON object although it has nothing to
    // say.
    const std::vector<std::tuple<std::string, std::string, std::string>> expected = {
        {"POST", kScanPath, R"({"range":"10.0.0.0/24"})"},
        {"GET", kScanPath, ""},
        {"POST", kCancelPath, "{}"}};
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(std::tie(seen[i].method, seen[i].path, seen[i].body), expected[i]);
      const auto header = seen[i].headers.find("x-orbisane-deploy-token");
      if (c.header == nullptr)
        EXPECT_EQ(header, seen[i].headers.end());
      else
        EXPECT_EQ(header->second, c.header);
    }
  }
}

TEST(NetworkScanService, FetchReadsTheScanAndItsDevices) {
  // The devices go from fully described to almost bare, so each missing or null field shows its
  // default. The 7 among the ranges is no mistake: an item that is not text is turned into text,
  // not refused.
  const NetworkScanSnapshot snapshot = fetched(R"({
    "success": true, "pingMissing": true,
    "scan": {"progress": {"done": 12.9, "total": 254}, "running": true, "cancelled": false,
             "phase": "probing ports", "ranges": ["192.168.1.0/24", 7], "finishedAt": null, "error": null,
             "devices": [
               {"ip": "192.168.1.1", "mac": "aa:bb", "hostname": "fritz.box",
                "ports": [{"port": 80, "service": "http"}, {"port": 443}], "via": "ping", "latencyMs": 1.5,
                "isGateway": true, "type": "router"},
               {"ip": "192.168.1.23", "ports": [{"port": 554, "service": "rtsp"}], "via": "tcp"},
               {"ip": "192.168.1.40", "hostname": null, "type": null}
             ]}})");
  EXPECT_TRUE(snapshot.pingMissing);
  // Stops the test when there is no scan, since the next line dereferences the optional.
  ASSERT_TRUE(snapshot.scan.has_value());
  const NetworkScan& scan = *snapshot.scan;
  EXPECT_TRUE(scan.running);
  EXPECT_EQ(scan.phase, "probing ports");
  EXPECT_EQ(scan.ranges, (std::vector<std::string>{"192.168.1.0/24", "7"}));
  EXPECT_EQ(scan.done, 12);  // cut, not rounded
  EXPECT_EQ(scan.total, 254);
  EXPECT_EQ(scan.finishedAt, std::nullopt);
  EXPECT_EQ(scan.error, "");
  ASSERT_EQ(scan.devices.size(), 3u);
  // The values go by position: address, MAC, host name, ports, how it was found, whether it is the
  // gateway, and type. A port without a service gets an empty one, and a device without a type
  // becomes "other", as the next two devices show.
  const NetworkScanDevice router{"192.168.1.1", "aa:bb", "fritz.box", {{80, "http"}, {443, ""}},
                                 "ping",        true,    "router"};
  EXPECT_EQ(scan.devices[0], router);
  EXPECT_EQ(scan.devices[0].ports[1].text(), "443");
  EXPECT_EQ(scan.devices[1],
            (NetworkScanDevice{"192.168.1.23", "", "", {{554, "rtsp"}}, "tcp", false, "other"}));
  // Without "via" a device was found by ping.
  EXPECT_EQ(scan.devices[2], (NetworkScanDevice{"192.168.1.40", "", "", {}, "ping", false, "other"}));
}

TEST(NetworkScanService, FetchWithoutAScanGivesNone) {
  // A scan that is missing, null or not an object counts as no scan, not as an invalid reply. A
  // null pingMissing reads as false, which is also the default of the empty snapshot compared
  // below.
  const std::vector<std::string> replies = {"{}", R"({"scan":null})", R"({"scan":"idle","pingMissing":null})",
                                            R"({"scan":[],"pingMissing":false})"};
  for (const std::string& reply : replies) {
    SCOPED_TRACE(reply);
    EXPECT_EQ(fetched(reply), NetworkScanSnapshot{});
  }
}

TEST(NetworkScanService, FinishedAtIsTheSameMomentInLocalTime) {
  const NetworkScanSnapshot done =
      fetched(R"({"scan":{"finishedAt":"2026-01-02T03:04:05Z","phase":"done"}})");
  ASSERT_TRUE(done.scan && done.scan->finishedAt);
  // Equality compares the moment whatever the zone, so this holds on a machine in any time zone,
  // and the local form is checked separately on the next line.
  EXPECT_EQ(*done.scan->finishedAt, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
  EXPECT_EQ(done.scan->finishedAt->timeSpec(), Qt::LocalTime);
  // Each value is spliced into the reply as raw JSON, so the quotes inside the texts are needed. A
  // time that cannot be read leaves finishedAt unset and the rest of the scan usable, unlike the
  // wrong kinds that make a whole reply invalid.
  for (const std::string& value : {R"("yesterday")", "17", "true", R"("")"}) {
    SCOPED_TRACE(value);
    const NetworkScanSnapshot other = fetched(R"({"scan":{"finishedAt":)" + value + "}}");
    ASSERT_TRUE(other.scan);
    EXPECT_EQ(other.scan->finishedAt, std::nullopt);
  }
}

// Every way a call can go wrong, with the message for the user, for each of the three calls.
TEST(NetworkScanService, FailuresCarryTheirMessages) {
  using Conduct = FakeGateway::Conduct;
  // 401, 403 and 404 have fixed messages that win over any error in the reply, even when the body
  // is not JSON. For other statuses an error text is shown, and without one the status is named. A
  // success of false fails a 200 too. Both kinds of broken connection read as unreachable here,
  // while an answer that is not HTTP, or headers that never end, read as an invalid response.
  const std::vector<std::pair<FakeGateway::Reply, std::string>> cases = {
      {{401, R"({"error":"Bad token"})"}, kRefused},
      {{403, "not json", "text/plain"}, kRefused},
      {{404, "<html>Not found</html>", "text/html"}, kMissing},
      {{404, R"({"error":"No such route"})"}, kMissing},
      {{500, R"({"error":"Scanner crashed"})"}, "Scanner crashed"},
      {{500, "{}"}, "Gateway returned 500."},
      {{500, R"({"error":5})"}, "Gateway returned 500."},
      {{200, R"({"success":false})"}, "Gateway returned 200."},
      {{200, R"({"success":false,"error":"A scan is already running"})"}, "A scan is already running"},
      {{502, R"({"error":"Bad tok-1 here"})"}, "Bad *** here"},  // the token never comes back
      {{200, "not json", "text/plain"}, kInvalid},
      {{200, "[1,2]"}, kInvalid},
      {{200, ""}, kInvalid},
      {{.conduct = Conduct::closeBeforeHeaders}, kUnreachable},
      {{.status = 200, .body = R"({"success":true})", .conduct = Conduct::closeInBody}, kUnreachable},
      {{.body = "SSH-2.0-OpenSSH_9.6\r\n", .conduct = Conduct::notHttp}, kInvalid},
      {{.conduct = Conduct::endlessHeaders}, kInvalid},
  };
  for (const Call& call : calls()) {
    for (const auto& [reply, message] : cases) {
      // The call, status and body name the failing combination, as one loop body covers all the
      // cases for all three calls.
      SCOPED_TRACE(std::string(call.name) + " " + std::to_string(reply.status) + " " + reply.body);
      FakeGateway gateway;
      gateway.on(call.method, call.path, reply);
      // 8000 ms is meant to be ample, so that the message comes from the reply and not from the
      // time limit.
      EXPECT_EQ(call.failure(linkTo(gateway), 8000), std::make_pair(true, message));
    }
  }
}

// A reply that is JSON but holds a value of the wrong kind where the fetch reads one.
TEST(NetworkScanService, AFetchReplyOfTheWrongKindIsInvalid) {
  // Here one wrong value spoils the whole reply. Compare the ranges: a list holding a number is
  // accepted, but a plain text in place of the list is not. The latency is checked as well, so
  // "fast" is refused.
  const std::vector<std::string> replies = {
      R"({"pingMissing":"yes"})",
      R"({"scan":{"running":"yes"}})",
      R"({"scan":{"cancelled":1}})",
      R"({"scan":{"progress":[1,2]}})",
      R"({"scan":{"progress":{"done":"3"}}})",
      R"({"scan":{"ranges":"192.168.1.0/24"}})",
      R"({"scan":{"error":{"text":"x"}}})",
      R"({"scan":{"devices":[5]}})",
      R"({"scan":{"devices":[{"ip":7}]}})",
      R"({"scan":{"devices":[{"ports":[80]}]}})",
      R"({"scan":{"devices":[{"latencyMs":"fast"}]}})",
      R"({"scan":{"devices":[{"isGateway":"no"}]}})",
  };
  for (const std::string& reply : replies) {
    SCOPED_TRACE(reply);
    FakeGateway gateway;
    gateway.on("GET", kScanPath, {200, reply});
    EXPECT_EQ(calls()[1].failure(linkTo(gateway), 8000), std::make_pair(true, std::string(kInvalid)));
  }
}

TEST(NetworkScanService, UnreachableAndSlowGateways) {
  // Shared by the three calls, since a port without a listener refuses each of them in the same
  // way.
  const GatewayLink closed(QStringLiteral("127.0.0.1:%1").arg(orbisane::testing::closedLocalPort()), "tok-1");
  for (const Call& call : calls()) {
    SCOPED_TRACE(call.name);
    EXPECT_EQ(call.failure(closed, 8000), std::make_pair(true, std::string(kUnreachable)));
    FakeGateway gateway;
    // The answer would come after 30 seconds and the call gives up after 150 ms, so the late
    // message can only come from the limit.
    gateway.on(call.method, call.path, {.status = 200, .body = "{}", .delay = std::chrono::seconds(30)});
    EXPECT_EQ(call.failure(linkTo(gateway), 150), std::make_pair(true, std::string(kLate)));
    // The limit closed the connection: the gateway sees the client gone before its answer.
    EXPECT_TRUE(QTest::qWaitFor(
        [&gateway] {
          // Polled because the gateway learns of the closed connection some time after the call
          // has already failed.
          const auto seen = gateway.requests();
          return seen.size() == 1 && seen[0].closedByClient;
        },
        30'000));
  }
}

TEST(FakeGateway, OnEachAnswersInOrderAndRepeatsTheLast) {
  FakeGateway gateway;
  // Four fetches follow for three replies: running, busy, then {} twice. The fourth shows that the
  // last reply is repeated once the list is used up.
  gateway.onEach("GET", kScanPath,
                 {{200, R"({"scan":{"running":true}})"}, {500, R"({"error":"busy"})"}, {200, "{}"}});
  const GatewayLink link = linkTo(gateway);
  EXPECT_TRUE(orbisane::testing::await(NetworkScanService::fetch(link)).scan->running);
  // The failing reply uses up its place in the order like any other, so the next fetch gets the
  // {}.
  EXPECT_EQ(calls()[1].failure(link, 8000), std::make_pair(true, std::string("busy")));
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(orbisane::testing::await(NetworkScanService::fetch(link)), NetworkScanSnapshot{});
}

// A held reply whose client keeps its connection open ends when the gateway stops, so a test that
// ends before its client lets go does not wait on the connection for ever.
TEST(FakeGateway, StoppingEndsAHeldReplyWhoseClientStaysConnected) {
  // Declared outside the block so that it outlives the gateway. Inside, it would be destroyed
  // first and close the connection itself, and the test would no longer show that stopping the
  // gateway does it.
  QTcpSocket client;
  {
    FakeGateway gateway;
    FakeGateway::Reply held{200, "{}"};
    held.held = true;
    gateway.on("GET", kScanPath, held);
    client.connectToHost(QHostAddress::LocalHost, gateway.port());
    ASSERT_TRUE(client.waitForConnected(30'000));
    // Written by hand on a plain socket, because a service call would close its connection at its
    // time limit. The blank line at the end completes the request, and the client then just stays
    // connected.
    client.write(QByteArray("GET ") + kScanPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    ASSERT_TRUE(client.waitForBytesWritten(30'000));
    // The gateway must have the request before the block ends. Otherwise it could stop with no
    // reply being held, and the test would pass without trying the case.
    ASSERT_TRUE(QTest::qWaitFor([&gateway] { return gateway.requests().size() == 1; }, 30'000));
  }
  // The gateway closed the connection as it stopped.
  EXPECT_TRUE(client.state() == QAbstractSocket::UnconnectedState || client.waitForDisconnected(30'000));
}

}  // namespace network_scan_service_test
