/*
 * Pins the built-in table of system commands and their categories against expected values. One
 * test counts the commands in each category, others check that ids are unique, that chosen
 * commands sit at fixed positions, and that lookup by id returns the right record or null. Counts
 * and positions are written out here, so adding, removing or moving a command means updating
 * several tests together.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/SystemCommandCatalogue.h"

namespace system_command_catalogue_test {

using namespace orbisane;

TEST(SystemCommandCatalogue, CountsPerCategoryInOrder) {
  const std::vector<std::pair<std::string, std::size_t>> expected = {
      {"knx", 15},         {"ui", 10},    {"visibility", 6}, {"header-warning", 2},
      {"notification", 3}, {"client", 3}, {"sip", 9},        {"audio-notification", 4},
      {"backlight", 2},    {"voice", 1},  {"network-io", 6}, {"modbus", 2},
      {"can", 1},          {"hue", 6},    {"bacnet", 1},     {"lutron", 6},
      {"appletv", 4},      {"ir", 1}};
  // The loop below indexes the categories by position, so a wrong size has to stop the test here
  // instead of reading past the end.
  ASSERT_EQ(systemCommandCategories().size(), 18u);
  ASSERT_EQ(systemCommandDefinitions().size(), 82u);
  std::map<std::string, std::size_t> counts;
  for (const auto& command : systemCommandDefinitions()) ++counts[command.category];
  // The expected counts add up to 82, the size of the whole list. If each one matches, no command
  // can carry a category missing from this table.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(systemCommandCategories()[i].id, expected[i].first);
    EXPECT_EQ(counts[expected[i].first], expected[i].second) << expected[i].first;
  }
  EXPECT_EQ(systemCommandCategories()[1].title, "Navigation & Popups");
  EXPECT_EQ(systemCommandCategories()[17].title, "IR Control");
}

TEST(SystemCommandCatalogue, IdsAreUniqueAndPositionsMatch) {
  std::set<std::string> ids;
  for (const auto& command : systemCommandDefinitions()) ids.insert(command.id);
  EXPECT_EQ(ids.size(), 82u);
  const auto& commands = systemCommandDefinitions();
  EXPECT_EQ(commands[0].id, "knx-send-bit-dpt-1");
  EXPECT_EQ(commands[53].id, "navigate-back-previous-page");
  EXPECT_EQ(commands[55].id, "modbus-run-command");
  EXPECT_EQ(commands[56].id, "can-run-command");
  EXPECT_EQ(commands[76].id, "network-refresh-input");
  EXPECT_EQ(commands[81].id, "network-wake-on-lan");
}

TEST(SystemCommandCatalogue, UiCategoryOrder) {
  std::vector<std::string> ui;
  // The filter keeps list order, so this checks the order in which the commands of one category
  // appear.
  for (const auto& command : systemCommandDefinitions()) {
    if (command.category == "ui") ui.push_back(command.id);
  }
  EXPECT_EQ(ui, (std::vector<std::string>{"pause-fixed-interval", "change-ui-page-all",
                                          "change-ui-page-client", "show-popup-all", "show-popup-user",
                                          "show-popup-client", "close-popup-all", "close-popup-user",
                                          "close-popup-client", "navigate-back-previous-page"}));
}

TEST(SystemCommandCatalogue, Lookup) {
  const SystemCommandDefinition* first = getSystemCommandDefinition("knx-send-bit-dpt-1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->title, "Write KNX Bit (DPT 1)");
  EXPECT_EQ(first->description, "Write a one-bit value to a KNX group address.");
  EXPECT_EQ(first->parameterKeys, (std::vector<std::string>{"groupAddress", "value"}));
  // Lookup compares ids exactly, including case. An unknown, absent or empty id gives a null
  // pointer, so callers have to check the result before using it.
  EXPECT_EQ(getSystemCommandDefinition("KNX-SEND-BIT-DPT-1"), nullptr);
  EXPECT_EQ(getSystemCommandDefinition(std::nullopt), nullptr);
  EXPECT_EQ(getSystemCommandDefinition(""), nullptr);
  // A command without parameters is still found; it has an empty key list, which is different from
  // a failed lookup.
  for (const char* id :
       {"navigate-back-previous-page", "disable-sip-ring-all", "stop-audio-notification-all"}) {
    ASSERT_NE(getSystemCommandDefinition(id), nullptr) << id;
    EXPECT_TRUE(getSystemCommandDefinition(id)->parameterKeys.empty()) << id;
  }
  const auto* lutron = getSystemCommandDefinition("lutron-set-level");
  ASSERT_NE(lutron, nullptr);
  EXPECT_EQ(lutron->parameterKeys, (std::vector<std::string>{"lutronDeviceId", "value", "fade"}));
  EXPECT_EQ(getSystemCommandDefinition("can-run-command")->description,
            "Send the frame of a command from the CAN interface. The value (if the command's data uses one) "
            "fills its {u8}, {u16}... place.");
  EXPECT_EQ(getSystemCommandDefinition("network-http-request")->category, "network-io");
}

}  // namespace system_command_catalogue_test
