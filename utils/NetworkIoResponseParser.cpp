/*
 * Applies a configured extraction to a sample response and returns either a typed value or the
 * failure that stopped it. The input's format picks the extractor: whole text, regular expression
 * or substring for text formats, a tag path for XML, and a JSON path for any other format. The
 * extracted text then goes through optional trimming, the choice of a value part and a cast, in
 * that order. The steps share no state and report trouble by throwing, which `simulate` turns into
 * a returned failure.
 */
#include "utils/NetworkIoResponseParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "utils/BoundedRegexSearch.h"
#include "utils/JsonInput.h"
#include "utils/Numbers.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

using Failure = NetworkIoParseException;

constexpr std::string_view kShapeMismatch = "Response path does not match the response shape.";

// Pieces are trimmed and empty ones dropped, so "a. b..c" gives a, b and c. An empty path gives no
// pieces, and the JSON and XML walks then stay at the whole response.
std::vector<std::string> pathPieces(std::string_view path) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start <= path.size()) {
    // Without a further dot, find gives npos, the largest value, and min turns it into the path's
    // length; `start` then lands one past that and ends the loop.
    const std::size_t end = std::min(path.find('.', start), path.size());
    std::string piece = text::trim(path.substr(start, end - start));
    if (!piece.empty()) pieces.push_back(std::move(piece));
    start = end + 1;
  }
  return pieces;
}

bool isAsciiDigits(std::string_view text) {
  // The empty text is refused explicitly, since all_of holds for it; "name[]" therefore stays a
  // plain name.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ---- JSON path -----------------------------------------------------------------------------------

struct PathStep {
  std::string name;
  std::optional<std::size_t> index;
};

// "name[3]": the name before the last bracket pair and its decimal index; anything else: the name.
PathStep pathStep(const std::string& piece) {
  // `piece` must not be empty, because back() is read next; pathPieces yields no empty ones. "[2]"
  // has an empty name and indexes the current value itself, so "rows[1].[2]" reaches into nested
  // arrays, while "rows[1][2]" asks for a member called "rows[1]".
  const std::size_t open = piece.rfind('[');
  if (piece.back() != ']' || open == std::string::npos) return {piece, std::nullopt};
  const std::string digits = piece.substr(open + 1, piece.size() - open - 2);
  if (!isAsciiDigits(digits)) return {piece, std::nullopt};
  const std::optional<std::int64_t> index = parseWholeNumber(digits);
  if (!index) throw Failure("The index [" + digits + "] is too large.");
  return {piece.substr(0, open), static_cast<std::size_t>(*index)};
}

// The value at the path, or nullptr when the last member named is absent.
const Json* jsonAtPath(const Json& document, std::string_view path) {
  // The pointer moves about inside the document, so the result is valid only as long as the
  // document lives.
  const Json* current = &document;
  for (const std::string& piece : pathPieces(path)) {
    const PathStep step = pathStep(piece);
    if (!step.name.empty()) {
      if (current == nullptr || !current->is_object()) throw Failure(std::string(kShapeMismatch));
      const auto member = current->find(step.name);
      // A missing member is no failure yet: in {"a":{}} the path "a.b" ends with nullptr, whereas
      // "a.b.c" fails at c. An index applied to a missing member fails as well.
      current = member == current->end() ? nullptr : &*member;
    }
    if (step.index) {
      if (current == nullptr || !current->is_array() || *step.index >= current->size()) {
        throw Failure(std::string(kShapeMismatch));
      }
      current = &(*current)[*step.index];
    }
  }
  return current;
}

// Writes text for display, not JSON: strings get no quotes or escapes, so ["a",{"b":null}] becomes
// [a, {b: null}].
void appendRendered(std::string& out, const Json& value) {
  switch (value.type()) {
    case Json::value_t::string: out += value.get_ref<const std::string&>(); break;
    case Json::value_t::number_integer: out += std::to_string(value.get<std::int64_t>()); break;
    case Json::value_t::number_unsigned: out += std::to_string(value.get<std::uint64_t>()); break;
    case Json::value_t::number_float: out += shortestRealText(value.get<double>()); break;
    case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; break;
    case Json::value_t::array: {
      out += '[';
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out += ", ";
        appendRendered(out, value[i]);
      }
      out += ']';
      break;
    }
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) out += ", ";
        first = false;
        out += key + ": ";
        appendRendered(out, member);
      }
      out += '}';
      break;
    }
    default: out += "null"; break;
  }
}

// The text of an extracted value: absent and a top-level null give the empty text.
std::string rendered(const Json* value) {
  if (value == nullptr || value->is_null()) return {};
  std::string out;
  appendRendered(out, *value);
  return out;
}

std::string extractJson(std::string_view sample, std::string_view path) {
  Json document;
  try {
    document = parseJsonInput(sample);  // nesting is bounded, so rendering cannot run out of stack
  } catch (const JsonInputError& error) {
    throw Failure("The response " + error.reason() + ".");
  }
  return rendered(jsonAtPath(document, path));
}

