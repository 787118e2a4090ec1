/*
 * Checks the list of values a field can be bound to, and the reading and changing of stored
 * bindings. The option map keeps its entries in order of first arrival and finds them by id, with
 * the empty id standing for "Not mapped". Stored bindings are JSON objects from field to value id,
 * and the two update functions return a changed copy. They differ on the empty id: an object
 * binding drops the key, an item binding stores it.
 */
#include <gtest/gtest.h>

#include "models/FieldBindings.h"

namespace field_bindings_test {

using namespace orbisane;

TEST(BindingOptionMap, StartsWithNotMappedUnderTheEmptyId) {
  const BindingOptionMap options;
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options.entries()[0], (std::pair<std::string, std::string>{"", "Not mapped"}));
  EXPECT_EQ(options.indexOf(""), 0u);
}

TEST(BindingOptionMap, ShowsEachValueAsGroupAndLabelInTheOrderDelivered) {
  BindingOptionMap options;
  // System values bring group and label separately and are joined as "group: label"; an OptionList
  // brings finished text and is taken as it is.
  options.put(SystemObjectOptions{{"system:ac:0:power", "Hall (1-00) - Power", "AC Manager"},
                                  {"system:ac:0:mode", "Hall (1-00) - Mode", "AC Manager"}});
  options.put(OptionList{{"modbus:dp-1", "Modbus RTU: Meter - Voltage"}});
  const OptionList expected = {{"", "Not mapped"},
                               {"system:ac:0:power", "AC Manager: Hall (1-00) - Power"},
                               {"system:ac:0:mode", "AC Manager: Hall (1-00) - Mode"},
                               {"modbus:dp-1", "Modbus RTU: Meter - Voltage"}};
  EXPECT_EQ(options.entries(), expected);
  EXPECT_EQ(options.indexOf("modbus:dp-1"), 3u);
  EXPECT_FALSE(options.contains("modbus:gone"));
}

TEST(BindingOptionMap, ARepeatedIdKeepsItsFirstPlaceAndTakesItsLastText) {
  BindingOptionMap options;
  options.put(OptionList{{"a", "First a"}, {"b", "B"}});
  options.put(SystemObjectOptions{{"a", "Later a", "Group"}});
  // The empty id follows the same rule as the others: its text can be replaced, but it stays at
  // index 0.
  options.put("", "Still first");
  const OptionList expected = {{"", "Still first"}, {"a", "Group: Later a"}, {"b", "B"}};
  EXPECT_EQ(options.entries(), expected);
}

TEST(FieldBindingsReading, MissingNullOrNoMapIsEmptyAndNullOrNoTextIsNotMapped) {
  struct Case {
    const char* what;
    Json record;
    std::string production;
  };
  // None of the malformed rows may throw. Whatever the record holds, the bindings come back as an
  // object, and an entry that is not text reads as the empty id.
  const std::vector<Case> cases = {
      {"no map", Json::object(), ""},
      {"null map", Json{{"fieldBindings", nullptr}}, ""},
      {"a list", Json{{"fieldBindings", Json::array({"x"})}}, ""},
      {"null entry", Json{{"fieldBindings", {{"production", nullptr}}}}, ""},
      {"number entry", Json{{"fieldBindings", {{"production", 4}}}}, ""},
      {"other key only", Json{{"fieldBindings", {{"voltageL1", "v"}}}}, ""},
      {"bound", Json{{"fieldBindings", {{"production", "system:solar:pac"}}}}, "system:solar:pac"},
  };
  for (const Case& c : cases) {
    const Json bindings = fieldBindingsIn(c.record);
    EXPECT_TRUE(bindings.is_object()) << c.what;
    EXPECT_EQ(boundValueId(bindings, "production"), c.production) << c.what;
  }
}

TEST(ObjectBinding, SetsInPlaceAppendsANewKeyAndRemovesForNotMapped) {
  // Each call below starts from this same unchanged object, so the results do not build on one
  // another.
  const Json bindings = Json::parse(R"({"a":"1","b":"2"})");
  EXPECT_EQ(withObjectBinding(bindings, "a", "9").dump(), R"({"a":"9","b":"2"})");
  EXPECT_EQ(withObjectBinding(bindings, "c", "3").dump(), R"({"a":"1","b":"2","c":"3"})");
  EXPECT_EQ(withObjectBinding(bindings, "a", "").dump(), R"({"b":"2"})");
  EXPECT_EQ(withObjectBinding(bindings, "z", "").dump(), R"({"a":"1","b":"2"})");
  // A null value counts as an empty object, so the first binding can be set on a record that has
  // none.
  EXPECT_EQ(withObjectBinding(Json(), "a", "1").dump(), R"({"a":"1"})");
}

TEST(ItemBinding, StoresTheEmptyIdAndReadsNullAsEmpty) {
  const Json bindings = Json::parse(R"({"onOff":null,"mode":"m"})");
  // The null under "onOff" becomes empty text although only "mode" is set: the update rewrites all
  // the entries, not just the one it is given.
  EXPECT_EQ(withItemBinding(bindings, "mode", "").dump(), R"({"onOff":"","mode":""})");
  EXPECT_EQ(withItemBinding(bindings, "setpoint", "s").dump(), R"({"onOff":"","mode":"m","setpoint":"s"})");
  EXPECT_EQ(withItemBinding(Json(), "fanVolume", "").dump(), R"({"fanVolume":""})");
}

}  // namespace field_bindings_test
