// The response parser of the virtual inputs: each step by a table of samples, and the guard on the
// user's regular expression.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <string>
#include <variant>

#include "utils/NetworkIoResponseParser.h"
#include "utils/Numbers.h"

namespace network_io_response_parser_test {

using namespace orbisane;

namespace {

// The fields of an input that a case sets, as JSON.
NetworkInput inputWith(Json fields) {
  // A case that sets no fields passes a null Json, which this assignment turns into an object. The
  // id is added to every input, whatever fields the case gives.
  fields["id"] = "nio-input-test";
  return NetworkInput::fromJson(fields);
}

NetworkIoParseResult parse(std::string_view sample, Json fields) {
  return NetworkIoResponseParser::simulate(sample, inputWith(std::move(fields)));
}

// The result as one text that tells its kind: "text:12", "real:21.5", "int:22", "bool:true",
// "error:<message>".
std::string shown(const NetworkIoParseResult& result) {
  // One overload for each kind of result, so a bool or an integer is not converted to another kind
  // on its way to text. The prefix lets a case tell the integer 21 from the real 21.0 and from the
  // text "21".
  struct {
    std::string operator()(const std::string& v) const { return "text:" + v; }
    std::string operator()(double v) const { return "real:" + shortestRealText(v); }
    std::string operator()(std::int64_t v) const { return "int:" + std::to_string(v); }
    std::string operator()(bool v) const { return std::string("bool:") + (v ? "true" : "false"); }
    std::string operator()(const NetworkIoParseException& e) const { return "error:" + e.message(); }
  } visit;
  return std::visit(visit, result);
}

struct Case {
  std::string sample;
  Json fields;
  std::string expected;
};

// Each failure prints the sample and its fields, since all cases of a table fail on the same
// source line.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(shown(parse(c.sample, c.fields)), c.expected) << c.sample << " " << c.fields.dump();
}

// Has no "Asr" entry, which the missing-key cases rely on, and both an object and an array, for
// using an index on the right and the wrong kind of value.
const char* kTimings = R"({"data":{"timings":{"Dhuhr":"12:31","Fajr":"05:02"}},"list":[10,20,30]})";

}  // namespace

TEST(NetworkIoResponseParser, JsonPath) {
  // A key missing at the last step gives empty text, while stepping further through a missing key
  // is an error: "data.timings.Asr" against "data.x.y". The empty text then fails a cast to
  // Number. Blanks around the pieces and empty pieces between dots are dropped. An index past the
  // end, or one used on an object, is an error. Objects and arrays are rendered without quotes,
  // and a null inside an array reads "null" where a null result reads as empty.
  check({
      {kTimings,
       {{"responsePath", "data.timings.Dhuhr"}, {"valuePart", "hour"}, {"castValueTo", "Integer"}},
       "int:12"},
      {kTimings, {{"responsePath", "data.timings.Asr"}}, "text:"},
      {kTimings,
       {{"responsePath", "data.timings.Asr"}, {"castValueTo", "Number"}},
       "error:Value is not a valid decimal number."},
      {kTimings, {{"responsePath", "data.x.y"}}, "error:Response path does not match the response shape."},
      {kTimings, {{"responsePath", " data . timings .. Fajr "}}, "text:05:02"},
      {kTimings, {{"responsePath", "list[2]"}}, "text:30"},
      {kTimings, {{"responsePath", "list[3]"}}, "error:Response path does not match the response shape."},
      {kTimings, {{"responsePath", "data[0]"}}, "error:Response path does not match the response shape."},
      {"[10, 20, 30]", {{"responsePath", "[1]"}}, "text:20"},
      {"[10, 20, 30]", {{"responsePath", "[3]"}}, "error:Response path does not match the response shape."},
      {"[[1,2],[3,4]]", {{"responsePath", "[1].[0]"}}, "text:3"},
      {R"({"a[1]x":5})", {{"responsePath", "a[1]x"}}, "text:5"},  // not an index: the whole piece is the name
      {R"({"a[b]":[7,8]})", {{"responsePath", "a[b][1]"}}, "text:8"},  // the last bracket pair only
      {R"({"a":1})", {{"responsePath", "  "}}, "text:{a: 1}"},
      {R"({"a":1})", {}, "text:{a: 1}"},
      {R"({"a":null})", {{"responsePath", "a"}}, "text:"},
      {R"({"a":[1,null,"x",true,{"b":2.5}]})", {{"responsePath", "a"}}, "text:[1, null, x, true, {b: 2.5}]"},
      {R"({"a":1})", {{"responsePath", "a"}, {"responseFormatType", "YAML"}}, "text:1"},  // unknown: JSON
      {"42", {}, "text:42"},
      {R"({"a":[1]})",
       {{"responsePath", "a[99999999999999999999]"}},
       "error:The index [99999999999999999999] is too large."},
  });
  // Only the start is compared, as the rest of the message may carry the parser's own details. A
  // rfind from position 0 that returns 0 means "starts with".
  const std::string broken = shown(parse("{not json", {{"responsePath", "a"}}));
  EXPECT_EQ(broken.rfind("error:The response is not valid JSON", 0), 0u) << broken;
}

