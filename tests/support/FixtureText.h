#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Json.h"
#include "utils/JsonWriter.h"

#include "support/TestProgramFolder.h"

namespace orbisane::testing {

// The text of a file of tests/core/fixtures, or the empty text when it is missing.
inline std::string fixtureText(const std::string& name) {
  std::ifstream in(testProgramFolder() / "fixtures" / name);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The fixture's text read by the record and written back indented.
template <class Record>
std::string writtenBack(const std::string& text) {
  return JsonWriter::indented(Record::fromJson(Json::parse(text)).toJson());
}

// The keys of a JSON object in their order.
inline std::vector<std::string> keysOf(const Json& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map.items()) keys.push_back(entry.key());
  return keys;
}

}  // namespace orbisane::testing
