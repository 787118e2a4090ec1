/*
 * Turns project text into a flat list of import items by reading its tags one after another,
 * without building a tree. A reader yields each tag with its attributes decoded, and the scan
 * passes it to an open or a close step; these share a stack of area names, a depth counter and at
 * most one keypad being collected. Areas, outputs and shade groups are added when their tag opens,
 * a keypad when its element closes, so its buttons must come in between. The reader holds only a
 * view, so the text must outlive it.
 */
#include "utils/LutronProjectScan.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "models/LutronDevice.h"
#include "utils/Numbers.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

// ---- Characters -----------------------------------------------------------------------------------

bool isWordChar(char c) {
  // Plain comparisons keep this to ASCII in any locale; bytes from 0x80 up fall in none of the
  // ranges, whether char is signed or not.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool isNameChar(char c) { return isWordChar(c) || c == ':' || c == '.' || c == '-'; }
bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// The bytes of the white-space character at `at` (ASCII blanks and the Unicode spaces, the byte-order
// mark among them); 0 when there is none.
std::size_t whiteSpaceAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    // Past the end this gives 0, so a character cut off by the end of the text can be tested
    // without a bounds check at each use.
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
  };
  const unsigned lead = byte(0);
  if (lead == ' ' || (lead >= 0x09 && lead <= 0x0D)) return 1;
  if (lead == 0xC2) return byte(1) == 0xA0 ? 2 : 0;
  const unsigned second = byte(1);
  const unsigned third = byte(2);
  const bool spaced = (lead == 0xE1 && second == 0x9A && third == 0x80) ||
                      (lead == 0xE2 && second == 0x80 &&
                       (third <= 0x8A || third == 0xA8 || third == 0xA9 || third == 0xAF)) ||
                      (lead == 0xE2 && second == 0x81 && third == 0x9F) ||
                      (lead == 0xE3 && second == 0x80 && third == 0x80) ||
                      (lead == 0xEF && second == 0xBB && third == 0xBF);
  // The range test above has no lower end: with 0xE2 0x80 as the last two bytes, `third` is 0 and
  // passes "<= 0x8A". Only the check here keeps the width from reaching past the text.
  return spaced && third >= 0x80 ? 3 : 0;
}

std::size_t skipWhiteSpace(std::string_view text, std::size_t at) {
  while (const std::size_t width = whiteSpaceAt(text, at)) at += width;
  return at;
}

std::size_t skipName(std::string_view text, std::size_t at) {
  while (at < text.size() && isNameChar(text[at])) ++at;
  return at;
}

// ---- Decoding -------------------------------------------------------------------------------------

std::string replacedEverywhere(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (true) {
    // The search resumes behind each match in the source, so inserted text is not searched again.
    // `from` must not be empty: it would match at the same place forever.
    const std::size_t found = text.find(from, at);
    out.append(text.substr(at, found == std::string_view::npos ? std::string_view::npos : found - at));
    if (found == std::string_view::npos) return out;
    out.append(to);
    at = found + from.size();
  }
}

// The character of a decimal reference's digits; none when they name no character.
std::optional<char32_t> referencedCharacter(std::string_view digits) {
  // The caller passes digits only. Leading zeros change nothing, and an empty text ends as 0 and
  // is refused.
  std::uint32_t code = 0;
  for (const char digit : digits) {
    // The largest code that survives a round is 1114111, so this gives at most 11141119, well
    // within 32 bits.
    code = code * 10 + static_cast<std::uint32_t>(digit - '0');
    if (code > 0x10FFFF) return std::nullopt;  // checked every digit: never overflows
  }
  if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  return static_cast<char32_t>(code);
}

// Copies the text between references and puts the UTF-8 bytes of the character in place of each
// valid one: "A&#66;C" becomes "ABC".
std::string decimalReferencesReplaced(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t found = text.find("&#", at);
    if (found == std::string_view::npos) break;
    std::size_t end = found + 2;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    out.append(text.substr(at, found - at));
    // At least one digit and the ";" are required, so "&#;" and an unfinished "&#65" stay as
    // written.
    const bool reference = end > found + 2 && end < text.size() && text[end] == ';';
    const std::optional<char32_t> character =
        reference ? referencedCharacter(text.substr(found + 2, end - found - 2)) : std::nullopt;
    if (character) {
      out += text::encodeUtf8(*character);
      at = end + 1;
    } else {
      // Written as it is; the search goes on after the "&#", so that a reference can follow.
      out.append(text.substr(found, 2));
      at = found + 2;
    }
  }
  out.append(text.substr(std::min(at, text.size())));
  return out;
}