TEST(NetworkIoResponseParser, NumbersRenderAsTheGatewayRendersThem) {
  // Reals keep a decimal part in plain notation and switch to an exponent for very large or small
  // values: 1e20 is written out but 1e21 is not, and 0.000001 is but 1e-7 is not. The integer
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it shows whether integers avoid
  // the detour through a real.
  const struct {
    const char* json;
    const char* text;
  } cases[] = {
      {"21", "21"},
      {"21.0", "21.0"},
      {"21.5", "21.5"},
      {"100.0", "100.0"},
      {"1e2", "100.0"},
      {"-0.0", "-0.0"},
      {"0.1", "0.1"},
      {"1e21", "1e+21"},
      {"1e20", "100000000000000000000.0"},
      {"123456789012345680000.0", "123456789012345680000.0"},
      {"1e-7", "1e-7"},
      {"0.000001", "0.000001"},
      {"1.5e-10", "1.5e-10"},
      {"-2.5e300", "-2.5e+300"},
      {"9007199254740993", "9007199254740993"},  // an integer keeps every digit
      {"18446744073709551615", "18446744073709551615"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"99999999999999999999999", "1e+23"},  // beyond 64 bits it is a real
  };
  for (const auto& c : cases) {
    // The number is pasted into the JSON text unquoted, so its spelling reaches the JSON reader:
    // 21 arrives as an integer and 21.0 as a real.
    EXPECT_EQ(shown(parse(std::string(R"({"v":)") + c.json + "}", {{"responsePath", "v"}})),
              std::string("text:") + c.text)
        << c.json;
  }
}

TEST(NetworkIoResponseParser, XmlPath) {
  // Holds temp twice, the first with an attribute. The value comes from the first, so an attribute
  // must not hinder the search.
  const char* sample = "<root a=\"1\"><temp unit=\"C\">21.5</temp><temp>9</temp><tempMax>30</tempMax></root>";
  // An empty path returns the whole sample. Tag names are case-sensitive, and the content of a tag
  // may run over several lines. Extraction gives text, so the cast to Integer is a separate step
  // after it, as with JSON.
  check({
      {sample, {{"responseFormatType", "XML"}, {"responsePath", "root.temp"}}, "text:21.5"},
      {sample,
       {{"responseFormatType", "XML"}, {"responsePath", "root.humidity"}},
       "error:Tag \"humidity\" not found in the response."},
      {sample, {{"responseFormatType", "XML"}, {"responsePath", ""}}, std::string("text:") + sample},
      {"<a>\n<b>line 1\nline 2</b>\n</a>",
       {{"responseFormatType", "XML"}, {"responsePath", "a.b"}},
       "text:line 1\nline 2"},
      {"<A>1</A>",
       {{"responseFormatType", "XML"}, {"responsePath", "a"}},
       "error:Tag \"a\" not found in the response."},
      // A tag with pattern characters is searched as it is written.
      {"<x+>5</x+><xx>6</xx>", {{"responseFormatType", "XML"}, {"responsePath", "x+"}}, "text:5"},
      {"<a>1</a>",
       {{"responseFormatType", "XML"}, {"responsePath", "(a|b)*"}},
       "error:Tag \"(a|b)*\" not found in the response."},
      {"<v>7</v>",
       {{"responseFormatType", "XML"}, {"responsePath", "v"}, {"castValueTo", "Integer"}},
       "int:7"},
  });
}

