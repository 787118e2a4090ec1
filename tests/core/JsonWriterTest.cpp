#include <gtest/gtest.h>

#include "utils/JsonWriter.h"

using namespace orbisane;

// The writer must give exactly the text of dump(2), which the project files have always used.
TEST(JsonWriter, MatchesDumpForEveryKindOfValue) {
  const char* documents[] = {
      R"({})",
      R"([])",
      R"({"a":{},"b":[],"c":[{}],"d":[[]]})",
      R"({"text":"Café \"quoted\" back\\slash / tab\t nl\n cr\r ff\f bs\b ctl\u0001 del\u007f 𝄞"})",
      R"({"ints":[0,-1,9223372036854775807,-9223372036854775808,18446744073709551615]})",
      R"({"reals":[96.0,0.1,-0.0,1e+20,1e-7,123456789012345680000.0,3.14159,1e15,-2.5e-300]})",
      R"({"flags":[true,false,null],"nested":{"deep":{"deeper":[1,{"x":"y"}]}}})",
      R"(["top", 1, 2.5, {"k": "v"}])",
      R"("just a text")",
      R"(42)",
  };
  for (const char* document : documents) {
    const Json value = Json::parse(document);
    EXPECT_EQ(JsonWriter::indented(value), value.dump(2)) << document;
  }
}

TEST(JsonWriter, KeepsTheKeyOrderAndIndentsFromTheGivenDepth) {
  Json value = Json::object();
  value["z"] = 1;
  value["a"] = Json::array({1, 2});
  std::string out = "X";
  JsonWriter::appendIndented(out, value, 1);
  EXPECT_EQ(out, "X{\n    \"z\": 1,\n    \"a\": [\n      1,\n      2\n    ]\n  }");
}

TEST(JsonWriter, BrokenUtf8IsReplacedLikeDumpDoes) {
  const Json value = Json::object({{"bad", std::string("a\xC3(b\xFF")}, {"ok", "é"}});
  EXPECT_EQ(JsonWriter::indented(value), value.dump(2, ' ', false, Json::error_handler_t::replace));
  EXPECT_NO_THROW((void)Json::parse(JsonWriter::indented(value)));
}

TEST(JsonWriter, NonFiniteRealsBecomeNull) {
  const Json value = Json::array({std::nan(""), INFINITY});
  EXPECT_EQ(JsonWriter::indented(value), "[\n  null,\n  null\n]");
}
