/*
 * Checks the conversions between colour text and Color: two hex readers, a reader of
 * comma-separated numbers and the hex writer. The readers take an optional text and give no colour
 * for a missing or malformed one. Their results are compared as packed ARGB values, with full
 * alpha added by the reader.
 */
#include <gtest/gtest.h>

#include "utils/ColorText.h"

namespace color_text_test {

using namespace orbisane;

namespace {
// Turns an optional colour into an optional number, so that "no colour" can be compared like a
// value.
std::optional<std::uint32_t> argbOf(const std::optional<Color>& c) {
  return c ? std::optional<std::uint32_t>(c->argb()) : std::nullopt;
}
}  // namespace

TEST(ColorText, ThemeHexReader) {
  struct Case {
    std::optional<std::string_view> text;
    std::optional<std::uint32_t> argb;
  };
  // One hash is dropped wherever it stands, so 12#3456 and 123456# both read as 123456, while
  // ##123456 keeps a hash and fails. After trimming, exactly six hex digits must remain.
  const Case cases[] = {
      {"#1e1e22", 0xFF1E1E22},      {"1E1E22", 0xFF1E1E22},     {"  #1E1E22 \t", 0xFF1E1E22},
      {"12#3456", 0xFF123456},      {"#FFF", std::nullopt},     {"", std::nullopt},
      {std::nullopt, std::nullopt}, {"##123456", std::nullopt}, {"0x1234", std::nullopt},
      {"#12345g", std::nullopt},    {"#+12345", std::nullopt},  {"#1234567", std::nullopt},
      {"#11223344", std::nullopt},  {"123456#", 0xFF123456},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(argbOf(parseHexColor(c.text)), c.argb) << (c.text ? std::string(*c.text) : "none");
  }
}

TEST(ColorText, HexWriter) {
  EXPECT_EQ(hexOfColor(Color::fromRgb(10, 11, 12)), "#0A0B0C");
  EXPECT_EQ(hexOfColor(*parseHexColor("#a1b2c3")), "#A1B2C3");
  // The alpha of 40 is not written.
  EXPECT_EQ(hexOfColor(Color::fromRgb(255, 0, 128, 40)), "#FF0080");
  EXPECT_EQ(hexOfColor(Color{0.5, 0.0, 1.0, 1.0}), "#8000FF");  // 127.5 rounds half away from zero
}

TEST(ColorText, ObjectHexReaderDropsOnlyALeadingHash) {
  struct Case {
    std::optional<std::string_view> text;
    std::optional<std::uint32_t> argb;
  };
  // Here 12#3456 fails, unlike in the theme reader.
  const Case cases[] = {
      {"#3a7bd5", 0xFF3A7BD5},    {"3a7bd5", 0xFF3A7BD5},       {" #3A7BD5 ", 0xFF3A7BD5},
      {"#3a7bd", std::nullopt},   {"#3a7bd5ff", std::nullopt},  {"12#3456", std::nullopt},
      {"##123456", std::nullopt}, {std::nullopt, std::nullopt}, {"#-12345", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(argbOf(object_colors::parseHexColor(c.text)), c.argb)
        << (c.text ? std::string(*c.text) : "none");
  }
}

TEST(ColorText, CommaReader) {
  struct Case {
    std::optional<std::string_view> text;
    std::optional<std::uint32_t> argb;
  };
  // Spaces around each number are allowed, but there must be exactly three whole numbers from 0 to
  // 255.
  const Case cases[] = {
      {"255,255,255", 0xFFFFFFFF}, {"255, 255, 255", 0xFFFFFFFF}, {" 1 ,2, 3 ", 0xFF010203},
      {"256,0,0", std::nullopt},   {"1,2", std::nullopt},         {"1,2,3,4", std::nullopt},
      {"#ffffff", std::nullopt},   {"1,,3", std::nullopt},        {"-1,2,3", std::nullopt},
      {"1.5,2,3", std::nullopt},   {std::nullopt, std::nullopt},  {"", std::nullopt},
      {"0,0,0", 0xFF000000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(argbOf(object_colors::parseRgb(c.text)), c.argb) << (c.text ? std::string(*c.text) : "none");
  }
}

}  // namespace color_text_test
