#include "utils/KnxCsvReader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>

#include "utils/Numbers.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct ExportTable {
  std::vector<KnxGroupAddress> addresses;
  KnxGroupNameMap groupNames;
};

std::string trimEnd(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
  return std::string(line.substr(0, end));
}

std::vector<std::string> nonBlankLines(std::string_view text) {
  if (text::startsWith(text, kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string kept = trimEnd(line);
    if (!text::trim(kept).empty()) lines.push_back(std::move(kept));
    start = end + 1;
  }
  return lines;
}

int countOutsideQuotes(std::string_view line, char delimiter) {
  int count = 0;
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    if (!quoted && c == delimiter) ++count;
  }
  return count;
}

// Semicolon unless a comma, then a tab, occurs strictly more often outside quotes.
char detectDelimiter(std::string_view firstLine) {
  char best = ';';
  int bestCount = countOutsideQuotes(firstLine, ';');
  for (const char candidate : {',', '\t'}) {
    const int count = countOutsideQuotes(firstLine, candidate);
    if (count > bestCount) {
      best = candidate;
      bestCount = count;
    }
  }
  return best;
}

std::vector<std::string> splitDelimitedLine(std::string_view line, char delimiter) {
  std::vector<std::string> cells;
  std::string cell;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
        cell += '"';
        ++i;
      } else {
        quoted = !quoted;
      }
    } else if (c == delimiter && !quoted) {
      cells.push_back(text::trim(cell));
      cell.clear();
    } else {
      cell += c;
    }
  }
  cells.push_back(text::trim(cell));
  return cells;
}

std::string normalizeHeader(std::string_view cell) {
  if (text::startsWith(cell, kByteOrderMark)) cell.remove_prefix(kByteOrderMark.size());
  std::string out;
  for (const char c : text::toLowerAscii(cell)) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
  }
  return out;
}

bool isHeaderRow(const std::vector<std::string>& cells) {
  return std::any_of(cells.begin(), cells.end(), [](const std::string& cell) {
    const std::string h = normalizeHeader(cell);
    return h == "address" || h == "groupaddress" || h == "groupaddressname" || h == "datapointtype" ||
           h == "dpt";
  });
}

template <typename Fits>
std::optional<std::size_t> findColumn(const std::vector<std::string>& header, Fits fits) {
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (fits(normalizeHeader(header[i]))) return i;
  }
  return std::nullopt;
}

struct Columns {
  std::optional<std::size_t> address, name, description, dpt;
};

Columns columnsOf(const std::vector<std::string>& header) {
  Columns c;
  c.address = findColumn(header, [](const std::string& h) { return text::endsWith(h, "address"); });
  c.name = findColumn(header, [](const std::string& h) {
    return h == "name" || h == "groupname" || h == "groupaddressname";
  });
  c.description = findColumn(
      header, [](const std::string& h) { return h == "description" || h == "comment" || h == "comments"; });
  c.dpt = findColumn(
      header, [](const std::string& h) { return h == "dpt" || h == "datapointtype" || h == "knxdatatype"; });
  return c;
}

const std::regex& threeLevelAddress() {
  static const std::regex pattern(R"(^\d{1,2}/\d{1,3}/\d{1,3}$)");
  return pattern;
}

// "1" for a main-group cell "1/-/-", "1/2" for a middle-group cell "1/2/-", else none.
std::optional<std::string> groupKey(const std::string& cell) {
  static const std::regex main(R"(^(\d{1,2})/-/-$)");
  static const std::regex middle(R"(^(\d{1,2})/(\d{1,3})/-$)");
  std::smatch match;
  if (std::regex_match(cell, match, main)) return match[1].str();
  if (std::regex_match(cell, match, middle)) return match[1].str() + "/" + match[2].str();
  return std::nullopt;
}

}  // namespace

bool isKnxGroupAddress(std::string_view text) {
  return std::regex_match(text.begin(), text.end(), threeLevelAddress());
}

