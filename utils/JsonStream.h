#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"

namespace orbisane {

// Writes JSON text exactly as Json::dump(2) does (two blanks per level, one member per line, non-ASCII
// characters as they are, reals with a decimal point), piece by piece: a writer opens objects and
// arrays, names members and writes values, so that a large document is written straight from its
// records without first becoming a Json tree. Text that is not valid UTF-8 is written with U+FFFD in
// place of the broken bytes, as dump does with the replace handler.
class JsonStream {
 public:
  // Takes the text written so far out of the buffer (writes it somewhere and clears it). Called
  // whenever the buffer grows past kChunkSize, so that a large document never sits whole in memory.
  using Drain = std::function<void(std::string& buffer)>;
  static constexpr std::size_t kChunkSize = 1 << 20;

  // Appends to out, the document standing at the given nesting depth.
  explicit JsonStream(std::string& out, int depth = 0, Drain drain = {});

  // An object or array as the next value; end() closes the innermost one.
  void beginObject();
  void beginArray();
  void end();
  // The next member of the open object; its value follows.
  void key(std::string_view name);

  // The next value: a whole Json value, a text, a real (written with its decimal point).
  void value(const Json& value);
  void string(std::string_view text);
  void real(double value);

 private:
  struct Level {
    char close;
    bool empty = true;
  };

  void beginValue();
  void nextEntry();
  void separate(bool first, int depth);
  void close(char bracket, int depth);
  void write(const Json& value, int depth);
  void writeObject(const Json& object, int depth);
  void writeArray(const Json& array, int depth);
  int depth() const { return base_ + static_cast<int>(open_.size()); }

  std::string& out_;
  int base_;
  Drain drain_;
  std::vector<Level> open_;
  bool keyed_ = false;  // a key was written; its value comes next
};

}  // namespace orbisane
