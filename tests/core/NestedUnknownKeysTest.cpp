// Keys a record does not know survive a save inside the nested objects it reads from too, written
// after the object's own keys.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "models/GateConfig.h"
#include "models/KnxAction.h"

namespace nested_unknown_keys_test {

using namespace orbisane;

namespace {
// The record read and written back, checked to write back the same once more.
template <class Record>
Json savedAgain(const Json& stored) {
  const Json saved = Record::fromJson(stored).toJson();
  EXPECT_EQ(Record::fromJson(saved).toJson(), saved) << stored.dump();
  return saved;
}
}  // namespace

TEST(NestedUnknownKeys, KeptInsideTheObjectAfterItsOwnKeys) {
  struct Case {
    const char* stored;
    std::function<Json(const Json&)> save;
    const char* path;   // of the nested object
    const char* saved;  // the nested object as written back
  };
  const Case cases[] = {
      {R"({"id":"gate-1","autoClose":{"photocell":true,"enabled":true,"delaySec":60}})",
       savedAgain<GateConfig>, "/autoClose",
       R"({"enabled":true,"delaySec":60,"warnSec":0,"retrySec":10,"maxAttempts":2,"photocell":true})"},
      {R"({"id":"gate-1","autoClose":{"schedule":{"from":"22:00"},"light":[1,2],"maxAttempts":3}})",
       savedAgain<GateConfig>, "/autoClose",
       R"({"enabled":false,"delaySec":300,"warnSec":0,"retrySec":10,"maxAttempts":3,"schedule":{"from":"22:00"},"light":[1,2]})"},
      {R"({"id":"gate-1","autoClose":"later","extra":1})", savedAgain<GateConfig>, "/autoClose",
       R"({"enabled":false,"delaySec":300,"warnSec":0,"retrySec":10,"maxAttempts":2})"},
      {R"({"id":"a","parameters":{"repeat":2,"groupAddress":"1/2/3","value":"0"}})", savedAgain<KnxAction>,
       "/parameters", R"({"groupAddress":"1/2/3","value":"0","repeat":2})"},
      {R"({"id":"a","parameters":{"dpt":"1.001","note":null}})", savedAgain<KnxAction>, "/parameters",
       R"({"groupAddress":"","value":"1","dpt":"1.001","note":null})"},
  };
  for (const Case& c : cases) {
    const Json saved = c.save(Json::parse(c.stored));
    EXPECT_EQ(saved.at(Json::json_pointer(c.path)).dump(), c.saved) << c.stored;
  }
}

TEST(NestedUnknownKeys, KeysBesideTheObjectStayAtTheEnd) {
  const Json saved = savedAgain<GateConfig>(
      Json::parse(R"({"zone":"north","id":"gate-1","autoClose":{"enabled":true,"beep":1}})"));
  EXPECT_EQ(saved.at("zone"), "north");
  EXPECT_EQ(saved.items().begin().key(), "id");
  EXPECT_EQ(saved.at("autoClose").at("beep"), 1);
  EXPECT_EQ(std::prev(saved.end()).key(), "zone");
}

}  // namespace nested_unknown_keys_test