namespace {

bool isAddressOrGroup(const std::string& cell) {
  return std::regex_match(cell, threeLevelAddress()) || groupKey(cell).has_value();
}

std::optional<std::string> cellAt(const std::vector<std::string>& row, std::optional<std::size_t> column) {
  if (!column || *column >= row.size() || row[*column].empty()) return std::nullopt;
  return row[*column];
}

// One data row into the table: a group name, an address record, or nothing.
void readRow(const std::vector<std::string>& row, const Columns& columns,
             std::map<std::string, KnxGroupAddress>& records, KnxGroupNameMap& names) {
  std::optional<std::size_t> addressIndex = columns.address;
  if (addressIndex) {
    if (*addressIndex >= row.size()) return;
  } else {
    const auto found = std::find_if(row.begin(), row.end(), isAddressOrGroup);
    if (found == row.end()) return;
    addressIndex = static_cast<std::size_t>(found - row.begin());
  }
  const std::string& address = row[*addressIndex];
  std::optional<std::string> fallbackName;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i != *addressIndex && !row[i].empty() && !std::regex_match(row[i], threeLevelAddress())) {
      fallbackName = row[i];
      break;
    }
  }
  if (const auto key = groupKey(address)) {
    if (!fallbackName) return;
    const auto existing =
        std::find_if(names.begin(), names.end(), [&](const auto& entry) { return entry.first == *key; });
    if (existing != names.end()) {
      existing->second = *fallbackName;
    } else {
      names.emplace_back(*key, *fallbackName);
    }
    return;
  }
  if (!std::regex_match(address, threeLevelAddress())) return;
  KnxGroupAddress record;
  record.address = address;
  record.name = cellAt(row, columns.name).value_or(fallbackName.value_or(address));
  record.description = cellAt(row, columns.description);
  const bool hasDpt = columns.dpt && *columns.dpt < row.size();
  record.dpt = normalizeKnxDatapointType(hasDpt ? row[*columns.dpt] : std::string());
  records.insert_or_assign(address, std::move(record));
}

ExportTable readTable(std::string_view text) {
  ExportTable table;
  const std::vector<std::string> lines = nonBlankLines(text);
  if (lines.empty()) return table;
  const char delimiter = detectDelimiter(lines.front());
  std::vector<std::vector<std::string>> rows;
  rows.reserve(lines.size());
  for (const std::string& line : lines) rows.push_back(splitDelimitedLine(line, delimiter));
  const bool header = isHeaderRow(rows.front());
  const Columns columns = header ? columnsOf(rows.front()) : Columns{};
  std::map<std::string, KnxGroupAddress> records;
  for (std::size_t i = header ? 1 : 0; i < rows.size(); ++i)
    readRow(rows[i], columns, records, table.groupNames);
  for (auto& [address, record] : records) table.addresses.push_back(std::move(record));
  std::stable_sort(table.addresses.begin(), table.addresses.end(), [](const auto& a, const auto& b) {
    return compareKnxGroupAddresses(a.address, b.address) < 0;
  });
  return table;
}

// Whether the bytes are UTF-8 as RFC 3629 has it: no overlong forms, no surrogates, nothing past
// U+10FFFF.
bool isValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    unsigned char low = 0x80;  // the allowed range of the second byte
    unsigned char high = 0xBF;
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;   // overlong
      if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;   // overlong
      if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
      return false;
    }
    if (i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

// The characters of the bytes 0x80 to 0x9F in Windows-1252; the five bytes it leaves free keep
// their C1 control characters, as Windows reads them. 0xA0 to 0xFF are the Latin-1 characters.
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string windows1252ToUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 4);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      text += text::encodeUtf8(byte < 0xA0 ? kWindows1252High[byte - 0x80] : char32_t{byte});
    }
  }
  return text;
}

// The lines of the bytes, each with its line feed, so that joined they give the bytes again.
std::vector<std::string_view> linesWithEnds(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = std::min(bytes.find('\n'), bytes.size() - 1) + 1;
    lines.push_back(bytes.substr(0, end));
    bytes.remove_prefix(end);
  }
  return lines;
}

