// The gateway properties form without a window: its rows, the grid of each view and its snapshot.
#include <gtest/gtest.h>

#include <algorithm>

#include "models/GatewayPropertiesFormState.h"
#include "models/GatewayPropertyRows.h"

using namespace orbisane;

namespace {

std::vector<std::string> labelsOf(const GatewaySeed& shown, GatewayViewMode mode,
                                  const std::set<std::string, std::less<>>& collapsed = {}) {
  std::vector<std::string> out;
  for (const GatewayGridEntry& entry : GatewayPropertyRows::grid(shown, mode, collapsed)) {
    switch (entry.kind) {
      case GatewayGridEntry::Kind::Header:
        out.push_back("[" + std::string(entry.category) + (entry.collapsed ? " +]" : "]"));
        break;
      case GatewayGridEntry::Kind::Notice: out.emplace_back("(notice)"); break;
      case GatewayGridEntry::Kind::Row: out.emplace_back(entry.row->label); break;
    }
  }
  return out;
}

}  // namespace

TEST(GatewayPropertyRows, AlphabeticalOrderIsCharacterCodeOrder) {
  EXPECT_EQ(labelsOf(GatewaySeed(), GatewayViewMode::Alphabetical),
            (std::vector<std::string>{"Cloud Connection Policy", "Date", "Date & Time", "Deploy Token",
                                      "KNX Individual Address", "Latitude", "Local IP Address", "Location",
                                      "Longitude", "Public / NAT IP", "System Name", "Time", "Time Server",
                                      "Timezone", "Users"}));
}

TEST(GatewayPropertyRows, ViewsTimeServerNoticeAndCollapsedCategories) {
  GatewaySeed shown;
  shown.timeServerEnabled = false;
  shown.cloudPolicy = "Local + Remote";
  EXPECT_EQ(labelsOf(shown, GatewayViewMode::DeclarationOrder),
            (std::vector<std::string>{"System Name", "Location", "Latitude", "Longitude", "Timezone",
                                      "Local IP Address", "Public / NAT IP", "KNX Individual Address",
                                      "Cloud Connection Policy", "Deploy Token", "Time Server", "Users"}));
  EXPECT_EQ(labelsOf(shown, GatewayViewMode::Categorized, {"Location (GPS)"}),
            (std::vector<std::string>{"[Gateway Properties]", "System Name", "Location", "[Location (GPS) +]",
                                      "[Network]", "Local IP Address", "Public / NAT IP",
                                      "KNX Individual Address", "Cloud Connection Policy", "(notice)",
                                      "Deploy Token", "Time Server", "[Access]", "Users"}));
  EXPECT_EQ(
      labelsOf(shown, GatewayViewMode::Categorized, {"Network"}),
      (std::vector<std::string>{"[Gateway Properties]", "System Name", "Location", "[Location (GPS)]",
                                "Latitude", "Longitude", "Timezone", "[Network +]", "[Access]", "Users"}));
  shown.cloudPolicy = "Someday";  // not an option: no notice
  const auto categorized = labelsOf(shown, GatewayViewMode::Categorized);
  EXPECT_EQ(std::count(categorized.begin(), categorized.end(), "(notice)"), 0);
}

TEST(GatewayPropertyRows, HelpByTitle) {
  EXPECT_EQ(GatewayPropertyRows::helpFor("Time Server"),
            "Whether this gateway broadcasts its current date and time over KNX (using the group addresses "
            "below) for other bus devices to synchronize to.");
  EXPECT_EQ(GatewayPropertyRows::helpFor("Anything"),
            "These settings describe the physical gateway, network addresses, KNX address, and cloud "
            "connection policy.");
}

TEST(GatewayPropertiesFormState, WithoutASeedAndSnapshotOfWhatIsShown) {
  GatewayPropertiesFormState form;
  form.load(std::nullopt);
  EXPECT_EQ(form.currentSnapshot(), GatewaySeed());

  GatewaySeed seed;
  seed.systemName = "Villa";
  seed.cloudPolicy = "Someday";
  seed.timeServerEnabled = false;
  seed.dateGroupAddress = "0/0/31";
  seed.users.push_back(
      Json{{"username", "anna"}, {"passwordHash", "h"}, {"passwordSalt", "s"}, {"extra", 1}});
  form.viewMode = GatewayViewMode::Alphabetical;
  form.collapsed.insert("Network");
  form.load(seed);
  EXPECT_EQ(form.viewMode, GatewayViewMode::Alphabetical);  // the view stays
  EXPECT_TRUE(form.collapsed.contains("Network"));
  form.shown.location = "  Dubai  ";
  const GatewaySeed snapshot = form.currentSnapshot();
  EXPECT_EQ(snapshot.location, "  Dubai  ");       // untrimmed
  EXPECT_EQ(snapshot.cloudPolicy, "Someday");      // kept until an option is picked
  EXPECT_EQ(snapshot.dateGroupAddress, "0/0/31");  // also while its row is hidden
  ASSERT_EQ(snapshot.users.size(), 1u);
  EXPECT_EQ(snapshot.users[0]["id"], "anna");
  EXPECT_FALSE(snapshot.users[0].contains("extra"));
  EXPECT_EQ(snapshot.users[0]["passwordHash"], "h");
  form.users[0].username = "bob";
  EXPECT_EQ(snapshot.users[0]["username"], "anna");  // the caller's copy
}
