/*
 * Checks a rule that wraps a form row and silences edits that change nothing. Each case writes a
 * value through a row into a copy of the same record, then compares the edits the row reports
 * between the two records.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "models/FieldEdit.h"
#include "models/TableRecord.h"
#include "models/TableRecordDefinitions.h"
#include "views/forms/Controls.h"
#include "views/forms/RowRules.h"

namespace row_rules_test {

using namespace orbisane;
using namespace orbisane::forms;

struct Fan : TableRecord<Fan, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> controller{"four-speed"};
  ReadOnly<int> speeds{4};
  template <class R = Fan>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("controller", &R::controller),
        field("speeds", &R::speeds),
    };
    return table;
  }
};

struct EditCase {
  const char* label;
  FormRow<Fan> row;
  Json chosen;
  FieldEdits reported;
};

// An edit that leaves the row's value as it was reports nothing, whatever else the row would report;
// any other edit reports what the row reports without the rule.
TEST(RowRules, AnUnchangedValueReportsNothing) {
  // The pair row also sets the speeds from the controller: "triac" gives 1 and anything else 4.
  // Choosing "triac" thus reports two edits.
  const FormRow<Fan> plain = row(&Fan::controller, "Controller", textField(), "");
  const FormRow<Fan> pair =
      plain.alsoWrites(&Fan::speeds, [](const Fan& fan) { return fan.controller() == "triac" ? 1 : 4; });
  // The last case shows what the rule suppresses: without it, choosing the same controller again
  // is still reported as an edit.
  const EditCase cases[] = {
      {"same", unchangedReportsNothing(plain), Json("four-speed"), {}},
      {"other", unchangedReportsNothing(plain), Json("triac"), {{"controller", "triac"}}},
      {"pair same", unchangedReportsNothing(pair), Json("four-speed"), {}},
      {"pair other", unchangedReportsNothing(pair), Json("triac"), {{"controller", "triac"}, {"speeds", 1}}},
      {"without the rule", plain, Json("four-speed"), {{"controller", "four-speed"}}},
  };
  const Fan fan;
  for (const EditCase& c : cases) {
    // The default record is constant, so no case can affect the next.
    const Fan next = c.row.write(fan, c.chosen);
    EXPECT_EQ(c.row.editsBetween(fan, next), c.reported) << c.label;
  }
}

}  // namespace row_rules_test