// ---- XML path ------------------------------------------------------------------------------------

// The text between the first "<tag ...>" and the next "</tag>" after it. The tag is matched as plain
// text, never as a pattern, so a tag holding pattern characters cannot change what is searched.
std::string extractXml(std::string_view sample, std::string_view path) {
  std::string current(sample);
  for (const std::string& tag : pathPieces(path)) {
    const std::size_t open = current.find("<" + tag);
    // After a miss npos is handed on through both searches, so the single check of `close` covers
    // a missing opening tag, ">" or closing tag.
    const std::size_t openEnd = open == std::string::npos ? open : current.find('>', open + tag.size() + 1);
    const std::size_t close =
        openEnd == std::string::npos ? openEnd : current.find("</" + tag + ">", openEnd + 1);
    if (close == std::string::npos) throw Failure("Tag \"" + tag + "\" not found in the response.");
    // Each tag narrows the text to its content, so the next one is sought only inside it.
    current = current.substr(openEnd + 1, close - openEnd - 1);
  }
  return current;
}

// ---- String extraction ---------------------------------------------------------------------------

std::string extractByRegex(std::string_view sample, const std::string& pattern) {
  const BoundedRegexSearch::Result found = BoundedRegexSearch(pattern).search(sample);
  if (found.outcome == BoundedRegexSearch::Outcome::NoMatch)
    throw Failure("Regular expression did not match.");
  if (found.outcome == BoundedRegexSearch::Outcome::TooCostly) {
    throw Failure(std::string(NetworkIoResponseParser::kRegexTooCostly));
  }
  return std::string(sample.substr(found.begin, found.end - found.begin));
}

// The position of the marker in the characters from `from` on, or none.
std::optional<std::size_t> findCharacters(const std::vector<char32_t>& characters,
                                          const std::vector<char32_t>& marker, std::size_t from) {
  // Keeps the iterator below from moving past the end. `from` may equal the size, where an empty
  // marker still matches; that is why the end means "not found" only for a marker with characters.
  if (from > characters.size()) return std::nullopt;
  const auto found = std::search(characters.begin() + static_cast<std::ptrdiff_t>(from), characters.end(),
                                 marker.begin(), marker.end());
  if (found == characters.end() && !marker.empty()) return std::nullopt;
  return static_cast<std::size_t>(found - characters.begin());
}

// start + length, held at the ends of the integer range instead of wrapping around: a sum beyond them
// lies beyond every sample as well, so the range check still refuses it.
std::int64_t saturatingSum(std::int64_t start, std::int64_t length) {
  using Limits = std::numeric_limits<std::int64_t>;
  // The limit is moved to the other side of the comparison because the sum itself could overflow,
  // which is undefined for signed integers.
  if (length > 0 && start > Limits::max() - length) return Limits::max();
  if (length < 0 && start < Limits::min() - length) return Limits::min();
  return start + length;
}

// The characters from start (inclusive) to end (exclusive), counted in characters, not bytes.
std::string extractSubstring(std::string_view sample, const NetworkInput& input) {
  const std::vector<char32_t> characters = text::decodeUtf8(sample);
  std::int64_t start = input.substringStartIndex();
  if (input.substringStartMode() == "text") {
    const std::vector<char32_t> marker = text::decodeUtf8(input.substringStartText());
    const std::optional<std::size_t> at = findCharacters(characters, marker, 0);
    if (!at) throw Failure("Start text not found in the response.");
    // The start lies just behind the marker, and an end text is searched from there: for
    // "temp=21C" with "=" and "C", start is 5, end is 7 and the result is "21".
    start = marker.empty() ? 0 : static_cast<std::int64_t>(*at + marker.size());
  }
  std::int64_t end = input.substringEndIndex();
  if (input.substringEndMode() == "text") {
    // A negative start would become a huge position as std::size_t, so it counts as not found. An
    // empty end text matches at the start itself and gives an empty result.
    const std::optional<std::size_t> at =
        start < 0 ? std::nullopt
                  : findCharacters(characters, text::decodeUtf8(input.substringEndText()),
                                   static_cast<std::size_t>(start));
    if (!at) throw Failure("End text not found in the response.");
    end = static_cast<std::int64_t>(*at);
  } else if (input.substringEndMode() == "length") {
    end = saturatingSum(start, input.substringLength());
  }
  // Start needs no upper check of its own, since start <= end <= size follows from these three. A
  // negative length shows up here as an end before the start.
  if (start < 0 || end > static_cast<std::int64_t>(characters.size()) || end < start) {
    throw Failure("Substring start/end are out of range.");
  }
  std::string out;
  for (std::int64_t i = start; i < end; ++i) out += text::encodeUtf8(characters[static_cast<std::size_t>(i)]);
  return out;
}

