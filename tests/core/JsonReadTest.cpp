/*
 * Checks how members are read from a JSON object under two modes: strict, the default, throws on a
 * wrong kind, and tolerant gives the caller's default instead. A reader is built over a parsed map
 * and then asked for members by key, each call naming its own fallback. Missing and null members
 * behave alike in both modes. Numbers are then cut to whole ones, saturated to the integer type
 * and, if asked, clamped to a range.
 */
#include <gtest/gtest.h>

#include "utils/JsonRead.h"

namespace json_read_test {

using namespace orbisane;

namespace {
Json parse(const char* text) { return Json::parse(text); }
}  // namespace

TEST(JsonFields, MissingAndNullGiveTheDefault) {
  const Json map = parse(R"({"a": null})");
  for (const ReadMode mode : {ReadMode::Strict, ReadMode::Tolerant}) {
    const JsonFields f(map, mode);
    EXPECT_EQ(f.text("a", "dflt"), "dflt");
    EXPECT_EQ(f.text("missing", "dflt"), "dflt");
    EXPECT_EQ(f.integer("a", 7), 7);
    EXPECT_EQ(f.real("a", 1.5), 1.5);
    EXPECT_TRUE(f.flag("a", true));
    EXPECT_EQ(f.optionalText("a"), std::nullopt);
    // Objects and lists have no default to pass; a null pointer stands for their absence, so
    // callers must check it.
    EXPECT_EQ(f.object("a"), nullptr);
    EXPECT_EQ(f.list("a"), nullptr);
  }
}

TEST(JsonFields, StrictReadRejectsEveryWrongKind) {
  struct Case {
    const char* json;
    std::function<void(const JsonFields&)> read;
  };
  // Nothing is converted: the text "5" is no number, and neither 1 nor "true" is a flag.
  const std::vector<Case> cases = {
      {R"({"k": 5})", [](const JsonFields& f) { f.text("k"); }},
      {R"({"k": true})", [](const JsonFields& f) { f.optionalText("k"); }},
      {R"({"k": "5"})", [](const JsonFields& f) { f.integer("k", 0); }},
      {R"({"k": "1.5"})", [](const JsonFields& f) { f.real("k", 0); }},
      {R"({"k": 1})", [](const JsonFields& f) { f.flag("k", false); }},
      {R"({"k": "true"})", [](const JsonFields& f) { f.flag("k", false); }},
      {R"({"k": []})", [](const JsonFields& f) { f.object("k"); }},
      {R"({"k": {}})", [](const JsonFields& f) { f.list("k"); }},
  };
  for (const Case& c : cases) {
    const Json map = parse(c.json);
    // The same read runs in both modes, so the mode alone accounts for the different outcome.
    EXPECT_THROW(c.read(JsonFields(map)), JsonTypeError) << c.json;
    EXPECT_NO_THROW(c.read(JsonFields(map, ReadMode::Tolerant))) << c.json;
  }
}

TEST(JsonFields, TypeErrorNamesTheKeyAndKinds) {
  const Json map = parse(R"({"x": "left"})");
  try {
    JsonFields(map).real("x", 0);
    FAIL() << "no error";
  } catch (const JsonTypeError& error) {
    EXPECT_STREQ(error.what(), "The value of \"x\" must be a number, not a text.");
  }
}

TEST(JsonFields, TolerantReadGivesTheDefaultForTheWrongKind) {
  const Json map = parse(R"({"t": 1, "i": "x", "b": 0})");
  const JsonFields f(map, ReadMode::Tolerant);
  EXPECT_EQ(f.text("t", "d"), "d");
  EXPECT_EQ(f.integer("i", 3), 3);
  EXPECT_FALSE(f.flag("b", false));
}

TEST(JsonFields, NonObjectMap) {
  // A strict reader rejects an array already on construction, before any member is read. A
  // tolerant one treats it as having no members, and a null value counts as an empty object even
  // in strict mode.
  EXPECT_THROW(JsonFields(parse("[1]")), JsonTypeError);
  EXPECT_EQ(JsonFields(parse("[1]"), ReadMode::Tolerant).text("a", "d"), "d");
  EXPECT_EQ(JsonFields(Json()).integer("a", 4), 4);
}

TEST(JsonFields, IntegersDropTheFractionTowardZeroAndSaturate) {
  struct Case {
    const char* json;
    int expected;
  };
  // The fraction is dropped, not rounded, so -15.9 gives -15 rather than -16. Values outside the
  // 32-bit range stop at its nearest end, including the largest unsigned 64-bit number, which a
  // plain cast could turn into -1.
  const Case cases[] = {
      {"15.9", 15},
      {"-15.9", -15},
      {"0.99", 0},
      {"42", 42},
      {"-7", -7},
      {"1e300", 2147483647},
      {"-1e300", -2147483648},
      {"3000000000", 2147483647},
      {"-3000000000", -2147483648},
      {"18446744073709551615", 2147483647},
      {"2.0", 2},
  };
  for (const Case& c : cases) {
    const Json map = Json::parse(std::string(R"({"n": )") + c.json + "}");
    EXPECT_EQ(JsonFields(map).integer("n", 0), c.expected) << c.json;
  }
}

TEST(JsonFields, SixtyFourBitIntegersSaturate) {
  // "c" is exactly the 64-bit maximum and must survive unchanged, while 1e19 lies just beyond it
  // and saturates.
  const Json big = Json::parse(R"({"a": 1e300, "b": -1e300, "c": 9223372036854775807, "d": 1e19})");
  const JsonFields f(big);
  EXPECT_EQ(f.integer<std::int64_t>("a", 0), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(f.integer<std::int64_t>("b", 0), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(f.integer<std::int64_t>("c", 0), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(f.integer<std::int64_t>("d", 0), std::numeric_limits<std::int64_t>::max());
}

TEST(JsonFields, ClampedReads) {
  const Json map = parse(R"({"low": 10, "high": 250, "mid": 55.5, "r": -3.5})");
  const JsonFields f(map);
  // The arguments after the key are the default, the lowest and the highest value: 10 is raised to
  // 30, 250 lowered to 100, and a missing member gives 70.
  EXPECT_EQ(f.integer("low", 70, 30, 100), 30);
  EXPECT_EQ(f.integer("high", 70, 30, 100), 100);
  EXPECT_EQ(f.integer("mid", 70, 30, 100), 55);
  EXPECT_EQ(f.integer("none", 70, 30, 100), 70);
  EXPECT_EQ(f.real("r", 0, -1, 1), -1);
}

}  // namespace json_read_test
