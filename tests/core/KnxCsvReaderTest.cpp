/*
 * Checks how a KNX group address export turns from raw bytes into an ordered address list and a
 * map of group names. Bytes pass through knxExportTextFromBytes to become UTF-8 text, which
 * parseKnxGroupAddressCsv, parseKnxGroupNames or the combined readKnxExport then take apart.
 * Datapoint type cells are checked through normalizeKnxDatapointType, against fixed results and
 * against regular expressions kept here as a reference. Large inputs pin down the length limits
 * and the handling of repeated keys. The tests share no mutable state and so need no order, but
 * the encoding test needs its fixture files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "support/TestProgramFolder.h"
#include "utils/KnxCsvReader.h"
#include "utils/Text.h"

namespace knx_csv_reader_test {

using namespace orbisane;

namespace {
// An omitted description is nullopt, the value expected for a row whose description cell is empty,
// such as "Hall light;0/0/1;;DPT-5".
KnxGroupAddress record(std::string address, std::string name, std::string dpt,
                       std::optional<std::string> description = std::nullopt) {
  return {std::move(address), std::move(name), std::move(dpt), std::move(description)};
}
}  // namespace

TEST(KnxCsvReader, QuotedCommaExportWithGroupRows) {
  // Rows with dashes name a main or middle group and give no address. The address takes its name
  // from the level column that is filled, here Sub, and a doubled quote inside a quoted cell
  // stands for one quote character.
  const char* text =
      "\"Main\",\"Middle\",\"Sub\",\"Address\",\"Description\",\"DatapointType\"\r\n"
      "\"Lighting\",\"\",\"\",\"1/-/-\",\"\",\"\"\r\n"
      "\"\",\"Ground floor\",\"\",\"1/1/-\",\"\",\"\"\r\n"
      "\"\",\"\",\"Kitchen\",\"1/1/1\",\"Ceiling \"\"main\"\"\",\"DPST-1-1\"\r\n";
  EXPECT_EQ(parseKnxGroupAddressCsv(text),
            std::vector<KnxGroupAddress>{record("1/1/1", "Kitchen", "1.001", "Ceiling \"main\"")});
  // The dashes fall away from the keys: 1/-/- becomes "1" and 1/1/- becomes "1/1".
  EXPECT_EQ(parseKnxGroupNames(text), (KnxGroupNameMap{{"1", "Lighting"}, {"1/1", "Ground floor"}}));
}

TEST(KnxCsvReader, NameColumnAndBomHeader) {
  // The byte order mark sits directly before the first header name and must not hide that column.
  // The quotes in the last row open in the middle of a cell, yet they still protect the semicolon
  // and are dropped from the text.
  const char* text =
      "\xEF\xBB\xBFGroup name;Address;Description;DatapointType\n"
      "Hall light;0/0/1;;DPT-5\n"
      "Temp;0/0/2;floor \"a;b\";DPT 9.001 temperature\n";
  EXPECT_EQ(parseKnxGroupAddressCsv(text),
            (std::vector<KnxGroupAddress>{record("0/0/1", "Hall light", "5"),
                                          record("0/0/2", "Temp", "9.001", "floor a;b")}));
}

TEST(KnxCsvReader, RowsWithoutHeader) {
  // Without a header the address is found by its form, so it may stand in either column.
  // Semicolon, comma and tab all separate cells, and blank lines before or after the row are
  // ignored.
  for (const char* text : {"1/1/1;Kitchen light", "Kitchen light,1/1/1", "  \n1/1/1\tKitchen light\n\n"}) {
    EXPECT_EQ(parseKnxGroupAddressCsv(text),
              std::vector<KnxGroupAddress>{record("1/1/1", "Kitchen light", "Unknown")})
        << text;
  }
  // With no other cell to name it, the address serves as its own name.
  EXPECT_EQ(parseKnxGroupAddressCsv("1/2/3"),
            std::vector<KnxGroupAddress>{record("1/2/3", "1/2/3", "Unknown")});
}

TEST(KnxCsvReader, LaterRowsReplaceAndBadRowsAreSkipped) {
  // Two levels or four levels make no address. The row 1/-/- has the form of a main group but no
  // name, so it adds nothing to the group names either.
  const char* text =
      "1/1/1;First\n"
      "4/-;Nope\n"
      "1/1/1/1;Nope\n"
      "1/-/-\n"
      "1/1/1;Second\n";
  // A repeated address yields one record, with the values of its last row.
  EXPECT_EQ(parseKnxGroupAddressCsv(text),
            std::vector<KnxGroupAddress>{record("1/1/1", "Second", "Unknown")});
  EXPECT_TRUE(parseKnxGroupNames(text).empty());
  EXPECT_TRUE(parseKnxGroupAddressCsv("\n \n\t\n").empty());
  EXPECT_TRUE(parseKnxGroupAddressCsv("Address;Name;DPT\n").empty());
  EXPECT_TRUE(parseKnxGroupAddressCsv("").empty());
}

TEST(KnxCsvReader, AddressOrder) {
  // Levels compare as numbers, so 1/1/9 comes before 1/1/10. 01/1/1 and 1/1/1 are numerically
  // equal but remain two records, and their texts decide the order between them.
  const char* text = "2/0/0;a\n1/2/0;b\n1/1/10;c\n1/1/1;d\n1/1/9;e\n01/1/1;f\n1/7/255;g\n";
  std::vector<std::string> order;
  for (const auto& r : parseKnxGroupAddressCsv(text)) order.push_back(r.address());
  EXPECT_EQ(order,
            (std::vector<std::string>{"01/1/1", "1/1/1", "1/1/9", "1/1/10", "1/2/0", "1/7/255", "2/0/0"}));
  EXPECT_LT(compareKnxGroupAddresses("01/2/3", "1/2/3"), 0);
  EXPECT_EQ(compareKnxGroupAddresses("1/2/3", "1/2/3"), 0);
  // The middle level already decides, 2 against 1, before the non-numeric "x" matters.
  EXPECT_GT(compareKnxGroupAddresses("1/2/x", "1/1/9"), 0);
  // Texts of equal numbers by their UTF-16 character codes: U+1F600 (a surrogate pair from 0xD83D)
  // before U+E000 and U+FF21, which UTF-8 bytes would put first.
  EXPECT_LT(compareKnxGroupAddresses("1/2/\xF0\x9F\x98\x80", "1/2/\xEE\x80\x80"), 0);
  // The first UTF-16 unit of U+FF21 is 0xFF21, which is above the 0xD83D that starts the emoji.
  EXPECT_GT(compareKnxGroupAddresses("1/2/\xEF\xBC\xA1", "1/2/\xF0\x9F\x98\x80"), 0);
  EXPECT_LT(compareKnxGroupAddresses("1/2/a", "1/2/\xC3\xA4"), 0);
}

TEST(KnxCsvReader, DatapointTypes) {
  // The sub number is padded to three digits, so DPST-1-1 gives 1.001 while 600 stays as it is.
  // Text without a recognised type is kept, and only a blank cell becomes "Unknown".
  const std::pair<const char*, const char*> cases[] = {
      {"DPST-1-1", "1.001"}, {"dpst-9-1", "9.001"},  {"DPST-232-600", "232.600"},
      {"DPT-5", "5"},        {"DPT 9.001", "9.001"}, {"dpt9.001 temperature", "9.001"},
      {"1.001", "1.001"},    {"Switch", "Switch"},   {"", "Unknown"},
      {"   ", "Unknown"},
  };
  for (const auto& [cell, dpt] : cases) EXPECT_EQ(normalizeKnxDatapointType(cell), dpt) << cell;
}

TEST(KnxCsvReader, ExportBytesBecomeUtf8Text) {
  struct Case {
    const char* why;
    std::string bytes;
    std::string text;
  };
  // Several literals are split because a hex escape takes in every hex digit after it: "\xBCche"
  // would read the c as part of the escape. The UTF-16 inputs carry explicit lengths because they
  // contain zero bytes, at which a plain C string would end.
  const Case cases[] = {
      {"plain ASCII", "1/1/1;Hall", "1/1/1;Hall"},
      {"UTF-8 stays as it is",
       "K\xC3\xBC"
       "che \xE2\x82\xAC",
       "K\xC3\xBC"
       "che \xE2\x82\xAC"},
      {"the BOM stays for the reader",
       "\xEF\xBB\xBF"
       "Address",
       "\xEF\xBB\xBF"
       "Address"},
      {"Windows-1252 letters",
       "K\xFC"
       "che Sp\xE4t \xDF",
       "K\xC3\xBC"
       "che Sp\xC3\xA4t \xC3\x9F"},
      {"Windows-1252 signs of 0x80 to 0x9F", "\x80 \x96 \x93x\x94 \x8A",
       "\xE2\x82\xAC \xE2\x80\x93 \xE2\x80\x9Cx\xE2\x80\x9D \xC5\xA0"},
      {"a byte left free in Windows-1252",
       "a\x81"
       "b",
       "a\xC2\x81"
       "b"},
      {"an overlong form is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"a cut sequence is not UTF-8", "ab\xE2\x82", "ab\xC3\xA2\xE2\x80\x9A"},
      {"a surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"only the line with a stray byte is Windows-1252",
       "K\xC3\xBC"
       "che\r\nK\xFC"
       "che\nK\xC3\xBC"
       "che",
       "K\xC3\xBC"
       "che\r\nK\xC3\xBC"
       "che\nK\xC3\xBC"
       "che"},
      {"UTF-16 little endian",
       std::string("\xFF\xFE"
                   "K\0\xFC\0\xAC\x20\n\0",
                   10),
       "\xEF\xBB\xBF"
       "K\xC3\xBC\xE2\x82\xAC\n"},
      {"UTF-16 big endian", std::string("\xFE\xFF\0K\0\xFC\x20\xAC\0\n", 10),
       "\xEF\xBB\xBF"
       "K\xC3\xBC\xE2\x82\xAC\n"},
      {"a UTF-16 surrogate pair", std::string("\xFF\xFE\x3D\xD8\xAA\xDE", 6), "\xEF\xBB\xBF\xF0\x9F\x9A\xAA"},
      {"a UTF-16 surrogate alone and a last odd byte", std::string("\xFE\xFF\xD8\x3D\0A\x41", 7),
       "\xEF\xBB\xBF\xEF\xBF\xBD"
       "A\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) EXPECT_EQ(knxExportTextFromBytes(c.bytes), c.text) << c.why;
}

namespace {
std::string fixtureBytes(const std::string& name) {
  // Binary mode keeps the bytes unchanged; a newline translation would shift the two-byte units of
  // the UTF-16 files.
  std::ifstream in(orbisane::testing::testProgramFolder() / "fixtures" / name, std::ios::binary);
  // This failure does not stop the test. A file that cannot be opened reads as empty, so the
  // comparisons in the caller fail as well.
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

// The same export as ETS writes it in its encodings: every accented name, sign and emoji arrives.
TEST(KnxCsvReader, ExportFilesInEveryEncoding) {
  const std::vector<KnxGroupAddress> exported = {
      record("1/1/1", "Küche Decke", "1.001", "Lumière été"),
      record("1/2/3", "Température salon", "9.001"),
      record("2/0/0", "Straße Tor", "5", "Ø 100 mm – Tor 🚪"),
  };
  std::vector<KnxGroupAddress> withStrayByteRow = exported;
  // The extra row goes between 1/2/3 and 2/0/0, because the parser returns addresses in order and
  // the vectors are compared element by element.
  withStrayByteRow.insert(withStrayByteRow.begin() + 2, record("1/2/4", "Aussen", "9.001", "Fuehler – Nord"));
  struct Case {
    const char* file;
    std::vector<KnxGroupAddress> addresses;
  };
  const Case cases[] = {
      {"ets-export-utf16le.csv", exported},
      {"ets-export-utf16be.csv", exported},
      {"ets-export-utf8-stray-byte.csv", withStrayByteRow},
  };
  for (const Case& c : cases) {
    const std::string text = knxExportTextFromBytes(fixtureBytes(c.file));
    EXPECT_EQ(parseKnxGroupAddressCsv(text), c.addresses) << c.file;
    EXPECT_EQ(parseKnxGroupNames(text), (KnxGroupNameMap{{"1", "Éclairage"}})) << c.file;
  }
}

namespace {
// The datapoint type as the reader once read it with regular expressions: the reference the
// scanner's results are checked against.
std::string datapointTypeByRegex(const std::string& cell) {
  const std::string trimmed = orbisane::text::trim(cell);
  if (trimmed.empty()) return "Unknown";
  // Groups 1 and 2 hold the DPST numbers and group 3 the DPT number, so whether group 1 matched
  // tells the two forms apart.
  static const std::regex ets(R"(^DP(?:ST-(\d+)-(\d+)|T-(\d+))$)", std::regex::icase);
  // The word boundary rejects "xDPT 5" and "_DPT 5" but accepts "-DPT 5". Dots are taken as they
  // come, so "DPT 5." gives "5.".
  static const std::regex loose(R"(\bDPT\s*([0-9.]+))", std::regex::icase);
  std::smatch match;
  if (std::regex_match(trimmed, match, ets)) {
    if (!match[1].matched) return match[3].str();
    const std::string sub = match[2].str();
    // Padding only ever lengthens: sub "1" becomes "001", while "0001" and "1234" stay. The main
    // number keeps its leading zeros, so dPsT-01-0001 gives 01.0001.
    return match[1].str() + "." + std::string(sub.size() < 3 ? 3 - sub.size() : 0, '0') + sub;
  }
  if (std::regex_search(trimmed, match, loose)) return match[1].str();
  return trimmed;
}
}  // namespace

TEST(KnxCsvReader, DatapointTypeScannerReadsAsTheRegularExpressionsDid) {
  // Many cells are near misses. In "DPT x DPT 7" the first DPT has no number, so the search must
  // go on to the second; in "DPTDPT 8" the second has no word boundary, so the whole text comes
  // back.
  const char* cells[] = {
      "DPST-1-1",
      "dPsT-01-0001",
      "DPST-232-600",
      "DPST-1-1234",
      "DPST-1-",
      "DPST--1",
      "DPST-1-1 ",
      " DPST-1-1",
      "DPST-1-1x",
      "DPST-a-1",
      "DPT-5",
      "dpt-05",
      "DPT-",
      "DPT-5-1",
      "DPT-5.1",
      "DPS-1-1",
      "DP",
      "D",
      "DPT",
      "DPT 9.001",
      "dpt9.001 temp",
      "DPT\t\t7",
      "DPT 5.",
      "DPT .",
      "xDPT 5",
      "x DPT 5",
      "_DPT 5",
      "9DPT 5",
      "-DPT 5",
      "DPTx 5",
      "DPT x DPT 7",
      "DPT DPT 8",
      "DPTDPT 8",
      "a.DPT3",
      "DPT 1.2.3.",
      "(DPT 4)",
      "DPT\v2",
      "DPT\x0c 2",
      "\xC3\xA9"
      "DPT 3",
      "DPT \xC2\xA0 3",
      "1.001",
      "Switch",
      "",
      "   ",
      "DPST-1-1 DPT 9",
      "DPST 1 1",
      "DPT-1 DPT 2",
      "dpT   12.34 x",
      "DP T 5",
      "DPT-",
  };
  for (const char* cell : cells) {
    EXPECT_EQ(normalizeKnxDatapointType(cell), datapointTypeByRegex(cell)) << cell;
  }
}

TEST(KnxCsvReader, AddressAndGroupCellsReadAsTheRegularExpressionsDid) {
  // The pattern limits digit counts, not values: 123/1/1 fails on three main digits, whereas
  // 99/999/999 would match.
  const std::regex address(R"(^\d{1,2}/\d{1,3}/\d{1,3}$)");
  const char* cells[] = {"1/1/1",  "01/001/255", "123/1/1", "1/1234/1", "1/1/1234", "1/1/",   "/1/1",
                         "1/1/1/", "1//1",       "a/1/1",   "1/1/1 ",   "1/-/-",    "1/1/-",  "1/1/1/1",
                         "",       "1",          "1/1",     "1/-",      "12/123/0", "1/2/3x", "\xD9\xA1/1/1"};
  for (const char* cell : cells) EXPECT_EQ(isKnxGroupAddress(cell), std::regex_match(cell, address)) << cell;

  // Only main/-/- and main/middle/- name a group, with the same digit limits as an address.
  const char* text =
      "1/-/-;Main\n12/-/-;Main twelve\n123/-/-;Too long\n1/2/-;Middle\n1/1234/-;Too long\n1/-/1;No\n"
      "1/2/--;No\n-/-/-;No\n1/1/1;Address\n";
  EXPECT_EQ(parseKnxGroupNames(text),
            (KnxGroupNameMap{{"1", "Main"}, {"12", "Main twelve"}, {"1/2", "Middle"}}));
  EXPECT_EQ(parseKnxGroupAddressCsv(text),
            std::vector<KnxGroupAddress>{record("1/1/1", "Address", "Unknown")});
}

// A datapoint-type cell of any length is read without the stack growing with it: the cell counts as
// no datapoint type when it is longer than any, and a line longer than the reader takes is skipped.
TEST(KnxCsvReader, VeryLongDatapointTypeCells) {
  struct Case {
    const char* why;
    std::size_t length;
    std::vector<KnxGroupAddress> addresses;
  };
  const Case cases[] = {
      {"a cell within the line limit",
       27'000,
       {record("1/1/1", "Hall", "Unknown"), record("1/1/2", "Next", "1.001")}},
      {"a line above the limit", 200'000, {record("1/1/2", "Next", "1.001")}},
  };
  for (const Case& c : cases) {
    for (const char filler : {'1', '.', ' ', 'D'}) {
      // Some of these cells would give a type if read on their own; 27,000 spaces before the 9
      // would yield "9". The row reader must still answer "Unknown", because the cell is too long.
      const std::string cell = "DPT " + std::string(c.length, filler) + "9";
      const std::string text = "Address;Name;DPT\n1/1/1;Hall;" + cell + "\n1/1/2;Next;DPST-1-1\n";
      EXPECT_EQ(parseKnxGroupAddressCsv(text), c.addresses) << c.why << " of " << filler;
    }
  }
  const std::string run(200'000, '5');
  // Called directly, the scanner has no such length cap: it must return the complete result for
  // 200,000 characters, for example every digit after "DPT-".
  const std::pair<std::string, std::string> cases2[] = {
      {"DPT " + run, run},
      {"DPT " + std::string(200'000, '.'), std::string(200'000, '.')},
      {"DPT" + std::string(200'000, ' ') + "x", "DPT" + std::string(200'000, ' ') + "x"},
      {"DPT " + std::string(200'000, 'D'), "DPT " + std::string(200'000, 'D')},
      {std::string(200'000, ' ') + "DPT-5", "5"},
      {"DPST-" + run + "-1", run + ".001"},
      {"DPT-" + run, run},
  };
  for (const auto& [cell, dpt] : cases2)
    EXPECT_EQ(normalizeKnxDatapointType(cell), dpt) << cell.substr(0, 20);
}

TEST(KnxCsvReader, AMillionGroupRows) {
  constexpr int kGroups = 1'000'000;
  std::string text = "Address;Name\n";
  // The longest row, "31/999/-;Group 999999" with its newline, has 22 characters, so 24 per row
  // avoids growing the text again and again.
  text.reserve(std::size_t{kGroups} * 24);
  for (int i = 0; i < kGroups; ++i) {
    text +=
        std::to_string(i % 32) + "/" + std::to_string(i / 32 % 1000) + "/-;Group " + std::to_string(i) + "\n";
  }
  text += "1/1/1;Hall\n";
  const KnxExportTable table = readKnxExport(text);
  EXPECT_EQ(table.addresses, std::vector<KnxGroupAddress>{record("1/1/1", "Hall", "Unknown")});
  // 32 mains × 1000 middles: a later row of a key replaces its name and keeps its place.
  ASSERT_EQ(table.groupNames.size(), 32'000u);
  // Keys repeat every 32,000 rows. 0/0 last occurs at 31 × 32,000 = 992,000, while 31/999 last
  // occurs at 31,999 + 30 × 32,000 = 991,999.
  EXPECT_EQ(table.groupNames.front(), (std::pair<std::string, std::string>{"0/0", "Group 992000"}));
  EXPECT_EQ(table.groupNames.back(), (std::pair<std::string, std::string>{"31/999", "Group 991999"}));
}

}  // namespace knx_csv_reader_test