TEST(NetworkIoResponseParser, StringRegexAndSubstring) {
  const Json regex = {{"responseFormatType", "String"}, {"stringExtractionMode", "regex"}};
  // Takes the base by value, so each case adds its keys to a fresh copy and leaves the shared base
  // unchanged for the next.
  const auto with = [](Json base, Json more) {
    for (const auto& [k, v] : more.items()) base[k] = v;
    return base;
  };
  // No end mode is set here, and the cases that give only an index and a length show that the
  // length then decides the end.
  const Json substring = {{"responseFormatType", "Text"}, {"stringExtractionMode", "substring"}};
  // With these limits a plain start + length would overflow, which is undefined for signed
  // integers: 2 plus the largest value, or the smallest value plus -1.
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();
  // A regular expression yields group 1 if it took part, else the whole match. The dot stops at a
  // newline, and ^ and $ mean the ends of the whole text, so "b$" fails before a final newline.
  // Indexes count from zero and the end is exclusive: 2 to 4 of "12345678" is "34". A range past
  // the end is refused, not shortened: 5 + 10 exceeds 8. An end text is looked for after the start
  // text, so in "CT=1C" the first C is passed over. An unset start text begins at 0.
  check({
      {"T=21.5C", with(regex, {{"stringRegex", "T=([0-9.]+)"}}), "text:21.5"},
      {"T=21.5C", with(regex, {{"stringRegex", "[0-9]+"}}), "text:21"},
      {"T=21.5C", with(regex, {{"stringRegex", "(x)?T"}}), "text:T"},  // group 1 took no part
      {"T=21.5C", with(regex, {{"stringRegex", "H=(\\d+)"}}), "error:Regular expression did not match."},
      {"a\nb", with(regex, {{"stringRegex", "a.b"}}), "error:Regular expression did not match."},
      {"a\nb", with(regex, {{"stringRegex", "^b"}}), "error:Regular expression did not match."},
      {"a\nb\n", with(regex, {{"stringRegex", "b$"}}), "error:Regular expression did not match."},
      {"abc", with(regex, {{"stringRegex", "C"}}), "error:Regular expression did not match."},
      {"x=\u0041", with(regex, {{"stringRegex", "\\u0041"}}), "text:A"},
      {"T=21.5C",
       with(substring, {{"substringStartMode", "text"},
                        {"substringStartText", "T="},
                        {"substringEndMode", "text"},
                        {"substringEndText", "C"}}),
       "text:21.5"},
      {"12345678", with(substring, {{"substringStartIndex", 5}, {"substringLength", 10}}),
       "error:Substring start/end are out of range."},
      {"12345678", with(substring, {{"substringStartIndex", 2}, {"substringLength", 3}}), "text:345"},
      {"12345678",
       with(substring, {{"substringStartIndex", 2}, {"substringEndMode", "index"}, {"substringEndIndex", 4}}),
       "text:34"},
      {"12345678",
       with(substring, {{"substringStartIndex", 4}, {"substringEndMode", "index"}, {"substringEndIndex", 2}}),
       "error:Substring start/end are out of range."},
      {"12345678", with(substring, {{"substringStartIndex", -1}, {"substringLength", 2}}),
       "error:Substring start/end are out of range."},
      // Positions at the ends of the integer range stay out of range instead of wrapping around.
      {"12345678", with(substring, {{"substringStartIndex", 2}, {"substringLength", kLargest}}),
       "error:Substring start/end are out of range."},
      {"12345678", with(substring, {{"substringStartIndex", kLargest}, {"substringLength", 1}}),
       "error:Substring start/end are out of range."},
      {"12345678", with(substring, {{"substringStartIndex", kSmallest}, {"substringLength", -1}}),
       "error:Substring start/end are out of range."},
      {"T=1", with(substring, {{"substringStartMode", "text"}, {"substringStartText", "X"}}),
       "error:Start text not found in the response."},
      {"T=1",
       with(substring, {{"substringStartMode", "text"},
                        {"substringStartText", "T="},
                        {"substringEndMode", "text"},
                        {"substringEndText", "C"}}),
       "error:End text not found in the response."},
      {"CT=1C",
       with(substring, {{"substringStartMode", "text"},
                        {"substringStartText", "T="},
                        {"substringEndMode", "text"},
                        {"substringEndText", "C"}}),
       "text:1"},
      {"ab",
       with(substring,
            {{"substringStartMode", "text"}, {"substringEndMode", "length"}, {"substringLength", 1}}),
       "text:a"},
      {"°C=21", with(substring, {{"substringStartIndex", 1}, {"substringLength", 1}}),
       "text:C"},  // characters, not bytes
      {"  raw  ", {{"responseFormatType", "String"}}, "text:  raw  "},
      {"  raw  ", {{"responseFormatType", "String"}, {"trimResponse", true}}, "text:raw"},
      {"abc",
       {{"responseFormatType", "String"}, {"stringExtractionMode", "other"}, {"responsePath", "x"}},
       "text:abc"},
  });
  // The text after the prefix comes from the regular expression engine, so it is left out of the
  // comparison.
  const std::string invalid = shown(parse("abc", with(regex, {{"stringRegex", "(a"}})));
  EXPECT_EQ(invalid.rfind("error:Invalid regular expression: ", 0), 0u) << invalid;
}