// ---- Tags -----------------------------------------------------------------------------------------

struct Attribute {
  std::string name;   // as written
  std::string value;  // decoded
};

struct Tag {
  bool closing = false;
  bool selfClosing = false;
  std::string element;  // in lower case
  std::vector<Attribute> attributes;
  std::size_t end = 0;  // just past the ">"

  // The value of the first attribute whose name equals the wanted one in lower case, trimmed.
  std::string attr(std::string_view wanted) const {
    // Names that differ only in case are stored as separate attributes, and the earliest answers
    // here. A missing attribute gives the empty text, just like an empty one.
    const std::string lower = text::toLowerAscii(wanted);
    for (const Attribute& attribute : attributes) {
      if (text::toLowerAscii(attribute.name) == lower) return text::trim(attribute.value);
    }
    return {};
  }
};

// Reads element tags off the text. A tag is "<", an optional "/", a name, attributes (white space,
// a name, "=" and a quoted value, with optional white space around the "="), optional white space,
// an optional "/" and ">". A "<" that starts no tag is skipped. Each attempt is deterministic, so a
// later attempt that reaches a place where an earlier one failed in the same state fails at once;
// together with the remembered ends of quoted values this keeps the scan linear on any text.
class TagReader {
 public:
  explicit TagReader(std::string_view text) : text_(text) {}

  std::optional<Tag> next() {
    while (at_ < text_.size()) {
      const void* found = std::memchr(text_.data() + at_, '<', text_.size() - at_);
      if (found == nullptr) break;
      const auto start = static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
      if (std::optional<Tag> tag = readTag(start)) {
        at_ = tag->end;
        return tag;
      }
      // Only the "<" is passed over, so a tag that starts inside the failed attempt is still
      // found: "<x <area>" yields the area.
      at_ = start + 1;
    }
    at_ = text_.size();
    return std::nullopt;
  }

 private:
  std::optional<Tag> readTag(std::size_t start) {
    Tag tag;
    std::size_t at = start + 1;
    if (at < text_.size() && text_[at] == '/') {
      tag.closing = true;
      ++at;
    }
    // Declarations, comments and processing instructions ("<!", "<?") are refused here, as is a
    // "<" that ends the text.
    if (at >= text_.size() || !isNameStart(text_[at])) return std::nullopt;
    const std::size_t nameEnd = skipName(text_, at);
    tag.element = text::toLowerAscii(text_.substr(at, nameEnd - at));
    std::vector<std::size_t> visited;
    at = nameEnd;
    while (true) {
      // Whether the rest forms a tag depends only on the text from this place on, not on what was
      // read before it. One earlier failure here therefore settles this attempt, and the places it
      // visited are marked too.
      if (failedFrom(at)) return fail(visited);
      visited.push_back(at);
      const std::size_t afterBlank = skipWhiteSpace(text_, at);
      // An attribute needs white space before it: in a="1"b="2" the "b" is neither "/" nor ">", so
      // the whole tag fails.
      if (afterBlank > at && afterBlank < text_.size() && isNameChar(text_[afterBlank])) {
        const std::optional<std::size_t> next = readAttribute(afterBlank, tag.attributes);
        if (!next) return fail(visited);
        at = *next;
        continue;
      }
      at = afterBlank;
      if (at < text_.size() && text_[at] == '/') {
        tag.selfClosing = true;
        ++at;
      }
      if (at >= text_.size() || text_[at] != '>') return fail(visited);
      tag.end = at + 1;
      return tag;
    }
  }

