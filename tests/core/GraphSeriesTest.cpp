// The series of a graph object: its field rules, its JSON form, its helpers, and the clock's colour rule
// that the canvas and the clock's form share.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/RecordFieldsChecks.h"
#include "models/GraphSeries.h"
#include "utils/ColorText.h"

namespace graph_series_test {

using namespace orbisane;
using orbisane::testing::record_fields::RecordCase;

namespace {

// Checks the graph series record from reading and writing to copying, creating and drawing, and
// then the clock's colour parser. The table built here is handed to RECORD_FIELD_RULE_TESTS, which
// applies the shared field rules to it; it is a local static, so it is built once and the returned
// reference stays valid. The tests after it cover what is special to a series: its strict id, its
// key order, its palette and its generated ids.
const auto& records() {
  // The id is set in base and named under ownRules because it does not follow the tolerant mode:
  // reading throws without a text id, while other fields fall back to defaults.
  static const auto table = std::tuple{RecordCase<GraphSeries>{.name = "GraphSeries",
                                                               .mode = ReadMode::Tolerant,
                                                               .written = {"id", "channelId", "color"},
                                                               .base = {{"id", "graph-series-1"}},
                                                               .ownRules = {"id"}}};
  return table;
}

}  // namespace

RECORD_FIELD_RULE_TESTS(RecordFieldsOfGraphSeries, records)

TEST(GraphSeries, TheIdMustBeAText) {
  EXPECT_THROW(GraphSeries::fromJson(Json::object()), JsonTypeError);
  EXPECT_THROW(GraphSeries::fromJson(Json{{"id", nullptr}}), JsonTypeError);
  EXPECT_THROW(GraphSeries::fromJson(Json{{"id", 5}}), JsonTypeError);
  EXPECT_EQ(GraphSeries::fromJson(Json{{"id", "s1"}}).id(), "s1");
  EXPECT_EQ(GraphSeries::fromJson(Json{{"id", "s1"}}).color(), "#36c5ff");
}

TEST(GraphSeries, ItsJsonHasItsKeysInOrderWithoutAnEmptyLabelAndUnknownKeysAfter) {
  // An empty label is left out, but an empty colour is written as "", since only a missing colour
  // or one of another kind gives the default. Unknown keys keep their stored order behind the
  // known ones.
  const struct {
    const char* name;
    Json stored;
    const char* written;
  } cases[] = {
      {"only the id", {{"id", "s1"}}, R"({"id":"s1","channelId":"","color":"#36c5ff"})"},
      {"keys out of order",
       {{"label", "Power"}, {"color", "#ff0000"}, {"channelId", "c1"}, {"id", "s1"}},
       R"({"id":"s1","channelId":"c1","color":"#ff0000","label":"Power"})"},
      {"an empty label is left out",
       {{"id", "s1"}, {"channelId", "c1"}, {"color", ""}, {"label", ""}},
       R"({"id":"s1","channelId":"c1","color":""})"},
      {"unknown keys after its own",
       {{"width", 2}, {"id", "s1"}, {"label", "L"}, {"dash", {1, 2}}},
       R"({"id":"s1","channelId":"","color":"#36c5ff","label":"L","width":2,"dash":[1,2]})"},
      {"values of another kind give the defaults",
       {{"id", "s1"}, {"channelId", 3}, {"color", false}, {"label", {1}}},
       R"({"id":"s1","channelId":"","color":"#36c5ff"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(GraphSeries::fromJson(c.stored).toJson().dump(), c.written) << c.name;
}

TEST(GraphSeries, CopyWithReplacesOnlyTheGivenFieldsAndNeverTheId) {
  const GraphSeries series = GraphSeries::fromJson(
      Json{{"id", "s1"}, {"channelId", "c1"}, {"color", "#ff0000"}, {"label", "Power"}, {"extra", 1}});
  // The arguments are channel, colour and label in that order. nullopt keeps a field, while an
  // empty text is a real value: an empty label removes the key from the JSON. Unknown keys are
  // carried into the copy.
  const GraphSeries channel = series.copyWith("c2");
  EXPECT_EQ(channel.toJson().dump(),
            R"({"id":"s1","channelId":"c2","color":"#ff0000","label":"Power","extra":1})");
  const GraphSeries colour = series.copyWith(std::nullopt, "#00ff00");
  EXPECT_EQ(colour.color(), "#00ff00");
  EXPECT_EQ(colour.channelId(), "c1");
  const GraphSeries unlabelled = series.copyWith(std::nullopt, std::nullopt, "");
  EXPECT_EQ(unlabelled.toJson().dump(), R"({"id":"s1","channelId":"c1","color":"#ff0000","extra":1})");
  EXPECT_EQ(series.copyWith("c9", "#000000", "x").id(), "s1");
  EXPECT_EQ(series.copyWith(std::nullopt), series);
}

TEST(GraphSeries, NewSeriesTakeThePaletteByTheNumberPresentAndAFreshId) {
  // The palette has six colours and then starts again, so the seventh series (index 6) has the
  // first colour.
  const char* const palette[] = {"#36c5ff", "#ff8f36", "#5ad46b", "#e05dff",
                                 "#ffd23f", "#ff5d7a", "#36c5ff", "#ff8f36"};
  std::vector<GraphSeries> list;
  std::set<std::string> ids;
  for (const char* expected : palette) {
    // The list is passed before the new series is added, so its size is the palette index of that
    // series.
    const GraphSeries added = createGraphSeries(list, "channel-1");
    EXPECT_EQ(added.color(), expected) << list.size();
    EXPECT_EQ(added.channelId(), "channel-1");
    EXPECT_EQ(added.label(), "");
    EXPECT_TRUE(ids.insert(added.id()).second) << added.id();
    list.push_back(added);
  }
  // The count, not the colours in use: one of three removed, the next takes index 2 again.
  const std::vector<GraphSeries> two = {list[0], list[2]};
  // The third colour is handed out although list[2] already has it.
  EXPECT_EQ(createGraphSeries(two, "c").color(), "#5ad46b");
}

TEST(GraphSeries, IdsAreTheKindTheTimeAndACounter) {
  const std::string first = newGraphSeriesId();
  const std::string second = newGraphSeriesId();
  // The prefix contains dashes itself, so it is cut off first; the next dash then separates the
  // time from the counter.
  const auto parts = [](const std::string& id) {
    const std::string rest = id.substr(std::string("graph-series-").size());
    const auto dash = rest.find('-');
    return std::pair{std::stoll(rest.substr(0, dash)), std::stoull(rest.substr(dash + 1))};
  };
  // This must pass before parts is called, because substr throws if the id is shorter than the
  // prefix.
  ASSERT_EQ(first.rfind("graph-series-", 0), 0u);
  EXPECT_GT(parts(first).first, 1'600'000'000'000'000LL) << "microseconds since the epoch";
  // The counter goes up by one with each id, which keeps two ids apart even within the same
  // microsecond.
  EXPECT_EQ(parts(second).second, parts(first).second + 1);
}

TEST(GraphSeries, AnEntryIsASeriesOnlyAsAMapWithATextId) {
  EXPECT_FALSE(readGraphSeries(Json("oops")));
  EXPECT_FALSE(readGraphSeries(Json::array()));
  EXPECT_FALSE(readGraphSeries(Json{{"label", "no id"}}));
  EXPECT_FALSE(readGraphSeries(Json{{"id", 7}}));
  ASSERT_TRUE(readGraphSeries(Json{{"id", "s"}, {"color", 5}}));
  // The canvas draws every entry, whatever its id.
  EXPECT_EQ(drawnGraphSeries(Json{{"label", "no id"}, {"color", "#ff0000"}}).label(), "no id");
  // The same entry that readGraphSeries refuses for its numeric id is drawn with its own colour.
  // An entry that is not a map at all is drawn in the default colour.
  EXPECT_EQ(drawnGraphSeries(Json{{"id", 7}, {"color", "#ff0000"}}).color(), "#ff0000");
  EXPECT_EQ(drawnGraphSeries(Json("oops")).color(), "#36c5ff");
}

TEST(ClockColourRule, TheFirstHashGoesAndUpToEightDigitsAreOneNumber) {
  // Up to six digits are the low bits of an opaque colour, so "abc" is 0x000ABC and not the CSS
  // short form. With seven or eight, the last two are the alpha: "1234567" is 0x01234567, giving
  // alpha 0x67 and colour 0x012345. Only one hash is removed, wherever it stands, so "##303030"
  // fails.
  const struct {
    std::optional<std::string> text;
    std::optional<std::uint32_t> argb;
  } cases[] = {
      {"#303030", 0xFF303030},     {"5A3FF0", 0xFF5A3FF0},       {"#FF000080", 0x80FF0000},
      {"abc", 0xFF000ABC},         {"#FFF", 0xFF000FFF},         {"1234567", 0x67012345},
      {"30#3030", 0xFF303030},     {"", std::nullopt},           {"#", std::nullopt},
      {"g", std::nullopt},         {"##303030", std::nullopt},   {" 303030", std::nullopt},
      {"123456789", std::nullopt}, {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<Color> colour = object_colors::parseClockHexColor(c.text);
    // Checks first that both sides have a value or neither has, so that the comparison below never
    // dereferences an empty optional.
    ASSERT_EQ(colour.has_value(), c.argb.has_value()) << c.text.value_or("(none)");
    if (colour) EXPECT_EQ(colour->argb(), *c.argb) << *c.text;
  }
}

}  // namespace graph_series_test
