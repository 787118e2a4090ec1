/*
 * Checks the drawn watering panel in two layers. The zone layout functions are called with plain
 * numbers, for how many columns and rows the zones take, how large the cards are and how far they
 * shrink. The panel itself is run through a recorder that returns the drawn texts with their
 * position, size and colour, or a rendered image. wateringRun() builds the input for those runs
 * from a switch, a zone count and a scale, so tests differ only in these and in the box they draw
 * into.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "RecordedPreview.h"
#include "views/previews/WateringPanelPreview.h"
#include "views/previews/WateringZoneLayout.h"

namespace watering_panel_preview_test {

using namespace orbisane;
using namespace orbisane::testing;
using namespace orbisane::views::previews;

namespace {

// Zones are numbered from 1 and each gets its own time, 5 minutes times its number. Zone 12
// therefore shows "60 mins", and a row drawn with another zone's time is noticed.
Json zonesJson(int count) {
  Json zones = Json::array();
  for (int i = 1; i <= count; ++i)
    zones.push_back(
        {{"id", "zone-" + std::to_string(i)}, {"name", "Zone " + std::to_string(i)}, {"defaultTime", 5 * i}});
  return zones;
}

// The canvas is larger than the boxes the tests draw into. A test that samples pixels sets it to
// the size of its box.
PreviewRun wateringRun(bool enabled, int zoneCount, double scale = 1) {
  PreviewRun run;
  // The object's own properties play no part.
  run.object = objectOf("irrigation-panel", {{"protocol", "Internal"}, {"textColor", "105,113,122"}});
  run.engines.wateringManager =
      WateringManagerSettings::fromJson({{"enabled", enabled}, {"zones", zonesJson(zoneCount)}});
  run.scale = scale;
  run.canvas = QSize(1400, 1000);
  return run;
}

const QColor kGreen(0x52, 0xC4, 0x1A);
const QColor kBlue(0x18, 0x90, 0xFF);
const QColor kRed(0xF5, 0x22, 0x2D);

}  // namespace

TEST(WateringZoneLayout, ColumnsByHeightWithinTheWidth) {
  struct Case {
    const char* name;
    int zones;
    double width;
    double height;
    double scale;
    WateringZoneColumns columns;
  };
  // The expected pair is columns, then rows. A row is 59 high at scale 1, so 236 gives 4 rows and
  // twelve zones need 3 columns. Five zones in 118 give 2 rows and, rounded up, 3 columns. A
  // height of 59 asks for twelve columns, but 556 has room for 3, so the rows grow to 4. A height
  // of 100 counts as two rows, and no height still counts as one.
  const Case cases[] = {
      {"twelve in four rows of three columns", 12, 556, 236, 1, {3, 4}},
      {"one zone", 1, 556, 236, 1, {1, 1}},
      {"one row high: as many columns as fit", 12, 556, 59, 1, {3, 4}},
      {"taller than all zones: one column", 12, 556, 800, 1, {1, 12}},
      {"narrower than one column", 12, 100, 59, 1, {1, 12}},
      {"two rows of five", 5, 1000, 118, 1, {3, 2}},
      {"seven in three rows", 7, 1000, 177, 1, {3, 3}},
      {"fewer columns than asked for", 10, 2000, 100, 1, {5, 2}},
      {"no height", 4, 2000, 0, 1, {4, 1}},
      {"scaled twice", 12, 1112, 472, 2, {3, 4}},
      {"scaled half", 12, 278, 118, 0.5, {3, 4}},
      {"no zones", 0, 556, 236, 1, {0, 0}},
  };
  for (const Case& c : cases) {
    // Width and height are in scaled pixels, so doubling both together with the scale must give
    // the same columns, as 1112 by 472 at scale 2 does.
    EXPECT_EQ(wateringZoneColumns(c.zones, c.width, c.height, c.scale), c.columns) << c.name;
  }
}

TEST(WateringZoneLayout, CardsShareTheWidthAndShrinkToTheHeight) {
  const WateringZoneCards fits = wateringZoneCards(12, {556, 236}, 1, 50);
  ASSERT_EQ(fits.cards.size(), 3u);
  // Two gaps of 8 between three cards leave 540, so each card is 180 wide and they start at 0, 188
  // and 376.
  const double width = (556 - 2 * 8) / 3.0;
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(fits.cards[i].left(), i * (width + 8));
    EXPECT_DOUBLE_EQ(fits.cards[i].width(), width);
    EXPECT_DOUBLE_EQ(fits.cards[i].height(), 4 * 50 + 3);  // four rows and three lines between
  }
  EXPECT_DOUBLE_EQ(fits.fit, 1);

  // Seven zones in columns of three: the last card holds one row.
  const WateringZoneCards uneven = wateringZoneCards(7, {1000, 177}, 1, 50);
  ASSERT_EQ(uneven.cards.size(), 3u);
  // Seven zones fill the columns as 3, 3 and 1, and a single row has no separating line, so the
  // height is 50 and not 51.
  EXPECT_DOUBLE_EQ(uneven.cards[2].height(), 50);
  EXPECT_DOUBLE_EQ(uneven.fit, 1);

  // Too tall for the area: shrunk to fit, never cut into a scroll.
  const WateringZoneCards shrunk = wateringZoneCards(12, {100, 59}, 1, 50);
  ASSERT_EQ(shrunk.cards.size(), 1u);
  // One column holds twelve rows of 50 and eleven lines, 611 in all, for a height of 59. The
  // factor is about 0.097.
  EXPECT_DOUBLE_EQ(shrunk.fit, 59 / (12 * 50.0 + 11));

  // An empty list gives no cards at all.
  EXPECT_TRUE(wateringZoneCards(0, {556, 236}, 1, 50).cards.empty());
}

TEST(WateringPanelPreview, TextsFollowTheManagersSwitch) {
  struct Case {
    bool enabled;
    const char* toggle;
    const char* otherToggle;
    const char* status;
  };
  // The button names what a press would do and the status names what holds now, so the two words
  // are opposites: "Disable" stands beside "ENABLED".
  const Case cases[] = {{true, "Disable", "Enable", "ENABLED"}, {false, "Enable", "Disable", "DISABLED"}};
  for (const Case& c : cases) {
    EXPECT_EQ(wateringToggleCaption(c.enabled), c.toggle);
    EXPECT_EQ(wateringScheduleStatus(c.enabled), c.status);
    const auto texts = wateringRun(c.enabled, 2).texts(QRectF(0, 0, 900, 600));
    const RecordedText* toggle = findText(texts, c.toggle);
    ASSERT_NE(toggle, nullptr) << c.toggle;
    EXPECT_TRUE(near(toggle->color, kBlue, 0));
    // The lookup has to match whole texts with their case. The zone cards draw "Enabled", which
    // contains the "Enable" that must be absent here.
    EXPECT_EQ(findText(texts, c.otherToggle), nullptr);
    const RecordedText* status = findText(texts, c.status);
    ASSERT_NE(status, nullptr) << c.status;
    EXPECT_TRUE(near(status->color, kGreen, 0)) << "the status is green either way";
    EXPECT_EQ(status->weight, 700);
    EXPECT_EQ(status->family, "Roboto");
  }
}

TEST(WateringPanelPreview, FixedTextsOfThePicture) {
  const auto texts = wateringRun(true, 1).texts(QRectF(0, 0, 900, 600));
  const QStringList all = textsOf(texts);
  // The labels ending in a space are matched exactly, so the space before the value is part of
  // what is checked.
  for (const char* text :
       {"Next Schedule", "Main schedule", "Starts at 09:30", "Watering history of last week", "Stop All",
        "Watering schedule: ", "Pump feedback: ", "PUMP IS OFF", "Rain detection: ", "No rain", "Schedule",
        "Edit Schedule", "09:30 - 20 mins - Every day", "Start", "Zones"}) {
    EXPECT_TRUE(all.contains(text)) << text;
  }
  // The schedule's name is drawn in two places, which contains() above cannot tell from one.
  EXPECT_EQ(all.count("Main schedule"), 2);
  EXPECT_TRUE(near(findText(texts, "Stop All")->color, kRed, 0));
  EXPECT_TRUE(near(findText(texts, "PUMP IS OFF")->color, kGreen, 0));
  EXPECT_TRUE(near(findText(texts, "No rain")->color, kGreen, 0));
  EXPECT_TRUE(near(findText(texts, "Edit Schedule")->color, kBlue, 0));
  EXPECT_TRUE(near(findText(texts, "Start")->color, kBlue, 0));
}

TEST(WateringPanelPreview, SizesScaleWithTheStage) {
  struct Case {
    const char* text;
    double pixels;
  };
  const Case cases[] = {{"Zones", 20},  {"Next Schedule", 10}, {"Stop All", 11}, {"No rain", 11},
                        {"Zone 1", 14}, {"5 mins", 12},        {"Enabled", 11}};
  for (const double scale : {0.5, 1.0, 1.5}) {
    // The box grows with the scale, so the layout stays the same and only the sizes change: the 20
    // pixels of "Zones" become 10 at 0.5 and 30 at 1.5. A single zone has room enough that its 14
    // pixel name is not shrunk.
    const auto texts = wateringRun(true, 1, scale).texts(QRectF(0, 0, 900 * scale, 600 * scale));
    for (const Case& c : cases) {
      const RecordedText* text = findText(texts, c.text);
      ASSERT_NE(text, nullptr) << c.text;
      EXPECT_NEAR(text->pixels, c.pixels * scale, 0.05) << c.text << " at " << scale;
    }
  }
}

TEST(WateringPanelPreview, TwelveZonesInThreeColumnsOfFour) {
  // 818 wide leaves a zone area 556 wide: three columns; low enough that the height asks for more.
  const auto texts = wateringRun(true, 12).texts(QRectF(0, 0, 818, 360));
  // Rounding the left edge puts names of one column under one key despite tiny differences, and
  // the map's order then walks the columns from left to right. The pointers lead into texts, which
  // must stay alive and unchanged.
  std::map<int, std::vector<const RecordedText*>> columns;  // by left edge
  for (int i = 1; i <= 12; ++i) {
    const RecordedText* name = findText(texts, QString("Zone %1").arg(i));
    ASSERT_NE(name, nullptr) << i;
    columns[qRound(name->origin.x())].push_back(name);
    EXPECT_TRUE(findText(texts, QString("%1 mins").arg(5 * i)) != nullptr) << i;
  }
  ASSERT_EQ(columns.size(), 3u);
  int zone = 1;
  for (const auto& [left, names] : columns) {
    ASSERT_EQ(names.size(), 4u);
    for (std::size_t row = 0; row < names.size(); ++row, ++zone) {
      // The zone number runs on from one column to the next, so zones 1 to 4 must fill the first
      // column from top to bottom before zone 5 starts the second.
      EXPECT_EQ(names[row]->text, QString("Zone %1").arg(zone));
      if (row > 0) {
        EXPECT_GT(names[row]->origin.y(), names[row - 1]->origin.y());
      }
    }
  }
  EXPECT_EQ(textsOf(texts).count("Enabled"), 12);
}

TEST(WateringPanelPreview, ZonesThatDoNotFitAreShrunk) {
  const QRectF box(0, 0, 420, 330);  // one narrow column, little height
  const auto texts = wateringRun(true, 12).texts(box);
  const RecordedText* last = findText(texts, "Zone 12");
  ASSERT_NE(last, nullptr);
  // An unshrunk name is 14 pixels high; the half pixel of margin keeps a rounding difference from
  // passing as shrinking.
  EXPECT_LT(last->pixels, 14 - 0.5);
  EXPECT_LT(last->origin.y(), box.bottom());
  // One factor applies to the whole list, so the first and last names have the same size.
  EXPECT_NEAR(findText(texts, "Zone 1")->pixels, last->pixels, 1e-9);
}

TEST(WateringPanelPreview, NoZonesShowsTheEmptyCard) {
  const auto texts = wateringRun(false, 0).texts(QRectF(0, 0, 900, 600));
  const RecordedText* empty = findText(texts, "No zones configured.");
  ASSERT_NE(empty, nullptr);
  EXPECT_NEAR(empty->pixels, 12, 0.05);
  // "Enabled" is what a zone row draws, so its absence shows that no row is left beside the empty
  // card.
  EXPECT_EQ(findText(texts, "Enabled"), nullptr);
}

TEST(WateringPanelPreview, PanelColoursAndCards) {
  PreviewRun run = wateringRun(true, 3);
  // The canvas is made as large as the box, so that both sampled corners lie in the panel's outer
  // margin.
  run.canvas = QSize(900, 600);
  const QImage image = run.image(QRectF(0, 0, 900, 600));
  EXPECT_EQ(image.pixelColor(4, 4).rgb(), QColor(0xEF, 0xEF, 0xEF).rgb());
  EXPECT_EQ(image.pixelColor(896, 596).rgb(), QColor(0xEF, 0xEF, 0xEF).rgb());
  // The zone card lies at the right column's left edge: white just inside it, near the bottom of
  // the first row.
  const auto texts = run.texts(QRectF(0, 0, 900, 600));
  const RecordedText* zone = findText(texts, "Zone 1");
  ASSERT_NE(zone, nullptr);
  // The sample point is taken from the recorded position of the name: 6 pixels to its left is
  // still inside the card but clear of the letters.
  EXPECT_EQ(image.pixelColor(qRound(zone->origin.x()) - 6, qRound(zone->origin.y())).rgb(),
            QColor(Qt::white).rgb());
}

}  // namespace watering_panel_preview_test