  // One attribute from its name; the place after its value, or none when it is no attribute.
  std::optional<std::size_t> readAttribute(std::size_t at, std::vector<Attribute>& attributes) {
    const std::size_t nameEnd = skipName(text_, at);
    std::size_t cursor = skipWhiteSpace(text_, nameEnd);
    if (cursor >= text_.size() || text_[cursor] != '=') return std::nullopt;
    cursor = skipWhiteSpace(text_, cursor + 1);
    if (cursor >= text_.size() || (text_[cursor] != '"' && text_[cursor] != '\'')) return std::nullopt;
    const char quote = text_[cursor];
    // The value runs to the next quote of its own kind, so "<", ">" and the other quote inside it
    // are plain text.
    const std::size_t close = closingQuote(quote, cursor + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string name(text_.substr(at, nameEnd - at));
    std::string value = decodeLutronXmlText(text_.substr(cursor + 1, close - cursor - 1));
    const auto same = std::find_if(attributes.begin(), attributes.end(),
                                   [&](const Attribute& attribute) { return attribute.name == name; });
    if (same != attributes.end()) {
      same->value = std::move(value);  // a later attribute of the same name replaces the value
    } else {
      attributes.push_back({std::move(name), std::move(value)});
    }
    return close + 1;
  }

  // The next quote of the kind from `from`, remembering where the last search ended.
  std::size_t closingQuote(char quote, std::size_t from) {
    QuoteSearch& search = quote == '"' ? doubleQuotes_ : singleQuotes_;
    if (from >= search.noneFrom) return std::string_view::npos;
    // If a search from 10 found a quote at 25, any start from 10 to 25 has the same answer; a
    // start at 26 searches anew.
    if (from >= search.from && from <= search.found) return search.found;
    const std::size_t limit = std::min(search.noneFrom, text_.size());
    const void* found = from < limit ? std::memchr(text_.data() + from, quote, limit - from) : nullptr;
    if (found == nullptr) {
      // `from` is below the old bound here, so the bound only moves down, and later searches from
      // this place or beyond end at once.
      search.noneFrom = from;
      return std::string_view::npos;
    }
    search.from = from;
    search.found = static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
    return search.found;
  }

  bool failedFrom(std::size_t at) const { return !failed_.empty() && failed_[at]; }

  std::nullopt_t fail(const std::vector<std::size_t>& visited) {
    // There is one entry more than there are bytes, because a place between attributes can be the
    // end of the text, as after a value whose closing quote is the last byte.
    if (failed_.empty()) failed_.assign(text_.size() + 1, false);
    for (const std::size_t at : visited) failed_[at] = true;
    return std::nullopt;
  }

  struct QuoteSearch {
    // The initial npos lies above every real position, so the first lookup cannot hit the cache.
    std::size_t from = std::string_view::npos;  // the last search started here...
    std::size_t found = 0;                      // ...and found this quote, with none between
    std::size_t noneFrom = std::numeric_limits<std::size_t>::max();  // no quote of the kind from here on
  };

  std::string_view text_;
  std::size_t at_ = 0;
  QuoteSearch doubleQuotes_;
  QuoteSearch singleQuotes_;
  // The places between attributes from which an attempt failed; made at the first failure.
  std::vector<bool> failed_;
};

// ---- The scan -------------------------------------------------------------------------------------

bool isShadeType(std::string_view outputType) {
  static constexpr std::array<std::string_view, 5> kShadeWords = {"SHADE", "MOTOR", "BLIND", "DRAPE",
                                                                  "CURTAIN"};
  // One of the words anywhere in the type is enough, in either case: "Roller_shade_2" becomes
  // "ROLLER_SHADE_2", which holds "SHADE".
  std::string upper(outputType);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return std::any_of(kShadeWords.begin(), kShadeWords.end(),
                     [&](std::string_view word) { return upper.find(word) != std::string::npos; });
}

// A kind that the table does not list serves as its own label.
std::string_view kindLabel(std::string_view kind) {
  for (const auto& [value, label] : kLutronDeviceKinds) {
    if (value == kind) return label;
  }
  return kind;
}

std::optional<std::int64_t> integrationIdOf(const Tag& tag) {
  const std::optional<std::int64_t> id = parseWholeNumber(tag.attr("IntegrationID"));
  if (!id || *id < 0) return std::nullopt;
  return id;
}

std::optional<int> componentNumberOf(const Tag& tag) {
  const std::optional<std::int64_t> number = parseWholeNumber(tag.attr("ComponentNumber"));
  // The range is checked in 64 bits before narrowing, so a number too large for int is refused
  // instead of turning into another one.
  if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(*number);
}

struct OpenKeypad {
  std::int64_t integrationId = 0;
  std::string name;
  std::vector<LutronButton> buttons;
  std::int64_t depth = 0;  // the depth inside its element
};

class ProjectScan {
 public:
  // Meant for one call per object: the items are moved out at the end, while the taken IDs and the
  // depth stay behind.
  std::vector<LutronImportItem> run(std::string_view text) {
    TagReader reader(text);
    while (std::optional<Tag> tag = reader.next()) {
      if (tag->closing) {
        close(*tag);
      } else {
        open(*tag);
        // A self-closing element has no closing tag, so counting it would leave the depth one too
        // high for all that follows.
        if (!tag->selfClosing) ++depth_;
      }
    }
    return std::move(items_);
  }

