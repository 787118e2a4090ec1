#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Json.h"

namespace orbisane {

// JSON that comes from outside the tool: project files and their backups, the settings file, the
// gateway's and the cameras' replies, imported files. Every reader of such text parses it here, so
// that no text can take the tool down:
// - a value nested deeper than kJsonNestingLimit is refused before anything that deep is built, so
//   nothing that walks a value recursively later (copying, comparing, writing) can run out of stack;
// - a number that no double holds (1e400) is refused like any other malformed text;
// - an object's members are gathered in linear time, however many there are.
// Real files nest a dozen levels; the limit only stops hostile or broken input.
inline constexpr std::size_t kJsonNestingLimit = 512;

// Why a text was refused. reason() reads after the name of what was read, for example
// "is not valid JSON (at byte 12)", so that each reader can make its own format error of it.
class JsonInputError : public std::runtime_error {
 public:
  explicit JsonInputError(std::string reason);
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

// The value of the text. Throws JsonInputError.
Json parseJsonInput(std::string_view text);

// The same, but a refused text gives a discarded value (is_discarded()), as
// Json::parse(text, nullptr, false) does.
Json parseJsonInputOrDiscarded(std::string_view text);

// What a reader that takes only what it needs of a text is told as the text is read, in its order:
// each array or object as it opens and closes, each member's key, and each other value as its
// token (a text's without its quotes, still escaped), which jsonInputText and jsonInputNumber read
// when the reader wants the value. Nothing is built that the reader does not build.
class JsonInputReader {
 public:
  enum class Kind { text, number, boolean, null };

  virtual ~JsonInputReader() = default;
  virtual void open(bool isObject) = 0;
  virtual void key(const std::string& key) = 0;
  virtual void value(Kind kind, std::string_view token) = 0;
  virtual void close() = 0;
};

// Reads the text into the reader, refusing exactly the texts parseJsonInput refuses (the reader may
// have been told of part of one by then; the byte a refusal names may differ). Throws JsonInputError.
void readJsonInput(std::string_view text, JsonInputReader& reader);

// The text of a text token that readJsonInput handed on, its escapes decoded.
std::string jsonInputText(std::string_view token);
// The number of a number token that readJsonInput handed on.
double jsonInputNumber(std::string_view token);

}  // namespace orbisane
