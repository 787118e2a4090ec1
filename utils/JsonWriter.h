#pragma once

#include <functional>
#include <string>

#include "core/Json.h"

namespace orbisane {

// Writes JSON text exactly as Json::dump(2) does (two blanks per level, one member per line, non-ASCII
// characters as they are, reals with a decimal point), several times faster. Project files of tens of
// megabytes are written on the UI thread, so this path matters. Text that is not valid UTF-8 is
// written with U+FFFD in place of the broken bytes, as dump does with the replace handler.
class JsonWriter {
 public:
  // Takes the text written so far out of the buffer (writes it somewhere and clears it). Called
  // whenever the buffer grows past kChunkSize, so that a large document never sits whole in memory.
  using Drain = std::function<void(std::string& buffer)>;
  static constexpr std::size_t kChunkSize = 1 << 20;

  // Appends the value, indented as if it stood at the given nesting depth.
  static void appendIndented(std::string& out, const Json& value, int depth = 0, const Drain& drain = {});

  static std::string indented(const Json& value) {
    std::string out;
    appendIndented(out, value);
    return out;
  }
};

}  // namespace orbisane
