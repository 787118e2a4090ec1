// A record's block of the deploy payload made from its field table, and one field declared once for
// several records.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"
#include "models/TableRecordDefinitions.h"

namespace deployed_and_shared_fields_test {

namespace deployed_and_shared_fields {

using namespace orbisane;

constexpr std::array<std::string_view, 3> kModes = {"Eco", "Comfort", "Boost"};
constexpr std::array<std::string_view, 2> kOtherOrder = {"Boost", "Eco"};

constexpr SharedField<std::string_view> kMode{"mode", kModes[1], kModes};
constexpr SharedField<int> kLevel{"level", 3};

// The block holds the fields in the order of their places, not of the table, under their payload keys.
struct Placed : TableRecord<Placed> {
  std::string name = "hall";
  std::string secret = "kept home";
  int level = kLevel.initial;
  std::string mode{kMode.initial};
  bool on = true;

  template <class R = Placed>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("name", &R::name).deployedAt(2, "displayName"),
        field("secret", &R::secret),
        field(kLevel, &R::level).deployedAt(1),
        field(kMode, &R::mode).deployedAt(0),
        field("on", &R::on).deployedAt(3),
    };
    return table;
  }
};

// Another record that holds the same two fields, one of them offering its options in its own order.
struct Entered : TableRecord<Entered> {
  int level = kLevel.initial;
  std::string mode{kMode.initial};

  template <class R = Entered>
  static const auto& fields() {
    static const auto table = std::tuple{
        field(kLevel, &R::level),
        field(kMode, &R::mode).offering(kOtherOrder),
    };
    return table;
  }
};

template <class Record, class Member>
std::vector<std::string_view> optionsOf(Member Record::*member) {
  std::vector<std::string_view> options;
  useFieldRow<Record>(member,
                      [&](const auto& row) { options.assign(row.options.begin(), row.options.end()); });
  return options;
}

}  // namespace deployed_and_shared_fields

using namespace deployed_and_shared_fields;

TEST(DeployedFields, HoldThePlacedFieldsInPlaceOrderUnderTheirPayloadKeys) {
  Placed placed;
  placed.name = "Villa";
  placed.level = 9;
  const orbisane::Json block = orbisane::deployedFieldsJson(placed);
  EXPECT_EQ(block.dump(), R"({"mode":"Comfort","level":9,"displayName":"Villa","on":true})");
  // The file keeps every field in table order under its own key.
  EXPECT_EQ(placed.toJson().dump(),
            R"({"name":"Villa","secret":"kept home","level":9,"mode":"Comfort","on":true})");
}

TEST(SharedFields, GiveEveryRecordTheirKeyDefaultAndOptions) {
  const Placed placed;
  const Entered entered;
  EXPECT_EQ(placed.mode, "Comfort");
  EXPECT_EQ(entered.mode, "Comfort");
  EXPECT_EQ(placed.level, 3);
  EXPECT_EQ(entered.level, 3);
  // Under one key, a value passes from one record to the other.
  Entered copied;
  Placed typed;
  typed.mode = "Boost";
  typed.level = 5;
  orbisane::copyFieldsByKey(typed, copied);
  EXPECT_EQ(copied.mode, "Boost");
  EXPECT_EQ(copied.level, 5);
  // The options are the declaration's unless a row offers its own order.
  EXPECT_EQ(optionsOf(&Placed::mode), (std::vector<std::string_view>{"Eco", "Comfort", "Boost"}));
  EXPECT_EQ(optionsOf(&Entered::mode), (std::vector<std::string_view>{"Boost", "Eco"}));
  EXPECT_TRUE(optionsOf(&Placed::level).empty());
}

}  // namespace deployed_and_shared_fields_test
