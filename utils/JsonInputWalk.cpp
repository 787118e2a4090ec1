// A JSON text from outside read without building its value, with parseJsonInput's rules.
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "utils/JsonInput.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

// A number without an exponent and with fewer digits than this is within a double's range.
constexpr std::size_t kDigitsAlwaysInRange = 300;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The four hex digits at the start of the text as a number, -1 when they are not that.
int codeUnitAt(std::string_view text, std::size_t at) {
  if (at + 4 > text.size()) return -1;
  int unit = 0;
  for (std::size_t i = at; i < at + 4; ++i) {
    const int digit = hexValue(text[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

bool isHighSurrogate(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Walks the text as the JSON grammar (RFC 8259) reads it, without recursion, telling the reader.
class Walk {
 public:
  Walk(std::string_view text, JsonInputReader& reader) : text_(text), reader_(reader) {}

  void run() {
    // A byte-order mark at the start is passed over; a start that only begins like one is refused.
    if (!text_.empty() && static_cast<unsigned char>(text_[0]) == 0xEF) {
      if (text_.substr(0, 3) != "\xEF\xBB\xBF") refuse();
      at_ = 3;
    }
    readValue();
    for (;;) {
      skipSpace();
      if (open_.empty()) {
        if (at_ != text_.size()) refuse();
        return;
      }
      const bool inObject = open_.back();
      const char c = take();
      if (c == ',') {
        if (inObject) readKey();
        readValue();
      } else if (c == (inObject ? '}' : ']')) {
        open_.pop_back();
        reader_.close();
      } else {
        refuse();
      }
    }
  }

 private:
  [[noreturn]] void refuse() const {
    throw JsonInputError("is not valid JSON (at byte " + std::to_string(std::min(at_, text_.size()) + 1) +
                         ")");
  }

  char take() { return at_ < text_.size() ? text_[at_++] : (++at_, '\0'); }
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  void skipSpace() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
      ++at_;
    }
  }

  void expect(char wanted) {
    skipSpace();
    if (take() != wanted) refuse();
  }

  void readKey() {
    expect('"');
    reader_.key(jsonInputText(readText()));
    expect(':');
  }

  // One value; an array or object is opened, and its first member or item read when it has one.
  // Its members after the first and its end are read by run().
  void readValue() {
    for (;;) {
      skipSpace();
      const char c = peek();
      if (c != '{' && c != '[') return readScalar();
      ++at_;
      if (open_.size() >= kJsonNestingLimit)
        throw JsonInputError("is nested more than " + std::to_string(kJsonNestingLimit) + " levels deep");
      const bool isObject = c == '{';
      open_.push_back(isObject);
      reader_.open(isObject);
      skipSpace();
      if (peek() == (isObject ? '}' : ']')) {
        ++at_;
        open_.pop_back();
        reader_.close();
        return;
      }
      if (isObject) readKey();
    }
  }

  void readScalar() {
    const char c = peek();
    if (c == '"') {
      ++at_;
      return reader_.value(JsonInputReader::Kind::text, readText());
    }
    if (c == '-' || isDigit(c)) return reader_.value(JsonInputReader::Kind::number, readNumber());
    for (const auto& [word, kind] : {std::pair{std::string_view("true"), JsonInputReader::Kind::boolean},
                                     std::pair{std::string_view("false"), JsonInputReader::Kind::boolean},
                                     std::pair{std::string_view("null"), JsonInputReader::Kind::null}}) {
      if (text_.substr(at_, word.size()) == word) {
        at_ += word.size();
        return reader_.value(kind, word);
      }
    }
    refuse();
  }

  // The text after an opening quote up to its closing quote (passed over), its escapes and UTF-8
  // checked.
  std::string_view readText() {
    const std::size_t start = at_;
    for (;;) {
      if (at_ >= text_.size()) refuse();
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') break;
      if (c < 0x20) refuse();
      if (c == '\\') {
        readEscape();
      } else if (c < 0x80) {
        ++at_;
      } else {
        readUtf8(c);
      }
    }
    const std::string_view token = text_.substr(start, at_ - start);
    ++at_;
    return token;
  }

  void readEscape() {
    ++at_;
    const char c = take();
    if (std::string_view("\"\\/bfnrt").find(c) != std::string_view::npos && c != '\0') return;
    if (c != 'u') refuse();
    const int unit = codeUnitAt(text_, at_);
    if (unit < 0 || isLowSurrogate(unit)) refuse();
    at_ += 4;
    if (!isHighSurrogate(unit)) return;
    if (take() != '\\' || take() != 'u') refuse();
    const int low = codeUnitAt(text_, at_);
    if (!isLowSurrogate(low)) refuse();
    at_ += 4;
  }

  // A character of two to four bytes, well formed (Unicode's table of UTF-8 byte sequences).
  void readUtf8(unsigned char lead) {
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    int following = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      following = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      following = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      following = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      refuse();
    }
    ++at_;
    for (int i = 0; i < following; ++i) {
      const auto c = static_cast<unsigned char>(peek());
      if (at_ >= text_.size() || c < low || c > high) refuse();
      ++at_;
      low = 0x80;
      high = 0xBF;
    }
  }

  std::string_view readNumber() {
    const std::size_t start = at_;
    const auto digits = [this] {
      const std::size_t from = at_;
      while (isDigit(peek())) ++at_;
      if (at_ == from) refuse();
    };
    if (peek() == '-') ++at_;
    if (peek() == '0') {
      ++at_;
    } else {
      digits();
    }
    if (peek() == '.') {
      ++at_;
      digits();
    }
    bool exponent = false;
    if (peek() == 'e' || peek() == 'E') {
      exponent = true;
      ++at_;
      if (peek() == '+' || peek() == '-') ++at_;
      digits();
    }
    const std::string_view token = text_.substr(start, at_ - start);
    if ((exponent || token.size() >= kDigitsAlwaysInRange) && !std::isfinite(jsonInputNumber(token)))
      throw JsonInputError("holds a number out of range (at byte " + std::to_string(at_) + ")");
    return token;
  }

  std::string_view text_;
  JsonInputReader& reader_;
  std::size_t at_ = 0;
  std::vector<bool> open_;  // the open arrays and objects, innermost last: true for an object
};

}  // namespace

void readJsonInput(std::string_view text, JsonInputReader& reader) { Walk(text, reader).run(); }

std::string jsonInputText(std::string_view token) {
  std::string out;
  out.reserve(token.size());
  for (std::size_t at = 0; at < token.size(); ++at) {
    const char c = token[at];
    if (c != '\\') {
      out += c;
      continue;
    }
    const char escaped = token[++at];
    switch (escaped) {
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        auto point = static_cast<char32_t>(codeUnitAt(token, at + 1));
        at += 4;
        if (isHighSurrogate(static_cast<int>(point))) {
          const auto low = static_cast<char32_t>(codeUnitAt(token, at + 3));
          point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
          at += 6;
        }
        out += text::encodeUtf8(point);
        break;
      }
      default: out += escaped;  // a quote, backslash or slash
    }
  }
  return out;
}

double jsonInputNumber(std::string_view token) {
  // strtod reads the decimal point of the C locale in force, as the parser does.
  std::string number(token);
  const char point = *std::localeconv()->decimal_point;
  if (point != '.') std::replace(number.begin(), number.end(), '.', point);
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace orbisane
