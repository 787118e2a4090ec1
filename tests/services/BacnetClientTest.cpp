// The BACnet client against a real HTTP server on 127.0.0.1: the bodies and queries it sends, the
// replies it reads, its own text for a gateway without BACnet and the reading errors of replies of the
// wrong shape.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QTest>

#include "services/BacnetClient.h"
#include "services/GatewayExceptions.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"
#include "utils/JsonRead.h"

namespace bacnet_client_test {

using namespace orbisane;
using orbisane::testing::await;
using orbisane::testing::failureKindOf;
using orbisane::testing::FakeGateway;

namespace {

constexpr const char* kDiscover = "/api/gateway/bacnet/discover";
constexpr const char* kObjects = "/api/gateway/bacnet/objects";

BacnetMstpSettings line(bool enabled, std::string device) {
  BacnetMstpSettings settings = BacnetMstpSettings{}
                                    .with(&BacnetMstpSettings::enabled, enabled)
                                    .with(&BacnetMstpSettings::device, std::move(device))
                                    .with(&BacnetMstpSettings::baudRate, 76800)
                                    .with(&BacnetMstpSettings::mac, 3)
                                    .with(&BacnetMstpSettings::maxMaster, 64);
  return settings;
}

GatewayLink linkTo(const FakeGateway& gateway, QString token = "tok-9") {
  return GatewayLink(gateway.address(), std::move(token));
}

}  // namespace

TEST(BacnetClient, DiscoverSendsTheAddressAndTheWholeLine) {
  struct Case {
    const char* why;
    QString address;
    std::optional<BacnetMstpSettings> line;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"whole network", "", std::nullopt, R"({"address":""})"},
      {"one host and port", "192.168.2.40:47809", std::nullopt, R"({"address":"192.168.2.40:47809"})"},
      {"the line, switched off, sent whole", "mstp:12", line(false, "/dev/ttyUSB+0"),
       R"({"address":"mstp:12","transport":"mstp","mstp":{"enabled":false,"device":"/dev/ttyUSB+0",)"
       R"("baudRate":76800,"mac":3,"maxMaster":64}})"},
      {"the whole line", "", line(true, "/dev/ttyS3"),
       R"({"address":"","transport":"mstp","mstp":{"enabled":true,"device":"/dev/ttyS3",)"
       R"("baudRate":76800,"mac":3,"maxMaster":64}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FakeGateway gateway;
    gateway.on("POST", kDiscover, {200, R"({"success":true,"devices":[]})"});
    EXPECT_TRUE(await(BacnetClient::discover(linkTo(gateway), c.address, c.line)).empty());
    const auto seen = gateway.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].query, "");
    EXPECT_EQ(Json::parse(seen[0].body).dump(), c.body);
    EXPECT_EQ(seen[0].headers.at("x-orbisane-deploy-token"), "tok-9");
  }
}

TEST(BacnetClient, ObjectsSendsTheLineOnlyForAnMstpAddressEncodedInFull) {
  struct Case {
    const char* why;
    QString address;
    int instance;
    std::optional<BacnetMstpSettings> line;
    std::string query;
  };
  const std::vector<Case> cases = {
      {"BACnet/IP with a line", "192.168.2.40", 1234, line(true, "/dev/ttyS3"),
       "address=192.168.2.40&instance=1234"},
      {"BACnet/IP host and port", "192.168.2.40:47809", 0, std::nullopt,
       "address=192.168.2.40%3A47809&instance=0"},
      {"MS/TP without a line", "mstp:12", 7, std::nullopt, "address=mstp%3A12&instance=7"},
      {"MS/TP with a line whose device holds + and /", "mstp:12", 4194302, line(false, "/dev/tty+USB 0"),
       "address=mstp%3A12&instance=4194302&device=%2Fdev%2Ftty%2BUSB%200&baudRate=76800&mac=3&maxMaster=64"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FakeGateway gateway;
    gateway.on("GET", kObjects, {200, R"({"success":true})"});
    EXPECT_TRUE(await(BacnetClient::objects(linkTo(gateway), c.address, c.instance, c.line)).empty());
    const auto seen = gateway.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].query, c.query);
    EXPECT_EQ(seen[0].body, "");
  }
}