TEST(NetworkIoResponseParser, ACatastrophicPatternOnALargeSampleFailsQuickly) {
  // About a million letters that the patterns match, then a "!" that they do not. A match anchored
  // with $ fails only at the very end, after which a backtracking engine would try the countless
  // other ways to split the letters.
  const std::string sample = std::string(1 << 20, 'a') + "!";
  // The costly patterns can divide the same run of letters in many ways. The other two need a b or
  // a c, which the sample lacks, so they are expected to end as an ordinary mismatch.
  const struct {
    const char* pattern;
    bool tooCostly;  // else the engine sees at once that it cannot match
  } cases[] = {
      {"^(a|aa)+$", true},     {"^(a|a)*$", true}, {"^(a+)+$", true},
      {"^(\\w+\\s?)*$", true}, {"(a+)+$b", false}, {"(a|aa)*c", false},
  };
  // Measured in processor time, so a busy machine does not fail it.
  for (const auto& c : cases) {
    const std::clock_t start = std::clock();
    const NetworkIoParseResult result = parse(
        sample,
        {{"responseFormatType", "String"}, {"stringExtractionMode", "regex"}, {"stringRegex", c.pattern}});
    // The cast comes before the division, since clock_t may be an integer type and would then cut
    // the result to whole seconds.
    const double tookSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    // Giving up and not matching are separate errors, so a user can tell a pattern that is too
    // expensive from one that found nothing.
    const std::string expected = c.tooCostly ? std::string(NetworkIoResponseParser::kRegexTooCostly)
                                             : std::string("Regular expression did not match.");
    EXPECT_EQ(shown(result), "error:" + expected) << c.pattern;
    // A limit on the work has to end the search; without one, the nested repeats would run far
    // beyond a second on this sample.
    EXPECT_LT(tookSeconds, 1.0) << c.pattern;
  }
  // An ordinary pattern on the same sample still finds its value.
  EXPECT_EQ(shown(parse(sample + "T=21", {{"responseFormatType", "String"},
                                          {"stringExtractionMode", "regex"},
                                          {"stringRegex", "T=(\\d+)"}})),
            "text:21");
}

TEST(NetworkIoResponseParser, ValuePart) {
  // The part is returned as written, so "07:30" gives "07" with its zero. The hour may have one or
  // two digits but the minute needs two: "12:5" does not count as a time. Text that is not a time
  // comes back whole with its blanks, and no error is raised. Text after the minutes, as in "7:05
  // pm", is allowed.
  check({
      {R"({"t":"07:30"})", {{"responsePath", "t"}, {"valuePart", "hour"}}, "text:07"},
      {R"({"t":"07:30"})", {{"responsePath", "t"}, {"valuePart", "minute"}}, "text:30"},
      {R"({"t":"7:05 pm"})", {{"responsePath", "t"}, {"valuePart", "minute"}}, "text:05"},
      {R"({"t":" 7:05"})", {{"responsePath", "t"}, {"valuePart", "hour"}}, "text:7"},
      {R"({"t":" noon "})", {{"responsePath", "t"}, {"valuePart", "hour"}}, "text: noon "},
      {R"({"t":"123:45"})", {{"responsePath", "t"}, {"valuePart", "hour"}}, "text:123:45"},
      {R"({"t":"12:5"})", {{"responsePath", "t"}, {"valuePart", "minute"}}, "text:12:5"},
      {R"({"t":"12:30"})", {{"responsePath", "t"}, {"valuePart", "full"}}, "text:12:30"},
  });
}

