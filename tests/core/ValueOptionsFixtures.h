#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/Json.h"
#include "models/SystemObjectOption.h"

namespace orbisane {

inline void PrintTo(const SystemObjectOption& option, std::ostream* out) {
  *out << "{" << option.value << " | " << option.label << " | " << option.group << "}";
}

}  // namespace orbisane

namespace orbisane::testing {

// A list of records read from a JSON array, as a project would hold them.
template <class Record>
std::vector<Record> recordsFrom(const char* jsonArray) {
  std::vector<Record> records;
  for (const Json& item : Json::parse(jsonArray)) records.push_back(Record::fromJson(item));
  return records;
}

// The value ids of the options, in order.
inline std::vector<std::string> valuesOf(const SystemObjectOptions& options) {
  std::vector<std::string> values;
  for (const SystemObjectOption& option : options) values.push_back(option.value);
  return values;
}

}  // namespace orbisane::testing
