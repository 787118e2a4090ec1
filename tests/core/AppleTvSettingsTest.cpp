// The Apple TV record: readers, writers, the deploy block, ids, keys, pickable inputs and options.
#include <gtest/gtest.h>

#include "core/FixtureJson.h"
#include "models/AppleTvSettings.h"
#include "utils/JsonRead.h"

namespace apple_tv_settings_test {

using namespace orbisane;

namespace {
Json fixture(const char* name) { return orbisane::testing::fixtureJson(name); }

AppleTvSettings stored() { return AppleTvSettings::fromJson(fixture("appletv.json")); }
}  // namespace

TEST(AppleTvSettings, TheFixtureRoundTripsWithUnknownKeysKept) {
  const Json map = fixture("appletv.json");
  EXPECT_EQ(AppleTvSettings::fromJson(map).toJson().dump(), map.dump());
  EXPECT_EQ(AppleTvSettings::fromJson(Json::object()).toJson().dump(),
            R"({"enabled":false,"label":"Apple TV","devices":[]})");
}

TEST(AppleTvSettings, ReadersTrimFallBackAndFailOnlyForTheLabelAndTheList) {
  struct Case {
    const char* json;
    const char* written;
  };
  const Case cases[] = {
      {R"({"key":"","name":" Living Room "})",
       R"({"id":"","name":"Living Room","key":"living_room","deviceId":"","enabled":true})"},
      {R"({"enabled":null})", R"({"id":"","name":"Apple TV","key":"apple_tv","deviceId":"","enabled":true})"},
      {R"({"id":3,"deviceId":" x ","enabled":false,"name":true})",
       R"({"id":"","name":"Apple TV","key":"apple_tv","deviceId":"x","enabled":false})"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AppleTvDevice::fromJson(Json::parse(c.json)).toJson().dump(), c.written);
  EXPECT_FALSE(AppleTvSettings::fromJson(Json::parse(R"({"enabled":"true"})")).enabled());
  EXPECT_EQ(AppleTvSettings::fromJson(Json::parse(R"({"label":" "})")).label(), " ");
  EXPECT_EQ(AppleTvSettings::fromJson(Json::parse(R"({"devices":[1,{"name":"A"}]})")).devices().size(), 1u);
  for (const char* text : {R"({"label":1})", R"({"devices":{}})"}) {
    EXPECT_THROW(AppleTvSettings::fromJson(Json::parse(text)), JsonTypeError) << text;
  }
}

TEST(AppleTvSettings, NewIdsAndKeys) {
  const AppleTvSettings gap = AppleTvSettings::fromJson(
      Json::parse(R"({"devices":[{"id":"appletv-1","key":"den"},{"id":"appletv-3","key":"bedroom"}]})"));
  EXPECT_EQ(gap.newIdAndKey("Bedroom"), (std::pair<std::string, std::string>{"appletv-4", "bedroom_2"}));
  EXPECT_EQ(gap.newIdAndKey("Kitchen"), (std::pair<std::string, std::string>{"appletv-4", "kitchen"}));
  const AppleTvSettings two = AppleTvSettings::fromJson(
      Json::parse(R"({"devices":[{"id":"appletv-1","key":"a"},{"id":"appletv-2","key":"b"}]})"));
  EXPECT_EQ(two.newIdAndKey("***"), (std::pair<std::string, std::string>{"appletv-3", "apple_tv_3"}));
  EXPECT_TRUE(stored().hasDevice("4C:32:75:03"));
  EXPECT_FALSE(stored().hasDevice("4c:32:75:03"));
}

TEST(AppleTvSettings, DeployInputsAndOptions) {
  EXPECT_EQ(
      stored().toDeployJson().dump(),
      R"({"devices":[{"id":"appletv-1","name":"Den","key":"den","deviceId":"4C:32:75:01","enabled":true}]})");
  const std::vector<NetworkInput> inputs = appletvAsPickerInputs(stored());
  ASSERT_EQ(inputs.size(), 16u);
  EXPECT_EQ(inputs[0].id(), "appletv-appletv-1-connected");
  EXPECT_EQ(inputs[1].name(), "Apple TV - Den (power (1 on, 0 asleep))");
  EXPECT_EQ(inputs[7].valueId(), "appletv:den.volume");
  EXPECT_EQ(inputs[8].valueId(), "appletv:bedroom.connected");
  EXPECT_EQ(inputs[12].valueId(), "appletv:bedroom.title");
  EXPECT_EQ(appletvDeviceOptions(stored()),
            (OptionList{{"", "Choose an Apple TV"}, {"appletv-1", "Den"}, {"appletv-2", "Bedroom"}}));
}

}  // namespace apple_tv_settings_test
