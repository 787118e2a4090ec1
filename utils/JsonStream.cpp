#include "utils/JsonStream.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace orbisane {

namespace {

constexpr int kIndent = 2;

// The end of an entry (",\n") and a run of blanks for the next line's indent, so that a separator
// and its indent go into the text in one piece.
constexpr std::size_t kBlankRun = 96;
constexpr std::array<char, 2 + kBlankRun> kCommaLine = [] {
  std::array<char, 2 + kBlankRun> line{};
  line.fill(' ');
  line[0] = ',';
  line[1] = '\n';
  return line;
}();
constexpr const char* kBlanks = kCommaLine.data() + 2;

std::size_t indentWidth(int depth) { return static_cast<std::size_t>(depth * kIndent); }

void appendIndent(std::string& out, int depth) {
  std::size_t width = indentWidth(depth);
  for (; width > kBlankRun; width -= kBlankRun) out.append(kBlanks, kBlankRun);
  out.append(kBlanks, width);
}

// ",\n" and the indent of the next line.
void appendCommaLine(std::string& out, int depth) {
  const std::size_t width = indentWidth(depth);
  if (width > kBlankRun) {
    out.append(kCommaLine.data(), 2);
    appendIndent(out, depth);
  } else {
    out.append(kCommaLine.data(), 2 + width);
  }
}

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

void appendEscapedCharacter(std::string& out, unsigned char c) {
  switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\b': out += "\\b"; break;
    case '\f': out += "\\f"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default: {
      static constexpr char hex[] = "0123456789abcdef";
      out += "\\u00";
      out += hex[c >> 4];
      out += hex[c & 0x0F];
    }
  }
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

// The first byte from p on that is not plain ASCII (an escape or part of a multi-byte sequence), or
// end. Eight bytes a step while they are all plain, then byte by byte.
const unsigned char* skipPlain(const unsigned char* p, const unsigned char* end) {
  for (; end - p >= 8; p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if (hasNonPlainByte(word)) break;
  }
  while (p < end && isPlain(*p)) ++p;
  return p;
}

// Runs of plain bytes are copied at once, escapes written, and multi-byte sequences checked. Broken
// UTF-8 hands the whole text to dump's replace handler.
void appendString(std::string& out, std::string_view text) {
  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = begin + text.size();
  const auto* p = skipPlain(begin, end);
  const std::size_t mark = out.size();
  out += '"';
  const auto* run = begin;
  for (; p < end; p = skipPlain(p, end)) {
    if (*p < 0x80) {
      out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
      appendEscapedCharacter(out, *p);
      run = ++p;
      continue;
    }
    const std::size_t length = utf8SequenceLength(p, end);
    if (length == 0) {
      out.resize(mark);
      out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
      return;
    }
    p += length;
  }
  out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(end - run));
  out += '"';
}

template <typename Number>
void appendInteger(std::string& out, Number value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// Whole numbers below 10^15 are written by dump as their digits and ".0" (the shortest digits that
// give back such a number are its own); -0.0 keeps its sign through the general path.
bool isSmallWholeNumber(double value) {
  return value == std::trunc(value) && std::fabs(value) < 1e15 && !(value == 0 && std::signbit(value));
}

void appendReal(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  if (isSmallWholeNumber(value)) {
    appendInteger(out, static_cast<std::int64_t>(value));
    out.append(".0", 2);
    return;
  }
  char buffer[64];
  // The same shortest round-trip form that dump writes ("96.0", "0.1", "1e+20").
  char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

}  // namespace

JsonStream::JsonStream(std::string& out, int depth, Drain drain)
    : out_(out), base_(depth), drain_(std::move(drain)) {}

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
    out_ += level.close == '}' ? "{}" : "[]";
  } else {
    close(level.close, depth());
  }
}

void JsonStream::key(std::string_view name) {
  nextEntry();
  appendString(out_, name);
  out_ += ": ";
  keyed_ = true;
}

void JsonStream::value(const Json& value) {
  beginValue();
  write(value, depth());
}

void JsonStream::string(std::string_view text) {
  beginValue();
  appendString(out_, text);
}

void JsonStream::real(double value) {
  beginValue();
  appendReal(out_, value);
}

// A member's value follows its key; an element of an open array starts its own line.
void JsonStream::beginValue() {
  if (keyed_) {
    keyed_ = false;
  } else if (!open_.empty()) {
    nextEntry();
  }
}

// Starts a member or element of the innermost open object or array, opening its bracket first.
void JsonStream::nextEntry() {
  Level& level = open_.back();
  if (level.empty) {
    out_ += level.close == '}' ? '{' : '[';
    out_ += '\n';
  }
  separate(level.empty, depth() - 1);
  level.empty = false;
}

// Starts a member or element: the comma after the previous one, a new line and the indent.
void JsonStream::separate(bool first, int depth) {
  if (drain_ && out_.size() >= kChunkSize) drain_(out_);
  if (first) {
    appendIndent(out_, depth + 1);
  } else {
    appendCommaLine(out_, depth + 1);
  }
}

void JsonStream::close(char bracket, int depth) {
  out_ += '\n';
  appendIndent(out_, depth);
  out_ += bracket;
}

void JsonStream::write(const Json& value, int depth) {
  switch (value.type()) {
    case Json::value_t::object: writeObject(value, depth); break;
    case Json::value_t::array: writeArray(value, depth); break;
    case Json::value_t::string: appendString(out_, value.get_ref<const std::string&>()); break;
    case Json::value_t::boolean: out_ += value.get<bool>() ? "true" : "false"; break;
    case Json::value_t::number_integer: appendInteger(out_, value.get<std::int64_t>()); break;
    case Json::value_t::number_unsigned: appendInteger(out_, value.get<std::uint64_t>()); break;
    case Json::value_t::number_float: appendReal(out_, value.get<double>()); break;
    case Json::value_t::null:
    case Json::value_t::discarded: out_ += "null"; break;
    case Json::value_t::binary:
      out_ += value.dump(kIndent, ' ', false, Json::error_handler_t::replace);
      break;
  }
}

void JsonStream::writeObject(const Json& object, int depth) {
  if (object.empty()) {
    out_ += "{}";
    return;
  }
  out_ += "{\n";
  bool first = true;
  for (auto it = object.begin(); it != object.end(); ++it) {
    separate(first, depth);
    first = false;
    appendString(out_, it.key());
    out_ += ": ";
    write(it.value(), depth + 1);
  }
  close('}', depth);
}

void JsonStream::writeArray(const Json& array, int depth) {
  if (array.empty()) {
    out_ += "[]";
    return;
  }
  out_ += "[\n";
  bool first = true;
  for (const Json& element : array) {
    separate(first, depth);
    first = false;
    write(element, depth + 1);
  }
  close(']', depth);
}

}  // namespace orbisane