TEST(NetworkIoResponseParser, Casts) {
  // Building the sample with dump() escapes the text properly, and the value arrives as a JSON
  // string, so the cast has to read it from its characters.
  const auto cast = [](const std::string& text, const char* to) {
    return shown(parse(Json{{"v", text}}.dump(), {{"responsePath", "v"}, {"castValueTo", to}}));
  };
  // Number takes "NaN" and "Infinity" in that spelling but neither "inf" nor hex, while Integer
  // does take hex. A fraction is rounded with halves away from zero: 21.5 gives 22 and -2.5 gives
  // -3. The largest 64-bit integer must be read directly, because as a double it would round up to
  // 2^63 and no longer fit. Boolean ignores case and outer blanks and knows only true, false, 1
  // and 0. String keeps the blanks, and an unknown target such as "Date" leaves the text as it is.
  const struct {
    const char* text;
    const char* to;
    const char* expected;
  } cases[] = {
      {"21.5", "Number", "real:21.5"},
      {" -3e2 ", "Number", "real:-300.0"},
      {"+.5", "Number", "real:0.5"},
      {"NaN", "Number", "real:NaN"},
      {"-Infinity", "Number", "real:-Infinity"},
      {"1,5", "Number", "error:Value is not a valid decimal number."},
      {"0x10", "Number", "error:Value is not a valid decimal number."},
      {"inf", "Number", "error:Value is not a valid decimal number."},
      {"", "Number", "error:Value is not a valid decimal number."},
      {"42", "Integer", "int:42"},
      {" -7 ", "Integer", "int:-7"},
      {"0x1F", "Integer", "int:31"},
      {"-0x10", "Integer", "int:-16"},
      {"21.5", "Integer", "int:22"},
      {"-2.5", "Integer", "int:-3"},
      {"2.4", "Integer", "int:2"},
      {"9223372036854775807", "Integer", "int:9223372036854775807"},
      {"1e30", "Integer", "error:The number 1e30 does not fit in an integer."},
      {"NaN", "Integer", "error:The number NaN does not fit in an integer."},
      {"twelve", "Integer", "error:Value is not a valid integer."},
      {" TRUE ", "Boolean", "bool:true"},
      {"1", "Boolean", "bool:true"},
      {"False", "Boolean", "bool:false"},
      {"0", "Boolean", "bool:false"},
      {"yes", "Boolean", "error:Value is not a valid boolean."},
      {" as is ", "String", "text: as is "},
      {"x", "Date", "text:x"},
  };
  for (const auto& c : cases) EXPECT_EQ(cast(c.text, c.to), c.expected) << c.text << " as " << c.to;
  // Beyond the range of a real, the magnitude of the whole text decides: too small reads as zero, too
  // large as an infinity, wherever the digits stand and whatever the sign of the exponent.
  const std::string zeros(400, '0');
  // A double reaches from about 5e-324 to 1.8e308. With 400 zeros, "0.…1" is 1e-401, and its e5
  // only raises it to 1e-396, still zero. In the same way "1…e-1" is 1e399, still infinite despite
  // the negative exponent. The sign survives in -0.0 and -Infinity. In the last case the exponent
  // itself does not fit in 64 bits, so it can't simply be read as an integer.
  const struct {
    std::string text;
    const char* to;
    const char* expected;
  } outOfRange[] = {
      {"0." + zeros + "1", "Number", "real:0.0"},
      {"-0." + zeros + "1", "Number", "real:-0.0"},
      {"0." + zeros + "1", "Integer", "int:0"},
      {"0." + zeros + "1e5", "Number", "real:0.0"},
      {"1" + zeros, "Number", "real:Infinity"},
      {"1" + zeros + "e-1", "Number", "real:Infinity"},
      {"-1" + zeros + "e-1", "Number", "real:-Infinity"},
      {"1e-400", "Number", "real:0.0"},
      {"1e400", "Number", "real:Infinity"},
      {"0.001e-99999999999999999999", "Number", "real:0.0"},
  };
  for (const auto& c : outOfRange) EXPECT_EQ(cast(c.text, c.to), c.expected) << c.text << " as " << c.to;
  // A JSON number cast to a number keeps its kind on the way: 21 reads 21.0, 21.5 reads 21.5.
  EXPECT_EQ(shown(parse(R"({"v":21})", {{"responsePath", "v"}, {"castValueTo", "Number"}})), "real:21.0");
  EXPECT_EQ(shown(parse(R"({"v":21.5})", {{"responsePath", "v"}, {"castValueTo", "Number"}})), "real:21.5");
}

}  // namespace network_io_response_parser_test
