// The records of the history recorder, the value store and the display sensors: each block's round
// trip and deploy entry, the readers' own rules, ids and the helpers built on the records.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "BlockFixture.h"
#include "models/DisplaySensorsSettings.h"
#include "models/HistoryRecorderSettings.h"
#include "models/ListNumbering.h"
#include "models/ValueStoreSettings.h"
#include "utils/JsonRead.h"

namespace utility_records_test {

using namespace orbisane;
using orbisane::testing::expectBlockFixture;

namespace {
Json parse(const char* text) { return Json::parse(text); }

// Keeps the order in which entries() gives the bands, so a comparison with an expected list checks
// the order as well as the keys.
std::vector<std::string> bandKeys(const RetentionBands& bands) {
  std::vector<std::string> keys;
  for (const auto& entry : bands.entries()) keys.push_back(entry.first);
  return keys;
}
}  // namespace

TEST(UtilityBlocks, EachBlockReadsWritesBackAndDeploysAsItsFixture) {
  expectBlockFixture<HistoryRecorderSettings>("history-recorder.json");
  expectBlockFixture<ValueStoreSettings>("value-store.json");
  expectBlockFixture<DisplaySensorsSettings>("display-sensors.json");
}

TEST(UtilityBlocks, ReadsThatFailTheWholeProject) {
  // The function type returns void, so the records the readers return are dropped and readers of
  // three different settings types fit in one table.
  const std::vector<std::pair<std::function<void(const Json&)>, const char*>> cases = {
      {HistoryRecorderSettings::fromJson, R"({"channels":[{"name":"no id"}]})"},
      {HistoryRecorderSettings::fromJson, R"({"channels":{"id":"c"}})"},
      {HistoryRecorderSettings::fromJson, R"({"channels":[{"id":"c","retention":{"after1Day":7}}]})"},
      {HistoryRecorderSettings::fromJson, R"({"channels":[{"id":"c","retention":[]}]})"},
      {HistoryRecorderSettings::fromJson, R"({"channels":[{"id":5}]})"},
      {HistoryRecorderSettings::fromJson, R"({"storageTarget":1})"},
      {ValueStoreSettings::fromJson, R"({"values":[{"name":"no id"}]})"},
      {ValueStoreSettings::fromJson, R"({"values":["v"]})"},
      {ValueStoreSettings::fromJson, R"({"scheduledPublishIntervalSeconds":"300"})"},
      {DisplaySensorsSettings::fromJson, R"({"displays":{"id":"d"}})"},
      {DisplaySensorsSettings::fromJson, R"({"displays":[{"userId":5}]})"},
      {DisplaySensorsSettings::fromJson, R"({"label":false})"},
  };
  // Only a JsonTypeError passes; a row that throws another type, or nothing, fails and prints its
  // JSON.
  for (const auto& [read, json] : cases) EXPECT_THROW(read(parse(json)), JsonTypeError) << json;
}

TEST(HistoryRecorder, RetentionBandsMergeOverTheFiveDefaultsInTheirOrder) {
  struct Case {
    const char* retention;
    std::vector<std::string> keys;
    const char* band;
    const char* action;
    int intervalMinutes;
  };
  const std::vector<std::string> five = {"after1Day", "after1Week", "after1Month", "after6Months",
                                         "after1Year"};
  // A band outside the five defaults is expected after them, so the sixth key goes at the end.
  std::vector<std::string> six = five;
  six.push_back("after2Years");
  // Each row names one band to look at after the merge. A field the JSON leaves out keeps its
  // default: after1Week with only an action becomes discard but stays at 60 minutes. In the fourth
  // row after1Year is written before after1Day, yet the keys keep the default order, and 90.9
  // minutes are cut to 90. A null band counts as not given.
  const Case cases[] = {
      {"{}", five, "after6Months", "weighted-mean", 10080},
      {R"({"after1Week":{"action":"discard"}})", five, "after1Week", "discard", 60},
      {R"({"after1Week":{}})", five, "after1Week", "keep", 60},
      {R"({"after1Year":{"intervalMinutes":90.9},"after1Day":{"action":"simple-mean"}})", five, "after1Year",
       "keep", 90},
      {R"({"after1Day":null})", five, "after1Day", "keep", 60},
      {R"({"after2Years":{"action":"discard","intervalMinutes":5}})", six, "after2Years", "discard", 5},
  };
  for (const Case& c : cases) {
    const RecorderChannel channel =
        RecorderChannel::fromJson(Json{{"id", "history-channel-1"}, {"retention", Json::parse(c.retention)}});
    EXPECT_EQ(bandKeys(channel.retention()), c.keys) << c.retention;
    const RetentionPolicy* policy = channel.retention().find(c.band);
    // Stops the test when the band is not there, because the next two lines read through the
    // pointer.
    ASSERT_NE(policy, nullptr) << c.retention;
    EXPECT_EQ(policy->action(), c.action) << c.retention;
    EXPECT_EQ(policy->intervalMinutes(), c.intervalMinutes) << c.retention;
  }
}

TEST(HistoryRecorder, ANewChannelHasTheDefaultsAndAnIdOfItsOwn) {
  // The id already taken has one number, while a new id has two, so the pattern below also shows
  // that the new id differs from it.
  const std::vector<RecorderChannel> existing = {
      RecorderChannel::fromJson(Json{{"id", "history-channel-1"}})};
  const RecorderChannel made = createHistoryChannel(existing);
  EXPECT_TRUE(std::regex_match(made.id(), std::regex(R"(history-channel-\d+-\d+)"))) << made.id();
  // The list is the same as in the first call and does not hold the channel made there, so the ids
  // must differ without help from the list.
  EXPECT_NE(createHistoryChannel(existing).id(), made.id());
  // A new channel must write the same text as one read from an id alone, which keeps the defaults
  // of making and of reading in step. The id is handed over because it differs on each call.
  EXPECT_EQ(made.toJson().dump(), RecorderChannel::fromJson(Json{{"id", made.id()}}).toJson().dump());
  EXPECT_EQ(made.name(), "Recorded value");
  EXPECT_EQ(made.factor(), 1.0);
  EXPECT_EQ(made.intervalSeconds(), 300);
  // Compares the written text, since 5 and 5.0 would be equal as numbers; the value has to be
  // written with its decimal place.
  EXPECT_EQ(made.toJson()["changePercent"].dump(), "5.0");
  EXPECT_EQ(made.retention(), RetentionBands());
}

TEST(HistoryRecorder, OptionLabelOfAChannel) {
  const struct {
    const char* name;
    const char* unit;
    const char* label;
  } cases[] = {{"Grid power", "kW", "Grid power (kW)"},
               {"", "kW", "Recorded value (kW)"},
               {"Flow", "", "Flow"},
               {"", "", "Recorded value"}};
  // The two parts fall back separately: an empty name gives way to the default name, and an empty
  // unit also drops its brackets. With no name and the unit kW the label is "Recorded value (kW)".
  for (const auto& c : cases) {
    const RecorderChannel channel =
        RecorderChannel::fromJson(Json{{"id", "c"}, {"name", c.name}, {"unit", c.unit}});
    EXPECT_EQ(channel.optionLabel(), c.label);
  }
}

TEST(ValueStore, AStoredValueOfOnlyAnIdTakesTheDefaultsAndIsNamedByItsId) {
  const StoredValue value = StoredValue::fromJson(Json{{"id", "stored-value-7"}});
  // Comparing the whole text pins the order of the keys and the way each value is written, as well
  // as the defaults.
  EXPECT_EQ(
      value.toJson().dump(),
      R"({"id":"stored-value-7","name":"Stored value","groupAddress":"","dataType":"1.001","persistent":true,)"
      R"("readableFromBus":true,"readAtStartup":false,"writeAtStartup":false,"startupWriteOrder":"after-read",)"
      R"("includeInScheduledPublish":true})");
  EXPECT_EQ(value.valueId(), "value-store:stored-value-7");
  const StoredValue made = createStoredValue({value});
  EXPECT_TRUE(std::regex_match(made.id(), std::regex(R"(stored-value-\d+-\d+)"))) << made.id();
  // Once the new id is swapped for the old one the two records are equal, so making a value sets
  // nothing but the id apart from the defaults.
  EXPECT_EQ(made.with(&StoredValue::id, "stored-value-7"), value);
}

TEST(ValueStore, TheIntervalIsCutButNeverClampedWhenRead) {
  // The cut goes towards zero: -3.9 becomes -3, where rounding down would give -4. Zero, negative
  // and very large numbers come through as they are, so code that uses the interval cannot count
  // on reading to limit it.
  const std::pair<const char*, int> cases[] = {{"2.5", 2}, {"0", 0}, {"100000", 100000}, {"-3.9", -3}};
  for (const auto& [text, expected] : cases) {
    const Json block = Json{{"scheduledPublishIntervalSeconds", Json::parse(text)}};
    EXPECT_EQ(ValueStoreSettings::fromJson(block).scheduledPublishIntervalSeconds(), expected) << text;
  }
}

TEST(DisplaySensors, UsableDisplaysNeedAUserAndAnAddressAfterTrimming) {
  // One address is enough, whichever it is, but the user is always needed. Blanks and tabs alone
  // count as empty, while " user-1 " with " 0/6/2" is usable.
  const struct {
    const char* userId;
    const char* temperature;
    const char* humidity;
    bool usable;
  } cases[] = {
      {"user-1", "0/6/1", "", true}, {"user-1", "", "0/6/2", true},    {" user-1 ", "  ", " 0/6/2", true},
      {"user-1", "  ", "\t", false}, {"   ", "0/6/1", "0/6/2", false}, {"", "0/6/1", "", false},
  };
  std::vector<DisplaySensorMapping> displays;
  std::vector<std::string> expectedIds;
  for (const auto& c : cases) {
    // The size before the push is the row's index, so a failure message that shows display-3
    // points to the fourth row.
    const std::string id = "display-" + std::to_string(displays.size());
    displays.push_back(DisplaySensorMapping::fromJson(Json{{"id", id},
                                                           {"userId", c.userId},
                                                           {"temperatureGroupAddress", c.temperature},
                                                           {"humidityGroupAddress", c.humidity}}));
    EXPECT_EQ(displays.back().isUsable(), c.usable) << id;
    if (c.usable) expectedIds.push_back(id);
  }
  const DisplaySensorsSettings settings =
      DisplaySensorsSettings().with(&DisplaySensorsSettings::displays, displays);
  // The usable displays must come in the order they are held, here display-0, display-1 and
  // display-2.
  EXPECT_EQ(textsOf(settings.usableDisplays(), &DisplaySensorMapping::id), expectedIds);
  // The deploy entry leaves out the displays that are not usable, so three of the six remain.
  EXPECT_EQ(settings.toDeployJson()["displays"].size(), expectedIds.size());
}

TEST(DisplaySensors, DisplaysWithoutAnIdGetFreshOnesAndOtherEntriesAreLeftOut) {
  // The number and the text are skipped without an error, and a null id is treated like a missing
  // one. Both objects therefore stay and need an id.
  const DisplaySensorsSettings read = DisplaySensorsSettings::fromJson(
      parse(R"({"displays":[5,{"userId":"a"},"x",{"id":null,"userId":"b"}]})"));
  ASSERT_EQ(read.displays().size(), 2u);
  for (const DisplaySensorMapping& display : read.displays()) {
    EXPECT_TRUE(std::regex_match(display.id(), std::regex(R"(display-\d+-\d+)"))) << display.id();
  }
  // Both ids are made during one read, so they must differ even when asked for in direct
  // succession.
  EXPECT_NE(read.displays()[0].id(), read.displays()[1].id());
  EXPECT_EQ(read.displays()[1].userId(), "b");
}

TEST(DisplaySensors, AddDisplayTakesTheFirstUserNoDisplayHas) {
  // The order of the project's users decides, not that of the displays. An empty text means that
  // no user is free or that the project has none. A display whose user is no longer in the
  // project, as in the last row, takes nobody's place.
  const struct {
    std::vector<std::string> usersOfDisplays;
    std::vector<std::string> projectUsers;
    const char* chosen;
  } cases[] = {
      {{}, {"user-a", "user-b"}, "user-a"},
      {{"user-a"}, {"user-a", "user-b"}, "user-b"},
      {{"user-b", "user-a"}, {"user-a", "user-b"}, ""},
      {{"user-a"}, {}, ""},
      {{"user-gone"}, {"user-a"}, "user-a"},
  };
  for (const auto& c : cases) {
    std::vector<DisplaySensorMapping> displays;
    for (const std::string& user : c.usersOfDisplays) {
      displays.push_back(DisplaySensorMapping::fromJson(Json{{"id", "display-" + user}, {"userId", user}}));
    }
    const DisplaySensorsSettings held =
        DisplaySensorsSettings().with(&DisplaySensorsSettings::displays, displays);
    const DisplaySensorsSettings next = held.withNewDisplay(c.projectUsers);
    // Must hold before the lines below: back() needs an entry, and std::equal reads as many
    // entries from the new list as the old one has.
    ASSERT_EQ(next.displays().size(), displays.size() + 1);
    const DisplaySensorMapping& added = next.displays().back();
    EXPECT_EQ(added.userId(), c.chosen);
    EXPECT_EQ(added.temperatureGroupAddress(), "");
    EXPECT_TRUE(std::regex_match(added.id(), std::regex(R"(display-\d+-\d+)"))) << added.id();
    // The displays held before stay unchanged and in front of the new one.
    EXPECT_TRUE(std::equal(displays.begin(), displays.end(), next.displays().begin()));
  }
}

}  // namespace utility_records_test
