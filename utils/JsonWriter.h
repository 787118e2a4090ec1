#pragma once

#include <string>

#include "core/Json.h"
#include "utils/JsonStream.h"

namespace orbisane {

// Writes a whole Json value as Json::dump(2) does, several times faster (see JsonStream). Project
// files of tens of megabytes are written on the UI thread, so this path matters.
class JsonWriter {
 public:
  using Drain = JsonStream::Drain;
  static constexpr std::size_t kChunkSize = JsonStream::kChunkSize;

  // Appends the value, indented as if it stood at the given nesting depth.
  static void appendIndented(std::string& out, const Json& value, int depth = 0, const Drain& drain = {});

  static std::string indented(const Json& value) {
    std::string out;
    appendIndented(out, value);
    return out;
  }
};

}  // namespace orbisane
