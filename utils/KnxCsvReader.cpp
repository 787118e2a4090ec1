#include "utils/KnxCsvReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <optional>
#include <unordered_map>

#include "utils/Numbers.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimEnd(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
  return line.substr(0, end);
}

bool isVisibleAscii(char c) { return c > ' ' && c < 0x7F; }

// Whether the line holds only white space; one that ends in a visible ASCII character does not.
bool isBlank(std::string_view line) {
  return line.empty() || (!isVisibleAscii(line.back()) && text::trim(line).empty());
}

// The most address rows the text can hold: one a line, each at least an address ("1/1/1") and a
// line feed. Past a million (far beyond any building's export) the list grows as rows come, so that a
// huge file of tiny lines does not ask for gigabytes it will never fill.
std::size_t mostAddressRows(std::string_view text) {
  constexpr std::size_t kMostRowsMadeRoomFor = std::size_t{1} << 20;
  std::size_t lines = 1;
  for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) ++lines;
  return std::min({lines, text.size() / 6 + 1, kMostRowsMadeRoomFor});
}

// Calls `take` with every line of the text that is neither blank nor longer than the reader takes,
// its line break and trailing white space removed.
template <typename Take>
void forEachKeptLine(std::string_view text, Take take) {
  if (text::startsWith(text, kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view kept = trimEnd(text.substr(start, end - start));
    if (kept.size() <= kKnxExportMaxLineLength && !isBlank(kept)) take(kept);
    start = end + 1;
  }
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

// The cell without leading and trailing white space; an empty cell, or one that begins and ends with a
// visible ASCII character, has none.
std::string_view trimmedCell(std::string_view cell) {
  if (cell.empty() || (isVisibleAscii(cell.front()) && isVisibleAscii(cell.back()))) return cell;
  return text::trimmedView(cell);
}

// The cells of one row, each a view into the line; a cell whose quotes do not simply enclose it (a
// doubled quote inside, quotes in its middle) is written out once into `written`, which keeps it for
// as long as the reading lasts.
class CellSplitter {
 public:
  const std::vector<std::string_view>& split(std::string_view line, char delimiter) {
    cells_.clear();
    std::size_t start = 0;
    for (;;) {
      std::string_view cell;
      std::size_t end = plainCellEnd(line, start, delimiter, cell);
      if (end == std::string_view::npos) {
        end = cellEnd(line, start, delimiter);
        cell = unquoted(line.substr(start, end - start));
      }
      cells_.push_back(trimmedCell(cell));
      if (end == line.size()) return cells_;
      start = end + 1;
    }
  }

 private:
  // The cells as exports write them, read without a character-by-character quote state: a cell
  // wholly in one pair of quotes with none inside (its text is what lies between them), or a cell
  // without any quote. Sets `text` and gives where the cell ends; npos for any other cell.
  static std::size_t plainCellEnd(std::string_view line, std::size_t start, char delimiter,
                                  std::string_view& text) {
    if (start < line.size() && line[start] == '"') {
      const std::size_t close = line.find('"', start + 1);
      if (close == std::string_view::npos) return std::string_view::npos;
      const std::size_t end = close + 1;
      if (end < line.size() && line[end] != delimiter) return std::string_view::npos;
      text = line.substr(start + 1, close - start - 1);
      return end;
    }
    std::size_t end = start;
    for (; end < line.size() && line[end] != delimiter; ++end) {
      if (line[end] == '"') return std::string_view::npos;
    }
    text = line.substr(start, end - start);
    return end;
  }

  // Where the cell from `start` ends: the first delimiter outside quotes, or the line's end.
  static std::size_t cellEnd(std::string_view line, std::size_t start, char delimiter) {
    bool quoted = false;
    for (std::size_t i = start; i < line.size(); ++i) {
      if (line[i] == '"') {
        quoted = !quoted;  // a doubled quote toggles twice
      } else if (line[i] == delimiter && !quoted) {
        return i;
      }
    }
    return line.size();
  }

  // The cell's text: every quote toggles quoting, a doubled quote inside quotes stands for one.
  std::string_view unquoted(std::string_view raw) {
    const std::size_t firstQuote = raw.find('"');
    if (firstQuote == std::string_view::npos) return raw;
    if (firstQuote == 0 && raw.size() >= 2 && raw.back() == '"' &&
        raw.substr(1, raw.size() - 2).find('"') == std::string_view::npos) {
      return raw.substr(1, raw.size() - 2);
    }
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      const char c = raw[i];
      if (c != '"') {
        cell += c;
      } else if (quoted && i + 1 < raw.size() && raw[i + 1] == '"') {
        cell += '"';
        ++i;
      } else {
        quoted = !quoted;
      }
    }
    return written_.emplace_back(std::move(cell));
  }

  std::vector<std::string_view> cells_;
  std::deque<std::string> written_;
};

using Cells = std::vector<std::string_view>;

std::string normalizeHeader(std::string_view cell) {
  if (text::startsWith(cell, kByteOrderMark)) cell.remove_prefix(kByteOrderMark.size());
  std::string out;
  for (const char c : text::toLowerAscii(cell)) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
  }
  return out;
}

