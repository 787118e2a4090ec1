/*
 * Pins the canvas size a panel derives from its profile and orientation, and the form and
 * numbering of generated ids. Sizes are read from a default PanelSpec changed through with(). The
 * id tests share counters that last as long as the process, so they compare sequence numbers with
 * each other, not with a fixed start.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "core/CanvasScaler.h"
#include "core/Identifiers.h"
#include "models/PanelSpec.h"

namespace design_size_and_identifiers_test {

using namespace orbisane;

TEST(DesignSize, LegacyProfiles) {
  struct Case {
    const char* profile;
    const char* orientation;
    DesignSize size;
  };
  // Names match by exact case: "Balanced" falls back to 1920x1080, and "Portrait" leaves 1280x720
  // unturned.
  const Case cases[] = {
      {"standard-4-3", "landscape", {1024, 768}}, {"wide-16-9", "landscape", {1280, 720}},
      {"balanced", "landscape", {1280, 800}},     {"", "landscape", {1920, 1080}},
      {"Balanced", "landscape", {1920, 1080}},    {"full-hd", "portrait", {1080, 1920}},
      {"balanced", "portrait", {800, 1280}},      {"wide-16-9", "Portrait", {1280, 720}},
  };
  for (const Case& c : cases) {
    PanelSpec panel;
    panel = panel.with(&PanelSpec::resolutionProfile, c.profile);
    panel = panel.with(&PanelSpec::orientation, c.orientation);
    EXPECT_EQ(panel.designSize(), c.size) << c.profile << " " << c.orientation;
  }
  EXPECT_EQ(CanvasScaler::legacyDesignSize("balanced"), (DesignSize{1280, 800}));
}

TEST(Identifiers, KindMicrosecondsAndPerKindSequence) {
  const std::regex form(R"(object-(\d{16,})-(\d+))");
  std::smatch first, second;
  const std::string a = newObjectId();
  const std::string b = newObjectId();
  ASSERT_TRUE(std::regex_match(a, first, form)) << a;
  ASSERT_TRUE(std::regex_match(b, second, form)) << b;
  // Holds only while nothing else makes an object id between the two calls.
  EXPECT_EQ(std::stoull(second[2]), std::stoull(first[2]) + 1);
  const auto micros = std::stoll(first[1]);
  // Allows ten seconds between making the id and reading the clock.
  EXPECT_LE(std::llabs(micros - nowMicroseconds()), 10'000'000);

  // Other kinds keep their own counters: a page id does not move the object counter.
  EXPECT_EQ(newPageId().rfind("page-", 0), 0u);
  EXPECT_EQ(newPanelId().rfind("panel-", 0), 0u);
  EXPECT_EQ(newProjectUserId().rfind("user-", 0), 0u);
  std::smatch third;
  const std::string c = newObjectId();
  ASSERT_TRUE(std::regex_match(c, third, form));
  EXPECT_EQ(std::stoull(third[2]), std::stoull(second[2]) + 1);
}

TEST(Identifiers, AreUniqueWithinTheProcess) {
  std::set<std::string> ids;
  for (int i = 0; i < 10000; ++i) ids.insert(newObjectId());
  // The set drops duplicates, so one repeated id would leave 9999.
  EXPECT_EQ(ids.size(), 10000u);
}

}  // namespace design_size_and_identifiers_test
