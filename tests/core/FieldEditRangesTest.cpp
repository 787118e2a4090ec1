// The edit ranges of fields that a file reads unclamped: declared on the field's row, read by every
// form of the field, never applied to a value of the file.
#include <gtest/gtest.h>

#include "models/EditableFontSizes.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"

namespace field_edit_ranges_test {

using namespace orbisane;

namespace {

// The edit range of the member's row; the row must have one and no read range.
template <class Record, class Member>
Range<int> editRangeOf(Member Record::*member) {
  Range<int> limits{0, 0};
  useFieldRow<Record>(member, [&](const auto& row) {
    EXPECT_TRUE(row.editRange.has_value());
    EXPECT_FALSE(row.range.has_value()) << "the file's value is not clamped";
    if (row.editRange) limits = *row.editRange;
  });
  return limits;
}

struct RangeCase {
  const char* field;
  Range<int> declared;
  int min;
  int max;
};

}  // namespace

TEST(FieldEditRanges, AreDeclaredOnTheFieldRows) {
  const RangeCase cases[] = {
      {"page font size", editRangeOf(&PageSpec::fontSize), kEditableFontSizes.min, kEditableFontSizes.max},
      {"panel font size", editRangeOf(&PanelSpec::fontSize), kEditableFontSizes.min, kEditableFontSizes.max},
  };
  for (const RangeCase& c : cases) {
    EXPECT_EQ(c.declared.min, c.min) << c.field;
    EXPECT_EQ(c.declared.max, c.max) << c.field;
  }
  EXPECT_EQ(kEditableFontSizes.min, 10);
  EXPECT_EQ(kEditableFontSizes.max, 32);
}

TEST(FieldEditRanges, AFileValueOutsideTheEditRangeIsReadAsItIs) {
  for (const int value : {0, 4, 10, 32, 80}) {
    EXPECT_EQ(PageSpec::fromJson({{"fontSize", value}}).fontSize(), value);
    EXPECT_EQ(PanelSpec::fromJson({{"fontSize", value}}).fontSize(), value);
  }
}

}  // namespace field_edit_ranges_test
