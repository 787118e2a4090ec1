/*
 * Pins the built-in clipart catalogue and the lookups around it to exact values: counts, order,
 * ids, names, files and categories. Most tests read the one table behind builtInClipart(), either
 * walking through it or looking up single entries by id or name. Tests that also concern the
 * user's images first fill CustomClipartLibrary through add or replace. That library is reached
 * through static calls and so outlives a test, which is why the fixture empties it on both sides.
 * Totals such as 193 occur in several tests, so adding or removing an entry means changing them
 * together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "models/ClipartCatalogue.h"
#include "models/CustomClipartLibrary.h"

namespace clipart_catalogue_test {

using namespace orbisane;

namespace {

// Fixed argument for CustomClipartLibrary::add, so that each run passes the same value. Two images
// added with it in one test must still get different ids, as IdForName checks. The same digits
// stand in the custom id that AssetInfoForId looks up.
constexpr std::int64_t kNow = 1734180000000000;

// Every test starts and ends with an empty custom library.
class ClipartCatalogueTest : public ::testing::Test {
 protected:
  // The library is static state, so images left in it would carry over to the next test in the
  // same process. A leftover named like a case that expects nullopt could then be found by
  // clipartIdForName and fail a test that is itself correct.
  void SetUp() override { CustomClipartLibrary::replace(nullptr); }
  void TearDown() override { CustomClipartLibrary::replace(nullptr); }
};

}  // namespace

TEST_F(ClipartCatalogueTest, CountsPerSection) {
  std::map<std::string_view, int> counts;
  int png = 0;
  int svg = 0;
  for (const ClipartEntry& entry : builtInClipart()) {
    // A missing counter is created as 0, so the first entry of a category brings it to 1.
    ++counts[entry.category];
    // ends_with gives a bool, which adds 1 or 0. Since 163 + 30 = 193, the two totals together
    // also show that no entry has another file ending.
    png += entry.file.ends_with(".png");
    svg += entry.file.ends_with(".svg");
  }
  const std::map<std::string_view, int> expected = {
      {"Security", 21}, {"Climate", 40}, {"Awnings", 18}, {"Scenes", 13},
      {"Lights", 31},   {"Gauges", 38},  {"Other", 32},
  };
  // Comparing whole maps also catches a category that is missing, extra or spelt differently, not
  // just a wrong count.
  EXPECT_EQ(counts, expected);
  // The section counts add up to the same total: 21 + 40 + 18 + 13 + 31 + 38 + 32 = 193.
  EXPECT_EQ(builtInClipart().size(), 193u);
  EXPECT_EQ(png, 163);
  EXPECT_EQ(svg, 30);
}

TEST_F(ClipartCatalogueTest, CatalogueOrderRunsThroughTheSectionsWithTheStagedGaugesLast) {
  // Each run of one category, in order, with its length.
  std::vector<std::pair<std::string_view, int>> runs;
  for (const ClipartEntry& entry : builtInClipart()) {
    // A run opens with length 0 when the category differs from that of the last run, and the next
    // line counts the entry itself. A category that comes back later therefore opens a second run
    // instead of adding to its first.
    if (runs.empty() || runs.back().first != entry.category) runs.emplace_back(entry.category, 0);
    ++runs.back().second;
  }
  // Gauges stands here twice, 26 entries before Other and 12 after it, which makes the 38 that
  // CountsPerSection expects. Moving the last twelve next to the others would leave the counts
  // right but fail here.
  const std::vector<std::pair<std::string_view, int>> expected = {
      {"Security", 21}, {"Climate", 40}, {"Awnings", 18}, {"Scenes", 13},
      {"Lights", 31},   {"Gauges", 26},  {"Other", 32},   {"Gauges", 12},
  };
  EXPECT_EQ(runs, expected);
  EXPECT_EQ(builtInClipart().front().id, "default:alert-grey");
  EXPECT_EQ(builtInClipart().back().id, "default:gauge-12-stage-12");
}

TEST_F(ClipartCatalogueTest, IdsNamesAndFilesAreUnique) {
  // A set drops repeated values, so its size reaches the number of entries only when no two of
  // them share that value.
  std::set<std::string_view> ids;
  std::set<std::string_view> names;
  std::set<std::string_view> files;
  for (const ClipartEntry& entry : builtInClipart()) {
    // FamilyEntriesJoinStemAndVariant cuts a fixed eight characters off the front of the id and
    // relies on this prefix being there.
    EXPECT_TRUE(entry.id.starts_with("default:")) << entry.id;
    ids.insert(entry.id);
    names.insert(entry.name);
    files.insert(entry.file);
  }
  EXPECT_EQ(ids.size(), 193u);
  EXPECT_EQ(names.size(), 193u);
  EXPECT_EQ(files.size(), 193u);
}

TEST_F(ClipartCatalogueTest, EntriesAsListed) {
  struct Row {
    const char* id;
    const char* name;
    const char* category;
    const char* file;
  };
  // A sample of entries, not the whole table. The file can't be worked out from the id, for
  // example default:cloud-rain-white is cloud0.png, so each row spells out all four texts. Some
  // gauge names count from one while their ids count from zero: default:gauge-type2-12 is named
  // "Gauge Type 2 - 13".
  const Row rows[] = {
      {"default:alert-yellow", "Default - Alert - Yellow", "Security", "alert-ylw.png"},
      {"default:bellring-yellow", "Default - Bell Ring - Yellow", "Security", "bellring-ylow.png"},
      {"default:bellsiren-grey", "Default - Bell Siren - Grey", "Security", "bellsiren-gry.png"},
      {"default:cm1-grey", "Default - CM1 - Grey", "Security", "cm1.png"},
      {"default:cm2-grey", "Default - CM2 - Grey", "Security", "cm2-greay.png"},
      {"default:dooralarm-grey", "Default - Door Alarm - Grey", "Security", "dooralarm-greay.png"},
      {"default:garage-grey", "Default - Garage - Grey", "Security", "garage-gre.png"},
      {"default:homealarm-yellow", "Default - Home Alarm - Yellow", "Security", "homealarm-ylw.png"},
      {"default:motiondetect-grey", "Default - Motion Detect - Grey", "Security", "motiondect-grey.png"},
      {"default:cloud-rain-white", "Default - Weather Rain - White", "Climate", "cloud0.png"},
      {"default:cloud-cloudy-green", "Default - Weather Cloudy - Green", "Climate", "cloud11.png"},
      {"default:ac-cooling-red", "Default - AC Cooling - Red", "Climate", "comfort3.png"},
      {"default:ac-cooling-alt-green", "Default - AC Cooling Alt - Green", "Climate", "comfort14.png"},
      {"default:ac-vent-amber", "Default - AC Vent Grille - Amber", "Climate", "comfort41.png"},
      {"default:thermostat-green", "Default - Thermostat - Green", "Climate", "comfort71.png"},
      {"default:fan-dim", "Default - Fan - Dim", "Climate", "fan-dim.png"},
      {"default:weather-rain", "Default - Weather Rain", "Climate", "weather-rain.png"},
      {"default:weather-wind", "Default - Weather Wind", "Climate", "weather-wind.png"},
      {"default:snowflake-blue", "Default - Snowflake - Blue", "Climate", "snowflake-blue.png"},
      {"default:awning-closed-on", "Default - Awning Closed - On", "Awnings", "awning-cassette-9a.png"},
      {"default:awning-middle-off", "Default - Awning Middle - Off", "Awnings", "awning-cassette-11b.png"},
      {"default:awning-full-on", "Default - Awning Full - On", "Awnings", "awning-cassette-10a.png"},
      {"default:awning-style-c-red", "Default - Awning Style C - Red", "Awnings", "c2.png"},
      {"default:scene-clapper-red", "Default - Scene Clapper - Red", "Scenes", "scene-03.png"},
      {"default:scene-clapper-outline-green", "Default - Scene Clapper Outline - Green", "Scenes",
       "scene-14.png"},
      {"default:scene-play-filmstrip-amber", "Default - Scene Play Filmstrip - Amber", "Scenes",
       "scene-31.png"},
      {"default:bulb-on", "Bulb - On", "Lights", "inline-bulb-on.png"},
      {"default:wall-tube-light-off", "Wall Tube Light - Off", "Lights", "inline-wall-tube-light-off.png"},
      {"default:rgbw-off", "RGBW - Off", "Lights", "rgbw-off.png"},
      {"default:dimmer-3", "Dimmer 3", "Lights", "dimmer-3.png"},
      {"default:gauge-type1-0", "Gauge Type 1 - 01", "Gauges", "inline-gauge-type1-0.png"},
      {"default:gauge-type2-12", "Gauge Type 2 - 13", "Gauges", "inline-gauge-type2-12.png"},
      {"default:dashboard-cold-water-gauge", "Dashboard - Cold Water Gauge", "Other",
       "inline-dashboard-cold-water-gauge.svg"},
      {"default:energy-ups", "Energy - UPS", "Other", "inline-energy-ups.svg"},
      {"default:ups-cabinet", "Default - UPS", "Other", "ups-cabinet.png"},
      {"default:grid-tower-maroon", "Default - Grid Tower 2", "Other", "grid-tower-maroon.png"},
      {"default:power-button-off", "Default - Power Button - Off", "Other", "power-button-off.png"},
      {"default:gauge-12-stage-01", "Gauge 12 Stage 1", "Gauges", "inline-gauge-12-stage-01.svg"},
  };
  for (const Row& row : rows) {
    const ClipartEntry* entry = builtInClipartForId(row.id);
    // An assertion that stops the test, because the lines below read through the pointer and an
    // unknown id gives null.
    ASSERT_NE(entry, nullptr) << row.id;
    EXPECT_EQ(entry->name, row.name);
    EXPECT_EQ(entry->category, row.category);
    EXPECT_EQ(entry->file, row.file);
    // The way back from name to id must reach the same entry, which works only while names are
    // unique.
    EXPECT_EQ(clipartIdForName(row.name), row.id);
  }
}

TEST_F(ClipartCatalogueTest, AssetInfoForId) {
  struct Case {
    const char* id;
    std::optional<ClipartAssetInfo> info;
  };
  // The first four ids are found and give the asset path, the category and the name. The others
  // give nothing: a custom id, the bare prefix, a capital in the prefix, a trailing space and the
  // empty text. The id must therefore match exactly, without trimming or folding of case.
  const Case cases[] = {
      {"default:gauge-12-stage-01",
       ClipartAssetInfo{"assets/clipart/inline-gauge-12-stage-01.svg", "Gauges", "Gauge 12 Stage 1"}},
      {"default:garage-grey",
       ClipartAssetInfo{"assets/clipart/garage-gre.png", "Security", "Default - Garage - Grey"}},
      {"default:weather-rain",
       ClipartAssetInfo{"assets/clipart/weather-rain.png", "Climate", "Default - Weather Rain"}},
      {"default:cloud-rain-white",
       ClipartAssetInfo{"assets/clipart/cloud0.png", "Climate", "Default - Weather Rain - White"}},
      {"custom:1734180000000000", std::nullopt},
      {"default:", std::nullopt},
      {"Default:bulb-on", std::nullopt},
      {"default:bulb-on ", std::nullopt},
      {"", std::nullopt},
  };
  // With an image in the library, the nullopt expected for the custom id can't be explained by an
  // empty library.
  CustomClipartLibrary::add("data:image/png;base64,AA==", "bulb.png", kNow);
  for (const Case& c : cases) EXPECT_EQ(clipartAssetInfoForId(c.id), c.info) << c.id;
}

TEST_F(ClipartCatalogueTest, IdForName) {
  // Kept so that the table below can expect the id the library really gave, without assuming how
  // it is formed.
  const auto custom = CustomClipartLibrary::add("data:image/png;base64,AA==", "roof.png", kNow).image;
  // A custom image named like a built-in entry: the built-in entry wins.
  const auto shadow = CustomClipartLibrary::add("data:image/png;base64,AQ==", "Bulb - On", kNow).image;
  struct Case {
    std::string name;
    std::optional<std::string> id;
  };
  // Built-in names and custom file names are matched by the same exact rule: a changed capital or
  // a space at the end finds nothing. "Bulb - On" exists in both places at this point and must
  // give default:bulb-on, not the id of the custom image.
  const Case cases[] = {
      {"Default - Weather Rain", "default:weather-rain"},
      {"Default - Weather Rain - White", "default:cloud-rain-white"},
      {"Bulb - On", "default:bulb-on"},
      {"bulb - on", std::nullopt},  // letter case counts
      {"Bulb - On ", std::nullopt},
      {"roof.png", custom.id},
      {"Roof.png", std::nullopt},
      {"", std::nullopt},
      {"Nothing like it", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(clipartIdForName(c.name), c.id) << c.name;
  // Both images were added with the same kNow, so the library has to keep their ids apart by
  // something other than that value.
  EXPECT_NE(shadow.id, custom.id);
}

TEST_F(ClipartCatalogueTest, CustomInfoForId) {
  // Two images with different data and names show that a lookup returns the record of its own id
  // and not merely the first or the last one.
  const auto first = CustomClipartLibrary::add("data:image/png;base64,AA==", "a.png", kNow).image;
  const auto second = CustomClipartLibrary::add("data:image/gif;base64,R0lG", "b.gif", kNow).image;
  EXPECT_EQ(customClipartInfoForId(first.id), (CustomClipartInfo{"data:image/png;base64,AA==", "a.png"}));
  EXPECT_EQ(customClipartInfoForId(second.id), (CustomClipartInfo{"data:image/gif;base64,R0lG", "b.gif"}));
  // This lookup covers the custom library alone: a valid built-in id finds nothing here, just as a
  // custom id finds nothing in clipartAssetInfoForId.
  EXPECT_EQ(customClipartInfoForId("default:bulb-on"), std::nullopt);
  EXPECT_EQ(customClipartInfoForId("custom:0"), std::nullopt);
  // The first of two images with the same id (as a file may hold them) wins.
  auto twice = std::make_shared<std::vector<CustomClipartImage>>();
  // The list is built by hand because add gives out ids itself, and this case needs the same id
  // twice.
  twice->push_back({"custom:7", "one.png", "data:one"});
  twice->push_back({"custom:7", "two.png", "data:two"});
  CustomClipartLibrary::replace(twice);
  EXPECT_EQ(customClipartInfoForId("custom:7"), (CustomClipartInfo{"data:one", "one.png"}));
}

TEST_F(ClipartCatalogueTest, MediaTypeOfAnImportedFile) {
  struct Case {
    const char* fileName;
    const char* mediaType;
  };
  // The text after the last dot decides, in any letter case: a.b.jpeg is a JPEG, while
  // archive.jpg.gz ends in gz and falls back to image/png. The same fallback covers svg, a name
  // without a dot, a name ending in a dot and the empty name. In .jpg the dot is the first
  // character, and that doesn't count as an extension.
  const Case cases[] = {
      {"photo.png", "image/png"},      {"photo.jpg", "image/jpeg"},  {"PHOTO.JPG", "image/jpeg"},
      {"photo.jpeg", "image/jpeg"},    {"photo.JpEg", "image/jpeg"}, {"anim.gif", "image/gif"},
      {"pic.webp", "image/webp"},      {"pic.WEBP", "image/webp"},   {"old.bmp", "image/bmp"},
      {"drawing.svg", "image/png"},    {"noextension", "image/png"}, {".jpg", "image/png"},
      {"archive.jpg.gz", "image/png"}, {"photo.", "image/png"},      {"", "image/png"},
      {"a.b.jpeg", "image/jpeg"},
  };
  for (const Case& c : cases) EXPECT_EQ(imageMediaTypeForFileName(c.fileName), c.mediaType) << c.fileName;
}

TEST_F(ClipartCatalogueTest, CategoriesInGalleryOrder) {
  // The gallery order differs from the order of the catalogue itself, which begins with Security.
  EXPECT_EQ(clipartCategoryOrder(), (std::vector<std::string>{"Gauges", "Lights", "Security", "Climate",
                                                              "Awnings", "Scenes", "Other"}));
  // Known categories come first in gallery order, and those it doesn't know follow alphabetically.
  // Zoo stands before Animals in the input but after it in the result, so the input order isn't
  // kept.
  EXPECT_EQ(orderedClipartCategories({"Other", "Zoo", "Lights", "Animals", "Gauges"}),
            (std::vector<std::string>{"Gauges", "Lights", "Other", "Animals", "Zoo"}));
}

// A family entry's slug is its stem and the variant word, its name the title and the capitalised
// variant; the colours and states of every family come in the catalogue's fixed variant order.
TEST_F(ClipartCatalogueTest, FamilyEntriesJoinStemAndVariant) {
  // Serves only to tell whether a word is a variant. Its own order isn't compared with anything:
  // fan is expected below as Off, On, Dim.
  const std::vector<std::string_view> variants = {"Grey",  "Yellow", "White", "Amber", "Red",
                                                  "Green", "Blue",   "On",    "Off",   "Dim"};
  std::map<std::string, std::vector<std::string_view>> families;  // stem: variants in order
  for (const ClipartEntry& entry : builtInClipart()) {
    // The last separator is taken because the title may hold others: "Default - Weather Rain -
    // White" has to give White, not "Weather Rain - White".
    const std::size_t dash = entry.name.rfind(" - ");
    // Names without a separator, such as "Dimmer 3" or "Gauge 12 Stage 1", belong to no family.
    if (dash == std::string_view::npos) continue;
    const std::string_view word = entry.name.substr(dash + 3);
    // A last part that is no variant is passed over as well, such as 01 in "Gauge Type 1 - 01" or
    // "Weather Rain" in "Default - Weather Rain".
    if (std::find(variants.begin(), variants.end(), word) == variants.end()) continue;
    std::string lower(word);
    // The cast to unsigned char is needed because tolower has undefined behaviour for a negative
    // char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Checked before the stem is cut out, because the length computed below is right only if the
    // id really ends in a dash and this word.
    ASSERT_TRUE(entry.id.ends_with("-" + lower)) << entry.id;
    // Removes the eight characters of "default:" in front and the dash with the variant behind.
    // For default:cloud-rain-white the length is 24 - 8 - 5 - 1 = 10, which leaves cloud-rain.
    const std::string stem(entry.id.substr(8, entry.id.size() - 8 - lower.size() - 1));
    // Words are appended as the walk meets them, so the order within a family is the order of the
    // catalogue.
    families[stem].push_back(word);
  }
  struct Family {
    const char* stem;
    std::vector<std::string_view> variants;
  };
  const Family expected[] = {
      {"alert", {"Grey", "Yellow"}},
      {"homealarm", {"Yellow"}},
      {"cloud-rain", {"White", "Amber", "Red", "Green"}},
      {"ac-airflow", {"White", "Green"}},
      {"ac-fabric-vent", {"White", "Amber"}},
      {"thermostat", {"Red", "Green"}},
      {"fan", {"Off", "On", "Dim"}},
      {"snowflake", {"Red", "Blue"}},
      {"awning-full", {"On", "Off"}},
      {"awning-style-d", {"White", "Red", "Green"}},
      {"scene-clapper-outline", {"White", "Amber", "Green"}},
      {"scene-play-filmstrip", {"White", "Amber"}},
      {"bulb", {"On", "Off"}},
      {"rgbw", {"On", "Off"}},
      {"pump2", {"On", "Off"}},
      {"power-button", {"On", "Off"}},
  };
  // A stem that was never collected is created here with an empty list, which fails the
  // comparison. The table names 16 families, and the total of 51 checked next covers the number of
  // the rest.
  for (const Family& family : expected) EXPECT_EQ(families[family.stem], family.variants) << family.stem;
  // Security 11, Climate 11, Awnings 7, Scenes 4, Lights 14 and Other 4.
  EXPECT_EQ(families.size(), 51u);
  // Names of Security, Climate, Awnings, Scenes and the pictures of Other begin "Default - ".
  for (const ClipartEntry& entry : builtInClipart()) {
    const bool defaultHead = entry.name.starts_with("Default - ");
    // The svg files of Other are the exception within that category: energy-ups is "Energy - UPS",
    // while the png ups-cabinet is "Default - UPS".
    const bool expectHead = entry.category == "Security" || entry.category == "Climate" ||
                            entry.category == "Awnings" || entry.category == "Scenes" ||
                            (entry.category == "Other" && !entry.file.ends_with(".svg"));
    // Equality checks both directions, so a name in Lights or Gauges that begins with this head
    // fails too.
    EXPECT_EQ(defaultHead, expectHead) << entry.name;
  }
}

}  // namespace clipart_catalogue_test
