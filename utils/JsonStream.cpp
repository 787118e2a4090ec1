#include "utils/JsonStream.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace orbisane {

namespace {

constexpr int kIndent = 2;

// The end of an entry (",\n") and a run of blanks for the next line's indent. Both are copied whole,
// a fixed number of bytes (a few wide stores), and the text grows by the part it needs.
constexpr std::size_t kBlankRun = 30;
constexpr std::array<char, 2 + kBlankRun> kCommaLine = [] {
  std::array<char, 2 + kBlankRun> line{};
  line.fill(' ');
  line[0] = ',';
  line[1] = '\n';
  return line;
}();
constexpr const char* kBlanks = kCommaLine.data() + 2;

std::size_t indentWidth(int depth) { return static_cast<std::size_t>(depth * kIndent); }

// Bytes that cannot stand as they are inside a JSON string: control characters, '"' and '\\'.
constexpr bool kEscaped[128] = {
    true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,
    true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,
    true,  true,  true,  true,  false, false, true,  false, false, false, false, false, false, false,
    false, false, false, false, false, false, false, false, false, false, false, false, false, false,
    false, false, false, false, false, false, false, false, false, false, false, false, false, false,
    false, false, false, false, false, false, false, false, false, false, false, false, false, false,
    false, false, false, false, false, false, false, false, true,  false, false, false,
};

// The length of the well-formed UTF-8 sequence that starts at p, or 0 when it is broken.
std::size_t utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
  std::size_t length = 0;
  char32_t value = 0;
  if ((*p & 0xE0) == 0xC0) {
    length = 2;
    value = *p & 0x1F;
  } else if ((*p & 0xF0) == 0xE0) {
    length = 3;
    value = *p & 0x0F;
  } else if ((*p & 0xF8) == 0xF0) {
    length = 4;
    value = *p & 0x07;
  } else {
    return 0;
  }
  if (static_cast<std::size_t>(end - p) < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    value = (value << 6) | (p[i] & 0x3F);
  }
  const char32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

constexpr std::uint64_t kEachByte = 0x0101010101010101;

// True when one of the eight bytes of the word is not plain: below 0x20, '"', '\\' or 0x80 and above
// (each test sets a byte's high bit, exactly when some byte of the word meets it).
bool hasNonPlainByte(std::uint64_t word) {
  const auto zeroByte = [](std::uint64_t w) { return (w - kEachByte) & ~w; };
  const std::uint64_t below0x20 = (word - kEachByte * 0x20) & ~word;
  return ((below0x20 | zeroByte(word ^ (kEachByte * '"')) | zeroByte(word ^ (kEachByte * '\\')) | word) &
          (kEachByte * 0x80)) != 0;
}

bool isPlain(unsigned char c) { return c < 0x80 && !kEscaped[c]; }

// The last one to seven bytes of a text as one word: two loads that may overlap, each byte of the
// tail in it at least once, the rest filled with a plain byte.
std::uint64_t tailWord(const unsigned char* p, std::size_t count) {
  if (count >= 4) {
    std::uint32_t first;
    std::uint32_t last;
    std::memcpy(&first, p, 4);
    std::memcpy(&last, p + count - 4, 4);
    return first | (std::uint64_t{last} << 32);
  }
  std::uint64_t word = kEachByte * 'a';
  if (count >= 2) {
    std::uint16_t first;
    std::uint16_t last;
    std::memcpy(&first, p, 2);
    std::memcpy(&last, p + count - 2, 2);
    return (word << 32) | (std::uint64_t{last} << 16) | first;
  }
  return (word << 8) | p[0];
}

// The first byte from p on that is not plain ASCII (an escape or part of a multi-byte sequence), or
// end. Eight bytes a step while they are all plain, the tail as one word; where a word is not all
// plain, byte by byte.
const unsigned char* skipPlain(const unsigned char* p, const unsigned char* end) {
  for (; end - p >= 8; p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if (hasNonPlainByte(word)) break;
  }
  if (end - p < 8 && (p == end || !hasNonPlainByte(tailWord(p, static_cast<std::size_t>(end - p)))))
    return end;
  while (p < end && isPlain(*p)) ++p;
  return p;
}

// Whole numbers below 10^15 are written by dump as their digits and ".0" (the shortest digits that
// give back such a number are its own); -0.0 keeps its sign through the general path.
bool isSmallWholeNumber(double value) {
  return value == std::trunc(value) && std::fabs(value) < 1e15 && !(value == 0 && std::signbit(value));
}

}  // namespace

