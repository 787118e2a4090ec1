#pragma once

// The reading and writing rules every record with a field table keeps, checked for each of its fields
// at once: a missing key, null, a value of the wrong kind, ranges, a round trip with keys the tool does
// not know, and the order of the keys written. The tables of records are kept by family in the
// RecordFields*Test.cpp files, each compiled on its own; RECORD_FIELD_RULE_TESTS states the rules over
// one of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/Json.h"
#include "models/RecordFields.h"
#include "models/TableRecord.h"

namespace orbisane::testing::record_fields {

template <class Record>
struct RecordCase {
  using Type = Record;
  const char* name;
  ReadMode mode;                           // how the record reads a value of the wrong kind
  std::vector<std::string> written;        // the keys of the default record's JSON, in order
  Json base = Json::object();              // the smallest map the record reads (its required keys)
  Json samples = Json::object();           // values for the keys that take only some values of their kind
  std::vector<std::string> ownRules = {};  // keys whose reading rule the record's own tests check
  Json writtenAs = Json::object();         // keys the record always writes with the same value
  // The record decides by its other fields which keys it writes (a gate input writes the address of
  // its source only); its own tests check the keys it writes.
  bool writtenByOwnRule = false;

  bool hasOwnRule(std::string_view key) const {
    return std::find(ownRules.begin(), ownRules.end(), key) != ownRules.end();
  }
  // The base map with the entries of the other map set over it.
  Json over(const Json& map) const {
    Json merged = base;
    for (const auto& [key, value] : map.items()) merged[key] = value;
    return merged;
  }
};

template <class Record>
RecordCase<Record> engine(const char* name) {
  return {name, ReadMode::Tolerant, {}};  // an engine never set up writes nothing
}

template <class Case, class Check>
void checkFieldsOf(const Case& recordCase, Check& check) {
  forEachField<typename Case::Type>([&](const auto& row) {
    SCOPED_TRACE(std::string(recordCase.name) + "." + std::string(row.key));
    check(recordCase, row);
  });
}

template <class Case, class Check>
void checkRecord(const Case& recordCase, Check& check) {
  SCOPED_TRACE(recordCase.name);
  check(recordCase);
}

// Calls check(recordCase, row) for every field of every record, inside a trace naming both.
template <class Table, class Check>
void forEveryField(const Table& records, Check check) {
  std::apply([&](const auto&... recordCase) { (checkFieldsOf(recordCase, check), ...); }, records);
}

// Calls check(recordCase) for every record, inside a trace naming it.
template <class Table, class Check>
void forEveryRecord(const Table& records, Check check) {
  std::apply([&](const auto&... recordCase) { (checkRecord(recordCase, check), ...); }, records);
}

template <class Case>
using RecordOf = typename std::decay_t<Case>::Type;

template <class Row>
using ValueOf = typename std::decay_t<Row>::Value;

template <class Record>
constexpr bool kKeepsBlock = requires(const Record& record) {
  record.block();
};

template <class Record>
constexpr bool kKeepsUnknownKeysAfter = [] {
  if constexpr (requires { Record::unknownKeyRule; }) return Record::unknownKeyRule == UnknownKeys::KeptAfter;
  return false;
}();

template <class T>
struct IsList : std::false_type {};
template <class Item>
struct IsList<std::vector<Item>> : std::true_type {};

template <class T>
struct IsOptionalNumber : std::false_type {};
template <class T>
struct IsOptionalNumber<std::optional<T>> : std::is_arithmetic<T> {};

template <class T>
constexpr bool kIsRecord = requires(const Json& map) {
  T::fromJson(map);
};

// A nested object or list: a lenient read requires its kind as a strict one does.
template <class T>
constexpr bool kIsContainer = std::is_same_v<T, Json> || IsList<T>::value || kIsRecord<T>;

// A value of the field's type that differs from its default.
template <class Case, class Row, class Record>
ValueOf<Row> sample(const Case& recordCase, const Row& row, const Record& defaults) {
  using T = ValueOf<Row>;
  const T& fallback = row.of(defaults);
  if (recordCase.samples.contains(row.key)) {
    return field_json::read(JsonFields(recordCase.samples), row.key, fallback);
  }
  if constexpr (std::is_same_v<T, bool>) {
    return !fallback;
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (row.range) return fallback == row.range->min ? row.range->max : row.range->min;
    return fallback + T(7);
  } else if constexpr (std::is_same_v<T, Json>) {
    return Json::array({Json{{"id", "sample"}}});
  } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    return T{"sample " + std::string(row.key)};
  } else if constexpr (IsList<T>::value) {
    return T{T::value_type::fromJson(Json{{"sample", std::string(row.key)}})};
  } else if constexpr (IsOptionalNumber<T>::value) {
    return T{7};
  } else if constexpr (kIsRecord<T>) {
    return T::fromJson(Json{{"sample", std::string(row.key)}});
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(static_cast<int>(fallback) + 1);
  } else {
    return "sample " + std::string(row.key);
  }
}

