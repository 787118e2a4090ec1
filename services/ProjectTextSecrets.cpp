#include "services/ProjectTextSecrets.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

#include "core/Json.h"
#include "models/ProjectUser.h"
#include "utils/JsonInput.h"
#include "utils/JsonStream.h"

namespace orbisane {

namespace {

// Where a value lies in the text, in bytes: [begin, end).
struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// The nesting depth of a user in a project file: envelope, "project", "gateway", "users".
constexpr int kUserDepth = 4;

// Walks the JSON text without building it: finds the members of objects and the items of arrays,
// and steps over any other value however deep it nests (counting brackets, with no recursion).
// Lenient where the text is broken: it only has to find the users of a text a parser accepts.
class JsonWalk {
 public:
  explicit JsonWalk(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") position_ = 3;  // a byte-order mark
  }

  // Calls onValue(key) at the start of each member's value of the object that begins here; onValue
  // steps over the value. False for text that is not such an object.
  bool members(const std::function<bool(const std::string& key)>& onValue) {
    if (!take('{')) return false;
    if (take('}')) return true;
    do {
      std::string key;
      if (!readKey(key) || !take(':')) return false;
      skipSpace();
      if (!onValue(key)) return false;
    } while (take(','));
    return take('}');
  }

  // Calls onItem() at the start of each item of the array that begins here; onItem steps over it.
  bool items(const std::function<bool()>& onItem) {
    if (!take('[')) return false;
    if (take(']')) return true;
    do {
      skipSpace();
      if (!onItem()) return false;
    } while (take(','));
    return take(']');
  }

  // Steps over the value that begins here. Inside an object or array only texts and brackets
  // matter: the rest is passed over in one sweep.
  bool skipValue() {
    skipSpace();
    const char first = next();
    if (first == '"') return skipString();
    if (first != '{' && first != '[') return skipScalar();
    int depth = 0;
    for (;;) {
      while (!atEnd() && !opensOrCloses(text_[position_])) ++position_;
      if (atEnd()) return false;
      const char c = text_[position_];
      if (c == '"') {
        if (!skipString()) return false;
        continue;
      }
      ++position_;
      if (c == '{' || c == '[') {
        ++depth;
      } else if (--depth == 0) {
        return true;
      }
    }
  }

  // True when only blanks follow.
  bool ended() {
    skipSpace();
    return atEnd();
  }

  std::size_t position() const { return position_; }
  char next() const { return atEnd() ? '\0' : text_[position_]; }

 private:
  bool atEnd() const { return position_ >= text_.size(); }

  void skipSpace() {
    while (!atEnd()) {
      const char c = text_[position_];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
      ++position_;
    }
  }

  bool take(char c) {
    skipSpace();
    if (next() != c) return false;
    ++position_;
    return true;
  }

  static bool opensOrCloses(char c) { return c == '"' || c == '{' || c == '}' || c == '[' || c == ']'; }

  // Steps over the text that begins here: up to the first quote that no backslash escapes.
  bool skipString() {
    const char* const start = text_.data();
    const char* from = start + position_ + 1;
    const char* const end = start + text_.size();
    for (;;) {
      const auto* quote =
          static_cast<const char*>(std::memchr(from, '"', static_cast<std::size_t>(end - from)));
      if (quote == nullptr) {
        position_ = text_.size();
        return false;
      }
      std::size_t backslashes = 0;
      while (quote - backslashes > from && quote[-1 - static_cast<std::ptrdiff_t>(backslashes)] == '\\')
        ++backslashes;
      from = quote + 1;
      if (backslashes % 2 == 0) {
        position_ = static_cast<std::size_t>(from - start);
        return true;
      }
    }
  }

  // A number, true, false or null: up to the next character that ends it.
  bool skipScalar() {
    const std::size_t start = position_;
    while (!atEnd() && std::string_view(",:{}[]\" \t\n\r").find(text_[position_]) == std::string_view::npos)
      ++position_;
    return position_ > start;
  }

  // The key as a parser reads it: its escapes decoded.
  bool readKey(std::string& key) {
    skipSpace();
    const std::size_t start = position_;
    if (next() != '"' || !skipString()) return false;
    const std::string_view token = text_.substr(start, position_ - start);
    if (token.find('\\') == std::string_view::npos) {
      key.assign(token.substr(1, token.size() - 2));
      return true;
    }
    const Json decoded = parseJsonInputOrDiscarded(token);
    if (!decoded.is_string()) return false;
    key = decoded.get<std::string>();
    return true;
  }

  std::string_view text_;
  std::size_t position_ = 0;
};

// Steps over the value, or walks into it with the walker when it is the wanted container.
bool walkOrSkip(JsonWalk& walk, bool wanted, char opening, const std::function<bool()>& walkInto) {
  return wanted && walk.next() == opening ? walkInto() : walk.skipValue();
}

// The spans of the objects in the users lists of the gateway settings of the envelope's project (of
// every one, where a key is repeated). None when the text is not JSON the walker can read.
std::optional<std::vector<Span>> userSpans(std::string_view text) {
  JsonWalk walk(text);
  std::vector<Span> users;
  const auto onUser = [&] {
    const std::size_t begin = walk.position();
    const bool isObject = walk.next() == '{';
    if (!walk.skipValue()) return false;
    if (isObject) users.push_back({begin, walk.position()});
    return true;
  };
  const auto inGateway = [&](const std::string& key) {
    return walkOrSkip(walk, key == "users", '[', [&] { return walk.items(onUser); });
  };
  const auto inProject = [&](const std::string& key) {
    return walkOrSkip(walk, key == "gateway", '{', [&] { return walk.members(inGateway); });
  };
  const auto inEnvelope = [&](const std::string& key) {
    return walkOrSkip(walk, key == "project", '{', [&] { return walk.members(inProject); });
  };
  if (!walkOrSkip(walk, true, '{', [&] { return walk.members(inEnvelope); }) || !walk.ended())
    return std::nullopt;
  return users;
}

// The user written as a save writes it at its place in the file.
std::string userText(const Json& user) {
  std::string out;
  JsonStream stream(out, kUserDepth);
  stream.value(user);
  return out;
}

}  // namespace

std::optional<std::string> ProjectTextSecrets::sealed(std::string_view text) {
  const std::optional<std::vector<Span>> users = userSpans(text);
  if (!users) return std::nullopt;
  std::optional<std::string> out;
  std::size_t copied = 0;  // the text up to here is in out
  for (const Span& span : *users) {
    Json user = parseJsonInputOrDiscarded(text.substr(span.begin, span.end - span.begin));
    if (!hashClearSecrets(user)) continue;
    if (!out) out.emplace().reserve(text.size() + 1024);
    out->append(text.substr(copied, span.begin - copied));
    *out += userText(user);
    copied = span.end;
  }
  if (out) out->append(text.substr(copied));
  return out;
}

}  // namespace orbisane