JsonStream::JsonStream(std::string& out, int depth, Drain drain)
    : out_(out), length_(out.size()), base_(depth), drain_(std::move(drain)) {}

JsonStream::~JsonStream() { settle(); }

// Up to the capacity there is no new allocation; beyond it the string grows by its own rule.
void JsonStream::grow(std::size_t count) {
  out_.resize(std::max(length_ + count, out_.capacity()));
  roomy_ = true;
}

inline void JsonStream::settle() {
  if (!roomy_) return;
  out_.resize(length_);
  roomy_ = false;
}

inline void JsonStream::settleWhenWhole() {
  if (open_.empty()) settle();
}

void JsonStream::beginObject() {
  beginValue();
  open_.push_back({'}'});
}

void JsonStream::beginArray() {
  beginValue();
  open_.push_back({']'});
}

void JsonStream::end() {
  const Level level = open_.back();
  open_.pop_back();
  if (level.empty) {
    put(level.close == '}' ? "{}" : "[]");
  } else {
    close(level.close, depth());
  }
  settleWhenWhole();
}

void JsonStream::key(std::string_view name) {
  nextEntry();
  writeString(name);
  put(": ");
  keyed_ = true;
}

void JsonStream::value(const Json& value) {
  beginValue();
  write(value, depth());
  settleWhenWhole();
}

void JsonStream::string(std::string_view text) {
  beginValue();
  writeString(text);
  settleWhenWhole();
}

void JsonStream::real(double value) {
  beginValue();
  writeReal(value);
  settleWhenWhole();
}

// A member's value follows its key; an element of an open array starts its own line.
inline void JsonStream::beginValue() {
  if (keyed_) {
    keyed_ = false;
  } else if (!open_.empty()) {
    nextEntry();
  }
}

// Starts a member or element of the innermost open object or array, opening its bracket first.
inline void JsonStream::nextEntry() {
  Level& level = open_.back();
  if (level.empty) put(level.close == '}' ? "{\n" : "[\n");
  separate(level.empty, depth() - 1);
  level.empty = false;
}

// Starts a member or element: the comma after the previous one, a new line and the indent.
inline void JsonStream::separate(bool first, int depth) {
  if (drain_ && length_ >= kChunkSize) {
    settle();
    drain_(out_);
    length_ = out_.size();
  }
  const std::size_t width = indentWidth(depth + 1);
  if (width > kBlankRun) {
    if (!first) put(",\n");
    writeIndent(depth + 1);
    return;
  }
  char* at = room(kCommaLine.size());
  if (first) {
    std::memcpy(at, kBlanks, kBlankRun);
    length_ += width;
  } else {
    std::memcpy(at, kCommaLine.data(), kCommaLine.size());
    length_ += 2 + width;
  }
}

inline void JsonStream::close(char bracket, int depth) {
  put('\n');
  writeIndent(depth);
  put(bracket);
}

inline void JsonStream::writeIndent(int depth) {
  std::size_t width = indentWidth(depth);
  for (; width > kBlankRun; width -= kBlankRun) put({kBlanks, kBlankRun});
  put({kBlanks, width});
}

