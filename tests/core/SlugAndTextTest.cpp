/*
 * Checks the text helpers with fixed inputs: how a label becomes a slug, how blanks are trimmed,
 * how ASCII and Unicode lower-casing differ, and how a count is joined with its noun. The larger
 * sets run as tables of input and expected output, where a row that fails prints its input. The
 * tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "utils/CountedNoun.h"
#include "utils/Slug.h"
#include "utils/Text.h"

namespace slug_and_text_test {

using namespace orbisane;

TEST(Slug, Table) {
  struct Case {
    const char* text;
    const char* slug;
  };
  // A run of characters other than ASCII letters and digits becomes one underscore, and none is
  // left at either end: "Tank #2 (North)" gives tank_2_north. Underscores in the input count as
  // such a run, so "___" ends up empty.
  const Case cases[] = {
      {"Battery Voltage", "battery_voltage"},
      {"  Motor RPM (x10)  ", "motor_rpm_x10"},
      {"SOC %", "soc"},
      {"Température °C", "temp_rature_c"},
      {"___", ""},
      {"Main Meter", "main_meter"},
      {"Tank #2 (North)", "tank_2_north"},
      {"Ölstand", "lstand"},
      {"already_slug_9", "already_slug_9"},
      {"\xE2\x84\xAA"
       "elvin",
       "kelvin"},                        // KELVIN SIGN lower-cases to k
      {"\xC4\xB0stanbul", "i_stanbul"},  // capital I with dot: i and a combining mark
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(slug(c.text), c.slug) << c.text;
  // The fallback is taken when nothing is left of the text, here two spaces; "x" has a slug of its
  // own and ignores it.
  EXPECT_EQ(slug("  ", "value"), "value");
  EXPECT_EQ(slug("x", "value"), "x");
}

TEST(Text, TrimRemovesAsciiAndUnicodeBlanks) {
  EXPECT_EQ(text::trim("  a b \t\n"), "a b");
  EXPECT_EQ(text::trim("\xC2\xA0"
                       "x"
                       "\xE3\x80\x80"),
            "x");  // no-break and ideographic spaces
  EXPECT_EQ(text::trim(""), "");
  EXPECT_EQ(text::trim(" \t "), "");
  // é takes two bytes in UTF-8, and both must stay when the space after them goes.
  EXPECT_EQ(text::trim("é "), "é");
}

TEST(Text, CaseAndEnds) {
  EXPECT_EQ(text::toLowerAscii("AbC-Ü"), "abc-Ü");
  EXPECT_TRUE(text::endsWithIgnoringAsciiCase("House.ORBIX", ".orbix"));
  EXPECT_FALSE(text::endsWithIgnoringAsciiCase("x", ".orbix"));
  EXPECT_TRUE(text::startsWith("object-1", "object-"));
}

TEST(Text, ToLowerCase) {
  struct Case {
    const char* text;
    const char* lower;
  };
  const Case cases[] = {
      {"Photo.PNG", "photo.png"},
      {"ÄÖÜ ÀÉÎ Ç Ø Þ", "äöü àéî ç ø þ"},
      {"× ß ÿ", "× ß ÿ"},  // no capital: unchanged
      {"ŁÓDŹ Ÿ", "łódź ÿ"},
      {"ΑΘΉΝΑ", "αθήνα"},
      {"МОСКВА Ёж", "москва ёж"},
      {"الإضاءة 12", "الإضاءة 12"},
      {"ȘCOALĂ ȚARĂ", "școală țară"},  // Romanian
      {"TRƯỜNG HỌC", "trường học"},    // Vietnamese
      {"ƏLİ", "əli"},                  // Azerbaijani; the dotted capital İ becomes i
      {"ӘЛЕМ ҰЛЫ", "әлем ұлы"},        // Kazakh
      {"STRAẞE", "straße"},
      {"ᲡᲐᲮᲚᲘ", "სახლი"},  // Georgian capitals
      {"ＨＡＬＬ", "ｈａｌｌ"},      // full-width forms
      {"𐐀𐐁", "𐐨𐐩"},                  // beyond U+FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(text::toLowerCase(c.text), c.lower) << c.text;
}

TEST(Text, ACountTakesItsNounInTheNumberItNeeds) {
  EXPECT_EQ(text::counted(0, "point", "points"), "0 points");
  EXPECT_EQ(text::counted(1, "point", "points"), "1 point");
  EXPECT_EQ(text::counted(2, "device", "devices"), "2 devices");
}

}  // namespace slug_and_text_test
