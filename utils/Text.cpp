/*
 * Handles UTF-8 text kept as plain bytes: decoding, encoding, counting, trimming, ordering and
 * lower-casing. The reading functions share decodeAt, which gives one code point and the bytes it
 * took; callers move on by that length. A byte that starts no complete sequence gives U+FFFD with
 * length 1, so a scan goes forward over malformed text too. Lower-casing decodes the text, looks
 * each code point up in a sorted table of runs and encodes the result again. Nothing here keeps
 * state between calls.
 */
#include "utils/Text.h"

#include <algorithm>
#include <iterator>

namespace orbisane::text {

// U+FEFF counts as white space, so trimming also takes off a leading byte order mark. The range in
// the default branch ends at U+200A, so the zero-width space U+200B does not count.
bool isWhiteSpace(char32_t c) {
  switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF: return true;
    default: return c >= 0x2000 && c <= 0x200A;
  }
}

namespace {

struct Decoded {
  char32_t codePoint;
  // Bytes consumed, from 1 to 4. It must never be 0, since the scanning loops add it to their
  // index.
  std::size_t length;
};

// The caller must make sure that i is inside the text, because the lead byte is read without a
// check.
Decoded decodeAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return {lead, 1};
  // A lead of 0x80 to 0xBF is a continuation byte out of place and gets length 0, which the next
  // line rejects. That line also rejects leads above 0xF4 and a sequence that would run past the
  // end, before any later byte is read.
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || i + length > text.size()) return {0xFFFD, 1};
  // The shift leaves just the payload bits of the lead: 0x1F for length 2, 0x0F for 3 and 0x07 for
  // 4. The bytes E2 82 AC start with 2, become 0x82 after the second byte and 0x20AC after the
  // third.
  char32_t value = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    // Only the lead is consumed here, so the byte that broke the sequence is decoded afresh: E2 41
    // 42 gives U+FFFD, A, B.
    if ((byte(i + k) & 0xC0) != 0x80) return {0xFFFD, 1};
    value = (value << 6) | (byte(i + k) & 0x3F);
  }
  return {value, length};
}

}  // namespace

std::vector<char32_t> decodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  // A code point takes at least one byte, so the byte count is an upper limit and the vector never
  // has to grow.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Decoded d = decodeAt(text, i);
    out.push_back(d.codePoint);
    i += d.length;
  }
  return out;
}

std::u16string utf16CodeUnits(std::string_view text) {
  std::u16string units;
  for (const char32_t c : decodeUtf8(text)) {
    if (c < 0x10000) {
      units.push_back(static_cast<char16_t>(c));
    } else {
      // The 20 bits above 0x10000 are split into two halves of ten. U+1F600 leaves 0xF600, whose
      // halves 0x3D and 0x200 give the pair D83D DE00.
      units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  return units;
}

bool characterCodeLess(std::string_view a, std::string_view b) {
  const std::u16string left = utf16CodeUnits(a);
  const std::u16string right = utf16CodeUnits(b);
  // Different malformed bytes all decode to U+FFFD, so equal code units do not prove equal texts.
  // Falling back to the bytes keeps such texts distinct, for example 80 before 81, and leaves only
  // identical texts equivalent in a sort.
  return left != right ? left < right : a < b;
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += decodeAt(text, i).length) ++count;
  return count;
}

std::string_view leadingCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  // The cut falls between characters, never inside one: two characters of "aéb" are three bytes.
  // The result is a view, so it is valid only as long as the bytes behind the argument.
  for (std::size_t taken = 0; taken < count && end < text.size(); ++taken) end += decodeAt(text, end).length;
  return text.substr(0, end);
}

// The size of the code point picks one to four bytes; the lead byte carries the length mark and
// each further byte six bits. U+20AC takes the third branch and gives E2 82 AC.
std::string encodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Copies the view, so the result may outlive the text passed in.
std::string trim(std::string_view text) { return std::string(trimmedView(text)); }

