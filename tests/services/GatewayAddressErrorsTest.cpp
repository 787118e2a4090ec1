// Addresses that cannot be a gateway's are refused with a message that names them, and no request goes
// anywhere: not to a port or host guessed for them.
#include <gtest/gtest.h>

#include "services/GatewayDeployService.h"
#include "services/GatewayExceptions.h"
#include "services/GatewayLink.h"
#include "services/GatewayProjectSourceService.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"

namespace gateway_address_errors_test {

using namespace orbisane;
using orbisane::testing::failureKindOf;
using orbisane::testing::FakeGateway;

namespace {

constexpr const char* kBadPort = "the port must be a number from 1 to 65535.";
// An empty base no longer holds the text the user typed, so this message cannot quote the address.
constexpr const char* kNothingSent = "The gateway address is not valid, so nothing was sent.";
constexpr const char* kNoHost =
    "it has no host. Enter the gateway's IP address or host name, for example 192.168.1.15.";

// The address is quoted without its outer spaces: the row that starts and ends with two spaces
// expects the trimmed text.
QString refused(const QString& address, const QString& why) {
  return "The gateway address \"" + address + "\" is not valid: " + why;
}

// The reason names only the host part. For "127.1:3127" the address is quoted whole and the host
// as "127.1". With an unclosed bracket, as in "[fe80::1:3127", the whole text counts as the host.
QString notAHost(const QString& address, const QString& host) {
  return refused(address, "\"" + host + "\" is not an IP address or host name.");
}

struct Case {
  QString address;
  QString message;
};

// Malformed addresses with their messages. P stands for the port of the tests' gateway on 127.0.0.1:
// several of these were taken for 127.0.0.1 or sent to port 3127 before.
std::vector<Case> malformed(int port) {
  const QString p = QString::number(port);
  return {
      {"10.0.0.7:abc", refused("10.0.0.7:abc", kBadPort)},
      {":99999", refused(":99999", kBadPort)},
      {"127.0.0.1:" + p + "x", refused("127.0.0.1:" + p + "x", kBadPort)},
      {"127.0.0.1:0", refused("127.0.0.1:0", kBadPort)},
      {"127.0.0.1:65536", refused("127.0.0.1:65536", kBadPort)},
      {"127.0.0.1:", refused("127.0.0.1:", kBadPort)},
      {"127.0.0.1:-" + p, refused("127.0.0.1:-" + p, kBadPort)},
      {"http://127.0.0.1:" + p + ":1/api", refused("http://127.0.0.1:" + p + ":1/api", kBadPort)},
      {":" + p, refused(":" + p, kNoHost)},
      {"http://:" + p + "/x", refused("http://:" + p + "/x", kNoHost)},
      {"https://", refused("https://", kNoHost)},
      {"127.1:" + p, notAHost("127.1:" + p, "127.1")},
      {"127.0.1:" + p, notAHost("127.0.1:" + p, "127.0.1")},
      {"2130706433:" + p, notAHost("2130706433:" + p, "2130706433")},
      {"0x7f.1:" + p, notAHost("0x7f.1:" + p, "0x7f.1")},
      {"127.000.000.001:" + p, notAHost("127.000.000.001:" + p, "127.000.000.001")},
      {"256.1.1.1", notAHost("256.1.1.1", "256.1.1.1")},
      {"10.0.0.7 x:" + p, notAHost("10.0.0.7 x:" + p, "10.0.0.7 x")},
      {"gate way", notAHost("gate way", "gate way")},
      {"-gateway.local", notAHost("-gateway.local", "-gateway.local")},
      {"  [fe80::1:" + p + "  ", notAHost("[fe80::1:" + p, "[fe80::1:" + p)},
      {"[v1.localhost]:" + p, notAHost("[v1.localhost]:" + p, "[v1.localhost]")},
  };
}

}  // namespace

TEST(GatewayAddressErrors, MalformedAddressesAreRefusedWithAMessageNamingThem) {
  // The port is mere text here, as this test makes no requests and starts no gateway.
  for (const Case& c : malformed(3127)) {
    EXPECT_EQ(GatewayDeployService::addressError(c.address).value_or("(accepted)"), c.message)
        << c.address.toStdString();
    EXPECT_TRUE(GatewayDeployService::baseUri(c.address).isEmpty()) << c.address.toStdString();
  }
}

// A blank address is no error because baseUri falls back to a default one. In "gw.local/x:1" the
// colon belongs to the path, so it is not read as a port.
TEST(GatewayAddressErrors, UsableAndEmptyAddressesAreAccepted) {
  for (const QString address :
       {"", "   ", "10.0.0.7", "10.0.0.7:1", "10.0.0.7:65535", " gw.local ", "Gateway.Local:8080",
        "http://10.0.0.7/api", "HTTPS://10.0.0.7:8443/admin?x=1", "http://user:pw@10.0.0.9:5000/x#y",
        "[fe80::1]:8080", "https://[fd00::7]", "[::ffff:10.0.0.7]", "gw.local/x:1", "192.168.1.15", "0.0.0.0",
        "255.255.255.255"}) {
    EXPECT_EQ(GatewayDeployService::addressError(address), std::nullopt) << address.toStdString();
    EXPECT_FALSE(GatewayDeployService::baseUri(address).isEmpty()) << address.toStdString();
  }
}

// Deploy, health check, download and admin call: each fails with the address's message, and the
// tests' gateway sees nothing.
TEST(GatewayAddressErrors, NoRequestIsSentForAMalformedAddress) {
  // Every route used below answers with success, so a request that slips out would show as a
  // missing failure and not be mistaken for a refusal.
  FakeGateway gateway;
  gateway.on("GET", "/health", {200, R"({"ok":true})"});
  gateway.on("POST", "/api/project", {200, R"({"success":true})"});
  gateway.on("GET", "/api/project/source", {200, "{}"});
  gateway.on("GET", "/api/gateway/hue/discover", {200, R"({"success":true})"});
  for (const Case& c : malformed(gateway.port())) {
    SCOPED_TRACE(c.address.toStdString());
    const std::string message = c.message.toStdString();
    const GatewayLink link(c.address, "t0ken");
    // The first of the pair tells whether the failure was of the named exception type, the second
    // is its message.
    EXPECT_EQ(failureKindOf<GatewayDeployException>(link.checkHealth()), std::pair(true, message));
    EXPECT_EQ(failureKindOf<GatewayDeployException>(link.deploy(Json::object(), {})),
              std::pair(true, message));
    // The request leaves its baseUri unset, as the address comes from the link.
    GatewayAdminRequest call;
    call.path = "/api/gateway/hue/discover";
    call.notFoundMessage = "No Hue.";
    EXPECT_EQ(failureKindOf<GatewayAdminException>(link.adminCall(call)), std::pair(true, message));
    // Whoever forms the base itself gets an empty one, and nothing goes out for it.
    const QUrl base = GatewayDeployService::baseUri(c.address);
    EXPECT_EQ(failureKindOf<GatewayDeployException>(GatewayDeployService::checkHealth(base)),
              std::pair(true, std::string(kNothingSent)));
    // Only the message is compared, which leaves the exception type of the download open.
    EXPECT_EQ(failureKindOf<GatewayDeployException>(GatewayProjectSourceService::fetch(base, "t0ken")).second,
              kNothingSent);
  }
  // Checked once after the loop, so it covers the calls of every malformed address together.
  EXPECT_TRUE(gateway.requests().empty());
}

}  // namespace gateway_address_errors_test