 private:
  void close(const Tag& tag) {
    // Lowered before the comparison below. A keypad opened at depth 2 stores 3: a nested device
    // without an ID closes from 4 to 3 and leaves the keypad open, while the keypad's own closing
    // tag reaches 2 and ends it.
    --depth_;
    if (tag.element == "area") {
      if (!areas_.empty()) areas_.pop_back();
    } else if (tag.element == "device" && keypad_ && depth_ < keypad_->depth) {
      OpenKeypad keypad = std::move(*keypad_);
      keypad_.reset();
      // A keypad without buttons never reaches `add`, so its ID stays free for a later keypad.
      if (!keypad.buttons.empty())
        add("keypad", keypad.integrationId, std::move(keypad.name), std::move(keypad.buttons));
    }
  }

  void open(const Tag& tag) {
    const std::optional<std::int64_t> id = integrationIdOf(tag);
    const std::string name = tag.attr("Name");
    if (tag.element == "area") {
      // A nameless area is pushed too, so that its closing tag takes off its own entry and not
      // that of the area around it.
      if (!tag.selfClosing) areas_.push_back(name);
      if (id) add("area", *id, name);
    } else if (tag.element == "output" && id) {
      add(isShadeType(tag.attr("OutputType")) ? "shade" : "output", *id, inArea(name));
    } else if (tag.element == "shadegroup" && id) {
      add("shadegroup", *id, inArea(name));
    } else if (tag.element == "device" && !tag.selfClosing && id) {
      // The stored depth is one more than the current one because `run` counts this element only
      // after `open` returns.
      keypad_ = OpenKeypad{*id, inArea(name), {}, depth_ + 1};  // an open keypad is dropped
    } else if (tag.element == "component" && keypad_) {
      const std::optional<int> number = componentNumberOf(tag);
      if (number && text::toLowerAscii(tag.attr("ComponentType")) == "button")
        keypad_->buttons.push_back(button(*number));
    } else if (tag.element == "button" && keypad_ && !keypad_->buttons.empty()) {
      std::string label = tag.attr("Engraving");
      if (label.empty()) label = tag.attr("Name");
      // The label goes to the button added last, so a Button element must come after its
      // Component. Without an engraving or a name the default, such as "Button 3", stays.
      LutronButton& last = keypad_->buttons.back();
      if (!label.empty()) last = last.with(&LutronButton::name, std::move(label));
    }
  }

  static LutronButton button(int number) {
    return LutronButton{}
        .with(&LutronButton::component, number)
        .with(&LutronButton::name, "Button " + std::to_string(number));
  }

  std::string inArea(const std::string& name) const {
    // Only the innermost area counts; when it has no name, no outer one is used in its place.
    const std::string area = areas_.empty() ? std::string() : areas_.back();
    if (area.empty() || area == name) return name;
    return area + " / " + name;
  }

  void add(std::string_view kind, std::int64_t id, std::string name, std::vector<LutronButton> buttons = {}) {
    // Shades take the family of outputs: a shade 12 after an output 12 is left out, while an area
    // 12 is still added.
    const std::string family = kind == "shade" ? "output" : std::string(kind);
    if (!taken_.insert({family, id}).second) return;  // the first in the document wins
    if (name.empty()) name = std::string(kindLabel(kind)) + " " + std::to_string(id);
    items_.push_back({std::string(kind), id, std::move(name), std::move(buttons)});
  }

  std::vector<LutronImportItem> items_;
  std::vector<std::string> areas_;
  std::set<std::pair<std::string, std::int64_t>> taken_;
  // Signed, because stray closing tags can take it below zero.
  std::int64_t depth_ = 0;
  std::optional<OpenKeypad> keypad_;
};

}  // namespace

std::string decodeLutronXmlText(std::string_view text) {
  if (text.find('&') == std::string_view::npos) return std::string(text);
  std::string out = replacedEverywhere(text, "&lt;", "<");
  out = replacedEverywhere(out, "&gt;", ">");
  out = replacedEverywhere(out, "&quot;", "\"");
  out = replacedEverywhere(out, "&apos;", "'");
  out = decimalReferencesReplaced(out);
  // Must come last: "&amp;lt;" then gives the text "&lt;", whereas replacing "&amp;" first would
  // let it turn into "<".
  return replacedEverywhere(out, "&amp;", "&");
}

// A new scan for each call keeps the areas, IDs and depth of one document out of the next.
std::vector<LutronImportItem> parseLutronProjectXml(std::string_view text) { return ProjectScan().run(text); }

}  // namespace orbisane
