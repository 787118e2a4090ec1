#include <gtest/gtest.h>

#include "support/HostileJson.h"
#include "utils/JsonInput.h"

namespace json_input_test {

using namespace orbisane;
using orbisane::testing::nestedArrays;
using orbisane::testing::nestedObjects;

namespace {

// The reason a refused text gives, or "" when it is accepted.
std::string refusal(const std::string& text) {
  try {
    parseJsonInput(text);
    return "";
  } catch (const JsonInputError& error) {
    EXPECT_EQ(std::string(error.what()), "The text " + error.reason() + ".");
    EXPECT_TRUE(parseJsonInputOrDiscarded(text).is_discarded()) << text.substr(0, 80);
    return error.reason();
  }
}

// An object of n members "k0" ... with the value of each its number.
std::string objectOfKeys(int n, const std::string& tail = "") {
  std::string text = "{";
  for (int i = 0; i < n; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  return text + tail + "}";
}

}  // namespace

// Whatever it accepts, it reads exactly as the library's own parser: the same values, the same
// member order, a repeated key taking the later value in the earlier place.
TEST(JsonInput, ReadsWhatTheLibraryReads) {
  const std::string documents[] = {
      R"({})",
      R"([])",
      R"( {"b":1, "a":[true,false,null,{"z":{},"y":[]}], "c":"x"} )",
      R"({"text":"Café \"quoted\" \\ \u0001 𝄞 \ud834\udd1e"})",
      R"({"ints":[0,-1,9223372036854775807,-9223372036854775808,18446744073709551615,18446744073709551616]})",
      R"({"reals":[96.0,0.1,-0.0,1e+20,1e-7,1.7976931348623157e308,1e-400]})",
      R"({"a":1,"b":2,"a":3})",
      R"({"a":{"x":1},"a":{"y":2}})",
      objectOfKeys(40, R"(,"k3":"again","k39":"last")"),
      objectOfKeys(2000, R"(,"k0":"first again","k1999":"end again")"),
      R"("just a text")",
      R"(42)",
      nestedArrays(kJsonNestingLimit),
      nestedObjects(kJsonNestingLimit),
  };
  for (const std::string& document : documents) {
    const Json expected = Json::parse(document);
    const Json read = parseJsonInput(document);
    EXPECT_EQ(read, expected) << document.substr(0, 80);
    EXPECT_EQ(read.dump(), expected.dump()) << document.substr(0, 80);  // member order too
  }
}

TEST(JsonInput, RefusesWhatNoReaderCanUse) {
  const std::string tooDeep = "is nested more than 512 levels deep";
  struct Case {
    std::string text;
    std::string reason;
  };
  const Case cases[] = {
      {nestedArrays(kJsonNestingLimit + 1), tooDeep},
      {nestedObjects(kJsonNestingLimit + 1), tooDeep},
      {nestedArrays(60'000), tooDeep},
      {nestedObjects(60'000), tooDeep},
      {std::string(1'000'000, '['), tooDeep},  // the limit stops it before the missing end does
      {R"({"a":[)" + nestedObjects(kJsonNestingLimit - 1, "[]") + "]}", tooDeep},
      {"1e400", "holds a number out of range (at byte 5)"},
      {R"({"x": -1e400})", "holds a number out of range (at byte 12)"},
      {R"({"x": 1e309})", "holds a number out of range (at byte 11)"},
      {"not json", "is not valid JSON (at byte 2)"},
      {"", "is not valid JSON (at byte 1)"},
      {R"({"a":1,})", "is not valid JSON (at byte 8)"},
      {R"({"a":1} x)", "is not valid JSON (at byte 9)"},
      {"\"\xFF\"", "is not valid JSON (at byte 2)"},
      {nestedArrays(100).substr(0, 150), "is not valid JSON (at byte 151)"},
  };
  for (const Case& c : cases) EXPECT_EQ(refusal(c.text), c.reason) << c.text.substr(0, 80);
}

// A value ends the text, but for whitespace: a NUL byte and whatever follows it are trailing bytes too.
TEST(JsonInput, RefusesBytesAfterTheValue) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    std::string reason;  // empty: read
  };
  const Case cases[] = {
      {"{\"a\":1}\0"s, "is not valid JSON (at byte 8)"},
      {"{\"a\":1}\0garbage"s, "is not valid JSON (at byte 8)"},
      {"{\"a\":1}\0{\"b\":2}"s, "is not valid JSON (at byte 8)"},
      {"{\"a\":1}  \n\0"s, "is not valid JSON (at byte 11)"},
      {"[1,2]\0\0\0"s, "is not valid JSON (at byte 6)"},
      {"true\0false"s, "is not valid JSON (at byte 5)"},
      {"\0{\"a\":1}"s, "is not valid JSON (at byte 1)"},
      {"{\"a\":1} garbage", "is not valid JSON (at byte 9)"},
      {"{\"a\":1}}", "is not valid JSON (at byte 8)"},
      {"{\"a\":\"x\0y\"}"s, "is not valid JSON (at byte 8)"},
      {"{\"a\":1}", ""},
      {"{\"a\":1} \t\r\n ", ""},
      {"\n [1, 2] \n", ""},
      {"{\"a\":\"x\\u0000y\"}", ""},  // an escaped NUL inside a string is a character like any other
  };
  for (const Case& c : cases) {
    EXPECT_EQ(refusal(c.text), c.reason) << ::testing::PrintToString(c.text);
    EXPECT_EQ(parseJsonInputOrDiscarded(c.text).is_discarded(), !c.reason.empty())
        << ::testing::PrintToString(c.text);
  }
}

// Members are gathered in linear time: a file of a hundred thousand keys reads at once (the library's
// own parser looks each key up among all before it).
TEST(JsonInput, ReadsAHugeObjectWithItsRepeatedKeys) {
  const int count = 100'000;
  const Json read = parseJsonInput(objectOfKeys(count, R"(,"k5":"five","k99999":"last")"));
  ASSERT_EQ(read.size(), static_cast<std::size_t>(count));
  EXPECT_EQ(read.begin().key(), "k0");
  EXPECT_EQ(std::next(read.begin(), 5).value(), "five");
  EXPECT_EQ(std::prev(read.end()).key(), "k99999");
  EXPECT_EQ(std::prev(read.end()).value(), "last");
  EXPECT_EQ(read["k77777"], 77777);
}

}  // namespace json_input_test
