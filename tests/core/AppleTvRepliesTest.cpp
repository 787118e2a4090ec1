// The readers of the gateway's Apple TV replies: the found TVs with their two paired flags, the
// started pairing, and the replies of the wrong shape that fail.
#include <gtest/gtest.h>

#include <vector>

#include "models/AppleTvFound.h"
#include "models/AppleTvPairing.h"
#include "utils/JsonRead.h"

namespace apple_tv_replies_test {

using namespace orbisane;

TEST(AppleTvFound, ReadsTheTvsAsTheyStandWithBothPairedFlags) {
  const std::vector<AppleTvFound> found = AppleTvFound::listFromReply(Json::parse(R"({"devices":[
      {"id":"AA:BB","name":" Living Room ","address":"192.168.1.20","model":"AppleTV6,2",
       "paired":{"airplay":true,"companion":false}},
      1, [], null,
      {"id":"CC","paired":{"airplay":"true","companion":true}},
      {"id":"DD","paired":true},
      {"id":"EE","name":null}]})"));
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0], (AppleTvFound{"AA:BB", " Living Room ", "192.168.1.20", "AppleTV6,2", true, false}));
  EXPECT_EQ(found[1], (AppleTvFound{"CC", "Apple TV", "", "", false, true}));
  EXPECT_EQ(found[2], (AppleTvFound{"DD", "Apple TV", "", "", false, false}));
  EXPECT_EQ(found[3], (AppleTvFound{"EE", "Apple TV", "", "", false, false}));
  EXPECT_TRUE(AppleTvFound::listFromReply(Json::object()).empty());
  EXPECT_TRUE(AppleTvFound::listFromReply(Json{{"devices", nullptr}}).empty());
}

TEST(AppleTvFound, ATextOfAnotherKindOrDevicesThatAreNoListFailTheRead) {
  const std::vector<Json> replies = {
      Json{{"devices", Json::object()}},
      Json{{"devices", 3}},
      Json{{"devices", {{{"id", 7}}}}},
      Json{{"devices", {{{"name", true}}}}},
      Json{{"devices", {{{"address", Json::array()}}}}},
      Json{{"devices", {{{"model", Json::object()}}}}},
  };
  for (const Json& reply : replies) {
    SCOPED_TRACE(reply.dump());
    EXPECT_THROW(AppleTvFound::listFromReply(reply), JsonTypeError);
  }
}

TEST(AppleTvPairing, KeepsThePairingIdAndChecksTheOtherTexts) {
  EXPECT_EQ(
      AppleTvPairing::fromJson(Json{{"pairingId", "p-1"}, {"deviceId", "AA"}, {"kind", "airplay"}}).pairingId,
      "p-1");
  EXPECT_EQ(AppleTvPairing::fromJson(Json::object()).pairingId, "");
  const std::vector<Json> replies = {
      Json{{"pairingId", 5}},
      Json{{"deviceId", false}},
      Json{{"kind", Json::array()}},
      Json{{"name", 1.5}},
  };
  for (const Json& reply : replies) {
    SCOPED_TRACE(reply.dump());
    EXPECT_THROW(AppleTvPairing::fromJson(reply), JsonTypeError);
  }
}

}  // namespace apple_tv_replies_test
