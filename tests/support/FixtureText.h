#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/Json.h"
#include "utils/JsonWriter.h"
#include "utils/WholeFile.h"

#include "support/TestProgramFolder.h"

namespace orbisane::testing {

// The text of a file of tests/core/fixtures, or the empty text when it is missing.
inline std::string fixtureText(const std::string& name) {
  return readWholeFile(testProgramFolder() / "fixtures" / name).value_or("");
}

// The fixture's text read by the record and written back indented.
template <class Record>
std::string writtenBack(const std::string& text) {
  return JsonWriter::indented(Record::fromJson(Json::parse(text)).toJson());
}

// A fixture and how its record writes it back.
struct FixtureRoundTrip {
  const char* fixture;
  std::string (*writeBack)(const std::string&);
};

// Every fixture is there and its record writes it back byte for byte.
inline void expectRoundTrips(std::initializer_list<FixtureRoundTrip> cases) {
  for (const FixtureRoundTrip& c : cases) {
    const std::string text = fixtureText(c.fixture);
    ASSERT_FALSE(text.empty()) << c.fixture;
    EXPECT_EQ(c.writeBack(text), text) << c.fixture;
  }
}

// The keys of a JSON object in their order.
inline std::vector<std::string> keysOf(const Json& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map.items()) keys.push_back(entry.key());
  return keys;
}

}  // namespace orbisane::testing