bool isHeaderRow(const Cells& cells) {
  return std::any_of(cells.begin(), cells.end(), [](std::string_view cell) {
    const std::string h = normalizeHeader(cell);
    return h == "address" || h == "groupaddress" || h == "groupaddressname" || h == "datapointtype" ||
           h == "dpt";
  });
}

template <typename Fits>
std::optional<std::size_t> findColumn(const Cells& header, Fits fits) {
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (fits(normalizeHeader(header[i]))) return i;
  }
  return std::nullopt;
}

struct Columns {
  std::optional<std::size_t> address, name, description, dpt;
};

Columns columnsOf(const Cells& header) {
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

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool isAsciiWordCharacter(char c) {
  return isAsciiDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Takes a run of 1 to `most` ASCII digits from the front of the text; none (and nothing taken) when
// the run there is empty or longer.
std::optional<std::string_view> takeNumber(std::string_view& text,
                                           std::size_t most = std::string_view::npos) {
  std::size_t length = 0;
  while (length < text.size() && isAsciiDigit(text[length])) ++length;
  if (length == 0 || length > most) return std::nullopt;
  const std::string_view number = text.substr(0, length);
  text.remove_prefix(length);
  return number;
}

// Takes the word (upper case ASCII) from the front of the text in any letter case.
bool takeWord(std::string_view& text, std::string_view word) {
  if (text.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (lowerAscii(text[i]) != lowerAscii(word[i])) return false;
  }
  text.remove_prefix(word.size());
  return true;
}

// Reads a run of 1 to `most` ASCII digits at `at` into `value`; gives the place after the run, or
// npos when the run there is empty or longer.
std::size_t digitsAt(std::string_view cell, std::size_t at, std::size_t most, std::uint32_t& value) {
  const std::size_t begin = at;
  for (; at < cell.size() && isAsciiDigit(cell[at]); ++at)
    value = value * 10 + static_cast<std::uint32_t>(cell[at] - '0');
  return at == begin || at - begin > most ? std::string_view::npos : at;
}

// What a cell holds as an address cell, read in one pass.
struct AddressCell {
  enum class Kind : std::uint8_t {
    Other,
    Address,      // main/middle/sub with 1-2, 1-3 and 1-3 digits
    MainGroup,    // "1/-/-"
    MiddleGroup,  // "1/2/-"
  };
  Kind kind = Kind::Other;
  // Of an address: main × 1,000,000 + middle × 1,000 + sub, which orders addresses as their
  // numbers do.
  std::uint32_t number = 0;
  // Of a group: its key, the front of the cell ("1" of "1/-/-", "1/2" of "1/2/-").
  std::string_view groupKey;
};

AddressCell readAddressCell(std::string_view cell) {
  using Kind = AddressCell::Kind;
  std::uint32_t main = 0;
  std::uint32_t middle = 0;
  std::uint32_t sub = 0;
  std::size_t at = digitsAt(cell, 0, 2, main);
  if (at >= cell.size() || cell[at] != '/') return {};
  if (cell.substr(at + 1) == "-/-") return {Kind::MainGroup, 0, cell.substr(0, at)};
  at = digitsAt(cell, at + 1, 3, middle);
  if (at >= cell.size() || cell[at] != '/') return {};
  if (cell.substr(at + 1) == "-") return {Kind::MiddleGroup, 0, cell.substr(0, at)};
  if (digitsAt(cell, at + 1, 3, sub) != cell.size()) return {};
  return {Kind::Address, main * 1'000'000 + middle * 1'000 + sub, {}};
}

bool isThreeLevelAddress(std::string_view text) {
  return readAddressCell(text).kind == AddressCell::Kind::Address;
}

std::string padded(std::string_view digits, std::size_t width) {
  const std::size_t zeros = digits.size() >= width ? 0 : width - digits.size();
  return std::string(zeros, '0') + std::string(digits);
}

// The spellings ETS writes, in any letter case: "DPST-m-s" gives m.sss, "DPT-m" gives m.
std::optional<std::string> etsDatapointType(std::string_view text) {
  if (!takeWord(text, "DP")) return std::nullopt;
  if (takeWord(text, "ST-")) {
    const auto main = takeNumber(text);
    if (!main || !takeWord(text, "-")) return std::nullopt;
    const auto sub = takeNumber(text);
    if (!sub || !text.empty()) return std::nullopt;
    return std::string(*main) + "." + padded(*sub, 3);
  }
  if (!takeWord(text, "T-")) return std::nullopt;
  const auto main = takeNumber(text);
  if (!main || !text.empty()) return std::nullopt;
  return std::string(*main);
}

// The digits and points after the first word "DPT" (any letter case, optional white space between)
// that has some.
std::optional<std::string> looseDatapointType(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (at > 0 && isAsciiWordCharacter(text[at - 1])) continue;
    std::string_view rest = text.substr(at);
    if (!takeWord(rest, "DPT")) continue;
    std::size_t begin = 0;
    while (begin < rest.size() && isAsciiSpace(rest[begin])) ++begin;
    std::size_t end = begin;
    while (end < rest.size() && (isAsciiDigit(rest[end]) || rest[end] == '.')) ++end;
    if (end > begin) return std::string(rest.substr(begin, end - begin));
  }
  return std::nullopt;
}

}  // namespace

bool isKnxGroupAddress(std::string_view text) { return isThreeLevelAddress(text); }

namespace {

std::optional<std::string_view> cellAt(const Cells& row, std::optional<std::size_t> column) {
  if (!column || *column >= row.size() || row[*column].empty()) return std::nullopt;
  return row[*column];
}

// The main, middle and sub numbers of an address text; a part that is missing or not a whole number
// counts as 0.
std::array<std::int64_t, 3> addressNumbers(std::string_view text) {
  std::array<std::int64_t, 3> numbers{};
  for (std::int64_t& number : numbers) {
    const std::size_t slash = text.find('/');
    number = parseWholeNumber(text.substr(0, slash)).value_or(0);
    if (slash == std::string_view::npos) break;
    text.remove_prefix(slash + 1);
  }
  return numbers;
}

// Negative, zero or positive as two addresses order: by their numbers (AddressCell::number), then
// by their texts (address cells are ASCII, so their bytes order them as their character codes do).
int compareAddresses(std::uint32_t aNumber, std::string_view a, std::uint32_t bNumber, std::string_view b) {
  if (aNumber != bNumber) return aNumber < bNumber ? -1 : 1;
  return a.compare(b);
}

// A record's place in address order.
struct AddressKey {
  std::uint32_t number;  // AddressCell::number of its address
  std::uint32_t record;  // its place in ExportReader::records_
};

// Reads an export's rows one by one: the first decides the delimiter and may be the header.
class ExportReader {
 public:
  // Room for the records of an export of at most `mostAddressRows` address rows, made once: each
  // record is then built in its final place instead of being moved whenever the list grows.
  explicit ExportReader(std::size_t mostAddressRows) { records_.reserve(mostAddressRows); }

  void readLine(std::string_view line) {
    if (!delimiter_) {
      delimiter_ = detectDelimiter(line);
      const Cells& first = cells_.split(line, *delimiter_);
      if (isHeaderRow(first)) {
        columns_ = columnsOf(first);
        return;
      }
      readRow(first);
      return;
    }
    readRow(cells_.split(line, *delimiter_));
  }

  // The records in the order of compareKnxGroupAddresses. An export in address order, as ETS writes
  // it, keeps its records as they were made; any other is put in order by one sort of small keys.
  KnxExportTable finish() {
    KnxExportTable table;
    if (inOrder_) {
      // An export of mostly group rows leaves most of the room unused.
      if (records_.size() < records_.capacity() / 2) records_.shrink_to_fit();
      table.addresses = std::move(records_);
    } else {
      std::vector<AddressKey> keys;
      keys.reserve(records_.size());
      for (std::uint32_t i = 0; i < records_.size(); ++i)
        keys.push_back({readAddressCell(records_[i].address()).number, i});
      std::sort(keys.begin(), keys.end(), [this](const AddressKey& a, const AddressKey& b) {
        return compareAddresses(a.number, records_[a.record].address(), b.number,
                                records_[b.record].address()) < 0;
      });
      table.addresses.reserve(records_.size());
      for (const AddressKey& key : keys) table.addresses.push_back(std::move(records_[key.record]));
    }
    table.groupNames = std::move(names_);
    return table;
  }

 private:
  // One data row: a group name, an address row, or nothing.
  void readRow(const Cells& row) {
    const std::optional<FoundAddress> found = addressOf(row);
    if (!found || found->cell.kind == AddressCell::Kind::Other) return;
    const std::string_view address = row[found->column];
    const std::optional<std::string_view> fallbackName = fallbackNameOf(row, found->column);
    if (found->cell.kind != AddressCell::Kind::Address) {
      if (fallbackName) nameGroup(found->cell.groupKey, *fallbackName);
      return;
    }
    const std::size_t place = placeOf(found->cell.number, address);
    const std::optional<std::string_view> description = cellAt(row, columns_.description);
    records_.emplace_back(std::string(address),
                          std::string(cellAt(row, columns_.name).value_or(fallbackName.value_or(address))),
                          datapointType(datapointTypeCell(row)),
                          description ? std::optional<std::string>(*description) : std::nullopt);
    // A later row of an address replaces its record.
    if (place != records_.size() - 1) {
      records_[place] = std::move(records_.back());
      records_.pop_back();
    }
  }

  // Where the record of an address row goes: after the others, or in the place of the record of the
  // same address. While the rows come in address order that is the last record or a new one; from
  // the first row out of order on, the places are looked up by address.
  std::size_t placeOf(std::uint32_t number, std::string_view address) {
    if (inOrder_) {
      const int order =
          records_.empty() ? 1 : compareAddresses(number, address, lastNumber_, records_.back().address());
      if (order > 0) {
        lastNumber_ = number;
        return records_.size();
      }
      if (order == 0) return records_.size() - 1;
      inOrder_ = false;
      recordOfAddress_.reserve(records_.size());
      for (std::size_t i = 0; i < records_.size(); ++i) recordOfAddress_.emplace(records_[i].address(), i);
    }
    return recordOfAddress_.try_emplace(std::string(address), records_.size()).first->second;
  }

  struct FoundAddress {
    std::size_t column;
    AddressCell cell;
  };

  // The address cell of a row and what it holds: the address column's cell when the header named
  // one, else the first cell that holds an address or a group.
  std::optional<FoundAddress> addressOf(const Cells& row) const {
    if (columns_.address) {
      if (*columns_.address >= row.size()) return std::nullopt;
      return FoundAddress{*columns_.address, readAddressCell(row[*columns_.address])};
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
      const AddressCell cell = readAddressCell(row[i]);
      if (cell.kind != AddressCell::Kind::Other) return FoundAddress{i, cell};
    }
    return std::nullopt;
  }

  static std::optional<std::string_view> fallbackNameOf(const Cells& row, std::size_t addressIndex) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i != addressIndex && !row[i].empty() && !isThreeLevelAddress(row[i])) return row[i];
    }
    return std::nullopt;
  }

  // The datapoint-type cell; empty when there is none or it is longer than any datapoint type.
  std::string_view datapointTypeCell(const Cells& row) const {
    if (!columns_.dpt || *columns_.dpt >= row.size()) return {};
    const std::string_view cell = row[*columns_.dpt];
    return cell.size() <= kKnxDatapointTypeMaxLength ? cell : std::string_view();
  }

  // The datapoint type of a cell as the tool keeps it, worked out once for each text an export uses
  // (an export names a handful of types for thousands of addresses).
  const std::string& datapointType(std::string_view cell) {
    const auto [entry, added] = datapointTypes_.try_emplace(cell);
    if (added) entry->second = normalizeKnxDatapointType(cell);
    return entry->second;
  }

  // A later row with the same key replaces the name; the key keeps its first place.
  void nameGroup(std::string_view key, std::string_view name) {
    const auto [entry, added] = groupIndex_.try_emplace(key, names_.size());
    if (added) {
      names_.emplace_back(std::string(key), std::string(name));
    } else {
      names_[entry->second].second = std::string(name);
    }
  }

  std::optional<char> delimiter_;
  Columns columns_;
  CellSplitter cells_;
  std::vector<KnxGroupAddress> records_;  // one per address, in the order of its first row
  bool inOrder_ = true;                   // whether every row's address came after the one before
  std::uint32_t lastNumber_ = 0;          // the numbers of the last record's address, while in order
  std::unordered_map<std::string, std::size_t> recordOfAddress_;  // from the first row out of order
  std::unordered_map<std::string_view, std::string> datapointTypes_;
  std::unordered_map<std::string_view, std::size_t> groupIndex_;
  KnxGroupNameMap names_;
};