std::string extractString(std::string_view sample, const NetworkInput& input) {
  const std::string& mode = input.stringExtractionMode();
  if (mode == "regex") return extractByRegex(sample, input.stringRegex());
  if (mode == "substring") return extractSubstring(sample, input);
  // Any mode other than the two above takes the whole sample.
  return std::string(sample);
}

std::string extract(std::string_view sample, const NetworkInput& input) {
  const std::string& format = input.responseFormatType();
  if (format == "String" || format == "Text") return extractString(sample, input);
  if (format == "XML") return extractXml(sample, input.responsePath());
  return extractJson(sample, input.responsePath());
}

// ---- Value part and cast -------------------------------------------------------------------------

// "hour" keeps the number before the colon of a leading h:mm or hh:mm, any other part the two digits
// after it, as written; a text that does not start so goes on unchanged.
std::string valuePartOf(const std::string& value, const std::string& part) {
  if (part == "full") return value;
  const std::string trimmed = text::trim(value);
  std::size_t digits = 0;
  while (digits < trimmed.size() && digits < 3 && trimmed[digits] >= '0' && trimmed[digits] <= '9') ++digits;
  // The size check comes before the reads behind it and leaves room for the colon and two digits.
  // "7:05 pm" gives "7" or "05"; the numbers are not checked as a time, so "99:99" matches too.
  const bool match = (digits == 1 || digits == 2) && trimmed.size() >= digits + 3 && trimmed[digits] == ':' &&
                     isAsciiDigits(trimmed.substr(digits + 1, 2));
  if (!match) return value;
  return part == "hour" ? trimmed.substr(0, digits) : trimmed.substr(digits + 1, 2);
}

std::optional<std::int64_t> parseHexInteger(const std::string& input) {
  std::string_view number = input;
  const bool negative = !number.empty() && number.front() == '-';
  if (!number.empty() && (number.front() == '-' || number.front() == '+')) number.remove_prefix(1);
  // At least one digit must follow the prefix, which is removed next because from_chars does not
  // accept "0x" itself.
  if (number.size() < 3 || number[0] != '0' || (number[1] != 'x' && number[1] != 'X')) return std::nullopt;
  number.remove_prefix(2);
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value, 16);
  // Stopping before the end means a foreign character, so "0x1G" is refused as a whole instead of
  // being read as 1.
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  // The negative side reaches one further, to 2^63. A value with all 64 bits set is refused, not
  // read as -1.
  const std::uint64_t limit = negative ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
  if (value > limit) return std::nullopt;
  // Negating in unsigned arithmetic also works for 2^63, whose positive counterpart does not fit
  // in the signed type.
  return negative ? static_cast<std::int64_t>(0 - value) : static_cast<std::int64_t>(value);
}

std::int64_t castToInteger(const std::string& value) {
  // Whole numbers are tried before reals because a double cannot hold every integer above 2^53
  // exactly.
  if (const std::optional<std::int64_t> whole = parseWholeNumber(value)) return *whole;
  if (const std::optional<std::int64_t> hex = parseHexInteger(text::trim(value))) return *hex;
  const std::optional<double> real = parseDecimalNumber(value);
  if (!real) throw Failure("Value is not a valid integer.");
  // So "2.5" becomes 3 and "-2.5" becomes -3.
  const double rounded = std::round(*real);  // halves away from zero
  // Both bounds are powers of two that a double holds exactly. The upper one is excluded because
  // 2^63 itself is one too many; converting a value outside the range would be undefined.
  if (!std::isfinite(rounded) || rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0) {
    throw Failure("The number " + text::trim(value) + " does not fit in an integer.");
  }
  return static_cast<std::int64_t>(rounded);
}

NetworkIoParseResult cast(const std::string& value, const std::string& castTo) {
  if (castTo == "Number") {
    const std::optional<double> number = parseDecimalNumber(value);
    if (!number) throw Failure("Value is not a valid decimal number.");
    return *number;
  }
  if (castTo == "Integer") return castToInteger(value);
  if (castTo == "Boolean") {
    const std::string flag = text::toLowerAscii(text::trim(value));
    if (flag == "true" || flag == "1") return true;
    if (flag == "false" || flag == "0") return false;
    throw Failure("Value is not a valid boolean.");
  }
  // Any other cast name leaves the text as it is.
  return value;
}

}  // namespace

NetworkIoParseResult NetworkIoResponseParser::simulate(std::string_view sample, const NetworkInput& input) {
  try {
    std::string value = extract(sample, input);
    // Trimming affects the result even for a time part, since a text that does not match is passed
    // on with its blanks.
    if (input.trimResponse()) value = text::trim(value);
    return cast(valuePartOf(value, input.valuePart()), input.castValueTo());
  } catch (const NetworkIoParseException& failure) {
    return failure;
  } catch (const std::exception& failure) {
    // Other standard exceptions thrown along the way are returned in the same form, with their own
    // message.
    return NetworkIoParseException(failure.what());
  }
}

}  // namespace orbisane