TEST(BacnetClient, DiscoverReadsTheObjectsOfTheListInOrder) {
  struct Case {
    const char* why;
    std::string reply;
    std::vector<BacnetFoundDevice> devices;
  };
  const std::vector<Case> cases = {
      {"no list", R"({"success":true})", {}},
      {"numbers only", R"({"devices":[1,2,3]})", {}},
      {"objects among other entries",
       R"({"devices":[{"address":"10.0.0.5","deviceInstance":12.7,"name":"AHU 1","vendor":"Acme"},7,"x",)"
       R"({"address":"mstp:4","deviceInstance":1234,"name":null},[],null]})",
       {{"10.0.0.5", 12, "AHU 1", "Acme"}, {"mstp:4", 1234, "", ""}}},
      {"an empty object", R"({"devices":[{}]})", {{"", 0, "", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FakeGateway gateway;
    gateway.on("POST", kDiscover, {200, c.reply});
    EXPECT_EQ(await(BacnetClient::discover(linkTo(gateway), "", std::nullopt)), c.devices);
  }
}

TEST(BacnetClient, AFoundDeviceWithoutANameIsCalledByItsInstance) {
  EXPECT_EQ((BacnetFoundDevice{"10.0.0.5", 1234, "", ""}.displayName()), "Device 1234");
  EXPECT_EQ((BacnetFoundDevice{"10.0.0.5", 1234, "Boiler", ""}.displayName()), "Boiler");
}

TEST(BacnetClient, ObjectsReadsOfferedPointsThatCannotBeWrittenUnlessSaid) {
  FakeGateway gateway;
  gateway.on(
      "GET", kObjects,
      {200, R"({"points":[{},"x",{"type":"binary-output","instance":3.9,"name":"Pump","description":"Main",)"
            R"("writable":true,"value":1},{"type":"life-safety-point","instance":2,"value":21.5}]})"});
  const std::vector<BacnetOfferedPoint> expected = {
      {"analog-input", 0, "", "", false, std::nullopt},
      {"binary-output", 3, "Pump", "Main", true, 1.0},
      {"life-safety-point", 2, "", "", false, 21.5},
  };
  EXPECT_EQ(await(BacnetClient::objects(linkTo(gateway), "10.0.0.5", 1, std::nullopt)), expected);
}

TEST(BacnetClient, AFieldOfTheWrongKindFailsTheCallWithItsOwnText) {
  struct Case {
    const char* why;
    bool discover;
    std::string reply;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"devices not a list", true, R"({"devices":{}})",
       "The gateway's BACnet reply has \"devices\" as an object instead of a list."},
      {"address a number", true, R"({"devices":[{"address":5}]})",
       "The gateway's BACnet reply has \"address\" as a number instead of a text."},
      {"instance a text", true, R"({"devices":[{"deviceInstance":"12"}]})",
       "The gateway's BACnet reply has \"deviceInstance\" as a text instead of a number."},
      {"vendor a list", true, R"({"devices":[{"vendor":[]}]})",
       "The gateway's BACnet reply has \"vendor\" as a list instead of a text."},
      {"points not a list", false, R"({"points":"none"})",
       "The gateway's BACnet reply has \"points\" as a text instead of a list."},
      {"writable a number", false, R"({"points":[{"writable":1}]})",
       "The gateway's BACnet reply has \"writable\" as a number instead of true or false."},
      {"value a text", false, R"({"points":[{"value":"21.5"}]})",
       "The gateway's BACnet reply has \"value\" as a text instead of a number."},
      {"type a number", false, R"({"points":[{"type":4}]})",
       "The gateway's BACnet reply has \"type\" as a number instead of a text."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FakeGateway gateway;
    gateway.on("POST", kDiscover, {200, c.reply});
    gateway.on("GET", kObjects, {200, c.reply});
    const auto [admin, message] =
        c.discover
            ? failureKindOf<GatewayAdminException>(BacnetClient::discover(linkTo(gateway), "", std::nullopt))
            : failureKindOf<GatewayAdminException>(
                  BacnetClient::objects(linkTo(gateway), "10.0.0.5", 1, std::nullopt));
    EXPECT_FALSE(admin);
    EXPECT_EQ(message, c.message);
  }
}

TEST(BacnetClient, FailuresOfTheGatewayShowTheirTexts) {
  struct Case {
    const char* why;
    FakeGateway::Reply reply;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"no BACnet endpoint", {404, ""}, "This gateway does not have BACnet yet. Update its runtime first."},
      {"token refused",
       {401, R"({"error":"nope"})"},
       "The gateway refused the request. Check the Deploy Token in the Gateway properties."},
      {"an error of the gateway",
       {500, R"({"success":false,"error":"BACnet stack not running"})"},
       "BACnet stack not running"},
      {"no JSON", {200, "<html>"}, "Gateway did not return a valid response."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FakeGateway gateway;
    gateway.on("POST", kDiscover, c.reply);
    gateway.on("GET", kObjects, c.reply);
    for (const auto& [admin, message] :
         {failureKindOf<GatewayAdminException>(BacnetClient::discover(linkTo(gateway), "", std::nullopt)),
          failureKindOf<GatewayAdminException>(
              BacnetClient::objects(linkTo(gateway), "10.0.0.5", 1, std::nullopt))}) {
      EXPECT_TRUE(admin);
      EXPECT_EQ(message, c.message);
    }
  }
}

TEST(BacnetClient, AReplySlowerThanTheLimitClosesTheConnection) {
  FakeGateway gateway;
  gateway.on("POST", kDiscover, {.status = 200, .body = "{}", .delay = std::chrono::seconds(30)});
  const auto [admin, message] =
      failureKindOf<GatewayAdminException>(BacnetClient::discover(linkTo(gateway), "", std::nullopt, 150));
  EXPECT_TRUE(admin);
  EXPECT_EQ(message, "Gateway did not respond in time.");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        const auto seen = gateway.requests();
        return seen.size() == 1 && seen[0].closedByClient;
      },
      5000));
}

}  // namespace bacnet_client_test
