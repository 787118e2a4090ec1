#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "core/Json.h"
#include "models/RecordFields.h"

namespace orbisane {

// A record's fields as its deploy block carries them: every row of its table in table order, as the
// project file writes it, without the keys left out (most blocks leave out "enabled", which goes
// under "serverComponents") and without the unknown keys the project file keeps.
template <class Record>
Json deployFields(const Record& record, std::initializer_list<std::string_view> leftOut = {"enabled"}) {
  Json block = Json::object();
  forEachField<Record>([&](const auto& row) {
    if (std::find(leftOut.begin(), leftOut.end(), row.key) == leftOut.end()) row.write(row.of(record), block);
  });
  return block;
}

}  // namespace orbisane
