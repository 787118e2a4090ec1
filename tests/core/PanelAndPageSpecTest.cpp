/*
 * Checks how panel and page records are read from JSON and written back. The tests build a record
 * from a short literal or by copying with changed fields, then compare getters or the dumped text,
 * so key order counts as well as values.
 */
#include <gtest/gtest.h>

#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "utils/JsonRead.h"

namespace panel_and_page_spec_test {

using namespace orbisane;

// The two picture keys are written as null when unset, while the three colour keys are left out
// altogether.
TEST(PanelSpec, DefaultsAndWriterOrderWithoutColours) {
  const PanelSpec p = PanelSpec::fromJson(Json::parse(R"({"id":"panel-1","name":"Hall"})"));
  EXPECT_EQ(
      p.toJson().dump(),
      R"({"id":"panel-1","name":"Hall","fontType":"Georgia Bold","fontSize":16,"pictureLabel":null,"pictureAssetPath":null,"scale":100,"resolutionProfile":"balanced","orientation":"landscape","theme":"dark"})");
}

TEST(PanelSpec, RoundTripWithColoursAndPicture) {
  const char* text =
      R"({"id":"p","name":"N","fontType":"Arial","fontSize":20,"pictureLabel":"Logo","pictureAssetPath":"custom:1","scale":450,"resolutionProfile":"wide-16-9","orientation":"portrait","theme":"custom","canvasColor":"#101010","headerColor":"#202020","fontColor":"#FFFFFF"})";
  const PanelSpec p = PanelSpec::fromJson(Json::parse(text));
  EXPECT_EQ(p.scale(), 450);  // the panel scale is not clamped
  EXPECT_EQ(p.toJson().dump(), text);
}

// Fractions are cut off, not rounded to nearest: 15.9 gives 15 and 99.99 gives 99.
TEST(PanelSpec, IntegersDropFractions) {
  const PanelSpec p = PanelSpec::fromJson(Json::parse(R"({"fontSize":15.9,"scale":99.99})"));
  EXPECT_EQ(p.fontSize(), 15);
  EXPECT_EQ(p.scale(), 99);
}

// Text is not converted to a number, nor a number to text, even where the value would make sense.
TEST(PanelSpec, WrongKindsFail) {
  EXPECT_THROW(PanelSpec::fromJson(Json::parse(R"({"fontSize":"16"})")), JsonTypeError);
  EXPECT_THROW(PanelSpec::fromJson(Json::parse(R"({"canvasColor":1})")), JsonTypeError);
}

TEST(PanelSpec, CopyWithReplacesGivenColoursAndKeepsTheRest) {
  PanelSpec p;
  p = p.with(&PanelSpec::canvasColor, "#111111");
  p = p.with(&PanelSpec::fontColor, "#333333");
  // The arguments are theme, canvas, header and font colour; std::nullopt keeps the colour the
  // panel already has.
  const PanelSpec c = p.copyWith("white", std::nullopt, std::string("#222222"), std::nullopt);
  EXPECT_EQ(c.theme(), "white");
  EXPECT_EQ(c.canvasColor(), "#111111");
  EXPECT_EQ(c.headerColor(), "#222222");
  EXPECT_EQ(c.fontColor(), "#333333");
  EXPECT_EQ(c.fontType(), p.fontType());
}

TEST(PageSpec, ReadsClampsAndWritesAllEightKeys) {
  struct Case {
    const char* json;
    int popupSizePercent;
  };
  // Unlike the panel scale, this value is held within 30 to 100, so 10 becomes 30 and 250 becomes
  // 100; a missing key gives 70.
  for (const Case& c : {Case{R"({"popupSizePercent":10})", 30}, Case{R"({"popupSizePercent":250})", 100},
                        Case{R"({})", 70}, Case{R"({"popupSizePercent":55.7})", 55}}) {
    EXPECT_EQ(PageSpec::fromJson(Json::parse(c.json)).popupSizePercent(), c.popupSizePercent) << c.json;
  }
  const PageSpec p = PageSpec::fromJson(
      Json::parse(R"({"id":"page-1","panelId":"panel-1","name":"Home","index":2.9,"isPopup":true})"));
  EXPECT_EQ(
      p.toJson().dump(),
      R"({"id":"page-1","panelId":"panel-1","name":"Home","fontType":"Arial Bold","fontSize":16,"index":2,"isPopup":true,"popupSizePercent":70})");
  EXPECT_THROW(PageSpec::fromJson(Json::parse(R"({"isPopup":"yes"})")), JsonTypeError);
}

}  // namespace panel_and_page_spec_test
