/*
 * Checks how a new dashboard item gets an id that is not yet taken, and how the choices for
 * binding a custom field are gathered. The choices start with "Not mapped", followed by the
 * leading values and then those of the pickers, in one map keyed by value id. That map is shared
 * between calls for as long as its sources are equal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ValueOptionsFixtures.h"
#include "models/CustomFieldBindingOptions.h"
#include "models/DashboardItemIds.h"

namespace dashboard_item_ids_test {

using namespace orbisane;
using orbisane::testing::recordsFrom;

TEST(DashboardItemIds, TheTimeCountsUpWhileTheIdIsTaken) {
  struct Case {
    std::vector<std::string> used;
    std::string expected;
  };
  // The number starts at the given time, 42, and rises until prefix and number together are free.
  // "au-44" does not block "cf-44", and a taken 43 does not matter while 42 is free.
  const std::vector<Case> cases = {
      {{}, "cf-42"},
      {{"cf-42"}, "cf-43"},
      {{"cf-42", "cf-43", "au-44"}, "cf-44"},
      {{"cf-43"}, "cf-42"},
  };
  for (const Case& c : cases) EXPECT_EQ(newDashboardItemId("cf-", c.used, 42), c.expected) << c.expected;
}

TEST(CustomFieldBindingOptions, NotMappedThenTheLeadingValuesThenThePickers) {
  CustomFieldBindingSources sources;
  sources.modbusDevices =
      recordsFrom<ModbusDevice>(R"([{"name":"Meter","slaveId":1,"datapoints":[{"name":"Power"}]}])");
  // The second value has the id that the Meter device's Power datapoint also produces, which sets
  // up the clash checked below.
  sources.leading = {{"system:ups:mode", "UPS - Mode", "UPS Manager"},
                     {"system:modbus:meter.power", "Taken first", "Lead"}};
  const BindingOptionMap options = customFieldBindingOptions(sources);
  ASSERT_GT(options.size(), 3u);
  EXPECT_EQ(options.entries()[0].second, "Not mapped");
  EXPECT_EQ(options.entries()[1],
            (std::pair<std::string, std::string>{"system:ups:mode", "UPS Manager: UPS - Mode"}));
  // Delivered again by the pickers: its first place, the pickers' text.
  EXPECT_EQ(options.entries()[2],
            (std::pair<std::string, std::string>{"system:modbus:meter.power", "Modbus RTU: Meter - Power"}));
}

TEST(CustomFieldBindingOptions, OneMapIsSharedWhileTheSourcesStay) {
  CustomFieldBindingSources sources;
  sources.leading = {{"system:ac:0:onOff", "Hall (1-00) - On/Off", "AC Manager"}};
  const auto first = sharedCustomFieldBindingOptions(sources);
  // Compares the pointers, so it passes only for the very same map, not for an equal copy.
  EXPECT_EQ(sharedCustomFieldBindingOptions(sources), first);
  sources.leading.clear();
  const auto other = sharedCustomFieldBindingOptions(sources);
  EXPECT_NE(other, first);
  EXPECT_FALSE(other->contains("system:ac:0:onOff"));
}

}  // namespace dashboard_item_ids_test