void JsonStream::write(const Json& value, int depth) {
  switch (value.type()) {
    case Json::value_t::object: writeObject(value, depth); break;
    case Json::value_t::array: writeArray(value, depth); break;
    // The type is known: the values are taken without a second check.
    case Json::value_t::string: writeString(*value.get_ptr<const Json::string_t*>()); break;
    case Json::value_t::boolean: put(*value.get_ptr<const Json::boolean_t*>() ? "true" : "false"); break;
    case Json::value_t::number_integer: writeInteger(*value.get_ptr<const Json::number_integer_t*>()); break;
    case Json::value_t::number_unsigned:
      writeInteger(*value.get_ptr<const Json::number_unsigned_t*>());
      break;
    case Json::value_t::number_float: writeReal(*value.get_ptr<const Json::number_float_t*>()); break;
    case Json::value_t::null:
    case Json::value_t::discarded: put("null"); break;
    case Json::value_t::binary: put(value.dump(kIndent, ' ', false, Json::error_handler_t::replace)); break;
  }
}

void JsonStream::writeObject(const Json& object, int depth) {
  if (object.empty()) {
    put("{}");
    return;
  }
  put("{\n");
  bool first = true;
  for (auto it = object.begin(); it != object.end(); ++it) {
    separate(first, depth);
    first = false;
    writeString(it.key());
    put(": ");
    write(it.value(), depth + 1);
  }
  close('}', depth);
}

void JsonStream::writeArray(const Json& array, int depth) {
  if (array.empty()) {
    put("[]");
    return;
  }
  put("[\n");
  bool first = true;
  for (const Json& element : array) {
    separate(first, depth);
    first = false;
    write(element, depth + 1);
  }
  close(']', depth);
}

// A text of plain bytes only, the usual one, is copied between its quotes in one piece.
inline void JsonStream::writeString(std::string_view text) {
  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t plainLength = static_cast<std::size_t>(skipPlain(begin, begin + text.size()) - begin);
  if (plainLength < text.size()) {
    writeEscapedString(text, plainLength);
    return;
  }
  char* at = room(text.size() + 2);
  at[0] = '"';
  if (!text.empty()) std::memcpy(at + 1, text.data(), text.size());
  at[text.size() + 1] = '"';
  length_ += text.size() + 2;
}

// Runs of plain bytes are copied at once, escapes written, and multi-byte sequences checked. Broken
// UTF-8 hands the whole text to dump's replace handler.
void JsonStream::writeEscapedString(std::string_view text, std::size_t plainLength) {
  const std::size_t mark = length_;
  put('"');
  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = begin + text.size();
  const auto* run = begin;
  for (const auto* p = begin + plainLength; p < end; p = skipPlain(p, end)) {
    if (*p < 0x80) {
      put({reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run)});
      writeEscapedCharacter(*p);
      run = ++p;
      continue;
    }
    const std::size_t length = utf8SequenceLength(p, end);
    if (length == 0) {
      length_ = mark;
      put(Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace));
      return;
    }
    p += length;
  }
  put({reinterpret_cast<const char*>(run), static_cast<std::size_t>(end - run)});
  put('"');
}

void JsonStream::writeEscapedCharacter(unsigned char c) {
  switch (c) {
    case '"': put("\\\""); break;
    case '\\': put("\\\\"); break;
    case '\b': put("\\b"); break;
    case '\f': put("\\f"); break;
    case '\n': put("\\n"); break;
    case '\r': put("\\r"); break;
    case '\t': put("\\t"); break;
    default: {
      static constexpr char hex[] = "0123456789abcdef";
      const char escape[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0x0F]};
      put({escape, sizeof escape});
    }
  }
}

inline void JsonStream::writeInteger(std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  put({buffer, static_cast<std::size_t>(result.ptr - buffer)});
}

inline void JsonStream::writeInteger(std::uint64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  put({buffer, static_cast<std::size_t>(result.ptr - buffer)});
}

inline void JsonStream::writeReal(double value) {
  if (!std::isfinite(value)) {
    put("null");
    return;
  }
  if (isSmallWholeNumber(value)) {
    writeInteger(static_cast<std::int64_t>(value));
    put(".0");
    return;
  }
  char buffer[64];
  // The same shortest round-trip form that dump writes ("96.0", "0.1", "1e+20").
  const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
  put({buffer, static_cast<std::size_t>(end - buffer)});
}

}  // namespace orbisane
