// The catalog of the gateway's own values, the "system:" prefix rule, the kind of a value and the
// ordered maps of the pickers.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/ValueOptionsFixtures.h"
#include "models/OptionList.h"
#include "models/SystemValueId.h"
#include "models/ValueCatalog.h"

namespace value_catalog_test {

using namespace orbisane;

TEST(ValueCatalog, TwentyTwoValuesInFourCategoriesInCatalogOrder) {
  const auto categories = ValueCatalog::categories();
  // Stops the test on another count, because the loop below uses the same index for both lists.
  ASSERT_EQ(categories.size(), 4u);
  const std::vector<std::pair<std::string_view, std::string_view>> expectedCategories = {
      {"solar-values", "Solar Values"},
      {"prayer-times", "Muslim Prayer Times"},
      {"christian-events", "Christian Events"},
      {"display", "This Display"},
  };
  for (std::size_t i = 0; i < categories.size(); ++i) {
    EXPECT_EQ(categories[i].id, expectedCategories[i].first);
    EXPECT_EQ(categories[i].label, expectedCategories[i].second);
  }

  const SystemObjectOptions options = ValueCatalog::systemObjectCatalogOptions();
  // Guards the fixed positions read below. They follow from the sizes of the groups: seven solar
  // values take 0 to 6, eleven prayer values 7 to 17, two Christian values 18 and 19, and two
  // display values 20 and 21. A value added in the middle moves the positions after it.
  ASSERT_EQ(options.size(), 22u);
  EXPECT_EQ(options.front(), (SystemObjectOption{"system:solar-dawn", "Solar - Dawn", "Solar Values"}));
  EXPECT_EQ(options[7],
            (SystemObjectOption{"system:prayer-imsak", "Prayer Time - Imsak", "Muslim Prayer Times"}));
  EXPECT_EQ(options[18], (SystemObjectOption{"system:christian-next-event-name",
                                             "Christian Events - Next Event Name", "Christian Events"}));
  EXPECT_EQ(options.back(),
            (SystemObjectOption{"system:display-humidity", "This Display - Humidity", "This Display"}));

  // The multiset keeps repeats, so it can count the options of each group; the set drops them, so
  // its size of 22 proves that no value id occurs twice.
  std::multiset<std::string> groups;
  std::set<std::string> values;
  for (const SystemObjectOption& option : options) {
    groups.insert(option.group);
    values.insert(option.value);
  }
  EXPECT_EQ(values.size(), 22u);
  EXPECT_EQ(groups.count("Solar Values"), 7u);
  EXPECT_EQ(groups.count("Muslim Prayer Times"), 11u);
  EXPECT_EQ(groups.count("Christian Events"), 2u);
  EXPECT_EQ(groups.count("This Display"), 2u);
}

TEST(ValueCatalog, DefinitionsCarryShortNamesAndDescriptions) {
  // The definitions stand in the same order as the options, so position 18 is again the first
  // Christian value.
  const auto definitions = ValueCatalog::definitions();
  ASSERT_EQ(definitions.size(), 22u);
  EXPECT_EQ(definitions[2].shortName, "Solar Noon");
  EXPECT_EQ(definitions[15].id, "prayer-next-time");
  EXPECT_EQ(definitions[15].description,
            "Time remaining until the next upcoming prayer, as HH MM (e.g. 2H 30M).");
  EXPECT_EQ(definitions.back().description,
            "Humidity measured by the display this client runs on, in percent. Only shown on displays that "
            "have the "
            "sensor.");
  EXPECT_EQ(definitions[18].shortName, "Next Christian Event");
  EXPECT_EQ(definitions[19].categoryId, "christian-events");
}

TEST(ValueCatalog, KindOfAValueWithOrWithoutThePrefix) {
  struct Case {
    const char* valueId;
    SystemObjectValueKind kind;
  };
  // Only one prefix is taken off, and only in lower case: "system:system:solar-dawn" leaves
  // "system:solar-dawn", which is not a catalog id, so it falls back to text. Foreign and empty
  // ids do the same. prayer-next-time is text despite its name, since it holds a remaining time
  // such as 2H 30M and not a time of day.
  const Case cases[] = {
      {"solar-dawn", SystemObjectValueKind::time},
      {"system:solar-dusk", SystemObjectValueKind::time},
      {"system:prayer-isha", SystemObjectValueKind::time},
      {"prayer-imsak", SystemObjectValueKind::time},
      {"system:prayer-hijri-date", SystemObjectValueKind::date},
      {"prayer-next-event-date", SystemObjectValueKind::date},
      {"system:christian-next-event-date", SystemObjectValueKind::date},
      {"system:prayer-next-time", SystemObjectValueKind::text},
      {"system:solar-azimuth", SystemObjectValueKind::text},
      {"christian-next-event-name", SystemObjectValueKind::text},
      {"system:system:solar-dawn", SystemObjectValueKind::text},
      {"SYSTEM:solar-dawn", SystemObjectValueKind::text},
      {"modbus:boiler.t", SystemObjectValueKind::text},
      {"", SystemObjectValueKind::text},
  };
  // Counts over the whole catalog, so a value that changes to or from the time kind is noticed
  // even if it has no row above.
  int timeKinds = 0;
  for (const SystemObjectDefinition& definition : ValueCatalog::definitions()) {
    if (ValueCatalog::getSystemObjectValueKind(definition.id) == SystemObjectValueKind::time) ++timeKinds;
  }
  EXPECT_EQ(timeKinds, 11);
  for (const Case& c : cases) {
    EXPECT_EQ(ValueCatalog::getSystemObjectValueKind(c.valueId), c.kind) << c.valueId;
  }
}

TEST(SystemValueId, ThePrefixIsPutInFrontOnce) {
  struct Case {
    const char* id;
    const char* with;
    const char* without;
  };
  // Adding leaves an id alone if it already starts with the prefix, and removing takes off one
  // prefix at most: "system:system:x" stays as it is in the first case and becomes "system:x" in
  // the second. The match is case-sensitive, so "System:x" counts as having no prefix. An empty id
  // gives the bare prefix.
  const Case cases[] = {
      {"modbus:a.b", "system:modbus:a.b", "modbus:a.b"},
      {"system:modbus:a.b", "system:modbus:a.b", "modbus:a.b"},
      {"", "system:", ""},
      {"system:", "system:", ""},
      {"System:x", "system:System:x", "System:x"},
      {"system:system:x", "system:system:x", "system:x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(withSystemPrefix(c.id), c.with) << c.id;
    EXPECT_EQ(withoutSystemPrefix(c.id), c.without) << c.id;
  }
}

TEST(OptionList, ARepeatedKeyKeepsItsFirstPlaceAndTakesTheLastText) {
  OptionList options;
  putOption(options, "a", "A1");
  putOption(options, "b", "B");
  putOption(options, "a", "A2");
  // The lists compare in order, so this checks the place of "a" as well as its text.
  EXPECT_EQ(options, (OptionList{{"a", "A2"}, {"b", "B"}}));

  GroupedOptionList groups;
  putGroup(groups, "G1", {{"x", "X"}});
  // A new group without options is not added at all.
  putGroup(groups, "Empty", {});
  putGroup(groups, "G2", {{"y", "Y"}});
  // A repeated group has its options replaced, not joined: "x" is gone and only "z" is left, in
  // the group's first place.
  putGroup(groups, "G1", {{"z", "Z"}});
  // An empty list does not clear a group that is already there, so G2 keeps "y".
  putGroup(groups, "G2", {});
  EXPECT_EQ(groups, (GroupedOptionList{{"G1", {{"z", "Z"}}}, {"G2", {{"y", "Y"}}}}));
}

}  // namespace value_catalog_test