// A JSON value of another kind than the field reads (a lenient read takes a number written as text).
template <class T>
Json wrongKind(ReadMode mode) {
  if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || IsOptionalNumber<T>::value) {
    return readsTextNumbers(mode) ? "seven" : "7";
  }
  if constexpr (std::is_same_v<T, Json> || IsList<T>::value) return Json{{"not", "a list"}};
  return 7;
}

// The map that holds value under the row's key (inside the row's nested object when it has one).
template <class Row>
Json mapWith(const Row& row, Json value) {
  Json map = Json::object();
  Json& target = row.object.empty() ? map : map[std::string(row.object)];
  target[std::string(row.key)] = std::move(value);
  return map;
}

template <class Row>
const Json& valueAt(const Json& map, const Row& row) {
  const Json& holder = row.object.empty() ? map : map.at(std::string(row.object));
  return holder.at(std::string(row.key));
}

template <class Record>
std::vector<std::string> keysOf(const Record& record) {
  const Json json = record.toJson();
  std::vector<std::string> keys;
  for (const auto& entry : json.items()) keys.push_back(entry.key());
  return keys;
}

template <class Table>
void checkAMissingKeyAndNullGiveTheDefault(const Table& records) {
  forEveryField(records, [](const auto& recordCase, const auto& row) {
    using Record = RecordOf<decltype(recordCase)>;
    if (recordCase.hasOwnRule(row.key)) return;
    const Record defaults;
    EXPECT_TRUE(row.of(Record::fromJson(recordCase.base)) == row.of(defaults));
    if (recordCase.base.empty()) EXPECT_TRUE(row.of(Record::fromJson(Json())) == row.of(defaults));
    EXPECT_TRUE(row.of(Record::fromJson(recordCase.over(mapWith(row, nullptr)))) == row.of(defaults));
  });
}

template <class Table>
void checkAValueOfTheWrongKindFailsOrGivesTheDefaultAndStays(const Table& records) {
  forEveryField(records, [](const auto& recordCase, const auto& row) {
    using Record = RecordOf<decltype(recordCase)>;
    if (recordCase.hasOwnRule(row.key)) return;
    using T = ValueOf<decltype(row)>;
    const ReadMode mode = row.mode.value_or(recordCase.mode);
    const Json wrong = recordCase.over(mapWith(row, wrongKind<T>(mode)));
    if (mode == ReadMode::Strict || (readsTextNumbers(mode) && kIsContainer<T>)) {
      EXPECT_THROW(Record::fromJson(wrong), JsonTypeError);
      return;
    }
    const Record read = Record::fromJson(wrong);
    EXPECT_TRUE(row.of(read) == row.of(Record()));
    if constexpr (kKeepsBlock<Record>) EXPECT_EQ(valueAt(read.toJson(), row), valueAt(wrong, row));
  });
}

template <class Table>
void checkNumbersDropFractionsAndAreClampedOnlyToTheirRange(const Table& records) {
  forEveryField(records, [](const auto& recordCase, const auto& row) {
    using Record = RecordOf<decltype(recordCase)>;
    using T = ValueOf<decltype(row)>;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      if (recordCase.hasOwnRule(row.key)) return;
      const auto read = [&](Json value) {
        return row.of(Record::fromJson(recordCase.over(mapWith(row, std::move(value)))));
      };
      if (row.range) {
        EXPECT_EQ(read(row.range->min - 1), row.range->min);
        EXPECT_EQ(read(row.range->max + 1), row.range->max);
      } else {
        EXPECT_EQ(read(-100000), T(-100000));
        EXPECT_EQ(read(100000), T(100000));
      }
      if constexpr (std::is_integral_v<T>) {
        const T inside = row.range ? row.range->min : T(15);
        if (row.mode.value_or(recordCase.mode) == ReadMode::Lenient) {  // rounded, and read from a text
          EXPECT_EQ(read(inside + 0.4), inside);
          EXPECT_EQ(read(" " + std::to_string(inside) + " "), inside);
        } else if (row.mode.value_or(recordCase.mode) == ReadMode::Loose) {  // cut, and read from a text
          EXPECT_EQ(read(inside + 0.9), inside);
          EXPECT_EQ(read(" " + std::to_string(inside) + " "), inside);
          EXPECT_EQ(read(std::to_string(inside) + ".5"), row.of(Record()));
        } else {
          EXPECT_EQ(read(inside + 0.9), inside);
        }
      }
    }
  });
}

