#pragma once

#include <cstdint>
#include <cstring>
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

  // Appends to out, the document standing at the given nesting depth. While an object or array is
  // open, out may hold room to write into after the text: its text is whole once no object or array
  // is open, at each drain, and when the stream is dropped. Nothing else writes to out meanwhile.
  explicit JsonStream(std::string& out, int depth = 0, Drain drain = {});
  ~JsonStream();
  JsonStream(const JsonStream&) = delete;
  JsonStream& operator=(const JsonStream&) = delete;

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

  // The ones marked inline run for every member and are defined inline in the source file, used
  // only there: a function of a shared library that is not inline is never inlined into its callers.
  inline void beginValue();
  inline void nextEntry();
  inline void separate(bool first, int depth);
  inline void close(char bracket, int depth);
  void write(const Json& value, int depth);
  void writeObject(const Json& object, int depth);
  void writeArray(const Json& array, int depth);
  inline void writeString(std::string_view text);
  void writeEscapedString(std::string_view text, std::size_t plainLength);
  void writeEscapedCharacter(unsigned char c);
  inline void writeInteger(std::int64_t value);
  inline void writeInteger(std::uint64_t value);
  inline void writeReal(double value);
  inline void writeIndent(int depth);
  int depth() const { return base_ + static_cast<int>(open_.size()); }

  // The text is the first length_ bytes of out_; room() makes room for count more bytes after it and
  // returns where they go, put() appends, settle() cuts out_ to its text (once whole, the text is
  // the caller's again: what it appends then stays).
  // Small and called for every piece of text, so defined here to be inlined.
  char* room(std::size_t count) {
    if (out_.size() - length_ < count) grow(count);
    return out_.data() + length_;
  }
  void put(std::string_view bytes) {
    if (bytes.empty()) return;
    std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
    length_ += bytes.size();
  }
  void put(char c) {
    *room(1) = c;
    ++length_;
  }
  void grow(std::size_t count);
  inline void settle();
  inline void settleWhenWhole();

  std::string& out_;
  std::size_t length_;
  bool roomy_ = false;  // out_ holds room after the text
  int base_;
  Drain drain_;
  std::vector<Level> open_;
  bool keyed_ = false;  // a key was written; its value comes next
};

}  // namespace orbisane
