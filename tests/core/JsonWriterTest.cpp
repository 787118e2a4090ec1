#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "utils/JsonWriter.h"

namespace json_writer_test {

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
  EXPECT_TRUE(Json::accept(JsonWriter::indented(value)));
}

// Texts are scanned eight bytes at a time while every byte stands as it is. Each byte value, and each
// whole or broken multi-byte sequence, at every place of a word, also straddling two words and at the
// very end of the text, must come out as dump writes it.
TEST(JsonWriter, TextsMatchDumpWhereverTheirSpecialBytesStand) {
  const auto hexOf = [](const std::string& bytes) {
    std::string hex;
    for (const unsigned char c : bytes)
      hex += "0123456789ABCDEF"[c >> 4] + std::string(1, "0123456789ABCDEF"[c & 15]) + " ";
    return hex;
  };
  std::vector<std::string> specials;
  for (int byte = 0; byte < 256; ++byte) specials.emplace_back(1, static_cast<char>(byte));
  const char* sequences[] = {
      "\xC3\xA9",          // é
      "\xE2\x82\xAC",      // €
      "\xF0\x9D\x84\x9E",  // 𝄞
      "\xC3",              // a lead byte without its continuation
      "\xE2\x82",          // a three-byte sequence cut short
      "\xC0\x80",          // an overlong form
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // beyond U+10FFFF
      "\x80\x80",          // continuations without a lead byte
      "\\\"\n",            // escapes side by side
      "\xC3\xA9\"",        // a sequence then an escape
  };
  specials.insert(specials.end(), std::begin(sequences), std::end(sequences));
  for (const std::string& special : specials) {
    for (std::size_t before = 0; before <= 17; ++before) {
      for (const std::size_t after : {0, 1, 6, 7, 8, 9, 16}) {
        const std::string text = std::string(before, 'a') + special + std::string(after, 'Z');
        const Json value(text);
        ASSERT_EQ(JsonWriter::indented(value), value.dump(2, ' ', false, Json::error_handler_t::replace))
            << "plain bytes before: " << before << ", after: " << after
            << ", special bytes: " << hexOf(special);
      }
    }
  }
}

// Whole numbers below 10^15 take a short way; on both sides of that line and at the edges of the
// whole numbers the text is dump's.
TEST(JsonWriter, RealsNearTheShortWayMatchDump) {
  const double reals[] = {0.0,
                          -0.0,
                          1.0,
                          -1.0,
                          0.5,
                          -0.5,
                          96.0,
                          1200.0,
                          1e14,
                          999999999999999.0,
                          -999999999999999.0,
                          1e15,
                          -1e15,
                          1e15 + 2,
                          4503599627370495.5,
                          9007199254740993.0,
                          1e16,
                          123456.000001,
                          1e-300,
                          -2.5e-7,
                          0.1,
                          2.0e300,
                          9.223372036854775807e18,
                          -9.223372036854775808e18};
  for (const double real : reals) {
    const Json value = Json::array({real, Json::object({{"r", real}})});
    EXPECT_EQ(JsonWriter::indented(value), value.dump(2)) << real;
  }
}

TEST(JsonWriter, NonFiniteRealsBecomeNull) {
  const Json value = Json::array({std::nan(""), INFINITY});
  EXPECT_EQ(JsonWriter::indented(value), "[\n  null,\n  null\n]");
}

// A document streamed piece by piece is the text of the same document written whole, at any depth,
// with empty objects and arrays, and with a drain taking chunks out on the way.
TEST(JsonStream, StreamedDocumentMatchesTheWholeValue) {
  const Json nested = Json::parse(R"({"deep":[1,{"x":"y\n"}],"none":{}})");
  struct Case {
    const char* what;
    std::function<void(JsonStream&)> stream;
    Json whole;
  };
  const Case cases[] = {
      {"empty object",
       [](JsonStream& s) {
         s.beginObject();
         s.end();
       },
       Json::object()},
      {"empty array",
       [](JsonStream& s) {
         s.beginArray();
         s.end();
       },
       Json::array()},
      {"members of every kind",
       [&](JsonStream& s) {
         s.beginObject();
         s.key("text");
         s.string("Café \"q\"\t𝄞");
         s.key("real");
         s.real(96);
         s.key("value");
         s.value(nested);
         s.key("list");
         s.beginArray();
         s.real(0.1);
         s.beginObject();
         s.end();
         s.beginArray();
         s.string("a");
         s.end();
         s.value(nested);
         s.end();
         s.key("empty list");
         s.beginArray();
         s.end();
         s.end();
       },
       Json{{"text", "Café \"q\"\t𝄞"},
            {"real", 96.0},
            {"value", nested},
            {"list", Json::array({0.1, Json::object(), Json::array({"a"}), nested})},
            {"empty list", Json::array()}}},
      {"a whole value alone", [&](JsonStream& s) { s.value(nested); }, nested},
  };
  for (const Case& c : cases) {
    for (int depth : {0, 1, 3}) {
      std::string whole = "X";
      JsonWriter::appendIndented(whole, c.whole, depth);
      std::string streamed = "X";
      JsonStream stream(streamed, depth);
      c.stream(stream);
      EXPECT_EQ(streamed, whole) << c.what << " at depth " << depth;
    }
  }
}

TEST(JsonStream, DrainTakesChunksAndTheirSumIsTheDocument) {
  Json list = Json::array();
  for (int n = 0; n < 12000; ++n) list.push_back({{"n", n}, {"text", std::string(200, 't')}});
  std::string drained;
  int chunks = 0;
  std::string out;
  JsonStream stream(out, 0, [&](std::string& buffer) {
    EXPECT_GE(buffer.size(), JsonStream::kChunkSize);
    drained += buffer;
    buffer.clear();
    ++chunks;
  });
  stream.beginObject();
  stream.key("list");
  stream.value(list);
  stream.end();
  EXPECT_GT(chunks, 1);
  EXPECT_EQ(drained + out, Json({{"list", list}}).dump(2));
}

}  // namespace json_writer_test
