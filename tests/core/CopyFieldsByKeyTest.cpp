// One record handing its values to another by field name, kept as the receiving rows keep read values.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "models/TableRecord.h"
#include "models/TableRecordDefinitions.h"

namespace copy_fields_by_key_test {

namespace copy_fields_by_key {

using namespace orbisane;

struct Typed : TableRecord<Typed> {
  std::string name = " Villa ";
  std::string notes = " as typed ";
  int port = 70000;
  std::string count = "4";  // a text under the key of the other record's number
  bool enabled = true;
  std::string extra = "only here";

  template <class R = Typed>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("name", &R::name),   field("notes", &R::notes),     field("port", &R::port),
        field("count", &R::count), field("enabled", &R::enabled), field("extra", &R::extra),
    };
    return table;
  }
};

struct Kept : TableRecord<Kept> {
  static std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
  }

  std::string name;
  std::string notes;
  int port = 1;
  int count = 7;
  bool enabled = false;
  std::string own = "untouched";

  template <class R = Kept>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("name", &R::name).cleanedBy(trimmed),
        field("notes", &R::notes),
        field("port", &R::port).clampedTo(1, 65535),
        field("count", &R::count),
        field("enabled", &R::enabled),
        field("own", &R::own),
    };
    return table;
  }
};

}  // namespace copy_fields_by_key

using copy_fields_by_key::Kept;
using copy_fields_by_key::Typed;

TEST(CopyFieldsByKey, CopiesSameNamedFieldsOfOneTypeAsTheReceivingRowsKeepThem) {
  Kept kept;
  orbisane::copyFieldsByKey(Typed(), kept);
  EXPECT_EQ(kept.name, "Villa");        // cleaned by its row
  EXPECT_EQ(kept.notes, " as typed ");  // a row without cleaning keeps it as it is
  EXPECT_EQ(kept.port, 65535);          // clamped by its row
  EXPECT_EQ(kept.count, 7);             // another type under the same key: left alone
  EXPECT_TRUE(kept.enabled);
  EXPECT_EQ(kept.own, "untouched");  // no field of that name
}

}  // namespace copy_fields_by_key_test
