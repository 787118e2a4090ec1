// The font size of panels and pages: read from a file as it is, edited within the one shared limit.
#include <gtest/gtest.h>

#include "models/EditableFontSizes.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"

using namespace orbisane;

namespace {

// Finds the field row of Record::fontSize and hands back its edit range, checking on the way that
// the row has no read range. Without an edit range the result stays {0, 0}, which then fails the
// comparison with 10 and 32.
template <class Record>
Range<int> editRangeOfFontSize() {
  Range<int> limits{0, 0};
  useFieldRow<Record>(&Record::fontSize, [&](const auto& row) {
    EXPECT_TRUE(row.editRange.has_value());
    EXPECT_FALSE(row.range.has_value()) << "the file's value is not clamped";
    if (row.editRange) limits = *row.editRange;
  });
  return limits;
}

}  // namespace

TEST(EditableFontSizes, PanelsAndPagesShareTheOneEditRange) {
  for (const Range<int> limits : {editRangeOfFontSize<PageSpec>(), editRangeOfFontSize<PanelSpec>()}) {
    EXPECT_EQ(limits.min, kEditableFontSizes.min);
    EXPECT_EQ(limits.max, kEditableFontSizes.max);
  }
  EXPECT_EQ(kEditableFontSizes.min, 10);
  EXPECT_EQ(kEditableFontSizes.max, 32);
}

TEST(EditableFontSizes, AFileSizeOutsideTheEditRangeIsReadAsItIs) {
  // 10 and 32 are the ends of the edit range, 4 and 80 lie outside it; none is moved.
  for (const int size : {4, 10, 32, 80}) {
    EXPECT_EQ(PageSpec::fromJson({{"fontSize", size}}).fontSize, size);
    EXPECT_EQ(PanelSpec::fromJson({{"fontSize", size}}).fontSize, size);
  }
}
