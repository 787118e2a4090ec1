// The gateway properties form without a window: what it holds and its snapshot.
#include <gtest/gtest.h>

#include "models/GatewayPropertiesFormState.h"

namespace gateway_properties_form_state_test {

using namespace orbisane;

TEST(GatewayPropertiesFormState, WithoutASeedAndSnapshotOfWhatIsShown) {
  GatewayPropertiesFormState form;
  form.load(std::nullopt);
  EXPECT_EQ(form.currentSnapshot(), GatewaySeed());

  GatewaySeed seed;
  seed = seed.with(&GatewaySeed::systemName, "Villa");
  seed = seed.with(&GatewaySeed::cloudPolicy, "Someday");
  seed = seed.with(&GatewaySeed::timeServerEnabled, false);
  seed = seed.with(&GatewaySeed::dateGroupAddress, "0/0/31");
  seed = seed.with(&GatewaySeed::users,
                   {Json{{"username", "anna"}, {"passwordHash", "h"}, {"passwordSalt", "s"}, {"extra", 1}}});
  form.viewMode = GatewayViewMode::Alphabetical;
  form.collapsed.insert("Network");
  form.load(seed);
  EXPECT_EQ(form.viewMode, GatewayViewMode::Alphabetical);  // the view stays
  EXPECT_TRUE(form.collapsed.contains("Network"));
  form.shown = form.shown.with(&GatewaySeed::location, "  Dubai  ");
  const GatewaySeed snapshot = form.currentSnapshot();
  EXPECT_EQ(snapshot.location(), "  Dubai  ");       // untrimmed
  EXPECT_EQ(snapshot.cloudPolicy(), "Someday");      // kept until an option is picked
  EXPECT_EQ(snapshot.dateGroupAddress(), "0/0/31");  // also while its row is hidden
  ASSERT_EQ(snapshot.users().size(), 1u);
  EXPECT_EQ(snapshot.users()[0]["id"], "anna");
  EXPECT_FALSE(snapshot.users()[0].contains("extra"));
  EXPECT_EQ(snapshot.users()[0]["passwordHash"], "h");
  form.users[0].username = "bob";
  EXPECT_EQ(snapshot.users()[0]["username"], "anna");  // the caller's copy
}

}  // namespace gateway_properties_form_state_test