std::string_view trimmedView(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const Decoded d = decodeAt(text, begin);
    if (!isWhiteSpace(d.codePoint)) break;
    begin += d.length;
  }
  // Goes forward through the rest and keeps the end of the last character that is not white space,
  // so inner blanks stay. For two blanks, "a b" and one blank, begin is 2 and end is 5. Text of
  // white space only leaves end equal to begin, an empty view.
  std::size_t end = begin;
  for (std::size_t i = begin; i < text.size();) {
    const Decoded d = decodeAt(text, i);
    i += d.length;
    if (!isWhiteSpace(d.codePoint)) end = i;
  }
  return text.substr(begin, end - begin);
}

// The bytes of a multi-byte UTF-8 character are all 0x80 or above, so none falls between A and Z
// and such characters pass unchanged.
std::string toLowerAscii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

namespace {

// A run of capitals from `first` to `last`, every `stride`th character, each `delta` away from its
// small letter (stride 2 where capitals and small letters alternate).
struct LowerCaseRun {
  char32_t first;
  char32_t last;
  // Added to the capital, so it is negative where the small letter has the lower code: U+1E9E less
  // 7615 is U+00DF.
  std::int32_t delta;
  // Must not be 0, because lowerCaseOf takes a remainder by it.
  char32_t stride;
};

// Every capital of Unicode 14 beyond ASCII with its one-character small letter (the simple lower-case
// mapping of UnicodeData.txt), in ascending order; the dotted capital I (U+0130) becomes a plain i.
constexpr LowerCaseRun kLowerCaseRuns[] = {
    {0xC0, 0xD6, 32, 1},         {0xD8, 0xDE, 32, 1},         {0x100, 0x12E, 1, 2},
    {0x130, 0x130, -199, 1},     {0x132, 0x136, 1, 2},        {0x139, 0x147, 1, 2},
    {0x14A, 0x176, 1, 2},        {0x178, 0x178, -121, 1},     {0x179, 0x17D, 1, 2},
    {0x181, 0x181, 210, 1},      {0x182, 0x184, 1, 2},        {0x186, 0x186, 206, 1},
    {0x187, 0x187, 1, 1},        {0x189, 0x18A, 205, 1},      {0x18B, 0x18B, 1, 1},
    {0x18E, 0x18E, 79, 1},       {0x18F, 0x18F, 202, 1},      {0x190, 0x190, 203, 1},
    {0x191, 0x191, 1, 1},        {0x193, 0x193, 205, 1},      {0x194, 0x194, 207, 1},
    {0x196, 0x196, 211, 1},      {0x197, 0x197, 209, 1},      {0x198, 0x198, 1, 1},
    {0x19C, 0x19C, 211, 1},      {0x19D, 0x19D, 213, 1},      {0x19F, 0x19F, 214, 1},
    {0x1A0, 0x1A4, 1, 2},        {0x1A6, 0x1A6, 218, 1},      {0x1A7, 0x1A7, 1, 1},
    {0x1A9, 0x1A9, 218, 1},      {0x1AC, 0x1AC, 1, 1},        {0x1AE, 0x1AE, 218, 1},
    {0x1AF, 0x1AF, 1, 1},        {0x1B1, 0x1B2, 217, 1},      {0x1B3, 0x1B5, 1, 2},
    {0x1B7, 0x1B7, 219, 1},      {0x1B8, 0x1B8, 1, 1},        {0x1BC, 0x1BC, 1, 1},
    {0x1C4, 0x1C4, 2, 1},        {0x1C5, 0x1C5, 1, 1},        {0x1C7, 0x1C7, 2, 1},
    {0x1C8, 0x1C8, 1, 1},        {0x1CA, 0x1CA, 2, 1},        {0x1CB, 0x1DB, 1, 2},
    {0x1DE, 0x1EE, 1, 2},        {0x1F1, 0x1F1, 2, 1},        {0x1F2, 0x1F4, 1, 2},
    {0x1F6, 0x1F6, -97, 1},      {0x1F7, 0x1F7, -56, 1},      {0x1F8, 0x21E, 1, 2},
    {0x220, 0x220, -130, 1},     {0x222, 0x232, 1, 2},        {0x23A, 0x23A, 10795, 1},
    {0x23B, 0x23B, 1, 1},        {0x23D, 0x23D, -163, 1},     {0x23E, 0x23E, 10792, 1},
    {0x241, 0x241, 1, 1},        {0x243, 0x243, -195, 1},     {0x244, 0x244, 69, 1},
    {0x245, 0x245, 71, 1},       {0x246, 0x24E, 1, 2},        {0x370, 0x372, 1, 2},
    {0x376, 0x376, 1, 1},        {0x37F, 0x37F, 116, 1},      {0x386, 0x386, 38, 1},
    {0x388, 0x38A, 37, 1},       {0x38C, 0x38C, 64, 1},       {0x38E, 0x38F, 63, 1},
    {0x391, 0x3A1, 32, 1},       {0x3A3, 0x3AB, 32, 1},       {0x3CF, 0x3CF, 8, 1},
    {0x3D8, 0x3EE, 1, 2},        {0x3F4, 0x3F4, -60, 1},      {0x3F7, 0x3F7, 1, 1},
    {0x3F9, 0x3F9, -7, 1},       {0x3FA, 0x3FA, 1, 1},        {0x3FD, 0x3FF, -130, 1},
    {0x400, 0x40F, 80, 1},       {0x410, 0x42F, 32, 1},       {0x460, 0x480, 1, 2},
    {0x48A, 0x4BE, 1, 2},        {0x4C0, 0x4C0, 15, 1},       {0x4C1, 0x4CD, 1, 2},
    {0x4D0, 0x52E, 1, 2},        {0x531, 0x556, 48, 1},       {0x10A0, 0x10C5, 7264, 1},
    {0x10C7, 0x10C7, 7264, 1},   {0x10CD, 0x10CD, 7264, 1},   {0x13A0, 0x13EF, 38864, 1},
    {0x13F0, 0x13F5, 8, 1},      {0x1C90, 0x1CBA, -3008, 1},  {0x1CBD, 0x1CBF, -3008, 1},
    {0x1E00, 0x1E94, 1, 2},      {0x1E9E, 0x1E9E, -7615, 1},  {0x1EA0, 0x1EFE, 1, 2},
    {0x1F08, 0x1F0F, -8, 1},     {0x1F18, 0x1F1D, -8, 1},     {0x1F28, 0x1F2F, -8, 1},
    {0x1F38, 0x1F3F, -8, 1},     {0x1F48, 0x1F4D, -8, 1},     {0x1F59, 0x1F5F, -8, 2},
    {0x1F68, 0x1F6F, -8, 1},     {0x1F88, 0x1F8F, -8, 1},     {0x1F98, 0x1F9F, -8, 1},
    {0x1FA8, 0x1FAF, -8, 1},     {0x1FB8, 0x1FB9, -8, 1},     {0x1FBA, 0x1FBB, -74, 1},
    {0x1FBC, 0x1FBC, -9, 1},     {0x1FC8, 0x1FCB, -86, 1},    {0x1FCC, 0x1FCC, -9, 1},
    {0x1FD8, 0x1FD9, -8, 1},     {0x1FDA, 0x1FDB, -100, 1},   {0x1FE8, 0x1FE9, -8, 1},
    {0x1FEA, 0x1FEB, -112, 1},   {0x1FEC, 0x1FEC, -7, 1},     {0x1FF8, 0x1FF9, -128, 1},
    {0x1FFA, 0x1FFB, -126, 1},   {0x1FFC, 0x1FFC, -9, 1},     {0x2126, 0x2126, -7517, 1},
    {0x212A, 0x212A, -8383, 1},  {0x212B, 0x212B, -8262, 1},  {0x2132, 0x2132, 28, 1},
    {0x2160, 0x216F, 16, 1},     {0x2183, 0x2183, 1, 1},      {0x24B6, 0x24CF, 26, 1},
    {0x2C00, 0x2C2F, 48, 1},     {0x2C60, 0x2C60, 1, 1},      {0x2C62, 0x2C62, -10743, 1},
    {0x2C63, 0x2C63, -3814, 1},  {0x2C64, 0x2C64, -10727, 1}, {0x2C67, 0x2C6B, 1, 2},
    {0x2C6D, 0x2C6D, -10780, 1}, {0x2C6E, 0x2C6E, -10749, 1}, {0x2C6F, 0x2C6F, -10783, 1},
    {0x2C70, 0x2C70, -10782, 1}, {0x2C72, 0x2C72, 1, 1},      {0x2C75, 0x2C75, 1, 1},
    {0x2C7E, 0x2C7F, -10815, 1}, {0x2C80, 0x2CE2, 1, 2},      {0x2CEB, 0x2CED, 1, 2},
    {0x2CF2, 0x2CF2, 1, 1},      {0xA640, 0xA66C, 1, 2},      {0xA680, 0xA69A, 1, 2},
    {0xA722, 0xA72E, 1, 2},      {0xA732, 0xA76E, 1, 2},      {0xA779, 0xA77B, 1, 2},
    {0xA77D, 0xA77D, -35332, 1}, {0xA77E, 0xA786, 1, 2},      {0xA78B, 0xA78B, 1, 1},
    {0xA78D, 0xA78D, -42280, 1}, {0xA790, 0xA792, 1, 2},      {0xA796, 0xA7A8, 1, 2},
    {0xA7AA, 0xA7AA, -42308, 1}, {0xA7AB, 0xA7AB, -42319, 1}, {0xA7AC, 0xA7AC, -42315, 1},
    {0xA7AD, 0xA7AD, -42305, 1}, {0xA7AE, 0xA7AE, -42308, 1}, {0xA7B0, 0xA7B0, -42258, 1},
    {0xA7B1, 0xA7B1, -42282, 1}, {0xA7B2, 0xA7B2, -42261, 1}, {0xA7B3, 0xA7B3, 928, 1},
    {0xA7B4, 0xA7C2, 1, 2},      {0xA7C4, 0xA7C4, -48, 1},    {0xA7C5, 0xA7C5, -42307, 1},
    {0xA7C6, 0xA7C6, -35384, 1}, {0xA7C7, 0xA7C9, 1, 2},      {0xA7D0, 0xA7D0, 1, 1},
    {0xA7D6, 0xA7D8, 1, 2},      {0xA7F5, 0xA7F5, 1, 1},      {0xFF21, 0xFF3A, 32, 1},
    {0x10400, 0x10427, 40, 1},   {0x104B0, 0x104D3, 40, 1},   {0x10570, 0x1057A, 39, 1},
    {0x1057C, 0x1058A, 39, 1},   {0x1058C, 0x10592, 39, 1},   {0x10594, 0x10595, 39, 1},
    {0x10C80, 0x10CB2, 64, 1},   {0x118A0, 0x118BF, 32, 1},   {0x16E40, 0x16E5F, 32, 1},
    {0x1E900, 0x1E921, 34, 1},
};

char32_t lowerCaseOf(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
  // Finds the first run that starts after c, so the run before it is the only one that can hold c.
  // This needs the table in ascending order without overlaps; a new run must go in its sorted
  // place.
  const auto run = std::upper_bound(std::begin(kLowerCaseRuns), std::end(kLowerCaseRuns), c,
                                    [](char32_t code, const LowerCaseRun& r) { return code < r.first; });
  if (run == std::begin(kLowerCaseRuns)) return c;
  const LowerCaseRun& r = *std::prev(run);
  // In a run of stride 2 the odd offsets are small letters already: from 0x100, U+0100 has offset
  // 0 and becomes U+0101, while U+0101 has offset 1 and stays.
  if (c > r.last || (c - r.first) % r.stride != 0) return c;
  return static_cast<char32_t>(static_cast<std::int32_t>(c) + r.delta);
}

}  // namespace

std::string toLowerCase(std::string_view text) {
  std::string out;
  // Only a first estimate, since a letter's length can change: U+212A shrinks from three bytes to
  // the one of k, and U+023A grows from two to three.
  out.reserve(text.size());
  for (const char32_t c : decodeUtf8(text)) out += encodeUtf8(lowerCaseOf(c));
  return out;
}

bool startsWith(std::string_view text, std::string_view prefix) {
  // substr stops at the end of the text, so a text shorter than the prefix simply compares
  // unequal. An empty prefix matches every text.
  return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
  // The size test must come first: the subtraction is unsigned and would wrap for a suffix longer
  // than the text.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Only A to Z are folded, so ".PNG" matches ".png" but "É" does not match "é".
bool endsWithIgnoringAsciiCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         toLowerAscii(text.substr(text.size() - suffix.size())) == toLowerAscii(suffix);
}

}  // namespace orbisane::text