template <class Table>
void checkARoundTripKeepsEveryValueAndTheBlockKeepsUnknownKeysInPlace(const Table& records) {
  forEveryRecord(records, [](const auto& recordCase) {
    using Record = RecordOf<decltype(recordCase)>;
    const Record defaults;
    Json map = Json::object();
    map["unknownBefore"] = Json{{"kept", true}};
    forEachField<Record>([&](const auto& row) { row.write(sample(recordCase, row, defaults), map); });
    map["unknownAfter"] = Json::array({1, "two"});

    const Record read = Record::fromJson(map);
    forEachField<Record>([&](const auto& row) {
      if (!recordCase.hasOwnRule(row.key))
        EXPECT_TRUE(row.of(read) == sample(recordCase, row, defaults)) << row.key;
      EXPECT_FALSE(defaults.with(row.member, sample(recordCase, row, defaults)) == defaults) << row.key;
    });
    if (recordCase.writtenByOwnRule) return;
    EXPECT_EQ(Record::fromJson(read.toJson()), read);
    if constexpr (kKeepsBlock<Record>) {
      EXPECT_EQ(read.toJson().dump(), map.dump());
    } else if constexpr (kKeepsUnknownKeysAfter<Record>) {
      Json ownKeysFirst = Json::object();
      forEachField<Record>(
          [&](const auto& row) { row.write(sample(recordCase, row, defaults), ownKeysFirst); });
      for (const auto& [key, value] : recordCase.writtenAs.items()) ownKeysFirst[key] = value;
      ownKeysFirst["unknownBefore"] = map["unknownBefore"];
      ownKeysFirst["unknownAfter"] = map["unknownAfter"];
      EXPECT_EQ(read.toJson().dump(), ownKeysFirst.dump());
    } else {
      EXPECT_FALSE(read.toJson().contains("unknownBefore"));
      EXPECT_FALSE(read.toJson().contains("unknownAfter"));
    }
  });
}

template <class Table>
void checkKeysAreWrittenInTableOrderOrKeptInTheirPlaceInTheBlock(const Table& records) {
  forEveryRecord(records, [](const auto& recordCase) {
    using Record = RecordOf<decltype(recordCase)>;
    const Record defaults;
    EXPECT_EQ(keysOf(defaults), recordCase.written);
    if (recordCase.writtenByOwnRule) return;

    // Each field set in reverse table order, starting from a block with a key of its own.
    std::vector<std::function<Record(const Record&)>> edits;
    std::vector<std::string> tableKeys;
    forEachField<Record>([&](const auto& row) {
      edits.push_back([&row, &defaults, &recordCase](const Record& r) {
        return r.with(row.member, sample(recordCase, row, defaults));
      });
      tableKeys.emplace_back(row.object.empty() ? row.key : row.object);
    });
    Record record = Record::fromJson(recordCase.over(Json{{"own", 1}}));
    std::vector<std::string> expected = keysOf(record);
    for (std::size_t i = edits.size(); i-- > 0;) {
      record = edits[i](record);
      if (std::find(expected.begin(), expected.end(), tableKeys[i]) == expected.end()) {
        expected.push_back(tableKeys[i]);
      }
    }
    record = edits.back()(record);  // a key that is there stays in its place
    tableKeys.erase(std::unique(tableKeys.begin(), tableKeys.end()), tableKeys.end());
    if constexpr (kKeepsBlock<Record>) {
      EXPECT_EQ(keysOf(record), expected);
    } else if constexpr (kKeepsUnknownKeysAfter<Record>) {
      tableKeys.emplace_back("own");  // after the record's own keys, wherever it stood
      EXPECT_EQ(keysOf(record), tableKeys);
    } else {
      EXPECT_EQ(keysOf(record), tableKeys);
    }
  });
}

}  // namespace orbisane::testing::record_fields

// The rules above as the tests of one table of records, made by the function `records`.
#define RECORD_FIELD_RULE_TESTS(Suite, records)                                                             \
  TEST(Suite, AMissingKeyAndNullGiveTheDefault) {                                                           \
    ::orbisane::testing::record_fields::checkAMissingKeyAndNullGiveTheDefault(records());                   \
  }                                                                                                         \
  TEST(Suite, AValueOfTheWrongKindFailsOrGivesTheDefaultAndStays) {                                         \
    ::orbisane::testing::record_fields::checkAValueOfTheWrongKindFailsOrGivesTheDefaultAndStays(records()); \
  }                                                                                                         \
  TEST(Suite, NumbersDropFractionsAndAreClampedOnlyToTheirRange) {                                          \
    ::orbisane::testing::record_fields::checkNumbersDropFractionsAndAreClampedOnlyToTheirRange(records());  \
  }                                                                                                         \
  TEST(Suite, ARoundTripKeepsEveryValueAndTheBlockKeepsUnknownKeysInPlace) {                                \
    ::orbisane::testing::record_fields::checkARoundTripKeepsEveryValueAndTheBlockKeepsUnknownKeysInPlace(   \
        records());                                                                                         \
  }                                                                                                         \
  TEST(Suite, KeysAreWrittenInTableOrderOrKeptInTheirPlaceInTheBlock) {                                     \
    ::orbisane::testing::record_fields::checkKeysAreWrittenInTableOrderOrKeptInTheirPlaceInTheBlock(        \
        records());                                                                                         \
  }