enum class Utf16ByteOrder { LittleEndian, BigEndian };

char16_t utf16Unit(std::string_view bytes, std::size_t at, Utf16ByteOrder order) {
  const auto first = static_cast<unsigned char>(bytes[at]);
  const auto second = static_cast<unsigned char>(bytes[at + 1]);
  return order == Utf16ByteOrder::LittleEndian ? char16_t(first | second << 8)
                                               : char16_t(first << 8 | second);
}

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// UTF-16 text (its byte-order mark becomes U+FEFF like the one of a UTF-8 file). A surrogate without
// its partner and a last odd byte become U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, Utf16ByteOrder order) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::string text;
  text.reserve(bytes.size());
  std::size_t at = 0;
  for (; at + 1 < bytes.size(); at += 2) {
    char32_t unit = utf16Unit(bytes, at, order);
    if (isHighSurrogate(unit) && at + 3 < bytes.size() && isLowSurrogate(utf16Unit(bytes, at + 2, order))) {
      unit = 0x10000 + ((unit - 0xD800) << 10) + (utf16Unit(bytes, at + 2, order) - 0xDC00);
      at += 2;
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      unit = kReplacement;
    }
    text += text::encodeUtf8(unit);
  }
  if (at < bytes.size()) text += text::encodeUtf8(kReplacement);
  return text;
}

std::int64_t addressPart(const std::vector<std::string>& parts, std::size_t index) {
  if (index >= parts.size()) return 0;
  return parseWholeNumber(parts[index]).value_or(0);
}

std::vector<std::string> splitAtSlash(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = text.find('/', start);
    parts.emplace_back(text.substr(start, slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return parts;
}

std::string padded(const std::string& digits, std::size_t width) {
  return digits.size() >= width ? digits : std::string(width - digits.size(), '0') + digits;
}

}  // namespace

std::string knxExportTextFromBytes(std::string_view bytes) {
  if (text::startsWith(bytes, "\xFF\xFE")) return utf16ToUtf8(bytes, Utf16ByteOrder::LittleEndian);
  if (text::startsWith(bytes, "\xFE\xFF")) return utf16ToUtf8(bytes, Utf16ByteOrder::BigEndian);
  if (isValidUtf8(bytes)) return std::string(bytes);
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 4);
  for (const std::string_view line : linesWithEnds(bytes))
    text += isValidUtf8(line) ? std::string(line) : windows1252ToUtf8(line);
  return text;
}

std::vector<KnxGroupAddress> parseKnxGroupAddressCsv(std::string_view text) {
  return readTable(text).addresses;
}

KnxGroupNameMap parseKnxGroupNames(std::string_view text) { return readTable(text).groupNames; }

int compareKnxGroupAddresses(std::string_view a, std::string_view b) {
  const auto left = splitAtSlash(a);
  const auto right = splitAtSlash(b);
  for (std::size_t i = 0; i < 3; ++i) {
    const std::int64_t difference = addressPart(left, i) - addressPart(right, i);
    if (difference != 0) return difference < 0 ? -1 : 1;
  }
  return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

std::string normalizeKnxDatapointType(std::string_view cell) {
  const std::string trimmed = text::trim(cell);
  if (trimmed.empty()) return "Unknown";
  static const std::regex ets(R"(^DP(?:ST-(\d+)-(\d+)|T-(\d+))$)", std::regex::icase);
  static const std::regex loose(R"(\bDPT\s*([0-9.]+))", std::regex::icase);
  std::smatch match;
  if (std::regex_match(trimmed, match, ets)) {
    if (match[1].matched) return match[1].str() + "." + padded(match[2].str(), 3);
    return match[3].str();
  }
  if (std::regex_search(trimmed, match, loose)) return match[1].str();
  return trimmed;
}

}  // namespace orbisane