// Whether the bytes are UTF-8 as RFC 3629 has it: no overlong forms, no surrogates, nothing past
// U+10FFFF.
bool isValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Exports are mostly ASCII: eight bytes without a high bit at a time.
    std::uint64_t eight = 0;
    if (i + sizeof eight <= bytes.size()) {
      std::memcpy(&eight, bytes.data() + i, sizeof eight);
      if ((eight & 0x8080808080808080u) == 0) {
        i += sizeof eight;
        continue;
      }
    }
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

}  // namespace

std::string knxExportTextFromBytes(std::string_view bytes) {
  return knxExportTextFromBytes(std::string(bytes));
}

std::string knxExportTextFromBytes(std::string&& bytes) {
  if (text::startsWith(bytes, "\xFF\xFE")) return utf16ToUtf8(bytes, Utf16ByteOrder::LittleEndian);
  if (text::startsWith(bytes, "\xFE\xFF")) return utf16ToUtf8(bytes, Utf16ByteOrder::BigEndian);
  if (isValidUtf8(bytes)) return std::move(bytes);
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 4);
  for (const std::string_view line : linesWithEnds(bytes))
    text += isValidUtf8(line) ? std::string(line) : windows1252ToUtf8(line);
  return text;
}

KnxExportTable readKnxExport(std::string_view text) {
  ExportReader reader(mostAddressRows(text));
  forEachKeptLine(text, [&reader](std::string_view line) { reader.readLine(line); });
  return reader.finish();
}

std::vector<KnxGroupAddress> parseKnxGroupAddressCsv(std::string_view text) {
  return readKnxExport(text).addresses;
}

KnxGroupNameMap parseKnxGroupNames(std::string_view text) { return readKnxExport(text).groupNames; }

int compareKnxGroupAddresses(std::string_view a, std::string_view b) {
  const auto left = addressNumbers(a);
  const auto right = addressNumbers(b);
  for (std::size_t i = 0; i < 3; ++i) {
    if (left[i] != right[i]) return left[i] < right[i] ? -1 : 1;
  }
  if (a == b) return 0;
  return text::characterCodeLess(a, b) ? -1 : 1;
}

std::string normalizeKnxDatapointType(std::string_view cell) {
  const std::string trimmed = text::trim(cell);
  if (trimmed.empty()) return "Unknown";
  if (std::optional<std::string> type = etsDatapointType(trimmed)) return *std::move(type);
  if (std::optional<std::string> type = looseDatapointType(trimmed)) return *std::move(type);
  return trimmed;
}

}  // namespace orbisane
